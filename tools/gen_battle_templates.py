#!/usr/bin/env python3
"""Writes the battle window's templates under content/ui/: the form (BattleWnd: the two side anchors, the
begin animation, both hp displays, the skill row, the click help with its fists and the wall with its
blood mark), the fighter (RoleUI: picture, aider with its attack effect, pet place, equipment, weapon, the
body that flies when the fighter falls) and the two profession effects (AirWave03, the beam, whose column
"Column_TiaoZheGe" rests at x -505; BodyRepair2, the aura of a body fighter), with their catalog list
content/catalog.d/battle.json. Every localized text's key is its template path; --keys prints the keys and
their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_battle_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import GOLD, PAPER, button, filled, form_root, image, label, node, rt, stretch, \
    text  # noqa: E402

FORM = "BattleWnd"
RIM = "#2E251BE0"
# The fighters stand on this line; the floor below them is the wall a falling body strikes.
FIGHT_Y = -180
SIDE_X = 300
FLOOR_Y = -560
WEAPON_REST = 175


def role_info(name, x, mirrored):
    # The head sits at the outer edge of each side.
    head_x = 170 if mirrored else -170
    info_x = -60 if mirrored else 60
    return node(name, [rt((x, 760), (500, 210)), image(RIM)], [
        node("HeadIcon", [rt((head_x, 0), (150, 150)), image()]),
        node("Name", [rt((info_x, 60), (300, 50)), text("", 34, GOLD)]),
        node("SectName", [rt((info_x, 10), (300, 40)), text("", 26, PAPER)]),
        node("HpBkg", [rt((info_x, -55), (320, 44)), image("#1C1611")], [
            node("HpFill", [stretch(), filled("#C0392F")]),
            node("txtHp", [stretch(), text("", 28, PAPER)]),
        ]),
    ])


def begin_role(name, pos, mirrored):
    # The right side is the left one mirrored; its texts are turned back when the window is made.
    r = rt(pos, (520, 240))
    if mirrored:
        r["localScale"] = [-1, 1, 1]
    return node(name, [r, image(RIM)], [
        node("Icon", [rt((-170, 0), (180, 180)), image()]),
        node("NameRim", [rt((80, 60), (300, 64)), image("#8E2E2A")], [
            node("Name", [stretch(), text("", 36, GOLD)]),
        ]),
        node("LvRim", [rt((80, -10), (300, 50)), image("#00000060")], [
            node("Lv", [stretch(), text("", 28, PAPER)]),
        ]),
        node("Title", [rt((80, -75), (320, 44)), text("", 28, GOLD)]),
    ])


def fist(name, x, simplified, traditional):
    return node(name, [rt((x, -660), (220, 130)), image(sprite="BattleFist", raycast=True), button()], [
        label("Text", FORM, f"{name}/Text", simplified, traditional, (0, -90), (220, 44), 30, GOLD),
    ])


def battle_wnd():
    return form_root(FORM, [
        node("Bkg", [stretch(), image(sprite="BattleBkg", raycast=True)]),
        node("WallPanel", [stretch()], [
            node("Down", [rt((0, FLOOR_Y), (1080, 40)), image(sprite="BattleWall"),
                          {"type": "BoxCollider2D", "size": [1080, 40]}], [
                # Every mark is a copy of this one, grown to its size when a body strikes.
                {"name": "BloodPref", "active": False,
                 "components": [rt((0, 0), (1, 1)), image(sprite="BloodMark")]},
            ]),
        ]),
        node("PosLeft", [rt((-SIDE_X, FIGHT_Y), (10, 10))]),
        node("PosRight", [rt((SIDE_X, FIGHT_Y), (10, 10))]),
        node("CenterPoint", [rt((0, FIGHT_Y), (10, 10))]),
        role_info("LeftRoleBkg", -275, False),
        role_info("RightRoleBkg", 275, True),
        node("ClickPanel", [rt((0, 250), (1080, 500)), image("#00000000", raycast=True), button()], [
            label("Hint", FORM, "ClickPanel/Hint", "点击此处助战", "點擊此處助戰", (0, 180), (700, 60), 34, GOLD),
        ]),
        # The press gauge: opened by the key Q, charged by holding the press button.
        node("PressPanel", [stretch()], [
            node("PowerProcessUI", [rt((0, 560), (800, 40)), image("#3a3040")], [
                node("BetterArea", [rt((640, 0), (100, 40), (0, 0.5), (0, 0.5), (1, 0.5)), image("#c0392f")]),
                node("GoodArea", [rt((800, 0), (160, 40), (0, 0.5), (0, 0.5), (1, 0.5)), image("#c9a45c")]),
                node("Pointer", [rt((0, 40), (16, 70), (0, 0.5), (0, 0.5)), image("#f2e6c8")]),
                {"name": "Mask", "active": False,
                 "components": [stretch(), image("#000000A0", raycast=True)]},
            ]),
            node("btnPress", [rt((0, -660), (180, 120)), image("#8e2e2a", raycast=True)], [
                label("Text", FORM, "PressPanel/btnPress/Text", "蓄力", "蓄力", (0, 0), (170, 60), 34, GOLD),
            ]),
        ]),
        fist("LeftFist", -260, "左拳", "左拳"),
        fist("RightFist", 260, "右拳", "右拳"),
        node("SkillPanel", [rt((0, -880), (1000, 200))], [
            node("SkillUITrans", [stretch(), {"type": "HorizontalLayoutGroup", "spacing": 30,
                                              "childAlignment": "MiddleCenter",
                                              "childControlWidth": False, "childControlHeight": False}]),
        ]),
        node("BeginAni", [stretch()], [
            begin_role("LeftRole", (-830, 260), False),
            begin_role("RightRole", (830, -80), True),
        ]),
    ])


def role_ui():
    boom = {"name": "Boom", "duration": 0.5}
    return node("RoleUI", [
        rt((0, 0), (200, 280)),
        {"type": "Rigidbody2D", "simulated": False, "mass": 10, "inertia": 100, "gravityScale": 200},
        {"type": "BoxCollider2D", "size": [200, 280]},
    ], [
        node("Role", [rt((0, 0), (200, 280)), image()]),
        node("Boom0", [rt((0, 150), (90, 90)), image(sprite="BattleBoom")]),
        node("Boom1", [rt((0, -150), (70, 70)), image(sprite="BattleBoom")]),
        node("Aider", [rt((0, 0), (200, 280))], [
            # The attack effect is copied over its target, plays "Boom" once and goes.
            {"name": "Atk", "active": False, "components": [
                rt((0, 0), (220, 220)), image(sprite="Justice_0"),
                {"type": "Animator", "controller": {
                    "name": "AiderAtk", "parameters": [{"name": "Boom", "type": "Trigger"}],
                    "layers": [{"name": "Base Layer", "defaultState": "Idle",
                                "states": [{"name": "Idle", "duration": 1, "loop": True}, boom],
                                "transitions": [{"from": "Idle", "to": "Boom",
                                                 "conditions": [{"mode": "If", "parameter": "Boom"}]}]}]}}]},
        ]),
        node("PetPos", [rt((0, 200), (120, 120))]),
        node("Equip", [rt((0, -175), (64, 64)), image()]),
        {"name": "Weapon", "active": False,
         "components": [rt((WEAPON_REST, 0), (160, 60)), image(sprite="BattleWeapon")]},
    ])


def air_wave():
    # The column's bright head is its right edge; it rests 505 left of where the effect stands.
    return node("AirWave03", [rt((614, 0), (10, 10))], [
        node("Column_TiaoZheGe", [rt((-505, 0), (420, 70), pivot=(1, 0.5)), image(sprite="BeamColumn")]),
    ])


def body_repair():
    return node("BodyRepair2", [rt((0, 0), (260, 340)), image(sprite="BodyAura")])


TEMPLATES = {"BattleWnd": battle_wnd, "RoleUI": role_ui, "AirWave03": air_wave, "BodyRepair2": body_repair}
FORMS = {"BattleWnd"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "battle")


if __name__ == "__main__":
    main()
