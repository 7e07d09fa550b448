"""The first-minute guide on the ship (FirstMinuteGuide): its steps in order, the buttons each step
rings, and its two bubbles, over the exterior (covering only the deck's caption) and over the interior
(in the bottom row, where a refused action's notice covers it for a moment). A button the guide rings
carries its ring (guide_rings); guide() is the bubbles and the behaviour."""

from typing import NamedTuple

from scene_layout import compact
from scene_parts import BUTTON, label, look
from ship_parts import CONTROLLER, GOLD, GUIDE_FILL, button_look, decor, steady

GUIDE_STEPS = ["Inside", "Energy", "Extract", "Upgrade", "GalaxyMap"]  # as GuideStep in first_minute_guide.h
GUIDE_RINGS = {"InteriorViewButton": "Inside", "ObterEnergiaButton": "Energy", "ObterCarbonoButton": "Extract",
               "ObterAguaButton": "Extract", "UpgradesButton": "Upgrade", "BuyAutomatizarConsumivelButton": "Upgrade",
               "GalaxyMapButton": "GalaxyMap"}


def guide_rings(button, size, csize):
    """The blinking ring the guide shows around `button` during its step, if it has one."""
    if button not in GUIDE_RINGS:
        return []
    (w, h), (cw, ch) = size, csize
    return [decor("GuideRing" + button, [0, 0], look("roundRect", [w + 14, h + 14], GOLD, 14, radius=14, filled=False,
                                                     lineWidth=4, reactions=steady(blink=1.5)),
                  active=False, layout=compact(size=[cw + 10, ch + 10], radius=10))]


class Bubble(NamedTuple):
    """A bubble of the guide's words and its Skip button: where it stands and its size, regular and compact."""
    place: str
    at: list
    size: list
    small_at: list
    small_size: list


BUBBLES = [Bubble("Exterior", [0, -200], [900, 72], [0, -92], [600, 56]),
           Bubble("Interior", [130, -312], [620, 60], [76, -150], [440, 48])]


def guide():
    bubbles = []
    for place, at, size, cat, csize in BUBBLES:
        (w, h), (cw, ch) = size, csize
        bubbles.append(decor("Guide" + place, at, look("roundRect", size, GUIDE_FILL, 20, radius=14), active=False,
                             layout=compact(position=cat, size=csize, radius=10), children=[
                                 decor("Guide%sText" % place, [-60, 0], look("rect", [w - 150, h - 8], "#00000000", 20),
                                       label=label(18, [w - 150, h - 8], "guide.inside", align="left"),
                                       layout=compact(position=[-44, 0], size=[cw - 100, ch - 4], text=12,
                                                      box=[cw - 100, ch - 4])),
                                 {"name": "Guide%sSkip" % place, "position": [w // 2 - 60, 0],
                                  "look": button_look([100, 48], BUTTON, 20), "label": label(18, [92, 44], "guide.skip"),
                                  "layout": compact(position=[cw // 2 - 42, 0], size=[76, 44], radius=8, text=15,
                                                    box=[68, 40]),
                                  "button": {"target": "Guide", "click": "Skip"}}]))
    rings = sorted(GUIDE_RINGS)
    return bubbles + [{"name": "Guide", "behaviours": [{"class": "FirstMinuteGuide", "fields": {
        "ship": CONTROLLER, "bubbles": ["DecorGuide" + b.place for b in BUBBLES],
        "texts": ["DecorGuide%sText" % b.place for b in BUBBLES],
        "rings": ["DecorGuideRing" + r for r in rings], "ringSteps": [GUIDE_STEPS.index(GUIDE_RINGS[r]) for r in rings],
        "helpCard": "HowToPlayCard"}}]}]
