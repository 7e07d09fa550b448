#!/usr/bin/env python3
"""Writes the four star-system scenes (assets/scenes/Rigel.json and siblings).

Every system shares one astronaut, one heads-up display and one set of
templates; only the bodies differ. The SYSTEMS table below holds what makes
each system worth a landing: landing costs, exposure, sickness threshold,
deposits and their gain bounds, hazards and creatures.

Run from the repository root:  python3 tools/make_surface_scenes.py
"""

import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scenes"

# Tags of the harmful objects, read by the astronaut's and the creatures' contact rules.
PLAYER_HURT_BY = ["Enemy", "EnemyShot", "Hazard"]      # collision -0.5, trigger -3, trigger -4
CREATURE_HURT_BY = ["PlayerShot", "Hazard", "Hazard"]  # collision -2, trigger -1 and -3 (lava and blasts)

MATERIALS = [  # (collect operation, short name, colour), in RawResource order
    ("ColetarCarbono", "Carbon", "#3a3a3a"),
    ("ColetarAgua", "Water", "#3f8fe0"),
    ("ColetarHidrogenio", "Hydrogen", "#b0e0ff"),
    ("ColetarMetal", "Metal", "#a0a0b0"),
    ("ColetarHelio3", "Helium3", "#f0d060"),
    ("ColetarUranio", "Uranium", "#50e050"),
]
SYMBOLS = ["C", "H2O", "H2", "Fe", "He3", "U"]

# ---------------------------------------------------------------------------
# The systems. Deposits: (material index, x, y, gain bound, science bound or 0).
# Creatures: (kind, x, y, speed, fire delay); aliens keep beyond the chase band of the
# landing site (16 or more away) and only come for an astronaut who walks toward them.
# Volcanoes: (x, y, quiet-phase bounds).
# ---------------------------------------------------------------------------
SYSTEMS = {
    # The home system: cheap, mild, small yields.
    "Rigel": {
        "moveSpeed": 1.8, "enemySpeed": 1.5, "enemyFireDelay": 2.5, "spawnDelay": 25.0,
        "bodies": [
            {"name": "Rigel I", "ground": "#8a6d4b", "costs": [5, 5, 0, 0, 0], "radiation": 0.02,
             "temperature": [0.01, 0.0], "necessario": 90, "outer": False,
             "deposits": [(0, 5, 2, 4, 3), (1, -6, 3, 4, 0), (3, 8, -4, 3, 0)],
             "creatures": [("alien", -14, -9, 1.2, 5.0)], "volcanoes": [], "asteroids": [], "spawner": None},
            {"name": "Rigel II", "ground": "#7a3b2e", "costs": [8, 6, 1, 1, 0], "radiation": 0.03,
             "temperature": [0.0, 0.04], "necessario": 80, "outer": False,
             "deposits": [(2, 6, 3, 4, 4), (4, -7, -3, 3, 0), (5, 9, 6, 3, 0)],
             "creatures": [("Ally", -3, 5, 1.4, 2.0), ("Enemy", 12, -8, 1.5, 2.5)],
             "volcanoes": [(-9, 6, [20, 35]), (4, -9, [25, 40])], "asteroids": [], "spawner": (22, 8)},
            {"name": "Rigel Belt", "ground": "#101020", "costs": [10, 4, 0, 0, 2], "radiation": 0.08,
             "temperature": [0.02, 0.0], "necessario": 95, "outer": True,
             "deposits": [(3, 6, -2, 5, 5), (5, -6, 4, 3, 0), (0, 2, 8, 3, 0)],
             "creatures": [], "volcanoes": [], "asteroids": [(4, 4), (-5, -3), (9, 2), (-2, 9)], "spawner": None},
        ],
    },
    # The dearest journey: harsh bodies with the richest deposits.
    "Mintaka": {
        "moveSpeed": 1.6, "enemySpeed": 2.4, "enemyFireDelay": 1.5, "spawnDelay": 15.0,
        "bodies": [
            {"name": "Mintaka I", "ground": "#5a4a3a", "costs": [15, 10, 3, 3, 3], "radiation": 0.12,
             "temperature": [0.05, 0.0], "necessario": 60, "outer": False,
             "deposits": [(0, 5, 3, 8, 10), (1, -5, -4, 8, 0), (2, 8, -6, 7, 0), (3, -9, 5, 8, 0)],
             "creatures": [("Enemy", 13, 6, 2.4, 1.5), ("alien", -13, -10, 2.0, 3.0)],
             "volcanoes": [], "asteroids": [], "spawner": (20, -10)},
            {"name": "Mintaka II", "ground": "#8c2f1a", "costs": [20, 12, 2, 2, 4], "radiation": 0.1,
             "temperature": [0.0, 0.12], "necessario": 55, "outer": False,
             "deposits": [(4, 6, 2, 8, 12), (5, -6, 5, 8, 0), (3, 3, -8, 7, 0)],
             "creatures": [("alien", -16, 4, 2.2, 3.0), ("alien", 12, -11, 2.2, 3.0)],
             "volcanoes": [(-4, -4, [10, 20]), (9, 7, [10, 20]), (-10, 8, [12, 22])], "asteroids": [],
             "spawner": (-22, 0)},
            {"name": "Mintaka Drift", "ground": "#050510", "costs": [18, 8, 0, 0, 5], "radiation": 0.2,
             "temperature": [0.0, 0.0], "necessario": 70, "outer": True,
             "deposits": [(5, 7, 3, 10, 15), (4, -7, -3, 9, 0)],
             "creatures": [], "volcanoes": [],
             "asteroids": [(3, 3), (-4, 2), (6, -4), (-2, -6), (8, 8), (-8, 7)], "spawner": None},
            {"name": "Mintaka IV", "ground": "#c8d8e8", "costs": [12, 10, 4, 0, 2], "radiation": 0.05,
             "temperature": [0.15, 0.0], "necessario": 65, "outer": False,
             "deposits": [(1, 5, -3, 10, 8), (2, -6, 4, 9, 0), (0, 9, 7, 6, 0)],
             "creatures": [("Ally", -3, -4, 2.0, 1.5), ("alien", 15, -6, 2.0, 3.0)],
             "volcanoes": [], "asteroids": [], "spawner": None},
        ],
    },
    # Mid-way in price: moderate exposure and yields, one volcano, one belt.
    "Alnilam": {
        "moveSpeed": 1.9, "enemySpeed": 1.8, "enemyFireDelay": 2.0, "spawnDelay": 20.0,
        "bodies": [
            {"name": "Alnilam I", "ground": "#6b7b4b", "costs": [8, 8, 2, 1, 1], "radiation": 0.05,
             "temperature": [0.03, 0.02], "necessario": 75, "outer": False,
             "deposits": [(0, 5, 3, 5, 6), (1, -6, -3, 6, 0), (3, 8, -5, 5, 0)],
             "creatures": [("alien", -14, 8.5, 1.6, 4.0), ("Ally", 3, -6, 1.8, 2.0), ("Enemy", 14, 4, 1.8, 2.0)],
             "volcanoes": [(-5, -8, [18, 30])], "asteroids": [], "spawner": (21, -6)},
            {"name": "Alnilam Belt", "ground": "#0a0a18", "costs": [10, 6, 0, 0, 3], "radiation": 0.1,
             "temperature": [0.0, 0.0], "necessario": 85, "outer": True,
             "deposits": [(4, 6, 2, 6, 8), (5, -5, 5, 5, 0), (2, 3, -7, 5, 0)],
             "creatures": [], "volcanoes": [], "asteroids": [(4, -2), (-4, -4), (7, 6), (-7, 1), (1, 8)],
             "spawner": None},
        ],
    },
    # Hot and well defended, good yields of the rare materials.
    "Alnitak": {
        "moveSpeed": 1.7, "enemySpeed": 2.0, "enemyFireDelay": 1.8, "spawnDelay": 18.0,
        "bodies": [
            {"name": "Alnitak I", "ground": "#a04a20", "costs": [12, 8, 2, 2, 2], "radiation": 0.07,
             "temperature": [0.0, 0.08], "necessario": 70, "outer": False,
             "deposits": [(5, 6, 3, 7, 8), (4, -6, -2, 6, 0), (3, 7, -7, 6, 0)],
             "creatures": [("Enemy", 12, 9, 2.0, 1.8), ("alien", -14, -8.5, 1.8, 3.5)],
             "volcanoes": [(-6, 6, [15, 25]), (9, -2, [15, 25])], "asteroids": [], "spawner": (-20, 10)},
            {"name": "Alnitak II", "ground": "#4b6b8a", "costs": [10, 10, 3, 2, 2], "radiation": 0.04,
             "temperature": [0.06, 0.0], "necessario": 72, "outer": False,
             "deposits": [(0, 5, -3, 6, 6), (1, -6, 4, 7, 0), (2, 8, 6, 6, 0)],
             "creatures": [("Ally", -4, -5, 1.8, 1.8), ("alien", 13, -10, 1.8, 3.5)],
             "volcanoes": [], "asteroids": [], "spawner": None},
            {"name": "Alnitak Reach", "ground": "#08080f", "costs": [14, 6, 0, 0, 4], "radiation": 0.15,
             "temperature": [0.0, 0.0], "necessario": 80, "outer": True,
             "deposits": [(3, 6, 3, 8, 10), (5, -7, -2, 8, 0), (4, 2, -8, 7, 0)],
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
            "radius": 8}


def sound(clip, loop=False, autoplay=False):
    s = {"clip": clip}
    if loop:
        s["loop"] = True
    if autoplay:
        s["autoplay"] = True
    return s


def effect_template(name, colour):
    """A short-lived collect effect that drifts upward and vanishes."""
    return {"name": name, "template": True,
            "look": {"shape": "circle", "size": [0.4, 0.4], "color": colour, "layer": 5},
            "behaviours": [{"class": "MoveForward", "fields": {"maxSpeed": -2.0, "timer": 0.6}}]}


def creature(prefix, kind, x, y, speed, fire_delay, template=False):
    """A creature with its weapon; allies aim at enemies, the others at the astronaut.

    Aliens are wildlife: they shoot from closer, so the astronaut can walk away."""
    ally = kind == "Ally"
    colours = {"Enemy": "#d03030", "Ally": "#30a0d0", "alien": "#a040c0"}
    target = "Enemy" if ally else "Player"
    obj = {
        "name": prefix, "tag": kind, "position": [x, y],
        "look": {"shape": "rect", "size": [1, 1], "color": colours[kind], "layer": 3},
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
                 "look": {"shape": "rect", "size": [0.2, 0.6], "color": "#202020", "layer": 4},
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
    shot = {"name": name, "template": True, "tag": tag,
            "look": {"shape": "circle", "size": [0.2, 0.2], "color": colour, "layer": 6},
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
            "playerStatus": ["Status" + m[1] for m in MATERIALS] + ["StatusScience", "StatusCargo", "StatusHealth"],
            "objetos": ["AstronautBody", "AstronautLander", "ReturnView"],
            "nameObj": PLAYER_HURT_BY, "ativado": False,
            "sounds": ["AstronautHit", "AstronautSteps", "CollectDataSound", "CollectLiquidSound",
                       "CollectCarbonSound", "CollectOreSound"],
            "audioo": "evaWalk",
            "particulas": [m[1] + "Effect" for m in MATERIALS] + ["ScienceEffect"],
            "spawnDistance": 2.0}}],
        "children": [
            {"name": "AstronautBody", "look": {"shape": "roundRect", "size": [0.8, 1.2], "color": "#f0f0f0",
                                               "radius": 0.2, "layer": 4}},
            {"name": "AstronautLander", "active": False, "position": [0, 1.5],
             "look": {"shape": "polygon", "points": [[-1, -1], [1, -1], [0, 1.5]], "color": "#c0c0c0", "layer": 4}},
            {"name": "AstronautAim", "active": False,
             "behaviours": [{"class": "Faces", "fields": {"Find": "Enemy", "rotSpeed": 360.0}}],
             "children": [{
                 "name": "AstronautGun", "rotation": 180,
                 "look": {"shape": "rect", "size": [0.2, 0.7], "color": "#404040", "layer": 5},
                 "sound": sound("shot"),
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


def hud():
    objs = []
    arrows = [("ButtonLeft", "<", "EsquerdaTrue", "EsquerdaFalse", "Left", [60, 110]),
              ("ButtonRight", ">", "DireitaTrue", "DireitaFalse", "Right", [220, 110]),
              ("ButtonUp", "^", "CimaTrue", "CimaFalse", "Up", [140, 190]),
              ("ButtonDown", "v", "BaixoTrue", "BaixoFalse", "Down", [140, 40])]
    for name, text, press, release, key, pos in arrows:
        objs.append({"name": name, "position": pos, "look": screen([70, 70], "#ffffff55", "bottomLeft"),
                     "label": {"text": text, "size": 36},
                     "button": {"target": "Astronaut", "press": press, "release": release, "key": key}})
    objs.append({"name": "FireButton", "position": [-80, 80], "look": screen([100, 100], "#d0303088", "bottomRight"),
                 "label": {"key": "surface.fire", "size": 24},
                 "button": {"target": "AstronautGun", "press": "Shooting", "key": "Space"}})
    objs.append({"name": "ReturnButton", "position": [-110, -110], "look": screen([160, 50], "#30a03088", "topRight"),
                 "label": {"key": "surface.return", "size": 20},
                 "button": {"target": "Astronaut", "click": "ReturnToGenerationShip", "key": "R"}})
    keys = ["C", "W", "H", "M", "J", "U"]
    for i, (op, short, colour) in enumerate(MATERIALS):
        objs.append({"name": "Collect" + short + "Button", "active": False, "position": [-80, 170 + 65 * i],
                     "look": screen([110, 60], colour + "cc", "bottomRight"),
                     "label": {"text": SYMBOLS[i], "size": 28},
                     "button": {"target": "Astronaut", "click": op, "key": keys[i]}})
    objs.append({"name": "CollectScienceButton", "active": False, "position": [-215, 170],
                 "look": screen([130, 60], "#e0e0ffcc", "bottomRight"),
                 "label": {"key": "surface.science", "size": 18},
                 "button": {"target": "Astronaut", "click": "ColetarDadosCientificos", "key": "D"}})
    captions = SYMBOLS + [None, None, None]
    caption_keys = {6: "surface.status.science", 7: "surface.status.cargo", 8: "surface.status.health"}
    names = ["Status" + m[1] for m in MATERIALS] + ["StatusScience", "StatusCargo", "StatusHealth"]
    for i, name in enumerate(names):
        label = {"text": captions[i], "size": 16} if captions[i] else {"key": caption_keys[i], "size": 16}
        objs.append({"name": name + "Caption", "position": [55 + 95 * i, -25],
                     "look": screen([90, 26], "#00000088", "topLeft", shape="rect"), "label": label})
        objs.append({"name": name, "position": [55 + 95 * i, -56],
                     "look": screen([90, 30], "#00000088", "topLeft", shape="rect"),
                     "label": {"text": "0", "size": 20}})
    objs.append({"name": "ReturnView", "active": False, "look": screen([1280, 720], "#000000cc", "center", "rect", 20),
                 "label": {"key": "surface.returning", "size": 36}})
    return objs


def templates(system):
    objs = [shot_template("PlayerShot", "PlayerShot", "#ffff60", 15.0, True),
            shot_template("AllyShot", "PlayerShot", "#60ffff", 12.0, True),
            shot_template("EnemyShot", "EnemyShot", "#ff6060", 8.0, False),
            {"name": "Explosion", "template": True, "tag": "Hazard",
             "look": {"shape": "circle", "size": [6, 6], "color": "#ff9020aa", "layer": 7},
             "collider": {"size": [6, 6], "trigger": True},
             "behaviours": [{"class": "MoveForward", "fields": {"maxSpeed": 0.0, "timer": 0.6}}]}]
    objs += [effect_template(m[1] + "Effect", m[2]) for m in MATERIALS]
    objs.append(effect_template("ScienceEffect", "#e0e0ff"))
    objs.append(creature("EnemyPrefab", "Enemy", 0, 0, system["enemySpeed"], system["enemyFireDelay"], True))
    return objs


# ---------------------------------------------------------------------------
# Bodies
# ---------------------------------------------------------------------------
def body(number, desc, system):
    p = "Body%d" % number
    children = [{"name": p + "Ground", "look": {"shape": "rect", "size": [60, 40], "color": desc["ground"],
                                                "layer": -10}}]
    symbols = [p + "NameSymbol"]
    children.append({"name": p + "NameSymbol", "active": False, "position": [0, -120],
                     "look": screen([360, 50], "#00000099", "top", "rect", 15),
                     "label": {"text": desc["name"], "size": 30}})
    hazards = [("Radiation", desc["radiation"] >= 0.08, "#e0e020"), ("Cold", desc["temperature"][0] >= 0.05, "#60c0ff"),
               ("Heat", desc["temperature"][1] >= 0.05, "#ff6020"), ("Space", desc["outer"], "#c0c0ff")]
    for i, (what, shown, colour) in enumerate(h for h in hazards if h[1]):
        symbols.append(p + what + "Symbol")
        children.append({"name": p + what + "Symbol", "active": False, "position": [-60 + 60 * i, -180],
                         "look": screen([50, 50], colour, "top", "circle", 15),
                         "label": {"key": "surface.symbol." + what.lower(), "size": 12}})
    for i, (material, x, y, bound, science) in enumerate(desc["deposits"]):
        short = MATERIALS[material][1]
        children.append({"name": "%sDeposit%d" % (p, i + 1), "position": [x, y],
                         "look": {"shape": "circle", "size": [1.6, 1.6], "color": MATERIALS[material][2], "layer": 1},
                         "behaviours": [{"class": "CollectResources", "fields": {
                             "player": "Astronaut", "botao": "Collect" + short + "Button", "dist": 3.0,
                             "valorEstatico": bound, "botaoDadoC": "CollectScienceButton",
                             "dadoCValorEstatico": max(science, 2), "clicked": science > 0}}]})
    children.append({"name": p + "Beacon", "position": [0, -2.5],
                     "look": {"shape": "rect", "size": [0.4, 1.0], "color": "#ffffff", "layer": 1},
                     "behaviours": [{"class": "Distance", "fields": {
                         "ativarIsso": [p + "BeaconInfo"], "player": "Astronaut", "distance": 3.0}}],
                     "children": [{"name": p + "BeaconInfo", "active": False, "position": [0, 1.5],
                                   "label": {"key": "surface.beacon", "size": 0.3, "box": [6, 1]}}]})
    for i, (x, y, bounds) in enumerate(desc["volcanoes"]):
        v = "%sVolcano%d" % (p, i + 1)
        children.append({"name": v, "position": [x, y],
                         "look": {"shape": "polygon", "points": [[-1.5, -1], [1.5, -1], [0, 1.5]],
                                  "color": "#5a2a1a", "layer": 2},
                         "behaviours": [{"class": "Vulcao", "fields": {
                             "vulcao": v + "Lava", "timer": [0.0, 0.0], "valorRandomico": bounds}}],
                         "children": [{"name": v + "Lava", "active": False, "tag": "Hazard",
                                       "look": {"shape": "circle", "size": [3, 3], "color": "#ff4000cc", "layer": 2},
                                       "collider": {"size": [3, 3], "trigger": True}}]})
    for i, (x, y) in enumerate(desc["asteroids"]):
        a = "%sAsteroid%d" % (p, i + 1)
        children.append({"name": a, "position": [x, y],
                         "look": {"shape": "polygon", "points": [[-0.8, -0.5], [0.2, -0.9], [0.9, 0.1],
                                                                 [0.3, 0.8], [-0.7, 0.6]],
                                  "color": "#807060", "layer": 2},
                         "behaviours": [{"class": "Asteroid", "fields": {"explosion": "Explosion",
                                                                         "distanceBetween": 3.0}},
                                        {"class": "Spin", "fields": {"speed": 20.0 + 10 * i}}]})
    for i, (kind, x, y, speed, delay) in enumerate(desc["creatures"]):
        children.append(creature("%s%s%d" % (p, kind.capitalize(), i + 1), kind, x, y, speed, delay))
    if desc["spawner"]:
        x, y = desc["spawner"]
        children.append({"name": p + "Nest", "position": [x, y],
                         "look": {"shape": "circle", "size": [2.5, 2.5], "color": "#401010", "layer": 1},
                         "behaviours": [{"class": "Spawner", "fields": {
                             "spawnThisPrefab": "EnemyPrefab", "fireDelay": system["spawnDelay"],
                             "spawnDistance": 3.0}}]})
    return {"name": p, "active": False,
            "behaviours": [{"class": "BodyNeedResource", "fields": {
                "valoresGastos": desc["costs"], "simbolos": symbols, "timer": 7.5,
                "radiation": desc["radiation"], "temperature": desc["temperature"],
                "necessario": desc["necessario"], "isOuterSpace": desc["outer"]}}],
            "children": children}


def scene(name, system, with_save_manager):
    objs = []
    if with_save_manager:
        objs.append({"name": "GameManager", "behaviours": [{"class": "GameManager"}]})
    objs.append({"name": "Main Camera", "position": [0, 0, -10], "behaviours": [{"class": "CameraFollow"}]})
    objs.append({"name": "Music", "sound": sound("bg_" + name, loop=True, autoplay=True)})
    # The astronaut comes before the bodies: its creation clears EVA, the body's sets it.
    objs.append(astronaut(system))
    objs += hud()
    objs += templates(system)
    bodies = [body(i + 1, b, system) for i, b in enumerate(system["bodies"])]
    objs.append({"name": "BodySelector", "behaviours": [{"class": "SelectBody",
                                                         "fields": {"bodies": [b["name"] for b in bodies]}}]})
    objs += bodies
    return {"objects": objs}


def main():
    import sys
    with_save_manager = "--no-save-manager" not in sys.argv
    for name, system in SYSTEMS.items():
        text = json.dumps(scene(name, system, with_save_manager), indent=1, ensure_ascii=False)
        (OUT / (name + ".json")).write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
