#!/usr/bin/env python3
"""Writes the object templates of the social feature under content/ui/: the social window with its group
tiles and relationship graph (SocialWnd), a tile's portrait (Head), the social list (SocialInfo) and its row
(RelationshipInfo), the graph's connector node (LineNode) and segment (Line), the talk form (TalkPanel) with
its speech bubble (Bubble) and the dual-cultivation scene (ShuangXiu). Every localized text's key is its
template path; --keys prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_social_templates.py [--keys]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import GOLD, INK, PAPER, button, form_root, image, label, loc, node, rt, stretch, text  # noqa: E402
from gen_bag_templates import hidden  # noqa: E402

UI = bag.UI
W = "SocialWnd"
TOP = ((0.5, 1), (0.5, 1), (0.5, 1))


def own_canvas(order):
    # Drawn over the window on purpose: judged as a form of its own.
    return {"type": "Canvas", "overrideSorting": True, "sortingOrder": order}


def group(alpha):
    return {"type": "CanvasGroup", "alpha": alpha}


# ------------------------------------------------------------------ social window


def tile(name, pos):
    return node(name, [rt(pos, (460, 270)), image("#3A2E22", raycast=True), button()], [
        node("Title", [rt((0, 105), (300, 56)), image("#5A4632")],
             [node("TitleName", [stretch(), text("", 30, GOLD)])]),
        node("IconGroup", [rt((0, -25), (300, 220))]),
        hidden(node("SLSymbol", [rt((190, 115), (40, 40)), image("#C0392F")])),
        hidden(node("Zanwu", [rt((0, -25), (200, 120)), image(sprite="ZanWu")])),
    ])


def entry(name, pos, simplified, traditional, lines=()):
    # The bag's icon keeps the bottom left corner: the entries stand in a column on the right.
    children = [node("Label", [rt((-110, 0) if lines else (0, 0), (200, 50)),
                               loc(f"{W}/{name}/Label", simplified, traditional, 30)])]
    for child, y in lines:
        children.append(node(child, [rt((110, y), (220, 34)), text("", 22, GOLD)]))
    return node(name, [rt(pos, (460, 88)), image("#5A4632", raycast=True), button()], children)


GRAPH_SLOTS = [("Father", (-300, 520)), ("Mother", (300, 520)), ("Master", (-360, 260)), ("Brother", (360, 260)),
               ("Apprentice", (-360, -260)), ("Children", (360, -260)), ("Partner", (-300, -520)),
               ("Friend", (300, -520))]


def graph_slot(kind, pos):
    # The connectors end above or below the slot's middle, so the texts stand beside the portrait.
    return node(f"Slot_{kind}", [rt(pos, (300, 160)), image("#00000001", raycast=True), button()], [
        node("Icon", [rt((-75, 0), (140, 140)), image()]),
        node("Name", [rt((80, 22), (150, 40)), text("", 26, PAPER, "MiddleLeft")]),
        node("LvRim", [rt((80, -22), (150, 34)), image("#00000060")],
             [node("Text", [stretch(), text("", 22, GOLD)])]),
    ])


def graph():
    slots = [graph_slot(k, p) for k, p in GRAPH_SLOTS]
    role = node("Role", [rt((0, 0), (180, 180)), image("#8A6630")],
                [node("SelfIcon", [rt((0, 0), (160, 160)), image()])])
    return hidden(node("Graph", [stretch(), own_canvas(10060)], [
        node("Background", [stretch(), image("#000000C0", raycast=True)]),
        node("Rim", [rt((0, -60), (1040, 1560)), image("#2E251B", raycast=True)], [
            label("Title", W, "Graph/Rim/Title", "关系图", "關係圖", (0, 730), (400, 60), 34, GOLD),
            node("Close", [rt((440, 730), (110, 70)), image("#5A4A3A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{W}/Graph/Rim/Close/Text", "关闭", "關閉", 28)])]),
            node("Slots", [rt((0, -30), (1000, 1300))], [role] + slots),
        ]),
    ]))


def social_wnd():
    return form_root(W, [
        # Down to the navigation bar: no strip of the main screen shows under the window.
        node("Bkg", [rt((0, -110), (1080, 1340)), image("#2A2219", raycast=True)]),
        node("Self", [rt((-360, 445), (300, 200))], [
            node("SelfIcon", [rt((0, 30), (130, 130)), image()]),
            node("SelfNameBkg", [rt((0, -70), (280, 50)), image("#5A4632")],
                 [node("SelfName", [stretch(), text("", 28, PAPER)])]),
        ]),
        node("GraphEntry", [rt((330, 460), (280, 90)), image("#8A6630", raycast=True), button()],
             [node("Text", [stretch(), loc(f"{W}/GraphEntry/Text", "关系图", "關係圖", 30)])]),
        tile("ParentsPart", (-250, 190)),
        tile("PartnerPart", (250, 190)),
        tile("FriendPart", (-250, -100)),
        tile("RelativePart", (250, -100)),
        tile("EnemyPart", (-250, -390)),
        entry("RoamEntry", (250, -290), "结伴游历", "結伴遊歷", [("CountInfo", 18), ("RefreshTime", -18)]),
        entry("Transaction", (250, -390), "交易", "交易"),
        entry("BattleFieldEntry", (250, -490), "牌局", "牌局"),
        graph(),
    ])


def head():
    return {"name": "Head", "components": [rt((0, 0), (200, 200)), image()]}


def line_node():
    return {"name": "LineNode", "components": [rt((0, 0), (14, 14)), image("#C9A45C")]}


def line():
    real = {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [5, 0], "pivot": [0.5, 0]}
    return {"name": "Line", "components": [rt((0, 0), (0, 0))], "children": [
        node("RealLine", [real, image("#C9A45C")]),
        hidden(node("RelationshipRim", [rt((0, 0), (110, 40)), image("#5A4632")],
                    [node("Text", [stretch(), text("", 24, PAPER)])])),
    ]}


# ------------------------------------------------------------------ social list


def social_info():
    f = "SocialInfo"
    scroll = node("ScrollView", [rt((0, -60), (910, 1380)), {"type": "ScrollRect", "horizontal": False,
                                                              "vertical": True, "movementType": "Clamped",
                                                              "content": "Rim/ScrollView/Viewport/InfoContent"}],
                  [node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)],
                        [node("InfoContent", [rt((0, 0), (910, 1380), *TOP)])])])
    begin = hidden(node("GeneralBegin", [rt((0, -730), (300, 90)), image("#8A6630", raycast=True), button()],
                        [node("GeneralBeginText", [stretch(), loc(f"{f}/Rim/GeneralBegin/GeneralBeginText",
                                                                   "开始", "開始", 30)])]))
    root = form_root(f, [
        node("Background", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, -50), (960, 1600)), image("#2E251B", raycast=True)], [
            node("InfoTitle", [rt((0, 740), (500, 60)), text("", 34, GOLD)]),
            node("Close", [rt((400, 740), (110, 70)), image("#5A4A3A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Close/Text", "关闭", "關閉", 28)])]),
            scroll,
            begin,
        ]),
    ])
    root["components"].append(group(1))
    return root


def relationship_info():
    with open(os.path.join(UI, "PlayerItemSlot.json"), encoding="utf-8") as fh:
        slot = json.load(fh)
    slot["components"][0] = rt((0, 0), (110, 110))
    return {"name": "RelationshipInfo", "components": [rt((0, 0), (880, 190), *TOP), image("#3A2E22")], "children": [
        hidden(node("ChoosedRim", [stretch(), image("#00000000", raycast=True), button()])),
        node("IconRimBkg", [rt((-340, 0), (160, 160)), image("#5A4632")], [
            node("Icon", [rt((0, 0), (140, 140)), image(raycast=True), button()], [
                hidden(node("DeadTip", [rt((0, -50), (120, 36)), image("#000000A0")],
                            [node("Text", [stretch(), loc("RelationshipInfo/IconRimBkg/Icon/DeadTip/Text",
                                                          "已故", "已故", 22)])])),
            ]),
            node("DeadTip", [rt((0, 70), (140, 20)), text("", 16, GOLD)]),
        ]),
        node("Name", [rt((-60, 50), (360, 50)), text("", 32, PAPER, "MiddleLeft")]),
        node("LvBkg", [rt((-60, -8), (360, 44)), image("#00000040")],
             [node("Lv", [stretch(), text("", 24, GOLD, "MiddleLeft")])]),
        node("Relationship", [rt((-60, -62), (360, 44)), text("", 24, PAPER, "MiddleLeft")]),
        node("Favorability", [rt((270, 50), (300, 44)), text("", 24, PAPER, "MiddleLeft")]),
        hidden(node("TransactionItem", [rt((270, -30), (140, 120))], [dict(slot, name="PlayerItemSlot")])),
    ]}


# ------------------------------------------------------------------ talk and dual cultivation


def talk_panel():
    def side(name, x):
        return node(f"{name}Bkg", [rt((x, -330), (220, 220)), image("#5A4632")], [
            node(f"{name}Icon", [rt((0, 0), (190, 190)), image()]),
            node(f"{name}BubblePos", [rt((0, 200), (10, 10))]),
        ])
    # A talk plays over the window it was opened from on purpose.
    root = form_root("TalkPanel", [
        node("Bkg", [rt((0, -220), (1040, 760)), image("#2E251BE0")]),
        side("Left", -300),
        side("Right", 300),
    ])
    root["components"].append({"type": "MeantToOverlap"})
    return root


def bubble():
    return {"name": "Bubble", "components": [rt((0, 0), (440, 150)), image("#F6EEDB")], "children": [
        node("Info", [rt((0, 0), (400, 120)), text("", 28, INK)]),
    ]}


def shuang_xiu():
    f = "ShuangXiu"
    root = form_root(f, [
        node("Background", [stretch(), image("#000000E0", raycast=True)]),
        node("ScenePage", [rt((0, 200), (960, 960)), image(sprite="ShuangXiuImg1"), group(0)]),
        node("Tip", [rt((0, 200), (900, 100)), text("", 34, PAPER)]),
        node("DialogInfoPart", [rt((0, -560), (980, 320)), image("#2E251B", raycast=True), button()], [
            node("DialogInfo", [rt((0, 10), (900, 220)), text("", 30, PAPER, "UpperLeft")]),
            node("Arrow", [rt((430, -120), (40, 40)), image("#C9A45C")]),
        ]),
    ])
    root["components"].append(group(1))
    return root


TEMPLATES = {"SocialWnd": social_wnd, "Head": head, "LineNode": line_node, "Line": line, "SocialInfo": social_info,
             "RelationshipInfo": relationship_info, "TalkPanel": talk_panel, "Bubble": bubble, "ShuangXiu": shuang_xiu}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
