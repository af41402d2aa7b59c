#!/usr/bin/env python3
"""Writes the object templates of the idle rewards and the dragon-boat festival under content/ui/: the idle
form (HangPanel) with its reward row (HangRewardUI) and its drifting box (MovingRewardUi), and the festival
form (FesDragonBoatPanel) with its mission row (FesDBMissionItemUI) and filling slot (XianLiaoSlot), and
their catalog list content/catalog.d/idle.json. Every localized text's key is its template path; --keys prints
the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_idle_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_achieve_templates as achieve  # noqa: E402
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import GOLD, PAPER, dim, form_root, image, label, node, rt, stretch, text, text_button  # noqa: E402

UI = bag.UI
PANEL = "#2A2219FF"
INSET = "#1C1611C0"


def gas(name, pos):
    """A breath of qi around the sitting player; the form switches it on with its animator."""
    controller = {"name": "HangGas", "layers": [{"name": "Base Layer", "defaultState": "Rise",
                                                  "states": [{"name": "Rise", "duration": 1, "loop": True}]}]}
    return {"name": name, "active": False,
            "components": [rt(pos, (150, 150)), image("#FFFFFFC0", sprite="HangGas"),
                           {"type": "Animator", "controller": controller}, {"type": "MeantToOverlap"}]}


def scroll_row(path, size, spacing):
    content = f"{path}/Scroll View/Viewport/RewardContent"
    return node("Scroll View", [rt((0, 10), size),
                                {"type": "ScrollRect", "horizontal": True, "vertical": False,
                                 "movementType": "Clamped", "content": content},
                                {"type": "RectMask2D"}],
                [node("Viewport", [stretch()],
                      [node("RewardContent", [rt((0, 0), size, pivot=(0, 0.5), amin=(0, 0.5)),
                                              {"type": "HorizontalLayoutGroup", "spacing": spacing,
                                               "padding": [20, 20, 0, 0],
                                               "childAlignment": "MiddleLeft",
                                               "childControlWidth": False, "childControlHeight": False,
                                               "childForceExpandWidth": False,
                                               "childForceExpandHeight": False},
                                              {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])])])


def hang_panel():
    f = "HangPanel"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 330), (940, 1000)), image(PANEL, raycast=True)], [
            label("Title", f, "Rim/Title", "闭关挂机", "閉關掛機", (0, 445), (500, 64), 40, GOLD),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (370, 445), (150, 70), 26, "#4A4038"),
            node("AniRim", [rt((0, 60), (880, 640)), image(sprite="HangScene")], [
                node("Player", [rt((0, 110), (260, 260)), image()],
                     [gas("Gas_0", (-90, -40)), gas("Gas_1", (90, -40)), gas("Gas_2", (0, 70))]),
                node("GroundArea", [rt((0, -220), (880, 170)), {"type": "RectMask2D"}]),
            ]),
            node("RoundTipBkg", [rt((0, -380), (860, 70)), image("#00000060")], [
                node("RoundTip", [stretch(), text("", 28, PAPER)]),
            ]),
        ]),
        node("RewardBkg", [rt((0, -560), (940, 600)), image(PANEL, raycast=True)], [
            label("Title", f, "RewardBkg/Title", "闭关所得", "閉關所得", (0, 250), (500, 56), 32, GOLD),
            node("HasPassedRim", [rt((0, 175), (760, 60)), image("#00000060")], [
                label("PassedTitle", f, "RewardBkg/HasPassedRim/PassedTitle", "已闭关", "已閉關",
                      (-220, 0), (240, 50), 28, GOLD),
                node("PassedYears", [rt((110, 0), (380, 50)), text("", 30, PAPER)]),
            ]),
            scroll_row("RewardBkg", (880, 230), 20),
            text_button("GetReward", f, "RewardBkg/GetReward", "领取", "領取", (-190, -230), (300, 90), 32,
                        "#8A6630"),
            # Its picture is tinted white when the offer is ready, grey while it cools down.
            node("GetDoubleReward", [rt((190, -230), (300, 90)), image(sprite="Btn_Red_Small", raycast=True),
                                     {"type": "Button", "transition": "ColorTint"}], [
                node("GetDoubleRewardInfo", [stretch(), text("", 30)]),
            ]),
        ]),
    ])


def hang_reward_ui():
    return {"name": "HangRewardUI", "components": [rt((0, 0), (190, 220)), image("#3A2E22")], "children": [
        node("Icon", [rt((0, 40), (110, 110)), image()]),
        node("Name", [rt((0, -45), (180, 40)), text("", 24, GOLD)]),
        node("Count", [rt((0, -85), (180, 40)), text("", 24)]),
    ]}


def moving_reward_ui():
    return {"name": "MovingRewardUi", "components": [rt((650, 0), (130, 130)), image(sprite="RewardBox_0")]}


def own_canvas(order, alpha=None):
    """A group drawn above the festival form on its own canvas, hidden until opened."""
    components = [stretch(), {"type": "Canvas", "overrideSorting": True, "sortingOrder": order}]
    if alpha is not None:
        components.append({"type": "CanvasGroup", "alpha": alpha})
    return components


def making_panel():
    f = "FesDragonBoatPanel"
    p = "MakingPanel/MakingRim"
    x = f"{p}/XianLiaoPanel"
    content = f"{x}/Scroll View/Viewport/XLContent"
    return node("MakingPanel", own_canvas(12901, 1), [
        dim(),
        node("MakingRim", [rt((0, 0), (920, 1180)), image(PANEL, raycast=True)], [
            label("Title", f, f"{p}/Title", "挑选馅料", "挑選餡料", (0, 530), (500, 60), 36, GOLD),
            text_button("MakingPanelReturn", f, f"{p}/MakingPanelReturn", "返回", "返回", (360, 530), (150, 70), 26,
                        "#4A4038"),
            node("XianLiaoPanel", [rt((0, 60), (860, 820)), image(INSET)], [
                node("Scroll View", [rt((0, 80), (840, 620)),
                                     {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                      "movementType": "Clamped", "content": content},
                                     {"type": "RectMask2D"}],
                     [node("Viewport", [stretch()],
                           [node("XLContent", [rt((0, 0), (840, 620), (0.5, 1), (0.5, 1), (0.5, 1)),
                                               {"type": "GridLayoutGroup", "cellSize": [240, 280],
                                                "spacing": [30, 30], "padding": [25, 25, 20, 20],
                                                "childAlignment": "UpperCenter"}])])]),
                node("MakeZZ", [rt((0, -330), (360, 100)), image("#8E2E2A", raycast=True), bag.button()], [
                    label("Text", f, f"{x}/MakeZZ/Text", "包粽子", "包粽子", (0, 18), (340, 50), 30),
                    node("MakeCountText", [rt((0, -26), (340, 40)), text("", 22, PAPER)]),
                ]),
            ]),
            node("ProcessPanel", [rt((0, -470), (860, 160)), image(INSET), {"type": "CanvasGroup", "alpha": 1}], [
                node("MakeProcessImage", [rt((-300, 0), (130, 130)), image(sprite="ZongZi")]),
                node("MakeOverTip", [rt((90, 0), (600, 60)), text("", 28, GOLD), {"type": "CanvasGroup", "alpha": 1}]),
            ]),
            node("MakingEndMask", [stretch(), image("#00000001", raycast=True), bag.button(),
                                   {"type": "MeantToOverlap"}]),
        ]),
    ])


def making_end_panel():
    return node("MakingEndPanel", own_canvas(12902), [
        node("MakingEndPanelBkg", [stretch(), image("#000000A0", raycast=True), bag.button()]),
        node("Rim", [rt((0, 0), (760, 760)), image(PANEL, raycast=True)], [
            node("ZongZi", [rt((0, 0), (700, 700))], [
                node("Icon", [rt((0, 200), (220, 220)), image(sprite="ZongZi")]),
                node("Name", [rt((0, 50), (640, 56)), text("", 34, GOLD)]),
                node("Quality", [rt((0, -10), (640, 44)), text("", 26)]),
                node("Price", [rt((0, -60), (640, 44)), text("", 26)]),
                node("Desc", [rt((0, -180), (640, 160)), text("", 24, PAPER, "UpperLeft")]),
            ]),
        ]),
    ])


def next_info():
    f = "FesDragonBoatPanel"
    p = "NextInfo/NextInfoRim"
    return node("NextInfo", own_canvas(12903, 1), [
        node("NextBkg", [stretch(), image("#000000A0", raycast=True), bag.button()]),
        # Below the screen's middle, so a tap there (on the background) closes it.
        node("NextInfoRim", [rt((0, -480), (820, 860)), image("#2E251B", raycast=True)], [
            label("Title", f, f"{p}/Title", "再得粽子可解锁", "再得粽子可解鎖", (0, 375), (600, 60), 34),
            achieve.scroll("UnlockInfoPart", f"{p}/UnlockInfoPart", (0, -10), (760, 660), [achieve.unlock_cell()]),
            label("Hint", f, f"{p}/Hint", "点击空白处关闭", "點擊空白處關閉", (0, -395), (600, 40), 22, GOLD),
        ]),
    ])


def fes_dragon_boat_panel():
    f = "FesDragonBoatPanel"
    root = form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (960, 1640)), image(PANEL, raycast=True)], [
            node("Banner", [rt((0, 690), (900, 200)), image(sprite="FesDBBanner")]),
            label("Title", f, "Rim/Title", "端午佳节", "端午佳節", (0, 720), (460, 70), 44, GOLD),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (380, 760), (150, 70), 26, "#4A4038"),
            # A strip dark enough for the line to read over the bright banner.
            node("FesTime", [rt((0, 630), (860, 50)), image("#000000B0")], [
                node("TimeLeft", [stretch(), text("", 26, PAPER)]),
            ]),
            node("CurCount", [rt((-200, 555), (440, 56)), text("", 30, GOLD)]),
            node("NeedCount", [rt((-200, 495), (440, 50)), text("", 24, PAPER)]),
            text_button("CheckNext", f, "Rim/CheckNext", "解锁预览", "解鎖預覽", (280, 525), (260, 90), 28, "#4A6A8A"),
            label("MissionTitle", f, "Rim/MissionTitle", "今日节令任务", "今日節令任務", (0, 420), (500, 56), 32, GOLD),
            node("MissionContent", [rt((0, -100), (900, 960), (0.5, 0.5), (0.5, 0.5), (0.5, 0.5)), image(INSET),
                                    {"type": "VerticalLayoutGroup", "spacing": 16, "padding": [20, 20, 20, 20],
                                     "childAlignment": "UpperCenter", "childControlWidth": False,
                                     "childControlHeight": False, "childForceExpandWidth": False,
                                     "childForceExpandHeight": False}]),
            node("Make", [rt((0, -700), (420, 110)), image("#8E2E2A", raycast=True), bag.button()], [
                label("Text", f, "Rim/Make/Text", "包粽子", "包粽子", (-50, 0), (240, 60), 34),
                node("Image (1)", [rt((140, 0), (110, 70)), image("#00000070")], [
                    node("LeftMakeTime", [stretch(), text("", 30, GOLD)]),
                ]),
            ]),
        ]),
        making_panel(),
        making_end_panel(),
        next_info(),
    ])
    root["components"].append({"type": "CanvasGroup", "alpha": 1})
    return root


def fes_db_mission_item_ui():
    return {"name": "FesDBMissionItemUI", "components": [rt((0, 0), (860, 160)), image("#3A2E22")], "children": [
        node("Icon", [rt((-355, 0), (110, 110)), image()]),
        node("Name", [rt((-40, 40), (460, 50)), text("", 30, GOLD, "MiddleLeft")]),
        node("Info", [rt((-40, -25), (460, 70)), text("", 24, PAPER, "UpperLeft")]),
        node("RewardCount", [rt((310, 0), (220, 50)), text("", 26, GOLD)]),
        node("FinishMask", [stretch(), image("#1C1611A0"), {"type": "MeantToOverlap"}], [
            node("Done", [rt((320, 0), (180, 60)), image(sprite="FesDBDone"), {"type": "MeantToOverlap"}]),
        ]),
    ]}


def xian_liao_slot():
    return {"name": "XianLiaoSlot", "components": [rt((0, 0), (240, 280)), image("#3A2E22")], "children": [
        node("Icon", [rt((0, 40), (160, 160)), image()]),
        node("Name", [rt((0, -90), (220, 50)), text("", 28, PAPER)]),
        node("ChooseTip", [rt((80, 100), (60, 60)), image(sprite="FesDBDone"), {"type": "MeantToOverlap"}]),
        node("ClickArea", [stretch(), image("#00000001", raycast=True), bag.button(), {"type": "MeantToOverlap"}]),
    ]}


TEMPLATES = {"HangPanel": hang_panel, "HangRewardUI": hang_reward_ui, "MovingRewardUi": moving_reward_ui,
             "FesDragonBoatPanel": fes_dragon_boat_panel, "FesDBMissionItemUI": fes_db_mission_item_ui,
             "XianLiaoSlot": xian_liao_slot}


def main():
    bag.write_templates(TEMPLATES, {"HangPanel", "FesDragonBoatPanel"}, "idle")


if __name__ == "__main__":
    main()
