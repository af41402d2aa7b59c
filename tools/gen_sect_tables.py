# Usage: python3 tools/gen_sect_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the sect, sect position, sect buff, sect entry, sect facility and sect event tables (Simplified
# set); the Traditional set is the same files through opencc s2tw.
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]

LVS = ["Five", "Four", "Three", "Two", "One"]
POSITIONS = ["Waimen", "NeiMen", "QinChuan", "Elder", "SectLeader"]

def buff(attr, value, pct=True):
    b = {"Type": attr, "Value": value, "DuraType": "Forever"}
    if pct: b["IsPercent"] = True
    return b

def positions(base):
    # Holders of higher posts stand higher; a challenge asks more the higher the post.
    rows = []
    for i, pos in enumerate(POSITIONS):
        rows.append({"Position": pos, "MinHighLv": base + i, "MaxHighLv": base + i + 2,
                     "ChallengeNeed": float(100 * (i + 1) * (base + 1))})
    return rows

def gongfa(weights):
    return [{"GongfaLv": q, "Weight": w} for q, w in zip(["White", "Blue", "Purple", "Orange", "Red"], weights) if w]

# id, name, description, grade, stand point, highest level needed, body level needed, buffs, art weights
S = [
 (1, "青云门", "立于青云峰顶的名门正派，门规森严，弟子以除魔卫道为己任。", "One", "Justice", 6, 4,
  [buff("ExpIncSpeed", 10), buff("Def", 5)], [0, 10, 30, 40, 20]),
 (2, "万剑宗", "以剑入道，山门前立着一万柄古剑。", "Two", "Justice", 4, 3, [buff("Atk", 8)], [10, 30, 40, 20, 0]),
 (3, "百草谷", "谷中遍植灵草，弟子精于炼丹，与世无争。", "Three", "Normal", 3, 2,
  [buff("RefineRate", 5, False)], [20, 40, 30, 10, 0]),
 (4, "血煞教", "以血炼功的魔门，行事狠辣，令正道侧目。", "Two", "Evil", 4, 3,
  [buff("Atk", 10), buff("LifeTime", -5, False)], [10, 30, 40, 20, 0]),
 (5, "落霞派", "坐落在落霞湖畔的小门派，弟子不多，却也自在。", "Five", "Normal", 0, 0,
  [buff("MoneyIncSpeed", 10, False)], [60, 40, 0, 0, 0]),
 (6, "玄冥殿", "隐于北境冰原的魔道大派，殿主行踪成谜。", "One", "Evil", 6, 4,
  [buff("ExpIncSpeed", 12), buff("HpLimit", 5)], [0, 10, 30, 40, 20]),
 (7, "清风观", "山间道观，观主好客，常留过路修士喝茶论道。", "Four", "Justice", 1, 1,
  [buff("SpValueIncSpeed", 5, False)], [40, 40, 20, 0, 0]),
 (8, "铁衣帮", "起于矿山的帮派，弟子个个筋骨如铁。", "Four", "Normal", 1, 1, [buff("Def", 8)], [40, 40, 20, 0, 0]),
 (9, "幽魂宗", "以驭魂之术闻名的邪宗，夜里山门常有鬼火。", "Three", "Evil", 3, 2,
  [buff("SpValueIncSpeed", 8, False)], [20, 40, 30, 10, 0]),
 (10, "天机阁", "通晓天下事的中立宗门，只问因果，不论正邪。", "Two", "Normal", 4, 3,
  [buff("ExpIncSpeed", 8)], [10, 30, 40, 20, 0]),
 (11, "灵溪派", "溪水绕山而行，门中弟子多以琴入道。", "Five", "Justice", 0, 0,
  [buff("LifeTime", 5, False)], [60, 40, 0, 0, 0]),
 (12, "黑风寨", "山贼出身的小宗门，劫富却也济贫。", "Five", "Evil", 0, 0, [buff("Atk", 5)], [60, 40, 0, 0, 0]),
]
sects = []
for sid, name, desc, lv, sp, high, body, buffs, weights in S:
    sects.append({"Id": sid, "Name": name, "Description": desc, "SectLv": lv, "SectStandPoint": sp,
                  "HighLvNeed": high, "BodyLvNeed": body, "SectBuffs": buffs, "SectGongfaLvs": gongfa(weights),
                  "SectPositions": positions(high)})

sect_config = {
    "BaseItemList": sects,
    "SectPostfix": ["宗", "门", "派", "教", "殿", "阁", "谷", "观", "山庄", "楼", "宫", "剑派"],
    # Phrases, not sentences: a candidate joins two of them with "；".
    "NormalSectDesc": [
        "一个新近崛起的宗门，门下弟子勤勉刻苦",
        "传承数百年的古老宗门，如今略显没落",
        "宗门坐落在深山之中，终年云雾缭绕",
        "以丹道见长，门中炼丹房日夜不熄",
        "门规宽松，来去自由，颇受散修青睐",
        "宗主是一位隐世高人，很少露面",
        "门下弟子擅长阵法，山门外布满迷阵",
        "这个宗门以护佑一方百姓而闻名",
        "宗门财力雄厚，坊市遍布四方",
        "弟子以剑修居多，个个剑气逼人",
        "宗门藏书极丰，典籍浩如烟海",
        "门中长老常年闭关，事务多由弟子打理",
    ],
    "DetachedDatas": [
        {"Name": "无相寺", "Desc": "传说中只在月圆之夜现身的古寺，寺中僧人不问世事。"},
        {"Name": "浮空岛", "Desc": "漂浮在云海之上的孤岛，岛上修士从不下凡。"},
        {"Name": "归墟宗", "Desc": "据说建在东海尽头的归墟之畔，入门者须舍弃俗名。"},
        {"Name": "隐龙山庄", "Desc": "山庄隐于瀑布之后，庄主是退隐的一代大能。"},
    ],
    "CompensationRate": 0.3,
    # A sect of grade g (Five 0 to One 4) takes practice level 2 g + 1 to join: each band starts there.
    "SectCompensations": [
        {"SectLv": "Five", "LowLv": 1, "HighLv": 2},
        {"SectLv": "Four", "LowLv": 3, "HighLv": 4},
        {"SectLv": "Three", "LowLv": 5, "HighLv": 6},
        {"SectLv": "Two", "LowLv": 7, "HighLv": 8},
        {"SectLv": "One", "LowLv": 9, "HighLv": 99},
    ],
}

# Higher grades hold more posts; every sect has one leader.
temps = []
for i, lv in enumerate(LVS):
    nums = [{"SectPosition": "Waimen", "Min": 6 + 2 * i, "Max": 10 + 3 * i},
            {"SectPosition": "NeiMen", "Min": 3 + i, "Max": 5 + 2 * i},
            {"SectPosition": "QinChuan", "Min": 1 + i // 2, "Max": 2 + i},
            {"SectPosition": "Elder", "Min": 1, "Max": 1 + (i + 1) // 2},
            {"SectPosition": "SectLeader", "Min": 1, "Max": 1}]
    temps.append({"SectLv": lv, "SectPosNumDatas": nums})
pos_config = {"SectPosTempDatas": temps,
              "SalaryDatas": [{"SectPosition": p, "Salary": s}
                              for p, s in zip(POSITIONS, [10.0, 30.0, 80.0, 200.0, 500.0])]}

BUFF_NAMES = ["末流宗门庇佑", "小宗门庇佑", "中等宗门庇佑", "大宗门庇佑", "顶级宗门庇佑"]
buff_rows = []
for i, lv in enumerate(LVS):
    buff_rows.append({"Id": i + 1, "Name": BUFF_NAMES[i], "Description": "宗门弟子所得的加持。", "Lv": lv,
                      "Datas": [buff("ExpIncSpeed", 2 + 2 * i), buff("HpLimit", 2 + i)]})
buff_config = {"BaseItemList": buff_rows}

def affixes(names, lo, step, pct):
    return [{"SectLv": lv, "Names": names[i], "MinValue": lo + step * i, "MaxValue": lo + step * (i + 1),
             "IsPercent": pct} for i, lv in enumerate(LVS)]

entry_config = {"BaseItemList": [
    {"AttrType": "PracticeInc", "Note": "修炼效率",
     "AffixDatas": affixes([["勤"], ["修"], ["悟", "玄"], ["道", "真"], ["太上", "无极"]], 4, 6, True)},
    {"AttrType": "ExpIncSpeed", "Note": "修为获取",
     "AffixDatas": affixes([["青"], ["云"], ["灵", "霄"], ["天", "乾"], ["紫霄", "九天"]], 2, 2, True)},
    # Lifetime in years and money in coins a year: a yearly lifetime change of -1 and money from 0 take flat
    # amounts.
    {"AttrType": "LifeTime", "Note": "寿元",
     "AffixDatas": affixes([["松"], ["鹤"], ["长生", "寿"], ["不老", "延年"], ["万寿", "永恒"]], 3, 3, False)},
    {"AttrType": "MoneyIncSpeed", "Note": "灵石获取",
     "AffixDatas": affixes([["金"], ["宝"], ["聚宝", "财"], ["万金", "玉"], ["天宝", "通宝"]], 5, 5, False)},
]}

# An upgrade spends one build point, so every grade asks for one.
def grade(level, desc, effects, consume=1):
    return {"Description": desc, "Level": level, "Consume": consume, "GradeEffect": effects}

def goods(level):
    def part(kind, count, contri, **kw):
        p = {"ShopItemType": kind, "Count": count, "CostContribution": contri}
        p.update(kw)
        return p
    quas = [{"Quality": q, "Rate": r} for q, r in
            zip(["White", "Blue", "Purple", "Orange", "Red"], [[60, 30, 10, 0, 0], [40, 35, 20, 5, 0],
                                                               [20, 35, 30, 12, 3], [10, 25, 35, 22, 8]][level - 1])]
    boxes = [{"BoxLv": b, "Rate": r, "Cost": c, "CostContri": cc} for b, r, c, cc in
             [("Primary", 60, 100, 50), ("Middle", 30, 300, 150), ("High", 10 * level, 800, 400)]]
    # The shop rolls arts, boxes and equipment.
    parts = [part("Xinfa", 1 + level // 2, 200, ItemQualities=quas, XinfaDesc="宗门珍藏的功法秘籍。"),
             part("Box", level, 100, BoxLvs=boxes)]
    if level >= 2:
        parts.append(part("Equip", level - 1, 300, ItemQualities=quas))
    return {"Datas": [{"Parts": parts}]}

def pets(level):
    weights = [[70, 30, 0, 0, 0], [50, 35, 15, 0, 0], [30, 35, 25, 10, 0], [15, 30, 30, 18, 7]][level - 1]
    return {"MinCount": level, "MaxCount": level + 2,
            "PetConfig": [{"PetQuality": q, "Weight": w}
                          for q, w in zip(["White", "Blue", "Purple", "Orange", "Red"], weights) if w]}

facilities = [
    {"Type": "SectHall", "Title": "宗门大殿", "GradeConfigs": [
        grade(l, "宗门弟子上限增加%d人。" % (5 * l), [{"Type": "AddMemberCount", "Value": 5 * l}])
        for l in range(1, 5)]},
    # A grade's added missions count from the next level on: each text gives the missions a day at its level
    # (two to start with), and the top grade adds nothing.
    {"Type": "SectMissionHall", "Title": "任务堂", "GradeConfigs": [
        grade(l, "每日可接宗门任务%d个。" % total, [{"Type": "AddSectMissionReserve", "Value": v}])
        for l, v, total in zip(range(1, 5), [1, 1, 2, 0], [2, 3, 4, 6])]},
    {"Type": "SectTreasurePavilion", "Title": "藏宝阁", "GradeConfigs": [
        grade(l, "可用宗门贡献兑换%s的珍宝。" % ["寻常", "稀有", "珍贵", "绝世"][l - 1],
              [{"Type": "CanExchangePrecious", "TreasureConfig": goods(l)}])
        for l in range(1, 5)]},
    {"Type": "SectSecretArea", "Title": "秘境", "GradeConfigs": [
        grade(l, "秘境中栖息着%d到%d只灵兽。" % (l, l + 2),
              [{"Type": "SecretSpritePet", "SpritePetConfig": pets(l)}])
        for l in range(1, 5)]},
]
facility_config = {"BaseItemList": facilities}

def fix(v, pct=False):
    e = {"Type": "ValueFixChanged", "Value": v}
    if pct: e["IsPercent"] = True
    return e

def by_time(v, years, pct=False):
    e = {"Type": "ValueChangedByTime", "Value": v, "DurationYears": years}
    if pct: e["IsPercent"] = True
    return e

events = [
    {"Id": 1, "State": "风调雨顺", "Desc": "这一年风调雨顺，宗门上下一片安宁。", "SectEffects": [fix(20)]},
    {"Id": 2, "State": "弟子入门", "Desc": "一批资质上佳的少年拜入山门，宗门声望渐涨。", "SectEffects": [fix(10, True)]},
    {"Id": 3, "State": "魔修来犯", "Desc": "魔修夜袭山门，宗门虽击退来敌，却也元气大伤。", "SectEffects": [fix(-15, True)]},
    {"Id": 4, "State": "灵脉复苏", "Desc": "后山沉寂多年的灵脉重新涌动，此后数年宗门蒸蒸日上。",
     "SectEffects": [by_time(5, 5, True)]},
    {"Id": 5, "State": "长老失和", "Desc": "几位长老意见不合，门中人心浮动。", "SectEffects": [by_time(-10, 3)]},
    {"Id": 6, "State": "坊市开张", "Desc": "宗门在山下开设坊市，往来修士络绎不绝。", "SectEffects": [fix(30), by_time(5, 2)]},
    {"Id": 7, "State": "天降异象", "Desc": "宗门上空紫气东来，四方修士纷纷前来拜山。", "SectEffects": [fix(20, True)]},
    {"Id": 8, "State": "瘟疫横行", "Desc": "山下瘟疫横行，宗门倾力救治，损耗颇多。", "SectEffects": [fix(-20)]},
    {"Id": 9, "State": "平淡无事", "Desc": "这一年平平淡淡，没有什么值得记下的事。", "SectEffects": [fix(0)]},
    {"Id": 50, "State": "晋升在即", "Desc": "宗门声望已足，上下翘首以待晋升之日。", "SectEffects": [fix(50)]},
]
event_config = {"BaseItemList": events}

tables = {"SectConfig": sect_config, "SectPosTempConfig": pos_config, "SectBuffConfig": buff_config,
          "SectEntryConfig": entry_config, "SectFacilityConfig": facility_config, "SectEventConfig": event_config}
for name, table in tables.items():
    write_table(root, name, table)
print("ok")
