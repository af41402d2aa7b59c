#!/usr/bin/env python3
"""Writes the object templates of the sect's panels under content/ui/: the members (SectChallengePanel with
its header line SectPosLine and holder row SectPositionUI), the details (SectInfoDetail), the building panel
(SectBuildPanel, its note line SectNoteCell) and the facilities (SectFacilityPanel, cards SectFacility), and their catalog list
content/catalog.d/sectpanels.json. Every localized text's key is its template path; --keys prints the keys
and their texts for the scene dictionaries.
Run from anywhere:  python3 tools/gen_sect_panel_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_bag_templates import (GOLD, PAPER, button, image, loc, node, rt, stretch, text,  # noqa: E402
                               write_templates)
from gen_bag_templates import form_root, hidden  # noqa: E402

TOP = ((0.5, 1), (0.5, 1), (0.5, 1))
# Items the panel stacks itself: hung from the top, placed by their centre.
ITEM = ((0.5, 1), (0.5, 1), (0.5, 0.5))


def listed_view(name, content, pos, size, width):
    # Items are placed by the panel from the top down; the box grows with them.
    return node(name, [rt(pos, size), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                       "movementType": "Clamped", "content": f"{name}/Viewport/{content}"}],
                [node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)],
                      [node(content, [rt((0, 0), (width, 0), *TOP)])])])


# ------------------------------------------------------------------ members


def challenge_panel():
    view = listed_view("SectPositionView", "SectPosContent", (0, -40), (900, 1300), 860)
    view["components"].insert(1, image("#2E251BF4", raycast=True))
    view["children"].insert(0, node("Title", [rt((0, 580), (400, 100)), image(sprite="BiaoTi_ZMDT")]))
    view["children"][1]["components"][0] = rt((0, -60), (880, 1140))
    return form_root("SectChallengePanel", [
        node("CloseSectPosBkg", [stretch(), image("#000000A0", raycast=True), button()]),
        view,
    ])


def pos_line():
    return node("SectPosLine", [rt((0, 0), (860, 64), *ITEM), image("#5A4630")], [
        node("SectPosName", [rt((-300, 0), (240, 56)), text("", 30, GOLD, "MiddleLeft")]),
        node("Arrow", [rt((380, 0), (40, 40)), image(sprite="DialogArrow")]),
        node("ClickArea", [stretch(), image("#00000001", raycast=True), button()]),
    ])


def position_row():
    f = "SectPositionUI"
    return node("SectPositionUI", [rt((0, 0), (820, 170), *ITEM), image("#3A3024")], [
        node("IconRimBkg", [rt((-320, 0), (130, 130)), image("#1C1611")], [
            node("HeadIcon", [rt((0, 0), (120, 120)), image(sprite="HeadPicture_0_0")]),
        ]),
        node("Name", [rt((-70, 50), (340, 46)), text("", 30, PAPER, "MiddleLeft")]),
        node("LvBkg", [rt((-70, 5), (340, 40))], [
            node("Lv", [stretch(), text("", 22, GOLD, "MiddleLeft")]),
        ]),
        node("Salary", [rt((-70, -40), (340, 36)), text("", 22, PAPER, "MiddleLeft")]),
        node("ChallengeNeed", [rt((265, 45), (250, 44)), text("", 22, PAPER)]),
        node("Challenge", [rt((265, -25), (200, 70)), image("#8E2E2A", raycast=True), button()], [
            node("Text", [stretch(), loc(f"{f}/Challenge/Text", "挑战", "挑戰", 28)]),
        ]),
    ])


def rich(t):
    t["supportRichText"] = True
    return t


# The stand point's colour tag paints "中立" black: a light rim lets it read on the dark panel.
def stand_line(size, font):
    return [rt(*size), rich(text("", font, PAPER, "MiddleLeft")),
            {"type": "Outline", "effectColor": "#E8DCC0", "effectDistance": [1, -1]}]


def canvas_group():
    return {"type": "CanvasGroup", "alpha": 1}


def slider(path_name="SectLevelSlider", pos=(0, 0), width=560):
    return node(path_name, [rt(pos, (width, 28)), image("#1C1611")], [
        node("CountFill", [stretch(), dict(image("#D9A441"), imageType="Filled", fillMethod="Horizontal", fillAmount=0.0)]),
    ])


def btn(name, path, simplified, traditional, pos, size, fill="#8A6630", font=28, text_name="Text"):
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node(text_name, [stretch(), loc(f"{path}/{text_name}", simplified, traditional, font)])])


def plain_btn(name, pos, size, fill, label_name, font=26):
    # The label is written by the panel.
    return node(name, [rt(pos, size), image(fill, raycast=True), button()],
                [node(label_name, [stretch(), text("", font, PAPER)])])


# ------------------------------------------------------------------ details


def info_detail():
    f = "SectInfoDetail"
    return form_root(f, [
        node("SectInfoDetailMask", [stretch(), image("#000000A0", raycast=True), button()]),
        node("Panel", [rt((0, 40), (940, 1300)), image("#2E251BF4", raycast=True)]),
        node("Title", [rt((0, 630), (400, 100)), image(sprite="BiaoTi_ZMXQ")]),
        node("LeftSectImg", [rt((-260, 420), (360, 260))], [
            node("SectImg", [rt((0, 30), (170, 170)), image(sprite="SectLevel_0")]),
            node("SectLv", [rt((0, -90), (300, 50)), text("", 30, GOLD)]),
        ]),
        node("SectAttr", [rt((170, 420), (500, 300))], [
            node("SectName", [rt((0, 120), (480, 56)), text("", 36, GOLD, "MiddleLeft")]),
            node("SectAttr", stand_line(((0, 65), (480, 44)), 24)),
            node("SectAttrDetail", [rt((0, -60), (480, 180)), text("", 22, PAPER, "UpperLeft")]),
        ]),
        node("SectStandPoint", [rt((0, 140), (860, 200)),
                                {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                                 "childControlWidth": False, "childControlHeight": False,
                                 "childForceExpandWidth": False, "childForceExpandHeight": False}]),
        node("SectLevelUp", [rt((0, -250), (860, 480))], [
            node("CurLevel", [rt((0, 190), (800, 50)), text("", 30, GOLD)]),
            slider(pos=(0, 130), width=700),
            node("ContributionDesc", [rt((0, 40), (800, 110)), text("", 22, PAPER)]),
            btn("BuildBtn", f"{f}/SectLevelUp/BuildBtn", "宗门建设", "宗門建設", (-200, -110), (300, 90)),
            node("FacilityBtn", [rt((200, -110), (300, 90)), image("#3E6E4A", raycast=True), button()], [
                node("Text", [stretch(), loc(f"{f}/SectLevelUp/FacilityBtn/Text", "宗门设施", "宗門設施", 28)]),
                node("BuildResourceTip", [rt((140, 35), (30, 30)), image("#E04A3A")]),
            ]),
        ]),
        btn("Close", f"{f}/Close", "关闭", "關閉", (0, -540), (240, 80), "#5A4A3A", 30),
    ])


# ------------------------------------------------------------------ building


def build_panel():
    f = "SectBuildPanel"
    notes = node("SectEvent", [rt((0, 160), (880, 300)), image("#1C1611")], [
        node("Cotent", [stretch()], [
            node("Scroll View", [stretch(), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                             "movementType": "Clamped",
                                             "content": "SectEvent/Cotent/Scroll View/Viewport/NoteContent"}], [
                node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)], [
                    node("NoteContent", [rt((0, 0), (840, 0), *TOP),
                                         {"type": "VerticalLayoutGroup", "spacing": 6, "childAlignment": "UpperCenter",
                                          "childControlWidth": False, "childControlHeight": False,
                                          "childForceExpandWidth": False, "childForceExpandHeight": False},
                                         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
                ]),
            ]),
        ]),
    ])
    donate = node("Donate", [rt((0, -260), (880, 300)), canvas_group()], [
        node("DonateTypeContent", [stretch()], [
            node("CoinType", [rt((-290, 0), (260, 200)), image("#8A6630", raycast=True), button()],
                 [node("CoinTypeTitle", [rt((0, 0), (240, 180)), text("", 24, PAPER)])]),
            node("QiType", [rt((0, 0), (260, 200)), image("#3E6E4A", raycast=True), button()],
                 [node("QiTypeTitle", [rt((0, 0), (240, 180)), text("", 24, PAPER)])]),
            node("RenownType", [rt((290, 0), (260, 200)), image("#6E3A2E", raycast=True), button()],
                 [node("RenownTypeTitle", [rt((0, 0), (240, 180)), text("", 24, PAPER)])]),
        ]),
    ])
    promotion = node("PromotionArea", [rt((0, -260), (880, 300)), canvas_group()], [
        node("PromotionDesc", [rt((0, 70), (840, 100)), text("", 26, PAPER)]),
        plain_btn("Promotion", (0, -70), (360, 90), "#8E2E2A", "PromotionBtnText", 28),
    ])
    stand = node("DevelopStandPoint", [rt((0, -260), (880, 300)), canvas_group()], [
        node("Desc", [rt((0, 100), (840, 60)), loc(f"{f}/DevelopStandPoint/Desc", "择定宗门的发展方向", "擇定宗門的發展方向", 26)]),
        node("SelectStandPoint", [rt((0, -40), (880, 200))], [
            btn("JusticeSectDevelopStand", f"{f}/DevelopStandPoint/SelectStandPoint/JusticeSectDevelopStand",
                "正道", "正道", (-290, 0), (240, 110), "#2F6F86"),
            btn("NormalDevelopStand", f"{f}/DevelopStandPoint/SelectStandPoint/NormalDevelopStand",
                "中立", "中立", (0, 0), (240, 110), "#6A6A6A"),
            btn("EvilDevelopStand", f"{f}/DevelopStandPoint/SelectStandPoint/EvilDevelopStand",
                "魔道", "魔道", (290, 0), (240, 110), "#8E2E2A"),
        ]),
    ])
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000A0", raycast=True)]),
        node("Panel", [rt((0, 40), (940, 1360)), image("#2E251BF4", raycast=True)]),
        node("Title", [rt((0, 660), (400, 100)), image(sprite="BiaoTi_ZMXQ")]),
        node("SectImg", [rt((-300, 500), (260, 220))], [
            node("SectIcon", [rt((0, 25), (150, 150)), image(sprite="SectLevel_0")]),
            node("SectLv", [rt((0, -85), (240, 44)), text("", 28, GOLD)]),
        ]),
        node("SectDetail", [rt((130, 500), (600, 260))], [
            node("SectName", [rt((0, 100), (580, 50)), text("", 34, GOLD, "MiddleLeft")]),
            node("SectAttr", stand_line(((0, 50), (580, 40)), 24)),
            node("SectDetailInfo", [rt((0, 5), (580, 40)), text("", 24, PAPER, "MiddleLeft")]),
            slider(pos=(0, -35), width=580),
            node("State", [rt((0, -95), (580, 60))], [
                node("StateDesc", [stretch(), text("", 22, PAPER, "MiddleLeft")]),
            ]),
        ]),
        notes,
        donate,
        hidden(promotion),
        hidden(stand),
        btn("Return", f"{f}/Return", "返回", "返回", (-150, -560), (240, 80), "#5A4A3A", 30),
        btn("Close", f"{f}/Close", "关闭", "關閉", (150, -560), (240, 80), "#5A4A3A", 30),
    ])


def note_cell():
    return node("SectNoteCell", [rt((0, 0), (840, 40)), text("", 22, PAPER, "MiddleLeft")])


# ------------------------------------------------------------------ facilities


def facility_panel():
    f = "SectFacilityPanel"
    view = node("ScrollView", [rt((0, 0), (900, 1000)), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                                         "movementType": "Clamped",
                                                         "content": "ScrollView/Viewport/Facilities"}], [
        node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)], [
            node("Facilities", [rt((0, 0), (880, 0), *TOP),
                                {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter",
                                 "childControlWidth": False, "childControlHeight": False,
                                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                                {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
        ]),
    ])
    return form_root(f, [
        node("Bkg", [stretch(), image("#000000A0", raycast=True)]),
        node("Panel", [rt((0, 40), (940, 1360)), image("#2E251BF4", raycast=True)]),
        node("Title", [rt((0, 660), (400, 100)), image(sprite="BiaoTi_ZMXQ")]),
        node("BuildPoints", [rt((-200, 560), (440, 50))], [
            node("BuildPoints", [stretch(), text("", 28, GOLD, "MiddleLeft")]),
        ]),
        btn("ResetBuildPoint", f"{f}/ResetBuildPoint", "看视频重置", "看視頻重置", (300, 560), (260, 64), "#8E2E2A", 24),
        view,
        btn("Return", f"{f}/Return", "返回", "返回", (-150, -560), (240, 80), "#5A4A3A", 30),
        btn("Close", f"{f}/Close", "关闭", "關閉", (150, -560), (240, 80), "#5A4A3A", 30),
    ])


def facility_card():
    f = "SectFacility"
    return node("SectFacility", [rt((0, 0), (880, 230)), image("#3A3024")], [
        node("FacilityIcon", [rt((-300, 0), (240, 220))], [
            node("FacilityLvIcon", [rt((0, 20), (180, 147)), image(sprite="house_0_0"), canvas_group()]),
            node("FacilityNameBkg", [rt((0, -85), (240, 44)), image("#1C1611")], [
                node("FacilityName", [rt((-50, 0), (130, 44)), text("", 22, PAPER)]),
                node("FacilityLv", [rt((65, 0), (100, 44)), text("", 22, GOLD), canvas_group()]),
            ]),
        ]),
        node("FacilityTitle", [rt((60, 60), (440, 50)), text("", 28, GOLD, "MiddleLeft")], [
            node("Desc", [rt((0, -80), (440, 100)), text("", 22, PAPER, "UpperLeft")]),
        ]),
        node("FacilityEffect", [rt((60, -60), (440, 40))]),
        node("UpGrade", [rt((340, 0), (160, 80)), image("#8A6630", raycast=True), button()], [
            node("Text", [stretch(), loc(f"{f}/UpGrade/Text", "升级", "升級", 28)]),
        ]),
    ])


FORMS = {"SectChallengePanel": challenge_panel, "SectInfoDetail": info_detail, "SectBuildPanel": build_panel,
         "SectFacilityPanel": facility_panel}
PREFABS = {"SectPosLine": pos_line, "SectPositionUI": position_row, "SectNoteCell": note_cell,
           "SectFacility": facility_card}


def main():
    write_templates({**FORMS, **PREFABS}, FORMS, "sectpanels")


if __name__ == "__main__":
    main()
