#!/usr/bin/env python3
"""Writes the object templates of practice under content/ui/: the practice window (PracticeWnd) with its
rise buttons, the climax of a life (ClimaxAni) and the stand-point badge (SPRateRim) the study form and the
sect details use. Every localized text's key is its template path; --keys prints the keys and their texts
for the scene dictionaries.
Run from anywhere:  python3 tools/gen_practice_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
import gen_xinfa_templates as xinfa  # noqa: E402
from gen_bag_templates import DARK, GOLD, PAPER, button, form_root, image, loc, node, rt, stretch, text  # noqa: E402
from gen_bag_templates import hidden  # noqa: E402

UI = bag.UI
F = "PracticeWnd"
PANEL = "#2A2219E8"


def labelled_button(name, path, simplified, traditional, pos, size, fill, font=28):
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node("Text", [stretch(), loc(f"{path}/Text", simplified, traditional, font)])])


def bar(name, fill_sprite):
    return node(name, [rt((0, -24), (440, 30)), {**image(sprite=fill_sprite), "imageType": "Filled",
                                                  "fillMethod": "Horizontal", "fillAmount": 0}])


def ladder(name, x, lv, effect, up_need, bar_name, bar_sprite, next_name, info):
    return node(name, [rt((x, 40), (500, 400))], [
        node(lv, [rt((0, 150), (460, 50)), text("", 32, GOLD)]),
        node(effect, [rt((0, 98), (460, 40)), text("", 24)]),
        node(up_need, [rt((0, 10), (460, 110))], [
            node("BarBkg", [rt((0, -24), (448, 38)), image(sprite="PracticeBarBkg")]),
            bar(bar_name, bar_sprite),
            node(next_name, [rt((0, 26), (440, 40)), text("", 26)]),
        ]),
        hidden(node(info, [rt((0, 10), (460, 110)), text("", 26, GOLD)])),
    ])


def lb_rim():
    p = f"{F}/LBRim"
    upgrade = node("UpgradeLv", [rt((0, -190), (300, 90)), image("#8E2E2A", raycast=True), button()], [
        node("NormalUpLv", [stretch()], [node("Text", [stretch(), loc(f"{p}/UpgradeLv/NormalUpLv/Text", "突破境界", "突破境界", 32)])]),
        hidden(node("EndUpLv", [stretch()], [node("Text", [stretch(), loc(f"{p}/UpgradeLv/EndUpLv/Text", "证道飞升", "證道飛昇", 32)])])),
    ])
    return node("LBRim", [rt((0, -105), (1040, 500)), image(PANEL)], [
        ladder("Body", -262, "BodyLv", "BodyEffect", "BodyUpNeed", "BodyProcess", "PracticeBar_Body", "BodyNext",
               "UpBodyInfo"),
        node("LbLine", [rt((0, 40), (4, 380)), image("#C9A45C80")]),
        ladder("Linggen", 262, "LgLv", "LgEffect", "LgUpNeed", "LgProcess", "PracticeBar_Linggen", "LgNext",
               "UpLinggenInfo"),
        hidden(upgrade),
        hidden(labelled_button("PauseUpgrade", f"{p}/PauseUpgrade", "云海试炼", "雲海試煉", (-370, -190), (240, 80),
                               "#3E5A6E")),
        labelled_button("GongfaBag", f"{p}/GongfaBag", "功法", "功法", (370, -190), (240, 80), "#4A4038"),
    ])


def practice_wnd():
    return form_root(F, [
        node("Bkg", [stretch(), image(sprite="PracticeBkg", raycast=True)]),
        xinfa.got_xinfa_panel(F, (0, 305), (1040, 320)),
        lb_rim(),
        hidden(labelled_button("BodyUpLv", f"{F}/BodyUpLv", "淬炼体魄", "淬煉體魄", (-262, -185), (220, 70), "#3E6E4A")),
        hidden(labelled_button("LgUpLv", f"{F}/LgUpLv", "提升灵根", "提升靈根", (262, -185), (220, 70), "#3E6E4A")),
    ])


def climax_ani():
    scene = lambda n: node("Scene", [stretch(), image(sprite=f"ClimaxScene_{n}")])
    root = form_root("ClimaxAni", [
        node("Bkg", [stretch(), image(DARK, raycast=True)]),
        hidden(node("FirstFX", [stretch()], [scene(0), node("Me_0", [rt((0, 40), (320, 400)), image()])])),
        hidden(node("SecondFX", [stretch()], [scene(1)])),
        hidden(node("ThirdFX", [stretch()], [
            scene(2),
            node("Me", [rt((0, 40), (320, 400))], [node("Me_1", [stretch(), image()])]),
            node("Head", [rt((0, 440), (200, 200)), image()]),
        ])),
        node("Mask", [stretch(), image("#000000")]),
        node("InfoBkg", [rt((0, -640), (960, 260)), image("#1C1611E0", raycast=True), button()],
             [node("Info", [rt((0, 0), (900, 220)), text("……", 30, PAPER)])]),
    ])
    root["components"].append({"type": "CanvasGroup", "alpha": 0})
    return root


def sp_rate_rim():
    return xinfa.sp_rate_rim("SPRateRim", (0, 0))


TEMPLATES = {"PracticeWnd": practice_wnd, "ClimaxAni": climax_ani, "SPRateRim": sp_rate_rim}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
