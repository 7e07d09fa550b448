// game_classes.cpp: every behaviour class of the game, registered by name.
// Each subsystem registers its own classes in its *_classes.cpp file.
#include "game_classes.h"

#include "platform/localization_service.h"
#include "platform/notice.h"
#include "platform/pager.h"
#include "platform/panel_toggle.h"
#include "platform/pause_control.h"
#include "platform/save_file_panel.h"
#include "platform/session_notices.h"
#include "platform/settings_panel.h"
#include "platform/sound_on_create.h"
#include "platform/sound_switch.h"
#include "ship/ship_classes.h"
#include "state/colony_fields.h"
#include "state/state_classes.h"
#include "surface/surface_classes.h"

namespace gs {

// Builds the class registry the first time it is called and gives every later call the same
// object. Classes of the platform folder are added here one by one under their own names; colony
// fields and the state, ship and surface groups are filled in by their own register functions,
// which all write into the same local registry before it is handed out.
const ClassRegistry& gameClasses() {
  // A function-local static is initialised once, even if threads race here, and being const it
  // takes no class afterwards.
  static const ClassRegistry registry = [] {
    ClassRegistry r;
    registerColonyFields(r);
    r.add<LocalizationService>("LocalizationService");
    r.add<PanelToggle>("PanelToggle");
    r.add<SoundOnCreate>("SoundOnCreate");
    r.add<SoundSwitch>("SoundSwitch");
    r.add<Pager>("Pager");
    r.add<Notice>("Notice");
    r.add<PauseControl>("PauseControl");
    r.add<SettingsPanel>("SettingsPanel");
    r.add<SessionNotices>("SessionNotices");
    r.add<SaveFilePanel>("SaveFilePanel");
    registerStateClasses(r);
    registerShipClasses(r);
    registerSurfaceClasses(r);
    return r;
  }();
  return registry;
}

}  // namespace gs
