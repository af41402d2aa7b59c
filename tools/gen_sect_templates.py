#!/usr/bin/env python3
"""Writes the object templates of the sect screen and the mission board under content/ui/: the sect window
(SectWnd, both faces), the sect hall (SectHallPanel) and the mission board (MissionWnd), and their catalog
list content/catalog.d/sectwnd.json. Every localized text's key is its template path; --keys prints the
keys and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_sect_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (GOLD, INK, PAPER, button, dim, form_root, hidden, image, loc, node, rt,  # noqa: E402
                               stretch, text)

TOP = ((0.5, 1), (0.5, 1), (0.5, 1))


def vlayout(spacing):
    return {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
            "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
            "childForceExpandHeight": False}


def fitter():
    return {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}


def scroll_view(name, path, content, pos, size, content_width, children=()):
    view = node(name, [rt(pos, size), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                       "movementType": "Clamped", "content": f"{path}/Viewport/{content}"}],
                [node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)],
                      [node(content, [rt((0, 0), (content_width, 0), *TOP), vlayout(12), fitter()])])])
    view["children"].extend(children)
    return view


def labelled(name, path, simplified, traditional, pos, size, fill, font=28, sprite=None):
    return node(name, [rt(pos, size), image(fill, sprite=sprite, raycast=True), button()],
                [node("Text", [stretch(), loc(f"{path}/Text", simplified, traditional, font)])])


# ------------------------------------------------------------------ sect window


def out_sect():
    f = "SectWnd/OutSect"
    timer = hidden(node("RefreshTimer", [rt((0, -229), (300, 300)), image("#1C1611C0", sprite="HeiQuan")], [
        node("Hei_Quan", [stretch(), image("#FFFFFF", sprite="HeiQuan")]),
        node("TimeDes", [rt((0, 40), (260, 44)), text("", 26, PAPER)]),
        node("Timer", [rt((0, -20), (260, 50)), text("", 30, GOLD)]),
    ]))
    find = hidden(node("FindSect", [rt((0, -229), (260, 260)), image(sprite="Xun", raycast=True), button()], [
        node("Xun_Quan", [rt((0, 0), (300, 300)), image(sprite="XunQuan")]),
    ]))
    refresh = labelled("RefreshSect", f"{f}/PreviousSView/RefreshSect", "更换宗门", "更換宗門", (535, -330),
                       (240, 76), "#8A6630", 28)
    candidates = hidden(scroll_view("PreviousSView", "OutSect/PreviousSView", "PreviousContent", (-170, 60),
                                    (700, 820), 660, [refresh]))
    character = node("Character", [rt((370, 170), (240, 340)), image(sprite="SectGuide")], [
        node("RefreshTime", [rt((0, 250), (320, 130)), image("#F2E6C8E8")], [
            node("Time", [rt((0, 0), (290, 110)), text("", 24, INK)]),
        ]),
    ])
    return node("OutSect", [stretch()], [
        node("Bkg", [rt((0, 60), (1080, 840)), image("#241C2A")]),
        node("Content", [stretch()], [timer, find]),
        candidates,
        character,
    ])


def facility(name, button_name, lv_name, build_name, pos, kind, simplified, traditional):
    f = f"SectWnd/InSect/InSectBkg/{name}/{button_name}"
    return node(name, [rt(pos, (260, 220))], [
        node(build_name, [rt((0, 35), (180, 147)), image(sprite=f"house_{kind}_0")]),
        node(button_name, [rt((0, -80), (240, 60)), image("#8A6630", raycast=True), button()], [
            node("Title", [rt((-50, 0), (130, 56)), loc(f"{f}/Title", simplified, traditional, 24)]),
            node(lv_name, [rt((65, 0), (100, 56)), text("", 22, GOLD)]),
        ]),
    ])


def in_sect():
    f = "SectWnd/InSect"
    left = node("LeftInfoBkg", [rt((-300, 200), (440, 520)), image(sprite="ZhongLiMianBan")], [
        node("Name", [rt((0, 215), (400, 56)), text("", 34, GOLD)]),
        node("LeftSectImg", [rt((0, 130), (400, 120))], [
            node("SectImg", [rt((-110, 0), (110, 110)), image(sprite="SectLevel_0")]),
            node("SectLv", [rt((60, 0), (220, 50)), text("", 28, PAPER, "MiddleLeft")]),
        ]),
        node("SectContribution", [rt((0, 45), (400, 44)), text("", 24, PAPER)]),
        node("EntryTitle", [rt((0, -5), (400, 40)), loc(f"{f}/LeftInfoBkg/EntryTitle", "宗门加成", "宗門加成", 24, GOLD)]),
        node("BuffInfoList", [rt((0, -130), (390, 200)), text("", 22, PAPER, "UpperLeft")]),
    ])
    hall = node("InSectBkg", [rt((230, 200), (600, 520)), image("#2E251BE0")], [
        facility("Library", "btnLibrary", "LibraryLv", "LibraryBuild", (-150, 140), 2, "藏宝阁", "藏寶閣"),
        facility("Mission", "btnMission", "MissionLv", "MissionBuild", (150, 140), 1, "任务堂", "任務堂"),
        facility("Challenge", "btnChallenge", "ChallengeLv", "ChallengeBuild", (-150, -80), 0, "宗门大殿", "宗門大殿"),
        facility("SecretArea", "btnSecretArea", "SecretAreaLv", "SecretBuild", (150, -80), 3, "秘境", "秘境"),
        node("Fairyland", [rt((0, -226), (300, 50))], [
            labelled("btnFairyland", f"{f}/InSectBkg/Fairyland/btnFairyland", "宗门福地", "宗門福地", (0, 0),
                     (300, 50), "#3E6E4A", 24),
        ]),
    ])
    area = dict(rt((0, -250), (1080, 180)), localScale=[0.6, 0.6, 1])
    return hidden(node("InSect", [stretch()], [
        node("Bkg", [rt((0, 60), (1080, 840)), image("#241C2A")]),
        left,
        hall,
        labelled("Defection", f"{f}/Defection", "脱离宗门", "脫離宗門", (-300, -110), (260, 70), "#6E3A2E", 26),
        node("Effect", [rt((230, -110), (560, 40)), text("", 22, PAPER)]),
        # The tokens drift across the page by design.
        node("DoArea", [area, {"type": "MeantToOverlap"}]),
        node("ReadyArea", [dict(area), {"type": "MeantToOverlap"}]),
    ]))


def sect_wnd():
    return form_root("SectWnd", [out_sect(), in_sect()])


# ------------------------------------------------------------------ sect hall


def sect_hall():
    f = "SectHallPanel"
    return form_root(f, [
        dim(),
        node("Content", [rt((0, 80), (820, 720)), image("#2E251B", raycast=True)], [
            node("Title", [rt((0, 290), (400, 100)), image(sprite="BiaoTi_ZMDT")]),
            node("SectDetail", [rt((-190, -40), (300, 360)), image(sprite="ZongMenXiangQing", raycast=True), button()],
                 [node("Text", [rt((0, -220), (300, 50)), loc(f"{f}/Content/SectDetail/Text", "宗门详情", "宗門詳情",
                                                               28, PAPER)])]),
            node("SectMember", [rt((190, -40), (300, 360)), image(sprite="ZongMenChengYuan", raycast=True), button()],
                 [node("Text", [rt((0, -220), (300, 50)), loc(f"{f}/Content/SectMember/Text", "宗门成员", "宗門成員",
                                                               28, PAPER)])]),
        ]),
        labelled("Close", f"{f}/Close", "关闭", "關閉", (0, -360), (240, 80), "#5A4A3A", 30),
    ])


# ------------------------------------------------------------------ mission board


def mission_wnd():
    f = "MissionWnd/MissionPanel/Rim"
    tab = lambda name, simplified, traditional, x, sprite, active=True: (  # noqa: E731
        (lambda n: n if active else hidden(n))(
            labelled(name, f"{f}/{name}", simplified, traditional, (x, 300), (200, 64), "#FFFFFF", 26, sprite)))
    # Two cards show whole; the tokens' field lies below the panel.
    rim = node("Rim", [rt((0, 145), (1040, 670)), image("#2E251BE8", raycast=True)], [
        tab("NormalMission", "差事", "差事", -400, "Btn_Red_Small"),
        tab("SectMission", "宗门差事", "宗門差事", -190, "Btn_Black_Small", False),
        tab("RushMission", "急活", "急活", 20, "Btn_Black_Small", False),
        node("CanDoNum", [rt((330, 300), (320, 50)), text("", 26, PAPER, "MiddleRight")]),
        scroll_view("MissionView", "MissionPanel/Rim/MissionView", "Content", (0, -5), (1000, 520), 660),
        # On the rush tab the job's description stands under the time left.
        node("RefreshTime", [rt((-180, -285), (560, 30)), text("", 24, PAPER, "MiddleLeft")]),
        hidden(node("RushJobDesc", [rt((-100, -313), (720, 28)), text("", 22, GOLD, "MiddleLeft")])),
        labelled("ADRefresh", f"{f}/ADRefresh", "看视频刷新", "看視頻刷新", (370, -303), (240, 56), "#8E2E2A", 24),
    ])
    # Tokens drift up to 375 above their line; at this size they stay between the panel and the notes.
    area = dict(rt((0, -350), (1080, 180)), localScale=[0.5, 0.5, 1])
    return form_root("MissionWnd", [
        node("Bkg", [rt((0, 0), (1080, 960)), image("#241C2A")]),
        node("MissionPanel", [stretch()], [rim]),
        node("DoArea", [area, {"type": "MeantToOverlap"}]),
        node("ReadyArea", [dict(area), {"type": "MeantToOverlap"}]),
    ])


TEMPLATES = {"SectWnd": sect_wnd, "SectHallPanel": sect_hall, "MissionWnd": mission_wnd}


def main():
    bag.write_templates(TEMPLATES, TEMPLATES, "sectwnd")


if __name__ == "__main__":
    main()
