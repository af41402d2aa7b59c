#!/usr/bin/env python3
"""Writes the object templates of the achievement window (AchieveWnd, with its cell and the next-level
panel with its cell inside it) and of the achievement banner (AchieveTip) under content/ui/. Every
localized text's key is its template path; the keys and their texts are printed so the scene
dictionaries can carry them (--keys).
Run from anywhere:  python3 tools/gen_achieve_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, dim, form_root, image, label, node, rt, stretch, text, text_button)  # noqa: E402

UI = bag.UI
TOP = ((0, 1), (1, 1), (0.5, 1))


def scroll(name, path, pos, size, children):
    return node(name, [rt(pos, size), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                       "movementType": "Clamped", "content": f"{path}/Viewport/Content"},
                       {"type": "RectMask2D"}, image("#00000040", raycast=True)],
                [node("Viewport", [stretch()], [node("Content", [rt((0, 0), (0, size[1]), *TOP)])])] + children)


def trophy(pos, size, font):
    """The flower with the trophy count on a dark plate under it."""
    return node("Icon", [rt(pos, (size, size)), image(sprite="flower")],
                [node("CountRim", [rt((0, -size * 0.55), (size + 30, 38)), image("#000000C0")],
                      [node("Count", [stretch(), text("", font, PAPER)])])])


def achieve_cell():
    # Laid out by the list: the whole content width, its own height as the list's cell size.
    return {"name": "AchieveCell", "active": False,
            "components": [rt((0, 0), (0, 170), *TOP), image("#3A2E22", raycast=False)],
            "children": [
                node("Name", [rt((-80, 40), (660, 50)), text("", 30, GOLD, "MiddleLeft")]),
                node("Info", [rt((-80, -30), (660, 76)), text("", 24, PAPER, "UpperLeft")]),
                trophy((350, 15), 90, 22),
                # Dims a reached achievement, texts and all.
                node("FinishMask", [stretch(), image("#1C1611A0"), {"type": "MeantToOverlap"}]),
            ]}


def unlock_cell():
    return {"name": "UnlockInfoCell", "active": False,
            "components": [rt((0, 0), (0, 130), *TOP), image("#3A2E22", raycast=False)],
            "children": [
                node("Rim", [rt((-280, 0), (110, 110)), image(sprite="ItemRim_None")]),
                node("ItemIcon", [rt((-280, 0), (88, 88)), image()]),
                node("Name", [rt((70, 0), (540, 60)), text("", 28, PAPER, "MiddleLeft")]),
            ]}


def next_info():
    f = "AchieveWnd"
    p = "NextInfo/Rim"
    # Its own canvas above the window's: the panel is judged and drawn on its own.
    return node("NextInfo", [stretch(), {"type": "Canvas", "overrideSorting": True, "sortingOrder": 13461},
                             {"type": "CanvasGroup", "alpha": 0}], [
        node("NextBkg", [stretch(), image("#000000A0", raycast=True), button()]),
        # Below the screen's middle, so a tap there (on the background) closes it.
        node("Rim", [rt((0, -480), (820, 860)), image("#2E251B", raycast=True)], [
            label("Title", f, f"{p}/Title", "下一等级可解锁", "下一等級可解鎖", (0, 375), (600, 60), 34),
            scroll("UnlockInfoPart", f"{p}/UnlockInfoPart", (0, -10), (760, 660), [unlock_cell()]),
            label("Hint", f, f"{p}/Hint", "点击空白处关闭", "點擊空白處關閉", (0, -395), (600, 40), 22, GOLD),
        ]),
    ])


def achieve_wnd():
    f = "AchieveWnd"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (980, 1600)), image("#2E251B", raycast=True)], [
            label("Title", f, "Rim/Title", "成就", "成就", (0, 735), (400, 70), 40),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (400, 735), (120, 64), 26, "#5A4A3A"),
            node("TrophyIcon", [rt((-400, 635), (70, 70)), image(sprite="flower")]),
            label("TrophyLabel", f, "Rim/TrophyLabel", "奖杯", "獎盃", (-300, 635), (110, 50), 28, GOLD, "MiddleLeft"),
            node("CurCount", [rt((-160, 635), (160, 50)), text("", 32, PAPER, "MiddleLeft")]),
            text_button("CheckNext", f, "Rim/CheckNext", "下级奖励", "下級獎勵", (320, 635), (240, 66), 26),
            node("NextNeed", [rt((0, 560), (900, 46)), text("", 26, GOLD)]),
            scroll("ItemPart", "Rim/ItemPart", (0, -110), (920, 1260), [achieve_cell()]),
        ]),
        next_info(),
    ])


def achieve_tip():
    # A banner near the top of the screen, over the status rim for a moment; it takes no taps.
    return form_root("AchieveTip", [
        node("Rim", [rt((0, 700), (900, 200)), image("#2E251B"), {"type": "CanvasGroup", "alpha": 0},
                     {"type": "MeantToOverlap"}], [
            node("InfoPart", [stretch(), {"type": "CanvasGroup", "alpha": 0}], [
                node("Name", [rt((-70, 45), (700, 50)), text("", 32, GOLD, "MiddleLeft")]),
                node("Info", [rt((-70, -30), (700, 76)), text("", 24, PAPER, "UpperLeft")]),
                trophy((360, 15), 90, 22),
            ]),
        ]),
    ])


TEMPLATES = {"AchieveWnd": achieve_wnd, "AchieveTip": achieve_tip}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
