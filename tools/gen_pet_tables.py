# Usage: python3 tools/gen_pet_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the pet, pet mood, pet personality, spirit-tree, tree event and reunion tree tables (Simplified
# set); the Traditional set is the same files through opencc s2tw.
import hashlib, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]

def entry(attr, lo, hi, pct=False):
    e = {"AttrType": attr, "MinValue": lo, "MaxValue": hi}
    if pct: e["IsPercent"] = True
    return e

def battle_buff(attr, value):
    return {"Type": attr, "Value": value, "IsPercent": True, "DuraType": "InBattle"}

# Entries by quality: the fixed ones grow with the grade, the random pool is shared.
SCALE = {"White": 1, "Blue": 2, "Purple": 4, "Orange": 7, "Red": 12}
# The player-level band (practice levels 0 to 11) in which each grade is met.
BAND = {"White": (0, 4), "Blue": (1, 6), "Purple": (3, 8), "Orange": (5, 10), "Red": (7, 11)}

# id, name, grade, kind, attack kind, description, the attributes of its fixed entries, buffs
P = [
 (1, "灰毛兔", "White", "Assistant", "Physical", "山脚常见的灰兔，胆子小，却极通人性。", ["HpLimit"], []),
 (2, "黄泥蛙", "White", "Attack", "Magical", "能吐出一口带灵气的泥浆，叫声响亮。", ["Atk"], []),
 (3, "竹节鼠", "White", "Assistant", "Physical", "专啃灵竹根，囤了一窝好东西。", ["Def"], []),
 (4, "山雀", "White", "Attack", "Physical", "羽色朴素，啄起人来却毫不留情。", ["Atk"], []),
 (5, "小花狸", "White", "Assistant", "Physical", "爱在药田边打盹的狸猫。", ["HpLimit", "Def"], []),
 (6, "赤羽雀", "White", "Attack", "Magical", "尾羽如焰的小鸟，据说是金乌远亲。", ["Atk"], []),
 (7, "石背龟", "White", "Assistant", "Physical", "背甲坚硬如石，走得极慢。", ["Def"], []),
 (8, "青鳞蛇", "Blue", "Attack", "Physical", "通体青鳞，出手迅疾。", ["Atk", "HpLimit"], []),
 (9, "朝阳雀", "White", "Attack", "Magical", "每逢日出便引颈长鸣，周身暖意融融。", ["Atk"], []),
 (10, "雪绒狐", "Blue", "Assistant", "Magical", "一身雪白绒毛，能在寒夜里为主人取暖。", ["HpLimit"], [battle_buff("Def", 5)]),
 (11, "炎翎鸟", "Blue", "Attack", "Magical", "翎羽含火，振翅时洒下点点火星。", ["Atk"], []),
 (12, "铁角羊", "Blue", "Attack", "Physical", "双角如铁，撞起山石也不在话下。", ["Atk", "Def"], []),
 (13, "碧眼猫", "Blue", "Assistant", "Magical", "碧眼能看破幻术，夜里双目发光。", ["Def", "HpLimit"], []),
 (14, "日冕鸦", "Blue", "Attack", "Magical", "羽缘带着一圈金边，像是衔着一轮小日。", ["Atk"], []),
 (15, "金乌雏", "Purple", "Attack", "Magical", "传说中日中神鸟的幼雏，尚未长成便已灼热逼人。", ["Atk", "HpLimit"], [battle_buff("Atk", 5)]),
 (16, "紫电貂", "Purple", "Attack", "Physical", "来去如电，爪上缠着紫色雷光。", ["Atk", "Def"], []),
 (17, "焚天隼", "Purple", "Attack", "Physical", "俯冲时裹挟烈焰，可击落飞石。", ["Atk"], [battle_buff("Atk", 8)]),
 (18, "灵芝鹿", "Purple", "Assistant", "Magical", "角上生着灵芝，所过之处草木繁茂。", ["HpLimit", "Def"], [battle_buff("HpLimit", 8)]),
 (19, "玄甲熊", "Purple", "Attack", "Physical", "皮糙肉厚，一掌可碎青石。", ["HpLimit", "Atk"], []),
 (20, "墨玉蝶", "Purple", "Assistant", "Magical", "翅上墨纹流转，洒下的鳞粉可安神。", ["Def"], []),
 (21, "踏云驹", "Orange", "Assistant", "Physical", "蹄下生云，一日可行千里。", ["HpLimit", "Def"], [battle_buff("Def", 10)]),
 (22, "九尾狐", "Orange", "Attack", "Magical", "九尾舒展时幻象丛生，令敌人心神恍惚。", ["Atk", "HpLimit"], [battle_buff("Atk", 10)]),
 (23, "啸月狼", "Orange", "Attack", "Physical", "月下长啸，群山回应。", ["Atk", "Def"], []),
 (24, "曜日鹏", "Orange", "Attack", "Magical", "双翼展开遮天蔽日，羽上流淌着日光。", ["Atk", "HpLimit"], [battle_buff("Atk", 12)]),
 (25, "白泽幼崽", "Orange", "Assistant", "Magical", "知晓万物之名的瑞兽幼崽，总爱跟在主人身后。", ["Def", "HpLimit"], [battle_buff("HpLimit", 10)]),
 (26, "麒麟子", "Red", "Attack", "Magical", "周身祥光缭绕，踏地之处生出莲花。", ["Atk", "HpLimit", "Def"], [battle_buff("Atk", 15)]),
 (27, "赤焰朱雀", "Orange", "Attack", "Magical", "南方神鸟的后裔，一声清啼可焚尽邪祟。", ["Atk"], [battle_buff("Atk", 12)]),
 (28, "三足金乌", "Red", "Attack", "Magical", "日中之鸟，三足踏火，光耀万里。", ["Atk", "HpLimit"], [battle_buff("Atk", 20)]),
 (29, "烛阳凤", "Purple", "Attack", "Magical", "以烛火为食的凤鸟，夜里亦如白昼。", ["Atk", "Def"], [battle_buff("Atk", 8)]),
 (30, "羲和神鸟", "Red", "Attack", "Magical", "为日驾车的神鸟，羽落之处寸草化金。", ["Atk", "HpLimit", "Def"], [battle_buff("Atk", 18)]),
 (31, "应龙幼蛟", "Red", "Attack", "Physical", "背生双翼的幼蛟，兴云布雨不在话下。", ["Atk", "Def"], [battle_buff("Def", 15)]),
 (32, "玄武灵龟", "Red", "Assistant", "Magical", "龟蛇同体，镇守一方水脉。", ["Def", "HpLimit"], [battle_buff("HpLimit", 20)]),
]
BASE = {"Atk": (3, 6), "Def": (2, 4), "HpLimit": (20, 40)}
# Money starts at 0 and the yearly lifetime change is -1, so those entries are flat (coins a year, years).
RAND_POOL = [("ExpIncSpeed", 1, 3, True), ("MoneyIncSpeed", 2, 5, False), ("LifeTime", 1, 2, False),
             ("Atk", 2, 5, True), ("Def", 2, 5, True), ("HpLimit", 2, 5, True)]

def sprite_guid(name):
    return hashlib.md5(name.encode("utf-8")).hexdigest()

pets = []
for pid, name, grade, kind, atk, desc, fixed, buffs in P:
    k = SCALE[grade]
    # The picture is "PetIcon_<Id>", referenced by its sprite GUID.
    row = {"Id": pid, "Name": name, "Description": desc, "IconAsset": sprite_guid("PetIcon_%d" % pid), "Type": kind,
           "PetLv": grade, "AtkType": atk}
    if buffs: row["Buffs"] = buffs
    row["FixedEntries"] = [entry(a, BASE[a][0] * k, BASE[a][1] * k) for a in fixed]
    row["RandEntries"] = [entry(a, lo * k, hi * k, pct) for a, lo, hi, pct in RAND_POOL]
    row["FindMinLv"], row["FindMaxLv"] = BAND[grade]
    pets.append(row)

def home(kind, value=0, rate=1, **kw):
    b = {"Rate": rate, "BuffType": kind, "Value": value}
    b.update(kw)
    return b

# The mood speed is a flat change of mood a year (the home adds it to 0); slower herbs are a standing
# negative percent, since a chance growth grows by its value in years and must not be negative. Nothing
# reads a herb upgrade speed, so no mood gives one.
moods = [
 {"Id": 1, "Name": "欢欣", "Desc": "心情大好，围着药田蹦来跳去，灵草也跟着精神起来。",
  "BuffDatas": [home("HerbGrowSpeed", 10, isPercent=True), home("ChangeMoodSpeed", -5)]},
 {"Id": 2, "Name": "安然", "Desc": "安安静静地趴着，呼吸间吐纳灵气。",
  "BuffDatas": [home("CostReikiSpeed", -5, isPercent=True)]},
 {"Id": 3, "Name": "专注", "Desc": "守着药田一动不动，四散的灵气都被它收拢回来，灵草也长得快了几分。",
  "BuffDatas": [home("HerbGrowSpeed", 8, isPercent=True), home("CostReikiSpeed", -5, isPercent=True)]},
 {"Id": 4, "Name": "慵懒", "Desc": "懒洋洋地晒着太阳，什么也不想做。",
  "BuffDatas": [home("ChangeMoodSpeed", 5)]},
 {"Id": 5, "Name": "嘴馋", "Desc": "总往药田里钻，时不时偷吃一株灵草。",
  "BuffDatas": [home("PetTakeHerb", 0, rate=0.3, Duration=3, TakeHerbLimit=3)]},
 {"Id": 6, "Name": "烦躁", "Desc": "来回踱步，扰得灵气四散。",
  "BuffDatas": [home("CostReikiSpeed", 10, isPercent=True), home("HerbGrowSpeed", -5, isPercent=True)]},
 {"Id": 7, "Name": "低落", "Desc": "缩在角落里，对什么都提不起兴致。",
  "BuffDatas": [home("HerbGrowSpeed", -8, isPercent=True)]},
 {"Id": 8, "Name": "暴怒", "Desc": "怒气冲冲，踩坏了好几株灵草。",
  "BuffDatas": [home("HerbGrowSpeed", -10, isPercent=True),
                home("PetTakeHerb", 0, rate=0.5, Duration=2, TakeHerbLimit=5)]},
]

def personality(pid, name, highest, high, low, lowest):
    return {"Id": pid, "Name": name, "HighestMood": highest, "HighMood": high, "LowMood": low, "LowestMood": lowest}

personalities = [
 personality(1, "温顺", 1, 2, 4, 7),
 personality(2, "顽皮", 1, 5, 6, 7),
 personality(3, "孤傲", 3, 2, 6, 8),
 personality(4, "贪吃", 5, 5, 4, 6),
 personality(5, "胆小", 2, 4, 7, 7),
 personality(6, "暴烈", 3, 1, 6, 8),
]

def reward(kind, value=1, **kw):
    r = {"RewardType": kind, "Value": value}
    r.update(kw)
    return r

def tree_reward(weight, kind, value=1, **kw):
    r = reward(kind, value, **kw)
    r["Weight"] = weight
    return r

def state(kind, value, years=0):
    s = {"Type": kind, "Value": value}
    if years:
        s["IsDuration"] = True
        s["Duration"] = years
    return s

STATES = ["Health", "Weak", "Loose", "PestOrDry", "Dead", "Benefit", "OverQua", "OverCount"]

def states(k):
    # Healthy and benefiting trees speed their slots; the others slow or harm them.
    values = {"Health": 10 * k, "Weak": -10, "Loose": -5, "PestOrDry": -3 * k, "Dead": -100, "Benefit": 20 * k,
              "OverQua": -2, "OverCount": -2}
    # Pests and drought stand while their flags are set (watering and pest removal end them): a countdown
    # would drop the state and leave the flags, and then it could never come back.
    years = {"Loose": 50, "Benefit": 100}
    return [state(s, values[s], years.get(s, 0)) for s in STATES]

trees = [
 {"Id": 1, "Name": "青灵木", "WeaknessValue": 30, "HealthValue": 100, "StateDatas": states(1), "Duration": 1000,
  "Rewards": [tree_reward(5, "Exp", 500), tree_reward(3, "Herb", 1, MinYear=100, MaxYear=300),
              tree_reward(1, "Box", 1, BoxLv="Middle")]},
 {"Id": 2, "Name": "赤阳桑", "WeaknessValue": 35, "HealthValue": 120, "StateDatas": states(2), "Duration": 800,
  "Rewards": [tree_reward(4, "Money", 800), tree_reward(2, "Elixir", 1, MinYear=50, MaxYear=200),
              tree_reward(1, "Material", 1, IsRange=True, ValueRange=[1, 3], MaterialType="Pneuma")]},
 {"Id": 3, "Name": "月华桂", "WeaknessValue": 25, "HealthValue": 90, "StateDatas": states(2), "Duration": 1200,
  "Rewards": [tree_reward(3, "Exp", 800), tree_reward(3, "Material", 2, MaterialType="Inspiration"),
              tree_reward(1, "Box", 1, BoxLv="High")]},
 {"Id": 4, "Name": "玄冥柏", "WeaknessValue": 40, "HealthValue": 150, "StateDatas": states(3), "Duration": 1500,
  "Rewards": [tree_reward(2, "Herb", 1, MinYear=300, MaxYear=800), tree_reward(2, "Money", 1500),
              tree_reward(1, "Box", 1, BoxLv="Super")]},
]
# Each tree points at its three pictures by sprite reference: the GUID of "TreeIcon_<Id>_<stage>".
def with_icons(row):
    icons = {field: sprite_guid("TreeIcon_%d_%s" % (row["Id"], stage))
             for field, stage in (("SeedlingIconAsset", "Seedling"), ("HealthyIconAsset", "Health"),
                                  ("WeakIconAsset", "Weak"))}
    head = {"Id": row["Id"], "Name": row["Name"]}
    return {**head, **icons, **{k: v for k, v in row.items() if k not in head}}

trees = [with_icons(row) for row in trees]
SLOT_QUALITY = ["White", "White", "Blue", "Blue", "Purple", "Purple", "Orange", "Orange", "Red", "Red"]
ladder = [{"Lv": lv, "RepairNeed": 200.0 * lv * lv, "UpgradeNeed": 1000 * lv, "SlotQuality": SLOT_QUALITY[lv - 1],
           "SlotCount": min(2, 1 + (lv - 1) // 2)} for lv in range(1, 11)]
tree_config = {"BaseItemList": trees, "TreeLvDatas": ladder}

def buff(kind, value=0, rewards=None):
    b = {"Type": kind, "Value": value}
    if rewards: b["Rewards"] = rewards
    return b

# id, name, notes text, slot condition, effects, the state pools it belongs to
E = [
 # Only RandAdd reads Rewards, and it buries herbs, elixirs, equipment and arts.
 (1, "灵雨", "一场灵雨落下，树下的灵草长势更旺。", "HasHerb", [buff("HerbYear", 30)], ["Normal"]),
 (2, "鸟雀栖枝", "几只鸟雀在枝头筑巢，衔来一株灵草留在空枝上。", "HasEmptySlot",
  [buff("RandAdd", 1, [reward("Herb", 1, MinYear=20, MaxYear=100)])], ["Normal"]),
 (3, "虫害", "树皮下钻出一窝蛀虫，得早些除去。", "None", [buff("AddPest", 1)], ["Normal", "Weak"]),
 (4, "久旱", "连月无雨，土地龟裂，灵树有些干枯。", "None", [buff("ChgToDry", 1)], ["Normal", "Weak"]),
 (5, "药香渗枝", "树下的灵草药香渗入枝干，年份又长了些。", "HasHerb", [buff("HerbYear", 50)], ["Normal", "Health"]),
 (6, "丹气氤氲", "丹药的气息在树间氤氲，药力更醇。", "HasElixir", [buff("ElixirYear", 30)], ["Normal", "Health"]),
 (7, "灵木温养", "灵树以木气温养法宝，宝光渐盛。", "HasEquip", [buff("EquipUpgrade", 1)], ["Health"]),
 (8, "树生灵果", "空着的枝杈上结出一枚灵果。", "HasEmptySlot",
  [buff("RandAdd", 1, [reward("Herb", 1, MinYear=50, MaxYear=200), reward("Elixir", 1, MinYear=30, MaxYear=120)])],
  ["Normal", "Health"]),
 (9, "枝满而折", "枝头挂得太满，一根枝条不堪重负折断了。", "IsFull", [buff("RandRemove", 1)], ["Normal", "Weak"]),
 (10, "禁忌反噬", "触犯了灵树的禁忌，树根处渗出黑气。", "None", [buff("Tabu", 1), buff("RandRemove", 1)], ["HasTabu"]),
 (11, "禁忌消散", "禁忌的气息渐渐散去，灵树恢复了平静。", "None", [buff("Tabu", -1)], ["HasTabu"]),
 (12, "清心无忌", "树下无扰，灵树安然生长，树下药力愈醇。", "WithoutTabu", [buff("HerbYear", 20), buff("ElixirYear", 20)],
  ["WithoutTabu"]),
 (13, "根深叶茂", "灵树根深叶茂，树下灵草长得格外好。", "HasHerb", [buff("HerbYear", 100)], ["Health"]),
 (14, "金光护宝", "一道金光笼罩法宝，法宝品阶似有松动。", "HasEquip", [buff("EquipUpgrade", 1)], ["Health"]),
 (15, "枯叶飘零", "灵树病弱，枯叶落了一地。", "None", [buff("ChgToDry", 1)], ["Weak"]),
 (16, "蛀洞蔓延", "蛀洞越来越多，灵树愈发衰弱。", "None", [buff("AddPest", 2)], ["Weak"]),
 (17, "药力流失", "灵树无力滋养，树下药材的药力在流失。", "HasElixir", [buff("ElixirYear", -20)], ["Weak"]),
 (18, "残枝坠落", "枯死的枝干带着挂件一同坠落。", "IsFull", [buff("RandRemove", 2)], ["Dead"]),
 (19, "枯木寂然", "灵树已枯，四下寂然。", "None", [buff("Tabu", 0)], ["Dead"]),
 (20, "枯木逢春", "枯枝上竟冒出一点新芽，新芽旁生出一株灵草。", "None",
  [buff("RandAdd", 1, [reward("Herb", 1, MinYear=10, MaxYear=50)])], ["Dead"]),
 (21, "异香引兽", "灵树的异香引来一只灵兽，它留下了一件东西。", "HasEmptySlot",
  [buff("RandAdd", 1, [reward("Elixir", 1, MinYear=30, MaxYear=120), reward("Equip", 1, Quality="Blue"),
                        reward("Xinfa", 1, MinLv=0, MaxLv=1)])], ["Health", "WithoutTabu"]),
]
events = []
pools = {p: [] for p in ["Normal", "HasTabu", "WithoutTabu", "Health", "Weak", "Dead"]}
allowed = {c: [] for c in ["None", "HasHerb", "HasElixir", "HasEquip", "HasEmptySlot", "IsFull"]}
for eid, name, text, cond, effects, in_pools in E:
    events.append({"Id": eid, "Name": name, "Description": text, "PreCondition": cond, "BuffDatas": effects})
    for p in in_pools: pools[p].append(eid)
    # An event of the untroubled tree needs no slot condition of its own.
    allowed["None" if cond == "WithoutTabu" else cond].append(eid)
tree_event_config = {"BaseItemList": events}
for p in pools: tree_event_config[p + "Event"] = pools[p]
tree_event_config["IsShowEvent"] = True
tree_event_config["NonePreEvent"] = allowed["None"]
for c in ["HasHerb", "HasElixir", "HasEquip", "HasEmptySlot", "IsFull"]:
    tree_event_config[c + "Event"] = allowed[c]

R = [
 (1, "故人同游", "你与故人在团圆树下叙旧，故人临别在枝头留下一份礼物。", "None",
  [buff("RandAdd", 1, [reward("Herb", 1, MinYear=100, MaxYear=300), reward("Elixir", 1, MinYear=50, MaxYear=150)])]),
 (2, "共赏明月", "树影婆娑，月色正好，众人醉中论道，留下一卷功法挂在枝头。", "None",
  [buff("RandAdd", 1, [reward("Xinfa", 1, MinLv=0, MaxLv=2)])]),
 (3, "同栽灵草", "众人在树下同栽一株灵草，年份陡增。", "HasHerb", [buff("HerbYear", 80)]),
 (4, "共炼灵丹", "几位故人合力温养树下丹药。", "HasElixir", [buff("ElixirYear", 50)]),
 (5, "赠宝留念", "故人将法宝挂在枝头，宝光与树光相映。", "HasEquip", [buff("EquipUpgrade", 1)]),
 (6, "系上信物", "有人在空枝上系了一件信物。", "HasEmptySlot",
  [buff("RandAdd", 1, [reward("Equip", 1, Quality="White"), reward("Equip", 1, Quality="Blue")])]),
 (7, "满树祈愿", "枝头挂满祈愿，一阵风过，吹落了一件。", "IsFull", [buff("RandRemove", 1)]),
 (8, "无忧无扰", "团圆树下无忧无扰，树下药力愈醇。", "WithoutTabu", [buff("HerbYear", 20), buff("ElixirYear", 20)]),
]
reunion = {"BaseItemList": [{"Id": rid, "Name": name, "Description": text, "PreCondition": cond, "BuffDatas": eff}
                            for rid, name, text, cond, eff in R]}

tables = {"PetConfig": {"PetDatas": pets}, "PetMoodConfig": {"BaseItemList": moods},
          "PetPersonalityConfig": {"BaseItemList": personalities}, "TreeConfig": tree_config,
          "TreeEventConfig": tree_event_config, "ReunionTreeConfig": reunion}
for name, table in tables.items():
    write_table(root, name, table)
print("ok")
