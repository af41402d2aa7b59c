#!/usr/bin/env python3
"""Writes the object templates of the home's furnace and pets under content/ui/: the elixir furnace
(FurnacePanel) with its herb entry (ChooseHerb), the pet window (PetInfoPanel), the secret area's find-pet
form (FindPetPanel), the battle's pet icon (PetUI) and the pet list cells (PetSlot, PetRim); it also fills
the home window's pet tip (HomeWnd.json, "HomePet/HomePetTip"). Every localized text's key is its template
path; --keys prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_home_templates.py [--keys]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, form_root, image, label, node, rt, stretch, text, text_button)  # noqa: E402
from gen_bag_templates import hidden  # noqa: E402

ROOT = bag.ROOT
UI = bag.UI
RIM = "#2E251B"
DARK = "#1C1611"
RED = "#8E2E2A"
GREEN = "#3E6E4A"


def filled(color, amount=0.0, method="Horizontal"):
    c = image(color)
    c.update({"imageType": "Filled", "fillMethod": method, "fillAmount": amount})
    return c


def herb_slot(name, x):
    return node(name, [rt((x, 20), (170, 170)), image(sprite="ItemRim_None", raycast=True), button()], [
        hidden(node("IconLight", [rt((0, 0), (150, 150)), image(sprite="RefineGlow")],
                    [node("Icon", [rt((0, 0), (120, 120)), image()])])),
        hidden(node("Ele", [rt((58, -58), (48, 48)), image()])),
        hidden(node("RefineEle", [rt((0, 0), (80, 80)), image("#FFFFFF00"),
                                  {"type": "Animator", "updateMode": "UnscaledTime",
                                   "controller": {"name": "RefineEle", "layers": [{
                                       "name": "Base Layer", "defaultState": "Idle",
                                       "states": [{"name": "Idle", "duration": 1, "loop": True},
                                                  {"name": "Refine", "duration": 0.6,
                                                   "events": [{"time": 0.6, "functionName": "RefineOver"}]}]}]}}])),
    ])


def furnace_panel():
    f = "FurnacePanel"
    r = "Bkg/Rim"
    alchemy = {"type": "Animator", "updateMode": "UnscaledTime",
               "controller": {"name": "Alchemy_FX", "layers": [{
                   "name": "Base Layer", "defaultState": "Alchemy",
                   "states": [{"name": "Alchemy", "duration": 1.6,
                               "events": [{"time": 1.6, "functionName": "DefineOver"}]}]}]}}
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000B0", raycast=True)], [
            node("Rim", [rt((0, 0), (1000, 1640)), image(sprite="FurnaceBkg")], [
                label("Title", f, f"{r}/Title", "丹炉", "丹爐", (0, 740), (400, 70), 44, GOLD),
                node("TitleInfo", [rt((0, 670), (860, 50)),
                                   bag.loc(f"{f}/{r}/TitleInfo", "选两株灵草放入丹炉炼制丹药",
                                           "選兩株靈草放入丹爐煉製丹藥", 26, PAPER)]),
                node("Smog", [rt((0, 420), (520, 200)), image(sprite="FurnaceSmog")]),
                node("DefineLight", [rt((0, 20), (385, 0)), image(sprite="FurnaceLight")]),
                node("Icon", [rt((0, 480), (340, 340)), image(sprite="FurnaceIcon")], [
                    node("Refine", [rt((0, -215), (300, 90)), image(sprite="Btn_Red_Small", raycast=True), button()],
                         [node("RefineInfo", [rt((0, 0), (200, 60)), image(sprite="LianDanWenZi")])]),
                ]),
                herb_slot("LeftSlot", -300),
                herb_slot("RightSlot", 300),
                node("Add", [rt((0, 20), (70, 70)), image(sprite="JiaHao")]),
                node("Years", [rt((0, -110), (700, 44)), text("", 28, GOLD)]),
                node("Rates", [rt((0, -160), (860, 44)), text("", 24, PAPER)]),
                hidden(node("Alchemy_FX", [rt((0, 20), (900, 300)), alchemy], [
                    node("Icon_L", [rt((-200, 0), (130, 130))], [
                        node("IconL", [rt((0, 0), (110, 110)), image()]),
                        node("EleL", [rt((50, -50), (44, 44)), image()]),
                    ]),
                    node("Icon_R", [rt((200, 0), (130, 130))], [
                        node("IconR", [rt((0, 0), (110, 110)), image()]),
                        node("EleR", [rt((50, -50), (44, 44)), image()]),
                    ]),
                    hidden(node("AsDan", [rt((0, 0), (140, 140)), image()])),
                ])),
                hidden(node("FinishInfo", [rt((0, 20), (640, 300)), image("#2A2219", raycast=True)], [
                    # The icon's glow stays clear of the name beside it.
                    node("ElixirIcon", [rt((-230, 0), (140, 140)), image()]),
                    node("OverTip", [rt((70, 100), (420, 50)), text("", 32, GOLD, "MiddleLeft")]),
                    node("ElixirName", [rt((70, 20), (420, 50)), text("", 30, PAPER, "MiddleLeft")]),
                    node("ElixirYears", [rt((70, -50), (420, 44)), text("", 26, PAPER, "MiddleLeft")]),
                ])),
                label("BagTitle", f, f"{r}/BagTitle", "背包中的灵草", "背包中的靈草", (0, -230), (500, 50), 28, GOLD),
                node("BagSView", [rt((0, -500), (920, 460)),
                                  {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                   "movementType": "Clamped", "content": f"{r}/BagSView/Viewport/BagContent"},
                                  {"type": "RectMask2D"}, image("#00000040", raycast=True)],
                     [node("Viewport", [stretch()],
                           [node("BagContent", [rt((0, 0), (900, 460), (0.5, 1), (0.5, 1), (0.5, 1)),
                                                {"type": "GridLayoutGroup", "cellSize": [150, 150],
                                                 "spacing": [22, 22], "constraint": "FixedColumnCount",
                                                 "constraintCount": 5, "childAlignment": "UpperCenter",
                                                 "padding": {"left": 10, "right": 10, "top": 16, "bottom": 16}}])])]),
                text_button("Back", f, f"{r}/Back", "返回", "返回", (0, -790), (260, 80), 30, "#5A4A3A"),
            ]),
        ]),
    ])


def choose_herb():
    return {"name": "ChooseHerb", "components": [rt((0, 0), (150, 150)), image(sprite="ItemRim_0", raycast=True),
                                                 button()],
            "children": [
                node("IconLight", [rt((0, 0), (130, 130)), image("#FFFFFF00")],
                     [node("Icon", [rt((0, 0), (110, 110)), image()])]),
                node("Element", [rt((50, -50), (40, 40)), image()]),
                hidden(node("ChooseTip", [rt((0, 0), (150, 150)), image(sprite="ChooseMark")])),
            ]}


def mood_card(name, y):
    return node(name, [rt((0, y), (300, 130)), image("#3A2E22")], [
        node("Info", [stretch(), text("", 20, PAPER, "MiddleLeft")]),
        hidden(node("Arrow", [rt((-170, 0), (40, 40)), image(sprite="DialogArrow")])),
    ])


def pet_info_panel():
    f = "PetInfoPanel"
    r = "Rim"
    entries = [node(f"Entry{i}", [rt((40, 150 - i * 52), (560, 46)), text("", 24, PAPER, "MiddleLeft")],
                    [hidden(node("Icon", [rt((-310, 0), (36, 36)), image()]))]) for i in range(5)]
    dropdown = node("PetDropDown", [rt((0, 690), (600, 80)), image(RIM, raycast=True),
                                     {"type": "Dropdown", "captionText": f"{r}/PetDropDown/Label",
                                      "captionImage": f"{r}/PetDropDown/Mark",
                                      "template": f"{r}/PetDropDown/Template",
                                      "itemText": f"{r}/PetDropDown/Template/Item/Label",
                                      "itemImage": f"{r}/PetDropDown/Template/Item/Mark"}], [
        node("Mark", [rt((-250, 0), (50, 50)), image()]),
        node("Label", [rt((20, 0), (480, 70)), text("", 30, PAPER)]),
        hidden(node("Template", [rt((0, -300), (600, 520)), image(DARK, raycast=True)], [
            node("Item", [rt((0, 220), (580, 70)), image("#3A2E22", raycast=True), {"type": "Toggle"}], [
                node("Mark", [rt((-240, 0), (46, 46)), image()]),
                node("Label", [rt((20, 0), (460, 64)), text("", 28, PAPER)]),
            ]),
        ])),
    ])
    return form_root(f, [
        node("Background", [stretch(), image("#000000B0", raycast=True)]),
        node(r, [rt((0, 0), (1000, 1600)), image(RIM, raycast=True)], [
            label("Title", f, f"{r}/Title", "灵宠", "靈寵", (0, 760), (300, 60), 40, GOLD),
            node("IconRim", [rt((-280, 460), (300, 300)), image(sprite="PetFrame")], [
                node("Icon", [rt((0, 0), (240, 240)), image()]),
                node("Lv", [rt((0, -170), (260, 44)), text("", 28, GOLD)]),
                node("Heart", [rt((120, 120), (64, 64)), image(sprite="HeiXin", raycast=True), button()]),
            ]),
            node("State", [rt((200, 560), (500, 44)), text("", 26, PAPER, "MiddleLeft")]),
            node("Mood", [rt((200, 460), (500, 110)), text("", 24, PAPER, "UpperLeft")]),
            node("PersonalityBkg", [rt((200, 350), (500, 70)), image("#3A2E22", raycast=True), button()], [
                node("Personality", [rt((0, 0), (480, 60)), text("", 28, GOLD)]),
            ]),
            node("ChangeName", [rt((400, 640), (100, 50)), image("#00000001", raycast=True), button()]),
            node("ExpBar", [rt((0, 250), (860, 40)), image(DARK)], [
                node("Fill", [stretch(), filled("#6FAF5A")]),
                node("Progress", [stretch(), text("", 24, PAPER)]),
            ]),
            node("Entries", [rt((0, 20), (860, 340)), image("#00000030")], entries),
            node("Description", [rt((0, -290), (860, 170)), text("", 24, PAPER, "UpperLeft")]),
            node("FeedCost", [rt((0, -420), (860, 44)), text("", 26, GOLD)]),
            node("Buttons", [rt((0, -560), (900, 120))], [
                text_button("Feed", f, f"{r}/Buttons/Feed", "喂养", "餵養", (-330, 0), (200, 90), 30, GREEN),
                text_button("Walk", f, f"{r}/Buttons/Walk", "遛弯", "遛彎", (-110, 0), (200, 90), 30, "#4A5A6E"),
                node("Carry", [rt((110, 0), (200, 90)), image(sprite="Btn_Black_Small", raycast=True), button()],
                     [node("Text", [stretch(), text("", 30)])]),
                text_button("Free", f, f"{r}/Buttons/Free", "放生", "放生", (330, 0), (200, 90), 30, RED),
            ]),
            text_button("Return", f, f"{r}/Return", "返回", "返回", (0, -710), (260, 80), 30, "#5A4A3A"),
            dropdown,
        ]),
        hidden(node("MoodPart", [stretch(), image("#000000A0", raycast=True), button()], [
            node("Rim", [rt((0, 0), (420, 820)), image(RIM)], [
                label("Title", f, "MoodPart/Rim/Title", "心情", "心情", (0, 360), (300, 50), 32, GOLD),
                node("MoodBar", [rt((0, 300), (340, 30)), image(DARK)], [node("Fill", [stretch(), filled("#D08A5A")])]),
                mood_card("Highest", 195), mood_card("High", 55), mood_card("Low", -85), mood_card("Lowest", -225),
            ]),
        ])),
    ])


def find_pet_panel():
    f = "FindPetPanel"
    actions = [("Feed", "喂食", "餵食", True), ("Fight", "切磋", "切磋", True), ("Abduct", "诱捕", "誘捕", True),
               ("Change", "换一只", "換一隻", False)]
    buttons = []
    for i, (name, simplified, traditional, counted) in enumerate(actions):
        x = -360 + i * 240
        children = [node("Text", [rt((0, 12), (200, 50)), bag.loc(f"{f}/FindPart/ButtonPart/{name}/Text",
                                                               simplified, traditional, 30)])]
        if counted:
            children.append(node("Count", [rt((0, -26), (200, 36)), text("", 22, GOLD)]))
        buttons.append(node(name, [rt((x, 0), (210, 110)), image("#5A4A30", raycast=True), button()], children))
    buttons.append(hidden(text_button("Catch", f, "FindPart/ButtonPart/Catch", "收服", "收服", (0, 150), (300, 100),
                                      36, RED)))
    return form_root(f, [
        node("Background", [stretch(), image("#000000B0", raycast=True)]),
        node("Entry", [rt((0, 0), (1054, 1000)), image(sprite="EventBkgRim", raycast=True)], [
            node("QuaRim", [rt((0, 380), (700, 90))], [node("Title", [stretch(), text("", 36, GOLD)])]),
            node("Picture", [rt((0, 110), (520, 380)), image(sprite="SecretAreaPicture")]),
            node("CdText", [rt((0, -170), (900, 100)), text("", 28, PAPER)]),
            text_button("Enter", f, "Entry/Enter", "进入秘境", "進入秘境", (-180, -360), (280, 96), 32, GREEN),
            text_button("Back", f, "Entry/Back", "离开", "離開", (180, -360), (280, 96), 32, "#5A4A3A"),
        ]),
        hidden(node("FindPart", [stretch()], [
            node("Bkg", [stretch(), image("#141C16F0", raycast=True)]),
            node("Scene", [rt((0, 200), (1000, 1100)), image(sprite="SecretAreaScene")]),
            node("SearchAni", [rt((0, 260), (600, 500))], [
                node("Glass", [rt((0, 60), (300, 300)), image(sprite="SearchGlass")]),
                node("Text", [rt((0, -160), (560, 60)), text("", 32, PAPER)]),
            ]),
            node("PetPart", [rt((0, 250), (1000, 900))], [
                node("Name", [rt((0, 380), (700, 60)), text("", 34, GOLD)]),
                node("TameBar", [rt((0, 320), (600, 34)), image(DARK)], [
                    node("Fill", [stretch(), filled("#C96F8A")]),
                ]),
                node("Shadow", [rt((0, -85), (420, 420)), image(sprite="PetShadow")], [
                    node("Icon", [rt((0, 60), (320, 320)), image()]),
                ]),
                node("EmojiAnchor", [rt((170, 230), (120, 120))]),
                hidden(node("Food", [rt((-750, 170), (120, 120)), image()])),
                hidden(node("Role", [rt((-810, 266), (220, 300)), image()])),
                hidden(node("Cloud", [rt((0, 226), (360, 260)), image(sprite="FightCloud")])),
                hidden(node("Hand", [rt((0, 175), (160, 160)), image(sprite="LureHand")])),
            ]),
            node("ButtonPart", [rt((0, -470), (1000, 400))], buttons),
            text_button("Back", f, "FindPart/Back", "离开", "離開", (0, -760), (260, 80), 30, "#5A4A3A"),
        ])),
    ])


def pet_ui():
    return {"name": "PetUI", "components": [rt((0, 0), (140, 140)), image()],
            "children": [hidden(node("Atk", [rt((0, 0), (60, 60)), image(sprite="PetMissile")]))]}


def pet_slot():
    return {"name": "PetSlot", "components": [rt((0, 0), (160, 200)), image(sprite="PetFrame", raycast=True), button()],
            "children": [node("Icon", [rt((0, 20), (130, 130)), image()]),
                         node("Name", [rt((0, -80), (160, 36)), text("", 22, PAPER)])]}


def pet_rim():
    return {"name": "PetRim", "components": [rt((0, 0), (150, 150))],
            "children": [node("Quality", [stretch(), image(sprite="XinfaQuality_0")]),
                         node("Icon", [rt((0, 0), (120, 120)), image()])]}


def pet_emoji():
    return {"name": "PetEmoji", "components": [rt((0, 0), (110, 110)), image(sprite="Normal")]}


def home_pet_tip():
    f = "HomeWnd"
    p = "HomePet/HomePetTip"
    # A tip over the window: shown on a tap of the pet, hidden by the next press elsewhere.
    return hidden(node("HomePetTip", [rt((60, 460), (460, 380)), {"type": "MeantToOverlap"}], [
        node("Rim", [stretch(), image("#2A2219F0", raycast=True)], [
            node("Name", [rt((0, 150), (420, 50)), text("", 30, GOLD)]),
            node("Mood", [rt((0, 100), (420, 40)), text("", 24, PAPER)]),
            node("Effect", [rt((0, -20), (420, 190)), text("", 22, PAPER, "UpperLeft")]),
            text_button("Walk", f, f"{p}/Rim/Walk", "遛弯", "遛彎", (0, -150), (200, 64), 26, "#4A5A6E"),
        ]),
        node("Arrow", [rt((-60, -215), (40, 40)), image("#C9A45C")]),
    ]))


TEMPLATES = {"FurnacePanel": furnace_panel, "ChooseHerb": choose_herb, "PetInfoPanel": pet_info_panel,
             "FindPetPanel": find_pet_panel, "PetUI": pet_ui, "PetSlot": pet_slot, "PetRim": pet_rim,
             "PetEmoji": pet_emoji}
FORMS = {"FurnacePanel", "PetInfoPanel", "FindPetPanel"}


def find_node(n, name):
    if n.get("name") == name:
        return n
    for c in n.get("children", []):
        found = find_node(c, name)
        if found:
            return found
    return None


def readable_harvest_tip(tip):
    """A herb's description with its effects takes three lines: the rim grows to hold them, the lines keep
    their places under its top, and the words below the title take ink on the pale rim."""
    rim = next(c for c in tip["children"] if c["name"] == "Rim")
    parts = {c["name"]: c for c in rim["children"]}

    def place(n, pos, size=None):
        rect = n["components"][0]
        rect["anchoredPosition"] = list(pos)
        if size:
            rect["sizeDelta"] = list(size)
    place(rim, (0, -200), (380, 400))
    for name, y in (("Title", 150), ("Name", 112), ("Years", 72), ("Element", 40), ("Value", 8)):
        place(parts[name], (parts[name]["components"][0]["anchoredPosition"][0], y))
    place(parts["Desc"], (0, -62), (340, 100))
    place(parts["Harvest"], (0, -160), (160, 50))
    for name in ("Name", "Years", "Element", "Value", "Desc"):
        parts[name]["components"][1]["color"] = bag.INK
    # A pop-up beside its plot: it stands over the window's own lines by design.
    if not any(c["type"] == "MeantToOverlap" for c in tip["components"]):
        tip["components"].append({"type": "MeantToOverlap"})


def patch_home_wnd():
    path = os.path.join(UI, "HomeWnd.json")
    with open(path, encoding="utf-8") as f:
        wnd = json.load(f)
    pet = next(c for c in wnd["children"] if c["name"] == "HomePet")
    pet["children"] = [home_pet_tip() if c["name"] == "HomePetTip" else c for c in pet["children"]]
    readable_harvest_tip(find_node(wnd, "HarvestTip"))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(wnd, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    bag.write_templates(TEMPLATES, FORMS, "homepets")
    patch_home_wnd()


if __name__ == "__main__":
    main()
