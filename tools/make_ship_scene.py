#!/usr/bin/env python3
"""Writes the ship scene (assets/scenes/GenerationShip.json) whole, from the tables below, the modules
they name and the game's tables (--tables); it reads no scene file. Running it again gives the same file.

The scene is one SpaceShipManager on ShipController, which switches the objects of its arrays by index
(assets/scenes/GenerationShip.md names each entry's role): its `objects` are SLOTS below, its sounds
SOUNDS, its effect templates EFFECTS; the other arrays come from the modules that build what they list.
The modules, one job each:
  ship_views.py          the exterior, the interior, the resource bar, the top and bottom rows of buttons
  ship_maps.py           per star system: its background, its system map, its star on the galaxy map
  ship_upgrade_panel.py  per upgrade: its row of the upgrade panel, which pages
  ship_screens.py        the full-screen pictures and the how-to-play card
  ship_guide.py          the first-minute guide
  ship_parts.py          the builders and the palette they share
  session_controls.py    the pause, settings and save controls every scene shares, and the exit question
A module of new objects hooks in with one call in ADD_ONS (assets/scenes/README.md).

Run through ./dev scenes (or: python3 tools/make_ship_scene.py --tables FILE [--out DIR]).
"""

import argparse
import pathlib
import sys
from typing import NamedTuple

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import game_tables  # noqa: E402
import scene_json  # noqa: E402
import session_controls  # noqa: E402
import ship_maps  # noqa: E402
import ship_screens  # noqa: E402
import ship_upgrade_panel  # noqa: E402
import ship_views  # noqa: E402
import voyage_parts  # noqa: E402
from make_surface_scenes import SYSTEMS  # noqa: E402
from scene_layout import compact, sound_button  # noqa: E402
from ship_guide import guide  # noqa: E402
from ship_parts import CONTROLLER, TOP_ROW, image, node, steady  # noqa: E402

SCENE = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes" / "GenerationShip.json"

# The controller's `objects`, by slot (src/ship/ship_slots.h); the scene lists them in this order too.
SLOTS = ["ShipExterior", "ShipInterior", "ExteriorDecks", "ExteriorViewButton", "SystemMapButton", "UpgradesButton",
         "CargoDetail", "EnergyDetail", "ConsumablesDetail", "PopulationDetail", "AutomationDetail", "GalaxyMapButton",
         "InteriorViewButton", "SystemMapView", "InteriorHint", "LandingSequence", "LoadingScreen", "InteriorCrew",
         "GalaxyMapView", "ShipTitle", "TravelSequence", "ArrivalScreen", "LanguageButton", "ColonyLostScreen",
         "ResourceBar", "LanguageHint"]
# The controller's upgradeSetActiveOnOff: the row it hides while the upgrade panel is open, and the panel.
PANEL_SWITCH = ["ShipControls", "UpgradePanel"]


class Sound(NamedTuple):
    """A sound the controller plays (buttomSounds, by item), and its clip (assets/sounds)."""
    name: str
    clip: str


SOUNDS = [Sound("SoundClickOpen", "click"), Sound("SoundClickClose", "click2"), Sound("SoundUpgradeBought", "purchase"),
          Sound("SoundSelect", "select"), Sound("SoundFed", "feed"), Sound("SoundRefused", "refuse"),
          Sound("SoundGain", "gain"), Sound("SoundWaterGain", "water")]


class Effect(NamedTuple):
    """A template the controller copies for a moment when a ship action gains (essesObjetos, by entry)."""
    name: str
    picture: str


EFFECTS = [Effect("EffectCarbono", "icon_carbon"), Effect("EffectAgua", "icon_water"),
           Effect("EffectHidrogenio", "icon_hydrogen"), Effect("EffectEnergia", "icon_energy"),
           Effect("EffectConsumivel", "icon_consumables"), Effect("EffectDescarte", "icon_cargo"),
           Effect("EffectAlimento", "condition_well"), Effect("EffectAutomationOff", "status_low"),
           Effect("EffectAutomationOn", "status_ok")]
EFFECT_ANCHOR = "EffectAnchor"  # the essesObjetos entry after the templates: where they appear (ship_views.py)
EFFECT_SECONDS = 1.5            # a copy's life (EffectLifetime), so the copies do not pile up

BUTTON_TIMER = 10  # the controller's timerBotao: seconds the language hint stays


# ---------------------------------------------------------------------------
# The scene being built, for the modules that add to it
# ---------------------------------------------------------------------------
class ShipScene:
    """The ship scene's top-level objects, in drawing order, and the game's tables. A module that adds
    objects of its own gets it in add_to(ship): ship.add(obj, ...) puts objects at the top level,
    ship.add(obj, ..., under=NAME) into the object called NAME, and ship.find(NAME) gives an object to
    change (a field of the controller, a behaviour of a panel)."""

    def __init__(self, tables, objects):
        self.tables = tables
        self.stars = [s["name"] for s in tables["stars"]]
        self.upgrades = tables["upgrades"]
        self.objects = objects

    def find(self, name):
        pending = list(self.objects)
        while pending:
            obj = pending.pop(0)
            if obj["name"] == name:
                return obj
            pending[:0] = obj.get("children", [])
        raise SystemExit("make_ship_scene: the ship scene has no object called " + name)

    def add(self, *objects, under=None):
        if under is None:
            self.objects.extend(objects)
        else:
            self.find(under).setdefault("children", []).extend(objects)


# Modules of objects of their own, each hooked in by its add_to(ship); they run in this order, once the
# scene's own objects are built.
ADD_ONS = [voyage_parts]


# ---------------------------------------------------------------------------
# The controller and the objects it switches
# ---------------------------------------------------------------------------
def controller(stars, upgrades):
    """The SpaceShipManager's fields, in the order the scene has always listed them."""
    fields = {"objects": SLOTS,
              "resourcesText": [r.name + "Text" for r in ship_views.RESOURCES]}
    fields.update({r.states_field: ["%sStatus%s" % (r.name, s) for s in r.states] for r in ship_views.RESOURCES})
    fields.update({
        "PopulacaoSttsStts": ["PopulationCondition" + c for c in ship_views.CONDITIONS],
        "PopulationSpawner": [c.name for c in ship_views.CROWDS],
        "interiorStatus": ["Interior" + c for c in ship_views.CONDITIONS]})
    fields.update(ship_upgrade_panel.controller_arrays(upgrades))
    fields.update(ship_maps.controller_arrays(stars))
    fields.update({
        "GenerationShipParts": ["ShipPart" + p.name for p in ship_views.SHIP_PARTS],
        "buttomSounds": [s.name for s in SOUNDS],
        "essesObjetos": [e.name for e in EFFECTS] + [EFFECT_ANCHOR],
        "upgradeSetActiveOnOff": PANEL_SWITCH,
        "localizationObject": "Localization",
        "timerBotao": BUTTON_TIMER})
    return node(CONTROLLER, [0, 0], behaviours=[{"class": "SpaceShipManager", "fields": fields}])


def sounds():
    return [node(s.name, [0, 0], sound={"clip": s.clip}) for s in SOUNDS]


def effects():
    """The icons a ship action floats up for a moment: over the ship's views and status bar, under the maps,
    the upgrade panel and the guide, so a panel opened while one still floats keeps its look and its touches."""
    return [node(e.name, [0, 0], image(e.picture, [56, 56], 7, reactions=steady(bob=12)), template=True,
                 layout=compact(size=[36, 36]),
                 behaviours=[{"class": "EffectLifetime", "fields": {"seconds": EFFECT_SECONDS}}])
            for e in EFFECTS]


def switched_objects(stars, upgrades):
    """The objects of the controller's slots and of its panel switch, in that order."""
    built = ship_views.objects() + ship_maps.objects(stars) + ship_screens.sequences() + [
        ship_upgrade_panel.upgrade_panel(upgrades)]
    by_name = {o["name"]: o for o in built}
    wanted = SLOTS + PANEL_SWITCH
    if sorted(by_name) != sorted(wanted) or len(built) != len(wanted):
        raise SystemExit("make_ship_scene: the modules build %s, the controller switches %s"
                         % (", ".join(sorted(by_name)), ", ".join(sorted(wanted))))
    return [by_name[name] for name in wanted]


def build(tables):
    """The ship scene of the game's `tables`."""
    game_tables.check_systems(tables, SYSTEMS)
    stars = [s["name"] for s in tables["stars"]]
    upgrades = tables["upgrades"]
    music = {s["name"]: s["music"] for s in tables["stars"]}
    objects = ([node("SaveManager", [0, 0], behaviours=[{"class": "GameManager"}]), controller(stars, upgrades),
                node("Localization", [0, 0], behaviours=[{"class": "LocalizationService"}])] +
               ship_maps.backgrounds(stars, music) + switched_objects(stars, upgrades) + sounds() + effects() +
               [ship_views.nav_strip(), ship_screens.help_button(), ship_screens.help_card(),
                # The sound switch at the top row's right end, above every panel but the how-to-play card.
                sound_button([-36, TOP_ROW["regular"]], [-30, TOP_ROW["compact"]]),
                ship_views.conflict_notice(), ship_views.unrest_warning()] +
               guide() + session_controls.controls("ship"))
    ship = ShipScene(tables, objects)
    for module in ADD_ONS:
        module.add_to(ship)
    return {"objects": ship.objects}


def main():
    parser = argparse.ArgumentParser(description="Writes the ship scene.")
    parser.add_argument("--tables", required=True, help="the game's tables (tools/print_tables.cpp prints them)")
    parser.add_argument("--out", type=pathlib.Path, default=SCENE.parent,
                        help="folder to write GenerationShip.json to (default: assets/scenes)")
    args = parser.parse_args()
    scene = build(game_tables.load(args.tables))
    args.out.mkdir(parents=True, exist_ok=True)
    scene_json.write(args.out / SCENE.name, scene)


if __name__ == "__main__":
    main()
