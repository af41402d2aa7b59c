#!/usr/bin/env python3
"""Writes the object templates of learning arts under content/ui/: the study form (LearnXinfaPanel), the
learnt row (LearntXinfaUI), the choice row (ChooseXinfaUI) and the book widget (XinfaUI). The learnt-arts
panel itself lives in the practice window's template, which takes got_xinfa_panel() from here. Every
localized text's key is its template path; --keys prints the keys and their texts for the scene
dictionaries.
Run from anywhere:  python3 tools/gen_xinfa_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import GOLD, PAPER, button, dim, form_root, image, loc, node, rt, stretch, text  # noqa: E402
from gen_bag_templates import hidden  # noqa: E402

UI = bag.UI
PANEL = "#2A2219E8"
ROW = (500, 120)
TOP = ((0.5, 1), (0.5, 1), (0.5, 1))


def vlayout(spacing):
    return {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
            "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
            "childForceExpandHeight": False}


def labelled_button(name, path, simplified, traditional, pos, size, fill, font=28):
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node("Text", [stretch(), loc(f"{path}/Text", simplified, traditional, font)])])


def sp_rate_rim(name, pos):
    # The stand-point badge's own layout (SPRateRim), one per stand point.
    return node(name, [rt(pos, (200, 120))], [
        node("SpRim", [stretch(), image(sprite="NormalRateRim")]),
        node("StandPoint", [rt((0, 22), (180, 40)), text("", 26)]),
        node("RatePercent", [rt((0, -24), (180, 40)), text("", 28)]),
    ])


def info_area(path, pos, size):
    """The art view: name and level, main entry, the other entries in a scroll view, advance and forget."""
    w, h = size
    p = f"{path}/XinfaInfoArea"
    # References between objects are paths below the template's root.
    vice = f"{p}/Vice".split("/", 1)[1]
    return node("XinfaInfoArea", [rt(pos, size), image("#1C1611C0")], [
        node("Name", [rt((0, h / 2 - 24), (w - 20, 40)), text("", 28, GOLD)]),
        node("Main", [rt((0, h / 2 - 62), (w - 20, 32)), text("", 24)]),
        # The lines below the main one scroll inside the room between it and the buttons.
        node("Vice", [rt((0, -4), (w - 20, h - 152))], [
            node("Scroll View", [stretch(), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                            "movementType": "Clamped",
                                            "content": f"{vice}/Scroll View/Viewport/ViceText"}], [
                node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)], [
                    node("ViceText", [rt((0, 0), (w - 30, 300), *TOP), text("", 22, PAPER, "UpperLeft"),
                                      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
                ]),
            ]),
        ]),
        node("Upgrade", [rt((-(w / 4) + 4, -h / 2 + 38), (w / 2 - 24, 62)), image("#8A6630", raycast=True), button()], [
            node("Text", [rt((0, 12), (w / 2 - 34, 30)), loc(f"{p}/Upgrade/Text", "进阶", "進階", 24)]),
            node("Cost", [rt((0, -15), (w / 2 - 34, 26)), text("", 18, PAPER)]),
        ]),
        labelled_button("Forget", f"{p}/Forget", "散功", "散功", ((w / 4) - 4, -h / 2 + 38), (w / 2 - 24, 62),
                        "#5A3A3A", 24),
    ])


def got_xinfa_panel(path, pos, size):
    """The learnt-arts panel inside the practice window: a header with the count and the study button, the
    rows on the left and the art view on the right below it."""
    w, h = size
    p = f"{path}/GotXinfaPanel"
    body_h = h - 76
    body_y = -38
    area_w = w - 3 * 14 - ROW[0]
    view = f"{p}/Viewport".split("/", 1)[1]
    return node("GotXinfaPanel", [rt(pos, size), image(PANEL)], [
        node("Title", [rt((-w / 2 + 140, h / 2 - 36), (240, 44)),
                       loc(f"{p}/Title", "已习心法", "已習心法", 28, GOLD, "MiddleLeft")]),
        node("Left", [rt((-w / 2 + 340, h / 2 - 36), (140, 44))], [node("Count", [stretch(), text("", 26, PAPER, "MiddleLeft")])]),
        node("Viewport", [rt((-w / 2 + 14 + ROW[0] / 2, body_y), (ROW[0], body_h - 10)),
                          {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": "Clamped",
                           "content": f"{view}/XinfaContent"},
                          {"type": "RectMask2D"}, image("#00000001", raycast=True)],
             [node("XinfaContent", [rt((0, 0), (ROW[0], body_h - 10), *TOP), vlayout(8)])]),
        hidden(info_area(p, (-w / 2 + 2 * 14 + ROW[0] + area_w / 2, body_y), (area_w, body_h - 10))),
        node("BtnLearnXinfa", [rt((w / 2 - 150, h / 2 - 36), (260, 56)), image("#8A6630", raycast=True), button()], [
            node("Process", [stretch(), {**image("#00000060"), "imageType": "Filled", "fillMethod": "Horizontal",
                                         "fillAmount": 1}]),
            node("CostRim", [stretch()],
                 [node("LearnCost", [stretch(), loc(f"{p}/BtnLearnXinfa/CostRim/LearnCost", "参悟心法", "參悟心法", 24)])]),
            hidden(node("Tip", [rt((118, 18), (24, 24)), image(sprite="BagTipDot")])),
        ]),
    ])


def learnt_xinfa_ui():
    w, h = ROW
    return {"name": "LearntXinfaUI", "components": [rt((0, 0), ROW), image("#00000001", raycast=True), button()],
            "children": [
                node("Bkg", [stretch(), image(sprite="XinfaSpRim_Normal")]),
                node("IconRim", [rt((-w / 2 + 58, 10), (96, 96))], [
                    node("QuaRim", [stretch(), image(sprite="XinfaQuality_0")]),
                    node("Main", [rt((0, 0), (72, 72)), image()]),
                    node("StandPoint", [rt((0, -50), (96, 24)), image("#00000090")],
                         [node("Text", [stretch(), text("", 18)])]),
                ]),
                node("Name", [rt((56, 34), (w - 140, 36)), text("", 26, GOLD, "MiddleLeft")]),
                node("Desc", [rt((56, -18), (w - 140, 72)), text("", 20, PAPER, "UpperLeft")]),
                hidden(node("Tip", [rt((w / 2 - 18, h / 2 - 18), (22, 22)), image(sprite="BagTipDot")])),
            ]}


QUALITIES = [("白品", "白品"), ("蓝品", "藍品"), ("紫品", "紫品"), ("橙品", "橙品")]


def quality_line(f, i, y):
    simplified, traditional = QUALITIES[i]
    children = [
        node("Label", [rt((-120, 0), (200, 44)),
                       loc(f"{f}/InfoRim/QualityInfo_{i}/Label", simplified, traditional, 28, PAPER, "MiddleLeft")]),
        node(f"QuaRate_{i}", [rt((120, 0), (240, 44)), text("", 28, GOLD, "MiddleRight")]),
    ]
    if i < 2:
        children.append(hidden(node(f"RateLine_{i}", [rt((0, 0), (480, 4)), image("#D54745")])))
    return node(f"QualityInfo_{i}", [rt((0, y), (480, 50))], children)


def learn_xinfa_panel():
    f = "LearnXinfaPanel"
    r = f"{f}/InfoRim"
    noise = {"type": "ParticleSystem", "startLifetime": [1.5, 2.5], "startSpeed": 30, "startSize": [10, 22],
             "rateOverTime": 10, "shapeRadius": 110, "maxParticles": 40,
             "colorOverLifetime": [{"time": 0, "color": "#FFFFFFC0"}, {"time": 1, "color": "#FFFFFF00"}]}
    return form_root(f, [
        dim(),
        node("InfoRim", [rt((0, 40), (900, 1240)), image("#2A2219F5", raycast=True)], [
            node("Title", [rt((0, 570), (600, 60)), loc(f"{r}/Title", "参悟心法", "參悟心法", 38, GOLD)]),
            node("StandPointBkg", [rt((0, 360), (320, 320)), image(sprite="ShanE_4")], [
                node("DisturbanceBall_FX", [stretch()], [node("Noise", [rt((0, 0), (300, 300)), noise])]),
            ]),
            sp_rate_rim("EvilRateRim", (-300, 140)),
            sp_rate_rim("NormalRateRim", (0, 140)),
            sp_rate_rim("JusticeRateRim", (300, 140)),
            node("RateTitle", [rt((0, 30), (600, 44)), loc(f"{r}/RateTitle", "所得心法品质", "所得心法品質", 28, GOLD)]),
            quality_line(f, 0, -30),
            quality_line(f, 1, -90),
            quality_line(f, 2, -150),
            quality_line(f, 3, -210),
            node("Compensation", [rt((0, -280), (800, 44)), text("", 26, GOLD)]),
            node("CostInfo", [rt((0, -340), (800, 44)), text("", 26)]),
            labelled_button("StartLearn", f"{r}/StartLearn", "参悟", "參悟", (-180, -450), (300, 90), "#8A6630", 32),
            labelled_button("ADLearn", f"{r}/ADLearn", "观看视频参悟", "觀看視頻參悟", (180, -450), (300, 90), "#3E5A6E", 28),
            labelled_button("Close", f"{r}/Close", "关闭", "關閉", (0, -560), (220, 70), "#4A4038", 28),
        ]),
    ])


def choose_xinfa_ui():
    return {"name": "ChooseXinfaUI", "components": [rt((0, 0), (300, 200))], "children": [
        hidden(node("Light", [rt((0, 0), (320, 220)), image("#F2D08A60")])),
        node("Rim", [rt((0, 30), (140, 140))], [
            node("Quality", [stretch(), image(sprite="XinfaQuality_0")]),
            node("Book", [rt((0, 0), (100, 100)), image()]),
            hidden(node("Mark", [rt((0, 0), (60, 60)), text("？", 44, GOLD)])),
            node("SpRim", [rt((0, -58), (120, 30))], [
                node("SpInfo", [stretch(), text("", 20)]),
                hidden(node("ChooseTip", [stretch(), image("#C9A45C")])),
            ]),
        ]),
        node("InfoRim", [rt((0, -70), (290, 70)), image(sprite="XinfaSpRim_Normal")], [
            node("Name", [rt((0, 14), (280, 30)), text("", 22, GOLD)]),
            node("Quality", [rt((0, -16), (280, 26)), text("", 20)]),
            hidden(node("ChooseInfo", [rt((0, 0), (280, 70)),
                                       loc("ChooseXinfaUI/InfoRim/ChooseInfo", "已选中", "已選中", 24, GOLD)])),
        ]),
        node("ClickArea", [stretch(), image("#00000001", raycast=True), button()]),
    ]}


def xinfa_ui():
    return {"name": "XinfaUI", "components": [rt((0, 0), (140, 140)), image(sprite="ItemRim_0", raycast=True), button()],
            "children": [node("Icon", [rt((0, 0), (100, 100)), image()])]}


TEMPLATES = {"LearnXinfaPanel": learn_xinfa_panel, "LearntXinfaUI": learnt_xinfa_ui,
             "ChooseXinfaUI": choose_xinfa_ui, "XinfaUI": xinfa_ui}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
