#!/usr/bin/env python3
"""Writes the object template of the tutorial guide (GuidePanel) under content/ui/, its catalog list and
the guide's block of both scene dictionaries. Every guide has its root under the form (hidden until the
guide is shown), its pages (the first one shown) and its buttons; every page text's key is its template
path. The Traditional texts go through opencc s2tw and the shared mends (tools/traditional.py).
Run from anywhere:  python3 tools/gen_guide_templates.py
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import GOLD, PAPER, button, image, node, rt, stretch  # noqa: E402
from gen_bag_templates import hidden  # noqa: E402
from traditional import to_traditional  # noqa: E402

ROOT = bag.ROOT
UI = bag.UI
FORM = "GuidePanel"
KEYS = []  # (key, Simplified)

RIM = "#2E251BF0"
FILL = "#8A6630"
CLEAR = "#00000000"


def loc(path, simplified, size=32, color=PAPER, align="MiddleCenter"):
    key = f"{FORM}/{path}"
    KEYS.append((key, simplified))
    return {"type": "LocalizedText", "LocalizationKey": key, "text": simplified, "fontSize": size,
            "alignment": align, "color": color, "raycastTarget": False}


def info(path, simplified, size=(780, 180), pos=(0, 50)):
    return node("Info", [rt(pos, size), loc(f"{path}/Info", simplified, 34, PAPER, "UpperLeft")])


def page(name, path, simplified, pos=(0, -300), size=(860, 340), children=(), shown=True):
    """A page: a rim with its text; `children` are its own buttons."""
    n = node(name, [rt(pos, size), image(RIM)], [info(f"{path}/{name}", simplified)] + list(children))
    return n if shown else hidden(n)


def text_button(name, path, simplified, pos, size=(300, 90), label=None):
    """A button with its label; a named label is the guide's to write, so it is plain text."""
    if label:
        shown = {"type": "Text", "text": simplified, "fontSize": 32, "alignment": "MiddleCenter", "color": PAPER,
                 "raycastTarget": False}
        return node(name, [rt(pos, size), image(FILL, raycast=True), button()], [node(label, [stretch(), shown])])
    return node(name, [rt(pos, size), image(FILL, raycast=True), button()],
                [node("Text", [stretch(), loc(f"{path}/{name}/Text", simplified, 32)])])


def toggle(name, path, pos):
    """A "do not show again" switch; off as laid out."""
    full = f"{path}/{name}"
    return node(name, [rt(pos, (300, 64)), image(CLEAR, raycast=True),
                       {"type": "Toggle", "isOn": False, "transition": "None", "graphic": f"{full}/Box/Check"}], [
        node("Box", [rt((-120, 0), (56, 56)), image("#3A4256")],
             [node("Check", [rt((0, 0), (40, 40)), image("#F2D27A")])]),
        node("Label", [rt((30, 0), (220, 56)), loc(f"{full}/Label", "不再提示", 28, GOLD, "MiddleLeft")]),
    ])


def guide_root(name, children):
    """A guide's whole layout; a clear catcher keeps taps from the forms beneath."""
    return hidden(node(name, [stretch(), image(CLEAR, raycast=True)], children))


def start_guide(name, start, simplified, extra=(), start_text="开始"):
    """A rim with its text and a start button (the mini-game guides)."""
    path = f"{name}/Rim"
    return guide_root(name, [
        node("Rim", [rt((0, 0), (900, 560)), image(RIM)], [
            info(path, simplified, (800, 300), (0, 80)),
            text_button(start, path, start_text, (0, -190)),
        ] + list(extra)),
    ])


def paged(name, holder, pages, next_name, next_label=None, next_text="继续", pos=(0, -300)):
    """A guide of several pages with its general next button under `holder`, beside the pages."""
    base = f"{name}/{holder}" if holder else name
    made = [page(p, base, t, pos, shown=i == 0) for i, (p, t) in enumerate(pages)]
    return made + [text_button(next_name, base, next_text, (pos[0], pos[1] - 240), label=next_label)]


def main_func():
    n = "MainFuncPanel"
    texts = [
        "欢迎踏上修仙之路。这里是你的主界面：上方是你的名号、境界、寿元与修为。",
        "山中岁月自行流转，一年又一年。寿元耗尽之时，便是此生终结，来世再续前缘。",
        "修炼是一切的根本。点击下方的按钮，去修炼界面看看你的修为。",
        "修炼时点击屏幕即可积累修为，修为圆满便能突破境界，寿元随之增长。",
        "宗门、洞府、灵树与种种奇遇都在山中等你，先从修炼和研习心法开始吧。",
    ]
    pages = []
    for i, t in enumerate(texts):
        extra = []
        if i == 2:
            extra = [node("XinfaEnterMask", [rt((0, -110), (320, 100)), image("#F2D27A40")]),
                     text_button("OpenXinfa", f"{n}/MainFuncStep{i}", "前往修炼", (0, -110))]
        pages.append(page(f"MainFuncStep{i}", n, t, (0, -300), shown=i == 0, children=extra))
    return guide_root(n, pages + [text_button("NextMainFunc", n, "继续", (0, -560))])


def learn_xinfa():
    n = "LearnXinfaPanel"
    texts = [
        "点击下方修炼，积累十点修为。",
        "修为已有小成。研习心法能让修炼事半功倍，打开心法研习看看。",
        "这里列出了你能研习的心法：品质越高，加成越强，所需修为与寿元也越多。",
        "选定一本心法，点击开始研习，便能将它习得。",
        "习得的心法会一直增加你的属性与修炼速度，境界越高，能习得的越多。",
        "修行之路漫长，愿你早日得道飞升。",
    ]
    extras = {
        0: [node("ClickScreenTip", [rt((0, -45), (600, 50))],
                 [node("ClickScreenText", [rt((0, 0), (600, 50)),
                                           {"type": "Text", "text": "", "fontSize": 30, "alignment": "MiddleCenter",
                                            "color": GOLD, "raycastTarget": False}])]),
            text_button("ClickPractice", f"{n}/XinfaStep0", "修炼", (0, -115), (280, 80))],
        1: [text_button("OpenLearnXinfa", f"{n}/XinfaStep1", "研习心法", (0, -110))],
        3: [text_button("StartLearn", f"{n}/XinfaStep3", "开始研习", (0, -110))],
    }
    pages = [page(f"XinfaStep{i}", n, t, (0, -300), shown=i == 0, children=extras.get(i, ()))
             for i, t in enumerate(texts)]
    nxt = text_button("LearnXinfaNext", n, "继续", (0, -560))
    # Closed on the practice page: the experience moves the guide on.
    nxt["components"][2]["interactable"] = False
    return guide_root(n, pages + [nxt])


def equip():
    n = "Equip"
    steps = [
        ("AirBag", "打开背包", "你得到了一件装备！打开背包看看吧。"),
        ("FirstEquip", "查看装备", "新得的装备放在背包里，点开它看看详情。"),
        ("Refine", "炼化装备", "装备可以炼化为你的洞府：它带着几块灵田，种下的灵药在那里生长。"),
        ("HomeEnter", "前往洞府", "你已有了自己的洞府，去那里看看吧。"),
    ]
    pages = [page(f"EquipStep_{i}", n, t, (0, -300), shown=i == 0,
                  children=[text_button(b, f"{n}/EquipStep_{i}", label, (0, -110))])
             for i, (b, label, t) in enumerate(steps)]
    # The click area lies under the pages: a tap beside them does nothing.
    return guide_root(n, [node("EquipClickArea", [stretch(), image(CLEAR, raycast=True), button()])] + pages)


def layouts():
    def cloud(i, text):
        return start_guide(f"CloudGame_{i}", f"StartCloudGame_{i}", text,
                           [toggle(f"FinishCloudGame_{i}Tog", f"CloudGame_{i}/Rim", (0, -90))])

    cloud_texts = {
        2: "第二重云境：在云雾中寻觅灵感，越快越好。",
        3: "第三重云境：守住阵眼，击退来犯的妖兽。",
        4: "第四重云境：踏云而行，不要从云端跌落。",
        5: "第五重云境：收集散落的灵光，避开雷云。",
        6: "第六重云境：记住星辰的次序，依次点亮它们。",
        7: "第七重云境：与云中妖王一战，连续点击助你出手。",
        8: "第八重云境：妖王的分身层出不穷，逐一击破。",
        9: "第九重云境：云路更加险峻，稳住身形。",
        10: "第十重云境：最后的试炼，拿出你的全部本领。",
    }
    roots = [
        start_guide("MonsterFight", "StartMonsterFight", "连续点击屏幕，助你更快地击败妖兽。"),
        start_guide("Dance", "StartDance", "跟随节奏点击落下的音符，舞出最美的身姿。"),
        start_guide("Inspiration", "StartInspiration", "在限定时间内找出相同的灵感，越快收获越多。"),
        learn_xinfa(),
        guide_root("Pet", [node("Content", [stretch()], paged("Pet", "Content", [
            ("PetStep0", "灵宠藏身于山林之中，留意它们留下的踪迹。"),
            ("PetStep1", "捉到的灵宠会陪你修行，记得照看它的心情。"),
        ], "FindPetNextPage", "FindPetNextInfo", "下一页"))]),
        main_func(),
        guide_root("Home", [node("Content", [stretch()], [
            page("HomeStep_0", "Home/Content", "这是你的洞府：灵田里可以种下灵草，灵草能炼成丹药。"),
            page("HomeStep_1", "Home/Content", "洞府的灵气越浓，修炼越快。闲时常回来照看吧。", shown=False),
        ]), text_button("HomeNextStep", "Home", "继续", (0, -540))]),
        start_guide("Survive", "StartSurvive",
                    "雷光一现，立刻点击下方的“抵挡”挡下天雷；每次出手后须调息片刻。撑过全部雷劫，便可破境。",
                    [toggle("FinishSurviveTog", "Survive/Rim", (0, -90))], start_text="渡劫"),
        guide_root("InSect", paged("InSect", None, [
            ("InSectStep_0", "你已拜入宗门。宗门按时发放俸禄，也有宗门任务可以领取。"),
            ("InSectStep_1", "为宗门出力能积累贡献，贡献足够便可晋升职位。"),
            ("InSectStep_2", "宗门之间亦有纷争，守护好你的宗门，它也会庇护你。"),
        ], "InSectNextPage")),
        guide_root("FindSect", [page("Rim", "FindSect", "这些是愿意收你入门的宗门，挑一个立场相合的加入吧。"),
                                text_button("FindSectNext", "FindSect", "知道了", (0, -540))]),
        equip(),
        guide_root("Tree", [node("Rim", [stretch()], paged("Tree", "Rim", [
            ("TreeStep_0", "灵树扎根于你的洞府，随着岁月慢慢成长。"),
            ("TreeStep_1", "浇水、除虫能让灵树茁壮，成熟之后便会结出灵果。"),
            ("TreeStep_2", "你还可以把物品埋在树下，来世再将它们取出。"),
        ], "TreeNextStep", "NextTreeInfo", "下一页"))]),
        guide_root("FindTree", [page("Rim", "FindTree", "你已踏入修行门径，山中一株灵树正等着有缘人。"),
                                text_button("OpenTreePanel", "FindTree", "前往灵树", (0, -540))]),
        guide_root("Fishing", [node("Content", [stretch()], paged("Fishing", "Content", [
            ("FishingStep0", "抛出鱼竿，耐心等待鱼儿上钩。"),
            ("FishingStep1", "浮漂一沉，便是鱼儿咬钩，及时收竿。"),
            ("FishingStep2", "钓到的鱼可以出售，稀有的还能换来宝物。"),
        ], "FishingNextPage", "FishingNextInfo", "下一页"))]),
        guide_root("FindSacrifice", [page("Rim", "FindSacrifice", "你已习得数本心法，可以去祭坛供奉，祈求神明赐福。"),
                                     text_button("OpenSacrificePanel", "FindSacrifice", "前往祭坛", (0, -540))]),
        start_guide("Sacrifice", "StartSacrifice", "献上灵石供奉神明，或得增益，或招惩罚。"),
        guide_root("FishingExtra", [
            page("FishingExtraStep0", "FishingExtra", "稀有的鱼会带来额外的挑战，收获也更丰厚。",
                 children=[text_button("NextFishingExtraFunc", "FishingExtra/FishingExtraStep0", "继续",
                                       (0, -110))]),
            page("FishingExtraStep1", "FishingExtra", "点击这里，开始额外的挑战。", shown=False,
                 children=[node("FishingExtraMask", [rt((0, -110), (320, 100)), image(CLEAR)],
                                [text_button("FishingExtraMask2", "FishingExtra/FishingExtraStep1/FishingExtraMask",
                                             "开始", (0, 0))])]),
        ]),
    ] + [cloud(i, cloud_texts[i]) for i in range(2, 11)] + [
        guide_root("CardBattle", [node("Rim", [stretch()], paged("CardBattle", "Rim", [
            ("CardBattleStep_0", "卡牌对决：每回合打出手中的卡牌，削减对手的气血。"),
            ("CardBattleStep_1", "合理搭配攻守之牌，方能克敌制胜。"),
        ], "CardBattleNextStep", "CardBattleNextStepInfo", "下一页"))]),
    ]
    return roots


def guide_panel():
    # The background lies under the roots; its dim shows for the guides that want it. A guide points over the
    # other forms on purpose.
    return {"name": FORM, "components": [stretch(), {"type": "Canvas"}, {"type": "MeantToOverlap"}],
            "children": [node("Bkg", [stretch(), image("#000000A0", raycast=True)])] + layouts()}


def write_dictionaries():
    simplified = "\n".join(s for _, s in KEYS)
    traditional = to_traditional(simplified).rstrip("\n").split("\n")
    assert len(traditional) == len(KEYS)
    for language, values in (("ChineseSimplified", [s for _, s in KEYS]), ("ChineseTraditional", traditional)):
        path = os.path.join(ROOT, "content", "localization", language, "LocalizationSceneDictionary.xml")
        with open(path, encoding="utf-8") as f:
            xml = f.read()
        lines = "".join(f'    <String Key="{k}" Value="{v}" />\n' for (k, _), v in zip(KEYS, values))
        block = f"    <!-- GuidePanel -->\n{lines}    <!-- end GuidePanel -->\n"
        # The block stays where it is, so the blocks after it keep their place; a first run appends it.
        pattern = re.compile(r"    <!-- GuidePanel -->\n.*?    <!-- end GuidePanel -->\n", re.S)
        if pattern.search(xml):
            xml = pattern.sub(lambda _: block, xml, count=1)
        else:
            xml = xml.replace("  </Dictionary>", block + "  </Dictionary>", 1)
        with open(path, "w", encoding="utf-8") as f:
            f.write(xml)


def main():
    with open(os.path.join(UI, FORM + ".json"), "w", encoding="utf-8") as f:
        json.dump(guide_panel(), f, ensure_ascii=False, indent=2)
        f.write("\n")
    assets = [{"address": f"ui/{FORM}", "labels": ["UIForms"], "type": "Template", "file": f"ui/{FORM}.json",
               "hash": "0" * 32}]
    with open(os.path.join(ROOT, "content", "catalog.d", "guide.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "main", "assets": assets}, f, ensure_ascii=False, indent=2)
        f.write("\n")
    keys = [k for k, _ in KEYS]
    assert len(keys) == len(set(keys)), "a scene key is written twice"
    write_dictionaries()


if __name__ == "__main__":
    main()
