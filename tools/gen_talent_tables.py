# Usage: python3 tools/gen_talent_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the talent, reward-box, name, gift and bow-fragment tables (Simplified set); the Traditional
# set is the same files through opencc s2tw.
import hashlib, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]

def buff(attr, value, pct=True):
    b = {"Type": attr, "Value": value, "DuraType": "Forever"}
    if pct: b["IsPercent"] = True
    return b

def reward(kind, value=1, **kw):
    r = {"RewardType": kind, "Value": value}
    r.update(kw)
    return r

def ranged(kind, lo, hi, rate=1, **kw):
    r = {"RewardType": kind, "IsRange": True, "ValueRange": [lo, hi]}
    if rate != 1: r["Rate"] = rate
    r.update(kw)
    return r

def special(kind, **kw):
    s = {"SpecialType": kind}
    s.update(kw)
    return s

FISH = [{"Quality": "Normal", "power": 60}, {"Quality": "Good", "power": 30},
        {"Quality": "Halvoran", "power": 9}, {"Quality": "Amazing", "power": 1}]
XIAN_FISH = [{"Quality": "Normal", "power": 10}, {"Quality": "Good", "power": 30},
             {"Quality": "Halvoran", "power": 40}, {"Quality": "Amazing", "power": 20}]

# id, name, quality, first line, second line (the effect), fields
T = [
 (1, "铁骨", "White", "筋骨比常人结实几分。", "防御提升5%。", {"TalentBuffs": [buff("Def", 5)]}),
 (2, "蛮力", "White", "自幼力气过人，能扛百斤米袋。", "攻击提升5%。", {"TalentBuffs": [buff("Atk", 5)]}),
 (3, "体健", "White", "少病少灾，气色红润。", "气血上限提升5%。", {"TalentBuffs": [buff("HpLimit", 5)]}),
 (4, "闻鸡起舞", "White", "鸡鸣即起，勤练不辍。", "修为获取速度提升5%。", {"TalentBuffs": [buff("ExpIncSpeed", 5)]}),
 (5, "小有积蓄", "White", "家中留下些许银钱。", "出生时获得200灵石。", {"Rewards": [reward("Money", 200)]}),
 (6, "福相", "White", "耳垂厚大，乡人都说是福相。", "寿元增加5年。",
  {"Rewards": [reward("ExtraAttribute", 5, AttrType="LifeTime")]}),
 (7, "金性", "White", "生来亲近金石之气。", "金属性提升5。", {"TalentBuffs": [buff("GoldEle", 5, False)]}),
 (8, "木性", "White", "草木在身旁总长得格外茂盛。", "木属性提升5。", {"TalentBuffs": [buff("WoodEle", 5, False)]}),
 (9, "水性", "White", "自幼善泅，入水如鱼。", "水属性提升5。", {"TalentBuffs": [buff("WaterEle", 5, False)]}),
 (10, "火性", "White", "隆冬腊月也不畏寒。", "火属性提升5。", {"TalentBuffs": [buff("FireEle", 5, False)]}),
 (11, "土性", "White", "脚踏大地便觉心安。", "土属性提升5。", {"TalentBuffs": [buff("EarthEle", 5, False)]}),
 (12, "精打细算", "White", "一文钱也要掰成两半花。", "每年灵石进账增加5。", {"TalentBuffs": [buff("MoneyIncSpeed", 5, False)]}),
 (13, "皮糙肉厚", "White", "摔打惯了，不怕磕碰。", "气血上限提升50。", {"TalentBuffs": [buff("HpLimit", 50, False)]}),
 (14, "好问", "White", "逢人便问，不耻下问。", "出生时获得100修为。", {"Rewards": [reward("Exp", 100)]}),
 (15, "心平气和", "White", "遇事不急不躁。", "寿元增加4年。",
  {"Rewards": [reward("ExtraAttribute", 4, AttrType="LifeTime")]}),
 (16, "巧手", "White", "编竹织席样样在行。", "炼化点数增加3。", {"TalentBuffs": [buff("RefineRate", 3, False)]}),
 (17, "灵觉", "White", "偶尔能察觉旁人察觉不到的气息。", "灵力恢复速度增加5点。", {"TalentBuffs": [buff("SpValueIncSpeed", 5, False)]}),
 (18, "胆大", "White", "夜行坟岗也面不改色。", "攻击提升20。", {"TalentBuffs": [buff("Atk", 20, False)]}),
 (19, "谨慎", "White", "三思而后行。", "防御提升20。", {"TalentBuffs": [buff("Def", 20, False)]}),
 (20, "平凡", "White", "不过是芸芸众生中的一员。", "没有任何效果。", {}),
 (21, "剑骨", "Blue", "骨中隐有剑鸣之声。", "攻击提升10%。", {"TalentBuffs": [buff("Atk", 10)]}),
 (22, "玄龟之躯", "Blue", "背脊坚如龟甲。", "防御提升10%。", {"TalentBuffs": [buff("Def", 10)]}),
 (23, "气血旺盛", "Blue", "血气如潮，生生不息。", "气血上限提升10%。", {"TalentBuffs": [buff("HpLimit", 10)]}),
 (24, "悟性过人", "Blue", "一点即通，举一反三。", "修为获取速度提升10%。", {"TalentBuffs": [buff("ExpIncSpeed", 10)]}),
 (25, "富家子弟", "Blue", "出身殷实之家，衣食无忧。", "出生时获得1000灵石。", {"Rewards": [reward("Money", 1000)]}),
 (26, "延年", "Blue", "家族中多有长寿之人。", "寿元增加15年。",
  {"Rewards": [reward("ExtraAttribute", 15, AttrType="LifeTime")]}),
 (27, "聚财", "Blue", "财运亨通，钱财自来。", "每年灵石进账增加10。", {"TalentBuffs": [buff("MoneyIncSpeed", 10, False)]}),
 (28, "灵根纯净", "Blue", "体内杂质甚少。", "修为获取速度提升8%。", {"TalentBuffs": [buff("ExpIncSpeed", 8)]}),
 (29, "药铺学徒", "Blue", "曾在药铺帮工数年。", "炼化成功率提升8%。", {"TalentBuffs": [buff("RefineRate", 8)]}),
 (30, "勤修苦练", "Blue", "一日不练，浑身不自在。", "点击修炼所得修为提升10%。", {"TalentBuffs": [buff("PracticeInc", 10)]}),
 (31, "心细如发", "Blue", "凡事留心，少有疏漏。", "防御提升8%，攻击提升3%。",
  {"TalentBuffs": [buff("Def", 8), buff("Atk", 3)]}),
 (32, "灵药之缘", "Blue", "常在山中采得奇草。", "出生时获得一株百年灵草。",
  {"Rewards": [reward("Herb", 1, MinYear=100, MaxYear=100)]}),
 (33, "灵光乍现", "Blue", "时常灵光一闪。", "出生时获得3份灵感。",
  {"Rewards": [reward("Material", 3, MaterialType="Inspiration")]}),
 (34, "百毒不侵", "Blue", "自幼尝遍百草。", "气血上限提升8%，寿元增加5年。",
  {"TalentBuffs": [buff("HpLimit", 8)], "Rewards": [reward("ExtraAttribute", 5, AttrType="LifeTime")]}),
 (35, "名门之后", "Blue", "祖上曾出过修士。", "出生时获得200声望。", {"Rewards": [reward("Renown", 200)]}),
 (36, "笑口常开", "Blue", "笑一笑，十年少。", "寿元增加10年。",
  {"Rewards": [reward("ExtraAttribute", 10, AttrType="LifeTime")]}),
 (37, "一点灵犀", "Blue", "修为越深，感悟越多。", "每年额外获得当前修为的百分之一。",
  {"SpecialRewards": [special("TenthsOfExp", TenthsRate=0.1)]}),
 (38, "身法灵动", "Blue", "步履轻盈，难以捉摸。", "战斗中受到攻击时毫发无伤。",
  {"SpecialRewards": [special("Missed")]}),
 (39, "剑心通明", "Purple", "剑意自成，通达明澈。", "攻击提升20%。", {"TalentBuffs": [buff("Atk", 20)]}),
 (40, "金刚不坏", "Purple", "肉身坚若金刚。", "防御提升20%。", {"TalentBuffs": [buff("Def", 20)]}),
 (41, "天生神力", "Purple", "年方十岁便能举鼎。", "攻击提升15%，气血上限提升10%。",
  {"TalentBuffs": [buff("Atk", 15), buff("HpLimit", 10)]}),
 (42, "过目不忘", "Purple", "典籍一观便记在心。", "修为获取速度提升20%。", {"TalentBuffs": [buff("ExpIncSpeed", 20)]}),
 (43, "鹤寿", "Purple", "松鹤延年，福寿绵长。", "寿元增加30年。",
  {"Rewards": [reward("ExtraAttribute", 30, AttrType="LifeTime")]}),
 (44, "财神眷顾", "Purple", "每逢破财，总有横财补上。", "每年灵石进账增加25。", {"TalentBuffs": [buff("MoneyIncSpeed", 25, False)]}),
 (45, "勤俭持家", "Purple", "攒钱有道，物尽其用。", "每获得一件装备，按其品质得到灵石。",
  {"SpecialRewards": [special("RewardMoneyGotEquip", RewardMoneyGotEquipList=[
      {"GetEquipQuality": q, "RewardCoinCount": c} for q, c in
      [("White", 10), ("Blue", 30), ("Purple", 80), ("Orange", 200), ("Red", 500)]])]}),
 (46, "点石成金", "Purple", "指尖似有金光流转。", "点击修炼时同时获得少量灵石。",
  {"SpecialRewards": [special("ClickWithMoney", Value=5)]}),
 (47, "灵泉护体", "Purple", "体内自生一缕灵泉。", "灵力恢复速度增加20点，修为获取速度提升10%。",
  {"TalentBuffs": [buff("SpValueIncSpeed", 20, False), buff("ExpIncSpeed", 10)]}),
 (48, "丹道奇才", "Purple", "天生便懂火候。", "炼化成功率提升15%。", {"TalentBuffs": [buff("RefineRate", 15)]}),
 (49, "万物有灵", "Purple", "走兽飞禽皆愿亲近。", "收服灵宠时无需相斗。",
  {"SpecialRewards": [special("TamePetDirect")]}),
 (50, "双修之资", "Purple", "修为与感悟齐头并进。", "每年额外获得当前修为的百分之二。",
  {"SpecialRewards": [special("TenthsOfExp", TenthsRate=0.2)]}),
 (51, "乘风", "Purple", "身轻如燕，来去如风。", "每年自动修炼五次。",
  {"SpecialRewards": [special("ClicksPerYear", Multiplicity=5)]}),
 (52, "商贾之才", "Purple", "讨价还价从不吃亏。", "商店购物享受九折。",
  {"SpecialRewards": [special("ShopDiscount", Value=90)]}),
 (53, "寻宝鼠", "Purple", "总能在犄角旮旯找到宝贝。", "出生时获得中级宝箱一个。",
  {"Rewards": [reward("Box", 1, BoxLv="Middle")]}),
 (54, "天命之子", "Orange", "生来便受天道眷顾。", "攻击、防御、气血上限各提升20%。",
  {"TalentBuffs": [buff("Atk", 20), buff("Def", 20), buff("HpLimit", 20)]}),
 (55, "道心坚定", "Orange", "心如磐石，不为外物所动。", "突破时无需渡劫。",
  {"SpecialRewards": [special("SkipSurvive")]}),
 (56, "心魔不侵", "Orange", "灵台清明，邪念难近。", "永不走火入魔。",
  {"SpecialRewards": [special("BlockMadForever")]}),
 (57, "寿与天齐", "Orange", "据说出生那日百鹤齐鸣。", "寿元增加80年。",
  {"Rewards": [reward("ExtraAttribute", 80, AttrType="LifeTime")]}),
 (58, "渔家子", "Orange", "生在湖畔，惯于垂钓。", "每次打开垂钓时额外得到1条鱼。",
  {"SpecialRewards": [special("GetFish", GetFishPowerList=FISH, Value=1)]}),
 (59, "福缘深厚", "Orange", "走到哪里都有好事发生。", "出生时获得一个高级宝箱与2000灵石。",
  {"Rewards": [reward("Box", 1, BoxLv="High"), reward("Money", 2000)]}),
 (60, "仙湖垂钓", "Orange", "梦中曾在云上仙湖垂钓。", "每次打开垂钓时额外得到1条仙鱼。",
  {"SpecialRewards": [special("GetXianFish", GetFishPowerList=XIAN_FISH, Value=1)]}),
 (61, "凤凰涅槃", "Orange", "浴火而生，向死而生。", "寿元耗尽时可涅槃重生一次。",
  {"SpecialRewards": [special("PhoenixNirvana")]}),
 (62, "镜花水月", "Orange", "镜中花，水中月，似真似幻。", "复制同时获得的另一个天赋的效果。", {}),
 (63, "千年老怪", "Red", "传说是某位活过千年的老怪转世。", "一千年内不会死去。",
  {"IsAchieveLimit": True, "SpecialRewards": [special("CantDeadInOneThousandYears")]}),
 (64, "神弓传人", "Red", "梦里总有一张长弓在等他。", "活过一千年后获得传说中的神弓。",
  {"IsArcheryLimit": True, "SpecialRewards": [special("GetSuperBowAfterOneThousandYears")]}),
 (65, "呼风唤雨", "Orange", "抬手之间风云变色。", "可随心改换天象。",
  {"IsAchieveLimit": True, "SpecialRewards": [special("SwitchToRandWeather")]}),
 (66, "晴空万里", "Purple", "所到之处云开雾散。", "晴天出现的几率大大提升。",
  {"SpecialRewards": [special("WeatherChange", WeatherPowerParts=[{"WeatherType": "Sunny", "Power": 50}])]}),
 (67, "粽叶清香", "Orange", "端午时节出生，身上自带粽叶香。", "修为获取速度提升30%，寿元增加20年。",
  {"IsFesDragonBoatLimit": True, "TalentBuffs": [buff("ExpIncSpeed", 30)],
   "Rewards": [reward("ExtraAttribute", 20, AttrType="LifeTime")]}),
 (68, "龙舟健儿", "Orange", "赛龙舟从未输过。", "攻击提升25%，每年自动修炼三次。",
  {"IsFesDragonBoatLimit": True, "TalentBuffs": [buff("Atk", 25)],
   "SpecialRewards": [special("ClicksPerYear", Multiplicity=3)]}),
 (69, "射日", "Red", "目力可及百里之外，箭无虚发。", "攻击提升40%。",
  {"IsArcheryLimit": True, "TalentBuffs": [buff("Atk", 40)]}),
 (70, "众星拱月", "Orange", "一人得道，满座生辉。", "同时获得的其他天赋皆为紫色品质。",
  {"IsInfOtherTalentQua": True, "OtherTalentQua": "Purple"}),
 (71, "紫气东来", "Red", "出生时紫气盈门，三日不散。", "同时获得的其他天赋皆为橙色品质。",
  {"IsAchieveLimit": True, "IsInfOtherTalentQua": True, "OtherTalentQua": "Orange"}),
 (72, "泯然众人", "White", "小时了了，大未必佳。", "同时获得的其他天赋皆为白色品质，寿元增加10年。",
  {"IsInfOtherTalentQua": True, "OtherTalentQua": "White",
   "Rewards": [reward("ExtraAttribute", 10, AttrType="LifeTime")]}),
 (73, "天雷淬体", "Red", "幼时曾被天雷劈中而不死。", "防御提升30%，气血上限提升30%。",
  {"TalentBuffs": [buff("Def", 30), buff("HpLimit", 30)]}),
 (74, "逆天改命", "Red", "命格奇特，星象难测。", "攻击、防御、气血上限各提升35%，修为获取速度提升30%。",
  {"TalentBuffs": [buff("Atk", 35), buff("Def", 35), buff("HpLimit", 35), buff("ExpIncSpeed", 30)]}),
 (75, "异象天成", "Orange", "唯逢异象之天，方显神通。", "处于特定天象时，攻击与防御各提升50%。",
  {"IsEnvLimit": True, "EnvironmentLimit": [4], "TalentBuffs": [buff("Atk", 50), buff("Def", 50)]}),
]

def guid(text):
    return hashlib.md5(text.encode()).hexdigest()

# A talent's icon is its family's picture, chosen by its first effect as the description reads it;
# the icon field is a sprite reference (the GUID of "TalentIcon_<family>").
BUFF_FAMILY = {"Def": "Defence", "Atk": "Attack", "HpLimit": "Life", "ExpIncSpeed": "Exp", "ExpLimit": "Exp",
               "PracticeInc": "Exp", "MoneyIncSpeed": "Money", "LifeTimeIncSpeed": "Longevity",
               "RefineRate": "Refine", "SpValueIncSpeed": "Spirit", "GoldEle": "Gold", "WoodEle": "Wood",
               "WaterEle": "Water", "FireEle": "Fire", "EarthEle": "Earth"}
REWARD_FAMILY = {"Money": "Money", "ExtraAttribute": "Longevity", "Exp": "Exp", "Material": "Exp",
                 "Herb": "Luck", "Box": "Luck", "Renown": "Renown"}
SPECIAL_FAMILY = {"TenthsOfExp": "Exp", "ClicksPerYear": "Exp", "Missed": "Agility",
                  "RewardMoneyGotEquip": "Money", "ClickWithMoney": "Money", "ShopDiscount": "Money",
                  "TamePetDirect": "Pet", "GetFish": "Fish",
                  "GetXianFish": "Fish", "SkipSurvive": "Mind", "BlockMadForever": "Mind",
                  "PhoenixNirvana": "Rebirth", "CantDeadInOneThousandYears": "Longevity",
                  "GetSuperBowAfterOneThousandYears": "Bow", "SwitchToRandWeather": "Weather",
                  "WeatherChange": "Weather"}
COPIES_ANOTHER = 62  # its effect lives in code, not in its fields

def family(tid, extra):
    if extra.get("IsInfOtherTalentQua") or tid == COPIES_ANOTHER: return "Fate"
    if extra.get("IsEnvLimit"): return "Weather"
    buffs = {b["Type"] for b in extra.get("TalentBuffs", [])}
    if {"Atk", "Def", "HpLimit"} <= buffs: return "Might"
    if extra.get("TalentBuffs"): return BUFF_FAMILY[extra["TalentBuffs"][0]["Type"]]
    if extra.get("Rewards"): return REWARD_FAMILY[extra["Rewards"][0]["RewardType"]]
    if extra.get("SpecialRewards"): return SPECIAL_FAMILY[extra["SpecialRewards"][0]["SpecialType"]]
    return "Plain"

talents = []
for tid, name, qua, line1, line2, extra in T:
    row = {"Id": tid, "Name": name, "Description": line1 + "\n" + line2,
           "IconAsset": guid("TalentIcon_" + family(tid, extra)), "Quality": qua}
    row.update(extra)
    talents.append(row)
assert [t["Id"] for t in talents] == list(range(1, 76))

talent_config = {
    "Talents": talents,
    "Rates": [
        {"Quality": "White", "Rate": 50, "AddRate": 0},
        {"Quality": "Blue", "Rate": 30, "AddRate": 1},
        {"Quality": "Purple", "Rate": 14, "AddRate": 1},
        {"Quality": "Orange", "Rate": 5, "AddRate": 0.8},
        {"Quality": "Red", "Rate": 1, "AddRate": 0.4},
    ],
    "InfOtherTalents": [70, 71, 72],
}

# A box shows the chest of its level as the reward tips draw it: levels past 3 share the last one.
BOX_LVS = ["Primary", "Middle", "High", "Super", "Supreme", "Again", "Bet", "Retreat"]

def box(bid, name, desc, rim, lv, normal, sect):
    icon = guid("RewardBox_%d" % min(BOX_LVS.index(lv), 3))
    return {"Id": bid, "Name": name, "Description": desc, "IconAsset": icon, "RimQuality": rim,
            "RewardBoxLv": lv,
            "NormalRewardList": normal, "SectRewardList": sect}

# The primary boxes are what the idle rewards hand out, and idle rewards give only the first kind of material
# themselves: the other kind of every breakthrough comes out of these boxes, at the player's level.
boxes = [
 box(1, "初级宝箱", "寻常人家藏宝用的木箱。", "White", "Primary",
     [ranged("Money", 50, 150), ranged("Exp", 20, 60, 0.8), reward("Herb", 1, Rate=0.3, MinYear=10, MaxYear=50),
      ranged("Material", 1, 2, 0.7, MaterialType="Inspiration")],
     [ranged("SectContribution", 20, 50), ranged("Money", 50, 100)]),
 box(2, "初级行囊", "行脚客人遗落的包袱。", "White", "Primary",
     [ranged("Money", 80, 120), reward("Equip", 1, Rate=0.3, Quality="White"),
      reward("Elixir", 1, Rate=0.2, MinYear=10, MaxYear=30), ranged("Material", 1, 1, 0.5, MaterialType="Inspiration")],
     [ranged("SectContribution", 30, 60), reward("Equip", 1, Rate=0.3, Quality="White")]),
 box(3, "中级宝箱", "包着铜角的结实箱子。", "Blue", "Middle",
     [ranged("Money", 200, 500), ranged("Exp", 100, 300, 0.8), reward("Xinfa", 1, Rate=0.3, MinLv=0, MaxLv=1),
      reward("Herb", 1, Rate=0.4, MinYear=50, MaxYear=150), reward("Equip", 1, Rate=0.3, Quality="Blue"),
      ranged("Material", 1, 2, 0.4, MaterialType="Inspiration")],
     [ranged("SectContribution", 60, 150), ranged("Money", 200, 400), reward("Xinfa", 1, Rate=0.2, MinLv=0, MaxLv=1)]),
 box(4, "中级行囊", "商队护卫的随身行囊。", "Blue", "Middle",
     [ranged("Money", 300, 600), reward("Elixir", 1, Rate=0.4, MinYear=50, MaxYear=120),
      ranged("Material", 1, 3, 0.4, MaterialType="Pneuma")],
     [ranged("SectContribution", 80, 160), reward("Elixir", 1, Rate=0.3, MinYear=50, MaxYear=100)]),
 box(5, "高级宝箱", "刻满符纹的檀木宝箱。", "Purple", "High",
     [ranged("Money", 800, 1500), ranged("Exp", 500, 1000), reward("Xinfa", 1, Rate=0.5, MinLv=1, MaxLv=2),
      reward("Equip", 1, Rate=0.4, Quality="Purple"), reward("Elixir", 1, Rate=0.4, MinYear=100, MaxYear=300),
      ranged("Material", 1, 3, 0.5, MaterialType="Pneuma")],
     [ranged("SectContribution", 200, 400), ranged("Money", 600, 1200), reward("Xinfa", 1, Rate=0.4, MinLv=1, MaxLv=2)]),
 box(6, "超级宝箱", "隐隐透出灵光的玉匣。", "Orange", "Super",
     [ranged("Money", 2000, 4000), ranged("Exp", 1500, 3000), reward("Xinfa", 1, Rate=0.6, MinLv=2, MaxLv=3),
      reward("Equip", 1, Rate=0.5, Quality="Orange"), reward("Herb", 1, Rate=0.5, MinYear=300, MaxYear=800),
      reward("Box", 1, Rate=0.2, BoxLv="High")],
     [ranged("SectContribution", 500, 1000), ranged("Money", 1500, 3000), reward("Equip", 1, Rate=0.4, Quality="Orange")]),
 box(7, "至尊宝箱", "传说出自上古仙府的宝匣。", "Red", "Supreme",
     [ranged("Money", 5000, 10000), ranged("Exp", 4000, 8000), reward("Xinfa", 1, Rate=0.7, MinLv=3, MaxLv=4),
      reward("Equip", 1, Rate=0.5, Quality="Red"), reward("Elixir", 1, Rate=0.6, MinYear=500, MaxYear=1000),
      reward("Box", 1, Rate=0.3, BoxLv="Super")],
     [ranged("SectContribution", 1200, 2400), ranged("Money", 4000, 8000), reward("Xinfa", 1, Rate=0.6, MinLv=3, MaxLv=4)]),
 box(8, "再来一箱", "打开之后，里面竟还套着箱子。", "Blue", "Again",
     [reward("Box", 1, BoxLv="Middle"), reward("Box", 1, Rate=0.5, BoxLv="Middle"), ranged("Money", 100, 300)],
     [reward("Box", 1, BoxLv="Middle"), ranged("SectContribution", 50, 100)]),
 box(9, "赌运宝箱", "是福是祸，开了才知道。", "Orange", "Bet",
     [reward("Box", 1, Rate=0.1, BoxLv="Supreme"), reward("Box", 1, Rate=0.3, BoxLv="Super"), ranged("Money", 1, 10)],
     [reward("Box", 1, Rate=0.1, BoxLv="Supreme"), reward("Box", 1, Rate=0.3, BoxLv="Super"), ranged("SectContribution", 1, 10)]),
 box(10, "闭关宝箱", "前辈闭关时留下的心得与丹药。", "Purple", "Retreat",
     [ranged("Exp", 800, 2000), ranged("Material", 2, 5, MaterialType="Inspiration"),
      reward("Elixir", 1, Rate=0.3, MinYear=100, MaxYear=200)],
     [ranged("Exp", 600, 1500), ranged("SectContribution", 100, 300)]),
]

last_names = ("赵 钱 孙 李 周 吴 郑 王 冯 陈 褚 卫 蒋 沈 韩 杨 朱 秦 许 何 吕 施 张 孔 曹 严 华 金 魏 陶 姜 谢 邹 苏 潘 葛 范 彭 "
              "鲁 韦 马 苗 方 俞 任 袁 柳 唐 薛 贺 汤 殷 罗 郝 安 常 乐 傅 顾 孟 萧 叶 白 林 云 陆 "
              "欧阳 上官 司马 诸葛 慕容 独孤 东方 南宫 令狐 皇甫 公孙 轩辕 西门 长孙 宇文").split()
first_names = ("逍遥 长风 子衿 若水 清歌 云舒 青岚 明月 星河 承影 无忌 元亮 少白 浩然 怀瑾 思远 知秋 听雪 "
               "凌霜 寒烟 问天 归尘 惊鸿 扶摇 墨白 羽 澈 岚 珏 璃 玄 霄 瑶 昭 煜 泓 沐 瑾 萱 芷 "
               "一鸣 天行 景行 修远 慕白 千寻 紫烟 婉清 灵犀 书瑶 梦溪 静姝 念真 如意 守拙 抱朴 "
               "九歌 见山 照夜 观澜 太初 望舒 含章 怀素 青阳 鹤鸣 松年 竹溪 梅落 兰亭 秋水 春生").split()
name_config = {"LastName": last_names, "FirstName": first_names}

gift_config = {
    "BaseItemList": [
        {"Id": 1, "Name": "凡品薄礼", "Quality": "White", "AddFavorability": 2, "UsefulGiveTimes": 10},
        {"Id": 2, "Name": "精致礼物", "Quality": "Blue", "AddFavorability": 5, "UsefulGiveTimes": 8},
        {"Id": 3, "Name": "珍贵礼物", "Quality": "Purple", "AddFavorability": 10, "UsefulGiveTimes": 6},
        {"Id": 4, "Name": "稀世珍宝", "Quality": "Orange", "AddFavorability": 20, "UsefulGiveTimes": 4},
        {"Id": 5, "Name": "传世奇珍", "Quality": "Red", "AddFavorability": 40, "UsefulGiveTimes": 3},
    ],
    "GiveCD": 1,
}

def qualities(values):
    return [{"Quality": q, "Probability": p} for q, p in zip(["White", "Blue", "Purple", "Orange", "Red"], values)]

frags = [
 {"Id": 0, "Name": "石板残片·壹", "Description": "石板左上的一角，刻着半只三足金乌。",
  "ClueTip": "岁月流转之间，或许它会自己出现。", "EventType": "ByYear", "Probability": 0.5, "MustTriggerYears": 300},
 {"Id": 1, "Name": "石板残片·贰", "Description": "缠着枯藤的残片，带着泥土的气息。",
  "ClueTip": "据说有人在采摘灵草时挖到过它。", "EventType": "ByHearb", "ItemQualities": qualities([1, 2, 4, 8, 15])},
 {"Id": 2, "Name": "石板残片·叁", "Description": "被丹火熏黑的残片，摸上去尚有余温。",
  "ClueTip": "丹炉火起之时，它似乎在呼应。", "EventType": "ByElixir", "ItemQualities": qualities([1, 2, 4, 8, 15])},
 {"Id": 3, "Name": "石板残片·肆", "Description": "石板正中的一块，刻着挽弓之人。",
  "ClueTip": "勤修不辍者，终会与它相遇。", "EventType": "ByClick", "Probability": 5, "ClickTimes": 500,
  "MustTriggerClickTimes": 5000},
 {"Id": 4, "Name": "石板残片·伍", "Description": "边缘刻着宗门纹样的残片。",
  "ClueTip": "宗门的库房里，似乎收着一块古怪的石片。", "EventType": "BySectDonate", "Probability": 3},
 {"Id": 5, "Name": "石板残片·陆", "Description": "沾着异乡尘土的残片。",
  "ClueTip": "云游四方的人，或许在某处见过它。", "EventType": "ByRoam", "Probability": 5},
 {"Id": 6, "Name": "石板残片·柒", "Description": "石板右下的一角，刻着坠落的太阳。",
  "ClueTip": "宝箱之中，偶尔会混着一块旧石片。", "EventType": "ByBox", "Probability": 2, "MustTriggerOpenBoxCount": 30},
]
for f in frags:
    f["BowFragEventGuid"] = guid("BowFrag/%d" % f["Id"])
bow_config = {"BaseItemList": frags}

tables = {"TalentConfig": talent_config, "RewardBoxConfig": {"BaseItemList": boxes}, "NameConfig": name_config,
          "GiftConfig": gift_config, "BowFragConfig": bow_config}
for name, table in tables.items():
    # The family name keeps its own character.
    write_table(root, name, table,
                fix_foreign=(lambda text: text.replace("範", "范")) if name == "NameConfig" else None)
print("ok")
