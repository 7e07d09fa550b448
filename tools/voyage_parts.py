"""The voyage's objects in the ship scene: the count of the stars reached and
the next-goal line, the end card and the lost colony's card, the unrest clock
under the resource bar with its marks on the bar, each stock's trend, the body
cards' signs of what each body holds, the system map's refusal of a landing
with no body chosen, the ship's parts named and the next one's line, and the
keys and repeats of the held action buttons. No game rule reads any of them
(src/ship/voyage.h, next_goal.h, unrest_clock.h, stock_trends.h, body_card.h).

tools/make_ship_scene.py calls add_to() among its ADD_ONS, which puts the
ship's objects in place, into the body cards, the resource bar and the system
map too, and keys the action buttons; the logbook card and its keeper, which
every system's scene holds as well, are tools/logbook_parts.py's. Placement follows
src/frontend/screen_layout.h: an object's own values are its regular placement
(tablets and desktops), compact() its phone one; the cards are laid out for the
regular screen and shrunk as a whole on a phone.
"""

import game_tables
from scene_layout import compact
from scene_parts import BUTTON, DANGER, GO, label, look
from logbook_parts import RECORD, keeper, logbook_card, record_lines
from session_controls import CARD_LAYER, _button, _caption, _card
from ship_views import CONDITIONS, RESOURCES, SHIP_PARTS

CONTROLLER = "ShipController"
PILL = "#0e1524"        # the goal line's and the count's ground
GOAL_FILL = "#1f3d66"   # as the first-minute guide's bubbles, whose place the goal line takes
CLOCK_FILL = "#6a3a0a"  # unrest counting toward a riot
POINT = "#ff5a4a"       # an unrest point's mark
END_LAYER = CARD_LAYER + 4     # the end card: over every panel, under the save-failed card


# ---------------------------------------------------------------------------
# The record cards
# ---------------------------------------------------------------------------
def end_card():
    """Every star reached, or the colony lost: its record and what comes next (VoyageCard)."""
    layer = END_LAYER + 2
    lines = record_lines("VoyageRecord", 128, layer)
    end_buttons = {"name": "VoyageEndButtons", "position": [0, 0], "children": [
        _button("ContinueVoyageButton", [-200, -205], [340, 72], GO, layer, "voyage.continue", "Continue", "Enter",
                target="Voyage"),
        _button("NewVoyageButton", [200, -205], [340, 72], BUTTON, layer, "voyage.newVoyage", "NewVoyage",
                target="Voyage")]}
    lost_buttons = {"name": "VoyageLostButtons", "active": False, "position": [0, 0], "children": [
        _button("BeginColonyButton", [0, -205], [420, 72], GO, layer, "voyage.begin", "BeginColony", "Enter",
                target="Voyage")]}
    card = _card("VoyageEndCard", [940, 560], END_LAYER, [
        _caption("VoyageTitle", [0, 228], [860, 52], "voyage.end.title", layer, text_size=32),
        _caption("VoyageCaption", [0, 180], [860, 40], "voyage.end.caption", layer)] + lines + [end_buttons,
                                                                                              lost_buttons])
    confirm_layer = END_LAYER + 6
    confirm = _card("NewVoyageCard", [760, 380], confirm_layer, [
        _caption("NewVoyageTitle", [0, 130], [680, 52], "voyage.confirm.title", confirm_layer + 2, text_size=32),
        _caption("NewVoyageText", [0, 30], [680, 120], "voyage.confirm.text", confirm_layer + 2),
        _button("ConfirmNewVoyageButton", [-180, -115], [320, 72], DANGER, confirm_layer + 2, "voyage.confirm.yes",
                "ConfirmNewVoyage", target="Voyage"),
        _button("CancelNewVoyageButton", [180, -115], [320, 72], GO, confirm_layer + 2, "voyage.confirm.no",
                "CancelNewVoyage", "Escape", target="Voyage")])
    voyage = {"name": "Voyage", "behaviours": [{"class": "VoyageCard", "fields": {
        "card": "VoyageEndCard", "title": "VoyageTitle", "caption": "VoyageCaption",
        "lines": ["VoyageRecord" + line for line in RECORD], "endButtons": "VoyageEndButtons",
        "lostButtons": "VoyageLostButtons", "confirm": "NewVoyageCard"}}]}
    return [card, confirm, voyage]


# ---------------------------------------------------------------------------
# The ship's count of the stars and its next goal, in the bottom row
# ---------------------------------------------------------------------------
def goal_lines():
    """The next goal over the exterior and the interior, where the first-minute guide's bubbles stood
    (NextGoalLine); the count of the stars reached beside it over the exterior (VoyageBoard)."""
    parts = []
    for place, at, size, cat, csize in (("Exterior", [165, -200], [690, 64], [62, -92], [480, 48]),
                                         ("Interior", [130, -312], [620, 60], [76, -150], [440, 48])):
        (w, h), (cw, ch) = size, csize
        parts.append({"name": "Goal" + place, "active": False, "position": at,
                      "look": look("roundRect", size, GOAL_FILL, 19, radius=14),
                      "layout": compact(position=cat, size=csize, radius=10), "children": [
                          {"name": "Goal%sText" % place, "position": [0, 0], "look": look("rect", [w - 24, h - 8],
                                                                                        "#00000000", 19),
                           "label": label(18, [w - 24, h - 8], "goal.buy", align="left"),
                           "layout": compact(size=[cw - 16, ch - 4], text=12, box=[cw - 16, ch - 4])}]})
    parts.append({"name": "NextGoal", "behaviours": [{"class": "NextGoalLine", "fields": {
        "ship": CONTROLLER, "lines": ["GoalExterior", "GoalInterior"],
        "texts": ["GoalExteriorText", "GoalInteriorText"]}}]})
    # The count, with a star's picture and, but on a phone, its caption.
    stars = {"name": "VoyageStars", "position": [-370, -200],
             "look": look("roundRect", [260, 56], PILL, 19, radius=14, tip="voyage.stars.caption"),
             "layout": compact(position=[-250, -92], size=[116, 44], radius=10), "children": [
                 {"name": "VoyageStarsIcon", "position": [-106, 0], "look": look("image", [32, 32], "#ffffff", 19,
                                                                               image="star_gold.png"),
                  "layout": compact(position=[-34, 0], size=[26, 26])},
                 {"name": "VoyageStarsCaption", "position": [-6, 0], "look": look("rect", [160, 44], "#00000000", 19),
                  "label": label(16, [160, 44], "voyage.stars.caption"), "layout": compact(hidden=True)},
                 {"name": "VoyageStarsCount", "position": [98, 0], "look": look("rect", [56, 44], "#00000000", 19),
                  "label": label(18, [56, 44], text="9/9"),
                  "layout": compact(position=[14, 0], size=[60, 40], text=15, box=[60, 40])}]}
    board = {"name": "VoyageBoard", "behaviours": [{"class": "VoyageBoard", "fields": {
        "ship": CONTROLLER, "pill": "VoyageStars", "count": "VoyageStarsCount", "parts": "DecorPartsLine"}}]}
    return parts + [stars, board]


# ---------------------------------------------------------------------------
# The unrest clock on the resource bar, and each stock's trend
# ---------------------------------------------------------------------------
def unrest_clock():
    """Shown while the unrest seconds are above zero, with a mark on each stock and on the condition that holds
    a point (UnrestClock): in the row under the resource bar, at its left, where the language hint shows for
    the first seconds (the clock covers it); over the exterior, where that row is the language's."""
    clock = {"name": "UnrestClock", "active": False, "position": [266, -112],
             "look": look("roundRect", [200, 52], CLOCK_FILL, 2, "topLeft", radius=10, tip="unrest.clock.tip"),
             "layout": compact(position=[204, -74], size=[176, 44], radius=10), "children": [
                 {"name": "UnrestClockText", "position": [0, 0], "look": look("rect", [190, 46], "#00000000", 2),
                  "label": label(18, [190, 46], text="Unrest 99 / 15 s"),
                  "layout": compact(size=[168, 40], text=14, box=[168, 40])}]}
    return [clock]


def point_mark(owner, at=(12, 12), cat=(8, 8)):
    """The mark on a stock's status icon (at its corner), or on the condition, while it holds an unrest point."""
    return {"name": "DecorUnrestPoint" + owner, "active": False, "position": list(at),
            "look": look("circle", [12, 12], POINT, 9), "layout": compact(position=list(cat), size=[9, 9])}


def unrest_clock_board(marks):
    """The clock's behaviour; `marks` are the point marks' owners with their points: (name, point)."""
    return {"name": "UnrestClockBoard", "behaviours": [{"class": "UnrestClock", "fields": {
        "ship": CONTROLLER, "clock": "UnrestClock", "text": "UnrestClockText", "marks": ["DecorUnrestPoint" + n for n, _ in marks],
        "markPoints": [point for _, point in marks]}}]}


def trend_board(stocks):
    """The trends' behaviour, by ShipResource: `stocks` are the bar's slot names."""
    return {"name": "StockTrends", "behaviours": [{"class": "StockTrends", "fields": {
        "ship": CONTROLLER, "trends": ["Decor" + s + "Trend" for s in stocks]}}]}


def trend(stock_name):
    """A stock's rate now and, when falling, how soon it is low or empty (StockTrends writes it); under
    its value, across the whole slot."""
    return {"name": "Decor" + stock_name + "Trend", "position": [32, -23], "look": look("rect", [176, 18], "#00000000", 8),
            "label": label(13, [176, 18], text="-0.02/s, empty in 599 s", align="left"),
            "layout": compact(position=[-4, -19], size=[134, 16], text=12, box=[134, 16])}


# ---------------------------------------------------------------------------
# The system map: a body's signs, and a landing with no body chosen
# ---------------------------------------------------------------------------
def body_signs(star, number, at, cat):
    """The row of what a body holds on its card: the icons of its materials, hostiles and wildlife, in
    the order BodySigns reads them (body_signs_board() lists the rows)."""
    prefix = "Decor%sBody%dHolds" % (star, number)
    icons = [{"name": prefix + game_tables.RAW_ICONS[k].capitalize(), "active": False, "position": [0, 0],
              "look": look("image", [26, 26], "#ffffff", 7, image="icon_%s.png" % icon,
                           tip=game_tables.icon_tip(icon))}
             for k, icon in enumerate(game_tables.RAW_ICONS)]
    creatures = [{"name": prefix + what, "active": False, "position": [0, 0],
                  "look": look("image", [26, 26], "#ffffff", 7, image="creature_%s.png" % picture, tip=tip)}
                 for what, picture, tip in (("Hostiles", "enemy", "tip.hostile"), ("Wildlife", "alien", "tip.wildlife"))]
    return {"name": prefix, "position": at, "layout": compact(position=cat, scale=[0.62, 0.62]),
            "children": icons + creatures}


def body_signs_board(cards):
    """Sets every body card's row as the ship starts; `cards` are (star, number) of every card."""
    return {"name": "BodySigns", "behaviours": [{"class": "BodySigns", "fields": {
        "rows": ["Decor%sBody%dHolds" % card for card in cards], "systems": [star for star, _ in cards],
        "bodies": [n for _, n in cards], "pitch": 30, "width": 210}}]}


def land_refusal():
    """Over the system map's landing line: why Land did nothing (the land channel's notice)."""
    return {"name": "DecorLandNotice", "active": False, "position": [0, 130],
            "look": look("roundRect", [560, 56], "#7a1f1f", 9, "bottom", radius=12),
            "label": label(20, [540, 48], "notice.landing.chooseBody"),
            "layout": compact(position=[0, 82], size=[368, 40], radius=10, text=14, box=[356, 36]),
            "behaviours": [{"class": "Notice", "fields": {"channel": "land", "label": "DecorLandNotice"}}]}


# ---------------------------------------------------------------------------
# Held buttons
# ---------------------------------------------------------------------------
# The ship's action buttons, by key: held, the stock actions repeat (the automation switch does not).
ACTION_KEYS = {"UsarConsumivelButton": "1", "ObterConsumivelButton": "2", "ObterEnergiaButton": "3",
               "ObterCarbonoButton": "4", "ObterAguaButton": "5", "ObterHidrogenioButton": "6",
               "DescartarRecursosButton": "7", "PararAutomatizacaoButton": "8"}


def add_to(ship):
    """Everything the voyage adds to the ship scene (tools/make_ship_scene.py's ShipScene)."""
    from make_surface_scenes import SYSTEMS  # which imports the shared parts this module builds on
    for r in RESOURCES:
        ship.add(trend(r.name), under=r.name + "Text")
        for state in r.states:
            ship.add(point_mark("%sStatus%s" % (r.name, state)), under="%sStatus%s" % (r.name, state))
    for state in CONDITIONS:
        ship.add(point_mark("PopulationCondition" + state, (76, 16), (18, 13)), under="PopulationCondition" + state)
    # The marks' points: each store's by ShipResource slot (as pontosDeInsatifacao), the sickness's after them.
    marks = [("%sStatus%s" % (r.name, st), k) for k, r in enumerate(RESOURCES) for st in r.states] + \
            [("PopulationCondition" + c, len(RESOURCES)) for c in CONDITIONS]
    cards = [(star, n) for star in ship.stars for n in range(1, len(SYSTEMS[star]["bodies"]) + 1)]
    for star, n in cards:
        ship.add(body_signs(star, n, [0, -96], [0, -64]), under="%sBody%dButton" % (star, n))
    ship.add(land_refusal(), under="SystemMapView")
    # The ship's parts name themselves when a finger asks; under the hull, what the next one takes (but on a
    # phone, where the logbook card says it).
    for part in SHIP_PARTS:
        ship.find("ShipPart" + part.name)["look"]["tip"] = "ship.part." + part.name[0].lower() + part.name[1:]
    ship.add({"name": "DecorPartsLine", "position": [0, -128],
              "look": look("roundRect", [760, 34], PILL, 2, radius=10),
              "label": label(16, [744, 30], "voyage.allParts"), "layout": compact(hidden=True)}, under="ShipExterior")
    for name, key in ACTION_KEYS.items():
        button = ship.find(name)["button"]
        button["key"] = key
        if name != "PararAutomatizacaoButton":
            button["repeat"] = True
    ship.add(*goal_lines(), *unrest_clock(), unrest_clock_board(marks), trend_board([r.name for r in RESOURCES]),
             body_signs_board(cards), *end_card(), *logbook_card(), keeper())
