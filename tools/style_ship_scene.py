#!/usr/bin/env python3
"""Builds the table-driven parts of assets/scenes/GenerationShip.json and gives the scene its look.

The scene file keeps the objects, behaviours and fields of the game's rules.
This script writes the parts that follow the game's tables (--tables): one
background, system map with its body buttons and highlights, and galaxy-map
star button and marker per star system, one row of the upgrade panel per
upgrade, and the controller's arrays that list them. It sets the looks, labels
and positions by object name and adds purely visual objects (names starting
with "Decor", the how-to-play card and its button, the riot's notices and the
ConflictNotice that shows them). Running it again gives the same file. Layout:
the 1280 x 720 reference screen, resource bar anchored to the top, the view
buttons to the bottom, the language and exit buttons to the top corners.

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
from make_surface_scenes import ALWAYS, SYSTEMS, body_has_hostiles, body_nature, body_hazards  # noqa: E402

SCENE = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes" / "GenerationShip.json"

# The ship's own colours beside the shared palette.
PANEL_DARK, BAR, STRIPE, LANGUAGE, GOLD = "#0b1222", "#0e1524", "#1b2740", "#5a2d86", "#ffd23c"
CONTROLLER = "ShipController"  # the object whose SpaceShipManager every button calls
RIOT_DARK = "#5a1616"


def image(name, size, layer, anchor=None, **extra):
    return look("image", size, "#ffffff", layer, anchor, image=name + ".png", **extra)


def decor(name, position, look_, **extra):
    out = {"name": "Decor" + name, "position": position, "look": look_}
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


def style(name, position=None, look_=None, label_=None, children=(), drop_label=False):
    STYLE[name] = {"position": position, "look": look_, "label": label_, "children": list(children),
                   "drop_label": drop_label}


def backgrounds(stars):
    for star in stars:
        system = SYSTEMS[star]
        style("Background" + star, [0, 0], look("rect", FULL, system["sky"], -10), children=[
            decor(star + "Stars", [0, 0], image("starfield", [1280, 720], -9)),
            decor(star + "Sun", system["sunAt"], image(system["sun"], [system["sunSize"]] * 2, -8))])


def tally(name, position, layer):
    """The riot's kill count, "7/20" under its caption; ConflictNotice writes the number."""
    return decor(name + "Tally", position, look("roundRect", [230, 96], RIOT_DARK, layer, radius=10), children=[
        decor(name + "Defeated", [0, 22], look("rect", [210, 36], "#00000000", layer),
              label=label(24, [210, 36], "conflict.defeated")),
        decor(name + "Kills", [0, -20], look("rect", [210, 40], "#00000000", layer),
              label=label(30, [210, 40], text="99/20"))])


def riot_orders(name, position, size, box, layer):
    """What a riot asks of the player, over the riot's red."""
    return decor(name + "Orders", position, look("rect", size, "#00000000", layer),
                 label=label(24, box, "ship.conflict.orders", align="left"))


def exterior():
    # Shown by ConflictNotice while the colony riots, between the title row and the hull.
    banner = decor("ExteriorConflictBanner", [0, 152], look("roundRect", [1000, 116], DANGER, 6, radius=14),
                   active=False, children=[
                       decor("ExteriorConflictIcon", [-450, 0], image("creature_enemy", [64, 64], 7)),
                       riot_orders("ExteriorConflict", [-85, 0], [640, 108], [640, 104], 7),
                       tally("ExteriorConflict", [365, 0], 7)])
    style("ShipExterior", [0, 0], look("rect", [1280, 720], "#00000000", 1), children=[banner])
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
    style("ExteriorDecks", [0, -200], look("roundRect", [340, 44], BAR, 1, radius=22),
          label(18, [320, 40], "ship.view.exterior"))


def resource_bar():
    style("ResourceBar", [0, -36], look("rect", [2600, 72], BAR, 7, "top"))
    slots = [("Carga", "icon_cargo", ["Normal", "Low", "Over"]), ("Energia", "icon_energy", ["Normal", "Low"]),
             ("Consumivel", "icon_consumables", ["Normal", "Low", "Over"]),
             ("Populacao", "icon_population", ["Normal", "Low", "Over"])]
    pictures = {"Normal": "status_ok", "Low": "status_low", "Over": "status_over"}
    for i, (name, icon, states) in enumerate(slots):
        x = -520 + 270 * i
        style(name + "Caption", [x, 14], label_=label(18, [150, 24], "ship.resource." + name.lower()),
              children=[decor(name + "Icon", [-95, -13], image(icon, [40, 40], 8))])
        style(name + "Text", [x, -13], label_=label(22, [150, 28], text="9999/9999"))
        for state in states:
            style("%sStatus%s" % (name, state), [x + 100, 0], image(pictures[state], [34, 34], 8))
    for state, colour in (("Well", "#1d6a44"), ("Sick", "#7a5a10"), ("Conflict", "#8c2a2a")):
        style("PopulationCondition" + state, [500, 0], look("roundRect", [170, 48], colour, 8, radius=24),
              label(18, [110, 40], "ship.condition.short." + state.lower()),
              children=[decor("Condition" + state + "Icon", [-60, 0],
                              image("condition_" + state.lower(), [34, 34], 9))])


def top_controls():
    style("ShipTitle", [0, -112], look("roundRect", [330, 56], BAR, 1, "top", radius=28),
          label(30, [320, 48], "ship.title"))
    style("LanguageButton", [100, -112], button_look([160, 56], LANGUAGE, 1, "topLeft"),
          label(20, [150, 48], "ship.view.language"))
    style("LanguageHint", [330, -112], look("roundRect", [280, 44], "#3a1d5a", 1, "topLeft", radius=10),
          label(18, [270, 40], "ship.view.languageHint"))
    style("ShipControls", [0, 0], look("rect", [1, 1], "#00000000", 0, "topRight"))
    style("ExitButton", [-90, -112], button_look([140, 56], DANGER, 5), label(20, [130, 48], "ship.exit"))


def nav_buttons():
    for name, x, key in (("InteriorViewButton", -390, "ship.view.goInside"),
                         ("ExteriorViewButton", -390, "ship.view.goOutside"),
                         ("SystemMapButton", -130, "ship.view.systemMap"), ("UpgradesButton", 130, "ship.view.upgrades"),
                         ("GalaxyMapButton", 390, "ship.view.galaxyMap")):
        style(name, [x, 48], button_look([230, 60], BUTTON, 1, "bottom"), label(20, [214, 52], key))


def interior():
    style("ShipInterior", [0, 10], look("rect", [2600, 556], "#1a2130", 1), children=[
        decor("ColonyDeck", [-320, -10], look("roundRect", [600, 460], "#232c3e", 2, radius=16)),
        decor("ControlDeck", [320, -10], look("roundRect", [600, 460], "#232c3e", 2, radius=16)),
        decor("DeckTitle", [-320, 190], look("rect", [560, 40], "#00000000", 2),
              label=label(22, [560, 36], "ship.view.crew")),
        decor("ControlTitle", [320, 190], look("rect", [560, 40], "#00000000", 2),
              label=label(22, [560, 36], "ship.view.interiorHint")),
        decor("DeckFloor", [-320, 20], image("deck_empty", [480, 240], 2))])
    for name, picture, layer in (("CrowdEmpty", "deck_empty", 3), ("Crowd", "crowd", 4),
                                 ("CrowdOvercrowded", "crowd_dense", 5)):
        extra = {"reactions": steady(bob=3)} if name != "CrowdEmpty" else {}
        style(name, [-320, 20], image(picture, [480, 240], layer, **extra))
    # A rioting colony leaves its deck empty: the conflict banner shows the orders there.
    orders = [decor("InteriorConflictPanel", [0, 195], look("roundRect", [540, 240], RIOT_DARK, 6, radius=14),
                    children=[riot_orders("InteriorConflict", [0, 45], [500, 120], [500, 116], 6),
                              decor("InteriorConflictHostile", [-190, -62], image("creature_enemy", [64, 64], 7)),
                              tally("InteriorConflict", [0, -62], 7)])]
    for state, colour in (("Well", "#1d6a44"), ("Sick", "#7a5a10"), ("Conflict", DANGER)):
        style("Interior" + state, [-320, -175], look("roundRect", [360, 56], colour, 6, radius=12),
              label(20, [260, 48], "ship.condition." + state.lower()),
              children=[decor("Interior" + state + "Icon", [-145, 0],
                              image("condition_" + state.lower(), [40, 40], 7))] + (orders if state == "Conflict" else []))
    actions = [("UsarConsumivel", BUTTON), ("ObterConsumivel", BUTTON), ("ObterEnergia", BUTTON),
               ("ObterCarbono", BUTTON), ("ObterAgua", BUTTON), ("ObterHidrogenio", BUTTON),
               ("DescartarRecursos", DANGER), ("PararAutomatizacao", LANGUAGE)]
    for i, (op, colour) in enumerate(actions):
        style(op + "Button", [175 + 290 * (i % 2), 130 - 70 * (i // 2)], button_look([270, 60], colour, 5),
              label(18, [256, 52], "ship.action." + op))
    style("EffectAnchor", [320, -175], look("roundRect", [300, 56], "#0e1524", 3, radius=28),
          label(18, [280, 48], "ship.interior.bay"))
    for i, name in enumerate(("CargoDetail", "EnergyDetail", "ConsumablesDetail", "PopulationDetail",
                              "AutomationDetail")):
        style(name, [-500 + 250 * i, 235], look("roundRect", [230, 56], PANEL, 1, radius=10),
              label(18, [214, 48], "ship.detail." + name[:-6].lower()))
    style("InteriorHint", [0, 205], look("roundRect", [460, 44], PANEL, 1, radius=10),
          label(18, [440, 40], "ship.view.interiorHint"))
    style("InteriorCrew", [0, -230], look("roundRect", [340, 44], PANEL, 1, radius=10),
          label(18, [320, 40], "ship.view.crew"))


def system_maps(stars):
    # Shown by ConflictNotice while the colony riots, between the back and land buttons.
    note = decor("SystemMapConflictNote", [0, -262], look("roundRect", [680, 64], DANGER, 7, radius=12), active=False,
                 children=[decor("SystemMapConflictIcon", [-305, 0], image("creature_enemy", [44, 44], 8)),
                           decor("SystemMapConflictText", [-30, 0], look("rect", [480, 60], "#00000000", 8),
                                 label=label(24, [480, 60], "ship.map.conflict", align="left")),
                           decor("SystemMapConflictKills", [278, 0], look("roundRect", [104, 48], RIOT_DARK, 8, radius=8),
                                 label=label(26, [96, 44], text="99/20"))])
    style("SystemMapView", [0, -36], look("rect", [2600, 648], PANEL_DARK, 6), children=[note])
    style("LandButton", [470, -262], button_look([220, 60], GO, 5), label(20, [200, 52], "ship.map.land"))
    style("CloseSystemMapButton", [-470, -262], button_look([220, 60], BUTTON, 5), label(20, [200, 52], "ship.map.back"))
    for star in stars:
        system = SYSTEMS[star]
        style("SystemMap" + star, [0, 40], look("roundRect", [1220, 520], PANEL, 2, radius=18), drop_label=True,
              children=[decor(star + "MapSun", [-640, 0], image(system["sun"], [320, 320], 3)),
                        decor(star + "MapOrbit", [0, 0], look("line", [1, 1], "#3a4a6a", 3, points=[[-480, 0], [600, 0]],
                                                           lineWidth=3)),
                        decor(star + "MapTitle", [0, 215], look("rect", [400, 44], "#00000000", 3),
                              label=label(30, [400, 40], text=star))])
        style(star + "ChooseBodyHint", [0, 172], label_=label(20, [700, 30], "ship.map.chooseBody"))
        # One card per body of the system, centred on the orbit line.
        count = len(system["bodies"])
        step = 300 if count <= 3 else 260
        for n in range(1, count + 1):
            body = system["bodies"][n - 1]
            x = round(20 + step * (n - 1 - (count - 1) / 2))
            # The hazards, and the hostile sign where enemies come in a riot.
            signs = [("Hazard" + h, "hazard_" + h.lower()) for h in body_hazards(body)]
            signs += [("Hostile", "creature_enemy")] if body_has_hostiles(body) else []
            icons = [decor("%sBody%d%s" % (star, n, what), [-20 * (len(signs) - 1) + 40 * i, -90],
                           image(picture, [34, 34], 7)) for i, (what, picture) in enumerate(signs)]
            style("%sBody%dButton" % (star, n), [x, -20], look("roundRect", [220, 250], "#1b2740", 5, radius=16),
                  drop_label=True,
                  children=[decor("%sBody%dPlanet" % (star, n), [0, 35], image("planet_" + body_nature(body), [140, 140], 6)),
                            decor("%sBody%dName" % (star, n), [0, -55], look("rect", [210, 30], "#00000000", 6),
                                  label=label(18, [210, 28], "body.%s.%d" % (star, n)))] + icons)
            style("%sBody%dHighlight" % (star, n), [x, -20],
                  look("roundRect", [244, 274], GOLD, 4, radius=20, filled=False, lineWidth=6), children=[
                      decor("%sBody%dPointer" % (star, n), [0, 150],
                            look("polygon", [1, 1], GOLD, 4, points=[[-18, 14], [18, 14], [0, -10]],
                                 reactions=steady(bob=4)))])


def galaxy_map(stars):
    route = [SYSTEMS[s]["galaxyAt"] for s in stars]
    style("GalaxyMapView", [0, 0], look("rect", FULL, "#050914", 10), children=[
        decor("GalaxyStars", [0, 0], image("starfield", [1280, 720], 10)),
        decor("GalaxyRoute", [0, 0], look("line", [1, 1], "#34446a", 10, points=route, lineWidth=4)),
        decor("GalaxyTitle", [0, 290], look("rect", [600, 44], "#00000000", 10),
              label=label(30, [600, 40], "ship.view.galaxyMap")),
        decor("GalaxyHint", [0, 240], look("rect", [800, 32], "#00000000", 10),
              label=label(20, [800, 30], "ship.galaxy.hint"))])
    for star in stars:
        at = SYSTEMS[star]["galaxyAt"]
        style(star + "StarButton", at, look("circle", [150, 150], "#101a34", 11), drop_label=True, children=[
            decor(star + "StarGlow", [0, 0], image(SYSTEMS[star]["sun"], [140, 140], 11)),
            decor(star + "StarName", [0, -122], look("roundRect", [170, 40], "#101a34", 11, radius=20),
                  label=label(20, [160, 36], text=star))])
        style(star + "StarMarker", at, look("circle", [186, 186], GOLD, 12, filled=False, lineWidth=6), children=[
            decor(star + "StarPointer", [0, 118], look("polygon", [1, 1], GOLD, 12, points=[[-20, 16], [20, 16], [0, -10]],
                                                        reactions=steady(bob=5)))])
    style("TravelButton", [470, -290], button_look([220, 60], GO, 11), label(20, [200, 52], "ship.galaxy.travel"))
    style("CloseGalaxyMapButton", [-470, -290], button_look([220, 60], BUTTON, 11), label(20, [200, 52], "ship.map.back"))


def sequences():
    streaks = [decor("TravelStreak%d" % i, [(-560 + 160 * i) % 1120 - 560, -250 + 70 * ((i * 3) % 8)],
                     look("line", [1, 1], "#8ab4ff", 31, points=[[0, 0], [120 + 20 * (i % 3), 0]], lineWidth=3,
                          reactions=steady(blink=1.0 + 0.4 * (i % 4))))
               for i in range(8)]
    style("TravelSequence", [0, 0], look("rect", FULL, "#02040c", 30), label(36, [900, 60], "ship.sequence.travel"),
          children=streaks + [decor("TravelShip", [0, 150], image("ship_hull", [384, 128], 32, reactions=steady(bob=8))),
                              decor("TravelFlame", [-205, 150], look("polygon", [1, 1], "#ff9a3a", 32,
                                                                     points=[[8, 16], [8, -16], [-40, 0]],
                                                                     reactions=steady(blink=4, bob=8)))])
    style("LandingSequence", [0, 0], look("rect", FULL, "#0a0f1a", 30), label(36, [900, 60], "ship.sequence.landing"),
          children=[decor("LandingGround", [0, -620], look("circle", [1800, 700], "#6a5038", 31)),
                    decor("LandingCraft", [0, 150], look("polygon", [1, 1], "#d8dde6", 32,
                                                         points=[[-50, -30], [50, -30], [30, 30], [-30, 30]],
                                                         reactions=steady(bob=10))),
                    decor("LandingFlame", [0, 100], look("polygon", [1, 1], "#ff9a3a", 32,
                                                         points=[[-22, 0], [22, 0], [0, -50]],
                                                         reactions=steady(blink=5, bob=10)))])
    style("LoadingScreen", [0, 0], look("rect", FULL, "#05070d", 30), label(36, [900, 60], "ship.sequence.loading"),
          children=[decor("LoadingSpinner", [0, -110], look("circle", [80, 80], "#2a5a8c", 31, filled=False,
                                                            lineWidth=8),
                          behaviours=[{"class": "Spin", "fields": {"speed": -240.0}}],
                          children=[decor("LoadingDot", [0, 40], look("circle", [22, 22], GOLD, 32))])])
    style("ArrivalScreen", [0, 0], look("rect", FULL, "#02040c", 30), label(36, [900, 60], "ship.sequence.arrival"),
          children=[decor("ArrivalStar", [0, 150], image("star_white", [260, 260], 31, reactions=steady(bob=4)))])
    style("ColonyLostScreen", [0, 0], look("rect", FULL, "#1a0506", 35), label(36, [900, 60], "ship.colonyLost"),
          children=[decor("LostShip", [0, 160], image("ship_hull", [384, 128], 31, color="#a08080"), rotation=-12),
                    decor("LostDetail", [0, -80], look("rect", [900, 70], "#00000000", 31),
                          label=label(20, [900, 64], "ship.colonyLostDetail"))])


def upgrade_row_y(i, count):
    """The height of row i: rows 50 apart from the top, closer when more rows must fit above the screen's bottom."""
    top, lowest = 239, -300  # the lowest row's buy button still ends on a 16:9 screen
    return round(top - i * min(50, (top - lowest) / max(count - 1, 1)))


def upgrade_panel(upgrades):
    stripes = [decor("UpgradeRow%02d" % i, [0, upgrade_row_y(i, len(upgrades))], look("rect", [2600, 46], STRIPE, 12))
               for i in range(0, len(upgrades), 2)]
    style("UpgradePanel", [0, -36], look("rect", [2600, 648], PANEL, 12), children=stripes + [
        decor("UpgradeTitle", [-440, 294], look("rect", [340, 44], "#00000000", 12),
              label=label(26, [340, 40], "ship.view.upgrades", align="left")),
        decor("UpgradePriceHeading", [-30, 294], look("rect", [420, 36], "#00000000", 12),
              label=label(18, [420, 32], "ship.upgrade.priceHeading")),
        decor("UpgradeEffectHeading", [380, 294], look("rect", [200, 36], "#00000000", 12),
              label=label(18, [200, 32], "ship.upgrade.effectHeading"))])
    style("CloseUpgradePanelButton", [560, 294], button_look([140, 50], BUTTON, 13), label(20, [130, 44], "ship.map.back"))
    line = 0
    for i, upgrade in enumerate(upgrades):
        op, y = upgrade["operation"], upgrade_row_y(i, len(upgrades))
        style(op + "Caption", [-470, y], label_=label(18, [290, 40], "ship.upgrade." + op, align="left"))
        # Each price line shows the icon of the stock the catalogue charges it to.
        for j, material in enumerate(game_tables.price_icons(upgrade)):
            name = "PriceLine%02d" % line
            style(name, [-220 + 150 * j, y], label_=label(18, [96, 40], text="999/999"),
                  children=[decor(name + "Icon", [-66, 0], image("icon_" + material, [30, 30], 13))])
            line += 1
        style("EffectLine%02d" % i, [380, y], label_=label(18, [190, 40], text="0.015-->0.03"))
        style("Buy" + op + "Button", [560, y], button_look([140, 48], GO, 13), label(18, [130, 44], "ship.upgrade.buy"))


def effects():
    pictures = {"EffectCarbono": "icon_carbon", "EffectAgua": "icon_water", "EffectHidrogenio": "icon_hydrogen",
                "EffectEnergia": "icon_energy", "EffectConsumivel": "icon_consumables", "EffectDescarte": "icon_cargo",
                "EffectAlimento": "condition_well", "EffectAutomationOn": "status_ok",
                "EffectAutomationOff": "status_low"}
    for name, picture in pictures.items():
        style(name, None, image(picture, [56, 56], 25, reactions=steady(bob=12)))


def help_card():
    """The how-to-play card and its button: shown and hidden by PanelToggle, no game rule."""
    topics = ["resources", "upgrades", "travel", "landing", "conflict"]
    icons = ["icon_cargo", "icon_metal", "star_blue", "hazard_space", "condition_conflict"]
    rows = []
    # Text of 24 px stays readable when a phone shows the whole screen at half size.
    for i, (topic, icon) in enumerate(zip(topics, icons)):
        y = 184 - 108 * i
        rows.append(decor("Help" + topic.capitalize() + "Icon", [-540, y], image(icon, [52, 52], 42)))
        rows.append(decor("Help" + topic.capitalize(), [40, y], look("rect", [1060, 104], "#00000000", 42),
                          label=label(24, [1060, 102], "help." + topic, align="left")))
    sheet = decor("HelpSheet", [0, 0], look("roundRect", [1220, 690], PANEL, 41, radius=18), children=[
        decor("HelpTitle", [-230, 300], look("rect", [600, 48], "#00000000", 42),
              label=label(30, [600, 44], "help.title", align="left"))] + rows + [
        {"name": "HelpCloseButton", "position": [490, 300], "look": button_look([180, 60], BUTTON, 42),
         "label": label(24, [170, 52], "help.close"),
         "button": {"target": "HelpButton", "click": "Toggle", "key": "Escape"}}])
    card = {"name": "HowToPlayCard", "active": False, "position": [0, 0],
            "look": look("rect", FULL, "#000000d0", 40), "children": [sheet]}
    help_button = {"name": "HelpButton", "position": [-260, -112], "look": button_look([160, 56], BUTTON, 5, "topRight"),
                   "label": label(20, [150, 48], "help.open"),
                   "button": {"target": "HelpButton", "click": "Toggle", "key": "H"},
                   "behaviours": [{"class": "PanelToggle", "fields": {"panel": "HowToPlayCard", "sound": "HelpClick"}}],
                   "children": [{"name": "HelpClick", "sound": {"clip": "click"}}]}
    nav = decor("NavStrip", [0, 48], look("rect", [2600, 96], BAR, 0, "bottom"))
    return [nav, help_button, card]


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
        for n in range(1, len(SYSTEMS[star]["bodies"]) + 1):
            bodies += [bare("%sBody%dButton" % (star, n), button=calls("SelecionarCorpoCeleste", n)),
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


def is_added(obj):
    return (obj["name"].startswith("Decor") or obj["name"] in ("HelpButton", "HowToPlayCard", "ConflictNotice")
            or obj["name"] in session_controls.ROOTS)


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
    if s["children"]:
        obj["children"] = s["children"] + obj.get("children", [])
    # Keys in a steady order: name first, children last.
    order = ["name", "tag", "active", "template", "position", "rotation", "scale", "look", "label", "button",
             "collider", "sound", "behaviours", "children"]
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
    objs += help_card() + [conflict_notice()] + session_controls.controls("ship")
    missing = set(STYLE) - STYLE_USED
    if missing:
        sys.exit("no objects called " + ", ".join(sorted(missing)))
    scene["objects"] = objs
    args.out.mkdir(parents=True, exist_ok=True)
    scene_json.write(args.out / SCENE.name, scene)


if __name__ == "__main__":
    main()
