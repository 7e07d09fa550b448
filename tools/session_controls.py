"""The controls every scene shares, apart from the game's rules: the pause
button and its card, the settings panel, the "Saved" mark, the card that says
why a save failed and the note of a new version; on the ship also the exit
button's "Save and quit?" card. Both scene generators add them
(tools/style_ship_scene.py, tools/make_surface_scenes.py).

The behaviours (src/platform/pause_control.h, settings_panel.h,
session_notices.h) sit on one object, "SessionControls"; every button of
these cards targets it. The settings panel is a table of rows: a new setting
is a row in SETTING_ROWS and an operation of SettingsPanel.
"""

from scene_parts import BUTTON, DANGER, FULL, GO, PANEL, TEXT, label, look

DIM = "#000000c8"
CARD_LAYER = 60      # the pause, settings and exit cards: above every panel of the scenes
NOTICE_LAYER = 80    # the save-failed card, the mark and the note: above the cards

# Where the pause button and the notices stand: the ship's free corners differ from the surface's.
PLACES = {
    "ship": {"pause": ("bottomRight", [-66, 48]), "pause_layer": 2,
             "saved": ("bottomRight", [-120, 118]), "note": ("bottom", [0, 112])},
    "surface": {"pause": ("topRight", [-62, -180]), "pause_layer": 10,
                "saved": ("topRight", [-104, -248]), "note": ("bottom", [0, 40])},
}

# One row a setting: caption, the operations of its buttons and what it shows.
SETTING_ROWS = [
    {"name": "Sound", "caption": "session.settings.sound", "toggle": "ToggleSound",
     "states": [("SoundOffValue", "session.settings.off"), ("SoundOnValue", "session.settings.on")]},
    {"name": "Effects", "caption": "session.settings.effects", "quieter": "EffectsQuieter", "louder": "EffectsLouder"},
    {"name": "Music", "caption": "session.settings.music", "quieter": "MusicQuieter", "louder": "MusicLouder"},
]

SAVE_PROBLEMS = ["Full", "ReadOnly", "Denied", "Other"]  # SaveProblem's order


def _button(name, position, size, colour, layer, key, click, bound=None, target="SessionControls", label_size=22):
    button = {"target": target, "click": click}
    if bound:
        button["key"] = bound
    return {"name": name, "position": position, "look": look("roundRect", size, colour, layer, radius=12),
            "label": label(label_size, [size[0] - 16, size[1] - 8], key), "button": button}


def _caption(name, position, size, key, layer, text_size=22, align="center"):
    return {"name": name, "position": position, "look": look("rect", size, "#00000000", layer),
            "label": label(text_size, [size[0], size[1] - 4], key, align=align)}


def _card(name, sheet_size, layer, children):
    """A card over a dimmed screen: the dim backdrop takes every touch outside the card's buttons."""
    sheet = {"name": name + "Sheet", "position": [0, 0],
             "look": look("roundRect", sheet_size, PANEL, layer + 1, radius=18), "children": children}
    return {"name": name, "active": False, "position": [0, 0], "look": look("rect", FULL, DIM, layer),
            "children": [sheet]}


def pause_button(place):
    anchor, at = PLACES[place]["pause"]
    layer = PLACES[place]["pause_layer"]
    bars = [{"name": "DecorPauseBar" + side, "position": [x, 0], "look": look("rect", [10, 28], TEXT, layer)}
            for side, x in (("Left", -9), ("Right", 9))]
    # Drawn low, so that Escape closes an open panel first (the topmost bound button takes the key).
    return {"name": "PauseButton", "position": at, "look": look("roundRect", [72, 60], BUTTON, layer, anchor, radius=12),
            "button": {"target": "SessionControls", "click": "Pause", "key": "Escape"}, "children": bars}


def pause_card():
    return _card("PauseCard", [520, 340], CARD_LAYER, [
        _caption("PauseTitle", [0, 110], [440, 52], "session.paused", CARD_LAYER + 2, text_size=32),
        _button("ResumeButton", [0, 20], [320, 72], GO, CARD_LAYER + 2, "session.resume", "Resume", "Escape"),
        _button("OpenSettingsButton", [0, -90], [320, 72], BUTTON, CARD_LAYER + 2, "session.settings", "Open")])


def setting_row(row, y, layer):
    name = row["name"]
    parts = [_caption(name + "Caption", [-150, y], [260, 60], row["caption"], layer, align="left")]
    if "toggle" in row:
        states = [_caption(state, [0, 0], [160, 56], key, layer + 1) for state, key in row["states"]]
        toggle = _button(name + "Toggle", [150, y], [200, 72], BUTTON, layer, None, row["toggle"])
        del toggle["label"]
        toggle["children"] = states
        parts.append(toggle)
    else:
        parts.append(_button(name + "QuieterButton", [60, y], [72, 72], BUTTON, layer, None, row["quieter"]))
        parts.append(_button(name + "LouderButton", [240, y], [72, 72], BUTTON, layer, None, row["louder"]))
        # A minus and a plus drawn, not written: the same in every language.
        parts[-2]["children"] = [{"name": "Decor" + name + "Minus", "position": [0, 0],
                                  "look": look("rect", [28, 6], TEXT, layer + 1)}]
        parts[-1]["children"] = [{"name": "Decor" + name + "Plus" + axis, "position": [0, 0],
                                  "look": look("rect", size, TEXT, layer + 1)}
                                 for axis, size in (("Across", [28, 6]), ("Down", [6, 28]))]
        for p in parts[-2:]:
            del p["label"]
        # The widest value the panel writes.
        parts.append({"name": name + "Value", "position": [150, y], "label": label(24, [96, 48], text="100%")})
    return parts


def settings_card():
    layer = CARD_LAYER + 12
    rows = []
    for i, row in enumerate(SETTING_ROWS):
        rows += setting_row(row, 90 - 100 * i, layer)
    bottom = 90 - 100 * len(SETTING_ROWS)
    return _card("SettingsCard", [660, 220 + 100 * len(SETTING_ROWS)], layer - 2, [
        _caption("SettingsTitle", [0, 180], [560, 52], "session.settings", layer, text_size=32)] + rows + [
        _button("CloseSettingsButton", [0, bottom], [320, 72], GO, layer, "session.close", "Close", "Escape")])


def saved_mark(place):
    anchor, at = PLACES[place]["saved"]
    tick = {"name": "DecorSavedTick", "position": [-48, 0], "look": look(
        "line", [1, 1], TEXT, NOTICE_LAYER + 1, points=[[-10, 0], [-3, -8], [11, 9]], lineWidth=5)}
    return {"name": "SavedMark", "active": False, "position": at,
            "look": look("roundRect", [150, 48], GO, NOTICE_LAYER, anchor, radius=24),
            "children": [tick, _caption("SavedCaption", [14, 0], [90, 40], "session.saved", NOTICE_LAYER + 1,
                                        text_size=20)]}


def save_failed_card():
    layer = NOTICE_LAYER
    reasons = [dict(_caption("SaveFailed" + p, [0, 30], [620, 84], "session.saveFailed." + p[0].lower() + p[1:],
                             layer + 2), active=False) for p in SAVE_PROBLEMS]
    return _card("SaveFailedCard", [700, 360], layer, [
        _caption("SaveFailedTitle", [0, 130], [620, 52], "session.saveFailed.title", layer + 2, text_size=32)] + reasons + [
        _caption("SaveFailedHint", [0, -44], [620, 56], "session.saveFailed.hint", layer + 2, text_size=20),
        _button("DismissSaveFailedButton", [0, -125], [240, 68], BUTTON, layer + 2, "session.ok", "DismissFailure",
                "Enter")])


def update_note(place):
    anchor, at = PLACES[place]["note"]
    return {"name": "UpdateNote", "active": False, "position": at,
            "look": look("roundRect", [640, 48], "#3a1d5a", NOTICE_LAYER, anchor, radius=24),
            "label": label(20, [620, 40], "session.update"),
            "button": {"target": "SessionControls", "click": "DismissUpdate"}}


def exit_card():
    """The exit button's question: the save and the quit are the ship's own ExitButton operation."""
    layer = CARD_LAYER
    return _card("ExitConfirmCard", [600, 320], layer, [
        _caption("ExitConfirmTitle", [0, 90], [520, 56], "session.exit.title", layer + 2, text_size=32),
        _button("SaveAndQuitButton", [0, -10], [360, 72], DANGER, layer + 2, "session.exit.confirm", "ExitButton",
                target="ShipController"),
        _button("KeepPlayingButton", [0, -100], [360, 72], GO, layer + 2, "session.exit.cancel", "Toggle", "Escape",
                target="ExitButton")])


def exit_opens_card(obj):
    """The ship's exit button asks first: it opens the card instead of quitting at once."""
    obj["button"] = {"target": "ExitButton", "click": "Toggle"}
    obj["behaviours"] = [{"class": "PanelToggle", "fields": {"panel": "ExitConfirmCard", "sound": "SessionClick"}}]


def controls(place):
    """Every object these controls add to a scene of `place` ("ship" or "surface"), in drawing order."""
    behaviours = [
        {"class": "PauseControl", "fields": {"card": "PauseCard", "sound": "SessionClick"}},
        {"class": "SettingsPanel", "fields": {
            "panel": "SettingsCard", "soundStates": [s for s, _ in SETTING_ROWS[0]["states"]],
            "effectsValue": "EffectsValue", "musicValue": "MusicValue", "sound": "SessionClick"}},
        {"class": "SessionNotices", "fields": {
            "savedMark": "SavedMark", "failedCard": "SaveFailedCard",
            "failureReasons": ["SaveFailed" + p for p in SAVE_PROBLEMS], "updateNote": "UpdateNote"}},
    ]
    objs = [{"name": "SessionControls", "behaviours": behaviours,
             "children": [{"name": "SessionClick", "sound": {"clip": "click"}}]},
            pause_button(place), pause_card(), settings_card()]
    if place == "ship":
        objs.append(exit_card())
    return objs + [saved_mark(place), update_note(place), save_failed_card()]


ROOTS = {"SessionControls", "PauseButton", "PauseCard", "SettingsCard", "ExitConfirmCard", "SavedMark", "UpdateNote",
         "SaveFailedCard"}
