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

# The translation key that names each stock, by its icon: filled from the tables by load().
_STOCK_NAMES = {}


def load(path):
    """The tables printed into `path`."""
    tables = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
    names = tables["stockNames"]
    _STOCK_NAMES.update(zip(RAW_ICONS, names["raw"]))
    _STOCK_NAMES.update(zip(SHIP_ICONS, names["ship"]))
    return tables


def icon_tip(icon):
    """The name a stock's icon shows when a finger asks (a look's "tip"): the key that names the
    stock in the game's messages (src/ship/stock_names.h)."""
    return _STOCK_NAMES[icon]


def price_icons(upgrade):
    """The icon of the stock each price line of an upgrade is paid from."""
    return [(RAW_ICONS if p["stock"] == "raw" else SHIP_ICONS)[p["slot"]] for p in upgrade["prices"]]


def check_systems(tables, systems):
    """Every star of the game's table has its scene content, and nothing else has."""
    names = [s["name"] for s in tables["stars"]]
    if set(names) != set(systems):
        raise SystemExit("the star table (%s) and SYSTEMS in tools/make_surface_scenes.py (%s) name other systems"
                         % (", ".join(names), ", ".join(systems)))
