#!/usr/bin/env python3
"""Writes the object template of the monster fight under content/ui/: the form (MonsterFightPanel) with its
bars, time, tap buttons, the little fight scene, the result, the cloud-bout opponents and the test group.
Every localized text's key is its template path; --keys prints the keys and their texts for the scene
dictionaries.
Run from anywhere:  python3 tools/gen_fight_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, form_root, image, node, rt, stretch, text, text_button)  # noqa: E402
from gen_bag_templates import filled, hidden  # noqa: E402

RIM = "#2E251B"
RED = "#8E2E2A"


def tap(name, hint, pos):
    return node(name, [rt(pos, (400, 400)), image(RED, raycast=True), button()], [
        node("Hand", [rt((0, 40), (200, 200)), image(sprite="FightHand")]),
        node(hint, [rt((0, -130), (380, 80)), text("", 32, PAPER)]),
    ])


def field(name, pos, placeholder):
    path = f"Debug/{name}"
    return node(name, [rt(pos, (240, 70)), image(PAPER, raycast=True),
                       {"type": "InputField", "textComponent": f"{path}/Text", "placeholder": f"{path}/Placeholder",
                        "characterLimit": 5}], [
        node("Text", [rt((0, 0), (220, 60)), text("", 28, "#2E251B")]),
        node("Placeholder", [rt((0, 0), (220, 60)), text(placeholder, 24, "#8A7A66")]),
    ])


def monster_fight_panel():
    f = "MonsterFightPanel"
    return form_root(f, [
        node("BattleBkg", [stretch(), image(sprite="FightBkg", raycast=True)]),
        node("CloudGameEnemy", [rt((0, 320), (560, 700)), image(sprite="SaiYaRen_00")], [
            hidden(node("ThreeDays_FX", [rt((0, 0), (500, 500)), image(sprite="FightHitFx")])),
        ]),
        node("CloudGame_7RolePart", [stretch()], [
            node("CloudGame_7Role", [rt((0, 340), (520, 700)), image(sprite="LaoTou_0")]),
            node("XuanWo", [rt((0, 340), (700, 700)), image("#FFFFFF00", sprite="FightXuanWo")]),
            node("PowerBallArea", [rt((0, 0), (1000, 1000))]),
        ]),
        node("CloudGame_8RolePart", [stretch(), image("#1C2430", raycast=True)], [
            node("CloudGame_8Role", [rt((0, 340), (520, 720)), image(sprite="JianKe_0")]),
            hidden(node("CloudGame_8RoleAni", [rt((0, 340), (620, 720)), image(sprite="JianKe_1")])),
            node("LightningArea", [rt((0, 300), (1000, 1000))]),
            node("DaoGuangArea", [rt((0, 300), (1000, 800))]),
        ]),
        node("FightAni", [rt((0, 300), (1000, 900))], [
            node("CloudBack", [rt((0, -120), (1000, 360)), image(sprite="FightCloudBack")]),
            node("Player", [rt((-230, 0), (320, 320)), image()]),
            node("Monster", [rt((230, 0), (340, 340)), image(sprite="FightMonster")]),
            node("CloudFront", [rt((0, -260), (1000, 300)), image(sprite="FightCloudFront")]),
        ]),
        node("FightInfo", [stretch()], [
            node("InfoBkg", [rt((0, 820), (980, 260)), image("#2E251BE0")], [
                node("ProcessBkg", [rt((0, -50), (900, 70)), image("#1C1611")], [
                    node("ProcessBack", [stretch(), filled(GOLD)]),
                    node("Process", [stretch(), filled("#C0392F")]),
                    node("ProcessTitle", [rt((0, 0), (880, 60)), text("", 30, PAPER)]),
                ]),
                node("RimBkg", [rt((0, 60), (900, 90))], [
                    node("TimeProcess", [rt((60, 0), (760, 30)), filled("#6FA86A")]),
                    node("FightTime", [rt((-400, 0), (100, 80)), text("", 44, GOLD)]),
                ]),
            ]),
            tap("LeftClickTip", "LeftHandTip", (-250, -650)),
            tap("RightClickTip", "RightHandTip", (250, -650)),
            hidden(node("CloudGame_8Dao", [rt((0, 820), (900, 160)), image("#00000000", sprite="FightDao")])),
        ]),
        hidden(node("FightOverInfo", [stretch(), image("#000000C8", raycast=True),
                                      {"type": "CanvasGroup", "alpha": 0}], [
            # Below the toasts' place: a lost bout's injury toast shows over the window, not over its title.
            node("Rim", [rt((0, -170), (860, 700)), image(RIM)], [
                node("OverTitle", [rt((0, 220), (520, 170)), image(sprite="WinTitle")]),
                node("OverInfo", [rt((0, 10), (780, 200)), text("", 34, PAPER)]),
                text_button("Confirm", f, "FightOverInfo/Rim/Confirm", "离开", "離開", (0, -240), (300, 100), 36,
                            RED),
            ]),
        ])),
        hidden(node("Debug", [rt((0, -200), (1000, 120))], [
            text_button("Restart", f, "Debug/Restart", "重来", "重來", (-380, 0), (180, 70), 26),
            field("SetTime", (-150, 0), ""),
            field("SetOverCount", (110, 0), ""),
            field("SetBornPowerBallScore", (370, 0), ""),
            node("Count", [rt((0, -70), (600, 50)), text("", 24, PAPER)]),
        ])),
    ])


def power_ball():
    # Placed, faded and moved by the bout; starts hidden.
    return hidden({"name": "CloudGamePowerBall", "components": [rt((0, 0), (110, 110))],
                   "children": [node("PowerBall", [rt((0, 0), (110, 110)), image("#FFFFFF00", sprite="PowerBallGlow")])]})


STROKE_SECONDS = 0.3


def stroke(name):
    # The slash shows for its animation, whose end event hides it again.
    return hidden(node(name, [rt((0, 0), (60, 40)), image(sprite="DaoGuang"),
                              {"type": "Animator", "controller": {"name": name, "layers": [{
                                  "name": "Base Layer", "defaultState": "Slash",
                                  "states": [{"name": "Slash", "duration": STROKE_SECONDS,
                                              "events": [{"time": STROKE_SECONDS,
                                                          "functionName": "PlayOverCallBack"}]}]}]}}]))


def dao_guang_effect():
    return {"name": "CloudGameDaoGuangEffect", "components": [rt((0, 0), (400, 400))],
            "children": [stroke("DaoGuang_0"), stroke("DaoGuang_1")]}


TEMPLATES = {"MonsterFightPanel": monster_fight_panel, "CloudGamePowerBall": power_ball,
             "CloudGameDaoGuangEffect": dao_guang_effect}
FORMS = {"MonsterFightPanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "fight")


if __name__ == "__main__":
    main()
