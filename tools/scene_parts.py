"""The screen looks and labels the scene generators write, in one form."""

# The flat palette: white text keeps a contrast of 4.5:1 or more on every fill.
TEXT, PANEL, BUTTON, GO, DANGER = "#ffffff", "#141d30", "#2a5a8c", "#1d6a44", "#8c2a2a"
FULL = [2600, 1500]  # a backdrop that covers any screen shape


def look(shape, size, colour, layer, anchor=None, **extra):
    """A look drawn on the screen, above the world."""
    out = {"shape": shape, "size": size, "color": colour, "space": "screen", "layer": layer}
    if anchor:
        out["anchor"] = anchor
    out.update(extra)
    return out


def label(size, box, key=None, text=None, align="center", colour=TEXT):
    """A label: a text to translate by `key`, or a literal `text` the game writes over."""
    out = {"size": size, "color": colour, "align": align, "box": box}
    if key:
        out["key"] = key
    if text is not None:
        out["text"] = text
    return out
