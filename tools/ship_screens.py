"""The ship's full-screen pictures and its how-to-play card (tools/make_ship_scene.py): the journey, the
landing, the loading and the arrival screens and the lost colony's screen, which the controller
switches (on a phone each is the same picture, smaller); and the how-to-play card with its button,
shown and hidden by PanelToggle, no game rule, whose topics page on a phone.
"""

from typing import NamedTuple

from scene_layout import compact, paged
from scene_parts import BUTTON, FULL, PANEL, label, look
from ship_parts import (GOLD, GUIDE_FILL, NOTICE, TOP_ROW, button_look, decor, image, node,
                        notice_behaviour, page_buttons, page_controls, steady)


class Topic(NamedTuple):
    """A topic of the how-to-play card: its text is "help." + name, beside its picture."""
    name: str
    picture: str


# Every statement of a topic is backed by a test of its rule: tests/content/how_to_play_test.cpp.
TOPICS = [Topic("resources", "icon_cargo"), Topic("inside", "icon_energy"), Topic("materials", "icon_carbon"),
          Topic("upgrades", "icon_metal"), Topic("travel", "star_blue"), Topic("landing", "hazard_space"),
          Topic("return", "astronaut"), Topic("sickness", "condition_sick"), Topic("conflict", "condition_conflict"),
          Topic("lost", "ship_hull")]


def sequences():
    """The full-screen pictures, hidden until the controller shows one."""
    # Pictures that fill the screen: on a phone each is the same picture, smaller.
    small = compact(scale=[0.6, 0.6])
    streaks = [decor("TravelStreak%d" % i, [(-560 + 160 * i) % 1120 - 560, -250 + 70 * ((i * 3) % 8)],
                     look("line", [1, 1], "#8ab4ff", 31, points=[[0, 0], [120 + 20 * (i % 3), 0]], lineWidth=3,
                          reactions=steady(blink=1.0 + 0.4 * (i % 4))))
               for i in range(8)]
    travel = node("TravelSequence", [0, 0], look("rect", FULL, "#02040c", 30), label(36, [900, 60], "ship.sequence.travel"),
                  layout=small, shown=False,
                  children=streaks + [decor("TravelShip", [0, 150], image("ship_hull", [384, 128], 32, reactions=steady(bob=8))),
                                      decor("TravelFlame", [-205, 150], look("polygon", [1, 1], "#ff9a3a", 32,
                                                                             points=[[8, 16], [8, -16], [-40, 0]],
                                                                             reactions=steady(blink=4, bob=8)))])
    # A landing that the stocks cannot pay in full still goes: its notice says what it takes.
    landing_notice = decor("LandingNotice", [0, -130], look("roundRect", [940, 72], NOTICE, 33, radius=14), active=False,
                           label=label(24, [920, 66], "notice.landing.short"),
                           behaviours=[notice_behaviour("landing", "DecorLandingNotice")])
    landing = node("LandingSequence", [0, 0], look("rect", FULL, "#0a0f1a", 30), label(36, [900, 60], "ship.sequence.landing"),
                   layout=small, shown=False,
                   children=[landing_notice, decor("LandingGround", [0, -620], look("circle", [1800, 700], "#6a5038", 31)),
                             decor("LandingCraft", [0, 150], look("polygon", [1, 1], "#d8dde6", 32,
                                                                  points=[[-50, -30], [50, -30], [30, 30], [-30, 30]],
                                                                  reactions=steady(bob=10))),
                             decor("LandingFlame", [0, 100], look("polygon", [1, 1], "#ff9a3a", 32,
                                                                  points=[[-22, 0], [22, 0], [0, -50]],
                                                                  reactions=steady(blink=5, bob=10)))])
    loading = node("LoadingScreen", [0, 0], look("rect", FULL, "#05070d", 30), label(36, [900, 60], "ship.sequence.loading"),
                   layout=small, shown=False,
                   children=[decor("LoadingSpinner", [0, -110], look("circle", [80, 80], "#2a5a8c", 31, filled=False,
                                                                     lineWidth=8),
                                   behaviours=[{"class": "Spin", "fields": {"speed": -240.0}}],
                                   children=[decor("LoadingDot", [0, 40], look("circle", [22, 22], GOLD, 32))])])
    arrival = node("ArrivalScreen", [0, 0], look("rect", FULL, "#02040c", 30), label(36, [900, 60], "ship.sequence.arrival"),
                   layout=small, shown=False,
                   children=[decor("ArrivalStar", [0, 150], image("star_white", [260, 260], 31, reactions=steady(bob=4)))])
    lost = node("ColonyLostScreen", [0, 0], look("rect", FULL, "#1a0506", 35), label(36, [900, 60], "ship.colonyLost"),
                layout=compact(scale=[0.65, 0.65]), shown=False,
                children=[decor("LostShip", [0, 160], image("ship_hull", [384, 128], 31, color="#a08080"), rotation=-12),
                          decor("LostDetail", [0, -80], look("rect", [900, 70], "#00000000", 31),
                                label=label(20, [900, 64], "ship.colonyLostDetail"))])
    return [travel, landing, loading, arrival, lost]


def help_card():
    """The how-to-play card: its topics, its page buttons (on a phone), the guide again and the close button."""
    rows = []
    for i, (topic, icon) in enumerate(TOPICS):
        y, cy = 160 - 90 * i, 76 - 88 * i
        name = "Help" + topic.capitalize()
        rows.append(decor(name + "Icon", [-400, y], image(icon, [48, 48], 42),
                          layout=compact(position=[-282, cy], size=[36, 36], row=i)))
        rows.append(decor(name, [40, y], look("rect", [820, 84], "#00000000", 42),
                          label=label(18, [820, 82], "help." + topic, align="left"),
                          layout=compact(position=[30, cy], size=[540, 80], text=14, box=[540, 80], row=i)))
    sheet = decor("HelpSheet", [0, 0], look("roundRect", [1000, 600], PANEL, 41, radius=18),
                  layout=paged(5, 90, 3, 88, size=[624, 344], radius=14),
                  behaviours=[{"class": "Pager", "fields": page_controls("Help")}], children=[
        decor("HelpTitle", [-150, 250], look("rect", [600, 48], "#00000000", 42),
              label=label(30, [600, 44], "help.title", align="left"),
              layout=compact(position=[-186, 146], size=[240, 28], text=20, box=[240, 28]))] + rows +
        page_buttons("Help", "DecorHelpSheet", (60, 250), (30, 146), 42) + [
        {"name": "HelpPageClick", "sound": {"clip": "click"}},
        # The first-minute guide again, from its first step.
        {"name": "HelpGuideButton", "position": [-130, 250], "look": button_look([190, 56], GUIDE_FILL, 42),
         "label": label(20, [180, 48], "help.guide"),
         "layout": compact(position=[-100, 146], size=[140, 44], radius=8, text=15, box=[132, 40]),
         "button": {"target": "Guide", "click": "Replay"}},
        {"name": "HelpCloseButton", "position": [380, 250], "look": button_look([160, 56], BUTTON, 42),
         "label": label(20, [150, 48], "help.close"),
         "layout": compact(position=[256, 146], size=[96, 44], radius=8, text=15, box=[88, 40]),
         "button": {"target": "HelpButton", "click": "Toggle", "key": "Escape"}}])
    return {"name": "HowToPlayCard", "active": False, "position": [0, 0],
            "look": look("rect", FULL, "#000000d0", 40), "children": [sheet]}


def help_button():
    """The button in the top row that shows and hides the how-to-play card."""
    return {"name": "HelpButton", "position": [-260, TOP_ROW["regular"]],
            "look": button_look([140, 56], BUTTON, 5, "topRight"),
            "label": label(20, [130, 48], "help.open"),
            "layout": compact(position=[-200, TOP_ROW["compact"]], size=[120, 44], radius=8, text=15, box=[112, 40]),
            "button": {"target": "HelpButton", "click": "Toggle", "key": "H"},
            "behaviours": [{"class": "PanelToggle", "fields": {"panel": "HowToPlayCard", "sound": "HelpClick"}}],
            "children": [{"name": "HelpClick", "sound": {"clip": "click"}}]}
