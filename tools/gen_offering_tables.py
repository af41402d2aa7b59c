# Usage: python3 tools/gen_offering_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the offering, sect offering, cornucopia, sect fairyland, social, grave and trade-goods tables
# (Simplified set); the Traditional set is the same files through opencc s2tw, with the shared-life event
# graph of that language's event set.
import json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]

def reward(kind, value=0, **more):
    r = {"RewardType": kind, "Value": value}
    r.update(more)
    return r

def herb(lo, hi):
    return reward("Herb", 1, MinYear=lo, MaxYear=hi)

def box(lv):
    return reward("Box", 1, BoxLv=lv)

def buff(attr, value, years, pct=True):
    b = {"Type": attr, "Value": value, "DuraType": "FixedTime", "Duration": years}
    if pct: b["IsPercent"] = True
    return b

def outcome(oid, name, desc, kind, min_lv, rewards=(), buffs=(), spe=()):
    return {"Id": oid, "Name": name, "Description": desc, "RewardType": kind, "MinLv": min_lv,
            "RewardItems": list(rewards), "RewardBuffs": list(buffs), "SpeDatas": list(spe)}

RAND_ENV = {"SpeType": "ChangeRandEnv"}
def aim_env(env_id):
    return {"SpeType": "ChangeAimEnv", "EnvId": env_id}

# The weather ids are those of EnvironmentConfig: 0 blood moon, 1 sunny, 2 overcast, 3 rainstorm.
temple = {
    "BaseItemList": [
        # Every blessing open to a beginner leaves a timed favour, so the god's answer shows in the list.
        outcome(1, "香火灵验", "青烟直上，似有仙音回应。", "Good", 0, [reward("Exp", 200)],
                [buff("ExpIncSpeed", 5, 10)]),
        outcome(2, "福缘小至", "供桌上多了几枚来历不明的铜钱。", "Good", 0, [reward("Money", 300)],
                [buff("Atk", 5, 10)]),
        outcome(3, "神像垂目", "神像仿佛看了你一眼，心头一片清明。", "Good", 0, [],
                [buff("ExpIncSpeed", 10, 12)]),
        outcome(4, "云开日出", "祷告方毕，天边的乌云便散了。", "Good", 0, [], [buff("Def", 5, 10)],
                [aim_env(1)]),
        outcome(5, "灵草相赠", "庙祝送来一株养在香炉旁的灵草。", "Good", 2, [herb(50, 200)]),
        outcome(6, "仙人指路", "梦中有白衣仙人为你讲道一夜。", "Good", 4, [reward("Exp", 2000)],
                [buff("PracticeInc", 15, 10)]),
        outcome(7, "宝光乍现", "香炉底下压着一只古旧的宝箱。", "Good", 6, [box("High")]),
        outcome(11, "香灰迷眼", "一阵怪风吹起香灰，迷得你睁不开眼。", "Bad", 0, [],
                [buff("Atk", -5, 10)]),
        outcome(12, "破财消灾", "出门时发觉钱袋轻了许多。", "Bad", 0, [reward("Money", -200)]),
        outcome(13, "天色骤变", "供品刚摆上，天色便阴沉下来。", "Bad", 0, [], [], [RAND_ENV]),
        outcome(14, "血月当空", "庙外忽然一片猩红，血月升起。", "Bad", 3, [], [buff("HpLimit", -10, 5)],
                [aim_env(0)]),
        outcome(15, "心魔暗生", "香火缭绕之中，心底浮起一丝杂念。", "Bad", 5, [],
                [buff("ExpIncSpeed", -10, 8)]),
        # The gods keep silent as often as they answer: these only tell so.
        outcome(21, "神像无言", "香火袅袅，神像静默无言。", "Nothing", 0),
        outcome(22, "香尽人散", "一炷香燃尽，庙中依旧空空荡荡。", "Nothing", 0),
        outcome(23, "庙祝打盹", "庙祝靠着门柱打盹，连供品都没看一眼。", "Nothing", 0),
        outcome(24, "风过檐铃", "一阵风吹过，檐下铜铃轻响，此外再无动静。", "Nothing", 0),
        outcome(25, "心意已达", "你叩首三次，只觉心中踏实了些。", "Nothing", 0),
        outcome(26, "神游太虚", "神明似乎正神游太虚，未曾留意这份供奉。", "Nothing", 3),
    ],
    "TempleRewardRate": [{"Rate": 4, "Type": "Good"}, {"Rate": 2, "Type": "Bad"}, {"Rate": 4, "Type": "Nothing"}],
    "SecretRewardRate": [{"Rate": 5, "Type": "Good"}, {"Rate": 3, "Type": "Bad"}, {"Rate": 2, "Type": "Nothing"}],
}

sect = {
    "BaseItemList": [
        outcome(101, "祖师显灵", "祖师画像微微发光，一缕灵气没入眉心。", "Good", 0, [reward("Exp", 500)]),
        outcome(102, "宗门赏赐", "执事长老记下了你的虔诚，赐下贡献。", "Good", 0,
                [reward("SectContribution", 50)]),
        outcome(103, "秘境灵泉", "秘境深处涌出一汪灵泉，饮之神清气爽，寿元增加3年。", "Good", 0,
                [reward("ExtraAttribute", 3, AttrType="LifeTime")]),
        outcome(104, "灵兽献宝", "一只灵兽衔来一株百年灵草。", "Good", 2, [herb(100, 500)]),
        outcome(105, "秘境藏宝", "石壁后藏着前辈留下的宝箱。", "Good", 4, [box("Super")]),
        outcome(106, "道韵加身", "秘境中的道韵与你共鸣。", "Good", 6, [reward("Exp", 5000)],
                [buff("PracticeInc", 20, 10)]),
        outcome(111, "禁制反噬", "不慎触动了秘境禁制，气血翻涌。", "Bad", 0, [], [buff("Def", -8, 5)]),
        outcome(112, "瘴气弥漫", "秘境中瘴气骤起，天色随之昏暗。", "Bad", 0, [], [], [aim_env(2)]),
        outcome(113, "供奉落空", "献上的贡品被一只灵猴抢走了。", "Bad", 0, [reward("SectContribution", -20)]),
        outcome(114, "阴风过境", "一股阴风卷过秘境，吹散了你的灵力。", "Bad", 4, [],
                [buff("ExpIncSpeed", -15, 8)], [RAND_ENV]),
        outcome(121, "祖师闭目", "祖师画像静静挂着，没有半点回应。", "Nothing", 0),
        outcome(122, "秘境沉寂", "秘境中一片沉寂，只有泉水潺潺。", "Nothing", 0),
        outcome(123, "供品犹在", "供桌上的贡品原封未动，仿佛无人来过。", "Nothing", 0),
        outcome(124, "灵光一闪", "眼前似有灵光一闪，定睛再看却什么也没有。", "Nothing", 2),
    ],
    "TempleRewardRate": [{"Rate": 4, "Type": "Good"}, {"Rate": 2, "Type": "Bad"}, {"Rate": 4, "Type": "Nothing"}],
    "SecretRewardRate": [{"Rate": 6, "Type": "Good"}, {"Rate": 2, "Type": "Bad"}, {"Rate": 2, "Type": "Nothing"}],
}

def treasure(tid, desc, lo, hi, rewards=(), buffs=()):
    return {"Id": tid, "Desc": desc, "MinLv": lo, "MaxLv": hi, "RewardItems": list(rewards),
            "RewardBuffs": list(buffs)}

# Grades from the lowest: Five, Four, Three, Two, One.
cornucopia = {"BaseItemList": [
    treasure(1, "聚宝盆中滚出一把灵石。", "Five", "Three", [reward("Money", 500)]),
    treasure(2, "盆中升起一团灵雾，吸之修为精进。", "Five", "Three", [reward("Exp", 300)]),
    treasure(3, "盆底躺着一株年份不浅的灵草。", "Four", "Two", [herb(50, 300)]),
    treasure(4, "盆中金光流转，照得人神清气爽。", "Three", "One", [], [buff("ExpIncSpeed", 15, 10)]),
    treasure(5, "盆里竟托着一只精致的宝箱。", "Two", "One", [box("High")]),
    treasure(6, "盆中灵光冲天，化作一件宗门至宝。", "One", "One", [box("Supreme")]),
    treasure(7, "盆中只有些许碎银，聊胜于无。", "Five", "One", [reward("Money", 100)]),
    # Treasures whose better part comes only now and then: each reward row is granted below its Rate.
    treasure(8, "盆中灵气氤氲，偶有灵草随之浮出。", "Five", "Four",
             [reward("Exp", 200), dict(herb(30, 120), Rate=0.5)]),
    treasure(9, "盆中飞出一道护身灵光，绕身三匝。", "Five", "Two", [], [buff("Def", 10, 8)]),
    treasure(10, "盆底压着一封前辈留下的锦囊。", "Four", "One",
             [reward("Money", 1000), dict(box("High"), Rate=0.3)]),
    treasure(11, "盆中灵光化作一缕剑意，没入眉心。", "Three", "One", [reward("Exp", 1500)],
             [buff("Atk", 10, 10)]),
    treasure(12, "盆中宝光大盛，竟是一件护宗重宝。", "Two", "One",
             [dict(box("Super"), Rate=0.5), reward("Money", 2000)]),
]}

# A year passes every two seconds of play: the cool-downs keep each spot an occasional visit.
fairyland = {
    "CushionCdTime": 20.0,
    "PracticeDatas": [{"Id": 1, "PracticeYear": 1}, {"Id": 2, "PracticeYear": 3}, {"Id": 3, "PracticeYear": 5},
                      {"Id": 4, "PracticeYear": 10}, {"Id": 5, "PracticeYear": 2}, {"Id": 6, "PracticeYear": 4},
                      {"Id": 7, "PracticeYear": 8}],
    "StatueCdTime": 30.0,
    "CornucopiaCdTime": 40.0,
    "ShtmDatas": [{"Id": 1, "AreaCount": 1, "Speed": 1}, {"Id": 2, "AreaCount": 2, "Speed": 1.5}],
}

def phrase(pid, note, lines, add, lo=None, hi=None):
    p = {"Id": pid, "Note": note, "Words": [{"IsLeftRole": left, "Words": w} for left, w in lines],
         "AddFavor": add}
    if lo is not None:
        p.update({"NeedFavor": True, "MinValue": lo, "MaxValue": hi})
    return p

social = {
    "BaseItemList": [
        phrase(1, "寒暄", [(True, "近来可好？"), (False, "托你的福，还算过得去。")], 2),
        phrase(2, "闲谈天气", [(True, "今日天色不错。"), (False, "是啊，正适合打坐。")], 1),
        phrase(3, "冷淡", [(True, "道友请留步。"), (False, "我与你没什么好说的。")], 1, -1000, -1),
        phrase(4, "敌意", [(True, "你我之间，何必如此？"), (False, "哼，少来套近乎。")], 0, -1000, -100),
        phrase(5, "初识", [(True, "在下初来乍到，还请多多指教。"), (False, "好说，好说。")], 3, 0, 99),
        phrase(6, "熟络", [(True, "又见面了。"), (False, "正想找你喝杯茶呢。")], 3, 100, 499),
        phrase(7, "知己", [(True, "有你在，修行路上不寂寞。"), (False, "彼此彼此，知己难求。")], 5, 500, 100000),
        phrase(8, "问修行", [(True, "近日修行可有进境？"), (False, "略有所得，只是瓶颈难破。"),
                          (True, "慢慢来，水到自然渠成。")], 2),
        phrase(9, "谈灵石", [(True, "听说坊市的灵石又涨价了。"), (False, "可不是，连丹药都贵了三成。")], 1),
        phrase(10, "说山中", [(True, "后山的灵泉还在么？"), (False, "还在，只是越来越少人去了。")], 1),
        phrase(11, "论剑", [(True, "剑修一道，贵在心静。"), (False, "心不静，剑便不稳。受教了。")], 2),
        phrase(12, "听雨", [(True, "下雨了，进来避一避吧。"), (False, "多谢，这雨来得正是时候。"),
                         (True, "雨声里打坐，别有一番滋味。")], 2),
        phrase(13, "谈宗门", [(True, "宗门近来可还安稳？"), (False, "长老们闭关，外门倒是热闹得很。")], 1),
        phrase(14, "问丹方", [(True, "你可懂些炼丹之术？"), (False, "略懂皮毛，火候总掌握不好。")], 1),
        phrase(15, "忆往昔", [(True, "还记得我们初见那天吗？"), (False, "怎会忘记，那时你还是个毛头小子。")],
               3, 100, 100000),
        phrase(16, "试探", [(True, "道友似乎对我有些成见。"), (False, "成见谈不上，只是看不惯罢了。")],
               1, -99, -1),
        phrase(17, "冷言", [(True, "上回的事，是我不对。"), (False, "知道就好，往后少来烦我。")], 1, -99, -1),
        phrase(18, "怒斥", [(True, "何必苦苦相逼？"), (False, "是你先坏了规矩！")], 0, -1000, -100),
        phrase(19, "闲话家常", [(True, "家中一切可好？"), (False, "都好，劳你挂心了。")], 2, 0, 100000),
        phrase(20, "赠言", [(True, "此去路远，多加小心。"), (False, "放心，我自有分寸。"),
                         (True, "若遇难处，只管来找我。"), (False, "有你这句话就够了。")], 4, 300, 100000),
        phrase(21, "论道", [(True, "你说，大道究竟在何处？"), (False, "或许就在这一呼一吸之间。")], 3, 100, 100000),
        phrase(22, "看星", [(True, "今夜星河格外明亮。"), (False, "是啊，像极了我们年少时。")], 3, 300, 100000),
        phrase(23, "切磋", [(True, "改日切磋一番如何？"), (False, "求之不得，只怕你手下不留情。")], 2, 0, 100000),
        phrase(24, "问安", [(True, "身子可还硬朗？"), (False, "老骨头了，还能撑上几年。")], 1),
        phrase(25, "说奇闻", [(True, "听说东海有龙出没。"), (False, "传言罢了，我可不信。")], 1),
        phrase(26, "托付", [(True, "我若闭关，宗门就托付给你了。"), (False, "放心去吧，我替你看着。")],
               5, 500, 100000),
        phrase(27, "客套", [(True, "久仰大名。"), (False, "不敢当，不敢当。")], 1, 0, 99),
        phrase(28, "劝和", [(True, "冤家宜解不宜结。"), (False, "……你容我再想想。")], 2, -99, -1),
        phrase(29, "同饮", [(True, "来，喝一杯桂花酿。"), (False, "好酒！还是你懂我。")], 3, 100, 100000),
        phrase(30, "叮嘱", [(True, "天凉了，记得添衣。"), (False, "你也是，别只顾着修炼。")], 2),
    ],
    "FavorabilityDatas": [
        {"Lv": 0, "MinValue": -1000, "Name": "仇视"},
        {"Lv": 1, "MinValue": -100, "Name": "冷淡"},
        {"Lv": 2, "MinValue": 0, "Name": "陌生"},
        {"Lv": 3, "MinValue": 100, "Name": "熟识"},
        {"Lv": 4, "MinValue": 300, "Name": "友好"},
        {"Lv": 5, "MinValue": 500, "Name": "知己"},
        {"Lv": 6, "MinValue": 1000, "Name": "生死之交"},
    ],
    "TransactionWords": [
        {"EndType": "Success", "Words": ["成交，这东西归你了。", "道友爽快，下次再来。", "这笔买卖做得值。"]},
        {"EndType": "Faild", "Words": ["这价钱可不行。", "道友若无诚意，便请回吧。", "罢了，下回再说。"]},
    ],
    "ShuangXiuRewards": [reward("Exp", 500), reward("ExtraAttribute", 1, AttrType="PracticeInc", IsPer=True),
                         dict(reward("Money", 200), Rate=0.5)],
    "ShareLifeTimeEventGuid": "",
}

grave = {"BaseItemList": [
    phrase(1, "祭拜", [(True, "故人已去，愿你来世安好。")], 0),
    phrase(2, "敌人之墓", [(True, "你我恩怨，就此一笔勾销。")], 0, -100000, -1),
    phrase(3, "故友之墓", [(True, "当年一起论道的日子，我一直记得。")], 0, 100, 100000),
    phrase(4, "扫墓", [(True, "又是一年，我来为你扫一扫落叶。")], 0),
    phrase(5, "敬酒", [(True, "这杯酒敬你，愿你在那边安好。"), (True, "下回再来看你。")], 0),
    phrase(6, "诉说", [(True, "宗门近来一切安好，你放心。"), (True, "只是少了你，总觉得冷清。")], 0, 0, 100000),
    phrase(7, "悔恨", [(True, "当年若我多留你一日，也许……")], 0, 100, 100000),
    phrase(8, "追忆", [(True, "你留下的那株灵草，如今已开了花。")], 0, 300, 100000),
    phrase(9, "静立", [(True, "……"), (True, "风吹过墓前的松枝，沙沙作响。")], 0),
    phrase(10, "了结", [(True, "生前种种，都随你去吧。")], 0, -100000, -1),
]}

def quas(*weights):
    return [{"Quality": q, "Rate": w} for q, w in zip(["White", "Blue", "Purple", "Orange", "Red"], weights) if w]

transaction = {"BaseItemList": [
    {"Parts": [
        {"TransactionItemType": "Herb", "Rate": 4, "ItemQualities": quas(40, 30, 20, 8, 2)},
        {"TransactionItemType": "Elixir", "Rate": 3, "ItemQualities": quas(40, 30, 20, 8, 2)},
        # Trades offer herbs, elixirs and equipment only: any other type leaves the old offer as it was.
        {"TransactionItemType": "Equip", "Rate": 3, "ItemQualities": quas(30, 35, 25, 8, 2)},
    ]},
]}

def event_guid(language):
    path = os.path.join(root, "events", language, "graphs", "ShareLifeTimeEvent_0.json")
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)["Guid"]

tables = {"SacrificeConfig": temple, "SectSacrificeConfig": sect, "CornucopiaConfig": cornucopia,
          "SectFairylandConfig": fairyland, "SocialConfig": social, "SocialGraveConfig": grave,
          "TransactionItemConfig": transaction}
for name, table in tables.items():
    if table is social:
        write_table(root, name, dict(social, ShareLifeTimeEventGuid=event_guid("ChineseSimplified")),
                    foreign_table=dict(social, ShareLifeTimeEventGuid=event_guid("ChineseTraditional")))
    else:
        write_table(root, name, table)
print("ok")
