#!/usr/bin/env python3
"""Writes the object templates of the card collection under content/ui/: the card library (CardLib) with its
collection, merge and shop pages, the small card (MiniCardSlotUI), a shop pack (CardShopItemUI), the full
card view (FullCardInfoPanel) and the draw panel (DrawCardPanel). Every localized text's key is its template
path; --keys prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_card_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (  # noqa: E402
    GOLD, INK, PAPER, button, form_root, hidden, image, label, node, rt, stretch, text, text_button)

RIM = "#2E251B"
DARK = "#1C1611"
RED = "#8E2E2A"
GREEN = "#3E6E4A"
CELL = (200, 280)


def group(alpha=1.0):
    return {"type": "CanvasGroup", "alpha": alpha}


def toggle(graphic, on=False):
    return {"type": "Toggle", "isOn": on, "transition": "None", "graphic": graphic}


def scroll(name, path, pos, size, content_components):
    return node(name, [rt(pos, size), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                       "movementType": "Clamped", "content": f"{path}/{name}/Viewport/Content"},
                       {"type": "RectMask2D"}, image("#00000040", raycast=True)],
                [node("Viewport", [stretch()],
                      [node("Content", [rt((0, 0), (size[0], size[1]), (0.5, 1), (0.5, 1), (0.5, 1))]
                            + content_components)])])


def grid(columns, cell, spacing=(20, 20)):
    return [{"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
             "constraint": "FixedColumnCount", "constraintCount": columns, "childAlignment": "UpperCenter",
             "padding": {"left": 10, "right": 10, "top": 16, "bottom": 16}},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]


# ------------------------------------------------------------------ the small card


def animator(name, states):
    return {"type": "Animator", "updateMode": "UnscaledTime",
            "controller": {"name": name, "layers": [{"name": "Base Layer", "defaultState": states[0]["name"],
                                                     "states": states}]}}


def mini_card_body(extra=()):
    """The children of a small card, shared by the tile template and the library's merge slots."""
    w, h = CELL
    return [
        # The idle animation breathes the face; the battle's slots switch it off.
        node("CardInfo", [rt((0, 0), (w, h)), image(sprite="CardBeiJing0"), animator("CardShow", [
            {"name": "Show", "duration": 2.0, "loop": True}])], [
            hidden(node("YouRim", [rt((0, 0), (w, h)), image(sprite="CardYouRim")])),
            hidden(node("XianRim", [rt((0, 0), (w, h)), image(sprite="CardXianRim")])),
            node("Role", [rt((0, 20), (170, 200)), image()]),
            node("CardType", [rt((-50, 112), (96, 40)), image(sprite="CardType_0")],
                 [node("CardTypeInfo", [stretch(), text("", 22, PAPER)])]),
            node("PowerValue", [rt((56, -106), (80, 56)), image("#1C1611C0")], [
                node("Text", [stretch(), text("", 30, GOLD)]),
                # The change label shows for 0.5 s; its end event refreshes the side's total.
                hidden(node("PVChangeAni", [rt((0, 50), (80, 40)), text("", 24, "#7FD07F"), animator("ChangePV", [
                    {"name": "Idle", "duration": 0.0},
                    {"name": "ChangePV", "duration": 0.5, "events": [{"time": 0.5, "functionName": "OnPVChangeOver"}]},
                ])])),
            ]),
            node("Skill", [rt((-58, -106), (60, 60)), image("#00000060")],
                 [node("SkillIcon", [rt((0, 0), (52, 52)), image(sprite="CardSkillIcon")])]),
            # The chosen mark dims the whole card on purpose.
            hidden(node("ChooseMask", [rt((0, 0), (w, h)), image("#000000A0"), {"type": "MeantToOverlap"}],
                        [node("Mark", [rt((0, 0), (90, 90)), image(sprite="CardChooseMark")])])),
        ]),
        hidden(node("EmptyMask", [rt((0, 0), (w, h)), image("#3A2E22")], [
            node("HuiTiao", [rt((0, 0), (w, 60)), image("#00000060")],
                 [node("Text", [stretch(), text("", 22, PAPER)])]),
        ])),
        hidden(node("MoreSlotMask", [rt((0, 0), (w, h)), image("#4A3E30")], [
            node("Plus", [rt((0, 20), (100, 100)), text("+", 72, GOLD)]),
            node("Price", [rt((0, -70), (180, 40)), text("100", 24, GOLD)]),
        ])),
        hidden(node("OnBatMask", [rt((0, 0), (w, h)), image("#7FD07F40")])),
        # The buff effects of a skill on this slot, each shown for 0.5 s.
        node("BuffEffect", [rt((0, 0), (w, h)), {"type": "MeantToOverlap"}], [
            hidden(node(name, [rt((0, 0), (w, h)), image(color)])) for name, color in (
                ("MonomerReinforcement_FX", "#7FD07F50"), ("ColumnReinforcement_FX", "#7FD07F50"),
                ("OverallReinforcement_FX", "#7FD07F50"), ("MonomerWeakening_FX", "#E0706050"),
                ("ColumnWeakening_FX", "#E0706050"), ("OverallWeakening_FX", "#E0706050"))]),
        hidden(node("OptionalBox_FX", [rt((0, 0), (w + 16, h + 16)), image(sprite="CardOptionalBox")])),
        *extra,
        node("ClickArea", [rt((0, 0), (w, h)), image("#00000001", raycast=True), button()]),
    ]


def mini_card_slot_ui():
    return {"name": "MiniCardSlotUI", "components": [rt((0, 0), CELL)], "children": mini_card_body()}


def merge_slot(name, x):
    return node(name, [rt((x, -125), CELL), group()], mini_card_body())


# ------------------------------------------------------------------ the library


def option(name, f, path, simplified, traditional, pos, size=(180, 56)):
    full = f"{path}/{name}"
    return node(name, [rt(pos, size), image("#3A2E22", raycast=True), toggle(f"{full}/Mark")], [
        hidden(node("Mark", [rt((0, 0), size), image("#C9A45C60")])),
        node("Label", [stretch(), bag.loc(f"{f}/{full}/Label", simplified, traditional, 24)]),
    ])


def tab(name, f, x, simplified, traditional, on):
    full = f"Rim/Tabs/{name}"
    return node(name, [rt((x, 0), (300, 84)), image("#3A2E22", raycast=True),
                       {**toggle(f"{full}/Mark", on), "group": "Rim/Tabs"}], [
        node("Mark", [stretch(), image("#8A6630")]),
        node("Label", [stretch(), bag.loc(f"{f}/{full}/Label", simplified, traditional, 30)]),
    ])


def card_lib():
    f = "CardLib"
    r = "Rim"
    sort_path = f"{r}/DownMenu/SortType"
    return form_root(f, [
        node("Background", [stretch(), image("#000000B0", raycast=True)]),
        node(r, [rt((0, 0), (1040, 1760)), image(RIM, raycast=True)], [
            label("Title", f, f"{r}/Title", "卡库", "卡庫", (0, 820), (400, 64), 42, GOLD),
            node("Tabs", [rt((0, 720), (960, 90)), {"type": "ToggleGroup", "allowSwitchOff": False}], [
                tab("CardPack", f, -320, "卡牌", "卡牌", True),
                tab("CardMerge", f, 0, "合成", "合成", False),
                tab("CardShop", f, 320, "卡包", "卡包", False),
            ]),
            node("CardPackPage", [rt((0, -90), (1000, 1460))], [
                node("PackCardsCountInfo", [rt((360, 600), (220, 50)), text("", 28, GOLD, "MiddleRight")]),
                scroll("Scroll View", f"{r}/CardPackPage", (0, -80), (980, 1220), grid(4, CELL)),
            ]),
            hidden(node("CardMergePage", [rt((0, -90), (1000, 1460))], [
                node("MergePageCardCount", [rt((360, 600), (220, 50)), text("", 28, GOLD, "MiddleRight")]),
                node("MergeSlots", [rt((0, 350), (1000, 420))], [
                    merge_slot("MergeCardSlot1", -300), merge_slot("MergeCardSlot2", 0),
                    merge_slot("MergeCardSlot3", 300),
                ]),
                node("PutCardCountInfo", [rt((0, 440), (200, 44)), text("0/3", 28, PAPER)]),
                node("MergeTip", [rt((0, 20), (800, 50)),
                                  bag.loc(f"{f}/{r}/CardMergePage/MergeTip", "选择三张卡牌合成一张新卡",
                                          "選擇三張卡牌合成一張新卡", 26, PAPER)]),
                hidden(node("BtnMerge", [rt((0, 20), (260, 80)), image(GREEN, raycast=True), button()], [
                    node("Info", [stretch(), bag.loc(f"{f}/{r}/CardMergePage/BtnMerge/Info", "合成", "合成", 32)]),
                ])),
                scroll("Scroll View", f"{r}/CardMergePage", (0, -370), (980, 640), grid(4, CELL)),
            ])),
            hidden(node("CardShopPage", [rt((0, -90), (1000, 1460))], [
                scroll("Scroll View", f"{r}/CardShopPage", (0, 0), (980, 1420),
                       [{"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": "UpperCenter",
                         "childControlWidth": False, "childControlHeight": False,
                         "childForceExpandWidth": False, "childForceExpandHeight": False,
                         "padding": {"left": 0, "right": 0, "top": 16, "bottom": 16}},
                        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
            ])),
            node("DownMenu", [rt((0, 620), (960, 70))], [
                option("ShowOnlyTiXiu", f, f"{r}/DownMenu", "体修", "體修", (-380, 0)),
                option("ShowOnlyShuXiu", f, f"{r}/DownMenu", "术修", "術修", (-190, 0)),
                option("ShowOnlyQiXiu", f, f"{r}/DownMenu", "器修", "器修", (0, 0)),
                node("SortType", [rt((330, 0), (220, 60)), image(sprite="PaiXu_4", raycast=True), button()], [
                    node("Label", [rt((-20, 0), (160, 56)),
                                   bag.loc(f"{f}/{sort_path}/Label", "排序", "排序", 26)]),
                    node("Arrow", [rt((80, 0), (36, 36)), image(sprite="PaiXu_3")]),
                    hidden(option("SortToggleItem1", f, sort_path, "稀有度", "稀有度", (0, -64), (220, 60))),
                    hidden(option("SortToggleItem2", f, sort_path, "战力", "戰力", (0, -128), (220, 60))),
                ]),
            ]),
            text_button("BtnReturn", f, f"{r}/BtnReturn", "返回", "返回", (0, -830), (260, 80), 30, "#5A4A3A"),
        ]),
    ])


# ------------------------------------------------------------------ the shop pack


def cost_button(name, f, path, x, fill, icon):
    return node(name, [rt((x, 0), (200, 76)), image(fill, raycast=True), button()], [
        node("Icon", [rt((-70, 0), (44, 44)), image(sprite=icon)]),
        node("Info", [rt((24, 0), (130, 60)), text("", 26, PAPER)]),
    ])


def card_shop_item_ui():
    f = "CardShopItemUI"
    return {"name": f, "components": [rt((0, 0), (940, 320)), image("#3A2E22")], "children": [
        node("ClickArea", [rt((-200, 0), (520, 300)), image("#00000001", raycast=True), button()]),
        node("Title", [rt((-200, 60), (480, 140)), image(sprite="DaQianShiJie")]),
        hidden(node("SmallFlower", [rt((-420, 120), (80, 80)), image(sprite="HuaWen_1")])),
        node("PackTip", [rt((-200, -90), (420, 70)), image(sprite="CardPackBiaoTi_1_TC")]),
        hidden(node("FreeCost", [rt((250, 0), (300, 90)), image(GREEN, raycast=True), button()], [
            hidden(node("AdIcon", [rt((-115, 0), (50, 50)), image(sprite="AdIcon")])),
            node("Info", [rt((25, 0), (220, 70)), text("", 24, PAPER)]),
        ])),
        hidden(node("LimitChooseCost", [rt((250, 0), (420, 300))], [
            cost_button("LimitCost", f, "LimitChooseCost", -105, "#5A4A30", "XianShi"),
            cost_button("LimitTicketCost", f, "LimitChooseCost", 105, "#4A5A6E", "CardTicket"),
            node("LimitBuyTip", [rt((0, -80), (300, 44)), text("", 24, GOLD)]),
            node("LimitBuyLabel", [rt((0, 80), (400, 44)),
                                   bag.loc(f"{f}/LimitChooseCost/LimitBuyLabel", "每日限购", "每日限購", 24, GOLD)]),
        ])),
        hidden(node("ChooseCost", [rt((250, 0), (420, 300))], [
            cost_button("MoJingCost", f, "ChooseCost", -105, "#5A4A30", "XianShi"),
            cost_button("TicketCost", f, "ChooseCost", 105, "#4A5A6E", "CardTicket"),
        ])),
    ]}


# ------------------------------------------------------------------ the full card


def full_card(name, extra_components=(), confirm=None):
    w, h = 760, 1100
    bottom = ((0.5, 0), (0.5, 0))
    face = [
        node("Role", [rt((40, 200), (460, 600)), image()]),
        node("PracticeLv", [rt((-40, 500), (440, 56)), image(sprite="CardType_0")],
             [node("PracticeInfo", [stretch(), text("", 26, PAPER)])]),
        node("CardName", [rt((-320, 180), (70, 400)), image("#00000060")],
             [node("Name", [stretch(), text("", 40, GOLD)])]),
        node("CardTag", [rt((320, 180), (60, 300)), image(sprite="BiaoQian_0")],
             [node("TagInfo", [stretch(), text("", 30, PAPER)])]),
        node("PowerValue", [rt((290, 470), (120, 80)), image("#1C1611C0")],
             [node("Text", [stretch(), text("", 40, GOLD)])]),
        node("DownPartInfo", [rt((0, 215), (726, 416), *bottom), image(sprite="FullCardDownPartDi0")], [
            node("SkillName", [rt((0, 150), (540, 50))], [node("SkillNameInfo", [stretch(), text("", 30, GOLD)])]),
            node("SkillInfo", [rt((0, 40), (600, 150))], [
                node("SkillIcon", [rt((-250, 0), (90, 90)), image(sprite="CardSkillIcon")]),
                node("SkillDesc", [rt((50, 0), (460, 140))], [
                    node("Scroll View", [stretch(), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                                     "movementType": "Clamped",
                                                     "content": "__SCROLL__/Viewport/SkillDescContent"},
                                         {"type": "RectMask2D"}], [
                        node("Viewport", [stretch()], [
                            node("SkillDescContent", [rt((0, 0), (460, 140), (0.5, 1), (0.5, 1), (0.5, 1)),
                                                      text("", 24, PAPER, "UpperLeft")]),
                        ]),
                    ]),
                ]),
            ]),
            node("CardInfo", [rt((0, -120), (600, 100)), text("", 24, PAPER, "UpperLeft")]),
        ]),
    ]
    children = [
        node("FullCardInfo", [rt((0, 0), (w, h)), image(sprite="FullCardBeiJing0")], face),
        hidden(node("CardBack", [rt((0, 0), (w, h)), image(sprite="CardBack")],
                    [hidden(node("ChooseRim", [rt((0, 0), (w + 30, h + 30)), image(sprite="CardChooseRim")]))])),
        node("ClickArea", [rt((0, 0), (w, h)), image("#00000001", raycast=True), button()]),
    ]
    if confirm:
        children.append(confirm)
    return node(name, [rt((0, 0), (w, h))] + list(extra_components), children)


def fix_scroll(n, path=""):
    """Points each skill text scroll at its own content."""
    here = f"{path}/{n['name']}" if path else n["name"]
    for c in n.get("components", []):
        if c.get("type") == "ScrollRect" and c.get("content", "").startswith("__SCROLL__"):
            c["content"] = c["content"].replace("__SCROLL__", here)
    for child in n.get("children", []):
        fix_scroll(child, here)
    return n


def strip_root(n):
    # Paths inside a template start below its root.
    for child in n.get("children", []):
        fix_scroll(child)
    return n


def full_card_info_panel():
    f = "FullCardInfoPanel"
    confirm = hidden(node("Confirm", [rt((0, -640), (320, 96)), image(GREEN, raycast=True), button()],
                          [node("ConfirmInfo", [stretch(), text("", 32, PAPER)])]))
    card = full_card("CurCardSlot", [group()], confirm)
    return strip_root(form_root(f, [
        node("FullCardPartMask", [stretch(), image("#000000C0", raycast=True), button()]),
        card,
    ]))


# ------------------------------------------------------------------ the draw panel


BOSS_TIPS = [
    ("这三张牌里藏着机缘，挑一张吧。", "這三張牌裡藏著機緣，挑一張吧。"),
    ("凡品也有凡品的用处。", "凡品也有凡品的用處。"),
    ("嗯，这张有几分灵气。", "嗯，這張有幾分靈氣。"),
    ("仙气扑面，今日运道不错！", "仙氣撲面，今日運道不錯！"),
    ("我也看不透这张牌。", "我也看不透這張牌。"),
    ("三张都归你了，好生收着。", "三張都歸你了，好生收著。"),
]


def draw_card_panel():
    f = "DrawCardPanel"
    slots = []
    # The cards' container is shown at 0.42 of its size (set by the panel), so the three fit side by side.
    for i, x in enumerate((-800, 0, 800)):
        slots.append(full_card(f"Slot{i}", [{"type": "CanvasGroup", "alpha": 1}]))
        slots[-1]["components"][0] = rt((x, 0), (760, 1100))
        slots[-1]["components"].append({"type": "MeantToOverlap"})
    tips = [hidden(label(f"Tip{i}", f, f"BossTips/Tip{i}", s, t, (0, 0), (900, 100), 30, PAPER))
            for i, (s, t) in enumerate(BOSS_TIPS)]
    return strip_root(form_root(f, [
        node("Background", [stretch(), image("#0E0B08F0", raycast=True)]),
        node("Boss", [rt((-360, 700), (220, 220)), image(sprite="CardBoss")]),
        node("BossTips", [rt((120, 700), (760, 160)), image("#2A2219E0")], tips),
        node("TopText", [rt((0, 500), (900, 50)), text("", 26, GOLD)]),
        hidden(node("ReduceCount", [rt((420, 500), (80, 80)), image(sprite="CardReduceCount")])),
        node("Cards", [rt((0, 40), (2400, 1100))], slots + [node("Center", [rt((0, 0), (10, 10))])]),
        node("ChooseHint", [rt((0, -330), (900, 50)), text("", 28, PAPER)]),
        node("Buttons", [rt((0, -560), (1000, 140))], [
            node("Choose", [rt((0, 0), (300, 100)), image(sprite="CardQueRenAnNiu", raycast=True), button()],
                 [node("Text", [stretch(), bag.loc(f"{f}/Buttons/Choose/Text", "选定", "選定", 34)])]),
            hidden(node("Pay", [rt((-180, 0), (300, 100)), image("#5A4A30", raycast=True), button()], [
                node("Text", [rt((0, 24), (280, 44)), bag.loc(f"{f}/Buttons/Pay/Text", "再抽一张", "再抽一張", 28)]),
                hidden(node("VideoImage", [rt((-60, -24), (44, 44)), image(sprite="AdIcon")])),
                node("PriceGroup", [rt((0, -24), (200, 44))], [
                    hidden(node("TicketIcon", [rt((-60, 0), (40, 40)), image(sprite="CardTicket")])),
                    node("Price", [rt((10, 0), (120, 40)), text("", 24, GOLD)]),
                ]),
            ])),
            hidden(text_button("Close", f, "Buttons/Close", "离开", "離開", (180, 0), (300, 100), 32, "#5A4A3A")),
        ]),
        hidden(node("Overlay", [stretch(), image("#00000078", raycast=True), {"type": "MeantToOverlap"}], [
            node("Out", [rt((0, 0), (10, 10))]), node("In", [rt((0, 0), (10, 10))]),
        ])),
    ]))


TEMPLATES = {"CardLib": card_lib, "MiniCardSlotUI": mini_card_slot_ui, "CardShopItemUI": card_shop_item_ui,
             "FullCardInfoPanel": full_card_info_panel, "DrawCardPanel": draw_card_panel}
FORMS = {"CardLib", "FullCardInfoPanel", "DrawCardPanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "cards")


if __name__ == "__main__":
    main()
