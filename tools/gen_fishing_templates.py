#!/usr/bin/env python3
"""Writes the object templates of fishing and the sword dance under content/ui/: the fishing game
(FishingPanel) with its pond, float, shadow, strain and power bars, cast animation, end tip and hidden test
presets, and its ring of water (Wave); the fish view (FishInfo); the lake pearl (LakePearl) with its fish slot
(FishSlot) and swimmer (FishInPearl); the fish shop (FishShop) with its tool card (FishToolRim); the dance
(DancePanel) with its arrow (DanceInfo). Every localized text's key is its template path; --keys prints the
keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_fishing_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, form_root, hidden, image, label, node, rt, stretch, text, text_button)  # noqa: E402

WATER = "#17384A"
POND = "#2A5F74"
RIM = "#2E251B"
INK = "#2A2219"


def filled(color, method="Horizontal", amount=1.0, sprite=None):
    c = image(color, sprite=sprite)
    c.update({"imageType": "Filled", "fillMethod": method, "fillAmount": amount})
    return c


def scaled(n, s):
    n["components"][0]["localScale"] = [s, s, 1]
    return n


def group():
    return {"type": "CanvasGroup"}


def field(path, name, pos, placeholder):
    full = f"{path}/{name}"
    return node(name, [rt(pos, (180, 56)), image(PAPER, raycast=True),
                       {"type": "InputField", "textComponent": f"{full}/Text", "placeholder": f"{full}/Placeholder",
                        "characterLimit": 2}], [
        node("Text", [rt((0, 0), (170, 50)), text("", 24, INK)]),
        node("Placeholder", [rt((0, 0), (170, 50)), text(placeholder, 20, "#8A7A66")]),
    ])


# ------------------------------------------------------------------ fishing


def end_tip():
    f = "FishingPanel"
    p = "FishEndTip"
    part = f"{p}/Rim/HasFishPart"
    # The card of a catch lies over the pond on purpose, until tapped away.
    return node("FishEndTip", [stretch(), {"type": "MeantToOverlap"}], [
        node("Bkg", [stretch(), image("#000000", raycast=True), button(), {"type": "MeantToOverlap"}]),
        # A tap anywhere, the card too, reaches the background.
        node("Rim", [rt((0, 100), (760, 820)), image(RIM)], [
            node("Title", [rt((0, 340), (400, 100)), image(sprite="BiaoTi_FishEndTip")]),
            node("HasFishPart", [rt((0, -40), (720, 640))], [
                node("Icon", [rt((0, 170), (128, 128)), image()]),
                node("Name", [rt((0, 60), (600, 56)), text("", 36, GOLD)]),
                node("Quality", [rt((0, 5), (600, 44)), text("", 26, PAPER)]),
                node("Size", [rt((-150, -50), (280, 44)), text("", 26, PAPER)]),
                node("Price", [rt((150, -50), (280, 44)), text("", 26, PAPER)]),
                node("Desc", [rt((0, -170), (640, 150)), text("", 24, PAPER, "UpperLeft")]),
            ]),
            node("WithoutFish", [rt((0, -40), (720, 300))], [
                label("Info", f, f"{p}/Rim/WithoutFish/Info", "鱼儿溜走了，什么也没钓到",
                      "魚兒溜走了，什麼也沒釣到", (0, 0), (660, 60), 32, PAPER),
            ]),
            label("Hint", f, f"{p}/Rim/Hint", "点击任意处继续", "點擊任意處繼續", (0, -370), (500, 44), 24, GOLD),
        ]),
    ])


def debug_part():
    f = "FishingPanel"
    p = "FishpondPart/FishDebugPart"
    start = text_button("StartByPreSet", f, f"{p}/StartByPreSet", "预设开钓", "預設開釣", (360, -60), (200, 64), 24)
    return hidden(node("FishDebugPart", [rt((0, -420), (960, 200)), image("#000000C0")], [
        node("StartInfo", [rt((0, 60), (900, 44)), text("", 22, PAPER)]),
        field(p, "InputPoleQua", (-360, -60), "竿"),
        field(p, "InputLineQua", (-160, -60), "线"),
        field(p, "InputFishQua", (40, -60), "鱼"),
        start,
    ]))


def fishing_panel():
    f = "FishingPanel"
    pond = "FishpondPart/FishpondBkg"
    pole = "PolePart/PoleBkg"
    line = "FishpondPart/LineDuraBkg"
    return form_root(f, [
        node("Bkg", [stretch(), image(WATER, raycast=True)]),
        node("FishpondPart", [rt((0, 250), (1080, 1100))], [
            # The pond's own units are twice the screen's: its places run from -1000 to 1000.
            scaled(node("FishpondBkg", [rt((0, 0), (2000, 1900)), image(POND, sprite="FishpondBkg"),
                                        {"type": "RectMask2D"}], [
                node("WaveArea", [rt((0, -200), (1000, 700))]),
                node("UnknownFish", [rt((900, -895), (260, 110)), image("#0A1A22B0", sprite="FishShadow")]),
                node("Symbol", [rt((0, 400), (60, 130)), filled("#FFFFFF", "Vertical", 1.0, "FishFloat")], [
                    node("SymbolWater", [rt((0, -60), (180, 50)), image("#FFFFFF", sprite="FishWave")]),
                ]),
            ]), 0.5),
            node("PowerBkg", [rt((470, 0), (70, 800)), image("#1C1611E0")], [
                node("FishPowerBkg", [rt((0, 0), (40, 740)), image("#3A3128")], [
                    node("FishPowerProcess", [stretch(), filled("#E8C35A", "Vertical", 0.0)]),
                    node("FishPowerPro", [rt((0, 0), (60, 16), (0.5, 0), (0.5, 0)), image("#FFF2C0")]),
                ]),
            ]),
            node("LineDuraBkg", [rt((0, -500), (1000, 110)), image("#1C1611E0")], [
                node("Image (2)", [rt((0, 0), (960, 40)), image("#3A3128"), scale_x(-1)], [
                    node("PerfectArea", [rt((192, 3), (192, 40)), image("#5FBF7AC0")]),
                ]),
                node("Hook", [rt((-160, 20), (30, 70)), image("#F2E6C8", sprite="FishHook")]),
                node("BaitBkg", [rt((0, 90), (380, 50)), image("#00000080")], [
                    node("BaitInfo", [stretch(), text("", 24, PAPER)]),
                ]),
            ]),
            debug_part(),
            hidden(text_button("ChangeDebug", f, "FishpondPart/ChangeDebug", "测试", "測試", (440, 520), (120, 56), 22)),
        ]),
        node("PolePart", [rt((0, -650), (1080, 560))], [
            node("PoleBkg", [rt((0, 0), (1000, 540)), image(RIM + "E0")], [
                node("PoleIcon", [rt((-300, 0), (90, 420)), image(sprite="Pole_0")]),
                node("RimLine", [rt((-300, -230), (260, 60)), image(sprite="Btn_LaGan")]),
                node("Pull", [rt((160, 0), (380, 380)), image("#8A6630", sprite="FishPullBtn", raycast=True), button()], [
                    node("Text", [rt((0, -220), (380, 50)), bag.loc(f"{f}/{pole}/Pull/Text", "收竿 · 抛竿", "收竿 · 拋竿", 28)]),
                ]),
                node("StartTip", [rt((160, 230), (300, 70)), image(sprite="Btn_ThrowBait")]),
            ]),
        ]),
        node("LakePearl", [rt((-420, 840), (180, 180)), image(sprite="LakePearl_0", raycast=True), button()], [
            node("LakePearlCapacity", [rt((0, -62), (170, 44)), text("", 24, PAPER)]),
        ]),
        node("RollCastAni", [stretch()], [
            node("AniIcon", [rt((0, -500), (160, 160)), image(sprite="Btn_PaoEr")]),
        ]),
        text_button("Close", f, "Close", "离开", "離開", (420, 860), (150, 70), 28, "#5A4A3A"),
        end_tip(),
    ])


def scale_x(s):
    # A marker the caller's rt takes; the mirrored strain bar has its area running right to left.
    return {"__scale_x": s}


def fix_scale_markers(n):
    comps = n.get("components", [])
    marks = [c for c in comps if "__scale_x" in c]
    for m in marks:
        comps.remove(m)
        comps[0]["localScale"] = [m["__scale_x"], 1, 1]
    for child in n.get("children", []):
        fix_scale_markers(child)
    return n


def wave():
    return {"name": "Wave", "components": [rt((0, 0), (200, 70)), image("#FFFFFFC0", sprite="FishWave")]}


# ------------------------------------------------------------------ fish view


def fish_info():
    f = "FishInfo"
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000A0", raycast=True), button()]),
        node("Rim", [rt((0, 0), (760, 820)), image(RIM, raycast=True)], [
            node("QuaRim", [rt((0, 240), (180, 180)), image(sprite="FishRim_0")],
                 [node("Icon", [rt((0, 0), (128, 128)), image()])]),
            node("Name", [rt((0, 100), (600, 56)), text("", 36, GOLD)]),
            node("Size", [rt((-150, 40), (280, 44)), text("", 26, PAPER)]),
            node("Price", [rt((150, 40), (280, 44)), text("", 26, PAPER)]),
            node("Desc", [rt((0, -110), (660, 220)), text("", 24, PAPER, "UpperLeft")]),
            text_button("Use", f, "Rim/Use", "食用", "食用", (0, -320), (240, 80), 30),
            text_button("Sell", f, "Rim/Sell", "出售", "出售", (0, -320), (240, 80), 30, "#6E3A2E"),
        ]),
    ])


# ------------------------------------------------------------------ lake pearl


def lake_pearl():
    f = "LakePearl"
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000B0", raycast=True)]),
        node("Rim", [rt((0, 0), (1040, 1760)), image(RIM, raycast=True)], [
            label("Title", f, "Rim/Title", "湖珠", "湖珠", (0, 820), (400, 70), 44, GOLD),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (430, 820), (140, 64), 26, "#5A4A3A"),
            text_button("FishManual", f, "Rim/FishManual", "鱼类图鉴", "魚類圖鑑", (-390, 820), (200, 64), 24, "#3E5A6E"),
            node("View", [rt((0, 370), (1000, 800)), image(POND)], [
                scaled(node("ViewArea", [rt((0, 0), (2200, 1100)), {"type": "RectMask2D"}]), 0.45),
            ]),
            node("DownPart", [rt((0, -420), (1000, 760)), image("#221B14")], [
                node("LvInfo", [rt((-250, 330), (460, 56)), text("", 32, GOLD, "MiddleLeft")]),
                node("CapacityInfo", [rt((250, 330), (460, 56)), text("", 28, PAPER, "MiddleRight")]),
                node("Scroll View", [rt((0, -40), (980, 640)),
                                     {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                      "movementType": "Clamped",
                                      "content": f"Rim/DownPart/Scroll View/Viewport/Content"},
                                     {"type": "RectMask2D"}, image("#00000040", raycast=True)], [
                    node("Viewport", [stretch()],
                         [node("Content", [rt((0, 0), (980, 640), (0.5, 1), (0.5, 1), (0.5, 1))])]),
                ]),
            ]),
        ]),
    ])


def fish_slot():
    return {"name": "FishSlot",
            "components": [rt((0, 0), (160, 160), (0.5, 1), (0.5, 1)), image(sprite="FishRim_0", raycast=True),
                           button()],
            "children": [
                node("ItemIcon", [rt((0, 0), (120, 120)), image()]),
                node("ChooseTip", [stretch(), image(sprite="ChooseMark")]),
            ]}


def fish_in_pearl():
    return {"name": "FishInPearl", "components": [rt((0, 0), (128, 128)), image(sprite="FishIcon_Round")]}


# ------------------------------------------------------------------ fish shop


def tab(name, f, path, simplified, traditional, x):
    return node(name, [rt((x, 0), (280, 80)), image("#B86666", raycast=True), button()],
                [node("Text", [stretch(), bag.loc(f"{f}/{path}/Text", simplified, traditional, 30)])])


def fish_shop():
    f = "FishShop"
    part = "Rim/FishShopPart"
    scroll = f"{part}/FishSView"
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000C0", raycast=True)]),
        node("Rim", [rt((0, 0), (1040, 1800)), image(RIM, raycast=True)], [
            node("TopBkg", [rt((0, 700), (1000, 300)), image(sprite="FishShopPerson_0")]),
            text_button("Close", f, "Rim/Close", "离开", "離開", (430, 840), (140, 64), 26, "#5A4A3A"),
            node("Money", [rt((-250, 520), (460, 50)), text("", 28, GOLD, "MiddleLeft")]),
            node("FishShopPart", [rt((0, 0), (1000, 1000))], [
                node("FishCoin", [rt((-250, 520), (460, 50)), text("", 28, GOLD, "MiddleLeft")]),
                node("FishBtnPart", [rt((0, 440), (900, 80))], [
                    tab("Sell", f, f"{part}/FishBtnPart/Sell", "卖鱼", "賣魚", -300),
                    tab("UpgradeFishTool", f, f"{part}/FishBtnPart/UpgradeFishTool", "渔具", "漁具", 0),
                    tab("Buy", f, f"{part}/FishBtnPart/Buy", "购物", "購物", 300),
                ]),
                node("LakePearName", [rt((-250, 360), (460, 46)), text("", 26, PAPER, "MiddleLeft")]),
                node("LakePearCapacity", [rt((250, 360), (460, 46)), text("", 26, PAPER, "MiddleRight")]),
                node("PriceBkg", [rt((0, 260), (900, 120)), image("#00000050")], [
                    node("Scroll View", [stretch()], [
                        node("Viewport", [stretch()], [
                            node("PriceInfo", [rt((0, 0), (880, 110)), text("", 24, PAPER, "MiddleLeft")]),
                        ]),
                    ]),
                ]),
                node("FishSView", [rt((0, -180), (890, 605)), image("#00000040", raycast=True)], [
                    node("Viewport", [rt((0, 50), (890, 480)),
                                      {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                       "movementType": "Clamped", "content": f"{scroll}/Viewport/FishContent"},
                                      {"type": "RectMask2D"}],
                         [node("FishContent", [rt((0, 0), (890, 480), (0.5, 1), (0.5, 1), (0.5, 1))])]),
                    node("TotalPrice", [rt((-200, -260), (420, 50)), text("", 26, GOLD, "MiddleLeft")]),
                    text_button("ConfirmSell", f, f"{scroll}/ConfirmSell", "出售所选", "出售所選", (280, -260),
                                (240, 70), 28, "#6E3A2E"),
                ]),
                node("FishToolPart", [rt((0, -180), (900, 900))]),
            ]),
            node("ItemBtnPart", [rt((0, 140), (900, 80))], [
                node("Equip", [rt((-327, -82), (220, 70)), image(sprite="Btn_Red_Small", raycast=True), button()],
                     [node("Text", [stretch(), bag.loc(f"{f}/Rim/ItemBtnPart/Equip/Text", "法宝", "法寶", 28)])]),
                node("Box", [rt((-92, -82), (220, 70)), image(sprite="Btn_Black_Small", raycast=True), button()],
                     [node("Text", [stretch(), bag.loc(f"{f}/Rim/ItemBtnPart/Box/Text", "宝箱", "寶箱", 28)])]),
            ]),
            node("ItemSView", [rt((0, -420), (950, 650)), image("#00000040", raycast=True),
                               {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                "movementType": "Clamped", "content": "Rim/ItemSView/Viewport/Content"},
                               {"type": "RectMask2D"}], [
                node("Viewport", [stretch()],
                     [node("Content", [rt((0, 0), (950, 650), (0.5, 1), (0.5, 1), (0.5, 1))])]),
            ]),
        ]),
    ])


def fish_tool_rim():
    f = "FishToolRim"
    return {"name": "FishToolRim", "components": [rt((0, 0), (880, 270)), image("#3A2E22")], "children": [
        node("Rim", [rt((-330, 0), (200, 200)), image(sprite="FishToolRim_0")]),
        node("Icon", [rt((-330, 0), (150, 150)), image()]),
        node("Name", [rt((-20, 80), (380, 50)), text("", 32, GOLD, "MiddleLeft")]),
        node("UpgradeEffect", [rt((-20, 10), (380, 80)), text("", 22, PAPER, "UpperLeft")]),
        node("UpgradeNeed", [rt((-20, -80), (380, 44)), text("", 24, PAPER, "MiddleLeft")]),
        node("Upgrade", [rt((320, 0), (160, 80)), image(sprite="UpgradeBtn_0", raycast=True), button()],
             [node("UpgradeInfo", [rt((0, 0), (150, 60)), text("", 26, PAPER)])]),
    ]}


# ------------------------------------------------------------------ dance


def dance_panel():
    f = "DancePanel"
    arrow = [("Up", (0, 130)), ("Left", (-190, 0)), ("Down", (0, -130)), ("Right", (190, 0))]
    names = {"Up": ("上", "上"), "Left": ("左", "左"), "Down": ("下", "下"), "Right": ("右", "右")}
    buttons = []
    for name, pos in arrow:
        s, t = names[name]
        buttons.append(node(name, [rt(pos, (170, 120)), image("#8A6630", sprite="DanceBtn", raycast=True), button()],
                            [node("Text", [stretch(), bag.loc(f"{f}/DanceClickArea/{name}/Text", s, t, 40)])]))
    return form_root(f, [
        node("Bkg", [stretch(), image("#2A1F2E", sprite="DanceBkg", raycast=True)]),
        node("RoundRim", [rt((0, 800), (420, 90)), image("#00000080"), group()], [
            node("txtRound", [stretch(), text("", 40, GOLD)]),
        ]),
        node("TimeBkg", [rt((0, 690), (900, 40)), image("#1C1611"), group()], [
            node("TimeFill", [rt((0, 0), (880, 26)), filled("#E8C35A", "Horizontal", 0.0)]),
        ]),
        node("DanceAreaBkg", [rt((0, 500), (1000, 200)), image("#00000060")], [
            node("DanceArea", [rt((0, 0), (960, 180))]),
        ]),
        node("Player", [rt((0, 0), (300, 420)), image(sprite="JueSe0_0")], [
            node("Tip", [rt((0, 260), (300, 120)), image("#FFFFFF00", sprite="DanceTip")]),
        ]),
        node("DanceClickArea", [rt((0, -560), (700, 420))], buttons),
    ])


def dance_info():
    return {"name": "DanceInfo", "components": [rt((0, 0), (120, 120)), image(sprite="DanceArrow")]}


TEMPLATES = {"FishingPanel": lambda: fix_scale_markers(fishing_panel()), "Wave": wave, "FishInfo": fish_info,
             "LakePearl": lake_pearl, "FishSlot": fish_slot, "FishInPearl": fish_in_pearl, "FishShop": fish_shop,
             "FishToolRim": fish_tool_rim, "DancePanel": dance_panel, "DanceInfo": dance_info}
FORMS = {"FishingPanel", "FishInfo", "LakePearl", "FishShop", "DancePanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "fishing")


if __name__ == "__main__":
    main()
