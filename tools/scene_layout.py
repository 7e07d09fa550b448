"""What both scene generators write for the screen layout (src/frontend/screen_placement.h).

An object's own position, scale, look size, anchor and label size are its
regular placement (tablets and desktops, laid out for 1024 x 720 units);
compact() gives the "layout" that places it on a phone (640 x 360 units) and
puts it on a row of a paged panel. sound_button() is the sound switch that
every scene shows in its top-right corner.
"""

SOUND_LAYER = 33  # above the maps and the sequences, below the colony-lost screen and the how-to-play card


def compact(position=None, size=None, scale=None, anchor=None, radius=None, text=None, box=None, hidden=False,
            pageRows=None, rowPitch=None, row=None):
    """An object's "layout": its compact placement (what differs on a phone) and its row of a paged panel."""
    c = {}
    for key, value in (("position", position), ("scale", scale), ("size", size), ("anchor", anchor),
                       ("radius", radius), ("textSize", text), ("textBox", box), ("pageRows", pageRows),
                       ("rowPitch", rowPitch)):
        if value is not None:
            c[key] = value
    if hidden:
        c["hidden"] = True
    out = {"compact": c} if c else {}
    if row is not None:
        out["row"] = row
    return out


def paged(rows, pitch, compact_rows, compact_pitch, **extra):
    """The layout of a paged panel: rows a page and their pitch, regular then compact."""
    out = compact(pageRows=compact_rows, rowPitch=compact_pitch, **extra)
    out.update({"pageRows": rows, "rowPitch": pitch})
    return out


def sound_button(position, compact_position):
    """The sound switch (a SoundSwitch, key M): 56 units square, 44 on a phone; a crossed-out speaker while muted."""
    def speaker(name, shown_while_muted):
        return {"name": "DecorSound" + name, "position": [0, 0],
                "look": {"shape": "image", "image": "icon_sound_%s.png" % name.lower(), "size": [44, 44],
                         "color": "#ffffff", "space": "screen", "layer": SOUND_LAYER,
                         "reactions": [{"param": "muted", "visible": shown_while_muted}]}}
    return {"name": "SoundButton", "position": position,
            "look": {"shape": "roundRect", "size": [56, 56], "color": "#1b2740", "space": "screen",
                     "layer": SOUND_LAYER, "anchor": "topRight", "radius": 10},
            "layout": compact(position=compact_position, scale=[round(44 / 56, 4)] * 2),
            "button": {"target": "SoundButton", "click": "Toggle", "key": "M"},
            "behaviours": [{"class": "SoundSwitch", "fields": {"sound": "SoundButtonClick"}}],
            "children": [{"name": "SoundButtonClick", "sound": {"clip": "click"}}, speaker("On", False),
                         speaker("Off", True)]}
