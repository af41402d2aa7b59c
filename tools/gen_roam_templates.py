#!/usr/bin/env python3
"""Writes the object templates of the roaming map under content/ui/: the roam chooser (RoamChoose), the map
form with its normal and duel maps, its event choice group and its talk group (RoamPanel), and one building
of the map (RoamBuilding). Every localized text's key is its template path; --keys prints the keys and their
texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_roam_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import GOLD, INK, PAPER, button, filled, form_root, hidden, image, loc, node, rt, stretch, text  # noqa: E402

TOP = ((0.5, 1), (0.5, 1), (0.5, 1))
BOTTOM = ((0.5, 0), (0.5, 0), (0.5, 0))


def group(alpha):
    return {"type": "CanvasGroup", "alpha": alpha}


def own_canvas(order):
    # Drawn over the map on purpose: judged as a form of its own.
    return {"type": "Canvas", "overrideSorting": True, "sortingOrder": order}


def text_button(name, form, path, simplified, traditional, pos, size, font=30, fill="#8A6630"):
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node("Text", [stretch(), loc(f"{form}/{path}/Text", simplified, traditional, font)])])


# ------------------------------------------------------------------ chooser


def roam_choose():
    f = "RoamChoose"
    root = form_root(f, [
        node("Background", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, 0), (900, 900)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 360), (420, 110)), image(sprite="BiaoTi_Roam")],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Title/Text", "游历", "遊歷", 44, GOLD)])]),
            node("Close", [rt((380, 380), (110, 70)), image("#5A4A3A", raycast=True), button()],
                 [node("Text", [stretch(), loc(f"{f}/Rim/Close/Text", "关闭", "關閉", 28)])]),
            node("Roam", [rt((0, 90), (620, 220)), image("#3F5A3A", raycast=True), button()], [
                node("Text", [rt((0, 40), (560, 70)), loc(f"{f}/Rim/Roam/Text", "结伴云游", "結伴雲遊", 40, GOLD)]),
                node("Info", [rt((0, -45), (560, 60)),
                              loc(f"{f}/Rim/Roam/Info", "择一同伴，踏访四方", "擇一同伴，踏訪四方", 26)]),
            ]),
            node("Apotheosis", [rt((0, -200), (620, 220)), image(sprite="Btn_DengXian", raycast=True), button()], [
                node("Text", [rt((0, 40), (560, 70)), loc(f"{f}/Rim/Apotheosis/Text", "登仙之路", "登仙之路", 40,
                                                          GOLD)]),
                node("Info", [rt((0, -45), (560, 60)),
                              loc(f"{f}/Rim/Apotheosis/Info", "一路斗法，步步登高", "一路鬥法，步步登高", 26)]),
            ]),
        ]),
    ])
    root["components"].append(group(1))
    return root


# ------------------------------------------------------------------ the building


def roam_building():
    ring = lambda name, size: hidden(node(name, [rt((0, 40), size), image(sprite="ApoLockRing_" + name[-1])]))  # noqa: E731
    return {"name": "RoamBuilding", "components": [rt((0, 0), (504, 640))], "children": [
        ring("LockRing0", (440, 440)),
        ring("LockRing1", (360, 360)),
        # The name under the picture is the button's label: a tap on it visits too.
        node("Icon", [rt((0, 40), (504, 564)), image("#FFFFFF", raycast=True), button()], [
            node("NameBkg", [rt((0, -310), (420, 64)), image("#000000A0")],
                 [node("Name", [stretch(), text("", 30, PAPER)])]),
        ]),
    ]}


# ------------------------------------------------------------------ the map


def scroll(name, content_path, pos, size, content_size, anchors, children):
    return node(name, [rt(pos, size), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                       "movementType": "Clamped", "content": content_path}], [
        node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)],
             [node("Content", [rt((0, 0), content_size, *anchors)], children)]),
    ])


def choose_panel(f):
    p = "ChoosePanel/Rim"
    up = lambda name, x: node(name, [rt((x, -330), (400, 44)), text("", 24, GOLD)])  # noqa: E731
    btn = lambda name, x: node(name, [rt((x, -410), (400, 100)), image("#B66262", raycast=True), button()],  # noqa: E731
                               [node("Info", [rt((0, 0), (380, 90)), text("", 28, PAPER)])])
    icon = lambda name, x: hidden(node(name, [rt((x, -200), (160, 160)),  # noqa: E731
                                              image(sprite="RoamChooseIcon_" + ("0" if x < 0 else "1"))]))
    return hidden(node("ChoosePanel", [stretch(), own_canvas(12810)], [
        node("Background", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, -60), (960, 1100)), image("#2E251B", raycast=True)], [
            node("TitleBkg", [rt((0, 500), (600, 70)), image("#5A4632")]),
            node("Title", [rt((0, 500), (580, 60)), text("", 34, GOLD)]),
            node("EventPic", [rt((0, 220), (860, 460)), image(sprite="TuPian_1_0")]),
            node("Desc", [rt((0, -70), (860, 200)), text("", 28, PAPER, "UpperLeft")]),
            up("LeftUpInfo", -220),
            up("RightUpInfo", 220),
            icon("LeftIcon", -220),
            icon("RightIcon", 220),
            btn("LeftBtn", -220),
            btn("RightBtn", 220),
        ]),
    ]))


def dialog_panel(f):
    return hidden(node("DialogPanel", [stretch(), own_canvas(12820)], [
        hidden(node("Bkg", [stretch(), image("#1C1611", raycast=True)])),
        node("Left", [rt((-280, -160), (360, 520)), image("#FFFFFF")]),
        node("Right", [rt((280, -160), (360, 520)), image("#FFFFFF")]),
        node("Rim", [rt((0, -640), (1000, 360)), image("#2E251BF0", raycast=True), button()], [
            node("Name", [rt((-300, 130), (340, 56)), text("", 30, GOLD, "MiddleLeft")]),
            node("Info", [rt((0, -20), (920, 220)), text("", 30, PAPER, "UpperLeft")]),
            node("Arrow", [rt((450, -140), (40, 40)), image("#C9A45C")]),
        ]),
    ]))


def apo_info(f):
    # A band across the top, above the duel map: portrait, level badge, rank, hp and experience on the left,
    # the attribute rows on the right.
    row = lambda name, y: node(name, [rt((300, y), (440, 44))], [  # noqa: E731
        node("Icon", [rt((-190, 0), (44, 44)), image()]),
        node("Info", [rt((40, 0), (360, 44)), text("", 26, PAPER, "MiddleLeft")]),
    ])
    children = [
        node("Head", [rt((-440, 40), (140, 140)), image("#FFFFFF")]),
        # The duel level's badge, as the duel window shows it.
        node("LvIcon", [rt((-200, 120), (220, 56)), image(sprite="LvIcon_0")], [
            node("LvInfo", [stretch(), {**text("", 26, "#EFF9FF"), "horizontalOverflow": "Overflow"},
                            {"type": "Outline", "effectColor": "#002140", "effectDistance": [2, -2]}]),
        ]),
        node("Rank", [rt((-160, 60), (340, 44)), text("", 26, PAPER, "MiddleLeft")]),
        node("Hp", [rt((-140, 0), (400, 36)), image("#3A1C1C")], [
            node("Fill", [stretch(), filled("#B03A3A")]),
            node("Text", [stretch(), text("", 24, PAPER)]),
        ]),
        node("Exp", [rt((-140, -40), (400, 16)), image("#1C2A3A")], [node("Fill", [stretch(), filled("#3A7AB0")])]),
        row("Atk", 100), row("Def", 40), row("ExpSpeed", -20),
    ]
    return hidden(node("ApoInfo", [rt((0, 660), (1080, 360)), image("#2E251BE0")], children))


def roam_panel():
    f = "RoamPanel"
    content = "NormalMap/Viewport/Content"
    normal = scroll("NormalMap", content, (0, -60), (1080, 1800), (1044, 2364), TOP, [
        # The first tile lies under the first map height; CreateBkg adds the rest below it.
        node("BkgHolder", [rt((0, 0), (1044, 10), *TOP)],
             [node("FirstBkg", [rt((0, -1182), (1044, 2364), *TOP), image(sprite="RoamMapBkg")]),
              hidden(node("BaseBkg", [rt((0, 0), (1044, 2288), *TOP), image(sprite="RoamMapBkg")]))]),
        node("PathArea", [rt((0, 0), (1044, 10), *TOP)],
             [hidden(node("BasePath", [rt((0, 0), (504, 591), *TOP), image(sprite="RoamPath_0")]))]),
        node("YuanSuArea", [rt((0, 0), (1044, 10), *TOP)]),
        node("BuildingArea", [rt((0, 0), (1044, 10), *TOP)]),
    ])
    # The duel map lies between the player's band at the top and the duel item panel along the screen's foot,
    # so no building hides under either.
    apo = hidden(scroll("ApoMap", "ApoMap/Viewport/Content", (0, -148), (1080, 1234), (1080, 2364), BOTTOM, [
        node("ApoPathArea", [rt((0, 0), (1080, 10), *BOTTOM)]),
        node("ApoBuildingArea", [rt((0, 0), (1080, 10), *BOTTOM)]),
    ]))
    top = node("Top", [rt((0, 900), (1080, 120)), image("#1C1611E0")], [
        node("Step", [rt((-200, 0), (520, 60)), text("", 32, GOLD, "MiddleLeft")]),
        text_button("Return", f, "Top/Return", "返回", "返回", (420, 0), (180, 80)),
        hidden(text_button("ApoReturn", f, "Top/ApoReturn", "离开", "離開", (420, 0), (180, 80))),
    ])
    return form_root(f, [
        node("NormalBkg", [stretch(), image("#26301F", raycast=True)]),
        hidden(node("ApoBkg", [stretch(), image(sprite="ApoMapBkg", raycast=True)])),
        normal,
        apo,
        top,
        apo_info(f),
        choose_panel(f),
        dialog_panel(f),
    ])


TEMPLATES = {"RoamChoose": roam_choose, "RoamPanel": roam_panel, "RoamBuilding": roam_building}
FORMS = ("RoamChoose", "RoamPanel")


def main():
    bag.write_templates(TEMPLATES, FORMS, "roam")


if __name__ == "__main__":
    main()
