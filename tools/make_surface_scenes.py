#!/usr/bin/env python3
"""Writes the star-system scenes (assets/scenes/Rigel.json and siblings).

Every system shares one astronaut, one heads-up display and one set of
templates; only the bodies differ. The SYSTEMS table below holds what makes
each system worth a landing: landing costs, exposure, sickness threshold,
deposits and their gain bounds, hazards and creatures, and how it looks (its
sky, the tint of its light, its sun on the ship's view and its place on the
galaxy map); a body's ground marks follow its nature (see body_nature), and
the pictures come from tools/make_images.py. Which systems there are, in
which order, and their music come from the game's star table (--tables).

Run through ./dev scenes (or: python3 tools/make_surface_scenes.py --tables FILE [--out DIR]).
"""

import argparse
import json
import pathlib
import sys
from typing import NamedTuple

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import game_tables  # noqa: E402
import session_controls  # noqa: E402
import logbook_parts  # noqa: E402
from scene_layout import compact, sound_button  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes"

# Tags of the harmful objects, read by the astronaut's and the creatures' contact rules.
PLAYER_HURT_BY = ["Enemy", "EnemyShot", "Hazard"]      # collision -0.5, trigger -3, trigger -4
CREATURE_HURT_BY = ["PlayerShot", "Hazard", "Hazard"]  # collision -2, trigger -1 and -3 (lava and blasts)



class Material(NamedTuple):
    """A material the astronaut collects: the Player's collect operation, and its name in the objects' names."""
    collect: str
    name: str


MATERIALS = [Material("ColetarCarbono", "Carbon"), Material("ColetarAgua", "Water"),  # in RawResource order
             Material("ColetarHidrogenio", "Hydrogen"), Material("ColetarMetal", "Metal"),
             Material("ColetarHelio3", "Helium3"), Material("ColetarUranio", "Uranium")]
MATERIAL_INDEX = {m.name: i for i, m in enumerate(MATERIALS)}
ICONS = game_tables.RAW_ICONS[:6]  # by material: assets/images/icon_*, deposit_*
ALWAYS = "always"  # no behaviour sets it (kSteadyParam): a reaction "above -1" holds for good
REACH = 3.0  # how near the astronaut must be for a deposit's collect button to show
EXPOSURES = ["Radiation", "Cold", "Heat"]  # the hazards that take health, as Hazard in src/surface/suit_monitor.h
HUD_FILL, TEXT, CONFLICT_FILL, NOTICE_FILL = "#0e1524", "#ffffff", "#8c2a2a", "#7a1f1f"

# ---------------------------------------------------------------------------
# The systems. Looks: "sky" beyond the ground (and behind the ship), "light" the
# tint of its star's light on the ground, "sun" its star's picture, where it
# stands behind the ship and how large, "galaxyAt" its place on the galaxy map (at
# half the distances on a phone). A body's "costs" are its landing costs in the
# order of kLandingCostSlots (src/state/landing_rules.h), its "temperature" cold
# then heat; "asteroids" and "spawner" (an enemy nest) are places.
# ---------------------------------------------------------------------------
class Deposit(NamedTuple):
    """A deposit of a body: its material (a name of MATERIALS), where it lies, the most one collect gains and
    the most science data it also yields (0: none)."""
    material: str
    x: float
    y: float
    gain: int
    science: int = 0


class Creature(NamedTuple):
    """A creature of a body: its kind (its tag: "Enemy", "Ally" or "alien"), where it starts, its speed and
    the seconds between its shots. Aliens keep beyond the chase band of the landing site (16 or more away)
    and only come for an astronaut who walks toward them."""
    kind: str
    x: float
    y: float
    speed: float
    fire_delay: float


class Volcano(NamedTuple):
    """A volcano of a body: where it stands and the bounds of its quiet phase between eruptions, in seconds."""
    x: float
    y: float
    quiet: list


SYSTEMS = {
    # The home system: cheap, mild, small yields.
    "Rigel": {
        "sky": "#0b1530", "light": "#9ac8ff20", "sun": "star_blue", "sunAt": [-460, 170], "sunSize": 300,
        "galaxyAt": [-400, -20],
        "moveSpeed": 1.8, "enemySpeed": 1.5, "enemyFireDelay": 2.5, "spawnDelay": 25.0,
        "bodies": [
            {"name": "Rigel I", "ground": "#8a6d4b", "costs": [5, 5, 0, 0, 0], "radiation": 0.02,
             "temperature": [0.01, 0.0], "necessario": 90, "outer": False,
             "deposits": [Deposit("Carbon", 5, 2, gain=4, science=3), Deposit("Water", -6, 3, gain=4),
                          Deposit("Metal", 8, -4, gain=3)],
             "creatures": [Creature("alien", -14, -9, speed=1.2, fire_delay=5.0)],
             "volcanoes": [], "asteroids": [], "spawner": None},
            {"name": "Rigel II", "ground": "#7a3b2e", "costs": [8, 6, 1, 1, 0], "radiation": 0.03,
             "temperature": [0.0, 0.04], "necessario": 80, "outer": False,
             "deposits": [Deposit("Hydrogen", 6, 3, gain=4, science=4), Deposit("Helium3", -7, -3, gain=3),
                          Deposit("Uranium", 9, 6, gain=3)],
             "creatures": [Creature("Ally", -3, 5, speed=1.4, fire_delay=2.0),
                           Creature("Enemy", 12, -8, speed=1.5, fire_delay=2.5)],
             "volcanoes": [Volcano(-9, 6, quiet=[20, 35]), Volcano(4, -9, quiet=[25, 40])], "asteroids": [],
             "spawner": (22, 8)},
            {"name": "Rigel Belt", "ground": "#101020", "costs": [10, 4, 0, 0, 2], "radiation": 0.08,
             "temperature": [0.02, 0.0], "necessario": 95, "outer": True,
             "deposits": [Deposit("Metal", 6, -2, gain=5, science=5), Deposit("Uranium", -6, 4, gain=3),
                          Deposit("Carbon", 2, 8, gain=3)],
             "creatures": [], "volcanoes": [], "asteroids": [(4, 4), (-5, -3), (9, 2), (-2, 9)], "spawner": None},
        ],
    },
    # The dearest journey: harsh bodies with the richest deposits.
    "Mintaka": {
        "sky": "#26101a", "light": "#ff604026", "sun": "star_red", "sunAt": [430, 150], "sunSize": 380,
        "galaxyAt": [-134, 90],
        "moveSpeed": 1.6, "enemySpeed": 2.4, "enemyFireDelay": 1.5, "spawnDelay": 15.0,
        "bodies": [
            {"name": "Mintaka I", "ground": "#5a4a3a", "costs": [15, 10, 3, 3, 3], "radiation": 0.12,
             "temperature": [0.05, 0.0], "necessario": 60, "outer": False,
             "deposits": [Deposit("Carbon", 5, 3, gain=8, science=10), Deposit("Water", -5, -4, gain=8),
                          Deposit("Hydrogen", 8, -6, gain=7), Deposit("Metal", -9, 5, gain=8)],
             "creatures": [Creature("Enemy", 13, 6, speed=2.4, fire_delay=1.5),
                           Creature("alien", -13, -10, speed=2.0, fire_delay=3.0)],
             "volcanoes": [], "asteroids": [], "spawner": (20, -10)},
            {"name": "Mintaka II", "ground": "#8c2f1a", "costs": [20, 12, 2, 2, 4], "radiation": 0.1,
             "temperature": [0.0, 0.12], "necessario": 55, "outer": False,
             "deposits": [Deposit("Helium3", 6, 2, gain=8, science=12), Deposit("Uranium", -6, 5, gain=8),
                          Deposit("Metal", 3, -8, gain=7)],
             "creatures": [Creature("alien", -16, 4, speed=2.2, fire_delay=3.0),
                           Creature("alien", 12, -11, speed=2.2, fire_delay=3.0)],
             "volcanoes": [Volcano(-4, -4, quiet=[10, 20]), Volcano(9, 7, quiet=[10, 20]),
                           Volcano(-10, 8, quiet=[12, 22])],
             "asteroids": [], "spawner": (-22, 0)},
            {"name": "Mintaka Drift", "ground": "#050510", "costs": [18, 8, 0, 0, 5], "radiation": 0.2,
             "temperature": [0.0, 0.0], "necessario": 70, "outer": True,
             "deposits": [Deposit("Uranium", 7, 3, gain=10, science=15), Deposit("Helium3", -7, -3, gain=9)],
             "creatures": [], "volcanoes": [],
             "asteroids": [(3, 3), (-4, 2), (6, -4), (-2, -6), (8, 8), (-8, 7)], "spawner": None},
            {"name": "Mintaka IV", "ground": "#c8d8e8", "costs": [12, 10, 4, 0, 2], "radiation": 0.05,
             "temperature": [0.15, 0.0], "necessario": 65, "outer": False,
             "deposits": [Deposit("Water", 5, -3, gain=10, science=8), Deposit("Hydrogen", -6, 4, gain=9),
                          Deposit("Carbon", 9, 7, gain=6)],
             "creatures": [Creature("Ally", -3, -4, speed=2.0, fire_delay=1.5),
                           Creature("alien", 15, -6, speed=2.0, fire_delay=3.0)],
             "volcanoes": [], "asteroids": [], "spawner": None},
        ],
    },
    # Mid-way in price: moderate exposure and yields, one volcano, one belt.
    "Alnilam": {
        "sky": "#0a2228", "light": "#60ffd01c", "sun": "star_white", "sunAt": [-420, -120], "sunSize": 240,
        "galaxyAt": [134, -20],
        "moveSpeed": 1.9, "enemySpeed": 1.8, "enemyFireDelay": 2.0, "spawnDelay": 20.0,
        "bodies": [
            {"name": "Alnilam I", "ground": "#6b7b4b", "costs": [8, 8, 2, 1, 1], "radiation": 0.05,
             "temperature": [0.03, 0.02], "necessario": 75, "outer": False,
             "deposits": [Deposit("Carbon", 5, 3, gain=5, science=6), Deposit("Water", -6, -3, gain=6),
                          Deposit("Metal", 8, -5, gain=5)],
             "creatures": [Creature("alien", -14, 8.5, speed=1.6, fire_delay=4.0),
                           Creature("Ally", 3, -6, speed=1.8, fire_delay=2.0),
                           Creature("Enemy", 14, 4, speed=1.8, fire_delay=2.0)],
             "volcanoes": [Volcano(-5, -8, quiet=[18, 30])], "asteroids": [], "spawner": (21, -6)},
            {"name": "Alnilam Belt", "ground": "#0a0a18", "costs": [10, 6, 0, 0, 3], "radiation": 0.1,
             "temperature": [0.0, 0.0], "necessario": 85, "outer": True,
             "deposits": [Deposit("Helium3", 6, 2, gain=6, science=8), Deposit("Uranium", -5, 5, gain=5),
                          Deposit("Hydrogen", 3, -7, gain=5)],
             "creatures": [], "volcanoes": [], "asteroids": [(4, -2), (-4, -4), (7, 6), (-7, 1), (1, 8)],
             "spawner": None},
        ],
    },
    # Hot and well defended, good yields of the rare materials.
    "Alnitak": {
        "sky": "#261a0a", "light": "#ffb04026", "sun": "star_gold", "sunAt": [460, -60], "sunSize": 340,
        "galaxyAt": [400, 90],
        "moveSpeed": 1.7, "enemySpeed": 2.0, "enemyFireDelay": 1.8, "spawnDelay": 18.0,
        "bodies": [
            {"name": "Alnitak I", "ground": "#a04a20", "costs": [12, 8, 2, 2, 2], "radiation": 0.07,
             "temperature": [0.0, 0.08], "necessario": 70, "outer": False,
             "deposits": [Deposit("Uranium", 6, 3, gain=7, science=8), Deposit("Helium3", -6, -2, gain=6),
                          Deposit("Metal", 7, -7, gain=6)],
             "creatures": [Creature("Enemy", 12, 9, speed=2.0, fire_delay=1.8),
                           Creature("alien", -14, -8.5, speed=1.8, fire_delay=3.5)],
             "volcanoes": [Volcano(-6, 6, quiet=[15, 25]), Volcano(9, -2, quiet=[15, 25])], "asteroids": [],
             "spawner": (-20, 10)},
            {"name": "Alnitak II", "ground": "#4b6b8a", "costs": [10, 10, 3, 2, 2], "radiation": 0.04,
             "temperature": [0.06, 0.0], "necessario": 72, "outer": False,
             "deposits": [Deposit("Carbon", 5, -3, gain=6, science=6), Deposit("Water", -6, 4, gain=7),
                          Deposit("Hydrogen", 8, 6, gain=6)],
             "creatures": [Creature("Ally", -4, -5, speed=1.8, fire_delay=1.8),
                           Creature("alien", 13, -10, speed=1.8, fire_delay=3.5)],
             "volcanoes": [], "asteroids": [], "spawner": None},
            {"name": "Alnitak Reach", "ground": "#08080f", "costs": [14, 6, 0, 0, 4], "radiation": 0.15,
             "temperature": [0.0, 0.0], "necessario": 80, "outer": True,
             "deposits": [Deposit("Metal", 6, 3, gain=8, science=10), Deposit("Uranium", -7, -2, gain=8),
                          Deposit("Helium3", 2, -8, gain=7)],
             "creatures": [], "volcanoes": [], "asteroids": [(3, -4), (-4, 4), (8, 1), (-8, -5), (0, 7)],
             "spawner": None},
        ],
    },
}


# ---------------------------------------------------------------------------
# What a body is like, shared with the ship's system maps
# ---------------------------------------------------------------------------
def body_hazards(desc):
    """The hazards the landing symbols warn of, in symbol order."""
    hazards = [("Radiation", desc["radiation"] >= 0.08), ("Cold", desc["temperature"][0] >= 0.05),
               ("Heat", desc["temperature"][1] >= 0.05), ("Space", desc["outer"])]
    return [name for name, shown in hazards if shown]


def body_nature(desc):
    """The body's picture: open space, volcanic, hot, cold, radioactive or plain rock."""
    hazards = body_hazards(desc)
    if desc["outer"]:
        return "belt"
    if desc["volcanoes"]:
        return "volcanic"
    for hazard, nature in (("Heat", "hot"), ("Cold", "ice"), ("Radiation", "toxic")):
        if hazard in hazards:
            return nature
    return "rocky"


# ---------------------------------------------------------------------------
# Small builders
# ---------------------------------------------------------------------------
def screen(size, colour, anchor, shape="roundRect", layer=10):
    return {"shape": shape, "size": size, "color": colour, "space": "screen", "anchor": anchor, "layer": layer,
            "radius": 10}


def text(size, box, key=None, literal=None):
    out = {"size": size, "color": TEXT, "box": box}
    if key:
        out["key"] = key
    if literal is not None:
        out["text"] = literal
    return out


def picture(name, size, layer, **extra):
    out = {"shape": "image", "image": name + ".png", "size": size, "layer": layer}
    out.update(extra)
    return out


def world_decor(name, position, look):
    return {"name": name, "position": position, "look": look}


def sound(clip, loop=False, autoplay=False, music_volume=False):
    s = {"clip": clip}
    if loop:
        s["loop"] = True
    if autoplay:
        s["autoplay"] = True
    if music_volume:
        s["music"] = True
    return s


def effect_template(name, icon):
    """A short-lived collect effect: the material's icon drifts upward and vanishes."""
    return {"name": name, "template": True,
            "look": picture("icon_" + icon, [0.7, 0.7], 8),
            "behaviours": [{"class": "MoveForward", "fields": {"maxSpeed": -2.0, "timer": 0.6}}]}


def creature(prefix, kind, x, y, speed, fire_delay, template=False):
    """A creature with its weapon; allies aim at enemies, the others at the astronaut.

    Aliens are wildlife: they shoot from closer, so the astronaut can walk away."""
    ally = kind == "Ally"
    colours = {"Enemy": "#d03030", "Ally": "#30a0d0", "alien": "#a040c0"}
    target = "Enemy" if ally else "Player"
    # The int "Dead" is set (to the health, at most 0) only once the creature dies.
    alive = [{"param": "Walk", "bob": 0.08}, {"param": "Damaged", "tint": "#ff8080"},
             {"param": "Dead", "below": 0, "tint": "#7a7a7a", "rotate": 90}]
    obj = {
        "name": prefix, "tag": kind, "position": [x, y],
        "look": picture("creature_" + kind.lower(), [1.1, 1.1], 3, reactions=alive),
        "collider": {"size": [1, 1]},
        "behaviours": [{"class": "NPC", "fields": {
            "speed": speed, "move": 1.0, "animator": prefix, "nameObj": CREATURE_HURT_BY,
            "firingSpt": prefix + "Aim", "soundsNPC": prefix + "Hit", "walkSound": prefix + "Steps",
            "nomeMorto": "Dead"}}],
        "children": [
            {"name": prefix + "Aim",
             "behaviours": [{"class": "Faces", "fields": {"Find": target, "rotSpeed": 120.0}}],
             "children": [{
                 "name": prefix + "Gun", "rotation": 180,
                 "look": {"shape": "rect", "size": [0.18, 0.6], "color": colours[kind], "layer": 4},
                 "sound": sound("shot"),
                 "behaviours": [{"class": "NPCFiring", "fields": {
                     "gunPrefab": "AllyShot" if ally else "EnemyShot", "fireDelay": fire_delay,
                     "bulletOffSet": [0, -1.0], "dis": 4.5 if kind == "alien" else 6.0, "objectTag": target, "shoot": prefix + "Gun"}}]}]},
            {"name": prefix + "Hit", "sound": sound("hit")},
            {"name": prefix + "Steps", "active": False, "sound": sound("walk", loop=True)},
        ],
    }
    if template:
        obj["template"] = True
        del obj["position"]
    return obj


def shot_template(name, tag, colour, speed, solid):
    # The astronaut's side fires round shots, the others diamonds: told apart by shape as well as colour.
    look = {"shape": "circle", "size": [0.28, 0.28], "color": colour, "layer": 6} if tag == "PlayerShot" else {
        "shape": "polygon", "points": [[0, -0.2], [0.14, 0], [0, 0.2], [-0.14, 0]], "color": colour, "layer": 6}
    shot = {"name": name, "template": True, "tag": tag, "look": look,
            "collider": {"size": [0.2, 0.2], "trigger": not solid},
            "behaviours": [{"class": "MoveForward", "fields": {"maxSpeed": speed, "timer": 1.0}}]}
    if solid:
        shot["behaviours"].append({"class": "DamageHandler", "fields": {"health": 1, "nameObj": "Enemy"}})
    return shot


# ---------------------------------------------------------------------------
# The parts every system shares
# ---------------------------------------------------------------------------
def astronaut(system):
    return {
        "name": "Astronaut", "tag": "Player", "position": [0, 0],
        "collider": {"size": [0.8, 1.2]},
        "behaviours": [{"class": "Player", "fields": {
            "moveSpeed": system["moveSpeed"], "animator": "Astronaut",
            "botoes": ["FireButton", "AstronautAim", "ReturnButton"],
            "playerStatus": ["Status" + m.name for m in MATERIALS] + ["StatusScience", "StatusCargo", "StatusHealth"],
            "objetos": ["AstronautBody", "AstronautLander", "ReturnView"],
            "nameObj": PLAYER_HURT_BY, "ativado": False,
            "sounds": ["AstronautHit", "AstronautSteps", "CollectDataSound", "CollectLiquidSound",
                       "CollectCarbonSound", "CollectOreSound"],
            "audioo": "evaWalk",
            "particulas": [m.name + "Effect" for m in MATERIALS] + ["ScienceEffect"],
            "spawnDistance": 2.0}}],
        "children": [
            {"name": "AstronautBody", "look": picture("astronaut", [0.9, 1.35], 4, reactions=[
                {"param": "isWalking", "bob": 0.07}, {"param": "Damaged", "tint": "#ff7070"},
                {"param": "Dead", "rotate": 90, "tint": "#707070"}]),
             "children": [world_decor("AstronautJetpack", [0, -0.75], {
                 "shape": "polygon", "points": [[-0.15, 0], [0.15, 0], [0, -0.35]], "color": "#7ad0ff", "layer": 3,
                 "reactions": [{"param": "isEVA", "visible": True}, {"param": "isEVA", "blink": 4}]})]},
            {"name": "AstronautLander", "active": False, "position": [0, 1.5],
             "look": {"shape": "polygon", "points": [[-1, -0.6], [1, -0.6], [0.6, 0.7], [-0.6, 0.7]], "color": "#d8dde6",
                      "layer": 4},
             "children": [world_decor("AstronautLanderWindow", [0, 0.1], {"shape": "circle", "size": [0.5, 0.5],
                                                                           "color": "#2a4a8a", "layer": 5}),
                          world_decor("AstronautLanderLegs", [0, -0.8], {
                              "shape": "line", "points": [[-1.1, -0.3], [-0.7, 0.2], [0.7, 0.2], [1.1, -0.3]],
                              "color": "#8894a6", "lineWidth": 0.12, "layer": 4})]},
            {"name": "AstronautAim", "active": False,
             "behaviours": [{"class": "Faces", "fields": {"Find": "Enemy", "rotSpeed": 360.0}}],
             "children": [{
                 "name": "AstronautGun", "rotation": 180,
                 "look": {"shape": "rect", "size": [0.18, 0.7], "color": "#5a6476", "layer": 5},
                 "sound": sound("shot"),
                 "children": [world_decor("AstronautMuzzleFlash", [0, -0.5], {
                     "shape": "circle", "size": [0.4, 0.4], "color": "#ffe070", "layer": 6,
                     "reactions": [{"param": "Fire", "above": 0.15, "visible": True}]})],
                 "behaviours": [{"class": "PlayerShooting", "fields": {
                     "animator": "AstronautGun", "gunPrefab": "PlayerShot", "bulletOffSet": [0, -1.0],
                     "fireDelay": 0.25, "shoot": "AstronautGun"}}]}]},
            {"name": "AstronautHit", "sound": sound("hit")},
            {"name": "AstronautSteps", "sound": sound("walk", loop=True)},
            {"name": "CollectDataSound", "sound": sound("collect")},
            {"name": "CollectLiquidSound", "sound": sound("water")},
            {"name": "CollectCarbonSound", "sound": sound("gain")},
            {"name": "CollectOreSound", "sound": sound("collect")},
        ],
    }


class HudSlot(NamedTuple):
    """An item of the status display: its icon with its tip and its box, which shows the widest text the
    astronaut writes there; regular (icon x, box x, box width) and compact (icon x, box x, box width, y)."""
    name: str
    icon: str
    tip: str
    placeholder: str
    icon_x: float
    box_x: float
    width: int
    small_icon_x: float
    small_box_x: float
    small_width: int
    small_y: int


def hud_slots():
    """Where the status display's items stand. Regular: one row under the top edge; compact: the six
    materials, then science, cargo and health under them."""
    names = ["Status" + m.name for m in MATERIALS] + ["StatusScience", "StatusCargo", "StatusHealth"]
    icons = ["icon_" + i for i in ICONS] + ["icon_science", "icon_cargo", "condition_well"]
    tips = [game_tables.icon_tip(i) for i in ICONS + ["science", "cargo"]] + ["tip.health"]
    texts = ["9999"] * 7 + ["999/999", "999"]
    widths, cwidths = [56] * 7 + [84, 48], [44] * 7 + [66, 40]
    out, x, cx = [], 8, 8
    for i, name in enumerate(names):
        if i == 6:
            cx = 8  # the second compact row
        cy = -22 if i < 6 else -58
        out.append(HudSlot(name, icons[i], tips[i], texts[i], x + 15, x + 34 + widths[i] / 2, widths[i],
                           cx + 10, cx + 22 + cwidths[i] / 2, cwidths[i], cy))
        x += 34 + widths[i] + 10
        cx += 22 + cwidths[i] + 6
    return out


class Arrow(NamedTuple):
    """An arrow button of the astronaut: the Player's operations on press and release, its key, where it
    stands (regular and compact) and its triangle, pointing its way."""
    name: str
    press: str
    release: str
    key: str
    at: list
    small_at: list
    points: list


# Regular 84 units and compact 60 apart by 8, in the bottom-left corner under the left thumb.
ARROWS = [Arrow("ButtonLeft", "EsquerdaTrue", "EsquerdaFalse", "Left", [58, 142], [38, 106],
                [[14, -20], [14, 20], [-18, 0]]),
          Arrow("ButtonRight", "DireitaTrue", "DireitaFalse", "Right", [242, 142], [174, 106],
                [[-14, -20], [-14, 20], [18, 0]]),
          Arrow("ButtonUp", "CimaTrue", "CimaFalse", "Up", [150, 234], [106, 174], [[-20, -14], [20, -14], [0, 18]]),
          Arrow("ButtonDown", "BaixoTrue", "BaixoFalse", "Down", [150, 50], [106, 38],
                [[-20, 14], [20, 14], [0, -18]])]


class CollectButton(NamedTuple):
    """A collect button: the Player's operation, the button's name, its word's key and its icon."""
    operation: str
    name: str
    key: str
    icon: str


COLLECT_BUTTONS = [CollectButton(m.collect, "Collect" + m.name + "Button", "surface.collect." + ICONS[i], ICONS[i])
                   for i, m in enumerate(MATERIALS)] + [
    CollectButton("ColetarDadosCientificos", "CollectScienceButton", "surface.science", "science")]


def hud():
    objs = []
    for a in ARROWS:
        objs.append({"name": a.name, "position": a.at, "look": screen([84, 84], "#1b2740e6", "bottomLeft"),
                     "layout": compact(position=a.small_at, size=[60, 60], radius=8),
                     "button": {"target": "Astronaut", "press": a.press, "release": a.release, "key": a.key},
                     "children": [dict(world_decor(a.name + "Arrow", [0, 0], {
                         "shape": "polygon", "points": a.points, "color": TEXT, "space": "screen", "layer": 11}),
                         layout=compact(scale=[0.75, 0.75]))]})
    # Fire under the right thumb, the collect buttons above and beside it.
    objs.append({"name": "FireButton", "position": [-90, 90],
                 "look": screen([130, 130], "#8c2a2a", "bottomRight", "circle"),
                 "label": text(24, [110, 40], "surface.fire"),
                 "layout": compact(position=[-50, 50], size=[84, 84], text=16, box=[72, 28]),
                 "button": {"target": "AstronautGun", "press": "Shooting", "key": "Space"}})
    objs.append({"name": "ReturnButton", "position": [-108, -112], "look": screen([200, 56], "#1d6a44", "topRight"),
                 "label": text(20, [186, 48], "surface.return"),
                 "layout": compact(position=[-124, -30], size=[128, 44], radius=8, text=15, box=[120, 40]),
                 "button": {"target": "Astronaut", "click": "ReturnToGenerationShip", "key": "R"}})
    for i, b in enumerate(COLLECT_BUTTONS):
        # Regular: two columns of three above the fire button, the science data on top of the first.
        # Compact: three columns of two above it, the science data beside it.
        at = [-100 - 190 * (i // 3), 240 + 70 * (i % 3)] if i < 6 else [-100, 450]
        cat = [-70 - 132 * (i % 3), 122 + 52 * (i // 3)] if i < 6 else [-162, 50]
        objs.append({"name": b.name, "active": False, "position": at,
                     "look": screen([180, 60], "#2a5a8c", "bottomRight"),
                     "layout": compact(position=cat, size=[124, 44], radius=8),
                     # One collect key for all: only the deposits in reach show their button and
                     # the key takes the topmost (letters of their own clashed with WASD and M).
                     # Held, it collects again and again while the deposit stays in reach.
                     "button": {"target": "Astronaut", "click": b.operation, "key": "E", "repeat": True},
                     "children": [dict(world_decor(b.name + "Icon", [-62, 0],
                                                   dict(picture("icon_" + b.icon, [38, 38], 11), space="screen")),
                                       layout=compact(position=[-46, 0], size=[24, 24])),
                                  {"name": b.name + "Caption", "position": [22, 0], "label": text(18, [118, 50], b.key),
                                   "layout": compact(position=[14, 0], text=15, box=[88, 40])}]})
    for h in hud_slots():
        objs.append({"name": h.name + "Caption", "position": [h.icon_x, -32],
                     "look": dict(picture(h.icon, [30, 30], 11), space="screen", anchor="topLeft", tip=h.tip),
                     "layout": compact(position=[h.small_icon_x, h.small_y], size=[20, 20])})
        objs.append({"name": h.name, "position": [h.box_x, -32], "look": screen([h.width, 44], HUD_FILL, "topLeft"),
                     "label": text(18, [h.width - 4, 40], literal=h.placeholder),
                     "layout": compact(position=[h.small_box_x, h.small_y], size=[h.small_width, 30], radius=6,
                                       text=15, box=[h.small_width - 2, 28])})
    objs.append({"name": "HudStrip", "position": [0, -32], "look": screen([2600, 64], "#0e1524b0", "top", "rect", 9),
                 "layout": compact(position=[0, -40], size=[2600, 80])})
    # The riot's kill counter under the status display, shown by ConflictNotice during a conflict only.
    objs.append({"name": "ConflictCounter", "active": False, "position": [158, -116],
                 "look": screen([300, 64], CONFLICT_FILL, "topLeft"),
                 "layout": compact(position=[108, -102], size=[200, 36], radius=8),
                 "children": [dict(world_decor("ConflictCounterIcon", [-120, 0], dict(
                                  picture("creature_enemy", [48, 48], 11), space="screen", tip="tip.hostile")),
                                   layout=compact(position=[-84, 0], size=[26, 26])),
                              {"name": "ConflictCounterCaption", "position": [-20, 0],
                               "label": text(24, [140, 44], "conflict.defeated"),
                               "layout": compact(position=[-20, 0], text=13, box=[96, 32])},
                              {"name": "ConflictCounterKills", "position": [100, 0],
                               "look": screen([92, 48], HUD_FILL, "center", layer=11),
                               "label": text(26, [86, 44], literal="99/20"),
                               "layout": compact(position=[62, 0], size=[60, 28], radius=6, text=15, box=[56, 26])}]})
    # Under the return button: seen only while a near hostile hides the button in a conflict.
    objs.append({"name": "ReturnBlocked", "active": False, "position": [-108, -112],
                 "look": screen([200, 56], CONFLICT_FILL, "topRight", layer=9),
                 "label": text(20, [186, 48], "surface.returnBlocked"),
                 "layout": compact(position=[-124, -30], size=[128, 44], radius=8, text=14, box=[120, 40])})
    objs.append({"name": "ConflictNotice", "behaviours": [{"class": "ConflictNotice", "fields": {
        "shown": ["ConflictCounter", "ReturnBlocked"], "counters": ["ConflictCounterKills"]}}]})
    objs += suit_display() + expedition_cards()
    objs.append({"name": "ReturnView", "active": False, "look": screen([2600, 1500], "#05070d", "center", "rect", 20),
                 "label": text(36, [900, 60], "surface.returning"), "layout": compact(text=24, box=[600, 40])})
    objs.append(sound_button([-36, -32], [-30, -30]))
    return objs


def suit_display():
    """What the suit loses a second against the body, the warning once health runs low, and the notice of a
    tapped deposit (SuitMonitor and Notice; no game rule)."""
    rate = {"name": "SuitRate", "position": [-212, -180], "look": screen([200, 48], HUD_FILL, "topRight"),
            "label": text(18, [190, 44], "surface.suit"),
            "layout": compact(position=[300, -58], size=[112, 30], anchor="topLeft", radius=6, text=14, box=[108, 28])}
    warning = {"name": "SuitWarning", "active": False, "position": [0, -330],
               "look": screen([440, 60], CONFLICT_FILL, "top", layer=12) | {"reactions": [
                   {"param": ALWAYS, "above": -1, "blink": 1.0}]},
               "label": text(20, [420, 56], "surface.lowHealth"),
               "layout": compact(position=[0, -150], size=[220, 40], radius=8, text=12, box=[210, 36])}
    # On a phone it stands where the body's name shows after landing, and over it: the tap is newer.
    collect = {"name": "CollectNotice", "active": False, "position": [0, -260],
               "look": screen([520, 60], NOTICE_FILL, "top", layer=16),
               "label": text(20, [500, 56], "notice.collect.far"),
               "layout": compact(position=[0, -104], size=[220, 40], radius=8, text=12, box=[210, 36]),
               "behaviours": [{"class": "Notice", "fields": {"channel": "collect", "label": "CollectNotice"}}]}
    monitor = {"name": "SuitMonitor", "children": [{"name": "SuitAlarm", "sound": sound("alarm")}],
               "behaviours": [{"class": "SuitMonitor", "fields": {
                   "astronaut": "Astronaut", "rate": "SuitRate", "warning": "SuitWarning", "warningText": "SuitWarning",
                   "alarm": "SuitAlarm"}}]}
    return [rate, warning, collect, monitor]


def expedition_cards():
    """The cards that end an expedition (ExpeditionReport): over the whole scene, taking every touch; on a
    phone the same card, smaller."""
    def card(name, colour, title, caption, prefix, amounts, lines):
        icons = []
        for i, material in enumerate(ICONS):
            x = -375 + 150 * i
            icons.append({"name": "%s%sIcon" % (prefix, MATERIALS[i].name), "position": [x - 40, 20],
                          "look": dict(picture("icon_" + material, [40, 40], 22), space="screen",
                                       tip=game_tables.icon_tip(material))})
            icons.append({"name": "%s%s" % (prefix, MATERIALS[i].name), "position": [x + 26, 20],
                          "look": screen([84, 44], HUD_FILL, "center", layer=22),
                          "label": text(24, [80, 40], literal=amounts)})
        rows = [{"name": name + "Title", "position": [0, 150], "label": text(36, [900, 52], title)},
                {"name": name + "Caption", "position": [0, 80], "label": text(22, [900, 36], caption)}]
        rows += [{"name": n, "position": [0, y], "label": text(22, [900, 40], key)} for n, y, key in lines]
        return {"name": name, "active": False, "look": screen([2600, 1500], colour, "center", "rect", 21),
                "layout": compact(scale=[0.6, 0.6]), "children": rows + icons}
    death = card("DeathCard", "#2a0808", "surface.death.title", "surface.death.hold", "DeathLost", "999.5",
                 [("DeathScience", -60, "surface.death.science"), ("DeathColonists", -110, "surface.death.colonist"),
                  ("DeathBack", -180, "surface.death.back")])
    back = card("ReturnCard", "#05101e", "surface.return.title", "surface.return.hold", "ReturnBrought", "+999.5",
                [("ReturnScience", -60, "surface.return.science")])
    report = {"name": "ExpeditionReport", "behaviours": [{"class": "ExpeditionReport", "fields": {
        "astronaut": "Astronaut", "deathCard": "DeathCard", "lost": ["DeathLost" + m.name for m in MATERIALS],
        "science": "DeathScience", "colonists": "DeathColonists", "returnCard": "ReturnCard",
        "brought": ["ReturnBrought" + m.name for m in MATERIALS], "broughtScience": "ReturnScience"}}]}
    return [death, back, report]


def templates(system):
    objs = [shot_template("PlayerShot", "PlayerShot", "#ffff60", 15.0, True),
            shot_template("AllyShot", "PlayerShot", "#60ffff", 12.0, True),
            shot_template("EnemyShot", "EnemyShot", "#ff6060", 8.0, False),
            {"name": "Explosion", "template": True, "tag": "Hazard",
             "look": {"shape": "circle", "size": [6, 6], "color": "#ff9020aa", "layer": 7},
             "collider": {"size": [6, 6], "trigger": True}, "sound": sound("explosion"),
             "behaviours": [{"class": "MoveForward", "fields": {"maxSpeed": 0.0, "timer": 0.6}},
                            {"class": "SoundOnCreate"}],
             "children": [world_decor("ExplosionCore", [0, 0], {"shape": "circle", "size": [3, 3], "color": "#ffe070",
                                                               "layer": 7})]}]
    objs += [effect_template(m.name + "Effect", ICONS[i]) for i, m in enumerate(MATERIALS)]
    objs.append(effect_template("ScienceEffect", "science"))
    objs.append(creature("EnemyPrefab", "Enemy", 0, 0, system["enemySpeed"], system["enemyFireDelay"], True))
    return objs


# ---------------------------------------------------------------------------
# Bodies
# ---------------------------------------------------------------------------
def ground_marks(p, desc, number):
    """Decor that shows the body's nature: craters, ice, glowing cracks, radioactive spots or stars."""
    nature = body_nature(desc)
    marks = []
    spots = [((i * 7.3 + number * 3.1) % 56 - 28, (i * 5.9 + number * 1.7) % 36 - 18) for i in range(24)]
    for i, (x, y) in enumerate(spots):
        if abs(x) < 3 and abs(y + 2) < 3:
            continue  # keep the landing site clear
        if nature == "belt":
            look = {"shape": "circle", "size": [0.12, 0.12], "color": "#ffffff", "layer": -9}
        elif nature == "ice":
            look = {"shape": "polygon", "points": [[-1.6, 0], [-0.4, 0.8], [1.4, 0.5], [1.2, -0.6], [-0.6, -0.9]],
                    "color": "#f2fbffb0", "layer": -9}
        elif nature in ("hot", "volcanic") and i % 2:
            look = {"shape": "line", "points": [[-1.2, -0.4], [0, 0.3], [1.1, -0.2]], "color": "#ffa040",
                    "lineWidth": 0.12, "layer": -9}
        elif nature == "toxic" and i % 2:
            look = {"shape": "circle", "size": [0.9, 0.9], "color": "#9aff60a0", "layer": -9,
                    "reactions": [{"param": ALWAYS, "above": -1, "blink": 0.5 + 0.1 * (i % 4)}]}
        else:
            look = {"shape": "circle", "size": [1.2 + 0.3 * (i % 3), 1.2 + 0.3 * (i % 3)], "color": "#00000030",
                    "layer": -9}
        marks.append(world_decor("%sMark%d" % (p, i + 1), [round(x, 2), round(y, 2)], look))
    return marks


def body(number, desc, system, star):
    p = "Body%d" % number
    children = [{"name": p + "Ground", "look": {"shape": "rect", "size": [60, 40], "color": desc["ground"],
                                                "layer": -10}},
                world_decor(p + "Sky", [0, 0], {"shape": "rect", "size": [400, 300], "color": system["sky"],
                                                "layer": -20}),
                world_decor(p + "Light", [0, 0], {"shape": "rect", "size": [60, 40], "color": system["light"],
                                                  "layer": -8})]
    children += ground_marks(p, desc, number)
    symbols = [p + "NameSymbol"]
    children.append({"name": p + "NameSymbol", "active": False, "position": [0, -120],
                     "look": screen([380, 56], HUD_FILL, "top", "roundRect", 15),
                     "label": text(30, [360, 48], "body.%s.%d" % (star, number)),
                     "layout": compact(position=[0, -100], size=[220, 36], text=18, box=[210, 32])})
    hazards = body_hazards(desc)
    for i, what in enumerate(hazards):
        symbols.append(p + what + "Symbol")
        # A hazard of the suit shows what it takes against the suit's protection (ExposureRate).
        rate = [{"class": "ExposureRate", "fields": {"hazard": EXPOSURES.index(what), "label": p + what + "Symbol"}}] \
            if what in EXPOSURES else []
        symbol = {"name": p + what + "Symbol", "active": False,
                  "position": [-110 * (len(hazards) - 1) + 220 * i, -200],
                  "look": screen([210, 56], HUD_FILL, "top", "roundRect", 15),
                  "label": text(16, [140, 50], "surface.symbol." + what.lower()),
                  "layout": compact(position=[-70 * (len(hazards) - 1) + 140 * i, -142], size=[132, 40],
                                    text=12, box=[90, 36]),
                  "children": [dict(world_decor(p + what + "SymbolIcon", [-78, 0], dict(
                      picture("hazard_" + what.lower(), [40, 40], 16), space="screen")),
                      layout=compact(position=[-50, 0], size=[22, 22]))]}
        if rate:
            symbol["behaviours"] = rate
        children.append(symbol)
    for i, d in enumerate(desc["deposits"]):
        material = MATERIAL_INDEX[d.material]
        extra = [world_decor("%sDeposit%dData" % (p, i + 1), [0.7, 0.7], picture("icon_science", [0.7, 0.7], 2))] \
            if d.science > 0 else []
        deposit = "%sDeposit%d" % (p, i + 1)
        # The ring shows the reach within which its collect button shows (CollectResources' dist);
        # a tap on the deposit says what it holds and whether it is in reach (DepositSign).
        ring = world_decor(deposit + "Reach", [0, 0], {"shape": "circle", "size": [2 * REACH, 2 * REACH],
                                                       "color": "#ffffff40", "filled": False, "lineWidth": 0.06,
                                                       "layer": 0})
        children.append({"name": deposit, "position": [d.x, d.y],
                         "look": picture("deposit_" + ICONS[material], [1.8, 1.8], 1),
                         "button": {"target": deposit, "click": "Tapped"},
                         "children": [ring] + extra,
                         "behaviours": [{"class": "CollectResources", "fields": {
                             "player": "Astronaut", "botao": "Collect" + d.material + "Button", "dist": REACH,
                             "valorEstatico": d.gain, "botaoDadoC": "CollectScienceButton",
                             "dadoCValorEstatico": max(d.science, 2), "clicked": d.science > 0}},
                                        {"class": "DepositSign", "fields": {"name": "surface.collect." + ICONS[material]}}]})
    children.append(world_decor(p + "LandingPad", [0, -2.5], {"shape": "circle", "size": [3, 1.4],
                                                               "color": "#d8dde680", "layer": 0}))
    children.append({"name": p + "Beacon", "position": [0, -2.5],
                     "look": {"shape": "polygon", "points": [[-0.1, -0.5], [0.1, -0.5], [0.1, 0.6], [-0.1, 0.6]],
                              "color": "#ffffff", "layer": 1},
                     "behaviours": [{"class": "Distance", "fields": {
                         "ativarIsso": [p + "BeaconInfo"], "player": "Astronaut", "distance": 3.0}}],
                     "children": [{"name": p + "BeaconInfo", "active": False, "position": [0, -1.7],
                                   "look": {"shape": "roundRect", "size": [8.6, 1.5], "color": HUD_FILL, "radius": 0.2,
                                            "layer": 12},
                                   # 0.5 world units: 12.9 CSS px on a screen 360 CSS px high
                                   "label": text(0.5, [8.4, 1.4], "surface.beacon")},
                                  world_decor(p + "BeaconFlag", [0.35, 0.4], {
                                      "shape": "polygon", "points": [[-0.25, -0.2], [0.35, 0], [-0.25, 0.2]],
                                      "color": "#ffd23c", "layer": 1,
                                      "reactions": [{"param": ALWAYS, "above": -1, "bob": 0.05}]})]})
    for i, volcano in enumerate(desc["volcanoes"]):
        v = "%sVolcano%d" % (p, i + 1)
        children.append({"name": v, "position": [volcano.x, volcano.y],
                         "look": {"shape": "polygon", "points": [[-1.6, -1], [1.6, -1], [0.4, 1.2], [-0.4, 1.2]],
                                  "color": "#4a2418", "layer": 2},
                         "behaviours": [{"class": "Vulcao", "fields": {
                             "vulcao": v + "Lava", "timer": [0.0, 0.0], "valorRandomico": volcano.quiet}}],
                         "children": [world_decor(v + "Crater", [0, 1.1], {"shape": "circle", "size": [0.9, 0.35],
                                                                          "color": "#ff7020", "layer": 3}),
                                      {"name": v + "Lava", "active": False, "tag": "Hazard",
                                       "look": {"shape": "circle", "size": [3, 3], "color": "#ff4000cc", "layer": 3,
                                                "reactions": [{"param": ALWAYS, "above": -1, "blink": 3}]},
                                       "collider": {"size": [3, 3], "trigger": True},
                                       "children": [world_decor(v + "LavaCore", [0, 0], {
                                           "shape": "circle", "size": [1.6, 1.6], "color": "#ffd040", "layer": 3})]}]})
    for i, (x, y) in enumerate(desc["asteroids"]):
        a = "%sAsteroid%d" % (p, i + 1)
        children.append({"name": a, "position": [x, y],
                         "look": {"shape": "polygon", "points": [[-0.8, -0.5], [0.2, -0.9], [0.9, 0.1],
                                                                 [0.3, 0.8], [-0.7, 0.6]],
                                  "color": "#8a7a68", "layer": 2},
                         "children": [world_decor(a + "Crater", [0.1, 0.1], {"shape": "circle", "size": [0.4, 0.4],
                                                                            "color": "#5a4e42", "layer": 2})],
                         "behaviours": [{"class": "Asteroid", "fields": {"explosion": "Explosion",
                                                                         "distanceBetween": 3.0}},
                                        {"class": "Spin", "fields": {"speed": 20.0 + 10 * i}}]})
    for i, c in enumerate(desc["creatures"]):
        children.append(creature("%s%s%d" % (p, c.kind.capitalize(), i + 1), c.kind, c.x, c.y, c.speed, c.fire_delay))
    if desc["spawner"]:
        x, y = desc["spawner"]
        children.append({"name": p + "Nest", "position": [x, y],
                         "look": {"shape": "circle", "size": [2.5, 2.5], "color": "#5a1616", "layer": 1},
                         "children": [world_decor(p + "NestMouth", [0, 0], {"shape": "circle", "size": [1.3, 1.3],
                                                                           "color": "#1a0606", "layer": 1})],
                         "behaviours": [{"class": "Spawner", "fields": {
                             "spawnThisPrefab": "EnemyPrefab", "fireDelay": system["spawnDelay"],
                             "spawnDistance": 3.0}}]})
    return {"name": p, "active": False,
            "behaviours": [{"class": "BodyNeedResource", "fields": {
                "valoresGastos": desc["costs"], "simbolos": symbols, "timer": 7.5,
                "radiation": desc["radiation"], "temperature": desc["temperature"],
                "necessario": desc["necessario"], "isOuterSpace": desc["outer"]}}],
            "children": children}


def scene(name, system, music):
    objs = [{"name": "GameManager", "behaviours": [{"class": "GameManager"}]}]
    # A camera of y scale 1.4 shows 14 world units of height: room to see what comes.
    objs.append({"name": "Main Camera", "position": [0, 0, -10], "scale": [1.4, 1.4, 1],
                 "behaviours": [{"class": "CameraFollow"}]})
    objs.append({"name": "Music", "sound": sound(music, loop=True, autoplay=True, music_volume=True)})
    # The astronaut comes before the bodies: its creation clears EVA, the body's sets it.
    objs.append(astronaut(system))
    objs += hud()
    objs += templates(system)
    bodies = [body(i + 1, b, system, name) for i, b in enumerate(system["bodies"])]
    objs.append({"name": "BodySelector", "behaviours": [{"class": "SelectBody",
                                                         "fields": {"bodies": [b["name"] for b in bodies]}}]})
    objs += bodies
    return {"objects": objs + session_controls.controls("surface") + logbook_parts.surface_objects("Astronaut")}


def main():
    parser = argparse.ArgumentParser(description="Writes the star-system scenes.")
    parser.add_argument("--tables", required=True, help="the game's tables (tools/print_tables.cpp prints them)")
    parser.add_argument("--out", type=pathlib.Path, default=OUT, help="folder to write to (default: assets/scenes)")
    args = parser.parse_args()
    tables = game_tables.load(args.tables)
    game_tables.check_systems(tables, SYSTEMS)
    args.out.mkdir(parents=True, exist_ok=True)
    for star in tables["stars"]:
        content = json.dumps(scene(star["name"], SYSTEMS[star["name"]], star["music"]), indent=1, ensure_ascii=False)
        (args.out / (star["name"] + ".json")).write_text(content + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
