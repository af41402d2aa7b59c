#!/usr/bin/env python3
"""Writes the object templates of the character window under content/ui/: the window (AttributeWnd), its
attribute row (AttrInfo), the super-equipment button (Shenqi), the half heart of a favour row
(HeartPart), the talent tag (TalentTag) and the detail panel of a talent or super-equipment piece
(TalentInfoPanel). Every localized text's key is its template path; --keys prints the keys and their texts for
the scene dictionaries.
Run from anywhere:  python3 tools/gen_character_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import (
    GOLD, INK, PAPER, button, form_root, image, label, loc, node, rt, stretch, text)  # noqa: E402

UI = bag.UI
F = "AttributeWnd"
ROW_H = 60


def own_canvas():
    # Drawn over the window on purpose: judged as a form of its own.
    return {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10150}


def group(alpha):
    return {"type": "CanvasGroup", "alpha": alpha}


def hlayout(spacing=12):
    return {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleLeft",
            "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
            "childForceExpandHeight": False}


def vlayout(spacing=2):
    return {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
            "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
            "childForceExpandHeight": False}


def field(name, child, pos, size=(460, 50), font=28, color=PAPER):
    return node(name, [rt(pos, size)], [node(child, [stretch(), text("", font, color, "MiddleLeft")])])


def scroll(name, path, content, size):
    top = ((0.5, 1), (0.5, 1), (0.5, 1))
    return node(name, [stretch(), {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                   "movementType": "Clamped", "content": f"{path}/{name}/Viewport/{content}"}],
                [node("Viewport", [stretch(), {"type": "RectMask2D"}, image("#00000001", raycast=True)],
                      [node(content, [rt((0, 0), size, *top), vlayout()])])])


def act_button(name, page, path_name, simplified, traditional, pos, fill="#6E4A2A", label_name="Text"):
    return node(name, [rt(pos, (280, 96)), image(fill, raycast=True), button()],
                [node(label_name, [stretch(), loc(f"{F}/{page}/{name}/{label_name}", simplified, traditional, 30)])])


def label_button(name, pos, label_name, fill="#6E4A2A"):
    # The window writes these labels itself.
    return node(name, [rt(pos, (280, 96)), image(fill, raycast=True), button()],
                [node(label_name, [stretch(), text("", 30)])])


SLOTS = [(-320, 60), (0, 60), (320, 60), (-320, -60), (0, -60), (320, -60)]


def pages():
    base = "Rim/Other/InterActBtn"
    p1 = f"{base}/Page1"
    p2 = f"{base}/Page2"
    p3 = f"{base}/Page3"
    page1 = node("Page1", [stretch(), group(1)], [
        act_button("P2_Talk", p1, "", "交谈", "交談", SLOTS[0]),
        act_button("DeadTalk", p1, "", "追思", "追思", SLOTS[0], "#4A4A5A"),
        act_button("P2_Gift", p1, "", "赠礼", "贈禮", SLOTS[1], "#3E6E4A"),
        act_button("P2_Conclusion", p1, "", "缔结关系", "締結關係", SLOTS[2], "#8A6630"),
        act_button("Link", p1, "", "更多", "更多", SLOTS[3], "#4A4038"),
        act_button("P2_Shuangxiu", p1, "", "双修", "雙修", SLOTS[4], "#8E2E5A"),
    ])
    fight = node("P2_Fight", [rt(SLOTS[1], (280, 96)), image("#8E2E2A", raycast=True), button()],
                 [node("Icon", [rt((-95, 0), (72, 72)), image(sprite="XuanZhan")]),
                  node("Text", [rt((30, 0), (180, 96)), text("", 30)])])
    page2 = node("Page2", [stretch(), group(0)], [
        label_button("Battle", SLOTS[0], "BattleText"),
        fight,
        act_button("Steal", p2, "", "偷窃", "偷竊", SLOTS[2], "#4A4A5A"),
        act_button("Lundao", p2, "", "论道", "論道", SLOTS[3], "#3E5A6E"),
        act_button("P2_Back", p2, "", "返回", "返回", SLOTS[5], "#4A4038"),
    ])
    page3 = node("Page3", [stretch(), group(0)], [
        label_button("P3_Baishi", SLOTS[0], "P3_BaishiText"),
        label_button("P3_Shoutu", SLOTS[1], "P3_ShoutuText"),
        label_button("P3_Sworn", SLOTS[2], "P3_SwornText"),
        label_button("P3_BloodDeed", SLOTS[3], "P3_BloodDeedText", "#8E2E5A"),
        act_button("P3_Back", p3, "", "返回", "返回", SLOTS[5], "#4A4038"),
    ])
    for p in (page2, page3):
        p["active"] = False
    return node("InterActBtn", [rt((0, -1360), (960, 240))], [page1, page2, page3])


def name_part(name, text_name, sex_name, tip_name):
    return node(name, [rt((130, 165), (460, 60))], [
        node(text_name, [rt((-30, 0), (400, 60)), text("", 36, PAPER, "MiddleLeft")]),
        node(sex_name, [rt((205, 0), (50, 50)), image("#00000040")],
             [node(tip_name, [stretch(), text("", 32, GOLD)])]),
    ])


def player_header():
    return node("Player", [rt((0, 620), (960, 420))], [
        node("PlayerRole", [rt((-340, 40), (220, 220)), image()]),
        field("Name", "PlayerName", (130, 165), (460, 60), 36),
        field("HighLv", "Lv", (130, 105), font=28, color=GOLD),
        field("PlayerSect", "PSectName", (130, 50)),
        field("TotalLife", "TotalLifeValue", (130, -5)),
        node("Talent", [rt((0, -170), (920, 70))], [node("TalentShow", [stretch(), hlayout()])]),
    ])


def other_header():
    p = f"{F}/Rim/Other"
    other = node("Other", [rt((0, 620), (960, 420))], [
        node("OtherRoleBkg", [rt((-340, 40), (240, 240)), image(sprite="TouXiangKuang")],
             [node("OtherRole", [rt((0, 0), (196, 196)), image()])]),
        name_part("OtherNamePart", "OtherName", "SexIcon", "SexIconTip"),
        name_part("PartnerNamePart", "PartnerName", "PartnerSexIcon", "PartnerSexIconTip"),
        field("HighLv", "OtherLv", (130, 105), font=28, color=GOLD),
        field("Sect", "OSectName", (130, 50)),
        node("Relationship", [rt((130, -5), (460, 50))], [
            node("Label", [rt((-175, 0), (110, 50)), loc(f"{p}/Relationship/Label", "好感", "好感", 28, GOLD, "MiddleLeft")]),
            node("FavValue", [rt((55, 0), (350, 50)), text("", 28, PAPER, "MiddleLeft")]),
        ]),
        pages(),
    ])
    other["active"] = False
    return other


def experience():
    p = f"{F}/Rim/Exp/PlayerExp/PlayerExpContent"
    death = node("DeathDes", [stretch()], [node("DeathDesText", [rt((0, 0), (920, 120)), text("", 26, PAPER, "MiddleLeft")])])
    death["active"] = False
    return node("Exp", [rt((0, 185), (960, 130)), image("#00000030")], [
        node("PlayerExp", [stretch()], [node("PlayerExpContent", [stretch()], [
            node("PlayerExpDetail", [rt((-240, 22), (460, 60))], [
                node("Label", [rt((-170, 0), (120, 60)), loc(f"{p}/PlayerExpDetail/Label", "修为", "修為", 28, GOLD, "MiddleLeft")]),
                node("PExpValue", [rt((60, 0), (340, 60)), text("", 30, PAPER, "MiddleLeft")]),
            ]),
            node("PlayerAutoAdd", [rt((240, 22), (460, 60))], [
                node("Label", [rt((-170, 0), (120, 60)), loc(f"{p}/PlayerAutoAdd/Label", "每年", "每年", 28, GOLD, "MiddleLeft")]),
                node("PExpAutoAddValue", [rt((60, 0), (340, 60)), text("", 30, PAPER, "MiddleLeft")]),
            ]),
            node("UnitTip", [rt((0, -38), (920, 40)), loc(f"{p}/UnitTip", "习得心法后，修为随岁月增长；勤加修炼可更快精进",
                                                          "習得心法後，修為隨歲月增長；勤加修煉可更快精進", 22, GOLD)]),
            death,
        ])]),
    ])


def attr_column():
    path = "Rim/Attr/PlayerAttr"
    return node("Attr", [rt((0, -265), (960, 730))], [
        node("PlayerAttr", [stretch()], [scroll("PlayerAttrScrollRect", path, "PlayerAttrContent", (960, 730))]),
        node("AttrDescIcon", [rt((462, 340), (48, 48)), image("#8A6630", raycast=True), button()],
             [node("Text", [stretch(), text("?", 32)])]),
    ])


def other_column():
    path = "Rim/OtherAttribute/OtherAttr"
    column = node("OtherAttribute", [rt((0, -300), (960, 500))], [
        node("OtherAttr", [stretch()], [scroll("OtherAttrScrollRect", path, "OtherAttrContent", (960, 500))]),
    ])
    column["active"] = False
    return column


def shenqi_area():
    p = f"{F}/Rim/Shenqi"
    return node("Shenqi", [rt((0, -720), (960, 130))], [
        node("Label", [rt((-410, 0), (120, 60)), loc(f"{p}/Label", "神器", "神器", 28, GOLD)]),
        node("Content", [rt((60, 0), (820, 120))],
             [node("Viewport", [stretch()], [node("ShenqiContent", [stretch(), hlayout(16)])])]),
    ])


def shenqi_box():
    box = node("ShenqiDes", [rt((0, -480), (800, 260)), own_canvas(), image("#2E251BF2", raycast=True), button()], [
        node("SqName", [rt((0, 80), (740, 50)), text("", 30, GOLD)]),
        node("SqDesc", [rt((0, -30), (740, 150)), text("", 24, PAPER, "UpperLeft")]),
    ])
    box["active"] = False
    return box


def talk_rim():
    rim = node("TalkRim", [stretch()], [
        node("LeftBkg", [rt((-300, 0), (200, 200))], [node("LeftBubblePos", [rt((0, 140), (10, 10))])]),
        node("RightBkg", [rt((300, 0), (200, 200))], [node("RightBubblePos", [rt((0, 140), (10, 10))])]),
    ])
    rim["active"] = False
    return rim


DESC_LINES = [
    ("修炼速度：功法与丹药带来的修为增速加成", "修煉速度：功法與丹藥帶來的修為增速加成"),
    ("点击收益：每次点击屏幕所得修为的加成", "點擊收益：每次點擊螢幕所得修為的加成"),
    ("灵石收益：每年所得灵石的加成", "靈石收益：每年所得靈石的加成"),
    ("寿元：尚余的岁月与每年的变化", "壽元：尚餘的歲月與每年的變化"),
    ("寿元增长：炼体或境界带来的寿元倍数", "壽元增長：煉體或境界帶來的壽元倍數"),
    ("寿元上限：今生寿元所能达到的极限", "壽元上限：今生壽元所能達到的極限"),
    ("立场：正、中、邪三道的倾向", "立場：正、中、邪三道的傾向"),
]


def desc_panel():
    p = f"{F}/AttrDescPanel/Bkg"
    lines = [label(f"Line{i}", F, f"AttrDescPanel/Bkg/Line{i}", s, t, (0, 230 - i * 80), (720, 70), 26, INK, "MiddleLeft")
             for i, (s, t) in enumerate(DESC_LINES)]
    panel = node("AttrDescPanel", [stretch(), own_canvas()], [
        node("AttrDescPanelMask", [stretch(), image("#00000080", raycast=True), button()]),
        node("Bkg", [rt((0, 0), (820, 900)), image(sprite="ShuoMingMianBan", raycast=True), button()],
             [label("Title", F, "AttrDescPanel/Bkg/Title", "属性说明", "屬性說明", (0, 364), (360, 56), 30, INK)] + lines
             + [label("Hint", F, "AttrDescPanel/Bkg/Hint", "点击任意处关闭", "點擊任意處關閉", (0, -380), (600, 40), 22, INK)]),
    ])
    panel["active"] = False
    return panel


def attribute_wnd():
    mask = node("Mask", [stretch(), image("#00000060", raycast=True), button()])
    mask["active"] = False
    return form_root(F, [
        node("Background", [stretch(), image("#000000C0", raycast=True)]),
        node("Rim", [rt((0, 0), (1000, 1760)), image("#2E251B", raycast=True)], [
            player_header(),
            other_header(),
            node("Renown", [rt((130, 560), (460, 50)), text("", 28, PAPER, "MiddleLeft")]),
            experience(),
            attr_column(),
            other_column(),
            shenqi_area(),
            shenqi_box(),
            talk_rim(),
        ]),
        node("btnReturn", [rt((420, 820), (120, 64)), image("#5A4A3A", raycast=True), button()],
             [node("Text", [stretch(), loc(f"{F}/btnReturn/Text", "返回", "返回", 28)])]),
        mask,
        node("TalentInfo", [stretch()]),
        desc_panel(),
    ])


def attr_info():
    visit = node("Visit", [rt((400, 0), (50, 50)), image("#8A6630", raycast=True), button()])
    visit["active"] = False
    hearts = node("Hearts", [rt((205, 0), (440, 52))], [node("Content", [stretch(), hlayout(0)])])
    hearts["active"] = False
    icon = node("Icon", [rt((-410, 0), (36, 36)), image()])
    icon["active"] = False
    return {"name": "AttrInfo", "components": [rt((0, 0), (860, ROW_H)), image("#00000030")], "children": [
        icon,
        node("Name", [rt((-205, 0), (410, 56)), text("", 28, GOLD, "MiddleLeft")]),
        # A light field, so the stand points' own colours read on it.
        node("ValueBkg", [rt((205, 0), (440, 52)), image("#E8DCC0")]),
        node("Value", [rt((200, 0), (420, 56)), text("", 26, INK, "MiddleRight")]),
        hearts,
        visit,
    ]}


def shenqi():
    return {"name": "Shenqi", "components": [rt((0, 0), (110, 110))], "children": [
        node("Rim", [stretch(), image(sprite="ItemRim_None")]),
        node("Icon", [rt((0, 0), (88, 88)), image(raycast=True), button()]),
    ]}


TAG_INK = "#232A3A"


def talent_tag_parts():
    # The rim sprite's circle at the left holds the icon; the name takes the band beside it.
    return [rt((0, 0), (210, 70)), image(sprite="TalentRim_0", raycast=True), button()], [
        node("Icon", [rt((-70, 0), (52, 52)), image()]),
        node("TalentName", [rt((25, 0), (130, 50)), text("", 26, TAG_INK)]),
    ]


def talent_tag():
    components, children = talent_tag_parts()
    return {"name": "TalentTag", "components": components, "children": children}


def talent_info_panel():
    components, children = talent_tag_parts()
    tag = node("TalentTag", [rt((0, 180), (210, 70))] + components[1:], children)
    sq = shenqi()
    sq["name"] = "Shenqi"
    sq["components"] = [rt((0, 170), (110, 110))]
    sq["active"] = False
    return {"name": "TalentInfoPanel", "components": [stretch(), own_canvas()], "children": [
        node("Bkg", [stretch(), image("#00000080", raycast=True), button()]),
        node("Rim", [rt((0, 0), (720, 520)), image(sprite="TalentInfoRim")], [
            tag,
            sq,
            node("TalentName", [rt((0, 100), (600, 56)), text("", 34, INK)]),
            node("TalentDesc", [rt((0, -105), (620, 250)), text("", 28, INK, "UpperLeft")]),
        ]),
    ]}


def heart_part():
    return {"name": "HeartPart", "components": [rt((0, 0), (20, 32)), image(sprite="HeartHalf")]}


TEMPLATES = {"AttributeWnd": attribute_wnd, "AttrInfo": attr_info, "Shenqi": shenqi, "HeartPart": heart_part,
             "TalentTag": talent_tag, "TalentInfoPanel": talent_info_panel}


def main():
    bag.write_templates(TEMPLATES)


if __name__ == "__main__":
    main()
