# Usage: python3 tools/gen_skill_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the skill, gongfa and enemy tables (Simplified set); the Traditional set is the same files
# through opencc s2tw.
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]

import hashlib  # noqa: E402


def sprite_guid(name):
    """The sprites' GUID is the MD5 of their name (tools/make_sprites.py)."""
    return hashlib.md5(name.encode("utf-8")).hexdigest()


# Buff qualities and how much stronger each is than the lowest.
QUALITIES = [("Low", 1.0), ("Middle", 1.6), ("High", 2.5)]

def buff(attr, value, scale, pct=True, **kw):
    b = {"Type": attr, "Value": round(value * scale, 1), "DuraType": "InBattle"}
    if pct: b["IsPercent"] = True
    b.update(kw)
    return b

# Every part shows the row's emblem on the background of its buff quality; the manual is bound in the
# colour of the first part's quality.
def parts(sid, make):
    return [{"BuffQuality": q, "PartIcon": sprite_guid("SkillBook_" + q), "MainIcon": sprite_guid("SkillMain_%d" % sid),
             "IconBkg": sprite_guid("SkillPartBkg_" + q), "BuffDatas": make(s)} for q, s in QUALITIES]

# Strikes and heals change values outright and are never taken back; the others add to the buff
# attributes of the influenced side for the battle (or for a few seconds) and leave after it.
def hurt(value):
    return lambda s: [buff("Hp", -value, s, False, IsRealInf=True, InfRole="Enemy", TriggerTime="InBattle")]

# The description of a row is the template of its buffs: "#s" is the buff's value.
skills = [
 (1, "烈焰掌", "掌心聚火，灼烧对手，气血#s。", "InTime", 3, 5, ["火"], ["焚心", "炎爆", "赤焰"], hurt(30)),
 (2, "金钟罩", "真气护体，如金钟倒扣，防御+#s%。", "AtOnce", 0, 0, ["护"], ["金钟", "铁衣"],
  lambda s: [buff("Def", 10, s, BuffType="Passive")]),
 (3, "回春诀", "草木生机流转周身，气血+#s。", "InTime", 4, 6, ["木", "愈"], ["回春", "枯荣"],
  lambda s: [buff("Hp", 40, s, False, IsRealInf=True, TriggerTime="InBattle")]),
 (4, "疾风剑", "剑随风走，攻击+#s%，持续6秒。", "AtOnce", 0, 0, ["剑"], ["疾风", "追电"],
  lambda s: [buff("Atk", 8, s, DuraType="FixedTime", Duration=6)]),
 (5, "寒冰诀", "寒气透骨，对手攻击#s%。", "InBattle", 2, 8, ["水", "冰"], ["玄冰", "凝霜"],
  lambda s: [buff("Atk", -8, s, InfRole="Enemy", Role="Enemy", TriRate=0.6, TriggerTime="InBattle")]),
 (6, "龟息功", "气息绵长，气血上限+#s%。", "AtOnce", 0, 0, ["护"], ["龟息", "长生"],
  lambda s: [buff("HpLimit", 10, s, BuffType="Passive")]),
 (7, "破甲指", "一指点出，专破护体真气，对手防御#s%。", "InBattle", 2, 6, ["金"], ["碎玉", "穿石"],
  lambda s: [buff("Def", -10, s, InfRole="Enemy", Role="Enemy", TriRate=0.7, TriggerTime="InBattle")]),
 # A skill acts through the first buff of a part only: one buff each.
 (8, "化血手", "以血为引，化去对手气血#s。", "InTime", 5, 8, ["邪"], ["化血", "噬元"], hurt(20)),
 (9, "狂刀诀", "刀势如狂，攻击+#s%，持续8秒。", "AtOnce", 0, 0, ["刀"], ["狂澜", "断岳"],
  lambda s: [buff("Atk", 15, s, DuraType="FixedTime", Duration=8)]),
 # Read from the player's own defence when the skill is made: a tenth of it (more at higher quality).
 (10, "厚土印", "引大地之力镇压己身，防御+#s。", "AtOnce", 0, 0, ["土", "护"], ["厚土", "镇岳"],
  lambda s: [buff("Def", 0, s, False, IsInfByAttr=True, InfAttr="Def", InfAttrRole="Player", ChaAttrType="Base",
                  IsMultiply=True, MultiplyRate=round(0.1 * s, 2))]),
 (11, "天雷引", "引九天雷霆而下，对手气血#s。", "InTime", 6, 12, ["雷"], ["天雷", "紫霄"], hurt(90)),
 (12, "万剑归宗", "万千剑气合而为一，对手气血#s。", "InTime", 8, 15, ["剑"], ["归宗", "剑冢"], hurt(120)),
]
# Skills kept out of rolled books: only authored gongfa carry them, and they cost spirit points.
SPECIAL = {11: (60, 30), 12: (80, 40)}

skill_rows = []
for sid, name, desc, trigger, tri, cd, tags, names, make in skills:
    row = {"Id": sid, "Name": name, "Description": desc, "IconAsset": sprite_guid("SkillMain_%d" % sid),
           "SkillTrigger": trigger, "TriTime": tri, "CdTime": cd, "Tags": tags, "RandNames": names,
           "BuffParts": parts(sid, make)}
    if sid in SPECIAL:
        row["CanRand"] = False
        row["IsSPBuff"] = True
        row["SPLearn"], row["SPRemove"] = SPECIAL[sid]
    skill_rows.append(row)

gongfa = [
 (1, "粗浅拳谱", "乡间武师传下的拳谱，人人可学。", 1, 3, [4]),
 (2, "护身要诀", "行走江湖，先学挨打。", 1, 4, [2]),
 (3, "赤焰掌法", "掌中藏火，出手带风。", 2, 6, [1]),
 (4, "青木长春经", "养生之术，也可疗伤。", 3, 8, [3, 6]),
 (5, "玄冰真解", "北地寒门的入门功夫。", 4, 10, [5, 7]),
 (6, "血河秘录", "来历不明的邪门功法。", 5, 12, [8]),
 (7, "狂刀十三式", "刀法大开大合，只进不退。", 6, 14, [9, 4]),
 (8, "镇岳宝典", "厚重如山，守中带攻。", 7, 16, [10, 2]),
 (9, "紫霄雷法", "引雷入体，非大毅力者不可修。", 8, 18, [11]),
 (10, "万剑真经", "剑修圣典，合万剑于一身。", 10, 20, [12, 4]),
]
gongfa_rows = [{"Id": g, "Name": n, "Description": d, "Lv": lv, "NeedHighLv": high, "SkillIds": ids}
               for g, n, d, lv, high, ids in gongfa]

enemies = [
 (1, "山野恶狼", "饿极了的孤狼，眼冒绿光。", 12, 80),
 (2, "拦路山贼", "手持柴刀，专劫过路行人。", 18, 120),
 (3, "赤鳞蟒", "盘踞山涧的大蟒，鳞甲坚硬。", 30, 260),
 (4, "游荡僵尸", "古墓中爬出的行尸，力大无穷。", 45, 400),
 (5, "黑风妖狐", "修炼百年的狐妖，善于迷惑人心。", 70, 600),
 (6, "魔门弟子", "魔道宗门的外门弟子，出手狠辣。", 110, 900),
 (7, "铁背熊罴", "一掌能拍碎巨石的巨熊。", 160, 1500),
 (8, "血煞鬼修", "以人血修炼的鬼道修士。", 240, 2200),
 (9, "千年树妖", "老树成精，根须遍布整座山。", 350, 3600),
 (10, "焚天妖蛟", "将化为龙的恶蛟，一怒便是火海。", 520, 5200),
]
enemy_rows = [{"Id": e, "Name": n, "Description": d, "Atk": atk, "HpLimit": hp} for e, n, d, atk, hp in enemies]

tables = {"SkillConfig": {"Skills": skill_rows}, "GongfaConfig": {"BaseItemList": gongfa_rows},
          "EnemyConfig": {"EnemyDatas": enemy_rows}}
for name, table in tables.items():
    write_table(root, name, table)
print("ok")
