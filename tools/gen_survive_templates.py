#!/usr/bin/env python3
"""Writes the object templates of the tribulation under content/ui/: the survive form (SurvivePanel) with
its confirm dialog, explanation page, trial part and end screen, and the bolt (Lightning) it makes each
round. Every localized text's key is its template path; --keys prints the keys and their texts for the
scene dictionaries.
Run from anywhere:  python3 tools/gen_survive_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, PAPER, button, form_root, image, label, node, rt, stretch, text, text_button)  # noqa: E402

ROOT = bag.ROOT
UI = bag.UI
RIM = "#2E251B"
RED = "#8E2E2A"


def filled(color, method="Horizontal", amount=0.0, origin=None):
    c = image(color)
    c.update({"imageType": "Filled", "fillMethod": method, "fillAmount": amount})
    if origin is not None:
        c["fillOrigin"] = origin
    return c


def survive_panel():
    f = "SurvivePanel"
    confirm = "BeginPart/ConfirmPanel/Rim"
    return form_root(f, [
        node("Bkg", [stretch(), image(sprite="SurviveBkg", raycast=True)]),
        node("BeginPart", [stretch()], [
            node("ConfirmPanel", [stretch()], [
                node("Rim", [rt((0, 0), (880, 780)), image(RIM, raycast=True)], [
                    label("Title", f, f"{confirm}/Title", "天劫将至", "天劫將至", (0, 320), (600, 70), 42, GOLD),
                    node("ConfirmInfo", [rt((0, 40), (800, 440)), text("", 30, PAPER, "UpperLeft")]),
                    text_button("Confirm", f, f"{confirm}/Confirm", "渡劫", "渡劫", (180, -300), (260, 90), 34, RED),
                    text_button("Cancel", f, f"{confirm}/Cancel", "暂避", "暫避", (-180, -300), (260, 90), 34,
                                "#5A4A3A"),
                ]),
            ]),
        ]),
        node("SurviveTipBkg", [stretch(), image("#00000080", raycast=True), button()], [
            node("TipRim", [rt((0, 0), (880, 560)), image(RIM)], [
                node("SurviveTip", [rt((0, 30), (800, 400)), text("", 32, PAPER, "MiddleLeft")]),
                label("Hint", f, "SurviveTipBkg/TipRim/Hint", "点击继续", "點擊繼續", (0, -230), (400, 50), 24, GOLD),
            ]),
        ]),
        node("SurvivePart", [stretch()], [
            node("HeadBkg", [rt((0, 740), (960, 240)), image("#2E251BE0")], [
                node("Icon", [rt((-360, 0), (180, 180)), image()]),
                node("Life", [rt((110, 50), (640, 64)), text("", 36, PAPER, "MiddleLeft")]),
                node("LifeProcessBkg", [rt((110, -40), (640, 40)), image("#1C1611")], [
                    node("LifeProcessAfter", [stretch(), filled(GOLD, amount=1.0)]),
                    node("LifeProcess", [stretch(), filled("#C0392F", amount=1.0)]),
                ]),
            ]),
            node("ClickBkg", [rt((0, -700), (1000, 300))], [
                node("SurviveTip", [rt((0, 0), (480, 160)), image(RED, raycast=True), button()], [
                    node("TipIcon", [rt((-170, 0), (80, 80)), image(sprite="Lightning1_0")]),
                    node("SurviveInfo", [rt((50, 0), (340, 90)), text("", 38, PAPER)]),
                ]),
            ]),
            node("CurRoundTip", [rt((0, 420), (720, 140)), filled("#00000090"), {"type": "CanvasGroup"}], [
                node("CurTitle", [stretch(), image("#8E2E2A80")]),
                node("RoundInfo", [rt((0, 0), (680, 100)), text("", 52, GOLD)]),
            ]),
            node("SurviveClickInfo", [rt((0, -440), (640, 110)), filled("#000000A0")], [
                node("ClickInfo", [rt((0, 0), (600, 80)), text("", 38, PAPER)]),
            ]),
            node("OverBkg", [stretch(), image("#000000C8", raycast=True), button()], [
                node("OverInfo", [rt((0, 0), (900, 220)), text("", 50, GOLD)]),
            ]),
        ]),
        node("LightningArea", [rt((0, 120), (900, 1000))]),
    ])


def lightning():
    # The bolt's picture and its light are set when it is made: one of seven looks.
    return {"name": "Lightning",
            "components": [rt((0, 0), (360, 900)), image("#FFFFFF00", sprite="Lightning1_0", raycast=True)],
            "children": [node("Light", [stretch(), filled("#FFFFFF", "Vertical", 0.0, "Top")])]}


TEMPLATES = {"SurvivePanel": survive_panel, "Lightning": lightning}
FORMS = {"SurvivePanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "survive")


if __name__ == "__main__":
    main()
