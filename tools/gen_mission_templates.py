#!/usr/bin/env python3
"""Writes the object templates of the mission board's pieces under content/ui/: the mission card
(MissionUI), the token of a running mission (HarmonicsUI) and the rush job (RushJobUI). Every localized
text's key is its template path; --keys prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_mission_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import INK, PAPER, button, image, loc, node, rt, stretch, text  # noqa: E402

GREY = "#616161"


def mission_card():
    f = "MissionUI"
    p = "TitleBkg"
    return {"name": "MissionUI",
            "components": [rt((0, 0), (660, 250), (0.5, 1), (0.5, 1), (0.5, 1)), image("#00000000")],
            # The card's side bars take about 20 px inside each edge: the lines keep clear of them.
            "children": [
                node("TitleBkg", [stretch(), image("#E9DCBB", sprite="MissionCardBkg", raycast=True), button()], [
                    node("Title", [rt((-120, 88), (320, 50)), text("", 32, INK, "MiddleLeft")]),
                    # Its short-of-hands red is light on the parchment: an outline holds it.
                    node("NeedCount", [rt((180, 88), (190, 44)), text("", 24, GREY, "MiddleRight"),
                                       {"type": "Outline", "effectColor": "#4A2A1A", "effectDistance": [1, -1]}]),
                    node("RewardDesc", [rt((-20, 38), (520, 40)), text("", 24, "#8A4B1C", "MiddleLeft")]),
                    node("OtherRewardDesc", [rt((-20, 0), (520, 36)), text("", 22, "#6B5A45", "MiddleLeft")]),
                    # Clear of the claim button on its right.
                    node("Description", [rt((-65, -52), (430, 60)), text("", 22, "#4A3C2C", "UpperLeft")]),
                    node("TimeNeed", [rt((-120, -100), (320, 36)), text("", 22, "#3E6E4A", "MiddleLeft")]),
                    # Hidden until the mission is finished.
                    dict(node("GetReward", [rt((222, -70), (140, 64)), image("#B8432F", raycast=True), button()],
                              [node("Text", [stretch(), loc(f"{f}/{p}/GetReward/Text", "领取", "領取", 28, PAPER)])]),
                         active=False),
                    dict(node("StartTip", [rt((-120, -100), (320, 36)), text("", 22, "#8A4B1C", "MiddleLeft")]),
                         active=False),
                ]),
            ]}


def harmonics_token():
    f = "HarmonicsUI"
    return {"name": "HarmonicsUI",
            "components": [rt((0, 0), (150, 190)), image("#00000000", raycast=True), button()],
            "children": [
                node("PersonRim", [rt((0, 20), (120, 130)), image(sprite="MissionDoing")]),
                node("Sword", [rt((45, 50), (50, 90)), image(sprite="HarmonicsSword")]),
                node("ProcessBkg", [rt((0, -62), (130, 18)), image("#2A2219C0")]),
                node("Process", [rt((0, -62), (126, 14)),
                                 dict(image(sprite="MissionDoingPro"), imageType="Filled", fillMethod="Horizontal",
                                      fillAmount=0)]),
                node("Time", [rt((0, -86), (150, 30)), text("", 20, PAPER)]),
                dict(node("RewardTip", [rt((0, 88), (120, 36)), image("#B8432FE0")],
                          [node("Text", [stretch(), loc(f"{f}/RewardTip/Text", "可领取", "可領取", 20, PAPER)])]),
                     active=False),
            ]}


def rush_job():
    return {"name": "RushJobUI",
            "components": [rt((0, 0), (660, 220), (0.5, 1), (0.5, 1), (0.5, 1)), image("#00000000")],
            "children": [
                node("TitleBkg", [stretch(), image("#E9DCBB", sprite="MissionCardBkg", raycast=True), button()]),
                node("Icon", [rt((-200, 0), (180, 180)), image()], [
                    node("BeginTip", [dict(rt((40, -30), (150, 150)), localScale=[0, 0, 1]),
                                      image("#FFFFFF00", sprite="RushJobStamp")]),
                ]),
                node("Title", [rt((90, 30), (380, 60)), text("", 34, INK, "MiddleLeft")]),
                node("Hint", [rt((90, -40), (380, 40)),
                              loc("RushJobUI/Hint", "点击前往", "點擊前往", 24, "#8A4B1C", "MiddleLeft")]),
            ]}


TEMPLATES = {"MissionUI": mission_card, "HarmonicsUI": harmonics_token, "RushJobUI": rush_job}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
