#!/usr/bin/env python3
"""Writes the object templates of the shop under content/ui/: the shop form (ShopPanel: the first floor with
the goods pages, the credit display and the special-roles entry, the second floor, the sale panel and the
credit panel), the shelf row (OnSaleItemUI), its goods cell (ShopItemUI), the goods details (ShopItemInfo),
the auction's quote card (NpcQuoteCard), inspect line (AuctionItemInfo) and
floating text (AuctionInfoText), the special-roles form (PayingRolePanel) and its card (PayingRoleItem), the secret-area offering
(SecretAreaPanel), the trade with characters (TransactionPanel), and their catalog list
content/catalog.d/shop.json. Every localized text's key is its template path; --keys prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_shop_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (DARK, GOLD, INK, PAPER, button, dim, filled, form_root, hidden, image,  # noqa: E402
                               loc, node, rt, stretch, text, write_templates)

TOP = ((0.5, 1), (0.5, 1), (0.5, 1))
# Hung from the top, placed by the centre.
ITEM = ((0.5, 1), (0.5, 1), (0.5, 0.5))


def canvas_group(alpha=1.0):
    return {"type": "CanvasGroup", "alpha": alpha}


def scroll(name, path, content, size, pos=(0, 0), anchors=None):
    """A vertical scroll view whose content hangs from the top; the form places the cells."""
    a = anchors or ((0.5, 0.5), (0.5, 0.5), (0.5, 0.5))
    return node(name, [rt(pos, size, *a), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                            "movementType": "Clamped", "content": f"{path}/Viewport/{content}"}],
                [node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)],
                      [node(content, [rt((0, 0), (size[0], size[1]), *TOP)])])])


def page(name, form, path, simplified, traditional, x, sprite="Btn_Black_Small"):
    return node(name, [rt((x, -500), (300, 76), *ITEM), image(sprite=sprite, raycast=True), button()],
                [node("Text", [stretch(), loc(f"{form}/{path}/Text", simplified, traditional, 30)])]
                )


def hold_button(name, form, path, simplified, traditional, x):
    return node(name, [rt((x, -300), (330, 96)), image("#8A6630", raycast=True), button()],
                [node("Text", [stretch(), loc(f"{form}/{path}/Text", simplified, traditional, 28)])])


# ------------------------------------------------------------------ shop form


def first_floor():
    f = "ShopPanel"
    return node("FirstFloor", [stretch()], [
        node("TitleBar", [rt((0, -45), (1080, 90), *ITEM), image(DARK)], [
            node("FloorTitle", [rt((0, 0), (560, 70)), text("", 38, GOLD)]),
            node("Close", [rt((460, 0), (130, 70)), image("#5A4A3A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/FirstFloor/TitleBar/Close/Text", "关闭", "關閉", 28)])]),
        ]),
        node("Person", [rt((0, -240), (1080, 300), *ITEM), image(sprite="ShopPerson_0")]),
        node("Money", [rt((-480, -430), (56, 56), *ITEM), image(sprite="Coin")],
             [node("Value", [rt((175, 0), (280, 50)), text("", 28, PAPER, "MiddleLeft")])]),
        hidden(node("Contribution", [rt((-480, -430), (56, 56), *ITEM), image(sprite="Contribution")],
                    [node("Value", [rt((175, 0), (280, 50)), text("", 28, PAPER, "MiddleLeft")])])),
        node("RefreshTime", [rt((260, -430), (500, 50), *ITEM), text("", 26, GOLD, "MiddleRight")]),
        node("Pages", [stretch()], [
            page("Xinfa", f, "FirstFloor/Pages/Xinfa", "心法", "心法", -340, "Btn_Red_Small"),
            page("Equip", f, "FirstFloor/Pages/Equip", "法宝", "法寶", 0),
            page("Box", f, "FirstFloor/Pages/Box", "宝箱", "寶箱", 340),
        ]),
        node("Room", [rt((0, -620), (1040, 140), *ITEM), image("#3A3024")], [
            node("Emblem", [rt((-445, 0), (110, 110)), image(sprite="LingPai_0")]),
            node("RoomName", [rt((-240, 32), (260, 50)), text("", 30, GOLD, "MiddleLeft")]),
            node("Progress", [rt((-110, -32), (520, 34)), image("#1C1611")], [
                node("Fill", [stretch(), filled(GOLD, 0)]),
                node("Text", [stretch(), text("", 22, PAPER)]),
            ]),
            node("Credit", [rt((400, 0), (200, 80)), image("#8A6630", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/FirstFloor/Room/Credit/Text", "提升信誉", "提升信譽", 28)])]),
        ]),
        node("ItemPart", [rt((0, -1430), (1080, 710), (0.5, 1), (0.5, 1), (0.5, 0)), image("#241D16")], [
            node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True),
                              {"type": "ScrollRect", "horizontal": False, "vertical": True,
                               "movementType": "Clamped", "content": "FirstFloor/ItemPart/Viewport/Content"}],
                 [node("Content", [rt((0, 0), (1080, 710), *TOP)])]),
        ]),
        node("PayingRole", [rt((-360, -1530), (320, 150), *ITEM), image("#4A3A5A", raycast=True), button()], [
            node("Head", [rt((-90, 0), (120, 120)), image(sprite="HeadPicture_0_25")]),
            node("Text", [rt((60, 0), (170, 60)), loc(f"{f}/FirstFloor/PayingRole/Text", "特殊角色", "特殊角色", 30)]),
        ]),
        node("Upstairs", [rt((360, -1530), (320, 150), *ITEM), image("#5A3A2A", raycast=True), button()], [
            node("Text", [stretch(), loc(f"{f}/FirstFloor/Upstairs/Text", "上二楼", "上二樓", 32)]),
        ]),
    ])


def title_bar(f, floor, back):
    children = [node("FloorTitle", [rt((0, 0), (560, 70)), text("", 38, GOLD)])]
    if back:
        children.append(node("Back", [rt((-460, 0), (130, 70)), image("#5A4A3A", raycast=True), button()],
                             [node("Text", [stretch(), loc(f"{f}/{floor}/TitleBar/Back/Text", "返回", "返回", 28)])]))
    children.append(node("Close", [rt((460, 0), (130, 70)), image("#5A4A3A", raycast=True), button()],
                         [node("Text", [stretch(), loc(f"{f}/{floor}/TitleBar/Close/Text", "关闭", "關閉", 28)])]))
    return node("TitleBar", [rt((0, -45), (1080, 90), *ITEM), image(DARK)], children)


def second_floor():
    f = "ShopPanel"
    return hidden(node("SecondFloor", [stretch()], [
        title_bar(f, "SecondFloor", True),
        node("Person", [rt((0, -240), (1080, 300), *ITEM), image(sprite="ShopPerson_0")]),
        node("Hint", [rt((0, -470), (1000, 100), *ITEM),
                      loc(f"{f}/SecondFloor/Hint", "二楼可寄售随身之物：标价不高于买家心中之价，每三十年便可成交。",
                          "二樓可寄售隨身之物：標價不高於買家心中之價，每三十年便可成交。", 26, PAPER)]),
        node("Sale", [rt((0, -700), (420, 130), *ITEM), image("#8A6630", raycast=True), button()],
             [node("Text", [stretch(), loc(f"{f}/SecondFloor/Sale/Text", "寄售物品", "寄售物品", 34)])]),
        auction_panel(),
        pre_auction_bar(),
        auction_bar(),
    ]))


# ------------------------------------------------------------------ auction

# The auction's pacing: each item is called, gets bidding rounds (a bid starts the count again), is asked
# twice and knocked down; a rare hold-up gives it one more round before the hammer.
def auction_state(name, duration, events=(), loop=False):
    return {"name": name, "duration": duration, "loop": loop,
            "events": [dict({"time": t, "functionName": fn}, **({"intParameter": arg} if arg is not None else {}))
                       for t, fn, arg in events]}


def on_quote(src):
    return {"from": src, "to": "Quote", "conditions": [{"mode": "If", "parameter": "HasQuote"}]}


def auction_animator():
    states = [
        auction_state("Idle", 1, loop=True),
        auction_state("AuctionBegin", 1.0, [(0, "SetAuctionInfo", None), (0, "ResetParaState", None),
                                            (0, "ClearNpcCards", None)]),
        auction_state("Open", 1.4, [(0.7, "CheckNpcShowCard", None)]),
        auction_state("NoOne1", 1.6, [(0, "ShowAuctionTip", 0), (0.9, "CheckNpcShowCard", None)]),
        auction_state("NoOne2", 1.6, [(0, "ShowAuctionTip", 1), (0.9, "CheckNpcShowCard", None)]),
        auction_state("Quote", 0.8, [(0, "ResetQuote", None), (0.5, "CheckNpcShowCard", None)]),
        auction_state("Confirm1", 1.6, [(0, "ShowAuctionTip", 3), (0.9, "CheckNpcShowCard", None)]),
        auction_state("Confirm2", 1.6, [(0, "ShowAuctionTip", 4), (0.9, "CheckNpcShowCard", None)]),
        auction_state("Knock", 0.4, [(0, "JudgeAbort", None)]),
        auction_state("Over", 1.6, [(0, "ResetBeginOver", None), (0, "OverTheAuction", None),
                                    (1.5, "JudgeAuctionOver", None)]),
        auction_state("Between", 0.3, [(0, "ClearNpcCards", None)]),
    ]
    transitions = [
        {"from": "AuctionBegin", "to": "Open", "hasExitTime": True, "exitTime": 1},
        on_quote("Open"), {"from": "Open", "to": "NoOne1", "hasExitTime": True, "exitTime": 1},
        on_quote("NoOne1"), {"from": "NoOne1", "to": "NoOne2", "hasExitTime": True, "exitTime": 1},
        on_quote("NoOne2"), {"from": "NoOne2", "to": "Knock", "hasExitTime": True, "exitTime": 1},
        {"from": "Quote", "to": "Confirm1", "hasExitTime": True, "exitTime": 1},
        on_quote("Confirm1"), {"from": "Confirm1", "to": "Confirm2", "hasExitTime": True, "exitTime": 1},
        on_quote("Confirm2"), {"from": "Confirm2", "to": "Knock", "hasExitTime": True, "exitTime": 1},
        {"from": "Knock", "to": "Open", "conditions": [{"mode": "If", "parameter": "BeginOver"},
                                                        {"mode": "If", "parameter": "IsAbort"}]},
        {"from": "Knock", "to": "Over", "conditions": [{"mode": "If", "parameter": "BeginOver"},
                                                        {"mode": "IfNot", "parameter": "IsAbort"}]},
        {"from": "Over", "to": "Between", "conditions": [{"mode": "If", "parameter": "EndOver"},
                                                          {"mode": "IfNot", "parameter": "IsRealOver"}]},
        {"from": "Over", "to": "Idle", "conditions": [{"mode": "If", "parameter": "EndOver"},
                                                       {"mode": "If", "parameter": "IsRealOver"}]},
        {"from": "Between", "to": "AuctionBegin", "hasExitTime": True, "exitTime": 1},
    ]
    params = [{"name": n, "type": "Trigger"} for n in ("HasQuote", "BeginOver", "EndOver", "Skip")]
    params += [{"name": "IsAbort", "type": "Bool"}, {"name": "IsRealOver", "type": "Bool", "default": True}]
    return {"type": "Animator", "updateMode": "UnscaledTime",
            "controller": {"name": "AuctionPanel", "parameters": params,
                           "layers": [{"name": "Base Layer", "defaultState": "Idle",
                                       "states": states, "transitions": transitions}]}}


def auction_panel():
    f = "ShopPanel"
    p = "SecondFloor/AuctionPanel"
    c = f"{p}/CurAuction/CurrentItemInfo"
    return node("AuctionPanel", [stretch(), auction_animator()], [
        node("Bidders", [rt((0, -500), (1000, 90), *ITEM)]),
        hidden(node("Bubble", [rt((0, -620), (720, 76), *ITEM), image("#1C1611E0"), canvas_group(0)],
                    [node("Text", [rt((0, 0), (700, 60)), text("", 30, GOLD)])])),
        hidden(node("CurAuction", [rt((0, -1200), (1040, 700), *ITEM), image("#2E251B")], [
            node("Title", [rt((-270, 300), (440, 56)), text("", 32, GOLD, "MiddleLeft")]),
            node("Count", [rt((270, 300), (440, 56)), text("", 28, PAPER, "MiddleRight")]),
            node("Stand", [rt((0, 150), (200, 200)), image("#1C1611")],
                 [node("Icon", [rt((0, 0), (170, 170)), image()])]),
            node("Price", [rt((0, 10), (900, 60)), text("", 36, GOLD)]),
            node("CurrentItemInfo", [rt((0, -190), (1000, 300)), image("#3A3024")], [
                node("QuaRim", [rt((-400, 0), (150, 150)), image(sprite="ItemRim_0")], [
                    node("Icon", [rt((0, 0), (120, 120)), image()]),
                    hidden(node("Unknown", [rt((50, 50), (44, 44)), image("#1C1611")], [
                        node("Text", [stretch(), loc(f"{f}/{c}/QuaRim/Unknown/Text", "？", "？", 28, GOLD)])])),
                ]),
                node("Name", [rt((70, 105), (760, 50)), text("", 30, PAPER, "MiddleLeft")]),
                node("Quality", [rt((70, 55), (760, 44)), text("", 26, GOLD, "MiddleLeft")]),
                node("Cost", [rt((70, 5), (760, 44)), text("", 26, GOLD, "MiddleLeft")]),
                node("Description", [rt((70, -90), (760, 130)), text("", 22, PAPER, "UpperLeft")]),
            ]),
            node("Infos", [stretch()]),
        ])),
    ])


def bar_button(name, path, simplified, traditional, pos, size, fill="#8A6630", font=32):
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node("Text", [stretch(), loc(f"ShopPanel/{path}/{name}/Text", simplified, traditional, font)])])


def pre_auction_bar():
    p = "SecondFloor/PreAuction"
    return node("PreAuction", [rt((0, -1700), (1080, 260), *ITEM), image(DARK)], [
        node("Hint", [rt((0, 85), (1000, 50)),
                      loc(f"ShopPanel/{p}/Hint", "拍卖会：与众修士竞价，拍得之物离场时付账。",
                          "拍賣會：與眾修士競價，拍得之物離場時付賬。", 24, PAPER)]),
        bar_button("Auction", p, "参加拍卖", "參加拍賣", (-230, -30), (400, 120), "#8A3A2A", 34),
        bar_button("Inspect", p, "查看拍品", "查看拍品", (230, -30), (400, 120), "#5A4A3A", 34),
    ])


def auction_bar():
    f = "ShopPanel"
    p = "SecondFloor/AuctionBar"
    return hidden(node("AuctionBar", [rt((0, -1700), (1080, 320), *ITEM), image(DARK)], [
        node("Money", [rt((0, 125), (1000, 50)), text("", 28, PAPER)]),
        node("ShowCard", [rt((-330, -30), (330, 200)), image("#8A3A2A", raycast=True), button()], [
            node("Title", [rt((0, 45), (300, 56)), loc(f"{f}/{p}/ShowCard/Title", "举牌出价", "舉牌出價", 32, GOLD)]),
            node("Value", [rt((0, -35), (300, 56)), text("", 28, PAPER)]),
        ]),
        node("Quote", [rt((60, 20), (360, 76)), image(PAPER, raycast=True),
                       {"type": "InputField", "textComponent": f"{p}/Quote/Text",
                        "placeholder": f"{p}/Quote/Placeholder", "characterLimit": 12}], [
            node("Text", [rt((0, 0), (340, 64)), text("", 28, "#2E251B", "MiddleLeft")]),
            node("Placeholder", [rt((0, 0), (340, 64)),
                                 loc(f"{f}/{p}/Quote/Placeholder", "输入报价", "輸入報價", 24, "#8A7A66",
                                     "MiddleLeft")]),
        ]),
        bar_button("QuoteButton", p, "报价", "報價", (60, -80), (240, 84), "#8A6630", 30),
        bar_button("Skip", p, "跳过", "跳過", (390, -30), (200, 110), "#5A4A3A", 30),
    ]))


def card_ani():
    return hidden(node("CardAni", [stretch(), {"type": "MeantToOverlap"}], [
        node("Bkg", [stretch(), image("#00000050")]),
        node("Tip", [rt((-105, 460), (200, 64)), image(sprite="ChuJia")]),
    ]))


def leave_panel():
    f = "ShopPanel"
    p = "LeavePanel/Rim"
    return hidden(node("LeavePanel", [stretch(), {"type": "MeantToOverlap"}], [
        node("Mask", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, 0), (820, 480)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 175), (500, 60)), loc(f"{f}/{p}/Title", "提前离场", "提前離場", 36, GOLD)]),
            node("Info", [rt((0, 40), (740, 150)),
                          loc(f"{f}/{p}/Info", "拍卖会尚未结束。此时离场，拍得之物照常付账，一百年内不得再来。",
                              "拍賣會尚未結束。此時離場，拍得之物照常付賬，一百年內不得再來。", 28, PAPER)]),
            bar_button("Confirm", p, "离场", "離場", (-180, -150), (260, 90), "#8A3A2A", 30),
            bar_button("Cancel", p, "留下", "留下", (180, -150), (260, 90), "#5A4A3A", 30),
        ]),
    ]))


def inspect_panel():
    f = "ShopPanel"
    p = "InspectPanel/Rim"
    return hidden(node("InspectPanel", [stretch(), {"type": "MeantToOverlap"}], [
        node("Mask", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, 0), (860, 1100)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 490), (500, 64)), loc(f"{f}/{p}/Title", "本场拍品", "本場拍品", 36, GOLD)]),
            bar_button("Close", p, "关闭", "關閉", (340, 490), (130, 64), "#5A4A3A", 26),
            node("Items", [rt((0, -50), (800, 940)), image("#241D16")], [
                node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True),
                                  {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                   "movementType": "Clamped", "content": f"{p}/Items/Viewport/Content"}],
                     [node("Content", [rt((0, 0), (800, 940), *TOP)])]),
            ]),
        ]),
    ]))


def npc_quote_card():
    return {"name": "NpcQuoteCard",
            # Flies up through the bubble's row into the bidders' row.
            "components": [rt((0, 0), (140, 80)), image("#5A3A2A"), {"type": "MeantToOverlap"}],
            "children": [node("Name", [rt((0, 0), (130, 60)), text("", 22, GOLD)])]}


def auction_item_info():
    return {"name": "AuctionItemInfo",
            "components": [rt((0, 0), (760, 50), (0.5, 1), (0.5, 1), (0.5, 1)), text("", 28, PAPER, "MiddleLeft")]}


def auction_info_text():
    return {"name": "AuctionInfoText",
            "components": [rt((0, 390), (800, 56)), text("", 34, GOLD), canvas_group(0), {"type": "MeantToOverlap"}]}


def sale_panel():
    f = "ShopPanel"
    p = "SalePanel"
    return hidden(node("SalePanel", [stretch()], [
        title_bar(f, p, True),
        node("SlotsTitle", [rt((0, -125), (1000, 50), *ITEM),
                            loc(f"{f}/{p}/SlotsTitle", "随身物品（可寄售灵草、丹药、法宝、鱼）",
                                "隨身物品（可寄售靈草、丹藥、法寶、魚）", 26, GOLD, "MiddleLeft")]),
        node("Slots", [rt((0, -460), (1060, 560), *ITEM), image("#241D16")], [
            node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True),
                              {"type": "ScrollRect", "horizontal": False, "vertical": True,
                               "movementType": "Clamped", "content": f"{p}/Slots/Viewport/Content"}],
                 [node("Content", [rt((0, 0), (1060, 560), *TOP)])]),
        ]),
        node("Single", [rt((-110, -880), (840, 240), *ITEM), image("#3A3024"), canvas_group()], [
            node("Rim", [rt((-320, 0), (150, 150)), image(sprite="ItemRim_0")],
                 [node("Icon", [rt((0, 0), (120, 120)), image()])]),
            node("Add", [rt((-320, 0), (150, 150))],
                 [node("Text", [stretch(), loc(f"{f}/{p}/Single/Add/Text", "选择物品", "選擇物品", 26, GOLD)])]),
            node("Name", [rt((80, 70), (560, 50)), text("", 30, PAPER, "MiddleLeft")]),
            node("Evaluation", [rt((80, 15), (560, 44)), text("", 26, GOLD, "MiddleLeft")]),
            node("Price", [rt((80, -60), (560, 70)), image(PAPER, raycast=True),
                           {"type": "InputField", "textComponent": f"{p}/Single/Price/Text",
                            "placeholder": f"{p}/Single/Price/Placeholder", "characterLimit": 12}], [
                node("Text", [rt((0, 0), (540, 60)), text("", 28, "#2E251B", "MiddleLeft")]),
                node("Placeholder", [rt((0, 0), (540, 60)),
                                     loc(f"{f}/{p}/Single/Price/Placeholder", "输入标价（不填则为1）",
                                         "輸入標價（不填則為1）", 24, "#8A7A66", "MiddleLeft")]),
            ]),
        ]),
        hidden(node("Batch", [rt((-110, -880), (840, 240), *ITEM), image("#3A3024"), canvas_group(0)], [
            node("Count", [rt((0, 50), (780, 50)), text("", 30, PAPER, "MiddleLeft")]),
            node("Total", [rt((0, -30), (780, 50)), text("", 28, GOLD, "MiddleLeft")]),
        ])),
        node("BatchButton", [rt((430, -815), (200, 90), *ITEM), image(sprite="Btn_Black_Small", raycast=True),
                             button()], [node("Text", [stretch(), text("", 28, PAPER)])]),
        node("Confirm", [rt((430, -945), (200, 90), *ITEM), image("#8A6630", raycast=True), button()],
             [node("Text", [stretch(), loc(f"{f}/{p}/Confirm/Text", "上架", "上架", 30)])]),
        node("ShelfTitle", [rt((0, -1035), (1000, 50), *ITEM),
                            loc(f"{f}/{p}/ShelfTitle", "寄售中", "寄售中", 26, GOLD, "MiddleLeft")]),
        node("Shelf", [rt((0, -1390), (1060, 620), *ITEM), image("#241D16")], [
            node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True),
                              {"type": "ScrollRect", "horizontal": False, "vertical": True,
                               "movementType": "Clamped", "content": f"{p}/Shelf/Viewport/Content"}],
                 [node("Content", [rt((0, 0), (1060, 620), *TOP)])]),
            node("Empty", [rt((0, 0), (900, 60)),
                           loc(f"{f}/{p}/Shelf/Empty", "尚无寄售之物", "尚無寄售之物", 28, "#8A7A66")]),
        ]),
    ]))


def on_sale_item_ui():
    f = "OnSaleItemUI"
    return {"name": f,
            "components": [rt((0, 0), (1020, 140), (0.5, 1), (0.5, 1), (0.5, 1)), image("#3A3024")],
            "children": [
                node("Rim", [rt((-430, 0), (120, 120)), image(sprite="ItemRim_0")],
                     [node("Icon", [rt((0, 0), (96, 96)), image()])]),
                node("Name", [rt((-160, 30), (380, 46)), text("", 28, PAPER, "MiddleLeft")]),
                node("Evaluation", [rt((-160, -28), (380, 40)), text("", 24, GOLD, "MiddleLeft")]),
                node("CurValue", [rt((170, 0), (300, 46)), text("", 26, GOLD, "MiddleLeft")]),
                node("OffShelves", [rt((410, 0), (160, 80)), image("#5A4A3A", raycast=True), button()],
                     [node("Text", [stretch(), loc(f"{f}/OffShelves/Text", "下架", "下架", 28)])]),
            ]}


def credit_panel():
    f = "ShopPanel"
    p = "CreditPanel/Rim"
    return hidden(node("CreditPanel", [stretch(), {"type": "MeantToOverlap"}], [
        node("Mask", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, 100), (880, 920)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 400), (500, 64)), loc(f"{f}/{p}/Title", "商号信誉", "商號信譽", 36, GOLD)]),
            node("Close", [rt((360, 400), (120, 64)), image("#5A4A3A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/{p}/Close/Text", "关闭", "關閉", 26)])]),
            node("Info", [rt((0, 310), (800, 80)), text("", 24, PAPER)]),
            node("Before", [stretch(), canvas_group()], [
                node("CurEmblem", [rt((-200, 130), (170, 170)), image(sprite="LingPai_0")]),
                node("Arrow", [rt((0, 130), (120, 60)), loc(f"{f}/{p}/Before/Arrow", "→", "→", 44, GOLD)]),
                node("NextEmblem", [rt((200, 130), (170, 170)), image(sprite="LingPai_1")]),
                node("Progress", [rt((0, -40), (720, 34)), image("#1C1611")],
                     [node("Fill", [stretch(), filled(GOLD, 0)])]),
                node("ProgressText", [rt((0, -100), (720, 50)), text("", 26, PAPER)]),
                hold_button("Renown", f, f"{p}/Before/Renown", "声望 100", "聲望 100", -195),
                hold_button("Money", f, f"{p}/Before/Money", "灵石 1000", "靈石 1000", 195),
                node("Hint", [rt((0, -400), (800, 44)),
                              loc(f"{f}/{p}/Before/Hint", "按住可连续提升", "按住可連續提升", 22, GOLD)]),
            ]),
            hidden(node("After", [stretch(), canvas_group()], [
                node("Emblem", [rt((0, 80), (220, 220)), image(sprite="LingPai_2")]),
                node("Text", [rt((0, -120), (760, 60)), text("", 30, GOLD)]),
            ])),
        ]),
    ]))


def shop_panel():
    return form_root("ShopPanel", [
        node("Bkg", [stretch(), image("#2A2219", raycast=True)]),
        first_floor(),
        second_floor(),
        sale_panel(),
        credit_panel(),
        card_ani(),
        inspect_panel(),
        leave_panel(),
    ])


def shop_item_ui():
    return {"name": "ShopItemUI",
            "components": [rt((0, 0), (330, 400), (0.5, 1), (0.5, 1), (0.5, 1)), image("#3A3024", raycast=True),
                           button()],
            "children": [
                node("Rim", [rt((0, 80), (180, 180)), image(sprite="ItemRim_0")],
                     [node("Icon", [rt((0, 0), (160, 160)), image()])]),
                node("Title", [rt((0, -45), (310, 50)), text("", 28, PAPER)]),
                node("Book", [rt((0, -95), (310, 40))], [node("Tag", [stretch(), text("", 20, GOLD)])]),
                hidden(node("Grass", [rt((0, -95), (310, 40))], [
                    node("Tag", [rt((-80, 0), (150, 40)), text("", 20, GOLD)]),
                    node("Years", [rt((80, 0), (150, 40)), text("", 20, GOLD)]),
                ])),
                node("Cost", [rt((0, -155), (310, 50)), text("", 26, GOLD)]),
            ]}


def shop_item_info():
    f = "ShopItemInfo"
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000A0", raycast=True), button()]),
        node("Rim", [rt((0, 0), (820, 960)), image("#2E251B", raycast=True)], [
            node("QuaRim", [rt((0, 330), (220, 220)), image(sprite="XinfaQuality_0")],
                 [node("Icon", [rt((0, 0), (170, 170)), image()])]),
            node("Title", [rt((0, 175), (760, 60)), text("", 34, PAPER)]),
            node("Quality", [rt((0, 115), (760, 46)), text("", 26, GOLD)]),
            node("Cost", [rt((30, 60), (300, 50)), text("", 30, GOLD, "MiddleLeft")],
                     [node("Coin", [rt((-185, 0), (50, 50)), image(sprite="Coin")])]),
            node("TypeLine", [rt((0, 0), (760, 46)), text("", 24, PAPER)]),
            node("Desc", [rt((0, -170), (720, 260)), text("", 24, PAPER, "UpperLeft")]),
            node("Buy", [rt((0, -390), (280, 96)), image("#8A6630", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Buy/Text", "购买", "購買", 32)])]),
        ]),
    ])


# ------------------------------------------------------------------ special roles


def paying_role_panel():
    f = "PayingRolePanel"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (980, 1560)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 720), (500, 70)), loc(f"{f}/Rim/Title", "特殊角色", "特殊角色", 38, GOLD)]),
            node("Close", [rt((400, 720), (130, 70)), image("#5A4A3A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Close/Text", "关闭", "關閉", 28)])]),
            node("Content", [rt((0, -50), (920, 1340))], [
                scroll("Scroll View", "Rim/Content/Scroll View", "PayingRoleContent", (920, 1340)),
            ]),
        ]),
    ])


def paying_role_item():
    return {"name": "PayingRoleItem",
            "components": [rt((0, 0), (300, 630), (0.5, 1), (0.5, 1), (0.5, 1))],
            "children": [
                node("Rim", [stretch()], [
                    node("RolePic", [rt((0, 150), (200, 280)), image(sprite="JueSe0_25")]),
                    node("NameDi", [rt((0, -25), (260, 56)), image(DARK)],
                         [node("NameInfo", [stretch(), text("", 28, GOLD)])]),
                    node("RoleDesc", [rt((0, -150), (270, 180))], [
                        node("Scroll View", [stretch(), {"type": "ScrollRect", "horizontal": False,
                                                         "vertical": True, "movementType": "Clamped",
                                                         "content": "Rim/RoleDesc/Scroll View/Viewport/RoleDescInfo"}],
                             [node("Viewport", [stretch(), {"type": "RectMask2D"}],
                                   [node("RoleDescInfo", [rt((0, 0), (270, 180), *TOP),
                                                          text("", 22, PAPER, "UpperLeft")])])]),
                    ]),
                    node("Buy", [rt((0, -275), (220, 70)), image("#8A6630", raycast=True), button()],
                         [node("BuyInfo", [stretch(), loc("PayingRoleItem/Rim/Buy/BuyInfo", "看视频解锁",
                                                          "看視頻解鎖", 26)])]),
                    node("FGX", [rt((148, 0), (3, 600)), image(GOLD)]),
                ]),
            ]}


# ------------------------------------------------------------------ trade with characters


def card(name, pos):
    c = bag.player_item_slot()
    c["name"] = name
    c["components"][0] = rt(pos, (150, 150))
    return c


def transaction_panel():
    f = "TransactionPanel"
    return form_root(f, [
        node("BkgMask", [stretch(), image("#000000A0", raycast=True), button()]),
        node("Rim", [rt((0, 0), (960, 980)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 430), (500, 64)), loc(f"{f}/Rim/Title", "以物易物", "以物易物", 36, GOLD)]),
            node("Head", [rt((-330, 250), (180, 180)), image(sprite="HeadPicture_0_1")]),
            node("Name", [rt((80, 310), (560, 50)), text("", 32, PAPER, "MiddleLeft")]),
            node("Relationship", [rt((80, 255), (560, 44)), text("", 26, GOLD, "MiddleLeft")]),
            node("Favorability", [rt((80, 205), (560, 44)), text("", 26, GOLD, "MiddleLeft")]),
            node("RecentGet", [rt((80, 155), (560, 44)), text("", 26, PAPER, "MiddleLeft")]),
            node("TheirsLabel", [rt((-230, 40), (300, 44)),
                                 loc(f"{f}/Rim/TheirsLabel", "对方之物", "對方之物", 26, GOLD)]),
            node("MineLabel", [rt((230, 40), (300, 44)), loc(f"{f}/Rim/MineLabel", "我方之物", "我方之物", 26, GOLD)]),
            card("NPCItem", (-230, -80)),
            node("Arrow", [rt((0, -80), (120, 60)), loc(f"{f}/Rim/Arrow", "⇄", "⇄", 44, GOLD)]),
            card("PlayerItem", (230, -80)),
            node("Hint", [rt((0, -220), (880, 44)),
                          loc(f"{f}/Rim/Hint", "点击右侧空位，选择用来交换的物品", "點擊右側空位，選擇用來交換的物品",
                              24, PAPER)]),
            node("Trade", [rt((0, -360), (300, 96)), image("#8A6630", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Trade/Text", "交换", "交換", 34)])]),
        ]),
        hidden(node("PlayerItemPanel", [rt((0, -600), (900, 560)), image("#241D16", raycast=True), {"type": "MeantToOverlap"}], [
            node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True),
                              {"type": "ScrollRect", "horizontal": False, "vertical": True,
                               "movementType": "Clamped", "content": "PlayerItemPanel/Viewport/Content"}],
                 [node("Content", [rt((0, 0), (900, 560), *TOP)])]),
        ])),
        hidden(node("ItemInfo", [rt((0, -525), (520, 640)), image("#3A3024", raycast=True), {"type": "MeantToOverlap"}], [
            node("QuaRim", [rt((0, 220), (150, 150)), image(sprite="ItemRim_0")],
                 [node("Icon", [rt((0, 0), (120, 120)), image()])]),
            node("Name", [rt((0, 110), (480, 50)), text("", 30, PAPER)]),
            node("Quality", [rt((0, 60), (480, 40)), text("", 24, GOLD)]),
            node("Years", [rt((0, 20), (480, 36)), text("", 22, GOLD)]),
            node("Cost", [rt((0, -15), (480, 36)), text("", 22, GOLD)]),
            node("Description", [rt((0, -120), (460, 170)), text("", 22, PAPER, "UpperLeft")]),
            node("Choose", [rt((0, -265), (240, 80)), image("#8A6630", raycast=True), button()],
                 [node("ChooseText", [stretch(), text("", 28, PAPER)])]),
        ])),
    ])


# ------------------------------------------------------------------ secret area


def secret_area_panel():
    f = "SecretAreaPanel"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (860, 760)), image("#1F2A33", raycast=True)], [
            node("Title", [rt((0, 310), (400, 70)), loc(f"{f}/Rim/Title", "秘境", "秘境", 40, GOLD)]),
            node("Close", [rt((340, 310), (130, 64)), image("#5A4A3A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Close/Text", "关闭", "關閉", 26)])]),
            node("God", [rt((0, 140), (200, 200)), image(sprite="BadGod")]),
            node("Desc", [rt((0, -10), (780, 60)), loc(f"{f}/Rim/Desc", "深入秘境，献出七成寿元，或得奇遇，或遭劫难。",
                                                       "深入秘境，獻出七成壽元，或得奇遇，或遭劫難。", 26, PAPER)]),
            node("LifeRim", [rt((0, -130), (780, 150)), image("#00000040")], [
                node("Life", [rt((0, 35), (740, 50)), text("", 28, PAPER)]),
                node("CostLife", [rt((0, -35), (740, 50)), text("", 28, GOLD)]),
            ]),
            node("Enter", [rt((0, -300), (300, 90)), image("#2E4A5A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Enter/Text", "献寿", "獻壽", 34)])]),
        ]),
    ])


FORMS = {"ShopPanel": shop_panel, "ShopItemInfo": shop_item_info, "PayingRolePanel": paying_role_panel,
         "SecretAreaPanel": secret_area_panel, "TransactionPanel": transaction_panel}
PREFABS = {"ShopItemUI": shop_item_ui, "PayingRoleItem": paying_role_item, "OnSaleItemUI": on_sale_item_ui,
           "NpcQuoteCard": npc_quote_card, "AuctionItemInfo": auction_item_info,
           "AuctionInfoText": auction_info_text}


def main():
    write_templates({**FORMS, **PREFABS}, FORMS, "shop")


if __name__ == "__main__":
    main()
