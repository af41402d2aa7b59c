#!/usr/bin/env python3
"""Writes the object templates of the breakthrough and the power transfer room under content/ui/: the
breakthrough panel (SelectMatPanel) with its material row (MaterialRim), and the room (PowerTransRoom) with
its reward widget (PowerTransRewardUI). Every localized text's key is its template path; --keys prints the
keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_breakthrough_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, dim, form_root, image, label, node, rt, stretch, text, text_button)  # noqa: E402

UI = bag.UI
PANEL = "#2A2219F0"
INSET = "#1C1611C0"


def badge(pos, size, font):
    """The practice-level badge: its band picture, the level's name with an outline."""
    return node("LvIcon", [rt(pos, size), image(sprite="LvIcon_0")], [
        node("LvInfo", [stretch(), {**text("", font, "#EFF9FF"), "horizontalOverflow": "Overflow"},
                        {"type": "Outline", "effectColor": "#002140", "effectDistance": [2, -2]}]),
    ])


def select_mat_panel():
    f = "SelectMatPanel"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (900, 1040)), image(PANEL, raycast=True)], [
            label("Title", f, "Rim/Title", "突破境界", "突破境界", (0, 450), (600, 60), 36, GOLD),
            badge((0, 288), (441, 144), 40),
            node("Need", [rt((0, 110), (820, 150)), text("", 28)]),
            label("MaterialTitle", f, "Rim/MaterialTitle", "所需材料", "所需材料", (0, 5), (400, 44), 28, GOLD),
            node("MaterialArea", [rt((0, -140), (820, 230)), image(INSET)]),
            text_button("Confirm", f, "Rim/Confirm", "突破", "突破", (-170, -410), (260, 90), 32, "#8E2E2A"),
            text_button("Cancel", f, "Rim/Cancel", "取消", "取消", (170, -410), (260, 90), 32, "#4A4038"),
        ]),
    ])


def material_rim():
    return {"name": "MaterialRim", "components": [rt((0, 0), (170, 220))], "children": [
        node("Rim", [rt((0, 40), (130, 130)), image(sprite="ItemRim_1")]),
        node("Icon", [rt((0, 40), (110, 110)), image()]),
        node("Name", [rt((0, -50), (170, 40)), text("", 22)]),
        node("Count", [rt((0, -88), (170, 36)), text("", 24, GOLD)]),
    ]}


def power_trans_room():
    f = "PowerTransRoom"
    p = "Rim/RewardBkg"
    content = f"{p}/Scroll View/Viewport/RewardContent"
    root = form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (920, 1200)), image(PANEL, raycast=True)], [
            label("Title", f, "Rim/Title", "传功室", "傳功室", (0, 540), (500, 64), 40, GOLD),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (360, 540), (150, 70), 26, "#4A4038"),
            node("Scene", [rt((0, 250), (840, 440)), image(sprite="PowerTransRoomScene")]),
            label("Hint", f, "Rim/Hint", "静坐室中，岁月流转，修为与寿元自会积攒",
                  "靜坐室中，歲月流轉，修為與壽元自會積攢", (0, -5), (840, 44), 24),
            node("RewardBkg", [rt((0, -320), (860, 500)), image(INSET)], [
                node("HasPassedRim", [rt((0, 200), (760, 60)), image("#00000060")],
                     [node("PassedYears", [stretch(), text("", 28, PAPER)])]),
                node("Scroll View", [rt((0, 15), (800, 280)),
                                     {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                      "movementType": "Clamped", "content": content},
                                     {"type": "RectMask2D"}],
                     [node("Viewport", [stretch()],
                           [node("RewardContent", [rt((0, 0), (800, 280)),
                                                   {"type": "HorizontalLayoutGroup", "spacing": 40,
                                                    "childAlignment": "MiddleCenter",
                                                    "childControlWidth": False, "childControlHeight": False,
                                                    "childForceExpandWidth": False,
                                                    "childForceExpandHeight": False}])])]),
                text_button("GetReward", f, f"{p}/GetReward", "领取", "領取", (0, -190), (300, 90), 32, "#8A6630"),
            ]),
        ]),
    ])
    root["components"].append({"type": "CanvasGroup", "alpha": 1})
    return root


def power_trans_reward_ui():
    return {"name": "PowerTransRewardUI", "components": [rt((0, 0), (320, 260)), image("#3A2E22")], "children": [
        node("Icon", [rt((0, 50), (130, 130)), image()]),
        node("Title", [rt((0, -40), (300, 40)), text("", 26, GOLD)]),
        node("Count", [rt((0, -90), (300, 44)), text("", 28)]),
    ]}


TEMPLATES = {"SelectMatPanel": select_mat_panel, "MaterialRim": material_rim, "PowerTransRoom": power_trans_room,
             "PowerTransRewardUI": power_trans_reward_ui}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
