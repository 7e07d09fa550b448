"""The ship's own views (tools/make_ship_scene.py): the exterior with the hull and its parts, the
interior with the colony's deck and the ship's actions, the resource bar, the row of buttons under
it and the view buttons at the bottom.

In both placements the resource bar is anchored to the top, a row of buttons under it (language,
title, help, exit and the sound switch), the view buttons to the bottom. On a phone the bar drops
its captions and the title goes.
"""

from typing import NamedTuple

import game_tables
import session_controls
from scene_layout import compact
from scene_parts import BUTTON, DANGER, FULL, PANEL, label, look
from ship_guide import guide_rings
from ship_parts import (BAR_FILL, LANGUAGE, NOTICE, RIOT_DARK, SICK_DARK, TOP_ROW, WARN_DARK, button_look, calls,
                        decor, icon, image, node, notice_behaviour, steady)


class ShipPart(NamedTuple):
    """A part of the hull, hidden until the colony earns it: its picture, where it sits on the hull, its size
    and layer."""
    name: str
    picture: str
    at: list
    size: list
    layer: int


# In the controller's order (GenerationShipParts).
SHIP_PARTS = [
    ShipPart("CargoBay", "part_cargo", [40, -50], [150, 56], 2),
    ShipPart("EnergyArray", "part_solar", [-165, 100], [56, 112], 2),
    ShipPart("Reactor", "part_reactor", [-235, 10], [64, 64], 4),
    ShipPart("Greenhouse", "part_greenhouse", [20, 78], [130, 64], 2),
    ShipPart("HabitatRing", "part_ring", [130, 10], [70, 130], 4),
    ShipPart("SecondHabitat", "part_ring2", [-70, 10], [70, 130], 4),
    ShipPart("EnergyAutomation", "part_energy_auto", [-165, -58], [56, 56], 2),
    ShipPart("FoodAutomation", "part_food_auto", [200, 72], [56, 56], 2),
]


class Resource(NamedTuple):
    """A resource of the bar: its name in the objects' names, its icon, the states its status shows (in the
    order of the controller's array `states_field`; the first shows at start)."""
    name: str
    icon: str
    states: list
    states_field: str


# By ShipResource slot (the controller's resourcesText).
RESOURCES = [
    Resource("Carga", game_tables.SHIP_ICONS[0], ["Normal", "Low", "Over"], "CargaStts"),
    Resource("Energia", game_tables.SHIP_ICONS[1], ["Normal", "Low"], "EnergiaStts"),
    Resource("Consumivel", game_tables.SHIP_ICONS[2], ["Normal", "Low", "Over"], "ConsumivelStts"),
    Resource("Populacao", game_tables.SHIP_ICONS[3], ["Normal", "Low", "Over"], "PopulacaoQuantStts"),
]
STATUS_PICTURES = {"Normal": "status_ok", "Low": "status_low", "Over": "status_over"}
STATUS_TIPS = {"Normal": "tip.status.ok", "Low": "tip.status.low", "Over": "tip.status.over"}  # the icons' names

# The colony's conditions and their colour, in the order of the controller's PopulacaoSttsStts and
# interiorStatus; the first is the one shown at start.
CONDITIONS = {"Well": "#1d6a44", "Sick": "#7a5a10", "Conflict": DANGER}


class Crowd(NamedTuple):
    """A picture of the colony on its deck (the controller's PopulationSpawner): whether it shows at start,
    and whether its people move."""
    name: str
    picture: str
    layer: int
    shown: bool
    lively: bool


CROWDS = [Crowd("CrowdEmpty", "deck_empty", 3, shown=False, lively=False),
          Crowd("Crowd", "crowd", 4, shown=True, lively=True),
          Crowd("CrowdOvercrowded", "crowd_dense", 5, shown=False, lively=True)]

# The interior's action buttons, in reading order: the controller's operation each calls, and its colour.
ACTIONS = {"UsarConsumivel": BUTTON, "ObterConsumivel": BUTTON, "ObterEnergia": BUTTON, "ObterCarbono": BUTTON,
           "ObterAgua": BUTTON, "ObterHidrogenio": BUTTON, "DescartarRecursos": DANGER, "PararAutomatizacao": LANGUAGE}


class NavButton(NamedTuple):
    """A button of the bottom row: the controller's operation it calls, where it stands (x, regular and
    compact), its word, and whether it shows at start."""
    name: str
    operation: str
    x: int
    cx: int
    key: str
    shown: bool = True


NAV_BUTTONS = [
    NavButton("InteriorViewButton", "VisaoInterior", -375, -231, "ship.view.goInside"),
    NavButton("ExteriorViewButton", "VisaoExterior", -375, -231, "ship.view.goOutside", shown=False),
    NavButton("SystemMapButton", "SystemMap", -125, -77, "ship.view.systemMap"),
    NavButton("UpgradesButton", "Upgrades", 125, 77, "ship.view.upgrades"),
    NavButton("GalaxyMapButton", "GalaxyMap", 375, 231, "ship.view.galaxyMap"),
]

# The interior's details: never shown by the game (no switch turns them on), kept in the controller's slots.
DETAILS = ["CargoDetail", "EnergyDetail", "ConsumablesDetail", "PopulationDetail", "AutomationDetail"]


# ---------------------------------------------------------------------------
# The riot's and the unrest's notices, on the exterior and on the deck
# ---------------------------------------------------------------------------
def tally(name, position, layer, small_at=None, small_size=None):
    """The riot's kill count, "7/20" under its caption; ConflictNotice writes the number.
    `small_at`, `small_size`: its compact placement, where its panel is not simply drawn smaller on a phone."""
    caption = decor(name + "Defeated", [0, 22], look("rect", [210, 36], "#00000000", layer),
                    label=label(24, [210, 36], "conflict.defeated"))
    kills = decor(name + "Kills", [0, -20], look("rect", [210, 40], "#00000000", layer),
                  label=label(30, [210, 40], text="99/20"))
    out = decor(name + "Tally", position, look("roundRect", [230, 96], RIOT_DARK, layer, radius=10),
                children=[caption, kills])
    if small_at:
        cw = small_size[0]
        out["layout"] = compact(position=small_at, size=small_size, radius=8)
        caption["layout"] = compact(position=[0, 11], size=[cw - 10, 18], text=12, box=[cw - 10, 18])
        kills["layout"] = compact(position=[0, -10], size=[cw - 10, 22], text=15, box=[cw - 10, 22])
    return out


def riot_orders(name, position, size, box, layer, text=24, layout=None):
    """What a riot asks of the player, over the riot's red."""
    return decor(name + "Orders", position, look("rect", size, "#00000000", layer),
                 label=label(text, box, "ship.conflict.orders", align="left"), layout=layout)


def unrest_banner(name, position, size, box, text, layer, layout=None, text_layout=None):
    """Unrest counting toward a riot: the seconds left and what is out of order (UnrestWarning writes it)."""
    return decor(name, position, look("roundRect", size, WARN_DARK, layer, radius=12), active=False, layout=layout,
                 children=[decor(name + "Text", [0, 0], look("rect", box, "#00000000", layer),
                                 label=label(text, box, "unrest.warning", align="left"), layout=text_layout)])


def unrest_warning():
    """Shows the unrest banners of the exterior and the interior and writes their countdown."""
    return {"name": "UnrestWarning", "behaviours": [{"class": "UnrestWarning", "fields": {
        "shown": ["DecorExteriorUnrest", "DecorInteriorUnrest"],
        "lines": ["DecorExteriorUnrestText", "DecorInteriorUnrestText"]}}]}


def conflict_notice():
    """Shows the riot's banner and map note during a conflict and writes the kill counts."""
    return {"name": "ConflictNotice", "behaviours": [{"class": "ConflictNotice", "fields": {
        "shown": ["DecorExteriorConflictBanner", "DecorSystemMapConflictNote"],
        "counters": ["DecorExteriorConflictKills", "DecorInteriorConflictKills", "DecorSystemMapConflictKills"]}}]}


# ---------------------------------------------------------------------------
# The exterior
# ---------------------------------------------------------------------------
def exterior():
    # Shown by ConflictNotice while the colony riots, between the title row and the hull; on a
    # phone, where the exterior is the same picture smaller, over the hull.
    banner = decor("ExteriorConflictBanner", [0, 155], look("roundRect", [1000, 116], DANGER, 6, radius=14),
                   active=False, layout=compact(position=[0, 91]), children=[
                       decor("ExteriorConflictIcon", [-450, 0], image("creature_enemy", [64, 64], 7)),
                       riot_orders("ExteriorConflict", [-85, 0], [640, 108], [640, 104], 7),
                       tally("ExteriorConflict", [365, 0], 7)])
    # In the same place, unrest counting toward a riot (never at once with the riot itself).
    # On a phone above the hull's part icons: between the top row and the parts.
    unrest = unrest_banner("ExteriorUnrest", [0, 155], [1000, 116], [920, 100], 24, 6,
                           layout=compact(position=[0, 145], size=[1000, 84]),
                           text_layout=compact(size=[940, 76], box=[940, 76]))
    hull = node("ShipHull", [0, 10], image("ship_hull", [576, 192], 3), children=[
        decor("EngineFlame", [-300, 0], look("polygon", [1, 1], "#ff9a3a", 2, points=[[10, 22], [10, -22], [-50, 0]],
                                                 reactions=steady(blink=3)))])
    parts = [node("ShipPart" + p.name, p.at, image(p.picture, p.size, p.layer), shown=False) for p in SHIP_PARTS]
    return [node("ShipExterior", [0, 0], look("rect", [1280, 720], "#00000000", 1),
                 layout=compact(position=[0, -20], scale=[0.55, 0.55]), children=[banner, unrest, hull] + parts),
            node("ExteriorDecks", [0, -200], look("roundRect", [340, 44], BAR_FILL, 1, radius=22),
                 label(18, [320, 40], "ship.view.exterior"),
                 layout=compact(position=[0, -95], size=[220, 32], radius=16, text=14, box=[210, 28]))]


# ---------------------------------------------------------------------------
# The resource bar
# ---------------------------------------------------------------------------
def resource_bar():
    texts, statuses = [], []
    for i, r in enumerate(RESOURCES):
        x, cx = -400 + 200 * i, -232 + 136 * i  # the slot's centre, regular and compact
        # On a phone the icon says what the value is: the caption goes. Under the value stands its
        # trend (tools/voyage_parts.py), on a phone the value, its icon and its status above it.
        texts.append(node(r.name + "Caption", [x, 20],
                          label_=label(16, [112, 22], "ship.resource." + r.name.lower(), align="left"),
                          layout=compact(hidden=True)))
        texts.append(node(r.name + "Text", [x, -2], label_=label(20, [112, 26], text="9999/9999", align="left"),
                          layout=compact(position=[cx + 6, 9], text=15, box=[84, 22]),
                          children=[decor(r.name + "Icon", [-78, 8], icon(r.icon, [36, 36], 8),
                                          layout=compact(position=[-56, 0], size=[20, 20]))]))
        statuses += [node("%sStatus%s" % (r.name, state), [x + 78, 0],
                          image(STATUS_PICTURES[state], [28, 28], 8, tip=STATUS_TIPS[state]),
                          layout=compact(position=[cx + 59, 9], size=[18, 18]), shown=k == 0)
                     for k, state in enumerate(r.states)]
    # On a phone the condition shows by its icon; the word is on the interior's banner.
    conditions = [node("PopulationCondition" + state, [400, 0], look("roundRect", [170, 48], colour, 8, radius=24),
                       layout=compact(position=[272, 0], size=[40, 36], radius=18), shown=k == 0, children=[
                           decor("Condition" + state + "Icon", [-60, 0],
                                 image("condition_" + state.lower(), [34, 34], 9, tip="ship.condition." + state.lower()),
                                 layout=compact(position=[0, 0], size=[24, 24])),
                           decor("Condition" + state + "Word", [18, 0],
                                 label=label(18, [110, 40], "ship.condition.short." + state.lower()),
                                 layout=compact(hidden=True))])
                  for k, (state, colour) in enumerate(CONDITIONS.items())]
    return [node("ResourceBar", [0, -36], look("rect", [2600, 72], BAR_FILL, 7, "top"),
                 layout=compact(position=[0, -22], size=[2600, 44]), children=texts + statuses + conditions)]


# ---------------------------------------------------------------------------
# The row of buttons under the bar, and the view buttons at the bottom
# ---------------------------------------------------------------------------
def top_row():
    r, c = TOP_ROW["regular"], TOP_ROW["compact"]
    # The exit button asks first (tools/session_controls.py); hidden with its row while the upgrade panel is open.
    exit_button = node("ExitButton", [-127, r], button_look([110, 56], DANGER, 5), label(20, [100, 48], "ship.exit"),
                       layout=compact(position=[-96, c], size=[72, 44], radius=8, text=15, box=[64, 40]))
    session_controls.exit_opens_card(exit_button)
    # A little left of the middle: the pause button stands between it and "How to play".
    return [node("ShipTitle", [-22, r], look("roundRect", [240, 56], BAR_FILL, 1, "top", radius=28),
                 label(26, [230, 48], "ship.title"), layout=compact(hidden=True)),
            node("LanguageButton", [83, r], button_look([150, 56], LANGUAGE, 1, "topLeft"),
                 label(20, [140, 48], "ship.view.language"),
                 layout=compact(position=[58, c], size=[100, 44], radius=8, text=15, box=[92, 40]),
                 button=calls("Locale")),
            node("LanguageHint", [266, r], look("roundRect", [200, 52], "#3a1d5a", 1, "topLeft", radius=10),
                 label(16, [192, 48], "ship.view.languageHint"),
                 layout=compact(position=[204, c], size=[176, 44], text=14, box=[168, 40])),
            node("ShipControls", [0, 0], look("rect", [1, 1], "#00000000", 0, "topRight"), children=[exit_button])]


def nav_buttons():
    return [node(b.name, [b.x, 48], button_look([220, 60], BUTTON, 1, "bottom"), label(20, [206, 52], b.key),
                 layout=compact(position=[b.cx, 30], size=[146, 44], radius=8, text=15, box=[138, 40]),
                 shown=b.shown, button=calls(b.operation), children=guide_rings(b.name, [220, 60], [146, 44]))
            for b in NAV_BUTTONS]


# ---------------------------------------------------------------------------
# The interior
# ---------------------------------------------------------------------------
def interior_notices():
    """Over the crew deck while unrest counts toward a riot; beside the Outside button when an action is refused."""
    unrest = unrest_banner("InteriorUnrest", [-255, 140], [460, 110], [430, 100], 18, 6,
                           layout=compact(position=[-198, 78], size=[224, 100], radius=10),
                           text_layout=compact(size=[212, 92], text=12, box=[212, 92]))
    refused = decor("ActionNotice", [130, -290], look("roundRect", [620, 56], NOTICE, 21, radius=12), active=False,
                    label=label(18, [600, 48], "notice.noAutomation"),
                    layout=compact(position=[76, -150], size=[440, 44], radius=10, text=14, box=[428, 40]),
                    behaviours=[notice_behaviour("action", "DecorActionNotice")])
    return [unrest, refused]


def condition_banners():
    """The deck's banner of each condition; a riot's and a sickness's bring their panel over the empty deck."""
    # A rioting colony leaves its deck empty: the conflict banner shows the orders there
    # (on a phone over the whole crew column, its title too).
    orders = [decor("InteriorConflictPanel", [0, 195], look("roundRect", [460, 240], RIOT_DARK, 6, radius=14),
                    layout=compact(position=[0, 107], size=[224, 158], radius=12),
                    children=[riot_orders("InteriorConflict", [0, 45], [420, 120], [420, 116], 6, text=20,
                                          layout=compact(position=[0, 26], size=[212, 96], text=12, box=[212, 96])),
                              decor("InteriorConflictHostile", [-170, -62], image("creature_enemy", [64, 64], 7),
                                    layout=compact(position=[-80, -50], size=[28, 28])),
                              tally("InteriorConflict", [20, -62], 7, small_at=[24, -50], small_size=[150, 48])])]
    # A sick colony's deck is empty too: what the sickness costs and, counted live, how it recovers.
    sickness = [decor("InteriorSickPanel", [0, 195], look("roundRect", [460, 240], SICK_DARK, 6, radius=14),
                      layout=compact(position=[0, 107], size=[224, 158], radius=12),
                      behaviours=[{"class": "RecoveryNotice", "fields": {"lines": ["DecorInteriorSickCure"]}}],
                      children=[decor("InteriorSickCost", [0, 55], look("rect", [420, 100], "#00000000", 6),
                                      label=label(18, [420, 96], "sick.cost", align="left"),
                                      layout=compact(position=[0, 36], size=[212, 76], text=12, box=[212, 76])),
                                decor("InteriorSickCure", [0, -55], look("roundRect", [420, 104], "#3a2c08", 6,
                                                                         radius=10),
                                      label=label(18, [404, 96], "sick.waiting", align="left"),
                                      layout=compact(position=[0, -40], size=[212, 70], radius=8, text=12,
                                                     box=[204, 66]))])]
    panels = {"Sick": sickness, "Conflict": orders}
    return [node("Interior" + state, [-255, -175], look("roundRect", [360, 56], colour, 6, radius=12),
                 label(20, [260, 48], "ship.condition." + state.lower()),
                 layout=compact(position=[-198, -58], size=[216, 44], radius=10, text=14, box=[160, 40]),
                 shown=k == 0,
                 children=[decor("Interior" + state + "Icon", [-145, 0], image("condition_" + state.lower(), [40, 40], 7),
                                 layout=compact(position=[-86, 0], size=[28, 28]))] + panels.get(state, []))
            for k, (state, colour) in enumerate(CONDITIONS.items())]


def interior():
    crowds = [node(c.name, [-255, 30], image(c.picture, [440, 220], c.layer,
                                             **({"reactions": steady(bob=3)} if c.lively else {})),
                   layout=compact(position=[-198, 40], size=[208, 104]), shown=c.shown) for c in CROWDS]
    actions = [node(op + "Button", [137 + 236 * (i % 2), 130 - 68 * (i // 2)], button_look([226, 56], colour, 5),
                    label(18, [212, 48], "ship.action." + op),
                    layout=compact(position=[-8 + 128 * (i % 3), 46 - 52 * (i // 3)], size=[120, 44], radius=8,
                                   text=15, box=[112, 40]),
                    button=calls(op), children=guide_rings(op + "Button", [226, 56], [120, 44]))
               for i, (op, colour) in enumerate(ACTIONS.items())]
    # The effect anchor sits in the interior's supply bay, where the gains show.
    anchor = node("EffectAnchor", [255, -175], look("roundRect", [300, 56], "#0e1524", 3, radius=28),
                  label(18, [280, 48], "ship.interior.bay"),
                  layout=compact(position=[248, -58], size=[120, 44], radius=22, text=14, box=[108, 40]))
    # The room fills the screen behind the bars; regular centred between the button rows, compact
    # with the crew on the left from under the bar and the actions on the right under the buttons.
    room = node("ShipInterior", [0, -22], look("rect", FULL, "#1a2130", 0), layout=compact(position=[0, 0]),
                shown=False, children=[
                    decor("ColonyDeck", [-255, 0], look("roundRect", [490, 460], "#232c3e", 2, radius=16),
                          layout=compact(position=[-198, 8], size=[232, 240], radius=12)),
                    decor("ControlDeck", [255, 0], look("roundRect", [490, 460], "#232c3e", 2, radius=16),
                          layout=compact(position=[120, -18], size=[392, 200], radius=12)),
                    decor("DeckTitle", [-255, 200], look("rect", [470, 40], "#00000000", 2),
                          label=label(20, [460, 36], "ship.view.crew"),
                          layout=compact(position=[-198, 114], size=[220, 24], text=14, box=[216, 22])),
                    decor("ControlTitle", [255, 200], look("rect", [470, 40], "#00000000", 2),
                          label=label(20, [460, 36], "ship.view.interiorHint"), layout=compact(hidden=True)),
                    decor("DeckFloor", [-255, 30], image("deck_empty", [440, 220], 2),
                          layout=compact(position=[-198, 40], size=[208, 104]))] + interior_notices() +
                crowds + condition_banners() + actions + [anchor])
    details = [node(name, [-400 + 200 * i, 235], look("roundRect", [190, 56], PANEL, 1, radius=10),
                    label(18, [180, 48], "ship.detail." + name[:-len("Detail")].lower()), shown=False)
               for i, name in enumerate(DETAILS)]
    return [room] + details + [
        node("InteriorHint", [0, 205], look("roundRect", [460, 44], PANEL, 1, radius=10),
             label(18, [440, 40], "ship.view.interiorHint"), shown=False),
        node("InteriorCrew", [0, -230], look("roundRect", [340, 44], PANEL, 1, radius=10),
             label(18, [320, 40], "ship.view.crew"), shown=False)]


def nav_strip():
    """The bottom row's ground, under the view buttons."""
    return decor("NavStrip", [0, -16], look("rect", [2600, 224], BAR_FILL, 0, "bottom"),
                 layout=compact(position=[0, -34], size=[2600, 188]))


def objects():
    """The views' top-level objects, by name for the controller's slots."""
    return exterior() + resource_bar() + top_row() + nav_buttons() + interior()
