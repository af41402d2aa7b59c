#!/usr/bin/env python3
"""Writes the object templates of the bag and the handbook under content/ui/: the bag window with its
detail and batch-abandon panels (AirBag), its slot (ItemSlot) and page button (ChangePage), the item card
used by choosers and lists (PlayerItemSlot), the batch-use form (BatchUsePanel), the handbook
(ItemManual) and its slot (ManualSlot). Every localized text's key is its template path; the keys and
their texts are printed so the scene dictionaries can carry them (--keys).
Run from anywhere:  python3 tools/gen_bag_templates.py [--keys]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from traditional import mend  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
UI = os.path.join(ROOT, "content", "ui")

KEYS = []  # (key, Simplified, Traditional with the shared mends)

INK = "#2A2219"
PAPER = "#F2E6C8"
GOLD = "#C9A45C"
DARK = "#1C1611"


def rt(pos=(0, 0), size=(100, 100), amin=None, amax=None, pivot=None):
    c = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if amin is not None:
        c["anchorMin"] = list(amin)
        c["anchorMax"] = list(amax if amax is not None else amin)
    if pivot is not None:
        c["pivot"] = list(pivot)
    return c


def stretch():
    return rt((0, 0), (0, 0), (0, 0), (1, 1))


def image(color="#FFFFFF", sprite=None, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    return c


def button():
    return {"type": "Button", "transition": "ColorTint"}


def node(name, components, children=None):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    return n


def text(value, size=28, color=PAPER, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def loc(key, simplified, traditional, size=28, color=PAPER, align="MiddleCenter"):
    KEYS.append((key, simplified, mend(traditional)))
    return {"type": "LocalizedText", "LocalizationKey": key, "text": simplified, "fontSize": size,
            "alignment": align, "color": color, "raycastTarget": False}


def label(name, form, path, simplified, traditional, pos, size, font=28, color=PAPER, align="MiddleCenter"):
    return node(name, [rt(pos, size), loc(f"{form}/{path}", simplified, traditional, font, color, align)])


def text_button(name, form, path, simplified, traditional, pos, size, font=28, fill="#8A6630", text_name="Text"):
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node(text_name, [stretch(), loc(f"{form}/{path}/{text_name}", simplified, traditional, font)])])


def form_root(name, children):
    return {"name": name, "components": [stretch(), {"type": "Canvas"}], "children": children}


def hidden(n):
    n["active"] = False
    return n


def filled(color, amount=1.0):
    c = image(color)
    c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": amount})
    return c


def dim():
    return node("Background", [stretch(), image("#000000A0", raycast=True)])


# ------------------------------------------------------------------ bag


def item_info():
    f = "AirBag"
    p = "BagRim/ItemInfo"
    # A pop-up beside the open drawer, over the window behind on purpose; it closes with the drawer.
    return node("ItemInfo", [rt((537, 745), (440, 860)), image("#2E251B", raycast=True), {"type": "MeantToOverlap"}], [
        # The item's picture keeps its shape: an item without one shows as a fault, not a white square.
        node("QuaRim", [rt((-120, 340), (140, 140)), image(sprite="ItemRim_None")],
             [node("Icon", [rt((0, 0), (116, 116)), dict(image(), preserveAspect=True)])]),
        node("Name", [rt((75, 370), (220, 50)), text("", 30, PAPER, "MiddleLeft")]),
        node("Quality", [rt((75, 315), (220, 44)), text("", 24, GOLD, "MiddleLeft")]),
        node("Description", [rt((0, -230), (400, -370), (0.5, 0), (0.5, 1), (0.5, 1)),
                             text("", 24, PAPER, "UpperLeft")]),
        node("Years", [rt((-105, -330), (200, 40)), text("", 22, GOLD, "MiddleLeft")]),
        node("Cost", [rt((105, -330), (200, 40)), text("", 22, GOLD, "MiddleRight")]),
        text_button("Use", f, f"{p}/Use", "使用", "使用", (-140, -395), (130, 66), 26),
        text_button("Abandon", f, f"{p}/Abandon", "丢弃", "丟棄", (0, -395), (130, 66), 26, "#6E3A2E"),
        text_button("Give", f, f"{p}/Give", "赠送", "贈送", (0, -395), (130, 66), 26, "#3E6E4A"),
        node("Refine", [rt((140, -395), (130, 66)), image("#4A4A6E", raycast=True), button()],
             [node("Text", [stretch(), text("", 24)])]),
        node("Samsara", [rt((0, -395), (300, 66)), image("#6E2E5A", raycast=True), button()],
             [node("Text", [stretch(), text("", 24)])]),
    ])


def abandon_info():
    f = "AirBag"
    p = "BagRim/AbandonItemInfo"
    # Beside the open drawer like the item panel, and closed with it.
    return node("AbandonItemInfo", [rt((537, 695), (440, 620)), image("#2E251B", raycast=True),
                                    {"type": "MeantToOverlap"}], [
        label("Title", f, f"{p}/Title", "批量丢弃", "批量丟棄", (0, 260), (400, 60), 32),
        label("Hint", f, f"{p}/Hint", "点选背包里的物品加入丢弃列表", "點選背包裡的物品加入丟棄列表",
              (0, 205), (400, 40), 20, GOLD),
        node("AbandonItems", [rt((0, 10), (420, 340)), {"type": "ScrollRect", "horizontal": False,
                                                         "vertical": True, "movementType": "Clamped",
                                                         "content": f"{p}/AbandonItems/Viewport/Content"},
                              {"type": "RectMask2D"}],
             [node("Viewport", [stretch()],
                   [node("Content", [rt((0, 0), (420, 340), (0.5, 1), (0.5, 1), (0.5, 1))])])]),
        text_button("AbandonConfirm", f, f"{p}/AbandonConfirm", "确认丢弃", "確認丟棄", (0, -240), (220, 70), 28,
                    "#6E3A2E"),
    ])


def bag_bkg():
    f = "AirBag"
    p = "BagRim/BagBkg"
    top = ((0.5, 1), (0.5, 1), (0.5, 1))
    # The open drawer lies over the window behind it on purpose.
    return node("BagBkg", [rt((0, 0), (613, 0), (0.5, 1), (0.5, 1), (0.5, 0)), image("#2A2219", raycast=True),
                           {"type": "RectMask2D"}, {"type": "MeantToOverlap"}], [
        node("CardLib", [rt((-150, -30), (260, 70), *top), image("#3E5A6E", raycast=True), button()],
             [node("CardCount", [stretch(), text("", 24)])]),
        node("BatchAbandon", [rt((150, -30), (260, 70), *top), image("#6E3A2E", raycast=True), button()],
             [node("BatchAbandonText", [stretch(), text("", 26)])]),
        node("ScrollView", [rt((0, -130), (580, 760), *top)],
             [node("Viewport", [stretch()],
                   [node("BagContent", [rt((0, 0), (580, 760), *top)])])]),
        node("ChangeView", [rt((0, -920), (580, 100), *top)],
             [node("Viewport", [stretch()], [node("ChangeContent", [stretch()])])]),
        node("Mask", [stretch(), image(DARK, raycast=False)]),
    ])


def air_bag():
    f = "AirBag"
    return form_root("AirBag", [
        node("BagRim", [rt((-750, -880), (613, 140))], [
            # The drawer's handle stands at the screen's edge over the window behind.
            node("Tip", [rt((260, 382), (40, 56)), image("#8A6630E0"), {"type": "MeantToOverlap"}]),
            bag_bkg(),
            # The bag's icon and purse stand over every window, the roaming map too.
            node("ClickArea", [rt((420, 160), (140, 140)), image(sprite="BagIcon", raycast=True), button(),
                               {"type": "MeantToOverlap"}]),
            node("Icon", [rt((420, 160), (140, 140))],
                 [node("BagTip", [rt((48, 48), (32, 32)), image(sprite="BagTipDot")])]),
            node("Title", [rt((420, 260), (220, 46)), {"type": "MeantToOverlap"}], [
                node("MoneyIcon", [rt((-90, 0), (40, 40)), image(sprite="Coin")],
                     [node("Money", [rt((112, 0), (170, 40)), text("", 24, PAPER, "MiddleLeft")])]),
            ]),
            item_info(),
            abandon_info(),
        ]),
    ])


def item_slot():
    return {"name": "ItemSlot",
            "components": [rt((0, 0), (170, 170), (0.5, 1), (0.5, 1)), image(sprite="ItemRim_None", raycast=True),
                           button()],
            "children": [
                node("ItemIcon", [rt((0, 0), (136, 136)), image()]),
                node("CountRim", [rt((40, -58), (80, 36)), image("#000000B0")],
                     [node("Count", [stretch(), text("", 22, PAPER, "MiddleRight")])]),
                node("Bag_FX", [stretch(), image(sprite="RefineGlow")]),
                node("ChooseTip", [stretch(), image(sprite="ChooseMark")]),
                node("LockBkg", [stretch(), image(sprite="BagLock", raycast=True), button()],
                     [node("Text", [rt((0, -55), (160, 36)), loc("ItemSlot/LockBkg/Text", "扩充", "擴充", 22)])]),
            ]}


def change_page():
    return {"name": "ChangePage",
            "components": [rt((0, 0), (96, 80), (0, 0.5), (0, 0.5)), image(sprite="Page_0", raycast=True), button()],
            "children": [node("Text", [stretch(), text("1", 30, PAPER)])]}


def player_item_slot():
    return {"name": "PlayerItemSlot",
            "components": [rt((0, 0), (110, 110), (0.5, 1), (0.5, 1)), image(sprite="ItemRim_None", raycast=True),
                           button()],
            "children": [
                node("ItemIcon", [rt((0, 0), (88, 88)), image()]),
                node("Count", [rt((20, -38), (70, 30)), text("", 20, PAPER, "MiddleRight")]),
                node("ChooseTip", [stretch(), image(sprite="ChooseMark")],
                     [node("TextImage", [rt((0, -30), (100, 36)), image()])]),
                node("GetRewardTip", [stretch(), image("#00000080")],
                     [node("Text", [stretch(), loc("PlayerItemSlot/GetRewardTip/Text", "已领取", "已領取", 22)])]),
            ]}


def batch_use_panel():
    f = "BatchUsePanel"
    slider = "Rim/CountSlider"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (800, 700)), image("#2E251B", raycast=True)], [
            label("Title", f, "Rim/Title", "批量使用", "批量使用", (0, 300), (500, 60), 34),
            node("Name", [rt((80, 200), (420, 56)), text("", 32, PAPER, "MiddleLeft")]),
            node("IconBkg", [rt((-230, 140), (160, 160)), image(sprite="ItemRim_None")],
                 [node("Icon", [rt((0, 0), (130, 130)), image()])]),
            node("OwnCounts", [rt((80, 120), (420, 46)), text("", 26, GOLD, "MiddleLeft")]),
            node("CountSlider", [rt((0, -60), (500, 40)),
                                 {"type": "Slider", "minValue": 0, "maxValue": 1, "transition": "None",
                                  "fillRect": f"{slider}/Fill Area/Fill",
                                  "handleRect": f"{slider}/Handle Slide Area/Handle"}], [
                node("Background", [stretch(), image("#3A3128", raycast=True)]),
                node("Fill Area", [stretch()], [node("Fill", [rt((0, 0), (0, 0)), image(GOLD)])]),
                node("Handle Slide Area", [stretch()],
                     [node("Handle", [rt((0, 0), (40, 0)), image("#F2D27A", raycast=True)])]),
                node("UseCount", [rt((0, 60), (500, 44)), text("", 26, PAPER)]),
            ]),
            text_button("Minus", f, "Rim/Minus", "减", "減", (-320, -60), (80, 70), 28),
            text_button("Plus", f, "Rim/Plus", "加", "加", (320, -60), (80, 70), 28),
            text_button("Confirm", f, "Rim/Confirm", "使用", "使用", (0, -250), (240, 80), 30, text_name="txtConfirm"),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (330, 300), (110, 60), 24, "#5A4A3A"),
        ]),
    ])


# ------------------------------------------------------------------ handbook


def item_manual():
    f = "ItemManual"
    scroll = "Rim/ScrollView"
    return form_root(f, [
        dim(),
        node("Rim", [rt((0, 0), (1000, 1400)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 620), (400, 100)), image()]),
            text_button("Close", f, "Rim/Close", "关闭", "關閉", (420, 620), (120, 64), 26, "#5A4A3A"),
            node("Equip", [rt((-150, 510), (240, 80)), image(sprite="Btn_Red_Small", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Equip/Text", "法宝", "法寶", 30)])]),
            node("SuperEquip", [rt((150, 510), (240, 80)), image(sprite="Btn_Black_Small", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/SuperEquip/Text", "神器", "神器", 30)])]),
            node("Count", [rt((0, 435), (700, 50)), text("", 26, GOLD)]),
            node("ScrollView", [rt((0, -10), (900, 790)),
                                {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                 "movementType": "Clamped", "content": f"{scroll}/Viewport/Content"},
                                {"type": "RectMask2D"}, image("#00000040", raycast=True)],
                 [node("Viewport", [stretch()],
                       [node("Content", [rt((0, 0), (900, 790), (0.5, 1), (0.5, 1), (0.5, 1))])])]),
            label("Hint", f, "Rim/Hint", "曾经得到的法宝可点开查看", "曾經得到的法寶可點開查看",
                  (0, -460), (800, 44), 22, GOLD),
        ]),
        node("ManualInfo", [stretch(), image("#00000060", raycast=True), button()], [
            node("BkgRim", [rt((0, 0), (440, 300)), image("#3A2E22F5")], [
                node("QuaRim", [rt((-140, 60), (120, 120)), image(sprite="ItemRim_None")],
                     [node("Icon", [rt((0, 0), (100, 100)), image()])]),
                node("Name", [rt((70, 90), (260, 50)), text("", 28, PAPER, "MiddleLeft")]),
                node("Quality", [rt((70, 40), (260, 40)), text("", 22, GOLD, "MiddleLeft")]),
                node("Desc", [rt((0, -80), (400, 120)), text("", 22, PAPER, "UpperLeft")]),
            ]),
        ]),
        node("FishManualInfo", [stretch()], [
            node("Bkg", [stretch(), image("#00000060", raycast=True), button()]),
            node("Rim", [rt((0, 0), (520, 420)), image("#3A2E22F5")], [
                node("Icon", [rt((-170, 100), (128, 128)), image()]),
                node("Name", [rt((70, 140), (320, 50)), text("", 30, PAPER, "MiddleLeft")]),
                node("Quality", [rt((70, 85), (320, 40)), text("", 24, GOLD, "MiddleLeft")]),
                node("Size", [rt((0, 0), (460, 40)), text("", 24, PAPER, "MiddleLeft")]),
                node("Desc", [rt((0, -120), (460, 160)), text("", 22, PAPER, "UpperLeft")]),
            ]),
        ]),
    ])


def manual_slot():
    return {"name": "ManualSlot",
            "components": [rt((0, 0), (150, 150), (0, 1), (0, 1)), image(sprite="ItemRim_None", raycast=True),
                           button()],
            "children": [
                node("ItemIcon", [rt((0, 0), (120, 120)), image()]),
                node("LockIcon", [rt((0, 0), (80, 80)), image(sprite="ManualLock")]),
            ]}



def write_templates(templates, forms=(), catalog=None):
    """Writes each template to content/ui/NAME.json. With a catalog part name, also writes that part under
    content/catalog.d/, listing forms as "ui/NAME" (label UIForms) and the rest as prefabs (label Prefab).
    --keys prints the keys of every localized text with both of its texts."""
    assets = []
    for name, make in templates.items():
        with open(os.path.join(UI, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(make(), f, ensure_ascii=False, indent=2)
            f.write("\n")
        form = name in forms
        assets.append({"address": f"ui/{name}" if form else name, "labels": ["UIForms" if form else "Prefab"],
                       "type": "Template", "file": f"ui/{name}.json", "hash": "0" * 32})
    if catalog:
        with open(os.path.join(ROOT, "content", "catalog.d", catalog + ".json"), "w", encoding="utf-8") as f:
            json.dump({"name": "main", "assets": assets}, f, ensure_ascii=False, indent=2)
            f.write("\n")
    if "--keys" in sys.argv:
        for key, simplified, traditional in KEYS:
            print(f"{key}\t{simplified}\t{traditional}")

TEMPLATES = {"AirBag": air_bag, "ItemSlot": item_slot, "ChangePage": change_page,
             "PlayerItemSlot": player_item_slot, "BatchUsePanel": batch_use_panel, "ItemManual": item_manual,
             "ManualSlot": manual_slot}


def main():
    write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
