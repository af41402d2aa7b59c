#!/usr/bin/env python3
"""Writes the object templates of the duel mode under content/ui/: the reward tip (ApoRewardTip) that shows
the duel attribute rewards just granted, the duel window (ApoBattleWnd) with its note line and hit effects,
the duel bag (ApoItemPanel, ApoItemSlot, ApoItemInfo) the run's end tip (ApoBattleEndTip) and the duel map's path segment (ApoPath). Every localized text's key is its template path; --keys prints
the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_duel_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
import gen_battle_templates as battle  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, form_root, image, label, node, rt, stretch, text, text_button)  # noqa: E402

ROOT = bag.ROOT
UI = bag.UI
RIM = "#2E251B"


def apo_reward_tip():
    f = "ApoRewardTip"
    info = text("", 34, PAPER, "MiddleCenter")
    info["lineSpacing"] = 1.2
    return form_root(f, [
        node("Bkg", [stretch(), image("#00000080", raycast=True), button()]),
        # The panel grows in from half size and fades in.
        node("Rim", [dict(rt((0, 0), (760, 560)), localScale=[0.5, 0.5, 1]), image(RIM),
                     {"type": "CanvasGroup", "alpha": 0}], [
            node("Title", [rt((0, 220), (400, 100)), image()]),
            node("Info", [rt((0, 0), (680, 300)), info]),
            label("Hint", f, "Rim/Hint", "点击任意处继续", "點擊任意處繼續", (0, -230), (480, 50), 24, GOLD),
        ]),
    ])


def attr_line(name, y):
    info = text("", 28, PAPER, "MiddleLeft")
    return node(name, [rt((0, y), (460, 50))], [
        node("Icon", [rt((-200, 0), (46, 46)), image()]),
        node("Info", [rt((40, 0), (380, 46)), info]),
    ])


def fighter_info(side, x):
    return node(f"{side}Info", [rt((x, -40), (480, 260)), image("#00000060")], [
        node(f"{side}LvIcon", [rt((0, 90), (220, 64)), image(sprite="LvIcon_0")], [
            node("LvInfo", [stretch(), {**text("", 28, "#EFF9FF"), "horizontalOverflow": "Overflow"}]),
        ]),
        attr_line(f"{side}Atk", 25),
        attr_line(f"{side}Def", -30),
        attr_line(f"{side}ExpSpeed", -85),
    ])


def apo_battle_wnd():
    f = "ApoBattleWnd"
    return form_root(f, [
        node("Bkg", [stretch(), image(sprite="BattleBkg", raycast=True)]),
        battle.role_info("LeftRoleBkg", -275, False),
        battle.role_info("RightRoleBkg", 275, True),
        node("PosLeft", [rt((-270, 330), (380, 380))], [node("LeftRoleIcon", [rt((0, 0), (340, 340)), image()])]),
        node("PosRight", [rt((270, 330), (380, 380))], [node("RightRoleIcon", [rt((0, 0), (340, 340)), image()])]),
        fighter_info("Player", -270),
        fighter_info("Enemy", 270),
        node("NoteBkg", [rt((0, -470), (1000, 560)), image("#1C1611D0")], [
            label("Title", f, "NoteBkg/Title", "战况", "戰況", (0, 245), (300, 50), 30, GOLD),
            node("ApoNote", [rt((0, -25), (960, 480)),
                             {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": "Clamped",
                              "content": "NoteBkg/ApoNote/Viewport/Content"}],
                 [node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)],
                       [node("Content", [rt((0, 0), (960, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                                         {"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": "UpperCenter",
                                          "childControlWidth": False, "childControlHeight": False,
                                          "childForceExpandWidth": False, "childForceExpandHeight": False},
                                         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])]),
        ]),
    ])


def apo_note():
    line = text("", 26, PAPER, "MiddleLeft")
    line["horizontalOverflow"] = "Wrap"
    return node("ApoNote", [rt((0, 0), (940, 40)), line])


def apo_hit(pro, band):
    name = f"ApoHit_{pro}_{band}"
    size = 240 + band * 60
    if pro == 2:
        # The long strike crosses to the other side; its picture sits on a child of its own.
        return node(name, [rt((270, 0), (size + 300, size))],
                    [node("Hit1", [stretch(), image(sprite=f"ApoHitFx_{pro}_{band}")])])
    return node(name, [rt((540, 0), (size, size)), image(sprite=f"ApoHitFx_{pro}_{band}")])


def apo_item_panel():
    return form_root("ApoItemPanel", [
        node("PlayerItemSV", [rt((0, -850), (1000, 170)), image("#1C1611D0", raycast=True),
                              {"type": "ScrollRect", "horizontal": True, "vertical": False, "movementType": "Clamped",
                               "content": "PlayerItemSV/Viewport/ItemContent"}],
             [node("Viewport", [stretch(), {"type": "RectMask2D"}],
                   [node("ItemContent", [rt((0, 0), (0, 150), (0, 0.5), (0, 0.5), (0, 0.5)),
                                         {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleLeft",
                                          "padding": [12, 12, 0, 0],
                                          "childControlWidth": False, "childControlHeight": False},
                                         {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])])]),
    ])


def apo_item_slot():
    return node("ApoItemSlot", [rt((0, 0), (140, 140)), image(sprite="ItemRim_0", raycast=True), button()], [
        node("ItemIcon", [rt((0, 0), (110, 110)), image()]),
        node("InfoRim", [stretch(), image()]),
        node("Count", [rt((22, -44), (80, 40)), {**text("", 28, "#FFFFFF", "MiddleRight"), "horizontalOverflow": "Overflow"},
                        {"type": "Outline", "effectColor": "#1C1611", "effectDistance": [2, -2]}]),
    ])


def apo_item_info():
    f = "ApoItemInfo"
    content = "Rim/Scroll View/Viewport/Content"
    return form_root(f, [
        node("Bkg", [stretch(), image("#00000060", raycast=True), button()]),
        node("Rim", [rt((0, 365), (560, 520), (0.5, 0), (0.5, 0), (0, 0)), image(RIM, raycast=True)], [
            node("QuaRim", [rt((-170, 170), (140, 140)), image(sprite="ItemRim_0")],
                 [node("Icon", [rt((0, 0), (110, 110)), image()])]),
            node("Name", [rt((90, 205), (340, 50)), text("", 32, GOLD, "MiddleLeft")]),
            node("QuaInfo", [rt((90, 160), (340, 40)), text("", 24, PAPER, "MiddleLeft")]),
            node("Typeinfo", [rt((90, 120), (340, 40)), text("", 24, PAPER, "MiddleLeft")]),
            node("Desc", [rt((0, -20), (500, 200)), {**text("", 26, PAPER, "UpperLeft"), "lineSpacing": 1.1}]),
            node("Scroll View", [rt((0, -200), (500, 90))], [node("Viewport", [stretch()], [
                node("Content", [stretch(), {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
                                             "childControlWidth": False, "childControlHeight": False}], [
                    text_button("Use", f, f"{content}/Use", "使用", "使用", (0, 0), (200, 72), 30),
                    text_button("Abandon", f, f"{content}/Abandon", "丢弃", "丟棄", (0, 0), (200, 72), 30, "#6E3A2E"),
                ])])]),
        ]),
    ])


def apo_battle_end_tip():
    f = "ApoBattleEndTip"
    root = form_root(f, [
        node("Bkg", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, 60), (800, 700)), image()], [
            label("Title", f, "Rim/Title", "大会结束", "大會結束", (0, 280), (400, 60), 38, "#5A3F2A"),
            node("HeadIcon", [rt((0, 110), (200, 200)), image()]),
            node("Name", [rt((0, -30), (600, 56)), text("", 36, "#5A3F2A")]),
            node("RankInfo", [rt((0, -100), (680, 56)), text("", 34, "#8E2E2A")]),
            node("Info", [rt((0, -170), (680, 50)), text("", 26, "#5A3F2A")]),
            text_button("Close", f, "Rim/Close", "离开", "離開", (0, -265), (240, 76), 32),
        ]),
    ])
    root["components"].append({"type": "CanvasGroup", "alpha": 0})
    return root


def apo_path():
    """A path segment of the duel map: the map places it (mirrored every second time) and its drawing fills
    the stones from the lower building up, then tells the map to show the next building."""
    steps = 8
    draw = [{"time": round(0.8 * i / steps, 3), "functionName": "DrawTo", "floatParameter": i / steps}
            for i in range(1, steps + 1)]
    draw.append({"time": 0.8, "functionName": "FinishAni"})
    line = dict(image(sprite="ApoPathLine"), imageType="Filled", fillMethod="Vertical", fillAmount=0)
    return node("ApoPath", [rt((0, 0), (300, 395)),
                            {"type": "Animator", "controller": {"name": "ApoPathDraw", "layers": [{
                                "name": "Base Layer", "defaultState": "Draw",
                                "states": [{"name": "Draw", "duration": 0.8, "events": draw}]}]}}],
                [node("Line", [rt((0, 0), (300, 395)), line])])


TEMPLATES = {"ApoRewardTip": apo_reward_tip, "ApoBattleWnd": apo_battle_wnd, "ApoNote": apo_note,
             "ApoItemPanel": apo_item_panel, "ApoItemSlot": apo_item_slot, "ApoItemInfo": apo_item_info,
             "ApoBattleEndTip": apo_battle_end_tip, "ApoPath": apo_path}
for _pro in range(3):
    for _band in range(3):
        TEMPLATES[f"ApoHit_{_pro}_{_band}"] = (lambda p, b: lambda: apo_hit(p, b))(_pro, _band)
FORMS = {"ApoRewardTip", "ApoBattleWnd", "ApoItemPanel", "ApoItemInfo", "ApoBattleEndTip"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "duel")


if __name__ == "__main__":
    main()
