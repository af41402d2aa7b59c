#!/usr/bin/env python3
"""Writes the object templates of the card battle under content/ui/: the battle field (CardBattleField) with
its level entry (BFLevelUI), the deck choice (ChooseCardPanel), the battle (CardBattlePanel) and the
opponent's reveal (AIOnBattleCardInfo). Every localized text's key is its template path; --keys prints the
keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_card_battle_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
import gen_card_templates as cards  # noqa: E402
from gen_bag_templates import (  # noqa: E402
    GOLD, PAPER, button, form_root, hidden, image, label, node, rt, stretch, text, text_button)

RIM = "#2E251B"
DARK = "#1C1611"
GREEN = "#3E6E4A"
RED = "#8E2E2A"
SLOT = (170, 240)


def group(alpha=1.0):
    return {"type": "CanvasGroup", "alpha": alpha}


def grid(columns, cell, spacing=(12, 12)):
    return [{"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
             "constraint": "FixedColumnCount", "constraintCount": columns, "childAlignment": "MiddleCenter",
             "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}}]


def row(spacing=16):
    return [{"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False,
             "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}}]


def viewport_list(name, content, pos, size, layout):
    """A fixed list: "<name>/Viewport/<content>" (the names the forms bind)."""
    return node(name, [rt(pos, size)], [
        node("Viewport", [stretch()], [node(content, [rt((0, 0), size)] + layout)]),
    ])


def scroll_list(name, path, content, pos, size, layout, fill="#00000040"):
    return node(name, [rt(pos, size), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                       "movementType": "Clamped", "content": f"{path}/{name}/Viewport/{content}"},
                       {"type": "RectMask2D"}, image(fill, raycast=True)],
                [node("Viewport", [stretch()],
                      [node(content, [rt((0, 0), (size[0], size[1]), (0.5, 1), (0.5, 1), (0.5, 1))] + layout
                            + [{"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])])


def portrait(name, pos, size=(150, 150)):
    return node(name, [rt(pos, size), image()], [node("Frame", [rt((0, 0), size), image(sprite="HeadRim")])])


def reward_slot(name, x):
    slot = bag.player_item_slot()
    slot["name"] = name
    slot["components"][0] = rt((x, 0), (110, 110))
    return slot


# ------------------------------------------------------------------ battle field


def bf_level_ui():
    f = "BFLevelUI"
    return {"name": f, "components": [rt((0, 0), (860, 170)), image("#3A2E22")], "children": [
        node("LevelName", [rt((-230, 20), (360, 60)), text("", 34, GOLD, "MiddleLeft")]),
        node("Cost", [rt((-230, -40), (360, 44))],
             [node("CostInfo", [stretch(), text("", 26, PAPER, "MiddleLeft")])]),
        hidden(node("ExtralTip", [rt((200, -40), (380, 44)),
                                  bag.loc(f"{f}/ExtralTip", "强敌出没，奖励丰厚", "強敵出沒，獎勵豐厚", 24, GOLD)])),
        node("Enter", [rt((300, 30), (200, 70)), image(GREEN)],
             [node("Text", [stretch(), bag.loc(f"{f}/Enter/Text", "进入", "進入", 30)])]),
        node("ClickArea", [rt((0, 0), (860, 170)), image("#00000001", raycast=True), button()]),
    ]}


def card_battle_field():
    f = "CardBattleField"
    bf = "BattleFieldLoadPage/Rim"
    detail = f"{bf}/BFLevelPageDetailPage"
    reward = f"{detail}/SuccessiveReward"
    # A marker: its own dark ball, the lit ball over it, and the notch toward the next marker.
    balls = [node(f"Ball{i}", [rt((-320 + 160 * i, 0), (44, 44)), image(sprite="CardBattleBallDark")], [
        hidden(node("Lit", [rt((0, 0), (40, 40)), image(sprite="CardBattleBallLit")])),
        node("Next", [rt((40, 0), (12, 12)), image("#8A7A60")]),
    ]) for i in range(5)]
    sb = "StreetBattleLoadPage/Rim"
    return form_root(f, [
        node("Background", [stretch(), image("#0E0B08F0", raycast=True)]),
        # The field stands between the status bar and the main buttons, as the social window does.
        label("Title", f, "Title", "斗牌场", "鬥牌場", (0, 460), (500, 80), 48, GOLD),
        node("BattleField", [rt((0, 250), (640, 160)), image(sprite="CardBattleFieldEntry", raycast=True), button()],
             [node("Text", [rt((0, 0), (600, 80)), bag.loc(f"{f}/BattleField/Text", "战场", "戰場", 44)])]),
        node("StreetBattle", [rt((0, 50), (640, 160)), image(sprite="CardStreetBattleEntry", raycast=True),
                              button()],
             [node("Text", [rt((0, 0), (600, 80)), bag.loc(f"{f}/StreetBattle/Text", "街头斗牌", "街頭鬥牌", 44)])]),
        node("CardPack", [rt((0, -150), (640, 160)), image(sprite="CardPackEntry", raycast=True), button()],
             [node("Text", [rt((0, 0), (600, 80)), bag.loc(f"{f}/CardPack/Text", "卡库", "卡庫", 44)])]),
        text_button("BtnClose", f, "BtnClose", "返回", "返回", (0, -440), (260, 84), 32, "#5A4A3A"),
        hidden(node("StreetBattleLoadPage", [stretch(), image("#000000C0", raycast=True), {"type": "MeantToOverlap"}], [
            node("Rim", [rt((0, -30), (900, 900)), image(RIM, raycast=True)], [
                node("Title", [rt((0, 360), (500, 70)), image(sprite="StreetBattleTitle")],
                     [node("Text", [stretch(), bag.loc(f"{f}/{sb}/Title/Text", "街头斗牌", "街頭鬥牌", 38, GOLD)])]),
                portrait("SBPlayerRole", (0, 80), (240, 240)),
                node("Tip", [rt((0, -160), (700, 70))],
                     [node("SBLoadTipInfo", [stretch(), text("", 32, PAPER)])]),
                text_button("SBLoadPageClose", f, f"{sb}/SBLoadPageClose", "取消", "取消", (0, -340), (240, 80),
                            30, "#5A4A3A"),
            ]),
        ])),
        hidden(node("BattleFieldLoadPage", [stretch(), image("#000000C0", raycast=True), {"type": "MeantToOverlap"}], [
            node("Rim", [rt((0, -30), (1000, 1120)), image(RIM, raycast=True)], [
                node("ChooseBFLevelPage", [rt((0, 0), (1000, 1120))], [
                    node("ChooseBFLevelTitle", [rt((0, 490), (500, 80)), image(sprite="BattleFieldTitle")],
                         [node("Text", [stretch(), bag.loc(f"{f}/{bf}/ChooseBFLevelPage/ChooseBFLevelTitle/Text",
                                                             "战场", "戰場", 40, GOLD)])]),
                    node("OpenTip", [rt((0, 410), (900, 60)),
                                     bag.loc(f"{f}/{bf}/ChooseBFLevelPage/OpenTip", "战场开放中，连胜可得奖励",
                                             "戰場開放中，連勝可得獎勵", 28, GOLD)]),
                    hidden(node("CloseTip", [rt((0, 410), (900, 60)),
                                             bag.loc(f"{f}/{bf}/ChooseBFLevelPage/CloseTip", "战场尚未开放",
                                                     "戰場尚未開放", 28, PAPER)])),
                    hidden(node("BFCloseTipInfo", [rt((0, 100), (860, 200)),
                                                   bag.loc(f"{f}/{bf}/ChooseBFLevelPage/BFCloseTipInfo",
                                                           "每隔一段岁月战场便会开放，届时再来吧",
                                                           "每隔一段歲月戰場便會開放，屆時再來吧", 30, PAPER)])),
                    scroll_list("ChooseBFLevelSV", f"{bf}/ChooseBFLevelPage", "BFLevelContent", (0, -20),
                                (900, 760), [{"type": "VerticalLayoutGroup", "spacing": 24,
                                               "childAlignment": "UpperCenter", "childControlWidth": False,
                                               "childControlHeight": False, "childForceExpandWidth": False,
                                               "childForceExpandHeight": False,
                                               "padding": {"left": 0, "right": 0, "top": 20, "bottom": 20}}]),
                    text_button("BFLoadPageClose", f, f"{bf}/ChooseBFLevelPage/BFLoadPageClose", "返回", "返回",
                                (0, -480), (240, 80), 30, "#5A4A3A"),
                ]),
                hidden(node("BFLevelPageDetailPage", [rt((0, 0), (1000, 1120))], [
                    node("BFLevelInfo", [rt((0, 300), (940, 440)), image("#3A2E22")], [
                        node("Title", [rt((0, 170), (460, 70))],
                             [node("TitleInfo", [stretch(), text("", 40, GOLD)])]),
                        portrait("BFPlayerRole", (-330, -20), (180, 180)),
                        node("WinCount", [rt((110, 20), (560, 56))],
                             [node("WinCountInfo", [stretch(), text("", 30, PAPER)])]),
                        node("Reward", [rt((110, -60), (560, 56))],
                             [node("RewardCoinInfo", [stretch(), text("", 30, GOLD)])]),
                        text_button("BFDetailClose", f, f"{detail}/BFLevelInfo/BFDetailClose", "离开", "離開",
                                    (360, 170), (160, 64), 28, "#5A4A3A"),
                    ]),
                    node("SuccessiveReward", [rt((0, -150), (940, 380)), image("#3A2E22")], [
                        label("Label", f, f"{reward}/Label", "连胜奖励", "連勝獎勵", (0, 150), (500, 56), 30, GOLD),
                        node("CardBattleWinSlider", [rt((0, 70), (760, 60))], [
                            node("Back", [rt((0, 0), (640, 16)), image("#00000080")]),
                            node("WinCountFill", [rt((0, 0), (640, 16)), bag.filled("#C9A45C", 0)]),
                            node("FlagsBalls", [rt((0, 0), (760, 60))], balls),
                        ]),
                        node("Scroll View", [rt((0, -80), (900, 200))], [
                            node("Viewport", [stretch()], [
                                node("RewardContent", [rt((0, 0), (900, 200))],
                                     [reward_slot(f"CardBattleReward{i + 1}", -320 + 160 * i) for i in range(5)]),
                            ]),
                        ]),
                    ]),
                    node("BeginBattle", [rt((0, -450), (360, 100)), image(GREEN, raycast=True), button()],
                         [node("Text", [stretch(), bag.loc(f"{f}/{detail}/BeginBattle/Text", "开始战斗", "開始戰鬥",
                                                            34)])]),
                ])),
            ]),
        ])),
    ])


# ------------------------------------------------------------------ deck choice


def small_card(name, pos=(0, 0)):
    return node(name, [rt(pos, cards.CELL)], cards.mini_card_body())


def choose_card_panel():
    f = "ChooseCardPanel"
    down = "CardsSV/DownMenu/SortTypeBtns"
    sort_path = f"{down}/SortType"
    return form_root(f, [
        node("Background", [stretch(), image("#0E0B08F0", raycast=True)]),
        label("Title", f, "Title", "选择上阵卡牌", "選擇上陣卡牌", (0, 860), (600, 70), 40, GOLD),
        node("ChoosedCardsPart", [rt((0, 520), (1040, 560)), image("#2E251B")], [
            node("ChooseCardAreaSV", [rt((0, 0), (1000, 520))], [
                node("Viewport", [stretch()], [
                    node("ChooseCardsContent", [rt((0, 0), (1000, 520))] + grid(3, SLOT, (60, 20))),
                ]),
            ]),
        ]),
        node("ChooseCardTip", [rt((0, 200), (600, 60))],
             [node("ChooseCardCount", [stretch(), text("", 30, GOLD)])]),
        node("CardsSV", [rt((0, -330), (1040, 1000)), image(RIM)], [
            node("DownMenu", [rt((0, 450), (1000, 70))], [
                node("SortTypeBtns", [rt((0, 0), (1000, 70))], [
                    cards.option("ShowOnlyTiXiu", f, down, "体修", "體修", (-390, 0)),
                    cards.option("ShowOnlyShuXiu", f, down, "术修", "術修", (-200, 0)),
                    cards.option("ShowOnlyTiXiuQiXiu", f, down, "器修", "器修", (-10, 0)),
                    node("SortType", [rt((330, 0), (220, 60)), image(sprite="PaiXu_4", raycast=True), button()], [
                        node("Label", [rt((-20, 0), (160, 56)), bag.loc(f"{f}/{sort_path}/Label", "排序", "排序", 26)]),
                        node("SortTypeArrow", [rt((80, 0), (36, 36)), image(sprite="PaiXu_3")]),
                        hidden(cards.option("SortToggleItem1", f, sort_path, "稀有度", "稀有度", (0, -64), (220, 60))),
                        hidden(cards.option("SortToggleItem2", f, sort_path, "战力", "戰力", (0, -128), (220, 60))),
                    ]),
                ]),
            ]),
            node("Scroll View", [rt((0, -40), (1000, 880)), {"type": "ScrollRect", "horizontal": False,
                                                              "vertical": True, "movementType": "Clamped",
                                                              "content": "CardsSV/Scroll View/Viewport/CardContent"},
                                 {"type": "RectMask2D"}, image("#00000040", raycast=True)], [
                node("Viewport", [stretch()], [
                    node("CardContent", [rt((0, 0), (1000, 880), (0.5, 1), (0.5, 1), (0.5, 1))]
                         + cards.grid(4, cards.CELL)),
                ]),
            ]),
        ]),
        text_button("BtnClose", f, "BtnClose", "返回", "返回", (-240, -890), (260, 84), 32, "#5A4A3A"),
        text_button("BtnBeginBattle", f, "BtnBeginBattle", "开始战斗", "開始戰鬥", (240, -890), (300, 84), 32, GREEN),
    ])


# ------------------------------------------------------------------ battle


def result_animator(side, event):
    """The final score display's result animations; the end of each asks for the end tip."""
    states = [{"name": "Idle", "duration": 0.0}]
    for result in ("Win", "Lose"):
        states.append({"name": side + result, "duration": 1.0,
                       "events": [{"time": 1.0, "functionName": event}]})
    return cards.animator(side + "PVDi", states)


def pv_display(name, child, pos, visible=True, side=None):
    components = [rt(pos, (200, 80)), image("#1C1611E0")]
    if side:
        components.append(result_animator(*side))
    n = node(name, components, [node(child, [stretch(), text("0", 40, GOLD)])])
    return n if visible else hidden(n)


def card_battle_panel():
    f = "CardBattlePanel"
    area = "Rim/CardBattleArea"
    return form_root(f, [
        node("Background", [stretch(), image(sprite="CardBattleBeiJing", raycast=True)]),
        node("Rim", [stretch()], [
            node("CardBattleArea", [stretch()], [
                node("EnemyCardSV", [rt((0, 520), (1040, 620))], [
                    node("EnemyHead", [rt((-400, 200), (170, 170)), image("#3A2E22")],
                         [node("EnemyRole", [rt((0, 0), (150, 150)), image()])]),
                    viewport_list("Scroll View", "EnemyCardContent", (60, -40), (560, 500), grid(3, SLOT)),
                    node("EnemyPV", [rt((420, 200), (200, 80))], [pv_display("PreAIPVDi", "EnemyTotalPV", (0, 0))]),
                    pv_display("AIPVDi", "EnemyTotalPV", (420, 200), False, ("AI", "OnAIAniOver")),
                    node("EnemyAllWeakenEffectPos", [rt((60, -40), (10, 10))], [
                        hidden(node("OverallWeakening_FX", [rt((0, 0), (560, 500)), image("#8E2E2A40"),
                                                            {"type": "MeantToOverlap"}])),
                    ]),
                ]),
                node("SelfCardPart", [rt((0, -60), (1040, 620))], [
                    viewport_list("Scroll View", "SelfCardContent", (60, 40), (560, 500), grid(3, SLOT)),
                    node("SelfHead", [rt((-400, -200), (170, 170)), image("#3A2E22")], [
                        node("SelfRole", [rt((0, 0), (150, 150)), image()]),
                        node("FirstTip", [rt((10, -120), (170, 56)), image("#8A6630"), group(0)],
                             [node("Text", [stretch(), bag.loc(f"{f}/{area}/SelfCardPart/SelfHead/FirstTip/Text",
                                                              "先手", "先手", 28)])]),
                    ]),
                    node("SelfPV", [rt((420, -200), (200, 200))], [
                        pv_display("PrePlayerPVDi", "SelfTotalPV", (0, 50)),
                        text_button("GiveUp", f, f"{area}/SelfCardPart/SelfPV/GiveUp", "认输", "認輸", (0, -50),
                                    (160, 64), 26, RED),
                    ]),
                    pv_display("PlayerPVDi", "SelfTotalPV", (420, -150), False, ("Player", "OnPlayerAniOver")),
                    node("SelfAllWeakenEffectPos", [rt((60, 40), (10, 10))]),
                ]),
                node("CardPack", [rt((0, -680), (1040, 400))], [
                    node("CardPackSV", [rt((0, 0), (1000, 320))], [
                        node("Viewport", [stretch()], [
                            node("SelfCardPackContent", [rt((0, 0), (1000, 320))] + row(), [
                                node("Slot3", [rt((0, 0), cards.CELL)]),
                            ]),
                        ]),
                    ]),
                    node("SkillCancelPart", [rt((0, 0), (1040, 400))], [
                        node("SkillCancelMask", [rt((420, -465), (200, 90))], [
                            text_button("SkillCancel", f, f"{area}/CardPack/SkillCancelPart/SkillCancelMask/SkillCancel",
                                        "取消", "取消", (0, 0), (180, 80), 30, "#5A4A3A"),
                        ]),
                    ]),
                ]),
                hidden(node("TempSelfCardPackContent", [stretch(), {"type": "MeantToOverlap"}])),
            ]),
            hidden(node("PlayTip", [rt((0, 250), (1040, 200)), {"type": "MeantToOverlap"}], [
                node("PlayTipPart", [rt((0, 0), (900, 200)), image("#1C1611E8"), group(0)], [
                    node("TurnTip", [rt((0, 50), (800, 64))], [node("TurnTipInfo", [stretch(), text("", 36, GOLD)])]),
                    node("RoundTipInfo", [rt((0, -10), (800, 48)), text("", 28, PAPER)]),
                    node("PlayTipInfo", [rt((0, -62), (800, 44)),
                                         bag.loc(f"{f}/Rim/PlayTip/PlayTipPart/PlayTipInfo", "点击手牌出牌",
                                                 "點擊手牌出牌", 26, PAPER)]),
                ]),
            ])),
            hidden(node("ReadyOnBattle", [rt((0, -680), (1040, 400)), image("#00000000"), {"type": "MeantToOverlap"}], [
                node("ReadyCardsContents", [rt((0, 0), (1000, 320))]),
                node("OutCardsContents", [rt((0, 0), (10, 10))]),
            ])),
            hidden(node("FullCardPart", [stretch(), {"type": "MeantToOverlap"}], [
                node("FullCardPartMask", [stretch(), image("#000000C0", raycast=True), button()]),
                cards.fix_scroll(cards.full_card("OnBatCardInfo"), "Rim/FullCardPart"),
                hidden(node("OnBattle", [rt((0, -640), (300, 90)), image(GREEN, raycast=True), button()],
                            [node("Text", [stretch(), bag.loc(f"{f}/Rim/FullCardPart/OnBattle/Text", "出牌", "出牌",
                                                              30)])])),
            ])),
            hidden(node("BattleEndTip", [stretch(), group(0), {"type": "MeantToOverlap"}], [
                node("BattleEndMask", [stretch(), image("#000000C0", raycast=True), button()]),
                node("WinRim", [rt((0, 100), (760, 760)), image(sprite="CardBattleShengLi")], [
                    node("WinnerRole", [rt((0, 0), (320, 320)), image("#3A2E22")],
                         [node("WinnerRoleHead", [rt((0, 0), (300, 300)), image()])]),
                    node("BattleEndFlower", [rt((0, -260), (400, 100)), image(sprite="CardBattleEndFlower")]),
                ]),
                label("LeaveTip", f, "Rim/BattleEndTip/LeaveTip", "点击任意处离开", "點擊任意處離開", (0, -420),
                      (600, 56), 28, PAPER),
            ])),
            hidden(node("BeginAniMask", [stretch(), image("#00000001", raycast=True), {"type": "MeantToOverlap"}])),
            hidden(node("Close", [rt((460, 880), (80, 80)), image(sprite="CloseButton", raycast=True), button()])),
        ]),
        node("AIOnBattleCardPos", [stretch(), {"type": "MeantToOverlap"}]),
    ])


def ai_on_battle_card_info():
    f = "AIOnBattleCardInfo"
    return form_root(f, [
        node("FullCardPartMask", [stretch(), image("#00000078", raycast=True)]),
        node("CenterPos", [rt((0, -150), (10, 10))]),
        node("MiniCardSlotUI", [rt((0, -150), cards.CELL), group(), {"type": "MeantToOverlap"}],
             cards.mini_card_body()),
        node("SkillInfo", [rt((0, 500), (900, 260)), bag.filled("#2A2219F0", 0.2), group(0)], [
            node("UpSkillIcon", [rt((-360, 0), (120, 120)), image(sprite="CardSkillIcon")]),
            hidden(node("UpSkillDesc", [rt((80, 0), (680, 220))], [
                node("Scroll View", [stretch(), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                                 "movementType": "Clamped",
                                                 "content": "SkillInfo/UpSkillDesc/Scroll View/Viewport/SkillDescContent"},
                                     {"type": "RectMask2D"}], [
                    node("Viewport", [stretch()], [
                        node("SkillDescContent", [rt((0, 0), (680, 220), (0.5, 1), (0.5, 1), (0.5, 1)),
                                                  text("", 28, PAPER, "UpperLeft")]),
                    ]),
                ]),
            ])),
        ]),
    ])


TEMPLATES = {"CardBattleField": card_battle_field, "BFLevelUI": bf_level_ui, "ChooseCardPanel": choose_card_panel,
             "CardBattlePanel": card_battle_panel, "AIOnBattleCardInfo": ai_on_battle_card_info}
FORMS = {"CardBattleField", "ChooseCardPanel", "CardBattlePanel", "AIOnBattleCardInfo"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "cardbattle")


if __name__ == "__main__":
    main()
