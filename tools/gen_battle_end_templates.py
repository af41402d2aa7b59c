#!/usr/bin/env python3
"""Writes the battle end tip's template under content/ui/ (BattleEndTip: the win, loss and draw pages,
each a title banner with its words, the win page's row of reward icons, and the hide surface over the
whole screen) and its catalog list content/catalog.d/battle_end.json. Every localized text's key is its
template path; --keys prints the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_battle_end_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_bag_templates import GOLD, PAPER, form_root, image, label, node, rt, stretch, write_templates  # noqa: E402

FORM = "BattleEndTip"

# name, title sprite, title words, the line under them (Simplified, Traditional), banner words' colour.
PAGES = [
    ("Win", "WinTitle", "Tip_ZhanDouShengLi1", ("战斗胜利", "戰鬥勝利"),
     ("技高一筹，对手败退", "技高一籌，對手敗退"), "#FFE9A8"),
    ("Lose", "LoseTitle", "Tip_ZhanDouShiBai1", ("战斗失败", "戰鬥失敗"),
     ("不敌对手，暂且退避养伤", "不敵對手，暫且退避養傷"), "#E4EAF0"),
    ("Draw", "DrawTitle", "Tip_ZhanDouJieShu", ("战斗结束", "戰鬥結束"),
     ("双方罢手，胜负未分", "雙方罷手，勝負未分"), "#F6E6C0"),
]


def page(name, title, sprite, words, line, colour):
    children = [
        node(title, [rt((0, 120), (620, 140)), image(sprite=sprite)], [
            label("Text", FORM, f"{name}/{title}/Text", *words, (0, 0), (440, 80), 48, colour),
        ]),
        label("Desc", FORM, f"{name}/Desc", *line, (0, 0), (760, 50), 30, PAPER),
    ]
    if name == "Win":
        # Reward icons line up here when the caller passes them.
        children.append(node("RewardContent", [rt((0, -110), (760, 130)),
                                               {"type": "HorizontalLayoutGroup", "spacing": 16,
                                                "childAlignment": "MiddleCenter"}]))
    return node(name, [rt((0, 80), (900, 520)), image("#1E1812E8")], children)


def battle_end_tip():
    return form_root(FORM, [
        node("Hide", [stretch(), image("#000000B0", raycast=True), {"type": "Button", "transition": "None"}], [
            label("Hint", FORM, "Hide/Hint", "轻触任意处继续", "輕觸任意處繼續", (0, -300), (600, 50), 28, GOLD),
        ]),
        *[page(*p) for p in PAGES],
    ])


def main():
    write_templates({FORM: battle_end_tip}, {FORM}, "battle_end")


if __name__ == "__main__":
    main()
