#!/usr/bin/env python3
"""Writes the object templates of the sect fairyland under content/ui/: the form (SectFairyland), its four
spots named after their kinds (Cushion, Statue, Cornucopia, Shtm), and the herb spot's plant and harvest
pop-ups (PlantTip, HarvestTip), taken from the home window's own so both hosts look alike; also their
catalog list content/catalog.d/fairyland.json. Every localized text's key is its template path; --keys
prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_fairyland_templates.py [--keys]
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
import gen_home_templates as home  # noqa: E402
from gen_bag_templates import GOLD, INK, PAPER, button, form_root, image, loc, node, rt, stretch, text  # noqa: E402
from gen_bag_templates import hidden  # noqa: E402

RIM = "#2E251BE8"


def banner(name, sprite, path, simplified, traditional, pos):
    # The banner's picture comes per language at run time; the words stand over it.
    return node(name, [rt(pos, (520, 84)), image(sprite=sprite)], [
        node("Text", [rt((0, 2), (420, 60)), loc(f"{path}/Text", simplified, traditional, 32, "#5A3A1E")]),
    ])


def labelled_button(name, path, simplified, traditional, pos, size, fill, font=30):
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node("Text", [stretch(), loc(f"{path}/Text", simplified, traditional, font)])])


def spot_root(name, children):
    return {"name": name, "components": [rt((0, 0), (900, 1100))], "children": children}


def fairyland():
    f = "SectFairyland"
    return form_root(f, [
        node("Bkg", [stretch(), image(sprite="FairylandBkg", raycast=True)]),
        node("Title", [rt((0, 800), (520, 90)), image("#2E251BC0")], [
            node("Text", [stretch(), loc(f"{f}/Title/Text", "宗门仙境", "宗門仙境", 40, GOLD)]),
        ]),
        node("Content", [rt((0, 80), (900, 1100))]),
        node("InfoRim", [rt((0, -620), (880, 110)), image(RIM)], [
            node("Info", [rt((0, 0), (840, 96)), text("", 26, PAPER)]),
        ]),
        labelled_button("Back", f"{f}/Back", "返回", "返回", (0, -790), (260, 86), "#5A4A3A"),
        hidden(node("Mask", [stretch(), image("#000000")])),
    ])


def cushion():
    f = "Cushion"
    return spot_root(f, [
        node("Practice", [rt((0, -60), (440, 320)), image(sprite="FairylandCushion", raycast=True), button()], [
            banner("Tip", "Tip_DianJiXiuLian", f"{f}/Practice/Tip", "点击修炼", "點擊修煉", (0, 250)),
        ]),
    ])


def statue():
    f = "Statue"
    # Nearly clear: the panel shades only itself, the statue and its title stay readable around it.
    choice = node("ChooseBkg", [stretch(), image("#00000001", raycast=True), button()], [
        node("Panel", [rt((0, -20), (720, 420)), image("#2E251BF4")], [
            node("Hint", [rt((0, 130), (640, 60)), loc(f"{f}/ChooseBkg/Panel/Hint", "献上七成所有，求一份仙缘",
                                                          "獻上七成所有，求一份仙緣", 28, GOLD)]),
            node("Note", [rt((0, 70), (640, 50)), loc(f"{f}/ChooseBkg/Panel/Note", "须有一千以上方可供奉",
                                                          "須有一千以上方可供奉", 22)]),
        ]),
        labelled_button("Life", f"{f}/ChooseBkg/Life", "供奉寿元", "供奉壽元", (-170, -100), (280, 110), "#3E6E4A"),
        labelled_button("Money", f"{f}/ChooseBkg/Money", "供奉灵石", "供奉靈石", (170, -100), (280, 110), "#8A6630"),
    ])
    return spot_root(f, [
        node("Click", [rt((0, -60), (380, 600)), image(sprite="FairylandStatue", raycast=True), button()], [
            # The offering's own title picture, words and all.
            node("Title", [rt((0, 360), (560, 90)), image(sprite="Tip_YuMingYunBoYi")]),
        ]),
        hidden(choice),
    ])


def cornucopia():
    f = "Cornucopia"
    return spot_root(f, [
        node("Click", [rt((0, -80), (460, 420)), image(sprite="jubaopen_man", raycast=True), button()], [
            banner("Tip", "Tip_NaQuCaiBao", f"{f}/Click/Tip", "拿取财宝", "拿取財寶", (0, 290)),
        ]),
    ])


def shtm():
    f = "Shtm"
    return spot_root(f, [
        node("Quadripod", [rt((0, -250), (400, 320)), image(sprite="FairylandQuadripod", raycast=True), button()], [
            node("Text", [rt((0, -190), (400, 50)), loc(f"{f}/Quadripod/Text", "灵鼎种草", "靈鼎種草", 28, INK)]),
        ]),
        hidden(node("QualityRim", [rt((0, 0), (200, 200)), image(sprite="ItemRim_None")])),
        node("Area", [rt((0, 0), (200, 200))], [
            hidden(node("Herb", [rt((0, 0), (160, 160)), image(raycast=True), button()])),
        ]),
        hidden(node("TimeRim", [rt((0, -125), (240, 44)), image("#1C1611C0")], [
            node("Time", [stretch(), text("", 22, PAPER)]),
        ])),
    ])


def from_home(name):
    with open(os.path.join(bag.UI, "HomeWnd.json"), encoding="utf-8") as f:
        found = home.find_node(json.load(f), name)
    if found is None:
        sys.exit(f"gen_fairyland_templates: the home window has no {name}")
    tip = copy.deepcopy(found)
    tip.pop("active", None)
    return tip


def harvest_tip():
    tip = from_home("HarvestTip")
    # A pop-up over the herb spot and the quadripod, as at home; its title takes ink on the pale rim too.
    rim = next(c for c in tip["children"] if c["name"] == "Rim")
    title = next(c for c in rim["children"] if c["name"] == "Title")
    title["components"][1]["color"] = INK
    # Over the fairyland's own sorting order the pop-up keeps its place above the spot.
    tip["components"].append({"type": "Canvas"})
    return tip


FORMS = {"SectFairyland": fairyland}
PREFABS = {"Cushion": cushion, "Statue": statue, "Cornucopia": cornucopia, "Shtm": shtm,
           "PlantTip": lambda: from_home("PlantTip"), "HarvestTip": harvest_tip}


def main():
    bag.write_templates({**FORMS, **PREFABS}, FORMS, "fairyland")


if __name__ == "__main__":
    main()
