#!/usr/bin/env python3
"""Writes the object templates of the advertising offers under content/ui/: the ad confirmation form
(ADPanel) and the timed offer banner with its confirmation box (SpeedUpPanel), and their catalog part
content/catalog.d/ads.json. Every localized text's key is its template path; --keys prints the keys and
their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_ads_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import INK, PAPER, button, form_root, hidden, image, node, rt, stretch, text  # noqa: E402

LETTER = "#F5E9CC"
RED = "#B8452E"


def ad_panel():
    f = "ADPanel"
    return form_root(f, [
        node("Background", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, 0), (760, 620)), image(LETTER, raycast=True)], [
            node("Info", [rt((0, 60), (640, 260)), text("", 30, INK)]),
            # The form tints the accept button white or grey by its cool-down: the frame carries the colour.
            node("Confirm", [rt((0, -150), (560, 110)), image(sprite="Rim_SpeedUp", raycast=True), button()], [
                node("ADIconBkg", [rt((-215, 0), (72, 56)), image(sprite="AdIcon")]),
                node("ConfirmInfo", [rt((26, 0), (420, 90)), text("", 26, INK)]),
                node("Count", [rt((0, -85), (520, 44)), text("", 24, INK)]),
            ]),
            node("Cancel", [rt((330, 260), (72, 72)), image("#6B5A45", raycast=True), button()],
                 [node("Text", [stretch(), text("×", 40, PAPER)])]),
        ]),
    ])


def speed_up_panel():
    f = "SpeedUpPanel"
    # The banner floats over whatever form runs beneath, as a toast does, until it is tapped or slides away.
    show = node("Show", [rt((730, -510), (320, 150)), image("#2E251BE0", raycast=True), button(),
                         {"type": "MeantToOverlap"}], [
        node("ShowTitle", [rt((-20, 40), (260, 48)), text("", 28, "#C9A45C")]),
        node("ShowDesc", [rt((-20, -20), (260, 60)), text("", 22, PAPER)]),
        node("Countdown", [rt((125, 50), (56, 44)), text("35", 26, PAPER)]),
    ])
    # The box lies over the banner on purpose while it is open.
    box = hidden(node("ConfirmBkg", [stretch(), image("#000000A0", raycast=True), {"type": "MeantToOverlap"}], [
        node("Rim", [rt((0, 0), (700, 520)), image(LETTER, raycast=True)], [
            node("Title", [rt((0, 180), (520, 56)), text("", 34, INK)]),
            node("imgTip", [rt((0, 70), (160, 160))], [node("Icon", [stretch(), image()])]),
            node("Desc", [rt((0, -40), (600, 110)), text("", 26, INK)]),
            node("Options", [rt((0, -180), (640, 100))], [
                node("Confirm", [rt((150, 0), (260, 88)), image(RED, raycast=True), button()], [
                    node("AdImage", [rt((-95, 0), (56, 44)), image(sprite="AdIcon")]),
                    node("ConfirmInfo", [rt((25, 0), (190, 70)), text("", 26, PAPER)]),
                ]),
                node("Cancel", [rt((-150, 0), (260, 88)), image("#6B5A45", raycast=True), button()], [
                    node("CancelInfo", [stretch(), text("", 26, PAPER)]),
                ]),
            ]),
        ]),
    ]))
    return form_root(f, [show, box])


TEMPLATES = {"ADPanel": ad_panel, "SpeedUpPanel": speed_up_panel}
FORMS = {"ADPanel", "SpeedUpPanel"}


def main():
    bag.write_templates(TEMPLATES, FORMS, "ads")


if __name__ == "__main__":
    main()
