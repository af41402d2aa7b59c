#!/usr/bin/env python3
"""Writes the object templates of the cloud mini-games under content/ui/: the falling-cloud trials (CloudGame_4) with
their cloud (CloudGameCloud), the light-ball trial (CloudGame_5)
with its play area, score and time bars and hidden tuning group, and the light ball (CloudGameGuangQiu) it
pools; the chain trial (CloudGame_6) with its chain (CloudGameSuoLian); the heart-ball trial
(CloudGamePanel_10) with its ball (CloudGameBall); the inspiration game (InspirationPanel) with its circle (ClickCircle) and tap label
(InspirationClickResult). Every localized text's key is its template path; --keys prints the keys and their texts for the
scene dictionaries.
Run from anywhere:  python3 tools/gen_cloudgame_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, form_root, hidden, image, label, node, rt, stretch, text, text_button)  # noqa: E402

NIGHT = "#101A2C"
RIM = "#2E251BE0"


def filled(color, amount=0.0):
    c = image(color)
    c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": amount})
    return c


def field(path, name, pos, placeholder):
    full = f"{path}/{name}"
    return node(name, [rt(pos, (200, 60)), image(PAPER, raycast=True),
                       {"type": "InputField", "textComponent": f"{full}/Text", "placeholder": f"{full}/Placeholder",
                        "characterLimit": 6}], [
        node("Text", [rt((0, 0), (190, 52)), text("", 24, "#2E251B")]),
        node("Placeholder", [rt((0, 0), (190, 52)), text(placeholder, 20, "#8A7A66")]),
    ])


def tuning(f, fields):
    # Test values for development builds; players never see this group.
    apply = text_button("Apply", f, "Debug/Apply", "应用", "應用", (-400, 0), (160, 64), 24)
    apply["children"] += [field("Debug/Apply", name, (230 * i + 230, 0), hint) for i, (name, hint) in
                          enumerate(fields)]
    return hidden(node("Debug", [rt((0, -880), (1040, 90))], [apply]))


def cloud_game_5():
    f = "CloudGame_5"
    info = "Rim/InfoBkg"
    return form_root(f, [
        node("Bkg", [stretch(), image(NIGHT, sprite="SurviveBkg", raycast=True)]),
        node("Rim", [stretch()], [
            label("Title", f, "Rim/Title", "云海试炼·观星", "雲海試煉·觀星", (0, 640), (700, 70), 44, GOLD),
            label("Hint", f, "Rim/Hint", "点中灵光，收入星海", "點中靈光，收入星海", (0, 570), (700, 50), 28, PAPER),
            node("GuangQiuArea", [rt((0, -180), (560, 1400))]),
            node("InfoBkg", [rt((0, 800), (960, 200)), image(RIM)], [
                label("ScoreLabel", f, f"{info}/ScoreLabel", "灵光", "靈光", (-400, 40), (120, 44), 28, GOLD),
                node("ProcessBkg", [rt((60, 40), (760, 34)), image("#1C1611")], [
                    node("Process", [stretch(), filled(GOLD)]),
                ]),
                node("RimBkg", [rt((0, -44), (900, 64))], [
                    label("TimeLabel", f, f"{info}/RimBkg/TimeLabel", "剩余", "剩餘", (-400, 0), (120, 44), 28,
                          GOLD),
                    node("LeftTime", [rt((-270, 0), (120, 56)), text("30", 36, PAPER)]),
                    node("TimeProcess", [rt((130, 0), (600, 22)), image("#FFFFFF")]),
                ]),
            ]),
        ]),
        tuning(f, [("SetCount", "100"), ("SetTimeSpan", "0.5"), ("SetExitTime", "0.8"),
                   ("SetClickedFadeTime", "0.2"), ("SetNotClickedFadeTime", "0.4")]),
    ])


def light_ball():
    # Invisible until set up; the pool keeps it where it was.
    return {"name": "CloudGameGuangQiu",
            "components": [rt((0, 0), (130, 130)), image("#FFFFFF00", sprite="PowerBallGlow", raycast=True)]}


def inspiration_panel():
    f = "InspirationPanel"
    tip = "CloudGameTip"

    def sp_score(name, simplified, traditional, x, color):
        return node(name, [rt((x, 0), (300, 110)), image(RIM)], [
            label("Label", f, f"{tip}/{name}/Label", simplified, traditional, (0, 26), (280, 44), 28, color),
            node(f"{name}Count", [rt((0, -24), (280, 50)), text("0", 36, PAPER)]),
        ])

    return form_root(f, [
        node("Bkg", [stretch(), image(NIGHT, sprite="SurviveBkg")]),
        # The background leaves the game once the result shows.
        node("Bkg_2", [stretch(), image("#00000000", raycast=True), button()]),
        # Glows behind the circles, not panels holding them.
        node("PlayerLight_White", [rt((0, 120), (900, 900)), image("#FFFFFF46", sprite="PowerBallGlow"),
                                   {"type": "MeantToOverlap"}]),
        node("PlayerLight_Red", [rt((0, 120), (700, 700)), image("#FF40407F", sprite="PowerBallGlow"),
                                 {"type": "MeantToOverlap"}]),
        label("Title", f, "Title", "悟道", "悟道", (0, 820), (700, 80), 48, GOLD),
        node("Score", [rt((0, 700), (400, 90)), text("0", 56, GOLD)]),
        node("SpawnArea", [rt((0, 0), (700, 1000))]),
        node("ClickResult", [rt((0, -640), (400, 160))]),
        node("Tip", [rt((0, -780), (960, 130)), text("", 32, PAPER)]),
        hidden(node(tip, [rt((0, 660), (1000, 130))], [
            sp_score("SpJusticeScore", "正", "正", -330, "#FFFFFF"),
            sp_score("SpNormalScore", "中", "中", 0, "#FFE6D1"),
            sp_score("SpEvilScore", "偏", "偏", 330, "#DF3357"),
            # Test values for development builds; players never see them.
            hidden(field(tip, "PerTimeMin", (-300, -110), "1.8")),
            hidden(field(tip, "PerTimeMax", (-60, -110), "2.3")),
            hidden(text_button("ConfirmSetTime", f, f"{tip}/ConfirmSetTime", "应用", "應用", (180, -110), (160, 60),
                               24)),
        ])),
    ])


def click_circle():
    # The circle with its shrinking rim; the rim is drawn over it so both show while it shrinks.
    return {"name": "ClickCircle",
            "components": [rt((0, 0), (200, 200)), image("#FFFFFF00", sprite="PowerBallGlow", raycast=True),
                           button(), {"type": "MeantToOverlap"}],
            "children": [node("Rim", [rt((0, 0), (200, 200)), image("#FFFFFF00", sprite="InspirationRim"),
                                      {"type": "MeantToOverlap"}])]}


def click_result():
    fill = image("#FFFFFF40")
    fill.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})
    return {"name": "InspirationClickResult",
            "components": [rt((0, 0), (320, 120)), fill, {"type": "CanvasGroup", "alpha": 1}],
            "children": [node("Result", [rt((0, 0), (300, 110)), image("#FFFFFF"),
                                         {"type": "CanvasGroup", "alpha": 0}])]}


def cloud_game_6():
    f = "CloudGame_6"
    info = "Rim/InfoBkg"
    group = {"type": "CanvasGroup", "alpha": 1}
    return form_root(f, [
        node("Bkg", [stretch(), image(NIGHT, sprite="SurviveBkg", raycast=True)]),
        # After a loss the whole play area leaves; after a win the freed figure does.
        node("Rim", [stretch(), image("#00000000", raycast=True), button()], [
            label("Title", f, "Rim/Title", "云海试炼·破锁", "雲海試煉·破鎖", (0, 500), (700, 70), 44, GOLD),
            node("BkgRole", [rt((0, -260), (420, 420)), image("#FFFFFF00", sprite="JueSe0_0", raycast=True), button()]),
            node("SuoLianArea", [rt((0, 0), (1080, 1920)), dict(group)]),
            node("InfoBkg", [rt((0, 800), (960, 200)), image(RIM), dict(group)], [
                label("ScoreLabel", f, f"{info}/ScoreLabel", "破锁", "破鎖", (-400, 40), (120, 44), 28, GOLD),
                node("ProcessBkg", [rt((60, 40), (760, 34)), image("#1C1611")], [
                    node("Process", [stretch(), filled(GOLD)]),
                ]),
                node("RimBkg", [rt((0, -44), (900, 64))], [
                    label("TimeLabel", f, f"{info}/RimBkg/TimeLabel", "剩余", "剩餘", (-400, 0), (120, 44), 28,
                          GOLD),
                    node("LeftTime", [rt((-270, 0), (120, 56)), text("30", 36, PAPER)]),
                ]),
            ]),
            node("LeftCountSlider", [rt((0, 0), (220, 26)), image("#1C1611"), {"type": "CanvasGroup", "alpha": 0},
                                     {"type": "MeantToOverlap"}], [
                node("CountFill", [stretch(), filled("#E05050", 1.0)]),
            ]),
            node("GameEndTip", [rt((0, 540), (960, 90)), text("", 40, GOLD), {"type": "CanvasGroup", "alpha": 0}]),
        ]),
        tuning6(f),
    ])


def tuning6(f):
    # Test values for development builds; players never see this group.
    path = "Debug/ConfirmForce"
    apply = text_button("ConfirmForce", f, path, "应用", "應用", (-440, 0), (140, 64), 24)
    names = [("SetGameTime", "30"), ("SetCuRebornTime", "8"), ("SetXiRebornTime", "4"), ("SetCuMaxClickCount", "20"),
             ("SetXiMaxClickCount", "10"), ("SetFadeInTime", "0.2"), ("SetFadeOutTime", "0.2"),
             ("SetTwinkleTime", "1.2"), ("SetTwinkleAlpha", "0.6")]
    apply["children"] += [field(path, name, (110 * i + 120, 0), hint) for i, (name, hint) in enumerate(names)]
    return hidden(node("Debug", [rt((0, -880), (1040, 90))], [apply]))


def cloud_game_10():
    f = "CloudGamePanel_10"
    count = "LeftCount/LeftCountSlider"

    def wall(name, pos, size):
        # A trigger on a still body: the balls' bodies meet it.
        return node(name, [rt(pos, size), {"type": "Rigidbody2D", "bodyType": "Static"},
                           {"type": "BoxCollider2D", "isTrigger": True, "size": list(size)}])

    return form_root(f, [
        node("Bkg", [stretch(), image(NIGHT, sprite="SurviveBkg", raycast=True)]),
        label("Title", f, "Title", "云海试炼·连胜", "雲海試煉·連勝", (0, 860), (700, 70), 44, GOLD),
        label("Hint", f, "Hint", "心珠四散，碰壁即碎；趁它飞远前点中", "心珠四散，碰壁即碎；趁它飛遠前點中", (0, 790),
              (900, 50), 28, PAPER),
        node("Area", [rt((0, -40), (1000, 1400)), image("#FFFFFF10")], [
            node("Walls", [stretch()], [
                wall("Top", (0, 720), (1040, 40)), wall("Bottom", (0, -720), (1040, 40)),
                wall("Left", (-520, 0), (40, 1480)), wall("Right", (520, 0), (40, 1480)),
            ]),
            node("Center", [rt((0, 120), (10, 10))]),
            node("CenterVice", [rt((0, -120), (10, 10))]),
        ]),
        node("LeftCount", [rt((0, 700), (800, 40))], [
            node("LeftCountSlider", [stretch(), image("#1C1611")], [
                node("CountFill", [stretch(), filled("#E05070", 1.0)]),
            ]),
        ]),
        text_button("StartGame", f, "StartGame", "重来", "重來", (380, -860), (200, 80), 30),
        hidden(node("Debug", [rt((0, -780), (1040, 90))], [
            node("GetCount", [rt((-420, 0), (200, 60))], [
                node("DebugCount", [stretch(), text("", 24, PAPER)]),
            ]),
            dict(text_button("ConfirmForce", f, "Debug/ConfirmForce", "应用", "應用", (-220, 0), (140, 64), 24)),
        ])),
    ])


def cloud_game_10_tuning(form):
    confirm = form["children"][-1]["children"][1]
    confirm["children"] += [field("Debug/ConfirmForce", name, (150 * i + 130, 0), hint) for i, (name, hint) in
                            enumerate([("SetForce", "90"), ("SetNum", "60"), ("SetInterval", "0.9"),
                                       ("SetPerNum", "6"), ("SetBallRadius", "2.5")])]
    return form


def heart_ball():
    # Pushed once by the trial; light, so a push carries it across the play area in a second or two. It
    # bounces off the area's walls, so for a frame it may reach over the area's edge: meant to.
    return {"name": "CloudGameBall",
            "components": [rt((0, 0), (40, 40)), image("#FF8FB0", sprite="PowerBallGlow", raycast=True),
                           {"type": "CanvasGroup", "alpha": 1}, {"type": "MeantToOverlap"},
                           {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "mass": 0.005},
                           {"type": "CircleCollider2D", "isTrigger": True, "radius": 20}]}


def cloud_game_4():
    f = "CloudGame_4"
    info = "CloudGame_9ProInfoPart"

    def trigger(name, y):
        # A sorting mark across the fall: a thin line the player sees, a trigger the clouds meet.
        return node(name, [rt((0, y), (1080, 30)), image("#FFE0A040"),
                           {"type": "BoxCollider2D", "isTrigger": True, "size": [1080, 30]}])

    fill = image("#FFFFFF", sprite="ChaoRenFill")
    fill.update({"imageType": "Filled", "fillMethod": "Vertical", "fillAmount": 1})
    return form_root(f, [
        node("Bkg", [stretch(), image(NIGHT, sprite="SurviveBkg", raycast=True)]),
        node("FourSpeedLine_FX", [stretch(), image("#FFFFFF06")]),
        label("Title", f, "Title", "云海试炼·引雷", "雲海試煉·引雷", (0, 880), (700, 70), 44, GOLD),
        node("CloudArea", [rt((0, 1000), (10, 10))]),
        node("CloudGame_4DownPart", [stretch()], [
            # The figure's body is its catch area; its fill empties as the score nears 20.
            node("ChaoRenDi", [rt((-20, -600), (160, 220)), image("#FFFFFF", sprite="ChaoRen"),
                               {"type": "BoxCollider2D", "isTrigger": True, "size": [160, 220]}], [
                node("ChaoRenUp", [stretch(), fill]),
            ]),
            text_button("LeftMove", f, "CloudGame_4DownPart/LeftMove", "左", "左", (-360, -860), (240, 110), 36),
            text_button("RightMove", f, "CloudGame_4DownPart/RightMove", "右", "右", (360, -860), (240, 110), 36),
        ]),
        hidden(node("ChaoRenAni", [rt((0, -600), (160, 220)), image("#FFFFFF", sprite="ChaoRen")], [
            node("ChaoRenAniUp", [stretch(), image("#FFFFFF", sprite="ChaoRenFill")]),
        ])),
        node("CloudGame_9DownPart", [stretch()], [
            trigger("StartTriggerArea", 150),
            trigger("EndTriggerArea", -450),
            text_button("LeftClickTip", f, "CloudGame_9DownPart/LeftClickTip", "白云", "白雲", (-270, -820), (320, 140),
                        40),
            text_button("RightClickTip", f, "CloudGame_9DownPart/RightClickTip", "乌云", "烏雲", (270, -820),
                        (320, 140), 40, fill="#3A3444"),
        ]),
        node(info, [rt((0, 760), (960, 160)), image(RIM)], [
            label("ScoreLabel", f, f"{info}/ScoreLabel", "分辨", "分辨", (-400, 30), (120, 44), 28, GOLD),
            node("ProcessBkg", [rt((60, 30), (760, 34)), image("#1C1611")], [
                node("Process", [stretch(), filled(GOLD)]),
            ]),
            node("RimBkg", [rt((0, -40), (900, 60))], [
                label("TimeLabel", f, f"{info}/RimBkg/TimeLabel", "剩余", "剩餘", (-400, 0), (120, 44), 28, GOLD),
                node("FightTime", [rt((-270, 0), (120, 56)), text("60", 36, PAPER)]),
                node("TimeProcess", [rt((130, 0), (600, 22)), filled("#FFFFFF", 1.0)]),
            ]),
        ]),
        cloud_tuning(f),
    ])


def cloud_tuning(f):
    # Test values for development builds; players never see this group.
    apply = text_button("Apply", f, "Debug/Apply", "应用", "應用", (-440, 0), (140, 64), 24)
    names = [("SetCloudSpeed", "150"), ("SetCloudLevel", "40"), ("SetIntervalPerLevel", "0.2"),
             ("SetPerClouds", "0.6"), ("SetChaoRenSpeed", "15"), ("SetChaoRenScale", "90"), ("SetCloudScale", "70")]
    apply["children"] += [field("Debug/Apply", name, (125 * i + 130, 0), hint) for i, (name, hint) in
                          enumerate(names)]
    return hidden(node("Debug", [rt((0, -700), (1040, 90))], [
        node("GetCount", [rt((-420, 80), (300, 60))], [node("DebugCount", [stretch(), text("", 24, PAPER)])]),
        apply,
    ]))


def falling_cloud():
    # Its picture falls: pushed once by the trial, light enough to cross the screen in a few seconds.
    return {"name": "CloudGameCloud", "components": [rt((0, 0), (10, 10))], "children": [
        node("Yun", [rt((0, 0), (240, 160)), image("#FFFFFF"),
                     {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "mass": 0.004}]),
    ]}


def chain():
    # Placed, turned and sized by the code from its position; the click area lies along the chain.
    return {"name": "CloudGameSuoLian", "components": [rt((0, 0), (10, 10))], "children": [
        node("Lian", [rt((0, 0), (560, 44)), image("#FFFFFF00")], [
            node("ClickArea", [rt((60, 0), (579, 110)), image("#00000000", raycast=True), button()]),
            node("Suo", [rt((272, 0), (90, 90)), image("#FFFFFF", sprite="SuoTou", raycast=True), button(),
                         {"type": "MeantToOverlap"}]),
        ]),
        node("SuoTouMask", [rt((0, 0), (200, 200)), image("#00000000", raycast=True), button(),
                            {"type": "MeantToOverlap"}]),
        hidden(node("SixDays_FX", [rt((0, 0), (120, 120)), image("#FFFFFF", sprite="FightHitFx"),
                                   {"type": "MeantToOverlap"}])),
    ]}


TEMPLATES = {"CloudGame_4": cloud_game_4, "CloudGameCloud": falling_cloud, "CloudGame_5": cloud_game_5, "CloudGame_6": cloud_game_6, "CloudGameSuoLian": chain,
             "CloudGamePanel_10": lambda: cloud_game_10_tuning(cloud_game_10()), "CloudGameBall": heart_ball, "CloudGameGuangQiu": light_ball, "InspirationPanel": inspiration_panel,
             "ClickCircle": click_circle, "InspirationClickResult": click_result}
FORMS = {"CloudGame_4", "CloudGame_5", "CloudGame_6", "CloudGamePanel_10", "InspirationPanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "cloudgame")


if __name__ == "__main__":
    main()
