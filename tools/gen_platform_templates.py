#!/usr/bin/env python3
"""Writes the object templates of the platform services under content/ui/: the list of mails (MailBox) with
its cell (MailItemUI, inside the list), the detail form of one mail (MailInfo) and the recommended titles
(GoodGameRec, its list item RecommendItem inside it), and their catalog part content/catalog.d/platform.json.
Every localized text's key is its template path; --keys prints the keys and their texts for the scene
dictionaries.
Run from anywhere:  python3 tools/gen_platform_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (  # noqa: E402
    INK, PAPER, button, form_root, image, label, loc, node, rt, stretch, text, text_button)

TOP = ((0, 1), (1, 1), (0.5, 1))
LETTER = "#EFE2C2"


def dim_button():
    # Takes the taps around the panel; it does nothing.
    return node("Bkg", [stretch(), image("#000000A0", raycast=True), button()])


def mail_cell():
    # Laid out by the list: the whole content width, its own height as the list's cell size.
    return {"name": "MailItemUI", "active": False,
            "components": [rt((0, 0), (0, 150), *TOP), image("#00000000")],
            "children": [
                node("Rim", [stretch(), image(LETTER)], [
                    node("ReadState", [rt((-350, 0), (90, 90)), image()]),
                    node("Title", [rt((-60, 25), (440, 56)), text("", 30, INK, "MiddleLeft")]),
                    node("Date", [rt((-60, -35), (440, 40)), text("", 24, "#6B5A45", "MiddleLeft")]),
                    node("Award", [rt((320, 0), (110, 110))], [
                        node("AwardRim", [stretch(), image()]),
                        node("AwardIcon", [rt((0, 0), (84, 84)), image()]),
                    ]),
                    # Over the whole cell: a tap anywhere opens the mail.
                    node("ClickArea", [stretch(), image("#00000000", raycast=True), button(),
                                       {"type": "MeantToOverlap"}]),
                ]),
            ]}


def mail_box():
    f = "MailBox"
    return form_root(f, [
        dim_button(),
        node("Rim", [rt((0, 0), (920, 1500)), image("#2E251B", raycast=True)], [
            label("Title", f, "Rim/Title", "邮件", "郵件", (0, 690), (400, 70), 40),
            node("ItemsPartPart", [rt((0, 0), (860, 1180)),
                                   {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                    "movementType": "Clamped", "content": "Rim/ItemsPartPart/Viewport/MailContent"},
                                   {"type": "RectMask2D"}, image("#00000040", raycast=True)], [
                node("Viewport", [stretch()], [node("MailContent", [rt((0, 0), (0, 1180), *TOP)])]),
                mail_cell(),
            ]),
            text_button("QuickDelete", f, "Rim/QuickDelete", "一键领取", "一鍵領取", (0, -670), (300, 80), 30),
        ]),
        # On the panel's corner, drawn after it.
        text_button("Close", f, "Close", "关闭", "關閉", (380, 690), (120, 64), 26, "#5A4A3A"),
    ])


def mail_info():
    f = "MailInfo"
    return form_root(f, [
        dim_button(),
        node("Rim", [rt((0, 0), (860, 1100)), image(LETTER, raycast=True)], [
            node("Titile", [rt((0, 470), (640, 70)), text("", 36, INK)]),
            node("ContentSV", [rt((0, 80), (760, 620)), image("#00000010")], [
                node("Scroll View", [stretch(),
                                     {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                      "movementType": "Clamped",
                                      "content": "Rim/ContentSV/Scroll View/Viewport/ContentInfo"},
                                     {"type": "RectMask2D"}], [
                    node("Viewport", [stretch()], [
                        node("ContentInfo", [rt((0, 0), (-20, 620), *TOP), text("", 28, INK, "UpperLeft")]),
                    ]),
                ]),
            ]),
            node("RewardRim", [rt((0, -330), (140, 140)), image()], [
                node("RewardIcon", [rt((0, 0), (108, 108)), image()]),
            ]),
            node("Get", [rt((0, -470), (280, 84)), image("#B8432F", raycast=True), button()], [
                node("GetText", [stretch(), text("", 30, PAPER)]),
            ]),
        ]),
        text_button("Close", f, "Close", "关闭", "關閉", (350, 500), (120, 64), 26, "#5A4A3A"),
    ])


def recommend_item():
    # Filled from the listing service's reply; texts are plain.
    return {"name": "RecommendItem", "active": False,
            "components": [rt((0, 0), (0, 260), *TOP), image("#3A2E22")],
            "children": [
                node("Icon", [rt((-330, 20), (160, 160)), image()]),
                node("Load", [rt((-330, 20), (160, 160)), image("#5A4A3A")],
                     [node("Text", [stretch(), loc("GoodGameRec/Load/Text", "载入中", "載入中", 24, PAPER)])]),
                node("GroupTxt", [rt((40, 20), (520, 220))], [
                    node("Name", [rt((0, 80), (520, 50)), text("", 30, PAPER, "MiddleLeft")]),
                    node("Desc", [rt((0, 30), (520, 40)), text("", 22, PAPER, "MiddleLeft")]),
                    node("ScoreAndDesc", [rt((0, -15), (520, 40))], [
                        node("Desc", [rt((-80, 0), (360, 40)), text("", 20, "#B8A98A", "MiddleLeft")]),
                        node("ScoreIcon", [rt((200, 0), (40, 40)), image("#C9A45C")],
                             [node("Score", [rt((50, 0), (60, 40)), text("", 22, PAPER, "MiddleLeft")])]),
                    ]),
                    node("Tags", [rt((0, -70), (520, 44)),
                                  {"type": "HorizontalLayoutGroup", "spacing": 10, "childControlWidth": False,
                                   "childControlHeight": False, "childForceExpandWidth": False}],
                         [node("Tag", [rt((0, 0), (110, 40)), image("#5A4A3A")],
                               [node("Text", [stretch(), text("", 20, PAPER)])])]),
                ]),
                node("DownAndView", [rt((-330, -100), (200, 40))],
                     [node("View", [stretch(), text("", 20, "#B8A98A")])]),
                node("Download", [rt((370, -70), (140, 64)), image("#B8432F", raycast=True), button()],
                     [node("Text", [stretch(), loc("GoodGameRec/Download/Text", "下载", "下載", 26, PAPER)])]),
            ]}


def good_game_rec():
    f = "GoodGameRec"
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000A0", raycast=True)]),
        node("Rim", [rt((0, 0), (960, 1500)), image("#2E251B", raycast=True)], [
            label("Title", f, "Rim/Title", "精品推荐", "精品推薦", (0, 690), (400, 70), 40),
        ]),
        node("Recommend", [rt((0, -30), (900, 1320)),
                           {"type": "ScrollRect", "horizontal": False, "vertical": True, "movementType": "Clamped",
                            "content": "Recommend/Viewport/Content"},
                           {"type": "RectMask2D"}, image("#00000040", raycast=True)], [
            node("Viewport", [stretch()], [
                node("Content", [rt((0, 0), (0, 1320), *TOP),
                                 {"type": "VerticalLayoutGroup", "spacing": 10, "childControlWidth": True,
                                  "childControlHeight": False, "childForceExpandWidth": True,
                                  "childForceExpandHeight": False}]),
            ]),
            recommend_item(),
        ]),
        text_button("Close", f, "Close", "关闭", "關閉", (400, 690), (120, 64), 26, "#5A4A3A"),
    ])


TEMPLATES = {"MailBox": mail_box, "MailInfo": mail_info, "GoodGameRec": good_game_rec}
FORMS = ("MailBox", "MailInfo", "GoodGameRec")


def main():
    bag.write_templates(TEMPLATES, FORMS, "platform")


if __name__ == "__main__":
    main()
