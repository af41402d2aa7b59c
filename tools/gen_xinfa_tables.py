import hashlib
import os
from tablegen import write_table

# Both language sets, under the tree this tool sits in.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
Q = ["White", "Blue", "Purple", "Orange", "Red"]
out = {}
out["XinfaRateConfig"] = {"Datas": [{"Quality": q, "Rate": r} for q, r in zip(Q, [50, 30, 14, 5, 1])]}
learn = []
for lv in range(12):
    # Higher levels shift weight toward the better qualities.
    w = [max(60 - lv * 4, 12), 25 + lv, 10 + lv * 2, 4 + lv, 1 + lv // 2]
    learn.append({"Lv": lv, "RateDatas": [{"Quality": q, "Rate": r} for q, r in zip(Q, w)]})
out["LearnXFQuaConfig"] = {
    "BaseItemList": learn,
    "RateNameDatas": [{"Name": n, "Rate": r} for n, r in
                      [("渺茫", 0), ("稀少", 0.05), ("寻常", 0.15), ("可期", 0.3), ("大有希望", 0.5)]],
}
out["XinfaUpgradeConfig"] = {
    "BaseItemList": [{"Quality": q, "BaseNeedMin": bmin, "BaseNeedMax": bmin * 1.5,
                      "UpgradeRateMin": rmin, "UpgradeRateMax": rmin + 0.2}
                     for q, bmin, rmin in zip(Q, [100, 300, 800, 2000, 5000], [1.2, 1.3, 1.4, 1.5, 1.6])],
    "UpgradeMaxLv": 10,
}
out["XinfaTemplateConfig"] = {"Datas": [
    {"Id": 1, "Name": "中正平和", "Rate": 50, "EntryAddRates": [{"Type": "Main", "Rate": 1}, {"Type": "Vice", "Rate": 1}, {"Type": "Extra", "Rate": 1}]},
    {"Id": 2, "Name": "主修精深", "Rate": 20, "EntryAddRates": [{"Type": "Main", "Rate": 1.3}, {"Type": "Vice", "Rate": 0.8}, {"Type": "Extra", "Rate": 0.9}]},
    {"Id": 3, "Name": "旁通百家", "Rate": 20, "EntryAddRates": [{"Type": "Main", "Rate": 0.8}, {"Type": "Vice", "Rate": 1.3}, {"Type": "Extra", "Rate": 1.1}]},
    {"Id": 4, "Name": "奇诡莫测", "Rate": 10, "EntryAddRates": [{"Type": "Main", "Rate": 0.9}, {"Type": "Vice", "Rate": 0.9}, {"Type": "Extra", "Rate": 1.5}]},
]}
out["TagConfig"] = {"Tags": ["攻伐", "护体", "长生", "聚财", "悟道", "炼器", "金行", "木行", "水行", "火行", "土行", "灵动", "厚重", "诡秘"]}
out["XinfaDescConfig"] = {"DescData": [{"Quality": q, "Desc": d} for q, d in zip(Q, [
    "坊间流传的粗浅心法，聊胜于无。",
    "小有门道的心法，勤修可得寸进。",
    "名门秘传的心法，运转周天自生玄妙。",
    "失传已久的上乘心法，修成者可傲视同侪。",
    "传说中的无上心法，一念通达天地。"])]}
# Attributes that can stand in an art's main or vice entries. Lifetime is given in years (a percentage of the
# yearly change of -1 rounds to nothing), and money, refining and spirit value start at 0, so their entries
# are flat amounts. A life's experience per year starts at 0 as well: the arts are what give it, so their
# experience-speed entries are flat years' experience, and the percentages of weather, sects and offerings
# multiply that. Only the gain per practice click (never below 1) takes a percentage.
ENTRY_ATTRS = ["Atk", "PracticeInc", "ExpIncSpeed", "Def", "HpLimit", "GoldEle", "WoodEle", "WaterEle",
               "FireEle", "EarthEle", "MoneyIncSpeed", "SpValueIncSpeed", "LifeTime", "RefineRate"]
PERCENT = {"PracticeInc"}
# Pets' experience entries stay percentages of what the arts give.
PET_PERCENT = {"PracticeInc", "ExpIncSpeed"}
# A step grows an entry by Min..Max: flat points, rounded down (a percent step of a small percentage would
# round down to nothing).
def growth(attr, scale, percent=PERCENT):
    base = 0.5 if attr in percent else 5
    return {"AttrType": attr, "EntryLvDatas": [
        {"Quality": q, "Min": max(1, round(base * scale * (i + 1), 2)),
         "Max": max(2, round(base * scale * (i + 1) * 2, 2)), "IsPercent": False} for i, q in enumerate(Q)]}
out["EntryLvUpConfig"] = {"EntryLvUpDatas": [growth(a, 1) for a in ENTRY_ATTRS],
                          "MainEntryLvDatas": [growth(a, 2) for a in ENTRY_ATTRS]}
# Pets' entries, their random ones (experience, money, lifetime) included.
out["PetEntryLvUpConfig"] = {"EntryLvUpDatas": [growth(a, 1.5, PET_PERCENT) for a in
                             ["Atk", "Def", "HpLimit", "GoldEle", "WoodEle", "WaterEle", "FireEle", "EarthEle",
                              "ExpIncSpeed", "MoneyIncSpeed", "LifeTime"]]}
EXTRA = [("MoneyIncSpeed", "灵石进账提升"), ("ExpIncSpeed", "修为增速提升"), ("LifeTime", "寿元提升"),
         ("SpValueIncSpeed", "灵气汇聚提升"), ("PracticeInc", "修炼所得提升"), ("RefineRate", "炼制成功率提升"),
         ("Atk", "攻击提升"), ("Def", "防御提升"), ("HpLimit", "气血上限提升")]
out["ExtraEntryTemplateConfig"] = {"BaseItemList": [
    {"Id": i + 1, "Desc": d, "AttrType": a, "BaseMinValue": 1 if a in PERCENT else 10,
     "BaseMaxValue": 3 if a in PERCENT else 30, "IsPercent": a in PERCENT,
     "Ranges": [{"Min": (2 if a in PERCENT else 20) * k, "IsPercent": a in PERCENT, "Lv": 3 * k} for k in (1, 2, 3)]}
    for i, (a, d) in enumerate(EXTRA)]}
for name, data in out.items():
    write_table(ROOT, name, data)
print(" ".join(out))
out2 = {}
BATTLE = ["Atk", "Def", "HpLimit", "GoldEle", "WoodEle", "WaterEle", "FireEle", "EarthEle"]
EARN = ["MoneyIncSpeed", "LifeTime", "SpValueIncSpeed", "RefineRate"]
PRACT = ["ExpIncSpeed", "PracticeInc"]
VICE_WORDS = {"Atk": (["破军", "裂石", "断岳"], ["锋锐", "杀伐"], ["剑", "刀"]),
              "Def": (["玄龟", "金钟", "铁壁"], ["坚守", "护体"], ["盾", "岩"]),
              "HpLimit": (["长春", "不灭", "回元"], ["气血", "护体"], ["血", "元"]),
              "GoldEle": (["庚金", "白虎"], ["金行"], ["金", "锐"]),
              "WoodEle": (["青木", "乙木"], ["木行"], ["木", "青"]),
              "WaterEle": (["玄水", "寒潭"], ["水行"], ["水", "渊"]),
              "FireEle": (["离火", "朱雀"], ["火行"], ["火", "炎"]),
              "EarthEle": (["厚土", "戊土"], ["土行", "厚重"], ["土", "岳"])}
EXTRA_WORDS = {"MoneyIncSpeed": (["聚宝", "招财"], ["聚财"]), "LifeTime": (["延寿", "长生"], ["长生"]),
               "SpValueIncSpeed": (["纳灵", "吐纳"], ["灵动"]), "RefineRate": (["炼心", "百炼"], ["炼器"]),
               "ExpIncSpeed": (["悟真", "明心"], ["悟道"]), "PracticeInc": (["勤修", "精进"], ["悟道"])}
def affixes(names, percent, lo, hi):
    return [{"Names": [n], "MinValue": lo, "MaxValue": hi, "IsPercent": percent} for n in names]
out2["XinfaAffixConfig"] = {
    "BattleAttrs": BATTLE, "EarningsAttrs": EARN, "PracticeAttrs": PRACT, "MainAttrs": BATTLE + EARN + PRACT,
    "ViceAttrs": BATTLE, "ExtraAttrs": EARN + PRACT[:2],
    "ViceCountForQuas": [{"Quality": q, "MinCount": a, "MaxCount": b} for q, a, b in
                         zip(Q, [0, 1, 1, 2, 3], [1, 2, 3, 4, 5])],
    "ExtraCountForQuas": [{"Quality": q, "MinCount": a, "MaxCount": b} for q, a, b in
                          zip(Q, [0, 0, 1, 1, 2], [0, 1, 2, 3, 3])],
    "AddViceEntryRate": 0.3, "AddExtraEntryRate": 0.2,
    "EntryDatas": [{"AttrType": a, "Tags": VICE_WORDS[a][1], "AffixDatas": affixes(VICE_WORDS[a][0], False, 5, 20),
                    "SectNames": VICE_WORDS[a][2]} for a in BATTLE],
    "NormalNames": ["无名", "寻常", "粗浅", "入门"],
    "AffixNameHelpLib": ["玄", "灵", "真", "妙"],
}
# An extra entry of experience per year is worth a few years of a white art's main entry.
EXTRA_RANGE = {"ExpIncSpeed": (5, 15)}
out2["ExtraEntryConfig"] = {"BaseItemList": [
    {"AttrType": a, "Tags": EXTRA_WORDS[a][1],
     "AffixDatas": affixes(EXTRA_WORDS[a][0], a in PERCENT, *EXTRA_RANGE.get(a, (1, 5))),
     "SectNames": []}
    for a in EXTRA_WORDS]}
LAST = [("Atk", "剑诀"), ("Def", "护身经"), ("HpLimit", "长生功"), ("GoldEle", "金章"), ("WoodEle", "青木诀"),
        ("WaterEle", "水月篇"), ("FireEle", "焚天录"), ("EarthEle", "镇岳典"), ("MoneyIncSpeed", "聚宝经"),
        ("LifeTime", "延寿诀"), ("SpValueIncSpeed", "纳灵法"), ("RefineRate", "百炼篇"),
        ("ExpIncSpeed", "悟道经"), ("PracticeInc", "勤修录")]
# A main entry is drawn uniformly from these rows, a first study like any other: the cultivation arts proper
# (experience by the year) stand in three rows, drawn one time in six, and share the icon family of the first.
LAST_MORE = [("ExpIncSpeed", "吐纳篇", 13), ("ExpIncSpeed", "周天功", 13)]
out2["LastAffixConfig"] = {"LastAffixDatas": [
    {"IconId": icon, "Icon": hashlib.md5(("Xinfa_%d_0" % icon).encode()).hexdigest(), "Name": n,
     "AttrType": a, "Affixs": [
        {"Quality": q, "Data": {"Names": [], "MinValue": 10 * (k + 1), "MaxValue": 20 * (k + 1), "IsPercent": a in PERCENT}}
        for k, q in enumerate(Q)]}
    for a, n, icon in [(a, n, i + 1) for i, (a, n) in enumerate(LAST)] + LAST_MORE]}
LVS = ["Low", "Middle", "High"]
def xinfa_rows(prefix, names, start):
    rows = []
    for i, (n, a) in enumerate(names):
        lo, hi = LVS[i % 3], LVS[min(2, i % 3 + 1)]
        rows.append({"Id": start + i, "Name": n, "EntryDatas": [{"AttrType": a, "Value": 5 * (i % 3 + 1),
                     "IsPercent": a in PERCENT}], "MinLv": lo, "MaxLv": hi})
    return rows
out2["FirstAffixConfig"] = {"GongfaDatas": xinfa_rows("", [("烈", "Atk"), ("坚", "Def"), ("韧", "HpLimit"),
                            ("锐", "GoldEle"), ("荣", "WoodEle"), ("润", "WaterEle")], 1)}
out2["SecondAffixConfig"] = {"GongfaDatas": xinfa_rows("", [("炽", "FireEle"), ("厚", "EarthEle"), ("富", "MoneyIncSpeed"),
                             ("寿", "LifeTime"), ("灵", "SpValueIncSpeed"), ("悟", "ExpIncSpeed")], 101)}
# A skill of White or Orange is made of one skill row, the others of two: one slot per row, so every slot
# gets a row and a one-row skill takes its background from its only part.
def layouts(q):
    two = q not in ("White", "Orange")
    return [["Low", "Low"] if two else ["Low"], ["Low", "Middle"] if two else ["Middle"],
            ["Middle", "High"] if two else ["High"]]
out2["GongfaQuaConfig"] = {"Datas": [{"Quality": q, "QuaWeightDatas": [
    {"Weight": w, "BuffQualities": slots} for w, slots in zip((10 - 2 * k, 3 + k, 1 + 2 * k), layouts(q))]}
    for k, q in enumerate(Q)]}
out2["GongfaLastAffix"] = {"Name": ["掌", "拳", "剑法", "刀法", "指", "印", "步", "神通"]}
# Every art carries its stand point's entry, and that entry is the years' own practice: with any art learnt a
# year brings experience, whatever its main entry. Justice practises steadily, evil fast, the neutral slowest.
def yearly(*values):
    return [{"AttributeType": "ExpIncSpeed", "Value": v, "IsPercent": False} for v in values]
out2["CampRatioConfig"] = {"camps": [
    {"Id": 1, "Name": "正道", "Description": "正道心法中正平和，运转周天，岁岁自有修为，进阶耗费如常。", "Camp": "Justice",
     "PracticeTimes": 1.1, "FiveElePracticeTimes": 1, "EarningsPracticeTimes": 1, "UpGradePracticeTimes": 1,
     "AddEntry": yearly(3, 4, 5)},
    {"Id": 2, "Name": "中立", "Description": "中立心法不偏不倚，营生所得稍增，岁月亦添修为。", "Camp": "Normal",
     "PracticeTimes": 1, "FiveElePracticeTimes": 1, "EarningsPracticeTimes": 1.1, "UpGradePracticeTimes": 1,
     "AddEntry": yearly(2, 3, 4)},
    {"Id": 3, "Name": "魔道", "Description": "魔道心法急功近利，斗法所得大增，修为进境飞快，进阶耗费更巨。", "Camp": "Evil",
     "PracticeTimes": 1, "FiveElePracticeTimes": 1.3, "EarningsPracticeTimes": 0.9, "UpGradePracticeTimes": 1.2,
     "AddEntry": yearly(4, 6, 8)},
]}
for name, data in out2.items():
    write_table(ROOT, name, data)
print(" ".join(out2))
