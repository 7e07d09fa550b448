// surface_classes.cpp: the behaviour classes of the star-system scenes, by name.
#include "surface/surface_classes.h"

#include "platform/reflection.h"
#include "surface/asteroid.h"
#include "surface/body_need_resource.h"
#include "surface/camera_follow.h"
#include "surface/collect_resources.h"
#include "surface/damage_handler.h"
#include "surface/deposit_sign.h"
#include "surface/distance.h"
#include "surface/expedition_report.h"
#include "surface/faces.h"
#include "surface/move_forward.h"
#include "surface/npc.h"
#include "surface/npc_firing.h"
#include "surface/player.h"
#include "surface/player_shooting.h"
#include "surface/riot_road.h"
#include "surface/spawner.h"
#include "surface/spin.h"
#include "surface/suit_monitor.h"
#include "surface/vulcao.h"

namespace gs {

// Ties each behaviour class of these scenes to the text name under which scene data asks for it in
// its "class" entry. The compiler checks the type but not the string, so changing a string here
// without changing the scenes leaves them naming a class the registry does not hold. A new
// behaviour needs its header included above and its own line here.
void registerSurfaceClasses(ClassRegistry& registry) {
  registry.add<Player>("Player");
  registry.add<CollectResources>("CollectResources");
  registry.add<Distance>("Distance");
  registry.add<BodyNeedResource>("BodyNeedResource");
  registry.add<Vulcao>("Vulcao");
  registry.add<Asteroid>("Asteroid");
  registry.add<NPC>("NPC");
  registry.add<NPCFiring>("NPCFiring");
  registry.add<PlayerShooting>("PlayerShooting");
  registry.add<Spawner>("Spawner");
  registry.add<DamageHandler>("DamageHandler");
  registry.add<MoveForward>("MoveForward");
  registry.add<CameraFollow>("CameraFollow");
  registry.add<Faces>("Faces");
  registry.add<Spin>("Spin");
  registry.add<DepositSign>("DepositSign");
  registry.add<SuitMonitor>("SuitMonitor");
  // Shares suit_monitor.h with SuitMonitor but is registered on its own, because scenes put it on
  // separate objects, one for each hazard symbol.
  registry.add<ExposureRate>("ExposureRate");
  registry.add<ExpeditionReport>("ExpeditionReport");
  registry.add<RiotRoad>("RiotRoad");
}

}  // namespace gs
