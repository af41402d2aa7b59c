#!/usr/bin/env python3
"""Writes the object template of the story dialogue (DialogPanel) under content/ui/: two portraits, the
text box that is the tap target, the speaker's name plate and the bouncing arrow. Its texts are all
written by the dialogue itself, so it has no scene keys.
Run from anywhere:  python3 tools/gen_story_templates.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import INK, PAPER, button, form_root, image, node, rt, stretch, text  # noqa: E402

UI = bag.UI


def dialog_panel():
    return form_root("DialogPanel", [
        node("Background", [stretch(), image("#000000A0", raycast=True)]),
        # Portraits grow by half when their side speaks; the right one is mirrored.
        node("LeftRole", [rt((-270, -150), (360, 360)), image()]),
        node("RightRole", [rt((270, -150), (360, 360)), image()]),
        node("InfoBkg", [rt((0, -620), (1000, 420)), image(sprite="DialogInfoBkg", raycast=True), button()], [
            node("NameRim", [rt((-330, 160), (300, 76)), image(sprite="DialogNameRim")],
                 [node("Name", [stretch(), text("", 32, PAPER)])]),
            node("Info", [rt((0, -40), (900, 240)), text("", 36, INK, "UpperLeft")]),
            node("Arrow", [rt((440, -165), (48, 40)), image(sprite="DialogArrow")]),
        ]),
    ])


TEMPLATES = {"DialogPanel": dialog_panel}


def main():
    for name, make in TEMPLATES.items():
        with open(os.path.join(UI, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(make(), f, ensure_ascii=False, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
