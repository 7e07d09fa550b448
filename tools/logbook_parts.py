"""The logbook's parts that every scene holds (src/ship/voyage.h, logbook_keeper.h): the logbook card the
pause card opens, with the lines of a record, and the keeper that counts the voyage, which stands after the
scene's other objects. tools/voyage_parts.py adds them to the ship scene with the voyage's own parts;
tools/make_surface_scenes.py adds surface_objects() to every system's.
"""

from session_controls import CARD_LAYER, _button, _caption, _card
from scene_parts import GO

RECORD = ["Time", "Stars", "Landings", "Materials", "Riots", "Colonists", "Deaths"]  # RecordLine's order
LOGBOOK_LAYER = CARD_LAYER + 12  # over the pause card, as the settings card


def record_lines(prefix, top, layer, pitch=40):
    """The seven lines of a record (RecordWriter writes them), from `top` down."""
    return [_caption(prefix + line, [0, top - pitch * i], [860, 38], "record." + line.lower(), layer)
            for i, line in enumerate(RECORD)]


def logbook_card():
    """The running record and the ship's parts, from the pause card (LogbookCard)."""
    layer = LOGBOOK_LAYER + 2
    card = _card("LogbookCard", [940, 560], LOGBOOK_LAYER, [
        _caption("LogbookTitle", [0, 228], [860, 52], "record.title", layer, text_size=32),
        dict(_caption("LogbookAfresh", [0, 184], [860, 36], "record.afresh", layer, text_size=20), active=False)] +
        record_lines("LogbookRecord", 140, layer) + [
        _caption("LogbookParts", [0, -150], [860, 60], "voyage.allParts", layer, text_size=20),
        _button("CloseLogbookButton", [0, -222], [320, 72], GO, layer, "session.close", "Close", "Escape",
                target="Logbook")])
    logbook = {"name": "Logbook", "behaviours": [{"class": "LogbookCard", "fields": {
        "card": "LogbookCard", "lines": ["LogbookRecord" + line for line in RECORD], "parts": "LogbookParts",
        "afresh": "LogbookAfresh"}}]}
    return [card, logbook]


def keeper(astronaut=None):
    """The logbook's keeper; on a surface it watches the astronaut, whose tag turns "Dead" when it dies."""
    out = {"name": "LogbookKeeper", "behaviours": [{"class": "LogbookKeeper"}]}
    if astronaut:
        out["behaviours"][0]["fields"] = {"astronaut": astronaut}
    return out


def surface_objects(astronaut):
    """What every system's scene gains; the keeper last, after the astronaut and the bodies."""
    return logbook_card() + [keeper(astronaut)]
