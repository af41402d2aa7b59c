# Usage: python3 tools/gen_mission_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the mission, mission-level, monster-fight and rush-job tables (Simplified set); the Traditional
# set is the same files through opencc s2tw.
import hashlib, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]

# Practice levels 0 to 11 in bands of two; each band pays more than the one below it.
REALMS = ["引气", "炼气", "筑基", "结丹", "元婴", "化神", "炼虚", "合体", "大乘", "渡劫", "半仙", "真仙"]
BANDS = [(lv, lv + 1) for lv in range(0, 12, 2)]
# Missions open from these cloud levels on (0 is open to all); higher cloud levels pay more.
CLOUDS = [(0, "", 1.0), (3, "玄黄天", 2.0), (6, "琉璃天", 4.0)]

TASKS = {
    "Normal": [("采药", "入山采集药草，交予药铺。"), ("护送商队", "随商队走一趟山道，防着野兽。"),
               ("修缮山道", "搬石铺路，修好被雨水冲坏的山道。"), ("看守药田", "守一夜药田，赶走偷食的鸟兽。"),
               ("送信下山", "替人把一封要紧的书信送到山下。"), ("收集晨露", "天亮前收集草叶上的晨露。"),
               ("清扫藏经阁", "拂去经卷上的灰尘，顺带翻阅几页。"), ("打磨法器", "替铁匠铺打磨一批法器。"),
               ("捕捉灵兔", "在林间设下陷阱，捉几只灵兔。"), ("巡查林间", "沿着林间小路巡查一圈。"),
               ("炮制草药", "把新采的草药晒干切片。"), ("驯养灵禽", "喂养灵禽，教它们认路。")],
    "Justice": [("除暴安良", "惩治欺压乡里的恶霸。"), ("剿灭山贼", "扫清盘踞山寨的贼人。"),
                ("救治灾民", "施药救治受灾的百姓。"), ("护佑村庄", "守护村庄免受妖兽侵扰。"),
                ("追查邪修", "追查残害凡人的邪修踪迹。"), ("驱逐妖兽", "将下山伤人的妖兽赶回深山。")],
    "Evil": [("劫掠商队", "拦路劫下一支富商的车队。"), ("盗取灵药", "潜入他人药园，盗走灵药。"),
             ("暗杀仇家", "趁夜取了仇家的性命。"), ("勒索富户", "逼迫富户交出钱财。"),
             ("夺人宝物", "从落单的修士手中抢夺宝物。"), ("散布毒瘴", "在敌对门派山门外散布毒瘴。")],
}
SECT_TASKS = {
    "Normal": [("值守山门", "在山门值守一日，盘查来往之人。"), ("整理典籍", "整理宗门藏书，誊抄残卷。"),
               ("照看灵田", "为宗门灵田引水除虫。"), ("炼制丹药", "为宗门丹房看火炼丹。"),
               ("教导弟子", "指点新入门的弟子修行。"), ("采办物资", "下山为宗门采办所需物资。")],
    "Justice": [("镇守边关", "代宗门镇守边关，抵御妖兽。"), ("讨伐魔修", "随宗门长老讨伐作乱的魔修。"),
                ("赈济灾荒", "代宗门开仓赈济灾民。")],
    "Evil": [("血祭炼宝", "为宗门搜罗血食，祭炼法宝。"), ("刺探敌情", "潜入正道宗门刺探消息。"),
             ("收取供奉", "向附庸家族强收供奉。")],
}


def reward(kind, lo, hi, rate=1.0, **kw):
    r = {"Rate": rate, "RewardType": kind, "IsRange": True, "ValueRange": [lo, hi]}
    r.update(kw)
    return r


def fixed(kind, value, rate=1.0, **kw):
    r = {"Rate": rate, "RewardType": kind, "Value": value}
    r.update(kw)
    return r


def side_reward(sp, scale):
    if sp == "Normal":
        return []
    return [fixed("Standpoint", round(2 * scale), GetAimStandPointType=True, AimStandPointType=sp)]


def odd_rewards(band, sp, scale):
    lv = band[0]
    money = 20 * (lv + 1) * scale
    main = [reward("Money", money, money * 2), reward("Exp", 50 * (lv + 1) * scale, 100 * (lv + 1) * scale)]
    main += side_reward(sp, scale)
    quality = ["White", "Blue", "Purple", "Orange", "Red", "Red"][band[0] // 2]
    # Both kinds of a breakthrough's materials, for the level the player stands at when claiming.
    other = [fixed("Box", 1, 0.3, BoxLv="Primary" if scale < 2 else "Middle"),
             fixed("Herb", 1, 0.25, MinYear=10 * (lv + 1), MaxYear=30 * (lv + 1)),
             reward("Material", 1, 2, 0.3, MaterialType="Pneuma"),
             reward("Material", 1, 1, 0.3, MaterialType="Inspiration"),
             fixed("Equip", 1, 0.05, Quality=quality)]
    return main, other


def sect_rewards(band, sp, scale, rank):
    lv = band[0]
    contribution = 10 * (lv + 1) * scale * (1 + rank * 0.5)
    main = [reward("SectContribution", contribution, contribution * 1.5)]
    main += side_reward(sp, scale)
    other = [reward("Money", 10 * (lv + 1), 30 * (lv + 1), 0.5),
             reward("Material", 1, 3, 0.3, MaterialType="Inspiration"),
             fixed("Box", 1, 0.15, BoxLv="Middle" if rank < 3 else "High")]
    return main, other


def sprite_guid(name):
    """A sprite's reference: the MD5 of its name, as make_sprites.py lists it."""
    return hashlib.md5(name.encode("utf-8")).hexdigest()


def mission(mid, name, desc, sp, band, cloud, kind, duration, main, other, sect_lv="Five", places=1):
    icon = sprite_guid("MissionIcon_" + ("Sect" if kind == "Sect" else sp))
    return {"Id": mid, "Name": name, "Description": desc, "IconAsset": icon, "MissionStandPoint": sp, "MinLv": band[0],
            "MaxLv": band[1], "MissionType": kind, "SectLv": sect_lv, "Duration": duration, "CloudLv": cloud,
            "MainRewards": main, "OtherRewards": other, "NeedHarmonicCount": places}


def band_text(band):
    return "适合" + REALMS[band[0]] + "至" + REALMS[band[1]] + "修士。"


def normal_missions():
    rows, mid, turn = [], 1, {sp: 0 for sp in TASKS}
    for b, band in enumerate(BANDS):
        for cloud, cloud_name, scale in CLOUDS:
            # The open cloud level holds two odd jobs of each side, the higher ones one.
            per_side = 2 if cloud == 0 else 1
            for sp in ("Normal", "Justice", "Evil"):
                for _ in range(per_side):
                    name, desc = TASKS[sp][turn[sp] % len(TASKS[sp])]
                    turn[sp] += 1
                    if cloud_name:
                        name = cloud_name + "·" + name
                    main, other = odd_rewards(band, sp, scale)
                    places = 2 if (sp != "Normal" and b >= 3) else 1
                    rows.append(mission(mid, name, desc + band_text(band), sp, band, cloud, "Normal",
                                        60 + 30 * b + 60 * (scale - 1), main, other, places=places))
                    mid += 1
    return rows


SECT_RANKS = [("Five", 0), ("Three", 2), ("One", 4)]


def sect_missions():
    rows, mid, turn = [], 1001, {sp: 0 for sp in SECT_TASKS}
    for b, band in enumerate(BANDS):
        for cloud, cloud_name, scale in CLOUDS:
            for rank_name, rank in SECT_RANKS:
                # Every rank and cloud level has a mission of each side; the lowest rank has two normal ones.
                for sp in ("Normal", "Justice", "Evil") + (("Normal",) if rank == 0 and cloud == 0 else ()):
                    name, desc = SECT_TASKS[sp][turn[sp] % len(SECT_TASKS[sp])]
                    turn[sp] += 1
                    if cloud_name:
                        name = cloud_name + "·" + name
                    main, other = sect_rewards(band, sp, scale, rank)
                    rows.append(mission(mid, name, desc + band_text(band), sp, band, cloud, "Sect",
                                        90 + 30 * b + 30 * rank, main, other, sect_lv=rank_name,
                                        places=2 if rank == 4 else 1))
                    mid += 1
    return rows


def mission_lvs():
    levels = [("寻常", 1, 1, [("Primary", 80), ("Middle", 20)]),
              ("棘手", 1, 2, [("Primary", 50), ("Middle", 40), ("High", 10)]),
              ("艰险", 2, 2, [("Middle", 50), ("High", 40), ("Super", 10)]),
              ("凶险", 2, 3, [("High", 50), ("Super", 40), ("Supreme", 10)]),
              ("绝境", 3, 3, [("Super", 60), ("Supreme", 40)])]
    return {"MissionLvs": [{"Id": i + 1, "Name": name, "NeedHarmonics": places, "BoxCount": boxes,
                            "BoxRate": [{"Rate": rate, "Lv": lv} for lv, rate in odds],
                            "Rewards": [fixed("Money", 100 * (i + 1) ** 2), fixed("Exp", 200 * (i + 1) ** 2)]}
                           for i, (name, places, boxes, odds) in enumerate(levels)]}


def monsters():
    rows = [("山魈", "藏在深山里的怪物，力大无穷。", 20), ("赤鳞蟒", "鳞甲如火的巨蟒，吐息灼人。", 30),
            ("铁背熊", "背生铁甲的黑熊，刀剑难伤。", 40), ("幽冥狼王", "统领狼群的妖狼，来去如风。", 50),
            ("千年树妖", "吸食精气而成的树妖，根须遍地。", 65), ("九首蛟", "盘踞深潭的恶蛟，九首齐鸣。", 80)]
    return {"BaseItemList": [{"Id": i + 1, "Name": name, "Description": desc, "ClickTimes": clicks,
                              "Rewards": [reward("Money", 50 * (i + 1), 100 * (i + 1)),
                                          fixed("Box", 1, 0.5, BoxLv="Middle" if i < 3 else "High")]}
                             for i, (name, desc, clicks) in enumerate(rows)]}


def tier(kind, quality, rate=0, score=0, years=0, des="", rewards=()):
    return {"Type": kind, "Years": years, "Quality": quality, "Rate": rate, "Score": score, "Des": des,
            "Rewards": list(rewards)}


def rush_jobs():
    fight = [tier("MonsterFight", "Low", rate=60, rewards=[reward("Money", 100, 200), fixed("Box", 1, 1, BoxLv="Primary")]),
             tier("MonsterFight", "Middle", rate=30, rewards=[reward("Money", 200, 400), fixed("Box", 1, 1, BoxLv="Middle")]),
             tier("MonsterFight", "High", rate=10, rewards=[reward("Money", 400, 800), fixed("Box", 1, 1, BoxLv="High")])]
    # The dance pays a tier drawn by these weights.
    dance = [tier("Dance", "Low", rate=55, score=10, rewards=[reward("Renown", 1, 3)]),
             tier("Dance", "Middle", rate=33, score=30, rewards=[reward("Renown", 3, 6), reward("Money", 50, 100)]),
             tier("Dance", "High", rate=12, score=60, rewards=[reward("Renown", 6, 10), reward("Money", 100, 200)])]
    # Scores climb: the inspiration queries read the tiers as a ladder, a tier paying once the score passes
    # it. A tap scores 40 or 80 over 8 to 14 batches (at most 1,120). The speed rises by a fraction.
    inspiration = [tier("Inspiration", "Low", score=0, years=10, des="灵光乍现",
                        rewards=[fixed("ExpIncSpeed", 0.05)]),
                   tier("Inspiration", "Low", score=200, years=30, des="略有所悟",
                        rewards=[fixed("ExpIncSpeed", 0.1)]),
                   tier("Inspiration", "Middle", score=440, years=60, des="豁然开朗",
                        rewards=[fixed("ExpIncSpeed", 0.2)]),
                   tier("Inspiration", "High", score=720, years=100, des="顿悟天机",
                        rewards=[fixed("ExpIncSpeed", 0.4), fixed("Box", 1, 1, BoxLv="High")])]
    birds = [{"BirdQuality": q, "Count": n, "RewardDatas": rs} for q, n, rs in [
        # The archery game flies eight birds, drawn by these counts.
        ("White", 3, [reward("Money", 5, 10)]), ("Blue", 2, [reward("Money", 10, 20)]),
        ("Purple", 1, [reward("Money", 20, 40), fixed("Herb", 1, 0.3, MinYear=10, MaxYear=50)]),
        ("Orange", 1, [reward("Money", 50, 80), fixed("Box", 1, 0.5, BoxLv="Middle")]),
        ("Red", 1, [reward("Money", 100, 150), fixed("Box", 1, 1, BoxLv="High")])]]
    archery = [tier("Archery", "Low", score=5, rewards=[reward("Money", 20, 50)]),
               tier("Archery", "Middle", score=12, rewards=[reward("Money", 50, 100)]),
               tier("Archery", "High", score=18, rewards=[reward("Money", 100, 200), fixed("Box", 1, 1, BoxLv="Middle")])]
    jobs = [("MonsterFight", "斩妖", "妖兽作乱，速速前往斩除。点得越快，出手越狠。", fight, []),
            ("Dance", "剑舞", "随着鼓点挥剑起舞，博得满堂喝彩。", dance, []),
            ("Inspiration", "悟道", "心神空明之际，捕捉一闪而过的灵感。", inspiration, []),
            ("Archery", "射猎", "张弓搭箭，射下空中飞过的灵禽。", archery, birds)]
    # The inspiration job's picture is the one with a written title, shown in the player's script.
    icons = {"MonsterFight": "RushJob_MonsterFight", "Dance": "RushJob_Dance", "Inspiration": "ShiJianTuPian_3",
             "Archery": "RushJob_Archery"}
    return {"BaseItemList": [{"Icon": sprite_guid(icons[kind]), "Name": name, "Desc": desc, "Type": kind,
                              "archeryMisData": {"Birds": bs},
                              "RJRewards": tiers} for kind, name, desc, tiers, bs in jobs],
            "MinCD": 120, "MaxCD": 300}


def write(name, table):
    write_table(root, name, table)


write("NormalMissionConfig", {"BaseItemList": normal_missions()})
write("SectMissionConfig", {"BaseItemList": sect_missions()})
write("MissionLvConfig", mission_lvs())
write("MonsterFightConfig", monsters())
write("RushJobConfig", rush_jobs())
