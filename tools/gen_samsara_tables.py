# Usage: python3 tools/gen_samsara_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the samsara, super-equipment and super-equipment dialogue tables (Simplified set); the
# Traditional set is the same files through opencc s2tw.
import hashlib, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]


def effect(grow=0.0, ele=0.0, practice=0.0, talent=0.0):
    return {"GrowRate": grow, "ElementAffinity": ele, "PracticeRate": practice, "RollTalentRate": talent}


def lv_need(steps):
    return {"NeedType": "HighLv", "LvNeeds": [{"Lv": lv, "Effect": e} for lv, e in steps]}


def ele_need(bands):
    return {"NeedType": "Element",
            "EleNeeds": [{"MaxValue": hi, "MinValue": lo, "Effect": e} for hi, lo, e in bands]}


def xinfa_need(steps):
    return {"NeedType": "XinfaMaster",
            "XinfaNeed": [{"TotalQualityMin": q, "Effect": e} for q, e in steps]}


missions = [
    {"Name": "初入轮回", "SamsaraCount": 0, "Needs": [
        lv_need([(5, effect(practice=0.05)), (10, effect(practice=0.1)), (20, effect(practice=0.2))])]},
    {"Name": "灵根淬炼", "SamsaraCount": 1, "Needs": [
        ele_need([(50, 0, effect(ele=0.05)), (120, 0, effect(ele=0.1)), (300, 0, effect(ele=0.2))])]},
    {"Name": "博览群书", "SamsaraCount": 1, "Needs": [
        xinfa_need([(5, effect(talent=0.05)), (12, effect(talent=0.1)), (25, effect(talent=0.2))])]},
    {"Name": "再世为人", "SamsaraCount": 2, "Needs": [
        lv_need([(15, effect(grow=0.05)), (30, effect(grow=0.1))]),
        xinfa_need([(10, effect(practice=0.05)), (20, effect(practice=0.1))])]},
    {"Name": "五行归一", "SamsaraCount": 3, "Needs": [
        ele_need([(200, 0, effect(ele=0.1, grow=0.05)), (500, 0, effect(ele=0.2, grow=0.1))]),
        lv_need([(25, effect(practice=0.1))])]},
    {"Name": "万劫不磨", "SamsaraCount": 5, "Needs": [
        lv_need([(40, effect(grow=0.1, practice=0.1)), (60, effect(grow=0.2, practice=0.2))]),
        xinfa_need([(30, effect(talent=0.1)), (45, effect(talent=0.2))]),
        ele_need([(800, 0, effect(ele=0.3))])]},
]

samsara = {
    "BaseItemList": missions,
    "CDTime": 100,
    "Description": "记载前尘往事的轮回之书。\n冷却期满后可开启轮回，带着今生的感悟重入凡尘。",
    # The book's picture in the item panel, the one its bag slot shows.
    "Icon": hashlib.md5("SamsaraBook".encode("utf-8")).hexdigest(),
}


def reward(kind, value, **more):
    r = {"RewardType": kind, "Value": value}
    r.update(more)
    return r


def entry(eid, condition, rewards):
    return {"Id": eid, "Condition": condition, "Rewards": rewards}


# The picture of each piece: "SuperEquipIcon_<part>" of the equipment part it is closest to.
SUPER_PART = {1: "Bead", 2: "Bead", 3: "Sword", 4: "Armour", 5: "Bead", 6: "Pendant", 7: "Armour", 8: "Sword",
              9: "Pendant", 10: "Pendant", 11: "Sword", 12: "Ring"}


def sprite_guid(name):
    return hashlib.md5(name.encode("utf-8")).hexdigest()


# A home made of a piece has its herb plots (ids 1 to 9), more for the better qualities; the ordinary
# equipment rows name the same plots by quality.
PLOTS = {"White": [2, 3], "Blue": [2, 3, 6], "Purple": [1, 2, 3, 6], "Orange": [1, 2, 3, 5, 6],
         "Red": [1, 2, 3, 5, 6, 9]}


def piece(pid, name, desc, quality, cloud, entries, limit=None, buffs=None):
    row = {"Id": pid, "Name": name, "Description": desc,
           "IconAsset": sprite_guid("SuperEquipIcon_" + SUPER_PART[pid]),
           "EquipQuality": quality, "EquipType": "Buff", "AreaIds": PLOTS[quality], "IsSuperEquip": True,
           "CloudLv": cloud, "EntryDatas": entries}
    if limit:
        row[limit] = True
    if buffs:
        row["BuffDatas"] = buffs
    return row


def buff(attr, value):
    # Worn pieces give their buff for as long as they are worn.
    return {"Type": attr, "Value": value, "IsPercent": True, "ChaAttrType": "Equip", "DuraType": "Forever"}


equips = [
    piece(1, "问心铃", "轻摇一声，心神澄明。\n每修炼100次，获得修为。", "Orange", 0,
          [entry(1, {"ConditionType": "ClickCount", "ClickCount": 100}, [reward("Exp", 200)])]),
    piece(2, "聚宝葫芦", "葫中自有乾坤，日久生财。\n每过10年，获得灵石。", "Orange", 0,
          [entry(1, {"ConditionType": "PassedYears", "Years": 10}, [reward("Money", 500)])]),
    piece(3, "勤修尺", "丈量勤勉的戒尺。\n5年内修炼满300次，攻击永久提升。", "Orange", 0,
          [entry(1, {"ConditionType": "ClickCountInYears", "ClickCount": 300, "DurationYears": 5},
                 [reward("ExtraAttribute", 2, AttrType="Atk", IsPer=True)])]),
    piece(4, "悟道蒲团", "坐而论道，一悟千里。\n每学会2部心法，修为上限提升。", "Red", 1,
          [entry(1, {"ConditionType": "LearnXinfa", "LearnXinfaCount": 2},
                 [reward("ExtraAttribute", 3, AttrType="ExpLimit", IsPer=True)])],
          buffs=[buff("PracticeInc", 5)]),
    piece(5, "招财金蟾", "口衔铜钱的灵蟾。\n每获得10000灵石，额外获得声望。", "Orange", 2,
          [entry(1, {"ConditionType": "GetMoney", "Money": 10000}, [reward("Renown", 50)])]),
    piece(6, "侠义令", "行侠仗义者的信物。\n每完成3个任务，获得宗门贡献。", "Orange", 2,
          [entry(1, {"ConditionType": "FinishMission", "FinishMissionCount": 3},
                 [reward("SectContribution", 100)])]),
    piece(7, "玄龟甲", "万年玄龟所蜕之甲。\n每过20年，气血上限提升。", "Red", 3,
          [entry(1, {"ConditionType": "PassedYears", "Years": 20},
                 [reward("ExtraAttribute", 3, AttrType="HpLimit", IsPer=True)])],
          buffs=[buff("Def", 10)]),
    piece(8, "流光剑", "剑光如流星划过。\n每修炼200次，攻击提升；每学会1部心法，获得修为。", "Red", 4,
          [entry(1, {"ConditionType": "ClickCount", "ClickCount": 200},
                 [reward("ExtraAttribute", 1, AttrType="Atk", IsPer=True)]),
           entry(2, {"ConditionType": "LearnXinfa", "LearnXinfaCount": 1}, [reward("Exp", 1000)])],
          buffs=[buff("Atk", 10)]),
    piece(9, "功勋玉璧", "成就斐然者方可执掌。\n每过15年，寿元增加。", "Red", 0,
          [entry(1, {"ConditionType": "PassedYears", "Years": 15},
                 [reward("ExtraAttribute", 5, AttrType="LifeTime")])],
          limit="IsAchieveLimit"),
    piece(10, "粽香玉佩", "端阳时节所得的玉佩，清香不散。\n每完成2个任务，获得灵石。", "Orange", 0,
          [entry(1, {"ConditionType": "FinishMission", "FinishMissionCount": 2}, [reward("Money", 800)])],
          limit="IsFesDragonBoatLimit"),
    piece(11, "穿云弓", "百步穿杨的神弓。\n每修炼150次，攻击提升。", "Red", 0,
          [entry(1, {"ConditionType": "ClickCount", "ClickCount": 150},
                 [reward("ExtraAttribute", 2, AttrType="Atk", IsPer=True)])],
          limit="IsArcheryLImit", buffs=[buff("Atk", 8)]),
    piece(12, "太虚镜", "照见本心的古镜。\n10年内修炼满500次，修为上限大幅提升。", "Red", 5,
          [entry(1, {"ConditionType": "ClickCountInYears", "ClickCount": 500, "DurationYears": 10},
                 [reward("ExtraAttribute", 5, AttrType="ExpLimit", IsPer=True)])],
          buffs=[buff("ExpIncSpeed", 10)]),
]


def line(left, words, choose=False):
    w = {"IsLeftRole": left, "Words": words}
    if choose:
        w["BeginChooseSEquip"] = True
    return w


# The scene a new life hears after an ascension: 0 while the soul has passed fewer than three rebirths,
# then 1, 2 and 3 as its cloud level climbs below, at and above the second-highest. The left speaker is
# the mysterious guide, the right one the life that just ended.
dialogs = [
    {"Id": 0, "Note": "初次飞升", "Words": [
        line(True, "你终于来了。"),
        line(False, "这是何处？我不是已经飞升了么？"),
        line(True, "飞升不过是另一段路的开始。你的真灵将入轮回，从头来过。"),
        line(False, "那我这一世的修为……"),
        line(True, "修为带不走，机缘却可以。这几件宝物，你可择其一带往来世。", True),
        line(True, "此物会随你转世，护你一程。"),
        line(False, "多谢前辈指点，晚辈去了。")]},
    {"Id": 1, "Note": "再入轮回", "Words": [
        line(True, "又见面了，轮回之人。"),
        line(False, "前辈，晚辈又来了。"),
        line(True, "你已数度轮回，道心可还坚定？"),
        line(False, "此心不改，只求登临绝顶。"),
        line(True, "好。老规矩，挑一件带走吧。", True),
        line(False, "晚辈记下了。")]},
    {"Id": 2, "Note": "绝顶之前", "Words": [
        line(True, "你离那最后一重云天，只差一步了。"),
        line(False, "前辈，前路可还有险阻？"),
        line(True, "越近绝顶，劫数越重。这些宝物里，或有助你渡劫之物。", True),
        line(False, "此恩此德，晚辈铭记于心。")]},
    {"Id": 3, "Note": "云天之上", "Words": [
        line(True, "九重云天已在你脚下，老夫再无可教。"),
        line(False, "若无前辈一路相助，晚辈走不到今日。"),
        line(True, "最后一次，挑一件吧。往后的路，要你自己走了。", True),
        line(False, "前辈保重。")]},
]

tables = {
    "SamsaraConfig": samsara,
    "SuperEquipConfig": {"BaseItemList": equips},
    "SEquipDialogConfig": {"BaseItemList": dialogs},
}

for name, table in tables.items():
    write_table(root, name, table)
