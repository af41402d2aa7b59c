#!/usr/bin/env python3
"""Writes the object templates of the gongfa bag under content/ui/: the host form (GongfaPanel) with the
bag widget (tabs, manual slots, learnt list, count, skill detail area), the manual widget laid on a bag
slot (GongfaUI) and the learnt row (LearntGongfaUI). Every localized text's key is its template path; the
keys and their texts are printed so the scene dictionaries can carry them (--keys).
Run from anywhere:  python3 tools/gen_gongfa_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, dim, form_root, image, label, loc, node, rt, stretch, text, text_button)  # noqa: E402

TOP = ((0.5, 1), (0.5, 1), (0.5, 1))
TABS = [("btnGongfa", "Back", "功法", "功法", -330), ("btnXinfa", "Back", "心法", "心法", -110),
        ("btnAll", "Front", "全部", "全部", 110), ("btnBox", "Back", "宝箱", "寶箱", 330)]


def tab(f, name, layer, simplified, traditional, x):
    return node(name, [rt((x, 640), (200, 84)), image(sprite="UnSelected", raycast=True), button()],
                [node("Text", [stretch(), loc(f"{f}/GongfaBagWnd/{layer}/{name}/Text", simplified, traditional,
                                              30, "#FFFFFF")])])


def icon_group(size):
    return node("Icon", [rt((-0.0, 0), (size, size))], [
        node("Bkg", [stretch(), image("#3A2E22")]),
        node("Main", [rt((0, 0), (size * 0.8, size * 0.8)), image()]),
        node("Rim", [stretch(), image(sprite="LV_White")]),
    ])


def skill_info_area(f):
    p = f"{f}/GongfaBagWnd/ScrollRim/SkillInfoArea"
    area_icon = icon_group(140)
    area_icon["components"][0]["anchoredPosition"] = [0, 235]
    return node("SkillInfoArea", [rt((230, -40), (400, 700)), image("#241C15", raycast=True)], [
        area_icon,
        node("Name", [rt((0, 140), (380, 50)), text("", 30, PAPER)]),
        node("State", [rt((0, 95), (380, 36)), text("", 22, GOLD)]),
        node("Type", [rt((0, 95), (380, 36)), text("", 24, GOLD)]),
        node("Tag", [rt((0, 50), (380, 40)), text("", 24, PAPER)]),
        node("Desc", [rt((0, -160), (360, 360)), text("", 24, PAPER, "UpperLeft")]),
        label("Hint", f, "GongfaBagWnd/ScrollRim/SkillInfoArea/Hint", "最近参悟", "最近參悟", (0, 335), (380, 36),
              22, GOLD),
    ])


def gongfa_panel():
    f = "GongfaPanel"
    bag = node("GongfaBagWnd", [rt((0, 0), (1000, 1560)), image("#2E251B", raycast=True)], [
        label("Title", f, "GongfaBagWnd/Title", "功法书匣", "功法書匣", (0, 730), (500, 70), 38),
        node("Back", [stretch()], [tab(f, *t) for t in TABS if t[1] == "Back"]),
        node("Front", [stretch()], [tab(f, *t) for t in TABS if t[1] == "Front"]),
        label("BagLabel", f, "GongfaBagWnd/BagLabel", "未参悟的功法（点击参悟）", "未參悟的功法（點擊參悟）",
              (0, 555), (760, 44), 26, GOLD),
        node("Scroll View", [rt((0, 330), (760, 390)),
                             {"type": "ScrollRect", "horizontal": False, "vertical": True,
                              "movementType": "Clamped", "content": "GongfaBagWnd/Scroll View/Viewport/Content"},
                             {"type": "RectMask2D"}, image("#00000040", raycast=True)],
             [node("Viewport", [stretch()], [node("Content", [rt((0, 0), (760, 390), *TOP)])])]),
        node("ScrollRim", [rt((0, -370), (940, 800)), image("#1C1611", raycast=True)], [
            node("Left", [rt((0, 360), (900, 56))], [
                node("LeftInfo", [rt((-330, 0), (200, 50)), text("", 28, GOLD, "MiddleLeft")]),
                node("LeftNum", [rt((-150, 0), (160, 50)), text("", 28, PAPER, "MiddleLeft")]),
                label("Hint", f, "GongfaBagWnd/ScrollRim/Left/Hint", "已习得的功法", "已習得的功法", (250, 0),
                      (360, 50), 24, GOLD, "MiddleRight"),
            ]),
            node("LearntGFView", [rt((-220, -40), (480, 700)),
                                  {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                   "movementType": "Clamped",
                                   "content": "GongfaBagWnd/ScrollRim/LearntGFView/Viewport/GongfaContent"},
                                  {"type": "RectMask2D"}, image("#00000040", raycast=True)],
                 [node("Viewport", [stretch()], [node("GongfaContent", [rt((0, 0), (480, 0), *TOP)])])]),
            skill_info_area(f),
        ]),
    ])
    return form_root(f, [
        dim(),
        bag,
        text_button("Close", f, "Close", "关闭", "關閉", (400, 730), (130, 64), 26, "#5A4A3A"),
    ])


def gongfa_ui():
    return {"name": "GongfaUI",
            "components": [stretch(), image("#00000000", raycast=True), button()],
            "children": [node("Icon", [rt((0, 0), (136, 136)), image()])]}


def learnt_gongfa_ui():
    row_icon = icon_group(100)
    row_icon["components"][0]["anchoredPosition"] = [-170, 0]
    return {"name": "LearntGongfaUI",
            "components": [rt((0, 0), (460, 120), (0.5, 1), (0.5, 1), (0.5, 1)), image("#3A2E22", raycast=True),
                           button()],
            "children": [
                row_icon,
                node("Name", [rt((60, 22), (320, 44)), text("", 28, PAPER, "MiddleLeft")]),
                node("Quality", [rt((60, 22), (320, 44)), text("", 22, GOLD, "MiddleRight")]),
                node("Tag", [rt((60, -26), (320, 40)), text("", 22, GOLD, "MiddleLeft")]),
            ]}


TEMPLATES = {"GongfaPanel": gongfa_panel, "GongfaUI": gongfa_ui, "LearntGongfaUI": learnt_gongfa_ui}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
