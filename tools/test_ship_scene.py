#!/usr/bin/env python3
"""Checks that the upgrade panel pages correctly for any length of catalogue: the ship scene is
generated (tools/make_ship_scene.py) for the game's catalogue and for longer ones made from it, and on
every page of both placements (regular and compact) the panel is laid out as src/frontend/
screen_placement.cpp lays it out (a page's rows moved up into the first rows' place, the others
hidden). Then every row of the catalogue is on one page, every shown part lies above the screen's
bottom, and the page buttons and page text cover nothing of the panel nor the sound switch.

Run by tools/check-generated (or: python3 tools/test_ship_scene.py TABLES).
"""

import copy
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import game_tables  # noqa: E402
import make_ship_scene  # noqa: E402

# The smallest screen of each placement, in units, with the panel's top centre at (0, 0).
SCREENS = {"regular": (1024, 720), "compact": (640, 360)}
ROW_COUNTS = [11, 12, 15, 22, 23, 45]  # the catalogue's length today, one more, and pages of every fill
PAGE_CONTROLS = ("UpgradePreviousPage", "UpgradePageText", "UpgradeNextPage")


def catalogue(upgrades, count):
    """`count` upgrades: the game's, then copies of them under new operations."""
    out = []
    for i in range(count):
        row = copy.deepcopy(upgrades[i % len(upgrades)])
        if i >= len(upgrades):
            row["operation"] = "Extra%02d" % i
        out.append(row)
    return out


def placed(obj, placement):
    """The object's position and size in one placement, or None when that placement hides it."""
    c = obj.get("layout", {}).get("compact", {}) if placement == "compact" else {}
    if c.get("hidden"):
        return None
    position = c.get("position", obj.get("position", [0, 0]))
    if "look" in obj:
        size = c.get("size", obj["look"]["size"])
    elif "label" in obj:
        size = c.get("textBox", obj["label"]["box"])
    else:
        size = [0, 0]
    return position, size


def parts(panel, placement):
    """(name, row or None, box) of every part of the panel that shows in `placement`, in panel units; a
    part of a page control goes by the control's name."""
    out = []

    def walk(obj, origin, row, owner=None):
        at = placed(obj, placement)
        if at is None:
            return
        (x, y), (w, h) = at
        x, y = origin[0] + x, origin[1] + y
        row = obj.get("layout", {}).get("row", row)
        owner = owner or (obj["name"] if obj["name"] in PAGE_CONTROLS else None)
        if w and h:
            out.append((owner or obj["name"], row, (x - w / 2, y - h / 2, x + w / 2, y + h / 2)))
        for child in obj.get("children", []):
            walk(child, (x, y), row, owner)

    for child in panel["children"]:
        if not child["name"].endswith("Backdrop"):  # the panel's ground, under everything
            walk(child, (0, 0), None)
    return out


def sound_switch(scene, placement):
    """The sound switch's box: it stands above the panel, at the top row's right end."""
    switch = next(o for o in scene["objects"] if o["name"] == "SoundButton")
    (x, y), (w, h) = placed(switch, placement)
    if placement == "compact":
        w, h = w * switch["layout"]["compact"]["scale"][0], h * switch["layout"]["compact"]["scale"][1]
    x += SCREENS[placement][0] / 2  # anchored to the top right; the panel to the top centre
    return ("SoundButton", None, (x - w / 2, y - h / 2, x + w / 2, y + h / 2))


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def faults_of(scene, count):
    panel = make_ship_scene.ShipScene({"stars": [], "upgrades": []}, scene["objects"]).find("UpgradePanel")
    faults = []
    for placement, (_, height) in SCREENS.items():
        layout = panel["layout"]["compact"] if placement == "compact" else panel["layout"]
        per_page, pitch = layout["pageRows"], layout["rowPitch"]
        found = parts(panel, placement)
        rows = max(row for _, row, _ in found if row is not None) + 1
        if rows != count:
            faults.append("%s: %d rows laid out for %d upgrades" % (placement, rows, count))
        pages = math.ceil(rows / per_page)
        for page in range(pages):
            where = "%d rows, %s, page %d of %d" % (count, placement, page + 1, pages)
            shift = page * per_page * pitch
            shown = [(name, (x0, y0 + shift, x1, y1 + shift)) for name, row, (x0, y0, x1, y1) in found
                     if row is not None and row // per_page == page]
            shown += [(name, box) for name, row, box in found if row is None and name not in PAGE_CONTROLS]
            shown.append(sound_switch(scene, placement)[::2])
            for name, box in shown:
                if box[1] < -height:
                    faults.append("%s: %s reaches below the screen's bottom" % (where, name))
            if pages == 1:
                continue  # the Pager hides the page controls
            for control, _, box in found:
                if control not in PAGE_CONTROLS:
                    continue
                if box[1] < -height:
                    faults.append("%s: %s reaches below the screen's bottom" % (where, control))
                faults += ["%s: %s covers %s" % (where, control, name) for name, other in shown if overlap(box, other)]
    return faults


def main():
    tables = game_tables.load(sys.argv[1])
    faults = []
    for count in sorted(set(ROW_COUNTS + [len(tables["upgrades"])])):
        longer = dict(tables, upgrades=catalogue(tables["upgrades"], count))
        faults += faults_of(make_ship_scene.build(longer), count)
    for fault in faults:
        print("test_ship_scene: the upgrade panel with " + fault, file=sys.stderr)
    if faults:
        sys.exit(1)
    print("test_ship_scene: the upgrade panel pages correctly for %s rows" % ", ".join(map(str, ROW_COUNTS)))


if __name__ == "__main__":
    main()
