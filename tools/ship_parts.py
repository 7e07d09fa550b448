"""The builders and palette the ship scene's modules share (tools/make_ship_scene.py).

node() is one object of the scene, whole: its rules (switched on or off, its
button, sound and behaviours) and its looks in one call, its keys in the
scene's steady order. decor() is a purely visual object ("Decor..."), which no
rule of the game names but the looks' own behaviours may.

Every object has two placements (see src/frontend/screen_layout.h): its own,
the regular one for tablets and desktops, laid out for 1024 x 720 units and
more; and the "compact" one in its "layout" (compact() in scene_layout.py) for
phones, laid out for 640 x 360 units and more.
"""

import game_tables
from make_surface_scenes import ALWAYS
from scene_layout import compact
from scene_parts import BUTTON, TEXT, label, look

# The ship's own colours beside the shared palette (scene_parts.py).
PANEL_DARK, BAR_FILL, STRIPE, LANGUAGE, GOLD = "#0b1222", "#0e1524", "#1b2740", "#5a2d86", "#ffd23c"
CONTROLLER = "ShipController"  # the object whose SpaceShipManager every button calls
RIOT_DARK = "#5a1616"
NOTICE = "#7a1f1f"           # a refusal's or a warning's ground
WARN_DARK, SICK_DARK = "#6a3a0a", "#4a3a10"  # unrest counting toward a riot; the sick colony's panel
HERE = "#6ad8ff"             # the ring around the star the ship is at
GUIDE_FILL = "#1f3d66"       # the guide's bubbles
SHORT = "#ffb347"            # the line under a price part the stocks cannot pay
CANNOT_BUY, CANNOT_BUY_FILL = "cannotBuy", "#3a4558"  # UpgradeReadiness's parameter, and the grey it gives a Buy

# Shared geometry. y_top is a distance from the top edge (positions are y up).
TOP_ROW = {"regular": -112, "compact": -74}  # the row of buttons under the resource bar
BAR = {"regular": 72, "compact": 44}          # the resource bar's height

# A page button's size, and the step from the previous page button to the next (the page text half-way).
PAGE_BUTTON = {"regular": [64, 52], "compact": [52, 44]}
PAGE_STEP = {"regular": 160, "compact": 136}

# The order of an object's keys in the scene file: name first, children last.
KEY_ORDER = ["name", "tag", "active", "template", "position", "rotation", "scale", "look", "label", "layout",
             "button", "collider", "sound", "behaviours", "children"]


def node(name, position=None, look_=None, label_=None, layout=None, children=(), shown=True, **parts):
    """An object of the scene. `shown`: whether it is switched on when the scene loads; `parts`: its other
    keys (button, sound, behaviours, template, ...). Empty parts are left out."""
    out = dict(parts, name=name, position=position, look=look_, label=label_, layout=layout, children=list(children))
    if not shown:
        out["active"] = False
    unknown = set(out) - set(KEY_ORDER)
    if unknown:
        raise ValueError("%s: no scene key %s" % (name, ", ".join(sorted(unknown))))
    return {key: out[key] for key in KEY_ORDER if out.get(key) not in (None, [], {})}


def decor(name, position, look_=None, layout=None, **extra):
    out = {"name": "Decor" + name, "position": position}
    if look_:
        out["look"] = look_
    if layout:
        out["layout"] = layout
    out.update(extra)
    return out


def calls(operation, arg=None, key=None):
    """A button's press: the controller's `operation`, with its argument and the key that presses it too."""
    button = {"target": CONTROLLER, "click": operation}
    if arg is not None:
        button["arg"] = arg
    if key:
        button["key"] = key
    return button


def image(name, size, layer, anchor=None, **extra):
    return look("image", size, "#ffffff", layer, anchor, image=name + ".png", **extra)


def icon(stock, size, layer, **extra):
    """A stock's icon (icon_carbon, ...), which names the stock when a finger asks."""
    return image("icon_" + stock, size, layer, tip=game_tables.icon_tip(stock), **extra)


def button_look(size, colour, layer, anchor=None):
    return look("roundRect", size, colour, layer, anchor, radius=10)


def steady(**reaction):
    return [dict(param=ALWAYS, above=-1, **reaction)]


def half(v):
    return [round(x * 0.5, 1) for x in v]


def notice_behaviour(channel, label_name, seconds=None):
    """A Notice on the channel the code tells (src/state/shared_names.h, or an upgrade's operation)."""
    fields = {"channel": channel, "label": label_name}
    if seconds is not None:
        fields["seconds"] = seconds
    return {"class": "Notice", "fields": fields}


def backdrop(name, colour, layer):
    """A panel's ground: from under the resource bar to past the screen's bottom, on every screen."""
    return decor(name + "Backdrop", [0, -BAR["regular"] - 750], look("rect", [2600, 1500], colour, layer),
                 layout=compact(position=[0, -BAR["compact"] - 750]))


def panel_look(layer):
    """A panel's own look: none to see, but it lifts everything in the panel to its layer and anchors it to the top."""
    return look("rect", [1, 1], "#00000000", layer, "top")


def page_buttons(prefix, target, regular, small, layer):
    """A paged panel's page buttons and page text: (x, y) of the previous button, regular then compact;
    the text and the next button follow to the right."""
    (x, y), (cx, cy) = regular, small
    out = []
    for i, (name, op, points) in enumerate((("PreviousPage", "PreviousPage", [[8, -12], [8, 12], [-10, 0]]),
                                            ("NextPage", "NextPage", [[-8, -12], [-8, 12], [10, 0]]))):
        dx, cdx = PAGE_STEP["regular"] * i, PAGE_STEP["compact"] * i
        out.append({"name": prefix + name, "position": [x + dx, y], "look": button_look(PAGE_BUTTON["regular"], BUTTON, layer),
                    "layout": compact(position=[cx + cdx, cy], size=PAGE_BUTTON["compact"], radius=8),
                    "button": {"target": target, "click": op},
                    "children": [decor(prefix + name + "Arrow", [0, 0], look("polygon", [1, 1], TEXT, layer,
                                                                             points=points))]})
    out.append({"name": prefix + "PageText", "position": [x + PAGE_STEP["regular"] // 2, y],
                "label": label(20, [80, 40], text="1 / 3"),
                "layout": compact(position=[cx + PAGE_STEP["compact"] // 2, cy], text=15, box=[64, 32])})
    return out


def page_controls(prefix):
    """The Pager fields that name a panel's page buttons, text and click."""
    return {"previous": prefix + "PreviousPage", "next": prefix + "NextPage", "pageText": prefix + "PageText",
            "sound": prefix + "PageClick"}
