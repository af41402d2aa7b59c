#!/usr/bin/env python3
"""Writes the object templates of the duel mode under content/ui/: the reward tip (ApoRewardTip) that shows
the duel attribute rewards just granted. Every localized text's key is its template path; --keys prints
the keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_duel_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import GOLD, KEYS, PAPER, button, form_root, image, label, node, rt, stretch, text  # noqa: E402

ROOT = bag.ROOT
UI = bag.UI
RIM = "#2E251B"


def apo_reward_tip():
    f = "ApoRewardTip"
    info = text("", 34, PAPER, "MiddleCenter")
    info["lineSpacing"] = 1.2
    return form_root(f, [
        node("Bkg", [stretch(), image("#00000080", raycast=True), button()]),
        # The panel grows in from half size and fades in.
        node("Rim", [dict(rt((0, 0), (760, 560)), localScale=[0.5, 0.5, 1]), image(RIM),
                     {"type": "CanvasGroup", "alpha": 0}], [
            node("Title", [rt((0, 220), (400, 100)), image()]),
            node("Info", [rt((0, 0), (680, 300)), info]),
            label("Hint", f, "Rim/Hint", "点击任意处继续", "點擊任意處繼續", (0, -230), (480, 50), 24, GOLD),
        ]),
    ])


TEMPLATES = {"ApoRewardTip": apo_reward_tip}
FORMS = {"ApoRewardTip"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "duel")


if __name__ == "__main__":
    main()
