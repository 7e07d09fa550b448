#!/usr/bin/env python3
"""Draws the game's small flat PNG images into assets/images/.

Every picture is a few shapes on tools/png_canvas.py's canvas: the resource
and material icons, the status and hazard signs, the ship's hull and its
eight parts, the planets of the maps, the stars, the astronaut and the three
creature kinds. Run from the repository root:  python3 tools/make_images.py
(--out DIR writes elsewhere; tools/check-generated uses it).
"""

import argparse
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from png_canvas import Canvas  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "images"


# ---------------------------------------------------------------------------
# Icons (64 x 64): resources, materials, status, condition, hazards
# ---------------------------------------------------------------------------
def icon_cargo(c):
    c.round_rect(0.14, 0.24, 0.86, 0.86, 0.06, "#c08a4a")
    c.rect(0.14, 0.45, 0.86, 0.53, "#8a5a2a")
    c.rect(0.44, 0.24, 0.56, 0.86, "#8a5a2a")


def icon_energy(c):
    c.polygon([(0.58, 0.06), (0.22, 0.56), (0.46, 0.56), (0.38, 0.94), (0.78, 0.40), (0.54, 0.40)], "#ffd23c")


def icon_consumables(c):
    c.ellipse(0.5, 0.44, 0.26, 0.36, "#5cc86a")
    c.line(0.5, 0.2, 0.5, 0.94, 0.07, "#2d7a3a")


def icon_population(c):
    c.circle(0.5, 0.28, 0.17, "#f2d2b0")
    c.round_rect(0.24, 0.5, 0.76, 0.94, 0.14, "#5aa0e6")


def icon_carbon(c):
    c.polygon([(0.2, 0.62), (0.38, 0.3), (0.62, 0.26), (0.82, 0.5), (0.7, 0.82), (0.34, 0.86)], "#7a7a86")
    c.polygon([(0.38, 0.3), (0.62, 0.26), (0.56, 0.48)], "#b4b4c2")


def icon_water(c):
    c.circle(0.5, 0.62, 0.27, "#4aa8ff")
    c.polygon([(0.5, 0.08), (0.26, 0.56), (0.74, 0.56)], "#4aa8ff")
    c.circle(0.4, 0.64, 0.07, "#bfe2ff")


def icon_hydrogen(c):
    c.circle(0.32, 0.5, 0.2, "#c8ecff")
    c.circle(0.7, 0.5, 0.2, "#c8ecff")
    c.rect(0.32, 0.45, 0.7, 0.55, "#c8ecff")
    c.circle(0.32, 0.5, 0.07, "#5a8ab0")
    c.circle(0.7, 0.5, 0.07, "#5a8ab0")


def icon_metal(c):
    c.polygon([(0.1, 0.78), (0.26, 0.4), (0.74, 0.4), (0.9, 0.78)], "#b8bcc8")
    c.polygon([(0.26, 0.4), (0.74, 0.4), (0.66, 0.5), (0.34, 0.5)], "#e4e8f0")


def icon_helium3(c):
    c.ring(0.5, 0.5, 0.4, 0.06, "#ffd86a")
    for i in range(3):
        a = math.pi / 2 + i * 2 * math.pi / 3
        c.circle(0.5 + 0.26 * math.cos(a), 0.5 - 0.26 * math.sin(a), 0.1, "#ffd86a")


def trefoil(c, colour, back):
    c.circle(0.5, 0.5, 0.46, back)
    for i in range(3):
        a0 = math.radians(90 + 120 * i - 30)
        a1 = math.radians(90 + 120 * i + 30)
        pts = [(0.5, 0.5)] + [(0.5 + 0.4 * math.cos(a0 + (a1 - a0) * t / 6), 0.5 - 0.4 * math.sin(a0 + (a1 - a0) * t / 6))
                              for t in range(7)]
        c.polygon(pts, colour)
    c.circle(0.5, 0.5, 0.13, back)
    c.circle(0.5, 0.5, 0.08, colour)


def icon_uranium(c):
    trefoil(c, "#7cff6a", "#1c3a1c")


def icon_science(c):
    c.ring(0.5, 0.5, 0.42, 0.05, "#d8d8ff")
    c.fill(lambda x, y: abs(((x - 0.5) / 0.42) ** 2 + ((y - 0.5) / 0.16) ** 2 - 1) < 0.25, (0, 0.3, 1, 0.7), "#d8d8ff")
    c.circle(0.5, 0.5, 0.1, "#ffffff")


def icon_ok(c):
    c.circle(0.5, 0.5, 0.46, "#2e9a5a")
    c.line(0.28, 0.52, 0.44, 0.68, 0.1, "#ffffff")
    c.line(0.44, 0.68, 0.74, 0.34, 0.1, "#ffffff")


def icon_low(c):
    c.polygon([(0.06, 0.14), (0.94, 0.14), (0.5, 0.9)], "#f0a830")
    c.rect(0.45, 0.26, 0.55, 0.56, "#1a1a1a")
    c.circle(0.5, 0.67, 0.055, "#1a1a1a")


def icon_over(c):
    pts = [(0.5 + 0.46 * math.cos(math.radians(22.5 + 45 * i)), 0.5 + 0.46 * math.sin(math.radians(22.5 + 45 * i)))
           for i in range(8)]
    c.polygon(pts, "#e04848")
    c.polygon([(0.5, 0.18), (0.24, 0.5), (0.4, 0.5), (0.4, 0.8), (0.6, 0.8), (0.6, 0.5), (0.76, 0.5)], "#ffffff")


def icon_well(c):
    c.circle(0.33, 0.38, 0.2, "#ff6a8a")
    c.circle(0.67, 0.38, 0.2, "#ff6a8a")
    c.polygon([(0.14, 0.46), (0.86, 0.46), (0.5, 0.9)], "#ff6a8a")


def icon_sick(c):
    c.circle(0.5, 0.5, 0.46, "#f0d040")
    c.rect(0.42, 0.2, 0.58, 0.8, "#3a3000")
    c.rect(0.2, 0.42, 0.8, 0.58, "#3a3000")


def icon_conflict(c):
    c.line(0.16, 0.16, 0.84, 0.84, 0.12, "#ffffff")
    c.line(0.84, 0.16, 0.16, 0.84, 0.12, "#ffffff")
    c.line(0.2, 0.66, 0.34, 0.8, 0.1, "#ff7050")
    c.line(0.8, 0.66, 0.66, 0.8, 0.1, "#ff7050")


def icon_radiation(c):
    trefoil(c, "#202020", "#ffd83a")


def icon_cold(c):
    c.circle(0.5, 0.5, 0.48, "#1a4a7a")
    for i in range(3):
        a = math.radians(90 + 60 * i)
        dx, dy = 0.36 * math.cos(a), 0.36 * math.sin(a)
        c.line(0.5 - dx, 0.5 - dy, 0.5 + dx, 0.5 + dy, 0.07, "#e6f6ff")
    c.circle(0.5, 0.5, 0.08, "#e6f6ff")


def icon_heat(c):
    c.circle(0.5, 0.5, 0.48, "#7a2a10")
    c.polygon([(0.5, 0.12), (0.72, 0.5), (0.7, 0.74), (0.5, 0.86), (0.3, 0.74), (0.28, 0.5)], "#ff8a2a")
    c.polygon([(0.5, 0.42), (0.6, 0.62), (0.5, 0.8), (0.4, 0.62)], "#ffe070")


def icon_space(c):
    c.circle(0.5, 0.5, 0.48, "#20204a")
    c.circle(0.5, 0.5, 0.2, "#b0b0ff")
    c.fill(lambda x, y: abs(((x - 0.5) / 0.4) ** 2 + ((y - 0.5) / 0.12) ** 2 - 1) < 0.3 and not (
        (x - 0.5) ** 2 + (y - 0.5) ** 2 < 0.04 and y < 0.5), (0, 0.3, 1, 0.7), "#e0e0ff")


def icon_help(c):
    c.circle(0.5, 0.5, 0.46, "#ffffff")
    c.circle(0.5, 0.5, 0.38, "#2a5a8c")
    c.ring(0.5, 0.38, 0.16, 0.08, "#ffffff")
    c.rect(0.3, 0.38, 0.5, 0.56, "#2a5a8c")
    c.rect(0.46, 0.5, 0.54, 0.64, "#ffffff")
    c.circle(0.5, 0.76, 0.055, "#ffffff")


def speaker(c):
    c.rect(0.16, 0.38, 0.32, 0.62, "#e8ecff")
    c.polygon([(0.3, 0.38), (0.52, 0.18), (0.52, 0.82), (0.3, 0.62)], "#e8ecff")


def icon_sound_on(c):
    speaker(c)
    for r in (0.16, 0.28):
        c.fill(lambda x, y, r=r: abs(math.hypot(x - 0.52, y - 0.5) - r) < 0.035 and x > 0.58 and abs(y - 0.5) < r * 0.8,
               (0.52, 0.1, 0.9, 0.9), "#e8ecff")


def icon_sound_off(c):
    speaker(c)
    c.line(0.62, 0.36, 0.88, 0.64, 0.07, "#ff7070")
    c.line(0.88, 0.36, 0.62, 0.64, 0.07, "#ff7070")


ICONS = {
    "icon_sound_on": icon_sound_on, "icon_sound_off": icon_sound_off,
    "icon_cargo": icon_cargo, "icon_energy": icon_energy, "icon_consumables": icon_consumables,
    "icon_population": icon_population, "icon_carbon": icon_carbon, "icon_water": icon_water,
    "icon_hydrogen": icon_hydrogen, "icon_metal": icon_metal, "icon_helium3": icon_helium3,
    "icon_uranium": icon_uranium, "icon_science": icon_science, "status_ok": icon_ok, "status_low": icon_low,
    "status_over": icon_over, "condition_well": icon_well, "condition_sick": icon_sick,
    "condition_conflict": icon_conflict, "hazard_radiation": icon_radiation, "hazard_cold": icon_cold,
    "hazard_heat": icon_heat, "hazard_space": icon_space, "icon_help": icon_help,
}


# ---------------------------------------------------------------------------
# Deposits: the material's icon on a rock outcrop (64 x 64)
# ---------------------------------------------------------------------------
class Inset:
    """Draws into a sub-square of a canvas with the same unit-square calls."""

    def __init__(self, canvas, x0, y0, size, height=None):
        self.c, self.x0, self.y0, self.s, self.t = canvas, x0, y0, size, height or size

    def _p(self, x, y):
        return self.x0 + x * self.s, self.y0 + y * self.t

    def fill(self, inside, box, colour):
        self.c.fill(lambda x, y: inside((x - self.x0) / self.s, (y - self.y0) / self.t),
                    (*self._p(box[0], box[1]), *self._p(box[2], box[3])), colour)

    def __getattr__(self, name):
        # Every shape of Canvas works through fill, so borrow them bound to this inset.
        return getattr(Canvas, name).__get__(self)


def deposit(draw_icon):
    def draw(c):
        c.polygon([(0.04, 0.7), (0.18, 0.3), (0.5, 0.12), (0.84, 0.26), (0.96, 0.66), (0.7, 0.92), (0.28, 0.92)],
                  "#3a3430")
        c.polygon([(0.18, 0.3), (0.5, 0.12), (0.84, 0.26), (0.5, 0.32)], "#5a524a")
        draw_icon(Inset(c, 0.2, 0.24, 0.6))
    return draw


DEPOSITS = {"deposit_" + name[5:]: deposit(ICONS[name]) for name in
            ["icon_carbon", "icon_water", "icon_hydrogen", "icon_metal", "icon_helium3", "icon_uranium"]}


# ---------------------------------------------------------------------------
# The ship (hull 384 x 128) and its eight parts
# ---------------------------------------------------------------------------
def hull(c):
    c.polygon([(0.86, 0.3), (0.99, 0.5), (0.86, 0.7)], "#c8d2de")
    c.round_rect(0.1, 0.3, 0.88, 0.7, 0.1, "#a8b4c4")
    c.rect(0.1, 0.46, 0.88, 0.54, "#8894a6")
    c.polygon([(0.01, 0.34), (0.1, 0.38), (0.1, 0.62), (0.01, 0.66)], "#5a6476")
    for i in range(8):
        c.circle(0.22 + 0.08 * i, 0.4, 0.012, "#ffe9a0")
    c.polygon([(0.12, 0.3), (0.26, 0.3), (0.16, 0.1), (0.1, 0.1)], "#7a8698")
    c.polygon([(0.12, 0.7), (0.26, 0.7), (0.16, 0.9), (0.1, 0.9)], "#7a8698")


def part_cargo(c):
    for i in range(3):
        c.round_rect(0.05 + 0.31 * i, 0.2, 0.32 + 0.31 * i, 0.8, 0.06, "#c08a4a")
        c.rect(0.05 + 0.31 * i, 0.46, 0.32 + 0.31 * i, 0.54, "#8a5a2a")


def part_solar(c):
    c.rect(0.47, 0.0, 0.53, 1.0, "#6a7488")
    for row in range(2):
        for col in range(4):
            c.rect(0.04 + 0.235 * col, 0.06 + 0.5 * row, 0.22 + 0.235 * col, 0.44 + 0.5 * row, "#2a5ac8")


def part_reactor(c):
    c.circle(0.5, 0.5, 0.46, "#505a6a")
    c.glow(0.5, 0.5, 0.34, "#6af0ff")
    c.circle(0.5, 0.5, 0.14, "#e0ffff")


def part_greenhouse(c):
    c.ellipse(0.5, 0.9, 0.46, 0.8, "#9ad8ff80")
    c.rect(0.0, 0.86, 1.0, 1.0, "#6a7488")
    for i in range(4):
        c.ellipse(0.2 + 0.2 * i, 0.72, 0.08, 0.14, "#4ab85a")


def part_ring(c):
    c.ellipse(0.5, 0.5, 0.46, 0.48, "#d8dde6")
    c.fill(lambda x, y: ((x - 0.5) / 0.3) ** 2 + ((y - 0.5) / 0.38) ** 2 <= 1, (0.2, 0.12, 0.8, 0.88), "#5a6476")
    for i in range(5):
        c.rect(0.08, 0.18 + 0.15 * i, 0.16, 0.24 + 0.15 * i, "#ffe9a0")


def part_ring2(c):
    part_ring(c)
    c.rect(0.84, 0.18, 0.92, 0.82, "#ffe9a0")


def part_energy_auto(c):
    c.rect(0.44, 0.4, 0.56, 1.0, "#6a7488")
    c.ellipse(0.5, 0.34, 0.4, 0.22, "#d8dde6")
    icon_energy(Inset(c, 0.3, 0.12, 0.4))


def part_food_auto(c):
    c.rect(0.44, 0.4, 0.56, 1.0, "#6a7488")
    c.circle(0.5, 0.32, 0.3, "#d8dde6")
    icon_consumables(Inset(c, 0.3, 0.12, 0.4))


SHIP = {"ship_hull": (hull, 384, 128), "part_cargo": (part_cargo, 128, 48), "part_solar": (part_solar, 64, 128),
        "part_reactor": (part_reactor, 64, 64), "part_greenhouse": (part_greenhouse, 128, 64),
        "part_ring": (part_ring, 64, 96), "part_ring2": (part_ring2, 64, 96),
        "part_energy_auto": (part_energy_auto, 64, 64), "part_food_auto": (part_food_auto, 64, 64)}


# ---------------------------------------------------------------------------
# Planets and stars (96 x 96)
# ---------------------------------------------------------------------------
def planet(base, shade, marks):
    def draw(c):
        c.circle(0.5, 0.5, 0.46, base)
        c.fill(lambda x, y: (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.46 ** 2 and (x - 0.3) ** 2 + (y - 0.3) ** 2 > 0.5 ** 2,
               (0, 0, 1, 1), shade)
        marks(c)
    return draw


def craters(colour):
    return lambda c: [c.circle(x, y, r, colour) for x, y, r in ((0.34, 0.36, 0.08), (0.62, 0.6, 0.1), (0.6, 0.28, 0.05))]


def lava(c):
    c.line(0.2, 0.4, 0.5, 0.5, 0.05, "#ffb020")
    c.line(0.5, 0.5, 0.7, 0.3, 0.05, "#ffb020")
    c.line(0.5, 0.5, 0.6, 0.8, 0.05, "#ffb020")
    c.circle(0.5, 0.5, 0.07, "#ffe070")


def ice(c):
    c.ellipse(0.5, 0.16, 0.26, 0.08, "#ffffff")
    c.ellipse(0.5, 0.84, 0.22, 0.07, "#ffffff")
    c.ellipse(0.36, 0.5, 0.12, 0.06, "#e6f6ff")


def glowing(c):
    for x, y in ((0.34, 0.4), (0.62, 0.56), (0.46, 0.72)):
        c.glow(x, y, 0.1, "#a0ff60")


def belt(c):
    for i in range(9):
        a = i * 0.7
        c.circle(0.5 + 0.38 * math.cos(a), 0.5 + 0.14 * math.sin(a), 0.05 + 0.02 * (i % 3), "#a09080")


def star(colour):
    def draw(c):
        c.glow(0.5, 0.5, 0.5, colour, 10)
        c.circle(0.5, 0.5, 0.2, colour)
        c.circle(0.5, 0.5, 0.13, "#ffffff")
    return draw


PLANETS = {
    "planet_rocky": planet("#9a7a56", "#6a5038", craters("#7a5e40")),
    "planet_volcanic": planet("#8a3020", "#5a1a10", lava),
    "planet_ice": planet("#b8d8f0", "#7a9ab8", ice),
    "planet_toxic": planet("#5a7a3a", "#3a5222", glowing),
    "planet_hot": planet("#d07a30", "#9a4a18", craters("#b05a20")),
    "planet_belt": belt,
    "star_blue": star("#9ac8ff"), "star_white": star("#e8f0ff"), "star_red": star("#ff9a7a"),
    "star_gold": star("#ffd27a"),
}


# ---------------------------------------------------------------------------
# People and creatures (64 x 64, the astronaut 64 x 96)
# ---------------------------------------------------------------------------
def astronaut(c):
    c.round_rect(0.2, 0.56, 0.8, 0.98, 0.08, "#dfe4ec")
    c.round_rect(0.04, 0.58, 0.2, 0.86, 0.06, "#c4cad4")
    c.round_rect(0.8, 0.58, 0.96, 0.86, 0.06, "#c4cad4")
    c.circle(0.5, 0.34, 0.3, "#f4f6fa")
    c.ellipse(0.5, 0.36, 0.2, 0.14, "#2a4a8a")
    c.ellipse(0.44, 0.32, 0.06, 0.04, "#8ab4ff")
    c.rect(0.3, 0.7, 0.7, 0.78, "#e07020")


def enemy(c):
    pts = []
    for i in range(16):
        r = 0.48 if i % 2 == 0 else 0.3
        a = i * math.pi / 8
        pts.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    for i in range(16):
        c.polygon([(0.5, 0.5), pts[i], pts[(i + 1) % 16]], "#c83030")
    c.circle(0.5, 0.5, 0.24, "#901a1a")
    c.circle(0.4, 0.44, 0.07, "#ffe040")
    c.circle(0.6, 0.44, 0.07, "#ffe040")


def ally(c):
    c.round_rect(0.14, 0.2, 0.86, 0.84, 0.14, "#3aa0d8")
    c.rect(0.44, 0.04, 0.56, 0.2, "#3aa0d8")
    c.circle(0.5, 0.06, 0.06, "#e0f4ff")
    c.round_rect(0.24, 0.34, 0.76, 0.56, 0.08, "#0a2a40")
    c.circle(0.38, 0.45, 0.06, "#7af0ff")
    c.circle(0.62, 0.45, 0.06, "#7af0ff")


def alien(c):
    c.ellipse(0.5, 0.6, 0.44, 0.34, "#a04cc8")
    c.ellipse(0.5, 0.42, 0.3, 0.3, "#b860e0")
    for x in (0.36, 0.5, 0.64):
        c.circle(x, 0.38, 0.07, "#ffffff")
        c.circle(x, 0.39, 0.035, "#201030")


def person(c, x, y, shirt):
    """One colonist on a 2:1 deck picture."""
    figure = Inset(c, x, y, 0.1, 0.2)
    figure.circle(0.5, 0.28, 0.17, "#f2d2b0")
    figure.round_rect(0.24, 0.5, 0.76, 0.94, 0.14, shirt)


def deck(c):
    c.round_rect(0.02, 0.4, 0.98, 0.98, 0.04, "#3a4458")
    for i in range(6):
        c.rect(0.06 + 0.155 * i, 0.86, 0.18 + 0.155 * i, 0.92, "#55607a")


SHIRTS = ["#5aa0e6", "#e6a05a", "#7ac06a", "#c07ad0", "#e0d060", "#60c8c0"]


def crowd(count):
    def draw(c):
        spots = [(0.04 + 0.86 * ((i * 0.37) % 1.0), 0.3 + 0.42 * ((i * 0.61) % 1.0)) for i in range(count)]
        for i, (x, y) in enumerate(sorted(spots, key=lambda p: p[1])):
            person(c, x, y, SHIRTS[i % len(SHIRTS)])
    return draw


# The crowds stand on the deck picture, drawn under them.
PEOPLE = {"deck_empty": (deck, 480, 240), "crowd": (crowd(7), 480, 240), "crowd_dense": (crowd(16), 480, 240),
          "astronaut": (astronaut, 64, 96), "creature_enemy": (enemy, 64, 64), "creature_ally": (ally, 64, 64),
          "creature_alien": (alien, 64, 64)}


def main():
    parser = argparse.ArgumentParser(description="Draws the game's images.")
    parser.add_argument("names", nargs="*", help="only these images (default: all)")
    parser.add_argument("--out", type=pathlib.Path, default=OUT, help="folder to write to (default: assets/images)")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    jobs = {n: (f, 64, 64) for n, f in {**ICONS, **DEPOSITS}.items()}
    jobs.update({n: (f, 96, 96) for n, f in PLANETS.items()})
    jobs.update(SHIP)
    jobs.update(PEOPLE)
    only = set(args.names)
    for name, (draw, w, h) in sorted(jobs.items()):
        if only and name not in only:
            continue
        c = Canvas(w, h)
        draw(c)
        c.save(args.out / (name + ".png"))


if __name__ == "__main__":
    main()
