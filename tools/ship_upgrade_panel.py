"""The upgrade panel (tools/make_ship_scene.py): one row per upgrade of the game's catalogue, in its order,
with the row's caption, one price line per price part (each with the icon of the stock it is paid from),
the effect line and the Buy button; and the controller's and UpgradeReadiness's arrays that list them.

The rows stand one under another from under the header; a page holds as many as fit above the screen's
bottom, and the panel pages (a Pager) when the catalogue has more. On a phone the column headings go and
the page buttons stand in the header row; on a tablet or desktop the headings fill the header, so the page
buttons take the place of a page's last row there. Either way they cover nothing, whatever the number of
rows (tools/test_ship_scene.py proves it).
"""

from typing import NamedTuple

import game_tables
from scene_layout import compact, paged
from scene_parts import BUTTON, GO, PANEL, label, look
from ship_guide import guide_rings
from ship_parts import (CANNOT_BUY, CANNOT_BUY_FILL, NOTICE, SHORT, STRIPE, TOP_ROW, backdrop, button_look, calls,
                        decor, icon, node, notice_behaviour, page_buttons, page_controls, panel_look)


class Rows(NamedTuple):
    """Where the panel's rows stand in one placement: the first row's y, the pitch, how many fit on the
    screen, and whether the header row has room for the page buttons."""
    first: int
    pitch: int
    fit: int
    buttons_in_header: bool

    def y(self, row):
        return self.first - self.pitch * row

    def per_page(self, rows):
        """Rows a page: all that fit; one fewer when the page buttons take a row's place."""
        return self.fit if rows <= self.fit or self.buttons_in_header else self.fit - 1


# Regular: as many as fit above the bottom of a 720-unit screen; compact: of a 360-unit one.
ROWS = {"regular": Rows(first=-170, pitch=52, fit=11, buttons_in_header=False),
        "compact": Rows(first=-130, pitch=60, fit=4, buttons_in_header=True)}
HEAD = TOP_ROW  # the header shares the top row with the sound switch
PAGE_BUTTONS_X = {"regular": 100, "compact": -50}  # the previous-page button's x in the header row
PAGE_ROW_X = -80  # the previous-page button's x where the buttons take a row's place: the three centred


def page_buttons_at(placement, rows):
    """Where the previous-page button stands (the page text and the next button follow to its right)."""
    r = ROWS[placement]
    if r.buttons_in_header or rows <= r.fit:
        # On one page the Pager hides them; in the header they stand where the headings leave room.
        return (PAGE_BUTTONS_X[placement], HEAD[placement])
    return (PAGE_ROW_X, r.y(r.per_page(rows)))


def price_lines(upgrades):
    """How many price lines the panel has: one per price part of every upgrade (the controller's UpgradeQuantTexts)."""
    return sum(len(u["prices"]) for u in upgrades)


def upgrade_row(i, upgrade, first_line):
    """Row i: the caption, the price lines from number `first_line`, the effect line and the Buy button."""
    op, y, cy = upgrade["operation"], ROWS["regular"].y(i), ROWS["compact"].y(i)
    out = [node(op + "Caption", [-384, y], label_=label(16, [224, 44], "ship.upgrade." + op, align="left"),
                layout=compact(position=[-162, cy + 13], text=14, box=[300, 20], row=i))]
    # Each price line shows the icon of the stock the catalogue charges it to, and a box while it is short.
    for j, material in enumerate(game_tables.price_icons(upgrade)):
        name = "PriceLine%02d" % (first_line + j)
        out.append(node(name, [-190 + 128 * j, y], label_=label(18, [84, 40], text="999/999"),
                        layout=compact(position=[-260 + 88 * j, cy - 12], text=15, box=[64, 24], row=i),
                        children=[decor(name + "Icon", [-58, 0], icon(material, [28, 28], 13),
                                        layout=compact(position=[-42, 0], size=[18, 18])),
                                  decor(name + "Short", [0, -17], look("rect", [76, 3], SHORT, 13), active=False,
                                        layout=compact(position=[0, -12], size=[60, 2.5]))]))
    # The effect: what it changes above, its value now and after one more purchase below.
    out.append(node("EffectLine%02d" % i, [315, y - 9], label_=label(16, [130, 24], text="0.015-->0.03"),
                    layout=compact(position=[125, cy - 12], text=15, box=[104, 24], row=i),
                    children=[decor("EffectCaption%02d" % i, [0, 21], look("rect", [180, 18], "#00000000", 13),
                                    label=label(13, [180, 18], "ship.upgrade.effect." + op),
                                    layout=compact(position=[0, 25], size=[170, 20], text=12, box=[170, 20]))]))
    # Buy, Not yet or Sick, and greyed while the purchase would be refused.
    words = [decor("Buy%s%s" % (op, state), [0, 0], label=label(18, [92, 40], key),
                   layout=compact(text=15, box=[80, 40]))
             for state, key in (("Ready", "ship.upgrade.buy"), ("NotYet", "ship.upgrade.notYet"),
                                ("Sick", "ship.condition.short.sick"))]
    out.append(node("Buy" + op + "Button", [446, y],
                    look("roundRect", [100, 44], GO, 13, radius=10,
                         reactions=[{"param": CANNOT_BUY, "tint": CANNOT_BUY_FILL}]),
                    layout=compact(position=[264, cy], size=[88, 44], radius=8, row=i), button=calls(op),
                    children=words + guide_rings("Buy" + op + "Button", [100, 44], [88, 44])))
    return out


def readiness_fields(upgrades):
    """The UpgradeReadiness arrays: one short mark per price line, the buy button and its three words per upgrade."""
    ops = [u["operation"] for u in upgrades]
    return {"shortMarks": ["DecorPriceLine%02dShort" % i for i in range(price_lines(upgrades))],
            "buttons": ["Buy%sButton" % op for op in ops],
            "ready": ["DecorBuy%sReady" % op for op in ops],
            "notYet": ["DecorBuy%sNotYet" % op for op in ops],
            "sick": ["DecorBuy%sSick" % op for op in ops]}


def controller_arrays(upgrades):
    """The controller's arrays of one entry per price line and per upgrade."""
    return {"UpgradeQuantTexts": ["PriceLine%02d" % i for i in range(price_lines(upgrades))],
            "UpgratedStatus": ["EffectLine%02d" % i for i in range(len(upgrades))]}


def upgrade_panel(upgrades):
    count = len(upgrades)
    regular, small = ROWS["regular"], ROWS["compact"]
    head, chead = HEAD["regular"], HEAD["compact"]
    stripes = [decor("UpgradeRow%02d" % i, [0, regular.y(i)], look("rect", [2600, 46], STRIPE, 12),
                     layout=compact(position=[0, small.y(i)], size=[2600, 56], row=i))
               for i in range(0, count, 2)]
    # Where a refused Buy says what is missing: over the row's caption (on a phone, its caption line).
    notices = [decor("UpgradeNotice" + u["operation"], [-384, regular.y(i)],
                     look("roundRect", [236, 46], NOTICE, 14, radius=8), active=False,
                     label=label(14, [226, 44], "notice.sick", align="left"),
                     layout=compact(position=[-76, small.y(i) + 13], size=[476, 26], radius=6, text=12, box=[466, 24],
                                    row=i),
                     behaviours=[notice_behaviour(u["operation"], "DecorUpgradeNotice" + u["operation"])])
               for i, u in enumerate(upgrades)]
    rows, line = [], 0
    for i, upgrade in enumerate(upgrades):
        rows += upgrade_row(i, upgrade, line)
        line += len(upgrade["prices"])
    back = node("CloseUpgradePanelButton", [-446, head], button_look([100, 48], BUTTON, 13),
                label(20, [92, 44], "ship.map.back"),
                layout=compact(position=[-264, chead], size=[96, 44], radius=8, text=15, box=[88, 40]),
                button=calls("Upgrades", key="Escape"))
    return node("UpgradePanel", [0, 0], panel_look(12), shown=False,
                layout=paged(regular.per_page(count), regular.pitch, small.per_page(count), small.pitch),
                behaviours=[{"class": "Pager", "fields": page_controls("Upgrade")},
                            {"class": "UpgradeReadiness", "fields": readiness_fields(upgrades)}],
                children=[backdrop("Upgrade", PANEL, 12)] + stripes + notices + [
                    decor("UpgradeTitle", [-270, head], look("rect", [200, 44], "#00000000", 12),
                          label=label(26, [200, 40], "ship.view.upgrades", align="left"),
                          layout=compact(position=[-152, chead], size=[112, 36], text=18, box=[112, 32])),
                    decor("UpgradePriceHeading", [0, head], look("rect", [300, 36], "#00000000", 12),
                          label=label(18, [300, 32], "ship.upgrade.priceHeading"), layout=compact(hidden=True)),
                    decor("UpgradeEffectHeading", [315, head], look("rect", [170, 36], "#00000000", 12),
                          label=label(16, [170, 32], "ship.upgrade.effectHeading"), layout=compact(hidden=True))] +
                page_buttons("Upgrade", "UpgradePanel", page_buttons_at("regular", count),
                             page_buttons_at("compact", count), 13) +
                [{"name": "UpgradePageClick", "sound": {"clip": "click"}}] + rows + [back])
