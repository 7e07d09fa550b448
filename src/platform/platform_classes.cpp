// platform_classes.cpp: the platform's scene behaviours, registered by name.
#include "platform/platform_classes.h"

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

namespace gs {

// Makes the platform's behaviours reachable by name: each add stores functions that create and
// clone the class, then runs its describe to list fields and operations. The string must match the
// "class" value scenes write.
void registerPlatformClasses(ClassRegistry& r) {
  r.add<LocalizationService>("LocalizationService");
  r.add<PanelToggle>("PanelToggle");
  r.add<SoundOnCreate>("SoundOnCreate");
  r.add<SoundSwitch>("SoundSwitch");
  // Pager overrides onFrame, so add sets stepsEachFrame for it; PanelToggle does not, so the world
  // never steps it.
  r.add<Pager>("Pager");
  r.add<Notice>("Notice");
  r.add<PauseControl>("PauseControl");
  r.add<SettingsPanel>("SettingsPanel");
  r.add<SessionNotices>("SessionNotices");
  r.add<SaveFilePanel>("SaveFilePanel");
}

}  // namespace gs
