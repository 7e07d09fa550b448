"""The controls every scene shares, apart from the game's rules: the pause
button with its "Saved" mark, the pause card, the settings panel, the card
that says why a save failed, the card that says a save that could not be read
was kept aside; on the ship also the note of a new version and the exit
button's "Save and quit?" card. Both scene generators add them
(tools/make_ship_scene.py, tools/make_surface_scenes.py).

The behaviours (src/platform/pause_control.h, settings_panel.h,
save_file_panel.h, session_notices.h) sit on one object, "SessionControls";
every button of these cards targets it. The settings panel is a table of
rows: a new setting is a row in SETTING_ROWS and an operation of
SettingsPanel. Its "Save file" button opens the save file card: where the
colony is kept, Export and Import, and one line per outcome (KEEPING and
TRANSFER_NEWS, in the order of StorageKeeping and TransferNews in
src/platform/save_transfer.h).

Placement follows src/frontend/screen_layout.h: an object's own values are
its regular placement (tablets and desktops), compact() its phone one. The
cards are laid out for the regular screen and shrunk as a whole on a phone;
their button words stay at 14 CSS px or more, their buttons 44 or more.
"""

from scene_layout import compact
from scene_parts import BUTTON, DANGER, FULL, GO, PANEL, TEXT, label, look

DIM = "#000000c8"
CARD_LAYER = 60      # the pause, settings and exit cards: above every panel of the scenes
NOTICE_LAYER = 80    # the save-failed card and the update note: above the cards
CARD_SHRINK = 0.62   # a card's size on a phone: 72-unit buttons become 44.6 CSS px, 24-unit words 14.9
WORDS = 24           # the text size of the cards' button words

# The pause button: its anchor and its regular and compact positions. On the ship it stands in
# the row of buttons under the resource bar, left of "How to play"; on a surface under the return
# button. Drawn low (layer 1), so that Escape closes an open panel first: the topmost button bound
# to a key takes it.
PAUSE = {
    "ship": {"anchor": "topRight", "regular": [-372, -112], "compact": [-304, -74]},
    "surface": {"anchor": "topRight", "regular": [-62, -180], "compact": [-40, -110]},
}
PAUSE_SIZE = {"regular": [68, 56], "compact": [72, 44]}

# One row a setting: caption, the operations of its buttons and what it shows.
SETTING_ROWS = [
    {"name": "Sound", "caption": "session.settings.sound", "toggle": "ToggleSound",
     "states": [("SoundOffValue", "session.settings.off"), ("SoundOnValue", "session.settings.on")]},
    {"name": "Effects", "caption": "session.settings.effects", "quieter": "EffectsQuieter", "louder": "EffectsLouder"},
    {"name": "Music", "caption": "session.settings.music", "quieter": "MusicQuieter", "louder": "MusicLouder"},
    {"name": "GoalLine", "caption": "session.settings.goalLine", "toggle": "ToggleGoalLine",
     "states": [("GoalLineOffValue", "session.settings.off"), ("GoalLineOnValue", "session.settings.on")]},
]
ROW_PITCH = 86  # 53 CSS px on a phone: 44 px buttons with room between them

SAVE_PROBLEMS = ["Full", "ReadOnly", "Denied", "Other"]  # SaveProblem's order

# Where the colony is kept (StorageKeeping's order) and what an export or import did (TransferNews's order).
KEEPING = ["OnThisComputer", "Nowhere", "NotAskedYet", "Kept", "MayBeCleared"]
TRANSFER_NEWS = ["Downloaded", "Copied", "ExportFailed", "Imported", "ImportedWithBackup", "ImportUnreadable",
                 "ImportEmpty", "ImportTooLarge", "ImportDamaged", "ImportNotKept", "DropToImport"]
# The widest paths the card writes: an export's copy and the data folder.
WIDEST_COPY = "/home/a-longer-name/Downloads/generation-ship-2025-12-31-10.dat"
WIDEST_FOLDER = "/home/a-longer-name/.local/share/generation-ship"
# The widest name a refused save is kept under, and a long reason of the save's reader.
WIDEST_SET_ASIDE = "playerInfo.dat.unreadable-20251231-235959-99"
LONG_REASON = "cut short inside the class record: string length past the end of the data"


def _button(name, position, size, colour, layer, key, click, bound=None, target="SessionControls"):
    button = {"target": target, "click": click}
    if bound:
        button["key"] = bound
    out = {"name": name, "position": position, "look": look("roundRect", size, colour, layer, radius=12),
           "button": button}
    if key:
        out["label"] = label(WORDS, [size[0] - 16, size[1] - 8], key)
    return out


def _caption(name, position, size, key, layer, text_size=22, align="center", text=None):
    return {"name": name, "position": position, "look": look("rect", size, "#00000000", layer),
            "label": label(text_size, [size[0], size[1] - 4], key, text=text, align=align)}


def _key(prefix, word):
    """A strings.json key of a table entry: "session.saveFile.keeping" and "NotAskedYet" give ...keeping.notAskedYet."""
    return prefix + "." + word[0].lower() + word[1:]


def _card(name, sheet_size, layer, children):
    """A card over a dimmed screen: the dim backdrop takes every touch outside the card's buttons."""
    sheet = {"name": name + "Sheet", "position": [0, 0],
             "look": look("roundRect", sheet_size, PANEL, layer + 1, radius=18),
             "layout": compact(scale=[CARD_SHRINK, CARD_SHRINK]), "children": children}
    return {"name": name, "active": False, "position": [0, 0], "look": look("rect", FULL, DIM, layer),
            "children": [sheet]}


def pause_button(place):
    p = PAUSE[place]
    regular, small = PAUSE_SIZE["regular"], PAUSE_SIZE["compact"]
    bars = [{"name": "DecorPauseBar" + side, "position": [x, 0], "look": look("rect", [10, 28], TEXT, 1),
             "layout": compact(position=[round(x * 0.8), 0], size=[8, 22])}
            for side, x in (("Left", -9), ("Right", 9))]
    # The "Saved" mark: for a moment after each save the button turns green and says so.
    mark = {"name": "SavedMark", "active": False, "position": [0, 0],
            "look": look("roundRect", regular, GO, 1, radius=12),
            "label": label(18, [regular[0] - 8, regular[1] - 8], "session.saved"),
            "layout": compact(size=small, radius=8, text=14, box=[small[0] - 6, small[1] - 4])}
    return {"name": "PauseButton", "position": p["regular"],
            "look": look("roundRect", regular, BUTTON, 1, p["anchor"], radius=12),
            "layout": compact(position=p["compact"], size=small, radius=8),
            "button": {"target": "SessionControls", "click": "Pause", "key": "Escape"}, "children": bars + [mark]}


def pause_card():
    return _card("PauseCard", [520, 440], CARD_LAYER, [
        _caption("PauseTitle", [0, 160], [440, 52], "session.paused", CARD_LAYER + 2, text_size=32),
        _button("ResumeButton", [0, 70], [320, 72], GO, CARD_LAYER + 2, "session.resume", "Resume", "Escape"),
        _button("OpenSettingsButton", [0, -40], [320, 72], BUTTON, CARD_LAYER + 2, "session.settings", "Open"),
        # The voyage's logbook (tools/voyage_parts.py), which every scene holds.
        _button("OpenLogbookButton", [0, -150], [320, 72], BUTTON, CARD_LAYER + 2, "record.open", "Open", "L",
                target="Logbook")])


def setting_row(row, y, layer):
    name = row["name"]
    parts = [_caption(name + "Caption", [-150, y], [260, 60], row["caption"], layer, align="left")]
    if "toggle" in row:
        toggle = _button(name + "Toggle", [150, y], [200, 72], BUTTON, layer, None, row["toggle"])
        toggle["children"] = [_caption(state, [0, 0], [160, 56], key, layer + 1, text_size=WORDS)
                              for state, key in row["states"]]
        return parts + [toggle]
    # A minus and a plus drawn, not written: the same in every language.
    quieter = _button(name + "QuieterButton", [60, y], [72, 72], BUTTON, layer, None, row["quieter"])
    quieter["children"] = [{"name": "Decor" + name + "Minus", "position": [0, 0],
                            "look": look("rect", [28, 6], TEXT, layer + 1)}]
    louder = _button(name + "LouderButton", [240, y], [72, 72], BUTTON, layer, None, row["louder"])
    louder["children"] = [{"name": "Decor" + name + "Plus" + axis, "position": [0, 0],
                           "look": look("rect", size, TEXT, layer + 1)}
                          for axis, size in (("Across", [28, 6]), ("Down", [6, 28]))]
    # The widest value the panel writes.
    value = {"name": name + "Value", "position": [150, y], "label": label(WORDS, [96, 48], text="100%")}
    return parts + [quieter, value, louder]


def settings_card():
    layer = CARD_LAYER + 12
    height = 220 + ROW_PITCH * len(SETTING_ROWS)
    first = height // 2 - 170  # the first row, under the title
    rows = []
    for i, row in enumerate(SETTING_ROWS):
        rows += setting_row(row, first - ROW_PITCH * i, layer)
    bottom = first - ROW_PITCH * len(SETTING_ROWS)
    return _card("SettingsCard", [700, height], layer - 2, [
        _caption("SettingsTitle", [0, height // 2 - 70], [560, 52], "session.settings", layer, text_size=32)] + rows + [
        _button("SaveFileButton", [-165, bottom], [300, 72], BUTTON, layer, "session.saveFile", "OpenSaveFile"),
        _button("CloseSettingsButton", [165, bottom], [300, 72], GO, layer, "session.close", "Close", "Escape")])


def news_object(news):
    return "Transfer" + news


def save_file_card():
    """Where the colony is kept, Export and Import, and what the last of them did; over the settings card."""
    text = CARD_LAYER + 16  # over the settings card, under the notices
    keeping = [dict(_caption("Keeping" + k, [0, 146], [820, 56], _key("session.saveFile.keeping", k), text),
                    active=False) for k in KEEPING]
    news = [dict(_caption(news_object(n), [0, -62], [820, 72], _key("session.saveFile.news", n), text),
                 active=False) for n in TRANSFER_NEWS]
    return _card("SaveFileCard", [900, 520], text - 2, [
        _caption("SaveFileTitle", [0, 210], [700, 52], "session.saveFile", text, text_size=32)] + keeping + [
        _caption("KeepingWhere", [0, 94], [820, 40], None, text, text_size=20, text=WIDEST_FOLDER),
        _button("ExportButton", [-190, 16], [340, 72], GO, text, "session.saveFile.export", "Export"),
        _button("ImportButton", [190, 16], [340, 72], BUTTON, text, "session.saveFile.import", "Import")] + news + [
        _caption("TransferDetail", [0, -128], [820, 52], None, text, text_size=20, text=WIDEST_COPY),
        _button("CloseSaveFileButton", [0, -208], [320, 72], GO, text, "session.close", "CloseSaveFile", "Escape")])


def _notice(name, title, lines, button, click, sheet_height=360):
    """A card the game raises by itself: a title, its lines and one button that puts it away."""
    layer = NOTICE_LAYER
    return _card(name, [700, sheet_height], layer, [
        _caption(name + "Title", [0, sheet_height / 2 - 50], [620, 52], title, layer + 2, text_size=32)] + lines + [
        _button(button, [0, -sheet_height / 2 + 55], [240, 72], BUTTON, layer + 2, "session.ok", click, "Enter")])


def save_failed_card():
    reasons = [dict(_caption("SaveFailed" + p, [0, 30], [620, 84], "session.saveFailed." + p[0].lower() + p[1:],
                             NOTICE_LAYER + 2), active=False) for p in SAVE_PROBLEMS]
    hint = _caption("SaveFailedHint", [0, -44], [620, 56], "session.saveFailed.hint", NOTICE_LAYER + 2, text_size=20)
    return _notice("SaveFailedCard", "session.saveFailed.title", reasons + [hint], "DismissSaveFailedButton",
                   "DismissFailure")


def set_aside_card():
    """A save file the game could not read was kept aside: why, under which name, how to bring it back."""
    layer = NOTICE_LAYER + 2
    return _card("SaveSetAsideCard", [900, 520], NOTICE_LAYER, [
        _caption("SetAsideTitle", [0, 210], [820, 52], "session.setAside.title", layer, text_size=32),
        _caption("SetAsideWhy", [0, 148], [820, 40], "session.setAside.why", layer),
        _caption("SetAsideReason", [0, 100], [820, 56], None, layer, text_size=20, text=LONG_REASON),
        _caption("SetAsideWhere", [0, 46], [820, 40], "session.setAside.where", layer),
        _caption("SetAsideName", [0, 6], [820, 40], None, layer, text_size=20, text=WIDEST_SET_ASIDE),
        _caption("SetAsideHint", [0, -76], [820, 96], "session.setAside.hint", layer),
        _button("ExportSetAsideButton", [-190, -200], [340, 72], BUTTON, layer, "session.setAside.export",
                "ExportSetAside"),
        _button("DismissSetAsideButton", [190, -200], [340, 72], GO, layer, "session.ok", "DismissSetAside",
                "Enter")])


def update_note():
    line = _caption("UpdateNoteText", [0, 10], [620, 84], "session.update", NOTICE_LAYER + 2)
    return _notice("UpdateNote", "session.update.title", [line], "DismissUpdateButton", "DismissUpdate", 300)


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
    notices = {"savedMark": "SavedMark", "failedCard": "SaveFailedCard",
               "failureReasons": ["SaveFailed" + p for p in SAVE_PROBLEMS],
               "setAsideCard": "SaveSetAsideCard", "setAsideReason": "SetAsideReason", "setAsideName": "SetAsideName"}
    if place == "ship":
        notices["updateNote"] = "UpdateNote"  # told on the ship, not in the middle of an expedition
    behaviours = [
        {"class": "PauseControl", "fields": {"card": "PauseCard", "sound": "SessionClick"}},
        {"class": "SettingsPanel", "fields": {
            "panel": "SettingsCard", "soundStates": [s for s, _ in SETTING_ROWS[0]["states"]],
            "goalLineStates": [s for s, _ in SETTING_ROWS[3]["states"]],
            "effectsValue": "EffectsValue", "musicValue": "MusicValue", "sound": "SessionClick"}},
        {"class": "SaveFilePanel", "fields": {
            "panel": "SaveFileCard", "keepingStates": ["Keeping" + k for k in KEEPING], "keepingWhere": "KeepingWhere",
            "news": [news_object(n) for n in TRANSFER_NEWS], "newsDetail": "TransferDetail", "sound": "SessionClick"}},
        {"class": "SessionNotices", "fields": notices},
    ]
    objs = [{"name": "SessionControls", "behaviours": behaviours,
             "children": [{"name": "SessionClick", "sound": {"clip": "click"}}]},
            pause_button(place), pause_card(), settings_card(), save_file_card()]
    if place == "ship":
        objs += [exit_card(), update_note()]
    return objs + [save_failed_card(), set_aside_card()]


ROOTS = {"SessionControls", "PauseButton", "PauseCard", "SettingsCard", "SaveFileCard", "ExitConfirmCard",
         "UpdateNote", "SaveFailedCard", "SaveSetAsideCard"}
