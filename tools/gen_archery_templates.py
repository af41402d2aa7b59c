#!/usr/bin/env python3
"""Writes the object templates of the archery event under content/ui/: the altitude form (Altitude) with
the stone tablet, the clue, the casting area, the casting group and the confirmation group, and the
fragment widget (BowFrag) the tablet holds; and their catalog part content/catalog.d/archery.json. Every
localized text's key is its template path; --keys prints the keys and their texts for the scene
dictionaries.
Run from anywhere:  python3 tools/gen_archery_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (  # noqa: E402
    GOLD, INK, PAPER, button, filled, form_root, hidden, image, label, node, rt, stretch, text, text_button)

NIGHT = "#1A1410"
LETTER = "#F5E9CC"
TOP = ((0, 1), (1, 1), (0.5, 1))


def group(alpha=1.0):
    return {"type": "CanvasGroup", "alpha": alpha}


def altitude():
    f = "Altitude"
    main = node("MainPanel", [rt((0, 60), (960, 1500)), image("#2E251BF0", raycast=True)], [
        label("Title", f, "MainPanel/Title", "射日台", "射日台", (0, 690), (500, 70), 44, GOLD),
        node("Bow", [rt((0, 230), (900, 900))], [
            node("BowFragment", [rt((0, 0), (700, 760)), group()], [
                node("ShiBan", [rt((0, 0), (700, 760)), image("#00000040")]),
            ]),
            node("BowComplete", [rt((0, 0), (520, 600)), group(0), image(sprite="BowComplete")]),
            node("BowFragTip", [rt((0, -420), (800, 50)), text("", 30, PAPER)]),
        ]),
        node("Clue", [rt((0, -370), (860, 200)), group()], [
            label("ClueTitle", f, "MainPanel/Clue/ClueTitle", "线索", "線索", (0, 70), (300, 44), 30, GOLD),
            node("Tip", [rt((0, -20), (820, 110)), image("#00000060")], [
                node("ClueTip", [rt((0, 0), (780, 100)), text("", 28, PAPER)]),
            ]),
        ]),
        node("Cast", [rt((0, -400), (860, 260)), group(0)], [
            label("CastTitle", f, "MainPanel/Cast/CastTitle", "熔铸箭矢", "熔鑄箭矢", (0, 90), (400, 50), 32, GOLD),
            node("ProcessText", [rt((0, 20), (300, 50)), text("(0/15)", 32, PAPER)]),
            hidden(text_button("ContinueCast", f, "MainPanel/Cast/ContinueCast", "继续熔铸", "繼續熔鑄", (0, -70),
                               (300, 90), 32)),
        ]),
        hidden(node("CastOver", [rt((0, -400), (420, 120)), image("#FFFFFF", sprite="Rim_SpeedUp", raycast=True), button()], [
            node("Text", [stretch(), bag.loc(f"{f}/MainPanel/CastOver/Text", "箭已备齐，前去射日", "箭已備齊，前去射日",
                                             30, INK)]),
        ])),
    ])
    # The two groups lie over the main panel on purpose while they are open.
    cast = hidden(node("CastArrorPanel", [stretch(), image("#000000A0", raycast=True), {"type": "MeantToOverlap"}], [
        node("Rim", [rt((0, 0), (900, 1300)), image(LETTER, raycast=True)], [
            label("Title", f, "CastArrorPanel/Rim/Title", "选择熔铸的装备", "選擇熔鑄的裝備", (0, 590), (600, 60), 36,
                  INK),
            node("CastArrorPanelClose", [rt((400, 590), (72, 72)), image("#6B5A45", raycast=True), button()],
                 [node("Text", [stretch(), text("×", 40, PAPER)])]),
            node("PlayerItemPanel", [rt((0, 120), (820, 760)),
                                     {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                      "movementType": "Clamped",
                                      "content": "CastArrorPanel/Rim/PlayerItemPanel/Viewport/PlayerItemContent"},
                                     {"type": "RectMask2D"}, image("#00000020", raycast=True)], [
                node("Viewport", [stretch()], [node("PlayerItemContent", [rt((0, 0), (0, 0), *TOP)])]),
            ]),
            node("DestroyPanel", [rt((0, 0), (1, 1))]),
            node("CastSlider", [rt((0, -340), (700, 36)), image("#2E251B")], [
                node("CountFill", [stretch(), filled(GOLD, 0.0)]),
            ]),
            node("Process", [rt((0, -400), (300, 50)), text("(0/15)", 30, INK)]),
            hidden(node("ProcessTip", [rt((0, -460), (760, 50)), text("", 26, INK)])),
            text_button("Cast", f, "CastArrorPanel/Rim/Cast", "熔铸", "熔鑄", (0, -560), (300, 90), 32),
        ]),
    ]))
    confirm = hidden(node("ConfirmCastPanel", [stretch(), image("#000000A0", raycast=True), {"type": "MeantToOverlap"}], [
        node("Rim", [rt((0, 0), (760, 520)), image(LETTER, raycast=True)], [
            label("Info", f, "ConfirmCastPanel/Rim/Info", "十五支箭已铸成，准备好去射落金乌了吗？",
                  "十五支箭已鑄成，準備好去射落金烏了嗎？", (0, 80), (640, 200), 32, INK),
            text_button("Ready", f, "ConfirmCastPanel/Rim/Ready", "出发", "出發", (150, -150), (240, 90), 32,
                        fill="#B8452E"),
            text_button("NotReady", f, "ConfirmCastPanel/Rim/NotReady", "再等等", "再等等", (-150, -150), (240, 90),
                        32, fill="#6B5A45"),
        ]),
    ]))
    root = form_root(f, [
        node("Bkg", [stretch(), image(NIGHT, raycast=True), button()]),
        main, cast, confirm,
    ])
    root["components"].append(group())
    return root


def bow_frag():
    return {"name": "BowFrag", "components": [rt((0, 0), (220, 200)), image("#FFFFFF00")]}


TEMPLATES = {"Altitude": altitude, "BowFrag": bow_frag}
FORMS = {"Altitude"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "archery")


if __name__ == "__main__":
    main()
