"""The game's own tables, as tools/print_tables.cpp prints them from the code.

The star systems come in star-index order (the order of the ship scene's
arrays of one entry per system) and the upgrades in catalogue order (the order
of the upgrade panel). The generators take them with --tables FILE; ./dev
scenes makes the file and runs them (assets/scenes/README.md).
"""

import json
import pathlib

# The icon of each stock a price is paid from, by slot (RawResource, ShipResource).
RAW_ICONS = ["carbon", "water", "hydrogen", "metal", "helium3", "uranium", "science"]
SHIP_ICONS = ["cargo", "energy", "consumables", "population"]


def load(path):
    """The tables printed into `path`."""
    return json.loads(pathlib.Path(path).read_text(encoding="utf-8"))


def price_icons(upgrade):
    """The icon of the stock each price line of an upgrade is paid from."""
    return [(RAW_ICONS if p["stock"] == "raw" else SHIP_ICONS)[p["slot"]] for p in upgrade["prices"]]


def check_systems(tables, systems):
    """Every star of the game's table has its scene content, and nothing else has."""
    names = [s["name"] for s in tables["stars"]]
    if set(names) != set(systems):
        raise SystemExit("the star table (%s) and SYSTEMS in tools/make_surface_scenes.py (%s) name other systems"
                         % (", ".join(names), ", ".join(systems)))
