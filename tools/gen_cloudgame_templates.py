#!/usr/bin/env python3
"""Writes the object templates of the cloud mini-games under content/ui/: the light-ball trial (CloudGame_5)
with its play area, score and time bars and hidden tuning group, and the light ball (CloudGameGuangQiu) it
pools. Every localized text's key is its template path; --keys prints the keys and their texts for the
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


TEMPLATES = {"CloudGame_5": cloud_game_5, "CloudGameGuangQiu": light_ball}
FORMS = {"CloudGame_5"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "cloudgame")


if __name__ == "__main__":
    main()
