#!/usr/bin/env python3
"""Writes the object templates of the offerings under content/ui/: the offering window (SacrificeWnd), the
temple (TemplePanel), the row of the window's buff list (SacrificeBuffUI, with its buff icon) and the
buff icon alone (EventBuffUI), and their catalog list content/catalog.d/offering.json. Every localized
text's key is its template path; --keys prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_offering_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (GOLD, PAPER, button, dim, form_root, image, label, loc, node, rt,  # noqa: E402
                               stretch, text, text_button)

TOP = ((0.5, 1), (0.5, 1), (0.5, 1))


def top(pos, size):
    return rt(pos, size, (0.5, 1), (0.5, 1))


def buff_icon(name, size=90):
    # The god's picture with the passed share of the buff's time filling over it from below.
    return node(name, [rt((0, 0), (size, size)), image("#00000000", raycast=True)], [
        node("Icon", [stretch(), image(sprite="GoodGod")]),
        node("Process", [stretch(), dict(image("#F2C85A70"), imageType="Filled", fillMethod="Vertical",
                                         fillAmount=0)]),
    ])


def event_buff_ui():
    icon = buff_icon("EventBuffUI")
    icon["components"][0] = rt((0, 0), (90, 90))
    return icon


def sacrifice_buff_ui():
    icon = buff_icon("BuffIcon")
    icon["components"][0] = rt((-410, 0), (90, 90))
    return {"name": "SacrificeBuffUI",
            "components": [rt((0, -20), (940, 110), *TOP), image("#3A2E22E0")],
            "children": [
                icon,
                node("Effect", [rt((-50, 0), (600, 100)), text("", 24, PAPER, "MiddleLeft")]),
                node("Years", [rt((360, 0), (180, 60)), text("", 26, GOLD, "MiddleRight")]),
            ]}


def place_button(name, pos, simplified, traditional, fill, mark):
    f = "SacrificeWnd"
    return node(name, [top(pos, (380, 280)), image(fill, raycast=True), button()], [
        node("Mark", [rt((0, 30), (150, 150)), image(sprite=mark)]),
        node("Text", [rt((0, -100), (340, 60)), loc(f"{f}/{name}/Text", simplified, traditional, 34, PAPER)]),
    ])


def sacrifice_wnd():
    f = "SacrificeWnd"
    scroll = "ScrollView"
    return form_root(f, [
        node("Background", [stretch(), image("#2A2030", raycast=True)]),
        node("Title", [top((0, -455), (560, 90)), image()]),
        label("BuffTitle", f, "BuffTitle", "神明的回应", "神明的回應", (-320, 0), (300, 40), 24, GOLD,
              "MiddleLeft"),
        node(scroll, [top((0, -630), (980, 150)),
                      {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": "Clamped",
                       "content": f"{scroll}/Viewport/BuffContent"},
                      {"type": "RectMask2D"}, image("#00000040", raycast=True)],
             [node("Viewport", [stretch()], [node("BuffContent", [top((0, 0), (980, 0))])])]),
        place_button("SecretArea", (-250, -855), "秘境献寿", "秘境獻壽", "#2E4A5A", "BadGod"),
        place_button("Temple", (250, -855), "神庙祭祀", "神廟祭祀", "#6E3A2E", "GoodGod"),
        node("GetLucky", [top((0, -1080), (520, 96)), image("#8A6630", raycast=True), button()],
             [node("LuckyTimes", [stretch(), text("", 28, PAPER)])]),
        label("Hint", f, "Hint", "献出七成灵石或寿元，求神明赐福；每次祭祀后需静候百年",
              "獻出七成靈石或壽元，求神明賜福；每次祭祀後需靜候百年", (0, 0), (960, 44), 22, GOLD),
    ])


def fix_top(wnd):
    # The two labels sit in the top-anchored column like the rest.
    for child in wnd["children"]:
        if child["name"] == "BuffTitle":
            child["components"][0] = top((-310, -530), (320, 40))
        elif child["name"] == "Hint":
            child["components"][0] = top((0, -1185), (980, 44))
    return wnd


def temple_panel():
    f = "TemplePanel"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (860, 760)), image("#2E251B", raycast=True)], [
            label("Title", f, "Rim/Title", "神庙", "神廟", (0, 310), (400, 70), 40, GOLD),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (340, 310), (130, 64), 26, "#5A4A3A"),
            node("God", [rt((0, 140), (200, 200)), image(sprite="GoodGod")]),
            label("Desc", f, "Rim/Desc", "焚香祷告，献出七成灵石，神明或赐福，或降罚。",
                  "焚香禱告，獻出七成靈石，神明或賜福，或降罰。", (0, -10), (780, 60), 26, PAPER),
            node("MoneyRim", [rt((0, -130), (780, 150)), image("#00000040")], [
                node("Money", [rt((0, 35), (740, 50)), text("", 28, PAPER)]),
                node("CostMoney", [rt((0, -35), (740, 50)), text("", 28, GOLD)]),
            ]),
            text_button("Enter", f, "Rim/Enter", "祭祀", "祭祀", (0, -300), (300, 90), 34, "#8E2E2A"),
        ]),
    ])


TEMPLATES = {"SacrificeWnd": lambda: fix_top(sacrifice_wnd()), "TemplePanel": temple_panel,
             "SacrificeBuffUI": sacrifice_buff_ui, "EventBuffUI": event_buff_ui}

FORMS = {"SacrificeWnd", "TemplePanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "offering")


if __name__ == "__main__":
    main()
