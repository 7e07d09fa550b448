"""Scene parts for a player's first hour on a phone, apart from the game's rules:
the cards that end an expedition, which both the star systems and the ship
show (the ship shows what the surface left until it is tapped away), the
automation switch's On and Off, the fields of stars as dots, and the road of a riot on a body (its lair marked, an arrow toward it, what to do once
no hostile is left). Both scene generators add them: tools/make_surface_scenes.py
through surface_parts(), lair_mark() and riot_parts(), tools/make_ship_scene.py
through add_to(ship) (ADD_ONS).

Placement follows src/frontend/screen_layout.h: an object's own values are
its regular placement (tablets and desktops), compact() its phone one.
"""

import game_tables
from scene_layout import compact
from scene_parts import BUTTON, FULL, label, look

HUD_FILL, RIOT_FILL, LAIR_RED, GOLD = "#0e1524", "#8c2a2a", "#ff5a5a", "#ffd23c"
CARD_LAYER = 50  # above every panel and card of both scenes but the session's (60 and more)
CARD_SHRINK = 0.6  # on a phone: a 76-unit button becomes 45.6 CSS px, 24-unit words 14.4
STARS = 110       # the dots of a field of stars
ICONS = game_tables.RAW_ICONS[:6]  # the cargo materials' icons, in RawResource order


def expedition_cards(materials):
    """The cards that end an expedition (ExpeditionReport): over the whole scene, taking every touch,
    until their button is tapped; on a phone the same card, smaller. `materials`: the cargo materials'
    names in the objects' names, in RawResource order."""
    def card(name, colour, title, caption, prefix, amounts, lines):
        layer = CARD_LAYER + 1
        icons = []
        for i, material in enumerate(ICONS):
            x = -375 + 150 * i
            icons.append({"name": "%s%sIcon" % (prefix, materials[i]), "position": [x - 40, 20],
                          "look": look("image", [40, 40], "#ffffff", layer, image="icon_%s.png" % material,
                                       tip=game_tables.icon_tip(material))})
            icons.append({"name": "%s%s" % (prefix, materials[i]), "position": [x + 26, 20],
                          "look": look("roundRect", [84, 44], HUD_FILL, layer, radius=10),
                          "label": label(24, [80, 40], text=amounts)})
        rows = [{"name": name + "Title", "position": [0, 150], "label": label(36, [900, 52], title)},
                {"name": name + "Caption", "position": [0, 80], "label": label(22, [900, 36], caption)}]
        rows += [{"name": n, "position": [0, y], "label": label(22, [900, 40], key)} for n, y, key in lines]
        done = {"name": name + "Button", "position": [0, -185],
                "look": look("roundRect", [240, 76], BUTTON, layer, radius=12),
                "label": label(24, [224, 68], "session.ok"),
                "button": {"target": "ExpeditionReport", "click": "Dismiss", "key": "Enter"}}
        return {"name": name, "active": False, "look": look("rect", FULL, colour, CARD_LAYER),
                "layout": compact(scale=[CARD_SHRINK, CARD_SHRINK]), "children": rows + icons + [done]}
    death = card("DeathCard", "#2a0808", "surface.death.title", "surface.death.hold", "DeathLost", "999.5",
                 [("DeathScience", -60, "surface.death.science"), ("DeathColonists", -110, "surface.death.colonist")])
    back = card("ReturnCard", "#05101e", "surface.return.title", "surface.return.hold", "ReturnBrought", "+999.5",
                [("ReturnScience", -60, "surface.return.science")])
    return [death, back]


def expedition_report(materials, astronaut=None):
    """The behaviour that fills and shows the cards; on the ship, without an astronaut, it shows the news."""
    fields = {"deathCard": "DeathCard", "lost": ["DeathLost" + m for m in materials], "science": "DeathScience",
              "colonists": "DeathColonists", "returnCard": "ReturnCard",
              "brought": ["ReturnBrought" + m for m in materials], "broughtScience": "ReturnScience"}
    if astronaut:
        fields["astronaut"] = astronaut
    return {"name": "ExpeditionReport", "behaviours": [{"class": "ExpeditionReport", "fields": fields}]}


def surface_parts(materials):
    """What these parts add to a star system's scene."""
    return expedition_cards(materials) + [expedition_report(materials, "Astronaut")]


def lair_mark(nest):
    """The mark of a lair (a nest), shown during a riot: a ring and its name above it, in the world.
    0.55 world units of text: 12.4 CSS px on a screen 360 CSS px high."""
    caption = {"name": nest + "MarkCaption", "position": [0, 2.3],
               "look": {"shape": "roundRect", "size": [5.6, 1.1], "color": HUD_FILL, "radius": 0.2, "layer": 12},
               "label": label(0.55, [5.4, 1.0], "surface.lair")}
    return {"name": nest + "Mark", "active": False,
            "look": {"shape": "circle", "size": [3.6, 3.6], "color": LAIR_RED, "filled": False, "lineWidth": 0.14,
                     "layer": 2},
            "children": [caption]}


def riot_parts(nests):
    """What a riot on a body shows beside the kill counter (RiotRoad): in the counter's place, once no
    hostile is left, what to do; beside the astronaut, an arrow toward the lair. `nests`: the lairs of the
    system's bodies."""
    road = {"name": "RiotRoad", "active": False, "position": [158, -130],
            "look": look("roundRect", [300, 92], RIOT_FILL, 10, "topLeft", radius=10),
            "layout": compact(position=[104, -112], size=[192, 56], radius=8),
            "children": [{"name": "RiotRoadIcon", "position": [-120, 0],
                          "look": look("image", [48, 48], "#ffffff", 11, image="creature_enemy.png",
                                       tip="tip.hostile"),
                          "layout": compact(position=[-76, 0], size=[26, 26])},
                         {"name": "RiotRoadText", "position": [26, 0],
                          "label": label(18, [236, 88], "surface.riot.landAgain", align="left"),
                          "layout": compact(position=[16, 0], text=12, box=[152, 54])}]}
    pointer = {"name": "LairPointer", "active": False, "position": [0, 0],
               "look": {"shape": "polygon", "points": [[-0.4, -0.3], [0.4, -0.3], [0, 0.5]], "color": GOLD,
                        "layer": 6}}
    behaviour = {"name": "RiotRoadTeller", "behaviours": [{"class": "RiotRoad", "fields": {
        "astronaut": "Astronaut", "counter": "ConflictCounter", "road": "RiotRoad", "roadText": "RiotRoadText",
        "lairs": nests, "lairMarks": [n + "Mark" for n in nests], "pointer": "LairPointer"}}]}
    return [road, pointer, behaviour]


def automation_words(switch):
    """The automation switch says "Automation: On" or "Off" (AutomationWords) instead of one word for both."""
    switch.pop("label")
    for key in ("textSize", "textBox"):  # the words carry them now
        switch["layout"]["compact"].pop(key, None)
    switch.setdefault("behaviours", []).append(
        {"class": "AutomationWords", "fields": {"on": "DecorAutomationOn", "off": "DecorAutomationOff"}})
    # A new colony has nothing automated: Off shows at first.
    words = [{"name": "DecorAutomation" + state, "active": state == "Off", "position": [0, 0],
              "label": label(18, [212, 48], "ship.automation." + state.lower()),
              "layout": compact(text=15, box=[112, 40])} for state in ("On", "Off")]
    switch["children"] = words + switch.get("children", [])
    from ship_parts import KEY_ORDER  # the ship's generator has it loaded
    ordered = {key: switch[key] for key in KEY_ORDER if key in switch}
    switch.clear()
    switch.update(ordered)


def star_dots(field):
    """A field of stars as small dots over the sky, in place of one picture the size of the screen: a phone's
    software renderer then fills a few hundred pixels for them, not the whole screen. `field`: the decor
    that holds them (its look goes)."""
    layer = field.pop("look")["layer"]
    seed, dots = 12345, []
    for i in range(STARS):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        x = (seed % 10000) / 10000
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        y = (seed % 10000) / 10000
        size = round(2.2 + 1.4 * (i % 3), 1)
        at = [round((x - 0.5) * 1280), round((0.5 - y) * 720)]
        # On a phone the whole field in the screen: at half the distances.
        dots.append({"name": "%sDot%d" % (field["name"], i + 1), "position": at,
                     "look": look("circle", [size, size], "#ffffff" if i % 4 else "#ffe9b0", layer),
                     "layout": compact(position=[round(v * 0.5) for v in at])})
    field["children"] = dots + field.get("children", [])


def add_to(ship):
    """What these parts add to the ship's scene (ship: the ShipScene of tools/make_ship_scene.py)."""
    from make_surface_scenes import MATERIALS  # loaded already by the ship's generator
    materials = [m.name for m in MATERIALS]
    ship.add(*expedition_cards(materials), expedition_report(materials))
    automation_words(ship.find("PararAutomatizacaoButton"))
    for field in ["Decor%sStars" % star for star in ship.stars] + ["DecorGalaxyStars"]:
        star_dots(ship.find(field))
