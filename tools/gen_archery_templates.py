#!/usr/bin/env python3
"""Writes the object templates of the archery event under content/ui/: the altitude form (Altitude) with
the stone tablet, the clue, the casting area, the casting group and the confirmation group, the
fragment widget (BowFrag) the tablet holds, the archery game (ArcheryPanel) with its end group and the sun-bird
that falls in it (FallSunBird); and their catalog part content/catalog.d/archery.json. Every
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




def field(path, name, pos, placeholder):
    full = f"{path}/{name}"
    return node(name, [rt(pos, (200, 60)), image(PAPER, raycast=True),
                       {"type": "InputField", "textComponent": f"{full}/Text", "placeholder": f"{full}/Placeholder",
                        "characterLimit": 6}], [
        node("Text", [rt((0, 0), (190, 52)), text("", 24, "#2E251B")]),
        node("Placeholder", [rt((0, 0), (190, 52)), text(placeholder, 20, "#8A7A66")]),
    ])


def talk(name, path, size, pos):
    return node(name, [rt(pos, size), group(), image("#FFFFFF", sprite="Archery_Talk")], [
        node(f"{name}Text", [rt((0, 0), (size[0] - 40, size[1] - 30)), text("", 30, INK)]),
    ])


def archery_end():
    f = "ArcheryPanel"
    win = hidden(node("WinPanel", [stretch(), image("#FFFFFF", sprite="Archery_Sky", raycast=True)], [
        node("Rim", [stretch()], [node("MainSun", [rt((0, 400), (10, 10))])]),
        node("Shan", [stretch(), group(0), image("#FFF6D0")]),
        node("ShiJi", [stretch(), group(0), image("#FFFFFF", sprite="Archery_Story")], [
            node("ChaoRen", [rt((-820, -200), (160, 260)), image("#FFFFFF", sprite="Archery_Hero")]),
        ]),
        talk("WinTalk", "WinPanel", (820, 200), (0, -650)),
    ]))
    lose = hidden(node("LosePanel", [stretch(), image("#1A1410E0", raycast=True)], [
        node("LosePanelShan", [stretch(), group(1), image("#FF5A1A60")]),
        node("LosePanelKongDai", [rt((0, 200), (700, 700)), image("#FFFFFF", sprite="Archery_Burned")]),
        node("AngryBird", [rt((0, 250), (600, 436)), group(0), image("#FFFFFF", sprite="Archery_AngryBird")]),
        node("LoseTalk", [rt((0, -600), (820, 220)), group(), image("#FFFFFF", sprite="Archery_Talk")], [
            node("LoseTalkText", [rt((-20, 0), (700, 190)), text("", 30, INK)]),
            node("LoseTalkArrow", [rt((433, -115), (40, 40)), image("#FFFFFF", sprite="Archery_Pointer")]),
        ]),
        node("LoseEndMask", [stretch(), image("#00000001", raycast=True), button(), {"type": "MeantToOverlap"}], [
            label("Hint", f, "ArcheryEndPanel/LosePanel/LoseEndMask/Hint", "点击继续", "點擊繼續", (0, -820), (300, 50),
                  26, PAPER),
        ]),
    ]))
    return hidden(node("ArcheryEndPanel", [stretch(), {"type": "MeantToOverlap"}], [win, lose]))


def archery_panel():
    f = "ArcheryPanel"
    tuning = hidden(node("Tuning", [rt((0, 880), (960, 90))], [
        field("Tuning", "SetArrowSpeed", (-360, 0), "箭速"),
        field("Tuning", "SetBowSpeed", (-140, 0), "弓速"),
        field("Tuning", "SetCloudNum", (80, 0), "云数"),
        text_button("ChangeHelpLine", f, "Tuning/ChangeHelpLine", "辅助线", "輔助線", (270, 0), (140, 60), 24),
        text_button("Confirm", f, "Tuning/Confirm", "确定", "確定", (410, 0), (120, 60), 24),
    ]))
    bow = node("Bow", [rt((0, -700), (300, 300))], [
        hidden(node("HelpLine", [rt((0, 700), (4, 1400)), image("#FFFFFF60")])),
        node("BowBody", [rt((0, 0), (280, 120)), image("#FFFFFF", sprite="Archery_Bow")]),
        # The string runs between the tips of the limbs and through the control point, where the nock sits.
        node("BowLine", [rt((0, -40), (260, 10))], [
            node("Start", [rt((-128, -6), (4, 4))]),
            node("End", [rt((128, -6), (4, 4))]),
            node("ControlPoint", [rt((0, -180), (10, 10))], [
                node("Arrow", [rt((0, 100), (16, 200)), image("#FFFFFF", sprite="Archery_Arrow")]),
            ]),
        ]),
    ])
    return form_root(f, [
        node("Bkg", [stretch(), image("#FFFFFF", sprite="Archery_Sky", raycast=True)]),
        node("ItemArea", [rt((0, 200), (1000, 1200))], [
            node("Sun", [rt((0, 0), (120, 120)), image("#FFFFFF", sprite="Archery_Sun")]),
            node("Cloud", [rt((0, 0), (220, 110)), image("#FFFFFF", sprite="Archery_Cloud")]),
        ]),
        bow,
        node("ArrowInfoIcon", [rt((360, -820), (200, 80)), image("#2E251BC0")], [
            node("Quiver", [rt((-62, 0), (44, 64)), image("#FFFFFF", sprite="Archery_Quiver")]),
            node("ArrowInfo", [rt((30, 0), (130, 60)), text("×15", 36, PAPER)]),
        ]),
        node("Self", [rt((-380, -820), (120, 120)), image("#2E251BC0")], [
            node("SelfIcon", [rt((0, 0), (110, 110)), image("#FFFFFF")]),
        ]),
        tuning,
        archery_end(),
    ])


def fall_sun_bird():
    # Its body falls: the weight is the body's, the push is given when it is made.
    return {"name": "FallSunBird", "components": [
        rt((0, 0), (220, 160)), image("#FFFFFF", sprite="Archery_SunBird"), group(),
        {"type": "Rigidbody2D", "gravityScale": 100}]}


TEMPLATES = {"Altitude": altitude, "BowFrag": bow_frag, "ArcheryPanel": archery_panel,
             "FallSunBird": fall_sun_bird}
FORMS = {"Altitude", "ArcheryPanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "archery")


if __name__ == "__main__":
    main()
