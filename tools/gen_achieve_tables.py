# Usage: python3 tools/gen_achieve_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the achievement, card, card shop, card level, card tag, card skill, battle-field and festival
# mission tables (Simplified set); the Traditional set is the same files through opencc s2tw.
import hashlib, json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]


def card_event_guid(language):
    with open(os.path.join(root, "events", language, "EventDataBase.json"), encoding="utf-8") as fh:
        return json.load(fh)["Values"]["CardEvent"]["EventNodeViewAssets"][0]["Guid"]


# --- achievements: one chain per statistic, each step with its target and trophies ---
# type, [(name, target, info)], the counting types take Count and the others Value
CHAINS = [
 ("ClickCount", "累计点击修炼达到{0}次", [("初窥门径", 100), ("勤修不辍", 1000), ("闻鸡起舞", 10000), ("指落如雨", 50000)]),
 ("OpenBox", "累计开启宝箱{0}个", [("开箱有喜", 10), ("宝光盈室", 50), ("百宝盈囊", 200)]),
 ("GotEquip", "累计获得新法宝{0}件", [("初得法宝", 10), ("藏器于身", 50), ("万宝归宗", 200)]),
 ("GotMoney", "累计获得灵石{0}枚", [("小有积蓄", 10000), ("腰缠万贯", 100000), ("富甲一方", 1000000), ("富可敌国", 10000000)]),
 ("TotalLife", "历代累计寿元达到{0}年", [("寿过千载", 1000), ("万古长青", 10000), ("与天同寿", 100000)]),
 ("HarvestHerb", "累计收获灵草{0}株", [("初识百草", 10), ("药田丰收", 100), ("百草之主", 500)]),
 ("FurnaceCount", "累计开炉炼丹{0}次", [("初开丹炉", 5), ("炉火纯青", 50), ("丹道宗师", 200)]),
 ("UseRenown", "累计以声望刷新宗门{0}次", [("名动一方", 1), ("声名远播", 10), ("天下闻名", 50)]),
 ("NormalBuilding", "云游时累计探访建筑{0}处", [("初出山门", 10), ("踏遍山河", 100), ("行者无疆", 500)]),
 ("GotFish", "累计钓起鱼儿{0}条", [("初试垂钓", 10), ("渔获满篓", 100), ("钓叟", 500)]),
 ("GotHalvoranFish", "累计钓起仙品鱼儿{0}条", [("仙鱼入篓", 1), ("仙缘垂钓", 10), ("钓尽仙湖", 50)]),
 ("Details", "累计为宗门捐献贡献{0}点", [("略尽绵力", 1000), ("宗门栋梁", 10000), ("擎天之柱", 100000)]),
 ("CostMoneyInShop", "累计在商铺花费灵石{0}枚", [("小试身手", 10000), ("一掷千金", 100000), ("挥金如土", 1000000)]),
]
VALUE_TYPES = {"GotMoney", "TotalLife", "Details", "CostMoneyInShop"}
TROPHIES = [1, 2, 3, 5]

achieves = []
next_id = 1
for kind, info, steps in CHAINS:
    ids = list(range(next_id, next_id + len(steps)))
    next_id += len(steps)
    for i, (name, target) in enumerate(steps):
        row = {"Id": ids[i], "Name": name, "TrophyCount": TROPHIES[i], "AchieveType": kind, "Info": info}
        row["Value" if kind in VALUE_TYPES else "Count"] = target
        if i + 1 < len(steps):
            row["HasNext"], row["NextAchieveId"] = True, ids[i + 1]
        achieves.append(row)

# The limited talents, equipment and super equipment of the achievement locks.
levels = [
 {"Id": 1, "TrophyCount": 15, "UnlockTalent": [63], "UnlockEquip": [50]},
 {"Id": 2, "TrophyCount": 30, "UnlockEquip": [51, 52]},
 {"Id": 3, "TrophyCount": 50, "UnlockTalent": [65], "UnlockEquip": [53]},
 {"Id": 4, "TrophyCount": 70, "UnlockEquip": [54, 55], "UnlockSuperEquip": [9]},
 # The archery win unlocks no super equipment: the bow (super equipment 11) comes with this level.
 {"Id": 5, "TrophyCount": 85, "UnlockTalent": [71], "UnlockEquip": [56], "UnlockSuperEquip": [11]},
]
achieve_config = {"BaseItemList": achieves, "LvDatas": levels}

# --- festival missions and reward tiers ---
F = [
 (1, "勤修", "今日点击修炼{0}次", "ClickCount", 200, 1),
 (2, "开箱", "今日开启宝箱{0}个", "OpenBox", 3, 1),
 (3, "寻宝", "今日获得新法宝{0}件", "GotEquip", 3, 1),
 (4, "聚财", "今日获得灵石{0}枚", "GotMoney", 5000, 1),
 (5, "养生", "今日增长寿元{0}年", "TotalLife", 100, 1),
 (6, "采药", "今日收获灵草{0}株", "HarvestHerb", 5, 1),
 (7, "炼丹", "今日开炉炼丹{0}次", "FurnaceCount", 2, 2),
 (8, "扬名", "今日以声望刷新宗门{0}次", "UseRenown", 1, 1),
 (9, "云游", "今日云游探访建筑{0}处", "NormalBuilding", 5, 1),
 (10, "垂钓", "今日钓起鱼儿{0}条", "GotFish", 5, 1),
 (11, "仙钓", "今日钓起仙品鱼儿{0}条", "GotHalvoranFish", 1, 2),
 (12, "捐献", "今日为宗门捐献贡献{0}点", "Details", 500, 1),
 (13, "采买", "今日在商铺花费灵石{0}枚", "CostMoneyInShop", 3000, 1),
]
fes_missions = [{"Id": i, "Name": n, "Description": d, "RewardMakeCount": c,
                 "MissionsRequires": {"Type": t, "Value": v}} for i, n, d, t, v, c in F]
# The limited talents, equipment and super equipment of the festival locks.
tiers = [
 {"Id": 1, "CountLimit": 10, "UnlockTalent": [67]},
 {"Id": 2, "CountLimit": 20, "UnlockEquip": [57, 58]},
 {"Id": 3, "CountLimit": 30, "UnlockEquip": [59, 60]},
 {"Id": 4, "CountLimit": 40, "UnlockTalent": [68], "UnlockEquip": [61]},
 {"Id": 5, "CountLimit": 50, "UnlockEquip": [62], "UnlockSuperEquip": [10]},
]
fes_config = {"BaseItemList": fes_missions, "MissionCount": 3, "Rewards": tiers}

# --- card skills ---
def skill(sid, name, desc, scope, target, value, add=0.0, vice=(), role=False, cond=None):
    s = {"Id": sid, "Name": name, "Description": desc}
    if vice: s["ViceNames"] = list(vice)
    s["SkillType"] = "Roar"
    if role: s["IsRoleLimit"] = True
    if cond:
        s["HasSpTakeEffectCondition"] = True
        s["CardSpConditions"] = [{"SpType": cond[0], "ConditionValue": cond[1]}]
    s.update({"EffectScope": scope, "EffectTarget": target, "EffectValue": value, "AdditionValue": add})
    # each skill shows its own icon (tools/make_sprites.py draws "CardSkillIcon_<Id>")
    s["IconAsset"] = hashlib.md5(("CardSkillIcon_%d" % sid).encode("utf-8")).hexdigest()
    return s

skills = [
 # against the other side
 skill(1, "震魂吼", "令敌方战力最高的体修卡牌战力降低3点。", "AimCard", "Enemy", -3, vice=["摄魂音", "狮子吼"]),
 skill(2, "寒霜阵", "令敌方一列体修卡牌战力各降低2点。", "Col", "Enemy", -2, vice=["冰封诀"]),
 skill(3, "万雷诀", "令敌方全部体修卡牌战力各降低1点。", "All", "Enemy", -1, vice=["天雷引", "雷霆万钧"]),
 skill(4, "破甲术", "令敌方战力最高的体修卡牌战力降低，降幅为自身战力的三成。", "AimCard", "Enemy", 0, -0.3),
 skill(5, "群魔乱舞", "敌方场上至少有三张卡牌时，令敌方全部体修卡牌战力各降低2点。", "All", "Enemy", -2,
       cond=("EnemyOnBattleMoreCard", 3)),
 # for the own side
 skill(6, "回春术", "令己方战力最高的体修卡牌战力提高3点。", "AimCard", "Self", 3, vice=["妙手回春"]),
 skill(7, "聚气阵", "令己方一列体修卡牌战力各提高2点。", "Col", "Self", 2, vice=["灵气汇聚"]),
 skill(8, "护体金光", "令己方全部体修卡牌战力各提高1点。", "All", "Self", 1, vice=["金光护体", "佛光普照"]),
 skill(9, "同心诀", "己方场上卡牌少于三张时，令己方全部体修卡牌战力各提高2点。", "All", "Self", 2,
       cond=("SelfOnBattleLessCard", 3)),
 skill(10, "传功", "令己方战力最高的体修卡牌战力提高，增幅为自身战力的两成。", "AimCard", "Self", 0, 0.2),
 # on the card itself
 skill(11, "金刚不坏", "自身战力提高2点。", "Self", "Self", 2, vice=["铜皮铁骨"]),
 skill(12, "狂暴", "自身战力提高，增幅为自身战力的三成。", "Self", "Self", 0, 0.3, vice=["血气翻涌"]),
 skill(13, "背水一战", "场上卡牌合计至少五张时，自身战力提高4点。", "Self", "Self", 4, cond=("AllOnBattleMoreCard", 5)),
 # only for the cards of role characters
 skill(14, "道心通明", "令己方全部体修卡牌战力各提高2点。", "All", "Self", 2, role=True),
 skill(15, "天罚", "令敌方一列体修卡牌战力各降低3点。", "Col", "Enemy", -3, role=True),
]
by_id = {s["Id"]: s for s in skills}
SCHOOL_SKILLS = {"ShuXiu": [1, 2, 3, 4, 5], "QiXiu": [6, 7, 8, 9, 10], "TiXiu": [1, 2, 6, 7, 11, 12, 13]}

# --- card levels: the power of each school and grade, and the grade odds of each pack ---
POWER = {"ShuXiu": [(1, 3), (2, 5), (4, 7)], "TiXiu": [(2, 5), (5, 8), (8, 12)], "QiXiu": [(1, 3), (2, 5), (4, 7)]}
GRADES = ["Fan", "You", "Xian"]
card_levels = {
 "CardLevelDatas": [{"CurCardType": t,
                     "CardLevelParts": [{"Level": g, "PowerValue": {"MinValue": lo, "MaxValue": hi}}
                                        for g, (lo, hi) in zip(GRADES, POWER[t])],
                     "SkillItemDatas": [by_id[i] for i in SCHOOL_SKILLS[t]]}
                    for t in ("ShuXiu", "TiXiu", "QiXiu")],
 "CardPackDatas": [{"PackType": p, "CardPackPowerParts": [{"Level": g, "PowerValue": w} for g, w in zip(GRADES, ws)]}
                   for p, ws in (("Default", (70, 25, 5)), ("DaQianShiJie", (60, 30, 10)),
                                 ("HongChenGunGun", (40, 40, 20)), ("ChaoQunJueLun", (20, 45, 35)))],
}

# --- card tags ---
T = [
 (1, False, "剑心", "心中有剑，万物皆可为剑。"), (2, False, "炉鼎", "以身为炉，以气为火。"),
 (3, False, "逍遥", "不为名缰利锁所困，来去自在。"), (4, False, "苦修", "十年面壁，只为一朝破境。"),
 (5, False, "侠义", "路见不平，拔剑相助。"), (6, False, "隐世", "结庐深山，不问世事。"),
 (7, False, "痴情", "一念执着，历劫不悔。"), (8, False, "狂傲", "天下英雄，不入我眼。"),
 (9, False, "博闻", "遍览群书，通晓百家。"), (10, False, "奇遇", "福缘深厚，屡得机缘。"),
 (11, True, "天命", "身负天命之人，一举一动牵动苍生。"), (12, True, "宗师", "开宗立派，门下弟子遍天下。"),
 (13, True, "谪仙", "本是天上客，误落凡尘中。"),
]
card_tags = {"CardTagItemDatas": [{"Id": i, "IsRoleLimit": r, "Name": n, "Desc": d} for i, r, n, d in T]}

# --- authored cards ---
C = [
 (1, "青衫剑客", "一袭青衫，一柄长剑，行走江湖。", "TiXiu", "Fan", 5, [11], False),
 (2, "丹房童子", "守着丹炉打盹的小童，偶尔也能炼出好丹。", "QiXiu", "Fan", 2, [6], False),
 (3, "云游道人", "踏遍名山大川，袖里藏着符箓。", "ShuXiu", "Fan", 3, [2], False),
 (4, "铁臂力士", "一双铁臂，可擎千斤巨鼎。", "TiXiu", "You", 8, [12], False),
 (5, "雷法真人", "掌心雷动，百邪退避。", "ShuXiu", "You", 9, [3], False),
 (6, "护法长老", "坐镇宗门数百年的长老。", "QiXiu", "You", 4, [8], False),
 (7, "剑冢守墓人", "守着万剑之冢，自身亦如一柄出鞘之剑。", "TiXiu", "Xian", 1, [13], True),
 (8, "太上长老", "宗门最古老的存在，一言可定乾坤。", "QiXiu", "Xian", 12, [14], True),
]
cards = {"BaseItemList": [
    {"Id": i, "Name": n, "Description": d, "IsRoleLimit": role, "Type": t, "Level": g,
     "PowerValue": {"MinValue": POWER[t][GRADES.index(g)][0], "MaxValue": POWER[t][GRADES.index(g)][1]},
     "TagId": tag, "CardSkillDatas": [by_id[s] for s in sk]}
    for i, n, d, t, g, tag, sk, role in C]}

# --- the card shop: one entry per pack on sale, ids from 0 ---
card_shop = {"BaseItemList": [
 {"Id": 0, "Name": "大千世界", "Description": "每日可免费开启一次，观看影像可再开。", "CurCardPackType": "DaQianShiJie"},
 {"Id": 1, "Name": "红尘滚滚", "Description": "以仙石或卡包券开启，良品更多。", "CurCardPackType": "HongChenGunGun"},
 {"Id": 2, "Name": "超群绝伦", "Description": "每日限购，仙品卡牌出现的机会最大。", "CurCardPackType": "ChaoQunJueLun"},
]}

# --- battle fields ---
def reward(kind, value, **kw):
    r = {"RewardType": kind, "Value": value}
    r.update(kw)
    return r

def ticket(pack):
    return reward("CardTicket", 1, CurCardTicketType=pack)

def pools(scale, box_lvs, tickets):
    # wins 1 to 5; the later wins can pay card tickets
    out = []
    for wins in range(1, 6):
        pool = [reward("Money", 200 * wins * scale), reward("Exp", 300 * wins * scale)]
        if wins >= 2: pool.append(reward("Box", 1, BoxLv=box_lvs[min(wins - 2, len(box_lvs) - 1)]))
        if wins >= 3: pool.append(ticket(tickets[0]))
        if wins == 5: pool.append(ticket(tickets[1]))
        out.append({"WinCount": wins, "RewardPool": pool})
    return out

bf_levels = {
 "BfLevelItemDatas": [
  {"BFLevel": "Primary", "Cost": 100,
   "AILevelDatas": [{"CurAILevelType": "Easy", "CurAILevelPowerValue": 70}, {"CurAILevelType": "Middle", "CurAILevelPowerValue": 30}],
   "BFRewards": pools(1, ["Primary", "Middle"], ["DaQianShiJie", "HongChenGunGun"])},
  {"BFLevel": "Middle", "Cost": 500,
   "AILevelDatas": [{"CurAILevelType": "Easy", "CurAILevelPowerValue": 30}, {"CurAILevelType": "Middle", "CurAILevelPowerValue": 50},
                    {"CurAILevelType": "Hard", "CurAILevelPowerValue": 20}],
   "BFRewards": pools(3, ["Middle", "High"], ["HongChenGunGun", "HongChenGunGun"])},
  {"BFLevel": "High", "Cost": 2000,
   # the strength is the row's position: an Easy row of weight 0 keeps Middle and Hard in their places
   "AILevelDatas": [{"CurAILevelType": "Easy", "CurAILevelPowerValue": 0}, {"CurAILevelType": "Middle", "CurAILevelPowerValue": 40},
                    {"CurAILevelType": "Hard", "CurAILevelPowerValue": 60}],
   "BFRewards": pools(8, ["High", "Super"], ["HongChenGunGun", "ChaoQunJueLun"])},
 ],
 "SBLevelDatas": [{"CurAILevelType": "Easy", "CurAILevelPowerValue": 50}, {"CurAILevelType": "Middle", "CurAILevelPowerValue": 35},
                  {"CurAILevelType": "Hard", "CurAILevelPowerValue": 15}],
 "AICardLimitDatas": [
  {"CurAILevelType": "Easy", "CurCardLevel": "Xian", "CardCountPart": {"MinCount": 0, "MaxCount": 0}},
  {"CurAILevelType": "Middle", "CurCardLevel": "Xian", "CardCountPart": {"MinCount": 0, "MaxCount": 1}},
  {"CurAILevelType": "Hard", "CurCardLevel": "Xian", "CardCountPart": {"MinCount": 1, "MaxCount": 2}},
 ],
 # the graph of the start-up library "CardEvent", which announces the card-battle window; each
 # language's set names its own database's graph
 "CardBattleEventGuid": card_event_guid("ChineseSimplified"),
}

tables = {"AchieveConfig": achieve_config, "DragonBoatFesMissionConfig": fes_config, "CardConfig": cards,
          "CardShopConfig": card_shop, "CardLevelConfig": card_levels, "CardTagConfig": card_tags,
          "CardSkillConfig": {"BaseItemList": skills}, "BFLevelConfig": bf_levels}
for name, table in tables.items():
    write_table(root, name, table, fix_foreign=lambda text: text.replace(
        card_event_guid("ChineseSimplified"), card_event_guid("ChineseTraditional")))
print("ok")
