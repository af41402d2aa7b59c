# Usage: python3 tools/gen_shop_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the shop, auction, fish-shop, fish and fish-tool tables (Simplified set); the Traditional set is
# the same files through opencc s2tw. The auction's special events are the AuctionSpEvent graphs of each
# language's event library.
import hashlib, json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]
QUAS = ["White", "Blue", "Purple", "Orange", "Red"]

def quas(weights):
    return [{"Quality": q, "Rate": w} for q, w in zip(QUAS, weights) if w]

def boxes(rows):
    return [{"BoxLv": lv, "Rate": rate, "Cost": cost, "CostContri": contri} for lv, rate, cost, contri in rows]

# The grades stock the same kinds (the shops roll arts, equipment and boxes); the first grade is the best,
# with dearer and rarer goods.
def grade(name, factor, weights, box_rows):
    return {"ShopItemQuality": name, "Parts": [
        {"ShopItemType": "Xinfa", "Count": 2, "XinfaDesc": "记载修炼法门的心法秘籍，可参悟习得。",
         "Cost": 400 * factor, "CostContribution": 40 * factor, "ItemQualities": quas(weights)},
        {"ShopItemType": "Equip", "Count": 3, "ItemQualities": quas(weights)},
        {"ShopItemType": "Box", "Count": 1, "BoxLvs": boxes(box_rows)},
    ]}

shop = {
    "Datas": [
        grade("First", 4, [0, 10, 40, 35, 15],
              [("High", 50, 2000, 200), ("Super", 35, 5000, 500), ("Supreme", 15, 12000, 1200)]),
        grade("Second", 2, [10, 40, 35, 15, 0],
              [("Middle", 50, 800, 80), ("High", 40, 2000, 200), ("Super", 10, 5000, 500)]),
        grade("Third", 1, [50, 40, 10, 0, 0],
              [("Primary", 60, 200, 20), ("Middle", 35, 800, 80), ("High", 5, 2000, 200)]),
    ],
    "CreditDatas": [
        {"Lv": 0, "CreditNeed": 1000, "ServiceRate": 20},
        {"Lv": 1, "CreditNeed": 5000, "ServiceRate": 15},
        # The credit level stops at 2.
        {"Lv": 2, "CreditNeed": 20000, "ServiceRate": 10},
    ],
    "EquipCost": [
        {"Quality": q, "Cost": c, "CostContribution": con, "CostFishCoin": fish}
        for q, c, con, fish in [("White", 100, 10, 50), ("Blue", 400, 40, 150), ("Purple", 1500, 150, 400),
                                ("Orange", 6000, 600, 1000), ("Red", 24000, 2400, 2500)]
    ],
    "ItemCostWithYears": [
        {"Years": 1, "Value": 10, "CostContribution": 1},
        {"Years": 100, "Value": 500, "CostContribution": 50},
        {"Years": 1000, "Value": 20000, "CostContribution": 2000},
        {"Years": 10000, "Value": 500000, "CostContribution": 50000},
    ],
}

def auction(lang):
    def guid(name):
        with open(os.path.join(root, "events", lang, "graphs", name + ".json"), encoding="utf-8") as fh:
            return json.load(fh)["Guid"]
    sp = guid("AuctionSpEvent_0")
    return {
        "BaseItemList": [
            {"Min": 0, "Max": 1000, "AddValue": 100},
            {"Min": 1000, "Max": 5000, "AddValue": 500},
            {"Min": 5000, "Max": 20000, "AddValue": 1000},
            {"Min": 20000, "Max": 100000, "AddValue": 5000},
            {"Min": 100000, "HasMaxLimit": False, "AddValue": 20000},
        ],
        "Words": [
            {"AuctionTimes": 1, "Word": "有人出价了，还有更高的吗？"},
            {"AuctionTimes": 3, "Word": "价钱越抬越高，场中一片低语。"},
            {"AuctionTimes": 5, "Word": "竟争到这个地步，此宝怕是非同小可。"},
        ],
        "MinCount": 3,
        "MaxCount": 6,
        "AuctionItems": [
            {"Type": "Equip", "Rate": 40, "ItemQualities": quas([0, 30, 40, 20, 10])},
            {"Type": "Herb", "Rate": 20, "ItemQualities": quas([0, 40, 35, 20, 5])},
            {"Type": "Elixir", "Rate": 20, "ItemQualities": quas([0, 40, 35, 20, 5])},
            # The auction lots are equipment, herbs, elixirs and arts: any other type turns into a white herb.
            {"Type": "Xinfa", "Rate": 20, "ItemQualities": quas([0, 20, 40, 30, 10])},
        ],
        "AuctionHighValueSpEventGuid": [sp],
        "AuctionNormalSpEventGuid": [sp],
    }

fish_shop = {
    "Parts": [
        {"ShopItemType": "Equip", "Count": 2, "Cost": 0, "XinfaDesc": "渔翁珍藏的奇物，沾着湖水的清气。",
         "EquipTags": ["RoamSpecial"], "ItemQualities": quas([0, 40, 35, 20, 5])},
        {"ShopItemType": "Equip", "Count": 1, "Cost": 0, "XinfaDesc": "从湖底捞起的战利品，来历不明。",
         "EquipTags": ["Trophy"], "ItemQualities": quas([0, 20, 40, 30, 10])},
        {"ShopItemType": "Box", "Count": 2, "XinfaDesc": "渔翁攒下的宝箱，装着些零碎好物。",
         "BoxLvs": [{"BoxLv": "Primary", "Rate": 50, "Cost": 100}, {"BoxLv": "Middle", "Rate": 35, "Cost": 300},
                    {"BoxLv": "High", "Rate": 15, "Cost": 800}]},
    ],
    "FishPriceData": [
        {"Quality": "Normal", "MaxPrice": 20, "MinPrice": 10},
        {"Quality": "Good", "MaxPrice": 60, "MinPrice": 30},
        {"Quality": "Halvoran", "MaxPrice": 200, "MinPrice": 100},
        {"Quality": "Amazing", "MaxPrice": 800, "MinPrice": 400},
    ],
}

def reward(kind, value, **extra):
    r = {"RewardType": kind, "Value": value}
    r.update(extra)
    return r

def buff(attr, value, years):
    return {"Type": attr, "Value": value, "IsPercent": True, "DuraType": "FixedTime", "Duration": years}

# id, name, description, quality, mean size, spread, rewards, buffs, rewards on catch, buffs on catch, toast
F = [
    (1, "鲫鱼", "湖中最常见的小鱼，肉质细嫩。", "Normal", 12, 4, [reward("Money", 5)], [], [], [], ""),
    (2, "草鱼", "以水草为食，身形修长。", "Normal", 35, 10, [reward("Money", 8)], [], [], [], ""),
    (3, "鲤鱼", "鳞片金红，传说能跃过龙门。", "Normal", 30, 8, [reward("Exp", 20)], [], [], [], ""),
    (4, "银鳞鱼", "鳞片如银，在月光下闪闪发亮。", "Good", 25, 6, [reward("Money", 30)], [], [], [], ""),
    (5, "青背鲈", "背如青玉，性情机警，不易上钩。", "Good", 40, 10, [reward("Exp", 80)],
     [buff("ExpIncSpeed", 5, 1)], [], [], ""),
    (6, "灵纹鳜", "身上天生灵纹，食之可助修行。", "Halvoran", 45, 12, [reward("Exp", 300)],
     [buff("ExpIncSpeed", 10, 2)], [reward("Exp", 100)], [], "灵纹鳜吐出一缕灵气，修为略有精进。"),
    (7, "玉髓鳗", "通体晶莹，据说饮玉髓而生。", "Halvoran", 60, 15, [reward("Money", 200)], [],
     [reward("ExtraAttribute", 2, AttrType="LifeTime")], [], "玉髓鳗的清气入体，只觉神清气爽，寿元增加2年。"),
    (8, "金鳞龙鲤", "百年难遇的异种，金鳞隐现龙纹。", "Amazing", 80, 20, [reward("Exp", 1500)],
     [buff("ExpIncSpeed", 20, 5)], [reward("Money", 1000)], [buff("Atk", 10, 10)],
     "金鳞龙鲤出水时霞光满湖，引来众人围观。"),
    (9, "白条", "成群游于浅水，一竿下去常有收获。", "Normal", 10, 3, [reward("Money", 4)], [], [], [], ""),
    (10, "黄颡鱼", "头大嘴阔，被钓起时会咕咕作响。", "Normal", 18, 5, [reward("Money", 6)], [], [], [], ""),
    (11, "翠鳍鲂", "鳍如翡翠，游动时水纹泛绿。", "Good", 28, 7, [reward("Exp", 60)], [], [], [], ""),
    (12, "墨斑鳢", "通身墨点，咬钩凶猛，极费力气。", "Good", 50, 12, [reward("Money", 45)],
     [buff("Atk", 5, 1)], [], [], ""),
    (13, "寒潭鳟", "只生于冰冷深潭，肉带清凉之气。", "Good", 32, 8, [reward("Exp", 100)], [], [], [], ""),
    (14, "雷纹鲶", "须上常有细小电光，触之发麻。", "Halvoran", 70, 18, [reward("Money", 260)],
     [buff("Atk", 8, 2)], [], [], ""),
    (15, "月影鲈", "只在月圆之夜现身，身形若隐若现。", "Halvoran", 42, 10, [reward("Exp", 400)], [],
     [reward("Exp", 150)], [], "月影鲈化作一道清辉没入眉心，修为略有精进。"),
    (16, "赤鳞蛟鱼", "传说有蛟龙血脉，鳞片灼热如火。", "Amazing", 95, 25, [reward("Money", 1500)],
     [buff("Atk", 15, 5)], [reward("Exp", 800)], [], "赤鳞蛟鱼一声长吟，湖面腾起赤雾。"),
    (17, "星河鲸鲵", "背负点点星光，似从天河误入人间。", "Amazing", 120, 30, [reward("Exp", 2500)],
     [buff("ExpIncSpeed", 25, 5)], [], [buff("ExpIncSpeed", 10, 3)], "星河鲸鲵的星光洒落，周身灵气流转。"),
    (18, "玄龟鲤", "背甲如龟，寿数悠长，极为罕见。", "Amazing", 70, 15, [reward("Money", 800)], [],
     [reward("ExtraAttribute", 5, AttrType="LifeTime")], [], "玄龟鲤的寿气入体，寿元增加5年。"),
]
# Each fish points at the picture of its shape by sprite reference: the GUID of "FishIcon_<shape>".
FISH_SHAPE = {1: "Round", 2: "Long", 3: "Carp", 4: "Round", 5: "Long", 6: "Long", 7: "Eel", 8: "Dragon",
              9: "Long", 10: "Round", 11: "Round", 12: "Eel", 13: "Long", 14: "Eel", 15: "Round", 16: "Dragon",
              17: "Carp", 18: "Carp"}

def sprite_guid(name):
    return hashlib.md5(name.encode("utf-8")).hexdigest()

fish = {
    "BaseItemList": [
        {"Id": i, "Name": n, "Description": d, "IconAsset": sprite_guid("FishIcon_" + FISH_SHAPE[i]),
         "IconInBag": sprite_guid("FishIcon_" + FISH_SHAPE[i]),
         "Quality": q, "AverageSize": s, "DifValue": dv, "Rewards": rw,
         "Buffs": bf, "RewardsOnGot": rg, "BuffsOnGot": bg, "GotDesc": gd}
        for i, n, d, q, s, dv, rw, bf, rg, bg, gd in F
    ],
    # Each band's rim is "FishRim_<band>".
    "QuaDatas": [dict(band, Icon=sprite_guid("FishRim_%d" % i)) for i, band in enumerate([
        {"Quality": "Normal", "Evaluation": 1, "Weight": 60},
        {"Quality": "Good", "Evaluation": 3, "Weight": 28},
        {"Quality": "Halvoran", "Evaluation": 10, "Weight": 10},
        {"Quality": "Amazing", "Evaluation": 40, "Weight": 2},
    ])],
}

def ladder(tool, tag, names, extra=None):
    rows = []
    for lv, name in enumerate(names):
        # The frame of a level is "FishToolRim_<level>".
        row = {"$type": tag, "RimIcon": sprite_guid("FishToolRim_%d" % lv), "Lv": lv, "Name": name,
               "UpgradeCost": float(100 * 3 ** lv)}
        if extra: row.update(extra(lv))
        rows.append(row)
    return {"ToolType": tool, "ToolDatas": rows}

tools = {"BaseItemList": [
    ladder("LakePearl", "LakePearlToolData", ["蒙尘湖珠", "清光湖珠", "碧波湖珠", "澄心湖珠", "万顷湖珠"],
           lambda lv: {"Capacity": 10 + 10 * lv, "BaitCount": 3 + 2 * lv}),
    ladder("Pole", "FishToolData", ["竹竿", "紫竹竿", "乌木竿", "寒铁竿", "灵犀竿"]),
    ladder("Line", "FishToolData", ["麻线", "丝线", "蛟筋线", "天蚕线"]),
]}

def write(name, table, lang_tables=None):
    if lang_tables:
        write_table(root, name, lang_tables("ChineseSimplified"), foreign_table=lang_tables("ChineseTraditional"))
    else:
        write_table(root, name, table)

write("ShopConfig", shop)
write("AuctionConfig", None, auction)
write("FishShopConfig", fish_shop)
write("FishConfig", fish)
write("FishToolConfig", tools)
print("ok")
