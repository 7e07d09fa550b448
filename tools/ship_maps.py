"""The ship's star-system parts (tools/make_ship_scene.py), one set per row of the game's star table, in
star-index order: the system's background behind the ship, its system map with one card per body, and
its star on the galaxy map with the journey card. What each system is like (its sun, its bodies, its
place on the galaxy map) is its entry in SYSTEMS (tools/make_surface_scenes.py).

The home system's background and map are the ones shown in the file; the scene start keeps the current one.
"""

from make_surface_scenes import SYSTEMS, body_hazards, body_nature
from scene_layout import compact
from scene_parts import BUTTON, DANGER, FULL, GO, PANEL, label, look
from ship_parts import (GOLD, HERE, NOTICE, PANEL_DARK, RIOT_DARK, backdrop, button_look, calls, decor, half, icon,
                        image, node, notice_behaviour, panel_look, steady)
from ship_views import RESOURCES


# ---------------------------------------------------------------------------
# The backgrounds
# ---------------------------------------------------------------------------
def backgrounds(stars, music):
    """Per system its sky, stars and sun behind the ship, with its looping background music."""
    out = []
    for k, star in enumerate(stars):
        system = SYSTEMS[star]
        sun = [system["sunSize"]] * 2
        out.append(node("Background" + star, [0, 0], look("rect", FULL, system["sky"], -10), shown=k == 0,
                        sound={"clip": music[star], "loop": True, "autoplay": True, "volume": 0.6, "music": True},
                        children=[decor(star + "Stars", [0, 0], image("starfield", [1280, 720], -9)),
                                  decor(star + "Sun", system["sunAt"], image(system["sun"], sun, -8),
                                        layout=compact(position=half(system["sunAt"]), size=half(sun)))]))
    return out


# ---------------------------------------------------------------------------
# The system maps
# ---------------------------------------------------------------------------
def body_card(star, n, body, count):
    """Body n of a system's `count`: its button (a card centred on the orbit line, with its picture, name and
    hazards; tools/voyage_parts.py adds what it holds, read from its scene) and the highlight shown while it
    is chosen."""
    x, cx = round(240 * (n - 1 - (count - 1) / 2)), round(150 * (n - 1 - (count - 1) / 2))
    signs = [("Hazard" + h, "hazard_" + h.lower(), "surface.symbol." + h.lower()) for h in body_hazards(body)]
    icons = [decor("%sBody%d%s" % (star, n, what), [-20 * (len(signs) - 1) + 40 * i, -58],
                   image(picture, [30, 30], 7, tip=tip),
                   layout=compact(position=[-14 * (len(signs) - 1) + 28 * i, -36], size=[20, 20]))
             for i, (what, picture, tip) in enumerate(signs)]
    # What landing there costs, as the body's own scene charges it (LandingInfo, no game rule).
    info = {"class": "LandingInfo", "fields": {"system": star, "body": n, "costs": body["costs"],
                                               "necessario": body["necessario"]}}
    button = node("%sBody%dButton" % (star, n), [x, -20], look("roundRect", [220, 250], "#1b2740", 5, radius=16),
                  layout=compact(position=[cx, -2], size=[140, 160], radius=12),
                  button=calls("SelecionarCorpoCeleste", n), behaviours=[info],
                  children=[decor("%sBody%dPlanet" % (star, n), [0, 52],
                                  image("planet_" + body_nature(body), [110, 110], 6),
                                  layout=compact(position=[0, 44], size=[56, 56])),
                            decor("%sBody%dName" % (star, n), [0, -22], look("rect", [210, 30], "#00000000", 6),
                                  label=label(18, [210, 28], "body.%s.%d" % (star, n)),
                                  layout=compact(position=[0, -4], size=[132, 30], text=14, box=[128, 30]))] + icons)
    highlight = node("%sBody%dHighlight" % (star, n), [x, -20],
                     look("roundRect", [244, 274], GOLD, 4, radius=20, filled=False, lineWidth=6),
                     layout=compact(position=[cx, -2], size=[156, 176], radius=16), shown=False, children=[
                         decor("%sBody%dPointer" % (star, n), [0, 150],
                               look("polygon", [1, 1], GOLD, 4, points=[[-18, 14], [18, 14], [0, -10]],
                                    reactions=steady(bob=4)), layout=compact(hidden=True))])
    return [button, highlight]


def system_map(star, shown):
    """One system's map: its sun, orbit, title and landing line, the "choose a body" hint and its bodies."""
    system = SYSTEMS[star]
    bodies = system["bodies"]
    cards = [part for n, body in enumerate(bodies, start=1) for part in body_card(star, n, body, len(bodies))]
    hint = node(star + "ChooseBodyHint", [0, 172], label_=label(20, [700, 30], "ship.map.chooseBody"),
                layout=compact(position=[-20, 104], text=14, box=[220, 24]))
    return node("SystemMap" + star, [0, -356], look("roundRect", [1000, 520], PANEL, 2, radius=18),
                layout=compact(position=[0, -176], size=[624, 248], radius=14), shown=shown, children=[
                    decor(star + "MapSun", [-500, 0], image(system["sun"], [280, 280], 3), layout=compact(hidden=True)),
                    decor(star + "MapOrbit", [0, 0], look("line", [1, 1], "#3a4a6a", 3, points=[[-480, 0], [480, 0]],
                                                       lineWidth=3), layout=compact(scale=[0.62, 1])),
                    decor(star + "MapTitle", [0, 215], look("rect", [400, 44], "#00000000", 3),
                          label=label(30, [400, 40], text=star),
                          layout=compact(position=[-232, 104], size=[160, 28], text=20, box=[160, 28])),
                    # The chosen body's landing costs against the stocks, and its chance of sickness.
                    decor(star + "LandingLine", [0, -222], look("rect", [960, 56], "#00000000", 3),
                          label=label(18, [940, 52], "landing.none"),
                          layout=compact(position=[0, -104], size=[600, 34], text=12, box=[600, 32]),
                          behaviours=[{"class": "LandingBoard", "fields": {"line": "Decor%sLandingLine" % star}}]),
                    hint] + cards)


def system_map_view(stars):
    # Shown by ConflictNotice while the colony riots, between the back and land buttons.
    note = decor("SystemMapConflictNote", [0, 48], look("roundRect", [560, 64], DANGER, 9, "bottom", radius=12),
                 active=False, layout=compact(position=[0, 30], size=[368, 44], radius=10),
                 children=[decor("SystemMapConflictIcon", [-250, 0], image("creature_enemy", [44, 44], 9),
                                 layout=compact(position=[-164, 0], size=[28, 28])),
                           decor("SystemMapConflictText", [-30, 0], look("rect", [360, 60], "#00000000", 9),
                                 label=label(18, [360, 60], "ship.map.conflict", align="left"),
                                 layout=compact(position=[-14, 0], size=[240, 40], text=12, box=[240, 40])),
                           decor("SystemMapConflictKills", [222, 0], look("roundRect", [100, 48], RIOT_DARK, 9, radius=8),
                                 label=label(26, [92, 44], text="99/20"),
                                 layout=compact(position=[148, 0], size=[64, 36], radius=6, text=15, box=[60, 32]))])
    land = node("LandButton", [390, 48], button_look([200, 60], GO, 5, "bottom"), label(20, [186, 52], "ship.map.land"),
                layout=compact(position=[252, 30], size=[120, 44], radius=8, text=15, box=[112, 40]),
                button=calls("GoToPlanet"))
    back = node("CloseSystemMapButton", [-390, 48], button_look([200, 60], BUTTON, 5, "bottom"),
                label(20, [186, 52], "ship.map.back"),
                layout=compact(position=[-252, 30], size=[120, 44], radius=8, text=15, box=[112, 40]),
                button=calls("SystemMap", key="Escape"))
    # Above the interior's banners and icons (up to layer 7), which stay on behind the map.
    return node("SystemMapView", [0, 0], panel_look(8), shown=False,
                children=[backdrop("SystemMap", PANEL_DARK, 8), note] +
                [system_map(star, k == 0) for k, star in enumerate(stars)] + [land, back])


# ---------------------------------------------------------------------------
# The galaxy map
# ---------------------------------------------------------------------------
PHONE_GALAXY = ([0, 44], [0.5625, 0.3])  # on a phone: the galaxy places' shift and scale, into the upper half


def galaxy_place(star, compact_=False):
    """Where a star stands on the galaxy map: its galaxy place; on a phone spread across the width and
    squeezed into the upper half, over the journey card."""
    x, y = SYSTEMS[star]["galaxyAt"]
    (ox, oy), (sx, sy) = PHONE_GALAXY
    return [round(ox + x * sx), round(oy + y * sy)] if compact_ else [x, y]


def star_button(star, k):
    """A star of the galaxy map, chosen by its index; its marker shows while it is chosen."""
    at, cat = galaxy_place(star), galaxy_place(star, True)
    button = node(star + "StarButton", at, look("circle", [150, 150], "#101a34", 11),
                  layout=compact(position=cat, size=[64, 64]), button=calls("SelecionarEstrela", k), children=[
                      decor(star + "StarGlow", [0, 0], image(SYSTEMS[star]["sun"], [140, 140], 11),
                            layout=compact(size=[60, 60])),
                      decor(star + "StarName", [0, -122], look("roundRect", [170, 40], "#101a34", 11, radius=20),
                            label=label(20, [160, 36], text=star),
                            layout=compact(position=[0, -50], size=[110, 26], radius=13, text=15, box=[104, 24]))])
    marker = node(star + "StarMarker", at, look("circle", [186, 186], GOLD, 12, filled=False, lineWidth=6),
                  layout=compact(position=cat, size=[72, 72]), shown=False, children=[
                      decor(star + "StarPointer", [0, 118], look("polygon", [1, 1], GOLD, 12,
                                                                  points=[[-20, 16], [20, 16], [0, -10]],
                                                                  reactions=steady(bob=5)),
                            layout=compact(position=[0, 40], scale=[0.6, 0.6]))])
    return [button, marker]


def galaxy_map_view(stars):
    route = [SYSTEMS[s]["galaxyAt"] for s in stars]
    status, rings = [], []
    for star in stars:
        (x, y), (cx, cy) = galaxy_place(star), galaxy_place(star, True)
        # Under its name: whether a journey there could be paid now, or that the ship is there; on the
        # map's own ground, so no star of the field shows through the words.
        status.append(decor(star + "StarStatus", [x, y - 156], look("roundRect", [200, 26], "#050914", 11, radius=8),
                            label=label(16, [200, 24], "galaxy.ready"),
                            layout=compact(position=[cx, cy - 72], size=[140, 18], text=12, box=[140, 18])))
        rings.append(decor(star + "StarHere", [x, y], look("circle", [166, 166], HERE, 11, filled=False, lineWidth=4),
                           active=False, layout=compact(position=[cx, cy], size=[70, 70])))
    travel = node("TravelButton", [390, -290], button_look([200, 60], GO, 11), label(20, [186, 52], "ship.galaxy.travel"),
                  layout=compact(position=[252, 30], size=[120, 44], anchor="bottom", radius=8, text=15, box=[112, 40]),
                  button=calls("GoToStarSystem"))
    back = node("CloseGalaxyMapButton", [-390, -290], button_look([200, 60], BUTTON, 11),
                label(20, [186, 52], "ship.map.back"),
                layout=compact(position=[-252, 30], size=[120, 44], anchor="bottom", radius=8, text=15, box=[112, 40]),
                button=calls("GalaxyMap", key="Escape"))
    stars_ = [part for k, star in enumerate(stars) for part in star_button(star, k)]
    return node("GalaxyMapView", [0, 0], look("rect", FULL, "#050914", 10), shown=False, children=[
        decor("GalaxyStars", [0, 0], image("starfield", [1280, 720], 10)),
        decor("GalaxyRoute", [0, 0], look("line", [1, 1], "#34446a", 10, points=route, lineWidth=4),
              layout=compact(position=PHONE_GALAXY[0], scale=PHONE_GALAXY[1])),
        decor("GalaxyTitle", [0, 290], look("rect", [600, 44], "#00000000", 10),
              label=label(30, [600, 40], "ship.view.galaxyMap"),
              layout=compact(position=[158, -22], size=[300, 28], anchor="topLeft", text=20, box=[300, 26])),
        decor("GalaxyHint", [0, 240], look("rect", [800, 32], "#00000000", 10),
              label=label(20, [800, 30], "ship.galaxy.hint"),
              layout=compact(position=[188, -46], size=[360, 20], anchor="topLeft", text=14, box=[360, 20]))] +
        status + rings + [journey_card(stars)] + stars_ + [travel, back])


def journey_card(stars):
    """The chosen star's needs against the stocks, what the journey takes and why Travel would be refused
    (JourneyBoard writes it); a refused Travel flashes its notice over the card's title."""
    needs = []
    names = [r.name for r in RESOURCES]
    for k, resource in enumerate(RESOURCES):
        # One row: the resource's icon (named by its tip), stock/need, and met or short.
        name, x, cx = resource.name, -210 + 140 * k, -225 + 150 * k
        needs.append(decor("JourneyNeed" + name, [x, 24], look("rect", [136, 28], "#00000000", 12),
                           layout=compact(position=[cx, 10], size=[146, 20]), children=[
                               decor("JourneyNeed%sIcon" % name, [-52, 0], icon(resource.icon, [24, 24], 12),
                                     layout=compact(position=[-58, 0], size=[18, 18])),
                               decor("JourneyNeed%sText" % name, [0, 0], look("rect", [76, 26], "#00000000", 12),
                                     label=label(16, [76, 24], text="9999/999"),
                                     layout=compact(position=[-4, 0], size=[80, 20], text=14, box=[80, 20])),
                               decor("JourneyNeed%sMet" % name, [52, 0], image("status_ok", [22, 22], 12),
                                     layout=compact(position=[50, 0], size=[16, 16])),
                               decor("JourneyNeed%sShort" % name, [52, 0], image("status_low", [22, 22], 12),
                                     active=False, layout=compact(position=[50, 0], size=[16, 16]))]))
    prefix = "DecorJourneyNeed"
    board = {"starStatus": ["Decor%sStarStatus" % s for s in stars], "here": ["Decor%sStarHere" % s for s in stars],
             "title": "DecorJourneyTitle", "needs": [prefix + n + "Text" for n in names],
             "met": [prefix + n + "Met" for n in names], "short": [prefix + n + "Short" for n in names],
             "price": "DecorJourneyPrice", "reason": "DecorJourneyReason"}
    return decor("JourneyCard", [0, -272], look("roundRect", [560, 164], PANEL, 11, radius=14),
                 layout=compact(position=[0, -86], size=[620, 82], radius=10),
                 behaviours=[{"class": "JourneyBoard", "fields": board}], children=[
                     decor("JourneyTitle", [0, 58], look("rect", [530, 30], "#00000000", 12),
                           label=label(18, [530, 28], "galaxy.title", align="left"),
                           layout=compact(position=[0, 29], size=[600, 18], text=13, box=[600, 18]))] + needs + [
                     decor("JourneyPrice", [0, -12], look("rect", [530, 38], "#00000000", 12),
                           label=label(14, [530, 36], "galaxy.price", align="left"),
                           layout=compact(position=[0, -11], size=[600, 16], text=12, box=[600, 16])),
                     decor("JourneyReason", [0, -50], look("rect", [530, 38], "#00000000", 12),
                           label=label(14, [530, 36], "forecast.inOrder", align="left"),
                           layout=compact(position=[0, -28], size=[600, 16], text=12, box=[600, 16])),
                     decor("JourneyNotice", [0, 58], look("roundRect", [548, 34], NOTICE, 13, radius=8), active=False,
                           label=label(14, [536, 30], "notice.journey.capacity", align="left"),
                           layout=compact(position=[0, 29], size=[612, 20], radius=6, text=12, box=[600, 18]),
                           behaviours=[notice_behaviour("journey", "DecorJourneyNotice")])])


def controller_arrays(stars):
    """The controller's arrays of one entry per system and per body, in the order of its fields."""
    arrays = {"estrela": [s + "StarMarker" for s in stars]}
    for star in stars:
        arrays[star + "Selected"] = [star + "ChooseBodyHint"] + [
            "%sBody%dHighlight" % (star, n) for n in range(1, len(SYSTEMS[star]["bodies"]) + 1)]
    arrays["BG"] = ["Background" + s for s in stars]
    arrays["SystemMapToActive"] = ["SystemMap" + s for s in stars]
    return arrays


def objects(stars):
    """The maps' top-level objects, by name for the controller's slots."""
    return [system_map_view(stars), galaxy_map_view(stars)]
