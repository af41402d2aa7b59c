#!/usr/bin/env python3
"""Writes the object template of the skill button (SkillUI) under content/ui/: the quality frame over the
skill's background and main icon, the cool-down mask that fills over them, and the name below. It holds no
localized text. Run from anywhere:  python3 tools/gen_skill_templates.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
UI = os.path.join(ROOT, "content", "ui")

PAPER = "#F2E6C8"


def rt(pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}


def image(color="#FFFFFF", sprite=None, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def node(name, components, children=None):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    return n


def skill_ui():
    # The frame is loaded by quality; until then it shows the plain one.
    return node("SkillUI", [rt((0, 0), (140, 180)), image("#00000000", raycast=True),
                            {"type": "Button", "transition": "ColorTint"}], [
        node("Bkg", [rt((0, 20), (112, 112)), image()]),
        node("MainIcon", [rt((0, 20), (104, 104)), image()]),
        node("CdMask", [rt((0, 20), (112, 112)),
                        image("#000000A0", imageType="Filled", fillMethod="Radial360", fillOrigin="Top", fillAmount=0)]),
        node("Rim", [rt((0, 20), (128, 128)), image(sprite="LV_White")]),
        node("txtName", [rt((0, -70), (170, 36)),
                         {"type": "Text", "text": "", "fontSize": 22, "alignment": "MiddleCenter", "color": PAPER,
                          "raycastTarget": False}]),
    ])


def main():
    os.makedirs(UI, exist_ok=True)
    with open(os.path.join(UI, "SkillUI.json"), "w", encoding="utf-8") as f:
        json.dump(skill_ui(), f, ensure_ascii=False, indent=2)
        f.write("\n")
    print("gen_skill_templates: SkillUI")


if __name__ == "__main__":
    main()
