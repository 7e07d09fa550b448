#!/usr/bin/env python3
"""Builds the table-driven parts of assets/scenes/GenerationShip.json and gives the scene its look.

The scene file keeps the objects, behaviours and fields of the game's rules.
This script writes the parts that follow the game's tables (--tables): one
background, system map with its body buttons and highlights, and galaxy-map
star button and marker per star system, one row of the upgrade panel per
upgrade, and the controller's arrays that list them. It sets the looks,
labels, positions and layouts by object name and adds purely visual objects
(names starting with "Decor", the how-to-play card and its button, the sound
switch, the upgrade panel's page buttons, the riot's notices and the
ConflictNotice that shows them) and the upgrade panel's Pager. Running it
again gives the same file.

Every object has two placements (see src/frontend/screen_layout.h): its own,
the regular one for tablets and desktops, laid out for 1024 x 720 units and
more; and the "compact" one in its "layout" for phones, laid out for 640 x
360 units and more. In both the resource bar is anchored to the top, a row of
buttons under it (language, title, help, exit and the sound switch), the view
buttons to the bottom; panels (upgrades, system map) reach from under the bar
to the screen's bottom, so nothing of the ship lies open beside them. On a
phone the bar drops its captions, the title and column headings go, and the
upgrades and the how-to-play topics turn pages.

Run through ./dev scenes (or: python3 tools/style_ship_scene.py --tables FILE [--out DIR]).
"""

import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import game_tables  # noqa: E402
import scene_json  # noqa: E402
from scene_parts import BUTTON, DANGER, FULL, GO, PANEL, TEXT, label, look  # noqa: E402
import session_controls  # noqa: E402
import voyage_parts  # noqa: E402
from make_surface_scenes import ALWAYS, SYSTEMS, body_nature, body_hazards  # noqa: E402
from scene_layout import compact, paged, sound_button  # noqa: E402

SCENE = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes" / "GenerationShip.json"

# The ship's own colours beside the shared palette (scene_parts.py).
PANEL_DARK, BAR_FILL, STRIPE, LANGUAGE, GOLD = "#0b1222", "#0e1524", "#1b2740", "#5a2d86", "#ffd23c"
CONTROLLER = "ShipController"  # the object whose SpaceShipManager every button calls
RIOT_DARK = "#5a1616"
NOTICE = "#7a1f1f"           # a refusal's or a warning's ground
WARN_DARK, SICK_DARK = "#6a3a0a", "#4a3a10"  # unrest counting toward a riot; the sick colony's panel
HERE = "#6ad8ff"             # the ring around the star the ship is at
STATUS_TIPS = {"Normal": "tip.status.ok", "Low": "tip.status.low", "Over": "tip.status.over"}  # the status icons' names
GUIDE_FILL = "#1f3d66"       # the guide's bubbles
SHORT = "#ffb347"            # the line under a price part the stocks cannot pay
CANNOT_BUY, CANNOT_BUY_FILL = "cannotBuy", "#3a4558"  # UpgradeReadiness's parameter, and the grey it gives a Buy


def image(name, size, layer, anchor=None, **extra):
    return look("image", size, "#ffffff", layer, anchor, image=name + ".png", **extra)


def icon(stock, size, layer, **extra):
    """A stock's icon (icon_carbon, ...), which names the stock when a finger asks."""
    return image("icon_" + stock, size, layer, tip=game_tables.icon_tip(stock), **extra)


def decor(name, position, look_=None, layout=None, **extra):
    out = {"name": "Decor" + name, "position": position}
    if look_:
        out["look"] = look_
    if layout:
        out["layout"] = layout
    out.update(extra)
    return out


def button_look(size, colour, layer, anchor=None):
    return look("roundRect", size, colour, layer, anchor, radius=10)


def steady(**reaction):
    return [dict(param=ALWAYS, above=-1, **reaction)]


# ---------------------------------------------------------------------------
# Per-object styles: name -> {position, look, label, decor children}
# ---------------------------------------------------------------------------
STYLE = {}


def style(name, position=None, look_=None, label_=None, children=(), drop_label=False, layout=None, behaviours=()):
    STYLE[name] = {"position": position, "look": look_, "label": label_, "children": list(children),
                   "drop_label": drop_label, "layout": layout, "behaviours": list(behaviours)}


def half(v):
    return [round(x * 0.5, 1) for x in v]


# Shared geometry. y_top is a distance from the top edge (positions are y up).
TOP_ROW = {"regular": -112, "compact": -74}  # the row of buttons under the resource bar
BAR = {"regular": 72, "compact": 44}          # the resource bar's height


def backgrounds(stars):
    for star in stars:
        system = SYSTEMS[star]
        style("Background" + star, [0, 0], look("rect", FULL, system["sky"], -10), children=[
            decor(star + "Stars", [0, 0], image("starfield", [1280, 720], -9)),
            decor(star + "Sun", system["sunAt"], image(system["sun"], [system["sunSize"]] * 2, -8),
                  layout=compact(position=half(system["sunAt"]), size=half([system["sunSize"]] * 2)))])


def tally(name, position, layer, small=None):
    """The riot's kill count, "7/20" under its caption; ConflictNotice writes the number.
    `small`: its compact position and size, where its panel is not simply drawn smaller on a phone."""
    caption = decor(name + "Defeated", [0, 22], look("rect", [210, 36], "#00000000", layer),
                    label=label(24, [210, 36], "conflict.defeated"))
    kills = decor(name + "Kills", [0, -20], look("rect", [210, 40], "#00000000", layer),
                  label=label(30, [210, 40], text="99/20"))
    out = decor(name + "Tally", position, look("roundRect", [230, 96], RIOT_DARK, layer, radius=10),
                children=[caption, kills])
    if small:
        (cx, cy), (cw, ch) = small
        out["layout"] = compact(position=[cx, cy], size=[cw, ch], radius=8)
        caption["layout"] = compact(position=[0, 11], size=[cw - 10, 18], text=12, box=[cw - 10, 18])
        kills["layout"] = compact(position=[0, -10], size=[cw - 10, 22], text=15, box=[cw - 10, 22])
    return out


def riot_orders(name, position, size, box, layer, text=24, layout=None):
    """What a riot asks of the player, over the riot's red."""
    return decor(name + "Orders", position, look("rect", size, "#00000000", layer),
                 label=label(text, box, "ship.conflict.orders", align="left"), layout=layout)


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
    style("ShipExterior", [0, 0], look("rect", [1280, 720], "#00000000", 1),
          layout=compact(position=[0, -20], scale=[0.55, 0.55]), children=[banner, unrest])
    style("ShipHull", [0, 10], image("ship_hull", [576, 192], 3), children=[
        decor("EngineFlame", [-300, 0], look("polygon", [1, 1], "#ff9a3a", 2, points=[[10, 22], [10, -22], [-50, 0]],
                                                 reactions=steady(blink=3)))])
    parts = [("CargoBay", "part_cargo", [40, -50], [150, 56], 2), ("EnergyArray", "part_solar", [-165, 100], [56, 112], 2),
             ("Reactor", "part_reactor", [-235, 10], [64, 64], 4), ("Greenhouse", "part_greenhouse", [20, 78], [130, 64], 2),
             ("HabitatRing", "part_ring", [130, 10], [70, 130], 4), ("SecondHabitat", "part_ring2", [-70, 10], [70, 130], 4),
             ("EnergyAutomation", "part_energy_auto", [-165, -58], [56, 56], 2),
             ("FoodAutomation", "part_food_auto", [200, 72], [56, 56], 2)]
    for name, picture, at, size, layer in parts:
        style("ShipPart" + name, at, image(picture, size, layer))
    style("ExteriorDecks", [0, -200], look("roundRect", [340, 44], BAR_FILL, 1, radius=22),
          label(18, [320, 40], "ship.view.exterior"),
          layout=compact(position=[0, -95], size=[220, 32], radius=16, text=14, box=[210, 28]))


SLOTS = ["Carga", "Energia", "Consumivel", "Populacao"]  # the bar's slots, by ShipResource
SLOT_STATES = [["Normal", "Low", "Over"], ["Normal", "Low"], ["Normal", "Low", "Over"], ["Normal", "Low", "Over"]]
CONDITIONS = ["Well", "Sick", "Conflict"]
# The owners of the unrest point marks and their points: each slot's statuses hold its point (by
# ShipResource slot, as pontosDeInsatifacao), the condition the sickness's.
UNREST_MARKS = [("%sStatus%s" % (n, st), k) for k, (n, states) in enumerate(zip(SLOTS, SLOT_STATES)) for st in states] + \
    [("PopulationCondition" + c, len(SLOTS)) for c in CONDITIONS]


def resource_bar():
    style("ResourceBar", [0, -36], look("rect", [2600, 72], BAR_FILL, 7, "top"),
          layout=compact(position=[0, -22], size=[2600, 44]))
    # By ShipResource slot: the resource, its icon and the states its status can show.
    slots = zip(SLOTS, game_tables.SHIP_ICONS, SLOT_STATES)
    pictures = {"Normal": "status_ok", "Low": "status_low", "Over": "status_over"}
    for i, (name, stock, states) in enumerate(slots):
        x, cx = -400 + 200 * i, -232 + 136 * i  # the slot's centre, regular and compact
        # On a phone the icon says what the value is: the caption goes. Under the value, its trend.
        style(name + "Caption", [x, 20], label_=label(16, [112, 22], "ship.resource." + name.lower(), align="left"),
              layout=compact(hidden=True))
        style(name + "Text", [x, -2], label_=label(20, [112, 26], text="9999/9999", align="left"),
              layout=compact(position=[cx + 6, 9], text=15, box=[84, 22]),
              children=[decor(name + "Icon", [-78, 8], icon(stock, [36, 36], 8),
                              layout=compact(position=[-56, 0], size=[20, 20])), voyage_parts.trend(name)])
        for state in states:
            style("%sStatus%s" % (name, state), [x + 78, 0], image(pictures[state], [28, 28], 8, tip=STATUS_TIPS[state]),
                  layout=compact(position=[cx + 59, 9], size=[18, 18]),
                  children=[voyage_parts.point_mark("%sStatus%s" % (name, state))])
    for state, colour in zip(CONDITIONS, ("#1d6a44", "#7a5a10", "#8c2a2a")):
        # On a phone the condition shows by its icon; the word is on the interior's banner.
        style("PopulationCondition" + state, [400, 0], look("roundRect", [170, 48], colour, 8, radius=24),
              drop_label=True, layout=compact(position=[272, 0], size=[40, 36], radius=18), children=[
                  voyage_parts.point_mark("PopulationCondition" + state, (76, 16), (14, 12)),
                  decor("Condition" + state + "Icon", [-60, 0], image("condition_" + state.lower(), [34, 34], 9,
                                                                       tip="ship.condition." + state.lower()),
                        layout=compact(position=[0, 0], size=[24, 24])),
                  decor("Condition" + state + "Word", [18, 0],
                        label=label(18, [110, 40], "ship.condition.short." + state.lower()),
                        layout=compact(hidden=True))])


def top_controls():
    r, c = TOP_ROW["regular"], TOP_ROW["compact"]
    # A little left of the middle: the pause button stands between it and "How to play".
    style("ShipTitle", [-22, r], look("roundRect", [240, 56], BAR_FILL, 1, "top", radius=28),
          label(26, [230, 48], "ship.title"), layout=compact(hidden=True))
    style("LanguageButton", [83, r], button_look([150, 56], LANGUAGE, 1, "topLeft"),
          label(20, [140, 48], "ship.view.language"),
          layout=compact(position=[58, c], size=[100, 44], radius=8, text=15, box=[92, 40]))
    style("LanguageHint", [266, r], look("roundRect", [200, 52], "#3a1d5a", 1, "topLeft", radius=10),
          label(16, [192, 48], "ship.view.languageHint"),
          layout=compact(position=[204, c], size=[176, 44], text=14, box=[168, 40]))
    style("ShipControls", [0, 0], look("rect", [1, 1], "#00000000", 0, "topRight"))
    style("ExitButton", [-127, r], button_look([110, 56], DANGER, 5), label(20, [100, 48], "ship.exit"),
          layout=compact(position=[-96, c], size=[72, 44], radius=8, text=15, box=[64, 40]))


def nav_buttons():
    for name, x, cx, key in (("InteriorViewButton", -375, -231, "ship.view.goInside"),
                             ("ExteriorViewButton", -375, -231, "ship.view.goOutside"),
                             ("SystemMapButton", -125, -77, "ship.view.systemMap"),
                             ("UpgradesButton", 125, 77, "ship.view.upgrades"),
                             ("GalaxyMapButton", 375, 231, "ship.view.galaxyMap")):
        style(name, [x, 48], button_look([220, 60], BUTTON, 1, "bottom"), label(20, [206, 52], key),
              layout=compact(position=[cx, 30], size=[146, 44], radius=8, text=15, box=[138, 40]),
              children=guide_rings(name, [220, 60], [146, 44]))


def unrest_banner(name, position, size, box, text, layer, layout=None, text_layout=None):
    """Unrest counting toward a riot: the seconds left and what is out of order (UnrestWarning writes it)."""
    return decor(name, position, look("roundRect", size, WARN_DARK, layer, radius=12), active=False, layout=layout,
                 children=[decor(name + "Text", [0, 0], look("rect", box, "#00000000", layer),
                                 label=label(text, box, "unrest.warning", align="left"), layout=text_layout)])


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


def interior():
    # The room fills the screen behind the bars; regular centred between the button rows, compact
    # with the crew on the left from under the bar and the actions on the right under the buttons.
    style("ShipInterior", [0, -22], look("rect", FULL, "#1a2130", 0), layout=compact(position=[0, 0]), children=[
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
              layout=compact(position=[-198, 40], size=[208, 104]))] + interior_notices())
    for name, picture, layer in (("CrowdEmpty", "deck_empty", 3), ("Crowd", "crowd", 4),
                                 ("CrowdOvercrowded", "crowd_dense", 5)):
        extra = {"reactions": steady(bob=3)} if name != "CrowdEmpty" else {}
        style(name, [-255, 30], image(picture, [440, 220], layer, **extra),
              layout=compact(position=[-198, 40], size=[208, 104]))
    # A rioting colony leaves its deck empty: the conflict banner shows the orders there
    # (on a phone over the whole crew column, its title too).
    orders = [decor("InteriorConflictPanel", [0, 195], look("roundRect", [460, 240], RIOT_DARK, 6, radius=14),
                    layout=compact(position=[0, 107], size=[224, 158], radius=12),
                    children=[riot_orders("InteriorConflict", [0, 45], [420, 120], [420, 116], 6, text=20,
                                          layout=compact(position=[0, 26], size=[212, 96], text=12, box=[212, 96])),
                              decor("InteriorConflictHostile", [-170, -62], image("creature_enemy", [64, 64], 7),
                                    layout=compact(position=[-80, -50], size=[28, 28])),
                              tally("InteriorConflict", [20, -62], 7, ([24, -50], [150, 48]))])]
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
    banners = {"Sick": sickness, "Conflict": orders}
    for state, colour in (("Well", "#1d6a44"), ("Sick", "#7a5a10"), ("Conflict", DANGER)):
        style("Interior" + state, [-255, -175], look("roundRect", [360, 56], colour, 6, radius=12),
              label(20, [260, 48], "ship.condition." + state.lower()),
              layout=compact(position=[-198, -58], size=[216, 44], radius=10, text=14, box=[160, 40]),
              children=[decor("Interior" + state + "Icon", [-145, 0], image("condition_" + state.lower(), [40, 40], 7),
                              layout=compact(position=[-86, 0], size=[28, 28]))] + banners.get(state, []))
    actions = [("UsarConsumivel", BUTTON), ("ObterConsumivel", BUTTON), ("ObterEnergia", BUTTON),
               ("ObterCarbono", BUTTON), ("ObterAgua", BUTTON), ("ObterHidrogenio", BUTTON),
               ("DescartarRecursos", DANGER), ("PararAutomatizacao", LANGUAGE)]
    for i, (op, colour) in enumerate(actions):
        style(op + "Button", [137 + 236 * (i % 2), 130 - 68 * (i // 2)], button_look([226, 56], colour, 5),
              label(18, [212, 48], "ship.action." + op),
              layout=compact(position=[-8 + 128 * (i % 3), 46 - 52 * (i // 3)], size=[120, 44], radius=8, text=15,
                             box=[112, 40]),
              children=guide_rings(op + "Button", [226, 56], [120, 44]))
    style("EffectAnchor", [255, -175], look("roundRect", [300, 56], "#0e1524", 3, radius=28),
          label(18, [280, 48], "ship.interior.bay"),
          layout=compact(position=[248, -58], size=[120, 44], radius=22, text=14, box=[108, 40]))
    # Never shown by the game (no switch turns them on); kept in the scene's lists.
    for i, name in enumerate(("CargoDetail", "EnergyDetail", "ConsumablesDetail", "PopulationDetail",
                              "AutomationDetail")):
        style(name, [-400 + 200 * i, 235], look("roundRect", [190, 56], PANEL, 1, radius=10),
              label(18, [180, 48], "ship.detail." + name[:-6].lower()))
    style("InteriorHint", [0, 205], look("roundRect", [460, 44], PANEL, 1, radius=10),
          label(18, [440, 40], "ship.view.interiorHint"))
    style("InteriorCrew", [0, -230], look("roundRect", [340, 44], PANEL, 1, radius=10),
          label(18, [320, 40], "ship.view.crew"))


def backdrop(name, colour, layer):
    """A panel's ground: from under the resource bar to past the screen's bottom, on every screen."""
    return decor(name + "Backdrop", [0, -BAR["regular"] - 750], look("rect", [2600, 1500], colour, layer),
                 layout=compact(position=[0, -BAR["compact"] - 750]))


def panel_look(layer):
    """A panel's own look: none to see, but it lifts everything in the panel to its layer and anchors it to the top."""
    return look("rect", [1, 1], "#00000000", layer, "top")


def system_maps(stars):
    # Shown by ConflictNotice while the colony riots, between the back and land buttons.
    note = decor("SystemMapConflictNote", [0, 48], look("roundRect", [560, 64], DANGER, 9, "bottom", radius=12),
                 active=False, layout=compact(position=[0, 30], size=[368, 44], radius=10),
                 children=[decor("SystemMapConflictIcon", [-250, 0], image("creature_enemy", [44, 44], 9),
                                 layout=compact(position=[-164, 0], size=[28, 28])),
                           decor("SystemMapConflictText", [-30, 0], look("rect", [360, 60], "#00000000", 9),
                                 label=label(18, [360, 60], "ship.map.conflict", align="left"),
                                 layout=compact(position=[-14, 0], size=[240, 40], text=12, box=[240, 40])),
                           decor("SystemMapConflictKills", [222, 0], look("roundRect", [100, 48], RIOT_DARK, 9, radius=8),
                                 label=label(26, [92, 44], text="99/20"),
                                 layout=compact(position=[148, 0], size=[64, 36], radius=6, text=15, box=[60, 32]))])
    # Above the interior's banners and icons (up to layer 7), which stay on behind the map.
    style("SystemMapView", [0, 0], panel_look(8), children=[backdrop("SystemMap", PANEL_DARK, 8), note,
                                                             voyage_parts.land_refusal()])
    style("LandButton", [390, 48], button_look([200, 60], GO, 5, "bottom"), label(20, [186, 52], "ship.map.land"),
          layout=compact(position=[252, 30], size=[120, 44], radius=8, text=15, box=[112, 40]))
    style("CloseSystemMapButton", [-390, 48], button_look([200, 60], BUTTON, 5, "bottom"),
          label(20, [186, 52], "ship.map.back"),
          layout=compact(position=[-252, 30], size=[120, 44], radius=8, text=15, box=[112, 40]))
    for star in stars:
        system = SYSTEMS[star]
        style("SystemMap" + star, [0, -356], look("roundRect", [1000, 520], PANEL, 2, radius=18), drop_label=True,
              layout=compact(position=[0, -176], size=[624, 248], radius=14),
              children=[decor(star + "MapSun", [-500, 0], image(system["sun"], [280, 280], 3),
                              layout=compact(hidden=True)),
                        decor(star + "MapOrbit", [0, 0], look("line", [1, 1], "#3a4a6a", 3, points=[[-480, 0], [480, 0]],
                                                           lineWidth=3), layout=compact(scale=[0.62, 1])),
                        decor(star + "MapTitle", [0, 215], look("rect", [400, 44], "#00000000", 3),
                              label=label(30, [400, 40], text=star),
                              layout=compact(position=[-232, 104], size=[160, 28], text=20, box=[160, 28])),
                        # The chosen body's landing costs against the stocks, and its chance of sickness.
                        decor(star + "LandingLine", [0, -222], look("rect", [960, 56], "#00000000", 3),
                              label=label(18, [940, 52], "landing.none"),
                              layout=compact(position=[0, -104], size=[600, 34], text=12, box=[600, 32]),
                              behaviours=[{"class": "LandingBoard", "fields": {"line": "Decor%sLandingLine" % star}}])])
        style(star + "ChooseBodyHint", [0, 172], label_=label(20, [700, 30], "ship.map.chooseBody"),
              layout=compact(position=[-20, 104], text=14, box=[220, 24]))
        # One card per body of the system, centred on the orbit line.
        count = len(system["bodies"])
        for n in range(1, count + 1):
            body = system["bodies"][n - 1]
            x, cx = round(240 * (n - 1 - (count - 1) / 2)), round(150 * (n - 1 - (count - 1) / 2))
            # The hazards; under them what the body holds and who lives there, from its own scene.
            signs = [("Hazard" + h, "hazard_" + h.lower(), "surface.symbol." + h.lower()) for h in body_hazards(body)]
            icons = [decor("%sBody%d%s" % (star, n, what), [-20 * (len(signs) - 1) + 40 * i, -58],
                           image(picture, [30, 30], 7, tip=tip),
                           layout=compact(position=[-14 * (len(signs) - 1) + 28 * i, -36], size=[20, 20]))
                     for i, (what, picture, tip) in enumerate(signs)]
            style("%sBody%dButton" % (star, n), [x, -20], look("roundRect", [220, 250], "#1b2740", 5, radius=16),
                  drop_label=True, layout=compact(position=[cx, -2], size=[140, 160], radius=12),
                  children=[decor("%sBody%dPlanet" % (star, n), [0, 52], image("planet_" + body_nature(body), [110, 110], 6),
                                  layout=compact(position=[0, 44], size=[56, 56])),
                            decor("%sBody%dName" % (star, n), [0, -22], look("rect", [210, 30], "#00000000", 6),
                                  label=label(18, [210, 28], "body.%s.%d" % (star, n)),
                                  layout=compact(position=[0, -4], size=[132, 30], text=14, box=[128, 30])),
                            voyage_parts.body_signs(star, n, [0, -96], [0, -64])] + icons)
            style("%sBody%dHighlight" % (star, n), [x, -20],
                  look("roundRect", [244, 274], GOLD, 4, radius=20, filled=False, lineWidth=6),
                  layout=compact(position=[cx, -2], size=[156, 176], radius=16), children=[
                      decor("%sBody%dPointer" % (star, n), [0, 150],
                            look("polygon", [1, 1], GOLD, 4, points=[[-18, 14], [18, 14], [0, -10]],
                                 reactions=steady(bob=4)), layout=compact(hidden=True))])


PHONE_GALAXY = ([0, 44], [0.5625, 0.3])  # on a phone: the galaxy places' shift and scale, into the upper half


def galaxy_place(star, compact_=False):
    """Where a star stands on the galaxy map: its galaxy place; on a phone spread across the width and
    squeezed into the upper half, over the journey card."""
    x, y = SYSTEMS[star]["galaxyAt"]
    (ox, oy), (sx, sy) = PHONE_GALAXY
    return [round(ox + x * sx), round(oy + y * sy)] if compact_ else [x, y]


def galaxy_map(stars):
    route = [SYSTEMS[s]["galaxyAt"] for s in stars]
    status, rings = [], []
    for star in stars:
        (x, y), (cx, cy) = galaxy_place(star), galaxy_place(star, True)
        # Under its name: whether a journey there could be paid now, or that the ship is there; on the
        # map's own ground, so no star of the field shows through the words.
        status.append(decor(star + "StarStatus", [x, y - 156], look("roundRect", [200, 26], "#050914", 11, radius=8),
                            label=label(16, [200, 24], "galaxy.ready"),
                            layout=compact(position=[cx, cy - 72], size=[140, 18], text=12, box=[140, 18])))
        rings.append(decor(star + "StarHere", [x, y], look("circle", [166, 166], HERE, 11, filled=False, lineWidth=4),
                           active=False, layout=compact(position=[cx, cy], size=[70, 70])))
    style("GalaxyMapView", [0, 0], look("rect", FULL, "#050914", 10), children=[
        decor("GalaxyStars", [0, 0], image("starfield", [1280, 720], 10)),
        decor("GalaxyRoute", [0, 0], look("line", [1, 1], "#34446a", 10, points=route, lineWidth=4),
              layout=compact(position=PHONE_GALAXY[0], scale=PHONE_GALAXY[1])),
        decor("GalaxyTitle", [0, 290], look("rect", [600, 44], "#00000000", 10),
              label=label(30, [600, 40], "ship.view.galaxyMap"),
              layout=compact(position=[158, -22], size=[300, 28], anchor="topLeft", text=20, box=[300, 26])),
        decor("GalaxyHint", [0, 240], look("rect", [800, 32], "#00000000", 10),
              label=label(20, [800, 30], "ship.galaxy.hint"),
              layout=compact(position=[188, -46], size=[360, 20], anchor="topLeft", text=14, box=[360, 20]))] +
        status + rings + [journey_card(stars)])
    for star in stars:
        at, cat = galaxy_place(star), galaxy_place(star, True)
        style(star + "StarButton", at, look("circle", [150, 150], "#101a34", 11), drop_label=True,
              layout=compact(position=cat, size=[64, 64]), children=[
                  decor(star + "StarGlow", [0, 0], image(SYSTEMS[star]["sun"], [140, 140], 11),
                        layout=compact(size=[60, 60])),
                  decor(star + "StarName", [0, -122], look("roundRect", [170, 40], "#101a34", 11, radius=20),
                        label=label(20, [160, 36], text=star),
                        layout=compact(position=[0, -50], size=[110, 26], radius=13, text=15, box=[104, 24]))])
        style(star + "StarMarker", at, look("circle", [186, 186], GOLD, 12, filled=False, lineWidth=6),
              layout=compact(position=cat, size=[72, 72]), children=[
                  decor(star + "StarPointer", [0, 118], look("polygon", [1, 1], GOLD, 12,
                                                              points=[[-20, 16], [20, 16], [0, -10]],
                                                              reactions=steady(bob=5)),
                        layout=compact(position=[0, 40], scale=[0.6, 0.6]))])
    style("TravelButton", [390, -290], button_look([200, 60], GO, 11), label(20, [186, 52], "ship.galaxy.travel"),
          layout=compact(position=[252, 30], size=[120, 44], anchor="bottom", radius=8, text=15, box=[112, 40]))
    style("CloseGalaxyMapButton", [-390, -290], button_look([200, 60], BUTTON, 11),
          label(20, [186, 52], "ship.map.back"),
          layout=compact(position=[-252, 30], size=[120, 44], anchor="bottom", radius=8, text=15, box=[112, 40]))


def journey_card(stars):
    """The chosen star's needs against the stocks, what the journey takes and why Travel would be refused
    (JourneyBoard writes it); a refused Travel flashes its notice over the card's title."""
    needs = []
    resources = [("Carga", "cargo"), ("Energia", "energy"), ("Consumivel", "consumables"), ("Populacao", "population")]
    for k, (name, stock) in enumerate(resources):
        # One row of four: the resource's icon (named by its tip), stock/need, and met or short.
        x, cx = -210 + 140 * k, -225 + 150 * k
        needs.append(decor("JourneyNeed" + name, [x, 24], look("rect", [136, 28], "#00000000", 12),
                           layout=compact(position=[cx, 10], size=[146, 20]), children=[
                               decor("JourneyNeed%sIcon" % name, [-52, 0], icon(stock, [24, 24], 12),
                                     layout=compact(position=[-58, 0], size=[18, 18])),
                               decor("JourneyNeed%sText" % name, [0, 0], look("rect", [76, 26], "#00000000", 12),
                                     label=label(16, [76, 24], text="9999/999"),
                                     layout=compact(position=[-4, 0], size=[80, 20], text=14, box=[80, 20])),
                               decor("JourneyNeed%sMet" % name, [52, 0], image("status_ok", [22, 22], 12),
                                     layout=compact(position=[50, 0], size=[16, 16])),
                               decor("JourneyNeed%sShort" % name, [52, 0], image("status_low", [22, 22], 12),
                                     active=False, layout=compact(position=[50, 0], size=[16, 16]))]))
    prefix = "DecorJourneyNeed"
    board = {"starStatus": ["Decor%sStarStatus" % s for s in stars], "here": ["Decor%sStarHere" % s for s in stars],
             "title": "DecorJourneyTitle", "needs": [prefix + n + "Text" for n, _ in resources],
             "met": [prefix + n + "Met" for n, _ in resources], "short": [prefix + n + "Short" for n, _ in resources],
             "price": "DecorJourneyPrice", "reason": "DecorJourneyReason"}
    return decor("JourneyCard", [0, -272], look("roundRect", [560, 164], PANEL, 11, radius=14),
                 layout=compact(position=[0, -86], size=[620, 82], radius=10),
                 behaviours=[{"class": "JourneyBoard", "fields": board}], children=[
                     decor("JourneyTitle", [0, 58], look("rect", [530, 30], "#00000000", 12),
                           label=label(18, [530, 28], "galaxy.title", align="left"),
                           layout=compact(position=[0, 29], size=[600, 18], text=13, box=[600, 18]))] + needs + [
                     decor("JourneyPrice", [0, -12], look("rect", [530, 38], "#00000000", 12),
                           label=label(14, [530, 36], "galaxy.price", align="left"),
                           layout=compact(position=[0, -11], size=[600, 16], text=12, box=[600, 16])),
                     decor("JourneyReason", [0, -50], look("rect", [530, 38], "#00000000", 12),
                           label=label(14, [530, 36], "forecast.inOrder", align="left"),
                           layout=compact(position=[0, -28], size=[600, 16], text=12, box=[600, 16])),
                     decor("JourneyNotice", [0, 58], look("roundRect", [548, 34], NOTICE, 13, radius=8), active=False,
                           label=label(14, [536, 30], "notice.journey.capacity", align="left"),
                           layout=compact(position=[0, 29], size=[612, 20], radius=6, text=12, box=[600, 18]),
                           behaviours=[notice_behaviour("journey", "DecorJourneyNotice")])])


def sequences():
    # Pictures that fill the screen: on a phone each is the same picture, smaller.
    small = compact(scale=[0.6, 0.6])
    streaks = [decor("TravelStreak%d" % i, [(-560 + 160 * i) % 1120 - 560, -250 + 70 * ((i * 3) % 8)],
                     look("line", [1, 1], "#8ab4ff", 31, points=[[0, 0], [120 + 20 * (i % 3), 0]], lineWidth=3,
                          reactions=steady(blink=1.0 + 0.4 * (i % 4))))
               for i in range(8)]
    style("TravelSequence", [0, 0], look("rect", FULL, "#02040c", 30), label(36, [900, 60], "ship.sequence.travel"),
          layout=small,
          children=streaks + [decor("TravelShip", [0, 150], image("ship_hull", [384, 128], 32, reactions=steady(bob=8))),
                              decor("TravelFlame", [-205, 150], look("polygon", [1, 1], "#ff9a3a", 32,
                                                                     points=[[8, 16], [8, -16], [-40, 0]],
                                                                     reactions=steady(blink=4, bob=8)))])
    # A landing that the stocks cannot pay in full still goes: its notice says what it takes.
    landing_notice = decor("LandingNotice", [0, -130], look("roundRect", [940, 72], NOTICE, 33, radius=14), active=False,
                           label=label(24, [920, 66], "notice.landing.short"),
                           behaviours=[notice_behaviour("landing", "DecorLandingNotice")])
    style("LandingSequence", [0, 0], look("rect", FULL, "#0a0f1a", 30), label(36, [900, 60], "ship.sequence.landing"),
          layout=small,
          children=[landing_notice,decor("LandingGround", [0, -620], look("circle", [1800, 700], "#6a5038", 31)),
                    decor("LandingCraft", [0, 150], look("polygon", [1, 1], "#d8dde6", 32,
                                                         points=[[-50, -30], [50, -30], [30, 30], [-30, 30]],
                                                         reactions=steady(bob=10))),
                    decor("LandingFlame", [0, 100], look("polygon", [1, 1], "#ff9a3a", 32,
                                                         points=[[-22, 0], [22, 0], [0, -50]],
                                                         reactions=steady(blink=5, bob=10)))])
    style("LoadingScreen", [0, 0], look("rect", FULL, "#05070d", 30), label(36, [900, 60], "ship.sequence.loading"),
          layout=small,
          children=[decor("LoadingSpinner", [0, -110], look("circle", [80, 80], "#2a5a8c", 31, filled=False,
                                                            lineWidth=8),
                          behaviours=[{"class": "Spin", "fields": {"speed": -240.0}}],
                          children=[decor("LoadingDot", [0, 40], look("circle", [22, 22], GOLD, 32))])])
    style("ArrivalScreen", [0, 0], look("rect", FULL, "#02040c", 30), label(36, [900, 60], "ship.sequence.arrival"),
          layout=small,
          children=[decor("ArrivalStar", [0, 150], image("star_white", [260, 260], 31, reactions=steady(bob=4)))])
    style("ColonyLostScreen", [0, 0], look("rect", FULL, "#1a0506", 35), label(36, [900, 60], "ship.colonyLost"),
          layout=compact(scale=[0.65, 0.65]),
          children=[decor("LostShip", [0, 160], image("ship_hull", [384, 128], 31, color="#a08080"), rotation=-12),
                    decor("LostDetail", [0, -80], look("rect", [900, 70], "#00000000", 31),
                          label=label(20, [900, 64], "ship.colonyLostDetail"))])


def page_buttons(prefix, target, regular, small, layer):
    """A paged panel's page buttons and page text: (x, y) of the previous button, regular then compact;
    the text and the next button follow to the right."""
    (x, y), (cx, cy) = regular, small
    out = []
    for i, (name, op, points) in enumerate((("PreviousPage", "PreviousPage", [[8, -12], [8, 12], [-10, 0]]),
                                            ("NextPage", "NextPage", [[-8, -12], [-8, 12], [10, 0]]))):
        dx, cdx = 160 * i, 136 * i
        out.append({"name": prefix + name, "position": [x + dx, y], "look": button_look([64, 52], BUTTON, layer),
                    "layout": compact(position=[cx + cdx, cy], size=[52, 44], radius=8),
                    "button": {"target": target, "click": op},
                    "children": [decor(prefix + name + "Arrow", [0, 0], look("polygon", [1, 1], TEXT, layer,
                                                                             points=points))]})
    out.append({"name": prefix + "PageText", "position": [x + 80, y],
                "label": label(20, [80, 40], text="1 / 3"), "layout": compact(position=[cx + 68, cy], text=15,
                                                                              box=[64, 32])})
    return out


def page_controls(prefix):
    """The Pager fields that name a panel's page buttons, text and click."""
    return {"previous": prefix + "PreviousPage", "next": prefix + "NextPage", "pageText": prefix + "PageText",
            "sound": prefix + "PageClick"}


def upgrade_panel(upgrades):
    # Rows from the top, under the header (which shares the top row with the sound switch):
    # eleven a page on a tablet or desktop (as many as fit above the screen's bottom), four on a phone.
    pitch, cpitch = 52, 60
    head, chead = TOP_ROW["regular"], TOP_ROW["compact"]

    def row_y(i):
        return -170 - pitch * i

    def crow_y(i):
        return -130 - cpitch * i

    stripes = [decor("UpgradeRow%02d" % i, [0, row_y(i)], look("rect", [2600, 46], STRIPE, 12),
                     layout=compact(position=[0, crow_y(i)], size=[2600, 56], row=i))
               for i in range(0, len(upgrades), 2)]
    # Where a refused Buy says what is missing: over the row's caption (on a phone, its caption line).
    notices = [decor("UpgradeNotice" + u["operation"], [-384, row_y(i)],
                     look("roundRect", [236, 46], NOTICE, 14, radius=8), active=False,
                     label=label(14, [226, 44], "notice.sick", align="left"),
                     layout=compact(position=[-76, crow_y(i) + 13], size=[476, 26], radius=6, text=12, box=[466, 24],
                                    row=i),
                     behaviours=[notice_behaviour(u["operation"], "DecorUpgradeNotice" + u["operation"])])
               for i, u in enumerate(upgrades)]
    style("UpgradePanel", [0, 0], panel_look(12), layout=paged(11, pitch, 4, cpitch),
          behaviours=[{"class": "Pager", "fields": page_controls("Upgrade")},
                      {"class": "UpgradeReadiness", "fields": readiness_fields(upgrades)}],
          children=[backdrop("Upgrade", PANEL, 12)] + stripes + notices + [
              decor("UpgradeTitle", [-270, head], look("rect", [200, 44], "#00000000", 12),
                    label=label(26, [200, 40], "ship.view.upgrades", align="left"),
                    layout=compact(position=[-152, chead], size=[112, 36], text=18, box=[112, 32])),
              decor("UpgradePriceHeading", [0, head], look("rect", [300, 36], "#00000000", 12),
                    label=label(18, [300, 32], "ship.upgrade.priceHeading"), layout=compact(hidden=True)),
              decor("UpgradeEffectHeading", [315, head], look("rect", [170, 36], "#00000000", 12),
                    label=label(16, [170, 32], "ship.upgrade.effectHeading"), layout=compact(hidden=True))] +
          page_buttons("Upgrade", "UpgradePanel", (100, head), (-50, chead), 13) +
          [{"name": "UpgradePageClick", "sound": {"clip": "click"}}])
    style("CloseUpgradePanelButton", [-446, head], button_look([100, 48], BUTTON, 13),
          label(20, [92, 44], "ship.map.back"),
          layout=compact(position=[-264, chead], size=[96, 44], radius=8, text=15, box=[88, 40]))
    line = 0
    for i, upgrade in enumerate(upgrades):
        op, y, cy = upgrade["operation"], row_y(i), crow_y(i)
        style(op + "Caption", [-384, y], label_=label(16, [224, 44], "ship.upgrade." + op, align="left"),
              layout=compact(position=[-162, cy + 13], text=14, box=[300, 20], row=i))
        # Each price line shows the icon of the stock the catalogue charges it to, and a box while it is short.
        for j, material in enumerate(game_tables.price_icons(upgrade)):
            name = "PriceLine%02d" % line
            style(name, [-190 + 128 * j, y], label_=label(18, [84, 40], text="999/999"),
                  layout=compact(position=[-260 + 88 * j, cy - 12], text=15, box=[64, 24], row=i),
                  children=[decor(name + "Icon", [-58, 0], icon(material, [28, 28], 13),
                                  layout=compact(position=[-42, 0], size=[18, 18])),
                            decor(name + "Short", [0, -17], look("rect", [76, 3], SHORT, 13), active=False,
                                  layout=compact(position=[0, -12], size=[60, 2.5]))])
            line += 1
        # The effect: what it changes above, its value now and after one more purchase below.
        style("EffectLine%02d" % i, [315, y - 9], label_=label(16, [130, 24], text="0.015-->0.03"),
              layout=compact(position=[125, cy - 12], text=15, box=[104, 24], row=i),
              children=[decor("EffectCaption%02d" % i, [0, 21], look("rect", [180, 18], "#00000000", 13),
                              label=label(13, [180, 18], "ship.upgrade.effect." + op),
                              layout=compact(position=[0, 25], size=[170, 20], text=12, box=[170, 20]))])
        # Buy, Not yet or Sick, and greyed while the purchase would be refused.
        words = [decor("Buy%s%s" % (op, state), [0, 0], label=label(18, [92, 40], key),
                       layout=compact(text=15, box=[80, 40]))
                 for state, key in (("Ready", "ship.upgrade.buy"), ("NotYet", "ship.upgrade.notYet"),
                                    ("Sick", "ship.condition.short.sick"))]
        style("Buy" + op + "Button", [446, y],
              look("roundRect", [100, 44], GO, 13, radius=10,
                   reactions=[{"param": CANNOT_BUY, "tint": CANNOT_BUY_FILL}]),
              drop_label=True, children=words + guide_rings("Buy" + op + "Button", [100, 44], [88, 44]),
              layout=compact(position=[264, cy], size=[88, 44], radius=8, row=i))


def readiness_fields(upgrades):
    """The UpgradeReadiness arrays: one short mark per price line, the buy button and its three words per upgrade."""
    lines = sum(len(u["prices"]) for u in upgrades)
    ops = [u["operation"] for u in upgrades]
    return {"shortMarks": ["DecorPriceLine%02dShort" % i for i in range(lines)],
            "buttons": ["Buy%sButton" % op for op in ops],
            "ready": ["DecorBuy%sReady" % op for op in ops],
            "notYet": ["DecorBuy%sNotYet" % op for op in ops],
            "sick": ["DecorBuy%sSick" % op for op in ops]}


def notice_behaviour(channel, label_name, seconds=None):
    """A Notice on the channel the code tells (src/state/shared_names.h, or an upgrade's operation)."""
    fields = {"channel": channel, "label": label_name}
    if seconds is not None:
        fields["seconds"] = seconds
    return {"class": "Notice", "fields": fields}


def effects():
    """The icons a ship action floats up for a moment: over the ship's views and status bar, under the maps,
    the upgrade panel and the guide, so a panel opened while one still floats keeps its look and its touches."""
    pictures = {"EffectCarbono": "icon_carbon", "EffectAgua": "icon_water", "EffectHidrogenio": "icon_hydrogen",
                "EffectEnergia": "icon_energy", "EffectConsumivel": "icon_consumables", "EffectDescarte": "icon_cargo",
                "EffectAlimento": "condition_well", "EffectAutomationOn": "status_ok",
                "EffectAutomationOff": "status_low"}
    for name, picture in pictures.items():
        style(name, None, image(picture, [56, 56], 7, reactions=steady(bob=12)), layout=compact(size=[36, 36]))


def help_card():
    """The how-to-play card and its button: shown and hidden by PanelToggle, no game rule; its topics page on a phone."""
    # Every statement of a topic is backed by a test of its rule: tests/content/how_to_play_test.cpp.
    topics = [("resources", "icon_cargo"), ("inside", "icon_energy"), ("materials", "icon_carbon"),
              ("upgrades", "icon_metal"), ("travel", "star_blue"), ("landing", "hazard_space"),
              ("return", "astronaut"), ("sickness", "condition_sick"), ("conflict", "condition_conflict"),
              ("lost", "ship_hull")]
    rows = []
    for i, (topic, icon) in enumerate(topics):
        y, cy = 160 - 90 * i, 76 - 88 * i
        name = "Help" + topic.capitalize()
        rows.append(decor(name + "Icon", [-400, y], image(icon, [48, 48], 42),
                          layout=compact(position=[-282, cy], size=[36, 36], row=i)))
        rows.append(decor(name, [40, y], look("rect", [820, 84], "#00000000", 42),
                          label=label(18, [820, 82], "help." + topic, align="left"),
                          layout=compact(position=[30, cy], size=[540, 80], text=14, box=[540, 80], row=i)))
    sheet = decor("HelpSheet", [0, 0], look("roundRect", [1000, 600], PANEL, 41, radius=18),
                  layout=paged(5, 90, 3, 88, size=[624, 344], radius=14),
                  behaviours=[{"class": "Pager", "fields": page_controls("Help")}], children=[
        decor("HelpTitle", [-150, 250], look("rect", [600, 48], "#00000000", 42),
              label=label(30, [600, 44], "help.title", align="left"),
              layout=compact(position=[-186, 146], size=[240, 28], text=20, box=[240, 28]))] + rows +
        page_buttons("Help", "DecorHelpSheet", (60, 250), (30, 146), 42) + [
        {"name": "HelpPageClick", "sound": {"clip": "click"}},
        # The first-minute guide again, from its first step.
        {"name": "HelpGuideButton", "position": [-130, 250], "look": button_look([190, 56], GUIDE_FILL, 42),
         "label": label(20, [180, 48], "help.guide"),
         "layout": compact(position=[-100, 146], size=[140, 44], radius=8, text=15, box=[132, 40]),
         "button": {"target": "Guide", "click": "Replay"}},
        {"name": "HelpCloseButton", "position": [380, 250], "look": button_look([160, 56], BUTTON, 42),
         "label": label(20, [150, 48], "help.close"),
         "layout": compact(position=[256, 146], size=[96, 44], radius=8, text=15, box=[88, 40]),
         "button": {"target": "HelpButton", "click": "Toggle", "key": "Escape"}}])
    card = {"name": "HowToPlayCard", "active": False, "position": [0, 0],
            "look": look("rect", FULL, "#000000d0", 40), "children": [sheet]}
    help_button = {"name": "HelpButton", "position": [-260, TOP_ROW["regular"]],
                   "look": button_look([140, 56], BUTTON, 5, "topRight"),
                   "label": label(20, [130, 48], "help.open"),
                   "layout": compact(position=[-200, TOP_ROW["compact"]], size=[120, 44], radius=8, text=15,
                                     box=[112, 40]),
                   "button": {"target": "HelpButton", "click": "Toggle", "key": "H"},
                   "behaviours": [{"class": "PanelToggle", "fields": {"panel": "HowToPlayCard", "sound": "HelpClick"}}],
                   "children": [{"name": "HelpClick", "sound": {"clip": "click"}}]}
    nav = decor("NavStrip", [0, -16], look("rect", [2600, 224], BAR_FILL, 0, "bottom"),
                layout=compact(position=[0, -34], size=[2600, 188]))
    # The sound switch at the top row's right end, above every panel but the how-to-play card.
    return [nav, help_button, card, sound_button([-36, TOP_ROW["regular"]], [-30, TOP_ROW["compact"]])]


# The first-minute guide (FirstMinuteGuide): its steps in order, the buttons each step rings, and its
# two bubbles, over the exterior (covering only the deck's caption) and over the interior (in the
# bottom row, where a refused action's notice covers it for a moment).
GUIDE_STEPS = ["Inside", "Energy", "Extract", "Upgrade", "GalaxyMap"]  # as GuideStep in first_minute_guide.h
GUIDE_RINGS = {"InteriorViewButton": "Inside", "ObterEnergiaButton": "Energy", "ObterCarbonoButton": "Extract",
               "ObterAguaButton": "Extract", "UpgradesButton": "Upgrade", "BuyAutomatizarConsumivelButton": "Upgrade",
               "GalaxyMapButton": "GalaxyMap"}


def guide_rings(button, size, csize):
    """The blinking ring the guide shows around `button` during its step, if it has one."""
    if button not in GUIDE_RINGS:
        return []
    (w, h), (cw, ch) = size, csize
    return [decor("GuideRing" + button, [0, 0], look("roundRect", [w + 14, h + 14], GOLD, 14, radius=14, filled=False,
                                                     lineWidth=4, reactions=steady(blink=1.5)),
                  active=False, layout=compact(size=[cw + 10, ch + 10], radius=10))]


def guide():
    bubbles = []
    for place, at, size, cat, csize in (("Exterior", [0, -200], [900, 72], [0, -92], [600, 56]),
                                         ("Interior", [130, -312], [620, 60], [76, -150], [440, 48])):
        (w, h), (cw, ch) = size, csize
        bubbles.append(decor("Guide" + place, at, look("roundRect", size, GUIDE_FILL, 20, radius=14), active=False,
                             layout=compact(position=cat, size=csize, radius=10), children=[
                                 decor("Guide%sText" % place, [-60, 0], look("rect", [w - 150, h - 8], "#00000000", 20),
                                       label=label(18, [w - 150, h - 8], "guide.inside", align="left"),
                                       layout=compact(position=[-44, 0], size=[cw - 100, ch - 4], text=12,
                                                      box=[cw - 100, ch - 4])),
                                 {"name": "Guide%sSkip" % place, "position": [w // 2 - 60, 0],
                                  "look": button_look([100, 48], BUTTON, 20), "label": label(18, [92, 44], "guide.skip"),
                                  "layout": compact(position=[cw // 2 - 42, 0], size=[76, 44], radius=8, text=15,
                                                    box=[68, 40]),
                                  "button": {"target": "Guide", "click": "Skip"}}]))
    rings = sorted(GUIDE_RINGS)
    return bubbles + [{"name": "Guide", "behaviours": [{"class": "FirstMinuteGuide", "fields": {
        "ship": CONTROLLER, "bubbles": ["DecorGuideExterior", "DecorGuideInterior"],
        "texts": ["DecorGuideExteriorText", "DecorGuideInteriorText"],
        "rings": ["DecorGuideRing" + r for r in rings], "ringSteps": [GUIDE_STEPS.index(GUIDE_RINGS[r]) for r in rings],
        "helpCard": "HowToPlayCard"}}]}]


def unrest_warning():
    """Shows the unrest banners of the exterior and the interior and writes their countdown."""
    return {"name": "UnrestWarning", "behaviours": [{"class": "UnrestWarning", "fields": {
        "shown": ["DecorExteriorUnrest", "DecorInteriorUnrest"],
        "lines": ["DecorExteriorUnrestText", "DecorInteriorUnrestText"]}}]}


# ---------------------------------------------------------------------------
# The parts that follow the game's tables: bare objects (names, switches,
# buttons, sounds) that the styles above then dress, and the controller's arrays
# that list them. They replace whatever the scene held for them before.
# ---------------------------------------------------------------------------
def bare(name, shown=True, **parts):
    out = {"name": name}
    if not shown:
        out["active"] = False
    out.update(parts)
    return out


def calls(operation, arg=None):
    button = {"target": CONTROLLER, "click": operation}
    if arg is not None:
        button["arg"] = arg
    return button


def star_parts(stars, music):
    """Per system, by star index: its background, its system map and its galaxy-map button and marker.
    The home system's background and map are the ones shown in the file; the scene start keeps the current one."""
    backgrounds_, maps, galaxy = [], [], []
    for k, star in enumerate(stars):
        backgrounds_.append(bare("Background" + star, k == 0,
                                 sound={"clip": music[star], "loop": True, "autoplay": True, "volume": 0.6}))
        bodies = []
        for n, body in enumerate(SYSTEMS[star]["bodies"], start=1):
            # What landing there costs, as the body's own scene charges it (LandingInfo, no game rule).
            info = {"class": "LandingInfo", "fields": {"system": star, "body": n, "costs": body["costs"],
                                                       "necessario": body["necessario"]}}
            bodies += [bare("%sBody%dButton" % (star, n), button=calls("SelecionarCorpoCeleste", n), behaviours=[info]),
                       bare("%sBody%dHighlight" % (star, n), False)]
        maps.append(bare("SystemMap" + star, k == 0, children=[bare(star + "ChooseBodyHint")] + bodies))
        galaxy += [bare(star + "StarButton", button=calls("SelecionarEstrela", k)), bare(star + "StarMarker", False)]
    return backgrounds_, maps, galaxy


def upgrade_rows(upgrades):
    """Per upgrade, in catalogue order: its caption, one price line per price part, its effect line and buy button."""
    rows, line = [], 0
    for i, upgrade in enumerate(upgrades):
        op = upgrade["operation"]
        rows.append(bare(op + "Caption"))
        for _ in upgrade["prices"]:
            rows.append(bare("PriceLine%02d" % line))
            line += 1
        rows += [bare("EffectLine%02d" % i), bare("Buy" + op + "Button", button=calls(op))]
    return rows


def controller_arrays(stars, upgrades):
    """The controller's arrays of one entry per system, per body and per price and effect line."""
    arrays = {"UpgradeQuantTexts": ["PriceLine%02d" % i for i in range(sum(len(u["prices"]) for u in upgrades))],
              "UpgratedStatus": ["EffectLine%02d" % i for i in range(len(upgrades))],
              "estrela": [s + "StarMarker" for s in stars]}
    for star in stars:
        arrays[star + "Selected"] = [star + "ChooseBodyHint"] + [
            "%sBody%dHighlight" % (star, n) for n in range(1, len(SYSTEMS[star]["bodies"]) + 1)]
    arrays["BG"] = ["Background" + s for s in stars]
    arrays["SystemMapToActive"] = ["SystemMap" + s for s in stars]
    return arrays


def replace_children(parent, new, old):
    """The parent's children named by `old` give way to `new`, which come first."""
    parent["children"] = new + [c for c in parent.get("children", []) if not old(c["name"])]


def build_table_parts(objs, tables):
    stars = [s["name"] for s in tables["stars"]]
    upgrades = tables["upgrades"]
    backgrounds_, maps, galaxy = star_parts(stars, {s["name"]: s["music"] for s in tables["stars"]})
    # The backgrounds stand together at the top level, where the first one was.
    at = next(i for i, o in enumerate(objs) if o["name"].startswith("Background"))
    objs[:] = objs[:at] + backgrounds_ + [o for o in objs[at:] if not o["name"].startswith("Background")]
    by_name = {o["name"]: o for o in objs}
    replace_children(by_name["SystemMapView"], maps, lambda n: n.startswith("SystemMap"))
    replace_children(by_name["GalaxyMapView"], galaxy, lambda n: n.endswith(("StarButton", "StarMarker")))
    replace_children(by_name["UpgradePanel"], upgrade_rows(upgrades), lambda n: n != "CloseUpgradePanelButton")
    # The controller's fields keep their order; the per-system highlight lists stand together.
    fields = by_name[CONTROLLER]["behaviours"][0]["fields"]
    arrays = controller_arrays(stars, upgrades)
    rebuilt = {}
    for key, value in fields.items():
        if key.endswith("Selected"):
            for star in stars:
                rebuilt[star + "Selected"] = arrays[star + "Selected"]
        elif key in arrays:
            rebuilt[key] = arrays[key]
        else:
            rebuilt[key] = value
    fields.clear()
    fields.update(rebuilt)


# ---------------------------------------------------------------------------
def conflict_notice():
    """Shows the riot's banner and map note during a conflict and writes the kill counts."""
    return {"name": "ConflictNotice", "behaviours": [{"class": "ConflictNotice", "fields": {
        "shown": ["DecorExteriorConflictBanner", "DecorSystemMapConflictNote"],
        "counters": ["DecorExteriorConflictKills", "DecorInteriorConflictKills", "DecorSystemMapConflictKills"]}}]}


ADDED = ("HelpButton", "HowToPlayCard", "HelpGuideButton", "SoundButton", "UpgradePreviousPage", "UpgradeNextPage", "UpgradePageText",
         "UpgradePageClick", "ConflictNotice", "Guide", "UnrestWarning")


def is_added(obj):
    return (obj["name"].startswith("Decor") or obj["name"] in ADDED or obj["name"] in session_controls.ROOTS or
            obj["name"] in voyage_parts.ROOTS)


def apply(obj):
    if "children" in obj:
        obj["children"] = [c for c in obj["children"] if not is_added(c)]
        for c in obj["children"]:
            apply(c)
    s = STYLE.get(obj["name"])
    if not s:
        return
    if s["position"] is not None:
        obj["position"] = s["position"]
    if s["look"] is not None:
        obj["look"] = s["look"]
    if s["label"] is not None:
        obj["label"] = s["label"]
    if s["drop_label"]:
        obj.pop("label", None)
    obj.pop("layout", None)
    if s["layout"]:
        obj["layout"] = s["layout"]
    if s["behaviours"]:
        added = {b["class"] for b in s["behaviours"]}
        obj["behaviours"] = [b for b in obj.get("behaviours", []) if b["class"] not in added] + s["behaviours"]
    if s["children"]:
        obj["children"] = s["children"] + obj.get("children", [])
    # Keys in a steady order: name first, children last.
    order = ["name", "tag", "active", "template", "position", "rotation", "scale", "look", "label", "layout",
             "button", "collider", "sound", "behaviours", "children"]
    items = sorted(obj.items(), key=lambda kv: order.index(kv[0]))
    obj.clear()
    obj.update(items)
    STYLE_USED.add(obj["name"])


STYLE_USED = set()
# Escape backs out of whichever panel is open (the topmost bound button takes the key).
ESCAPE = {"CloseUpgradePanelButton", "CloseSystemMapButton", "CloseGalaxyMapButton"}


def bind_escape(obj):
    if obj["name"] in ESCAPE:
        obj["button"]["key"] = "Escape"
    for c in obj.get("children", []):
        bind_escape(c)


def session_roles(obj):
    """The exit button asks first; the backgrounds' loops follow the music volume."""
    if obj["name"] == "ExitButton":
        session_controls.exit_opens_card(obj)
    if obj["name"].startswith("Background") and "sound" in obj:
        obj["sound"]["music"] = True
    for c in obj.get("children", []):
        session_roles(c)


def main():
    parser = argparse.ArgumentParser(description="Builds the ship scene's table-driven parts and styles it.")
    parser.add_argument("--tables", required=True, help="the game's tables (tools/print_tables.cpp prints them)")
    parser.add_argument("--out", type=pathlib.Path, default=SCENE.parent,
                        help="folder to write GenerationShip.json to (default: assets/scenes, in place)")
    args = parser.parse_args()
    tables = game_tables.load(args.tables)
    game_tables.check_systems(tables, SYSTEMS)
    stars = [s["name"] for s in tables["stars"]]
    scene = json.loads(SCENE.read_text(encoding="utf-8"))
    backgrounds(stars), exterior(), resource_bar(), top_controls(), nav_buttons(), interior()
    system_maps(stars), galaxy_map(stars), sequences(), upgrade_panel(tables["upgrades"]), effects()
    objs = [o for o in scene["objects"] if not is_added(o)]
    build_table_parts(objs, tables)
    # The effect anchor sits in the interior's supply bay, where the gains show.
    anchor = [o for o in objs if o["name"] == "EffectAnchor"]
    objs = [o for o in objs if o["name"] != "EffectAnchor"]
    for o in objs:
        if o["name"] == "ShipInterior":
            kids = [c for c in o.get("children", []) if c["name"] != "EffectAnchor"]
            o["children"] = kids + (anchor or [next(c for c in o["children"] if c["name"] == "EffectAnchor")])
    for o in objs:
        apply(o)
        bind_escape(o)
        session_roles(o)
        voyage_parts.held_actions(o)
    objs += help_card() + [conflict_notice(), unrest_warning()] + guide() + session_controls.controls("ship")
    objs += voyage_parts.ship_objects(SLOTS, UNREST_MARKS, [(star, n) for star in stars
                                                            for n in range(1, len(SYSTEMS[star]["bodies"]) + 1)])
    missing = set(STYLE) - STYLE_USED
    if missing:
        sys.exit("no objects called " + ", ".join(sorted(missing)))
    scene["objects"] = objs
    args.out.mkdir(parents=True, exist_ok=True)
    scene_json.write(args.out / SCENE.name, scene)


if __name__ == "__main__":
    main()
