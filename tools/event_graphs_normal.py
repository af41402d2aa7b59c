"""The ordinary events of a life ("Normal") and those of its friends and kin ("NormalFriends"), as data for
tools/gen_event_graphs.py. Each graph: type, title, text, entry conditions, its graph variables and its
options; an option: title, text, conditions, results and options of its own. Conditions and results are the
stored records of the graph files; the small builders below only spell them out.

Graph variables every graph here may name: "self" (a list holding the player), "me" (the player),
"friend" (one random living relative or friend), "foe" (one random living enemy) and, per graph, the
character templates it needs ("t<Id>").
"""


# --- builders of stored records ------------------------------------------------------------------------------

def _c(name, *para):
    return {"Class": "RandEventConditionBase", "Name": name, "Para": list(para)}


def _r(name, *para):
    return {"Class": "EventResult", "Name": name, "Para": list(para)}


def _v(name):
    return {"Variable": name}


KIN = ["Father", "Mother", "Brother", "Friend", "Partner"]


def prob(p):
    return _c("Probability", p)


def life_left(low, high):
    """Years of life left within [low, high]."""
    return _c("AttributeRange", "CurLife", "InsideWithSide", [low, high])


def attr_at_least(attr, value):
    return _c("AttributeRange", attr, "InsideWithSide", [value, 1.0e12])


def attr_below(attr, value):
    return _c("AttributeRange", attr, "InsideWithLow", [0, value])


def cloud_min(lv):
    """Cloud level at least lv - 1."""
    return _c("JudgeCloudLvMin", lv)


def high_lv(lv):
    return _c("PlayerHighLv", {"Lv": lv})


def weather(env_id):
    return _c("Environment", {"Id": env_id})


def has_any(types):
    """Someone, living or not, under one of the relationship types."""
    return _c("RelationshipFavorability", types, "InsideWithSide", [-100000, 100000])


def favour(types, low, high):
    return _c("RelationshipFavorability", types, "InsideWithSide", [low, high])


def known_for(types, years):
    return _c("RelationshipPassedYears", types, years)


def held_every(rel_type, years):
    return _c("RelationshipIntervalYears", rel_type, years)


def is_male(flag):
    return _c("JudgeIsMale", _v("self"), flag)


def has_partner(flag):
    return _c("JudgeHasPartner", _v("self"), flag)


def kin_and_foe(flag):
    return _c("JudgeRelativeCanRevenge", _v("self"), flag)


def alive(var):
    return _c("IsCharacterAlive", _v(var))


def home_reiki(quality):
    return _c("PlayerHomeAttr", {"ParaType": "ReikiQua", "ReikiQuality": quality})


def exp(times):
    """Experience of `times` years of the current cultivation speed."""
    return {"RewardType": "Exp", "IsInfByAttr": True, "InfAttr": "ExpIncSpeed", "ChaAttrType": "Current",
            "IsMultiply": True, "Value": times}


def money(value):
    return {"RewardType": "Money", "Value": value}


def money_share(rate):
    """A share of the money held (negative: lost)."""
    return {"RewardType": "Money", "IsInfByAttr": True, "ValueSourceType": "Consumable",
            "ConsumableType": "Money", "IsMultiply": True, "Value": rate}


def life(years):
    return {"RewardType": "RealLife", "Value": years}


def renown(value):
    return {"RewardType": "Renown", "Value": value}


def standpoint(side, value):
    return {"RewardType": "Standpoint", "GetAimStandPointType": True, "AimStandPointType": side, "Value": value}


def attr(kind, value, per=False):
    return {"RewardType": "ExtraAttribute", "AttrType": kind, "Value": value, "IsPer": per}


def herbs(count):
    return {"RewardType": "Herb", "Value": count}


def elixirs(count, quality="White"):
    return {"RewardType": "Elixir", "Value": count, "Quality": quality}


def materials(count, kind="Inspiration"):
    return {"RewardType": "Material", "Value": count, "MaterialType": kind}


def equip(quality):
    return {"RewardType": "Equip", "Value": 1, "Quality": quality}


def box(lv):
    return {"RewardType": "Box", "Value": 1, "BoxLv": lv}


def xinfa(low, high):
    return {"RewardType": "Xinfa", "Value": 1, "MinLv": low, "MaxLv": high}


def contribution(value):
    return {"RewardType": "SectContribution", "Value": value}


def sect_details(value):
    return {"RewardType": "SectDeatils", "Value": value}


def reputation(value):
    return {"RewardType": "Reputation", "Value": value}


def exp_speed(value):
    return {"RewardType": "ExpIncSpeed", "Value": value}


def gain(*rows, who="self", side="Normal"):
    return _r("GetReward", _v(who), list(rows), side)


def buff(kind, value, years, who="self", per=False):
    return _r("AddBUFF", _v(who), [{"Type": kind, "Value": value, "IsPercent": per, "DuraType": "FixedTime",
                                    "Duration": years}])


def weather_to(env_id):
    return _r("ChangeAimEnvironment", env_id)


def weather_change():
    return _r("ChangeRandEnvironment")


def befriend(template, rel_type="Friend"):
    return _r("BuildRelationship", {"Relationship": rel_type}, _v(template))


def meet(template):
    """A character of the template's own kind joins the player's relations."""
    return _r("CreateRelationship", _v(template), {})


def fight(template, win, lose=()):
    return _r("TriggerBattle", _v(template), [{"EndType": "Win", "Rewards": list(win)},
                                              {"EndType": "Lose", "Rewards": list(lose)}])


def kin_favour(value, life_low=0, life_high=0, aimer="RandFriend"):
    """Favour of a random living relative or friend (or enemy) changes; it may lose a share of its life."""
    return _r("FriendsRevenge", [{"InfAimer": aimer, "FavChangeValue": value, "LifeChangeValueMin": life_low,
                                  "LifeChangeValueMax": life_high}])


def relation_to(var, rel_type):
    return _r("ChangeRelationship", _v(var), rel_type)


def raise_int(member, value):
    return _r("MemberIntAdd", {"Variable": "me", "Member": member, "MemberParam": [], "MemberType": "Set"},
              {"Static": {"Type": "Int32", "Value": value}})


def raise_float(member, value):
    return _r("MemberFloatAdd", {"Variable": "me", "Member": member, "MemberParam": [], "MemberType": "Set"},
              {"Static": {"Type": "Single", "Value": value}})


def variables(*template_ids):
    found = [
        {"Class": "CharacterGroupVariable", "Name": "self", "Type": "Dynamic", "MethodName": "GetSelf",
         "MethodPara": []},
        {"Class": "CharacterVariable", "Name": "me", "Type": "Dynamic", "MethodName": "GetSelf", "MethodPara": []},
        {"Class": "CharacterGroupVariable", "Name": "friend", "Type": "Dynamic",
         "MethodName": "GetRandRelativeOrFriend", "MethodPara": []},
        {"Class": "CharacterGroupVariable", "Name": "foe", "Type": "Dynamic", "MethodName": "GetRandEnemy",
         "MethodPara": []},
    ]
    for i in template_ids:
        found.append({"Class": "CharacterTempVariable", "Name": f"t{i}", "Type": "Dynamic",
                      "MethodName": "GetCharacterTemplate", "MethodPara": [{"Id": i}]})
    return found


def opt(title, text, results=(), conditions=(), options=()):
    o = {"title": title, "text": text}
    if conditions:
        o["conditions"] = list(conditions)
    if results:
        o["results"] = list(results)
    if options:
        o["options"] = list(options)
    return o


def later(years, title, text, options):
    """A node that waits `years` game years after its parent was chosen, then shows with its options."""
    return {"type": "AfterTrigger", "after_years": years, "title": title, "text": text, "options": list(options)}


def at_age(age, title, text, options):
    """A node that waits, once its parent was chosen, for the year of life `age`, then shows with its options
    (a node that waits is shown, not chosen: its own results would never run)."""
    return {"type": "UntilTrigger", "title": title, "text": text, "conditions": [_c("TriggerTime", float(age))],
            "options": list(options)}


def graph(kind, title, text, options, conditions=(), templates=()):
    g = {"type": kind, "title": title, "text": text, "variables": variables(*templates), "options": list(options)}
    if conditions:
        g["conditions"] = list(conditions)
    return g


def normal(title, text, options, conditions=(), templates=()):
    return graph("Normal", title, text, options, conditions, templates)


def friends(title, text, options, conditions=(), templates=()):
    return graph("NormalFriends", title, text, options, conditions, templates)


# --- the ordinary events -------------------------------------------------------------------------------------

_NORMAL = [
    normal("山间偶遇", "你在山路上遇见一位白发老者，他倚着松树，似乎在等什么人。", [
        opt("上前攀谈", "老者说他在此等一位故人已有三十年，问你可愿替他捎一句话。", options=[
            opt("应下此事", "老者将一枚旧玉佩交到你手中，嘱你遇见那人时替他转交。",
                [gain(standpoint("Justice", 2), renown(20))], options=[
                    later(20, "故人来寻", "二十年后，一位青衫客寻到你的住处，说他便是那位老者等了半生的人。", [
                        opt("交还玉佩", "青衫客捧着玉佩久久不语，临别时留给你一只沉甸甸的木匣。",
                            [gain(box("Middle"), standpoint("Justice", 2))]),
                        opt("谎称遗失", "青衫客失望而去，你把玩着那枚玉佩，心里却并不踏实。",
                            [gain(materials(1, "Pneuma"), standpoint("Evil", 2))]),
                    ]),
                ]),
            opt("婉言推辞", "老者并不在意，只是望着远山轻轻叹了口气。", [gain(exp(2))]),
        ]),
        opt("绕道而行", "你悄然离开，身后传来一阵悠远的箫声。", [buff("ExpIncSpeed", 10, 10, per=True)]),
    ]),
    normal("雨夜古庙", "大雨滂沱，你在山脚寻到一座破庙避雨，庙中的篝火还未熄灭。", [
        opt("在火边歇息", "火光温暖，你一夜无梦，醒来时雨已经停了。", [gain(life(2)), weather_to(1)]),
        opt("探查庙中", "神像背后有一道暗门，门缝里透出微弱的光。", options=[
            opt("推门而入", "门后是一间空空的石室，墙上刻着半篇残缺的口诀。", [gain(xinfa(0, 1))]),
            opt("不去惊扰", "你退回火边，直到天明再未合眼。", [gain(exp(3))]),
        ]),
    ]),
    normal("灵药出土", "山坡上一株灵草破土而出，叶尖凝着晨露，隐隐有灵光流转。", [
        opt("小心采下", "你以玉铲连根掘起，灵草的清香久久不散。", [gain(herbs(2))]),
        opt("留它生长", "你在旁边立了一块石头作记号，来年此处灵气更盛。",
            [gain(standpoint("Justice", 1)), buff("SpValueIncSpeed", 10, 20, per=True)], options=[
                later(30, "灵草成株", "三十年过去，当年那株灵草已长得齐腰高，枝头结出了几枚朱红的果子。", [
                    opt("摘果炼丹", "朱果入炉，炼成了一枚罕见的灵丹。", [gain(elixirs(1, "Purple"))]),
                    opt("移栽洞府", "你将灵草连土移回洞府，从此府中药香不断。",
                        [buff("SpValueIncSpeed", 20, 50, per=True), gain(herbs(1))]),
                ]),
            ]),
        opt("当场吞服", "灵草入腹化作一股暖流，却也烧得你经脉隐隐作痛。",
            [gain(exp(6)), buff("HpLimit", -10, 5, per=True)]),
    ]),
    normal("坊市奇货", "坊市角落里，一个戴斗笠的摊主正低声叫卖一只来历不明的木匣。", [
        opt("出价买下", "木匣里躺着一件古旧法器，灵光虽暗，却仍可一用。", [gain(money_share(-0.2), equip("Blue"))],
            [attr_at_least("Atk", 1)]),
        opt("打听来历", "摊主支支吾吾，说是从一座荒坟里刨出来的。", options=[
            opt("报给巡城修士", "巡城修士谢过你，摊主被带走问话。", [gain(renown(30), standpoint("Justice", 2))]),
            opt("装作不知", "你转身离开，心中却隐隐有些不安。", [gain(standpoint("Evil", 1))]),
        ]),
        opt("一笑而过", "奇货可居，也可能是祸。你不再多看一眼。", [gain(exp(1))]),
    ]),
    normal("雷雨夜悟", "雷声滚过群山，电光照亮了你洞府前的石壁。",
           [
               opt("借雷淬体", "你立于崖顶任雷光加身，皮肉焦灼，筋骨却愈发坚韧。",
                   [gain(attr("HpLimit", 50), attr("Def", 5)), buff("HpLimit", -20, 3, per=True)], [weather(3)]),
               opt("观电悟道", "一道电光劈开夜幕，你心中某处也随之亮起。", [gain(exp(5))]),
               opt("闭门静坐", "你关紧洞门，听着雨声，一坐便是三日。", [gain(life(1)), weather_to(2)]),
           ]),
    normal("落水孩童", "河边传来呼救声，一个孩童在湍急的河水中时沉时浮。", [
        opt("跃入河中", "你将孩童救上岸来，自己却被暗流卷走了一件随身之物。",
            [gain(standpoint("Justice", 3), renown(40), money_share(-0.05))]),
        opt("以术法相救", "你掐诀引水，河面分开一道水路，孩童被托上了岸。",
            [gain(standpoint("Justice", 2), attr("WaterEle", 2))], [attr_at_least("WaterEle", 5)]),
        opt("袖手旁观", "呼救声渐渐低了下去，你心中某根弦也跟着沉了下去。", [gain(standpoint("Evil", 3))]),
    ]),
    normal("劫修拦路", "山道狭窄处，几个劫修横刀立马，喝令你留下买路钱。", [
        opt("拔剑迎战", "刀光剑影之间，你与劫修斗在一处。",
            [fight("t13", [money(200), renown(30)], [life(-2)])]),
        opt("破财消灾", "你丢下一袋灵石，劫修哄笑着放你过去。", [gain(money_share(-0.3))]),
        opt("施展遁术", "你身形一晃，化作一道青烟掠过山脊。", [gain(exp(1))], [attr_at_least("Atk", 50)]),
    ], templates=[13]),
    normal("残碑古字", "荒原上立着一块残碑，碑上古字大半剥落，只余数行。", [
        opt("拓下碑文", "你将碑文拓在绢上，夜里细读，竟是一段失传的吐纳法门。",
            [gain(exp(4)), raise_float("IncTenthsOfExp", 0.2)]),
        opt("以神识探碑", "碑中残存的一缕剑意猛然刺来，你急忙收回神识。", options=[
            opt("硬接剑意", "你咬牙承受，识海翻涌，剑意却在你心中扎下了根。",
                [gain(attr("Atk", 10)), buff("HpLimit", -30, 5, per=True)]),
            opt("退后拜谢", "你向残碑一拜，剑意渐渐平息，风中似有一声轻叹。", [gain(standpoint("Justice", 1), life(3))]),
        ]),
    ]),
    normal("山中猎户", "一位老猎户邀你去他的木屋喝碗热汤，说山里的冬天格外长。", [
        opt("欣然前往", "热汤下肚，老猎户讲起山中种种怪事，你一一记下，从此多了一位山中的朋友。",
            [gain(life(2), exp(1)), meet("t0")]),
        opt("送他丹药", "你赠他一粒养身丹，老猎户千恩万谢，硬塞给你一张兽皮。",
            [gain(standpoint("Justice", 2), materials(1))]),
        opt("谢绝好意", "你拱手作别，独自往风雪中走去。", [buff("Def", 5, 10)]),
    ], templates=[0]),
    normal("血月当空", "夜空中升起一轮血红的月亮，山林间兽吼此起彼伏。", [
        opt("趁夜修炼", "血月之下灵气躁动，你修为涨得飞快，心神却有些不稳。",
            [gain(exp(8)), buff("Def", -10, 5, per=True)]),
        opt("守在洞府", "你布下阵法守了一夜，兽吼声在天亮前渐渐平息。", [gain(life(1))]),
        opt("出门斩妖", "你循着兽吼寻去，一头发狂的妖兽正撞向山下的村落。",
            [fight("t16", [renown(60), standpoint("Justice", 3), materials(2, "Pneuma")], [life(-3)])],
            [attr_at_least("Atk", 30)]),
    ], conditions=[weather(0)], templates=[16]),
    normal("旧日书信", "你整理行囊时翻出一封发黄的书信，字迹已有些模糊。", [
        opt("细细重读", "信中写着少年时的誓言，你读着读着便笑了。", [gain(exp(2)), buff("ExpIncSpeed", 5, 20, per=True)]),
        opt("付之一炬", "火光吞没了纸页，往事也随青烟散去。", [gain(standpoint("Normal", 2))]),
    ]),
    normal("云游剑客", "溪畔有一名负剑客正在饮马，见你走近，抬眼打量了一番。", [
        opt("请教剑术", "剑客随手折枝比划了三式，你看得如痴如醉。", [gain(attr("Atk", 8), exp(2))]),
        opt("结为朋友", "二人相谈甚欢，剑客临别时留下了他的住处。", [befriend("t17")]),
        opt("比试一番", "剑客笑道：点到为止。话音未落，剑已出鞘。",
            [fight("t17", [renown(80), attr("Atk", 5)], [exp(2)])],
            [attr_at_least("Atk", 20)]),
    ], templates=[17]),
    normal("灵泉洗髓", "深谷之中有一眼温泉，泉水泛着淡淡的青光。", [
        opt("入泉浸身", "泉水浸透肌骨，积年的暗伤一点点化开。", [gain(attr("HpLimit", 30), life(3))]),
        opt("装满葫芦", "你灌满一葫芦泉水，回去后以之炼丹。", [gain(elixirs(1, "Blue"))]),
        opt("引泉入府", "你耗费数月将泉脉引到洞府附近，往后修炼事半功倍。",
            [gain(money_share(-0.1)), buff("ExpIncSpeed", 20, 30, per=True)], [attr_at_least("Atk", 40)]),
    ]),
    normal("坐化洞府", "峭壁上有一处被藤蔓遮住的洞口，里面端坐着一具早已坐化的骸骨。", [
        opt("恭敬下拜", "你拜了三拜，骸骨在你面前化作飞灰，露出身下的一只储物袋。",
            [gain(box("Middle"), standpoint("Justice", 1))]),
        opt("翻检遗物", "你翻遍洞府，找到几瓶丹药，却也触动了残留的禁制。",
            [gain(elixirs(2)), buff("HpLimit", -25, 5, per=True)]),
        opt("封存洞口", "你以巨石封住洞口，让前辈安息。", [gain(standpoint("Justice", 3), life(2))]),
    ]),
    normal("天降流火", "一颗流火划过夜空，坠入了北面的山谷。", [
        opt("前去寻找", "谷底焦土中嵌着一块通红的天外陨铁。", [gain(materials(2, "Pneuma"))]),
        opt("观星推演", "你推演半夜，算出此乃天象示警，连忙加固洞府。", [gain(exp(3)), weather_change()]),
    ]),
    normal("狐妖借宿", "夜半时分，一位自称迷路的女子叩响了你的门，衣角露出一截雪白的尾巴。", [
        opt("收留一夜", "女子次日不辞而别，桌上留着一枚晶莹的狐珠。",
            [gain(materials(1, "Pneuma"), standpoint("Justice", 1))]),
        opt("点破身份", "狐妖被你识破，化作白光遁去，临走前在你身上留下了一道咒印。",
            [buff("ExpIncSpeed", -10, 10, per=True), gain(renown(20))]),
        opt("以礼相待", "你为她指明下山的路，狐妖盈盈一拜，从此山中多了一位朋友。", [befriend("t17")],
            [is_male(True)]),
        opt("与她论道", "你们论了一夜的道，狐妖说你是她见过最有趣的人。", [gain(exp(3), life(2))],
            [is_male(False)]),
    ], templates=[17]),
    normal("古战场", "你误入一片古战场，残旗插在土中，阴风里似有金戈之声。", [
        opt("超度亡魂", "你诵经三日，阴风渐息，天空重新透出了阳光。",
            [gain(standpoint("Justice", 3), renown(30)), weather_to(1)]),
        opt("拾取残兵", "你拾到一柄断剑，剑身仍有煞气缠绕。", [gain(equip("Blue"), standpoint("Evil", 1))]),
        opt("吸纳煞气", "你运功吞吐煞气，修为暴涨，眼中却多了一抹戾色。",
            [gain(exp(10), standpoint("Evil", 3)), buff("Def", -10, 10, per=True)]),
    ]),
    normal("炼丹失手", "你炉中正炼着一炉丹药，火候忽然失控，炉盖剧烈跳动起来。", [
        opt("强行压住", "你以真元死死压住丹炉，一炉丹药总算保住了大半。",
            [gain(elixirs(2)), buff("HpLimit", -15, 3, per=True)]),
        opt("弃炉而逃", "轰然一声，丹炉炸裂，好在你逃得及时。", [gain(money_share(-0.1))]),
        opt("顺势改方", "你灵机一动改了丹方，炉中竟结出一枚从未见过的丹药。",
            [gain(elixirs(1, "Purple"), exp(2))], [attr_at_least("FireEle", 5)]),
    ]),
    normal("寿元将尽", "近来你时常梦见少年时的家乡，醒来时鬓边又添了白发。", [
        opt("闭关冲击", "你封闭洞府，誓要在寿尽之前再进一步。", [gain(exp(15)), buff("ExpIncSpeed", 20, 10, per=True)]),
        opt("遍寻延寿之物", "你踏遍三山五岳，终于寻到一株百年寿果。", [gain(life(15), money_share(-0.3))]),
        opt("坦然处之", "生死有命，你开始把这一生的所悟写成手札。",
            [gain(standpoint("Normal", 3), reputation(20)), buff("Def", 10, 20, per=True)]),
    ], conditions=[life_left(0, 30)]),
    normal("少年意气", "山下的少年们在比试拳脚，见你路过，起哄要你也露一手。", [
        opt("露上一手", "你随手一拳打碎巨石，少年们看得目瞪口呆。", [gain(renown(30))]),
        opt("指点一二", "你教了他们几句吐纳的法子，其中一个少年眼中亮起了光。",
            [gain(standpoint("Justice", 2), reputation(10))]),
        opt("摆手离开", "你笑着摇摇头，继续赶路。", [gain(exp(1))]),
        opt("与他们同练", "你自己也才刚入门径，索性挽起袖子与少年们练了一下午，倒也有些收获。",
            [gain(exp(3), attr("Atk", 2))], [high_lv(1)]),
    ], conditions=[life_left(60, 1.0e9)]),
    normal("灵兽幼崽", "草丛中蜷着一只受伤的灵兽幼崽，正睁着湿漉漉的眼睛看你。", [
        opt("替它疗伤", "伤好之后，幼崽在你身边转了三圈才钻进林子。",
            [gain(standpoint("Justice", 2)), buff("SpValueIncSpeed", 20, 10, per=True)]),
        opt("取其内丹", "你下了狠手，得到一枚尚且温热的内丹。", [gain(materials(1, "Pneuma"), standpoint("Evil", 3))]),
        opt("交给山民", "你把幼崽交给山下的药农照看，他们说会好好养着。", [gain(renown(10), life(1))]),
    ]),
    normal("茶楼说书", "城中茶楼里，说书先生正讲到一位前辈大能的故事，满堂喝彩。", [
        opt("坐下细听", "故事里的心法口诀似真似假，你却从中悟出几分道理。", [gain(exp(3))]),
        opt("打赏先生", "先生收了赏钱，悄悄告诉你故事的主人就葬在城西。", [gain(money_share(-0.05), box("Primary"))],
            [attr_at_least("Atk", 1)]),
        opt("上台补讲", "你讲起自己的经历，满座听得如痴如醉。", [gain(renown(50), reputation(10))],
            [cloud_min(2)]),
    ]),
    normal("山崩", "一夜之间，后山崩塌了一大片，露出了深埋地下的矿脉。", [
        opt("开采矿脉", "你采得一批灵矿，足够炼几件法器。", [gain(materials(3, "Pneuma"))]),
        opt("救助村民", "山下村子被埋了几户，你连夜挖出了被困的人。",
            [gain(standpoint("Justice", 4), renown(40)), buff("HpLimit", -10, 3, per=True)]),
        opt("探查地底", "矿脉深处有一道裂隙，冷风从里面呼呼地往外吹。", options=[
            opt("深入裂隙", "裂隙尽头是一座地宫，宫门上刻着一个模糊的宗门印记。",
                [gain(box("High"))], [attr_at_least("Atk", 60)]),
            opt("回头离开", "你觉得不妥，退出来用巨石封住了裂隙。", [gain(life(2))]),
        ]),
    ]),
    normal("问心石", "林间一块青石能照见人心，路过的修士都不敢在石前久留。", [
        opt("站到石前", "石面映出你心底最深的执念，你默然良久。", options=[
            opt("斩断执念", "你一剑斩在石上，执念散去，道心愈发澄明。", [gain(exp(5), standpoint("Normal", 2))]),
            opt("拥抱执念", "你不愿放下，执念在心中化作一股力量。", [gain(attr("Atk", 6), standpoint("Evil", 2))]),
        ]),
        opt("绕石而过", "有些事不必照见，你这样想着走远了。", [gain(life(1))]),
    ]),
    normal("九日同天", "一日清晨，天边竟并排升起九轮烈日，草木转眼焦枯。", [
        opt("引日火炼体", "你盘坐于烈日之下，任火毒灌顶，筋骨如同重铸。",
            [gain(attr("FireEle", 5), attr("HpLimit", 40)), buff("HpLimit", -30, 3, per=True)]),
        opt("为百姓求雨", "你登坛作法三日三夜，天边终于飘来一片阴云。",
            [gain(standpoint("Justice", 4), renown(50)), weather_to(2)]),
        opt("避入地穴", "你躲进地穴，直到炎热散去才出来。", [gain(life(1))]),
    ], conditions=[weather(4)]),
    normal("宗门招贤", "一座宗门在山下设台招收弟子，台前人头攒动。", [
        opt("上台应试", "你连过三关，执事长老抚须点头，赠你一块令牌。", [gain(reputation(30), renown(20))]),
        opt("为宗门出力", "你捐出一批灵石助他们修缮山门，长老记下了你的名字。",
            [gain(money_share(-0.15), contribution(50), sect_details(20))]),
        opt("冷眼旁观", "宗门之事与你无关，你只在台下看了一会儿热闹。", [gain(exp(1))]),
    ]),
    normal("同门争执", "两个年轻修士为一株灵药争得面红耳赤，眼看就要动手。", [
        opt("出面调停", "你将灵药一分为二，两人各自服气地离开。", [gain(renown(20), standpoint("Justice", 1))]),
        opt("坐收渔利", "趁两人打得难分难解，你悄悄收走了灵药。", [gain(herbs(1), standpoint("Evil", 2))]),
        opt("替弱者出头", "你站到那个年纪更小的修士身旁，对方悻悻而去。",
            [gain(standpoint("Justice", 2), contribution(20))], [attr_at_least("Atk", 15)]),
    ]),
    normal("天机阁卜卦", "天衍阁的卜卦师在城门口摆摊，说今日只为有缘人算一卦。", [
        opt("求问前程", "卦师看了你半晌，只说了四个字：厚积薄发。", [buff("ExpIncSpeed", 15, 20, per=True)]),
        opt("求问寿数", "卦师掐指一算，脸色微变，塞给你一张护身符。", [gain(life(5), money_share(-0.05))]),
        opt("拆穿骗局", "你看出他不过是个江湖骗子，当众揭了他的底。", [gain(renown(20), standpoint("Justice", 1))],
            [cloud_min(2)]),
    ]),
    normal("枯木逢春", "你洞府旁的一株老梅枯了多年，今年竟抽出了新枝。", [
        opt("以灵力浇灌", "老梅开得满树繁花，花香中竟带着淡淡的灵气。", [buff("SpValueIncSpeed", 15, 30, per=True)]),
        opt("折枝入药", "你折下新枝炼成丹药，服下后神清气爽。", [gain(elixirs(1), life(3))]),
    ]),
    normal("迷雾山谷", "浓雾笼罩山谷，你走了半日，却发现又回到了原地。", [
        opt("破阵而出", "你看出这是一座残阵，一剑斩断了阵眼。", [gain(exp(4), materials(1))],
            [attr_at_least("Atk", 40)]),
        opt("随雾而行", "你索性闭上眼随心而走，竟走到了一片开满灵花的谷地。", [gain(herbs(3))], [prob(0.5)]),
        opt("原地打坐", "你盘膝等了三日，浓雾自行散去。", [gain(life(1)), weather_to(1)]),
    ]),
    normal("水府龙宫", "湖底传来阵阵钟鸣，传说那里藏着一座废弃的水府。", [
        opt("潜入湖底", "水府早已破败，你在殿中找到一颗蒙尘的明珠。", [gain(box("Middle"))],
            [attr_at_least("WaterEle", 3)]),
        opt("在岸边垂钓", "你钓了一下午，只钓上一条普通的鲤鱼，却也心满意足。", [gain(life(1), exp(1))]),
        opt("请人同往", "你花钱雇了几个水性好的散修一起下水。", [gain(money_share(-0.1), box("High"))]),
    ]),
    normal("魔修作乱", "邻近的城池传出魔修吸人精血的传闻，城中人心惶惶。", [
        opt("前去除魔", "你在城外截住了那名魔修。",
            [fight("t12", [renown(100), standpoint("Justice", 5), equip("Purple")], [life(-5)])],
            [attr_at_least("Atk", 50)]),
        opt("暗中追查", "你扮作行商在城中打探，终于查到了魔修的藏身处，报给了城中守卫。",
            [gain(renown(40), standpoint("Justice", 2))]),
        opt("与之交易", "魔修许你一门秘法，换你对此事装聋作哑。", [gain(xinfa(1, 2), standpoint("Evil", 5))]),
        opt("远远避开", "你绕开那座城，往南去了。", [gain(exp(1))]),
    ], templates=[12]),
    normal("老树精", "一株千年古树开口说话，请你帮它赶走树下筑巢的毒蛇。", [
        opt("驱走毒蛇", "古树抖落满身黄叶，叶中藏着几粒灵种。", [gain(herbs(2), standpoint("Justice", 1))]),
        opt("取蛇胆炼药", "蛇胆入药，炼出了一炉解毒丹。", [gain(elixirs(2))]),
        opt("听它讲古", "古树讲了一夜千年前的往事，你听得入神。", [gain(exp(3), life(2))]),
    ]),
    normal("仙人棋局", "山巅石桌上摆着一局残棋，两旁的石凳空空，棋子却还温热。", [
        opt("落子一枚", "你落下一子，残局竟自行推演下去，一局终了，你心中豁然开朗。", [gain(exp(6))]),
        opt("收起棋子", "棋子入手冰凉，原来每一颗都是上好的灵玉。",
            [gain(money(300), standpoint("Evil", 1))]),
        opt("等候棋主", "你等到夜深，一位老者踏月而来，与你对弈一局后飘然而去。",
            [gain(attr("Atk", 5), life(5))], [prob(0.5)]),
    ]),
    normal("奇经异变", "修炼时一股异气窜入奇经八脉，四处冲撞。", [
        opt("顺势冲脉", "你引导异气冲开一处闭塞的窍穴，体魄为之一变。",
            [raise_int("BodyLv", 1), buff("HpLimit", -30, 5, per=True)], [cloud_min(2), attr_at_least("HpLimit", 200)]),
        opt("稳住心神", "你花了半月才将异气化去，修为略有损耗。", [buff("ExpIncSpeed", -10, 10, per=True), gain(life(1))]),
        opt("服丹压制", "丹药入口，异气渐平，只是丹药所费不赀。", [gain(money_share(-0.1), exp(2))]),
    ]),
    normal("故地重游", "你回到少年时住过的小镇，街巷依旧，熟识的人却已不在。", [
        opt("祭扫故人", "你在故人坟前放下一束野花，坐了整整一个下午。",
            [gain(standpoint("Justice", 1)), buff("ExpIncSpeed", 10, 15, per=True)]),
        opt("修桥铺路", "你出钱修好了镇口那座快塌的石桥。", [gain(money_share(-0.2), renown(40), reputation(10))]),
        opt("悄然离去", "这里已不再是你的家了。", [gain(exp(2))]),
    ], conditions=[life_left(0, 200)]),
    normal("雪夜访客", "大雪封山之夜，一位浑身是血的修士倒在你的门前。", [
        opt("救他进屋", "修士醒来后自称是被同门追杀，说完又昏了过去。", options=[
            opt("护他周全", "追兵在门外搜了一夜，终究没敢闯进来。修士伤愈后与你结为好友。",
                [befriend("t15"), gain(standpoint("Justice", 2))]),
            opt("交给追兵", "你打开门，追兵道了声谢，把人拖走了。", [gain(money(150), standpoint("Evil", 3))]),
        ]),
        opt("闭门不理", "第二天清晨，门前的雪地上只剩一摊暗红。", [gain(standpoint("Evil", 2))]),
    ], templates=[15]),
    normal("悟剑崖", "崖壁上满是前人留下的剑痕，纵横交错，深浅不一。", [
        opt("临摹剑痕", "你一道道地描摹，渐渐摸到了剑意的门槛。", [gain(attr("Atk", 6))]),
        opt("留下剑痕", "你在崖上刻下一剑，剑痕深入石中三尺。", [gain(renown(60))], [attr_at_least("Atk", 80)]),
        opt("闭目静听", "风过剑痕，如万剑齐鸣，你在鸣声中入定三日。", [gain(exp(5))]),
    ]),
    normal("渡口老船夫", "渡口的老船夫说，他在这条江上摆渡了四百年，从没见过江水倒流。", [
        opt("乘船渡江", "船到江心，江水忽然倒流，老船夫朝你眨了眨眼。", [gain(life(4))]),
        opt("问他来历", "老船夫笑而不答，只递给你一枚刻着鱼纹的铜钱。", [gain(box("Primary"))]),
    ], conditions=[cloud_min(1)]),
    normal("大道争锋", "一位与你修为相仿的修士约你在云台论道，四方修士纷纷前来观看。", [
        opt("全力以赴", "你们论道三天三夜，难分高下，观者无不叹服。", [gain(renown(80), exp(4))]),
        opt("故意相让", "你在关键处退了半步，对方心领神会，向你深深一揖。",
            [gain(reputation(30), standpoint("Justice", 1))]),
        opt("以势压人", "你以境界强压对方，对方当场吐血认输。", [gain(renown(50), standpoint("Evil", 2))],
            [cloud_min(3)]),
    ], conditions=[cloud_min(2)]),
    normal("暴雨冲垮药田", "一场暴雨冲垮了山下药农的药田，药农坐在泥水里发呆。", [
        opt("帮他重整", "你花了几天帮药农重新整好了药田，他送你一篮刚收的药材。",
            [gain(herbs(1), standpoint("Justice", 2))]),
        opt("买下残株", "你出钱买下冲倒的药株，回去后竟救活了大半。", [gain(money_share(-0.05), herbs(3))],
            [attr_at_least("WoodEle", 1)]),
        opt("施法止雨", "你一挥袖，乌云散开，阳光洒在泥泞的田里。", [weather_to(1), gain(renown(20))],
            [cloud_min(2)]),
    ], conditions=[weather(3)]),
    normal("阴云压城", "连日阴云不散，城中疫病悄悄蔓延开来。", [
        opt("施药救人", "你散尽所带丹药，救活了半城百姓。",
            [gain(standpoint("Justice", 5), renown(60), money_share(-0.15))]),
        opt("寻找病源", "你在城外找到一口被妖物污染的水井，一剑斩了井中妖物。",
            [fight("t16", [renown(50), materials(1, "Pneuma")], [life(-2)])], [attr_at_least("Atk", 20)]),
        opt("速速离城", "你不敢久留，当夜便出了城。", [gain(life(1))]),
    ], conditions=[weather(2)], templates=[16]),
    normal("洞府灵气", "你洞府所在的灵脉近来格外活跃，地面时有灵光渗出。", [
        opt("趁势修炼", "你日夜不停地吐纳，修为一日千里。", [gain(exp(8))]),
        opt("布阵聚灵", "你布下聚灵阵，将这股灵气留了下来。", [buff("ExpIncSpeed", 25, 20, per=True)]),
        opt("分给邻里", "你开放洞府，让山中的散修也来沾沾灵气。", [gain(renown(30), reputation(20))]),
    ], conditions=[home_reiki(2)]),
]

# Money, stand point, sect and age: appended so that the graphs above keep their names.
_NORMAL += [
    normal("钱庄借据", "城中钱庄的掌柜听说你修为不俗，想借你的名头放一笔债，许你三成利钱。", [
        opt("借出灵石", "你把一袋灵石交给掌柜，他写下借据，按了手印。", [gain(money_share(-0.3))], options=[
            later(20, "借据到期", "二十年后，掌柜捧着账本登门，说借出去的灵石连本带利都收回来了。", [
                opt("如数收下", "你清点灵石，一枚不少。", [gain(money(600))]),
                opt("免了穷户的利钱", "你把几户还不起利钱的穷人的借据一把火烧了。",
                    [gain(money(300), standpoint("Justice", 3), renown(30))]),
            ]),
        ]),
        opt("只借名头", "你答应他以你的名号催债，掌柜当即奉上一份谢礼。",
            [gain(money(200), standpoint("Evil", 2))]),
        opt("一口回绝", "你说修行之人不沾这些俗事，掌柜讪讪地走了。", [gain(standpoint("Normal", 1))]),
    ]),
    normal("赌坊骰声", "坊市深处有一家赌坊，骰子声从门缝里一阵阵传出来。", [
        opt("押上一注", "骰盅揭开，你输得精光，庄家笑着把灵石扫进了钱箱。", [gain(money_share(-0.2))], options=[
            opt("再押一把", "这一回骰子停在了你押的点数上，输掉的灵石翻倍赢了回来。",
                [gain(money_share(0.5))], [prob(0.5)]),
            opt("抽身离开", "你拍拍衣袖走出赌坊，心里倒也没有多少可惜。", [gain(exp(1))]),
        ]),
        opt("以神识听骰", "你以神识听出骰子落定的点数，连赢了三把。",
            [gain(money(400), standpoint("Evil", 2))], [cloud_min(2)]),
        opt("掉头离开", "十赌九输，你没有走进那扇门。", [gain(standpoint("Justice", 1))]),
    ]),
    normal("商队入股", "一支往西域去的商队缺少本钱，领队听说你有些积蓄，请你入一股。", [
        opt("入上一股", "你拿出一笔灵石，领队郑重地写下了契书。", [gain(money_share(-0.25))], options=[
            later(30, "商队归来", "三十年后，商队从西域满载而归，领队亲自把你那一份送上门来。", [
                opt("收下分红", "沉甸甸的一箱灵石，还有几件西域的奇物。", [gain(money(900), box("Middle"))]),
                opt("再入一股", "你把分红又交给领队，让他们再走一趟。", [gain(money(300), reputation(20))]),
            ]),
        ]),
        opt("护送一程", "你随商队走了一段险路，替他们挡下了两拨山贼。",
            [gain(money(150), renown(20)), buff("HpLimit", -10, 3, per=True)]),
        opt("婉言谢绝", "你说自己不懂经营，领队拱手告辞。", [gain(exp(1))]),
    ]),
    normal("路拾钱袋", "山道边落着一只绣花钱袋，沉甸甸的，袋口还系着一枚小小的木牌。", [
        opt("寻找失主", "你循着木牌上的字寻到一户人家，那是一位老妇攒了半辈子的药钱。",
            [gain(standpoint("Justice", 3), renown(30), life(1))]),
        opt("据为己有", "你把钱袋揣进怀里，快步离开了。", [gain(money(250), standpoint("Evil", 2))]),
        opt("交给里正", "你把钱袋交给村里的里正，由他张榜寻人。", [gain(standpoint("Justice", 1), reputation(10))]),
    ]),
    normal("灵石矿契", "一个落魄的修士拿着一张灵石矿的地契，要价不高，只求换些盘缠回乡。", [
        opt("买下地契", "你照价付了灵石，修士千恩万谢地走了。", [gain(money_share(-0.3))], options=[
            later(15, "矿脉见底", "十五年后，你派人去那处矿脉开采，挖出了一批成色上好的灵石。", [
                opt("尽数开采", "矿脉被你挖得干干净净。", [gain(money(800), materials(2, "Pneuma"))]),
                opt("留一半给山民", "你留下半条矿脉，让山下的村民也能靠它过活。",
                    [gain(money(400), standpoint("Justice", 2), reputation(20))]),
            ]),
        ]),
        opt("压价再买", "你把价钱压到了一半，修士咬咬牙还是卖了。",
            [gain(money_share(-0.15), standpoint("Evil", 1), materials(1, "Pneuma"))]),
        opt("赠他盘缠", "你没要地契，只送了他一笔回乡的盘缠。",
            [gain(money_share(-0.05), standpoint("Justice", 2))]),
    ]),
    normal("正邪之辩", "茶肆里两位修士为一桩旧案争得拍案而起：当年那位屠尽一寨山贼的剑修，究竟算正还是算邪？", [
        opt("替剑修说话", "你说山贼作恶多端，杀之无愧，半个茶肆的人都点头称是。",
            [gain(standpoint("Justice", 3), renown(20))]),
        opt("说他滥杀", "你说寨中也有被掳去的妇孺，剑修不问青红皂白，与魔何异。",
            [gain(standpoint("Normal", 3), exp(2))]),
        opt("说强者为尊", "你说杀便杀了，哪来这么多道理，满座一时鸦雀无声。", [gain(standpoint("Evil", 3), renown(10))]),
    ]),
    normal("魔道秘籍", "一个浑身黑气的老者拦住你，说他时日无多，愿把一身魔功传给一个有胆量的人。", [
        opt("接下秘籍", "秘籍入手冰凉，字字渗着血光，你却越读越觉得通透。",
            [gain(xinfa(1, 2), standpoint("Evil", 6)), buff("HpLimit", -15, 10, per=True)]),
        opt("毁去秘籍", "你一把火烧了秘籍，老者仰天大笑，化作一缕黑烟散去。",
            [gain(standpoint("Justice", 4), renown(30))]),
        opt("只看不练", "你把秘籍读了一遍便还给老者，从中看出了几分破绽。",
            [gain(exp(4), standpoint("Normal", 2))]),
    ]),
    normal("囚车少年", "官道上驶过一辆囚车，车里的少年冲你喊冤，押车的差役却说他偷了修士的法器。", [
        opt("拦车问个明白", "你查明法器是那修士自己弄丢的，差役只得放了少年。",
            [gain(standpoint("Justice", 3), renown(20), reputation(10))]),
        opt("劫下囚车", "你出手打翻差役，带着少年逃进了山里。", [gain(standpoint("Evil", 2), renown(30))],
            [attr_at_least("Atk", 30)]),
        opt("冷眼旁观", "囚车吱吱呀呀地走远了，少年的喊声也渐渐听不见了。", [gain(standpoint("Normal", 1))]),
    ]),
    normal("屠村传闻", "山下传来消息：一伙魔修血洗了一座村子，正往邻村去。", [
        opt("星夜驰援", "你赶在魔修之前到了邻村，与他们斗在一处。",
            [fight("t12", [standpoint("Justice", 5), renown(80), box("Middle")], [life(-4)])],
            [attr_at_least("Atk", 40)]),
        opt("报信四方", "你一路传讯给附近的宗门，魔修闻风而逃。", [gain(standpoint("Justice", 2), reputation(20))]),
        opt("趁乱搜刮", "你绕到被血洗的村子，从废墟里翻出了几件值钱的东西。",
            [gain(money(300), standpoint("Evil", 4))]),
    ], templates=[12]),
    normal("替人顶罪", "一位相识的散修找上门来，求你替他认下一桩失手伤人的罪名，说你的名声经得起。", [
        opt("替他认下", "你替他担下此事，名声受了些损，散修对你感激涕零。",
            [gain(renown(-30), standpoint("Justice", 2)), befriend("t0")]),
        opt("劝他自首", "你陪他去见了苦主，他赔了灵石，又磕了三个头。", [gain(standpoint("Justice", 3), reputation(10))]),
        opt("告发于他", "你转身把他交给了苦主的家人，换来一笔谢银。", [gain(money(200), standpoint("Evil", 3))]),
    ], templates=[0]),
    normal("宗门大比", "附近一座宗门举行大比，广邀散修与别派弟子同台较技。", [
        opt("上台较技", "你连胜数场，台下的长老们交头接耳，问起了你的师承。",
            [gain(renown(60), contribution(30), reputation(20))], [attr_at_least("Atk", 25)]),
        opt("替宗门助阵", "你站在本宗的看台上呐喊助威，回去后长老记了你一功。",
            [gain(contribution(40), sect_details(10))]),
        opt("台下观摩", "你看了三天比试，把各派的招式默默记在心里。", [gain(exp(4))]),
    ]),
    normal("藏经阁夜", "宗门的藏经阁夜里总亮着一盏灯，守阁的老人说那是给有心人留的。", [
        opt("借阅典籍", "你在阁中读了一夜，天亮时合上书卷，只觉眼前开阔了许多。",
            [gain(exp(5), contribution(10))]),
        opt("替老人守夜", "你陪守阁老人守了一夜，他讲起宗门几百年的旧事。",
            [gain(sect_details(20), reputation(10))]),
        opt("偷抄秘卷", "你趁老人打盹，抄下半卷不外传的秘法。", [gain(xinfa(0, 1), standpoint("Evil", 3))]),
    ]),
    normal("外敌叩山", "一伙来历不明的修士堵在宗门山门外叫阵，守山的弟子已经伤了好几个。", [
        opt("出阵迎敌", "你走出山门，与为首的修士斗在一处。",
            [fight("t11", [contribution(60), renown(40)], [life(-3)])], [attr_at_least("Atk", 30)]),
        opt("护送伤者", "你把受伤的弟子一个个背回山门，又替他们敷了药。",
            [gain(contribution(30), standpoint("Justice", 2))]),
        opt("闭门不出", "你关紧洞府的门，等外面的喊杀声渐渐平息。", [gain(contribution(-20), exp(2))]),
    ], templates=[11]),
    normal("鬓生白发", "你对着水面整理衣冠，忽然看见鬓角多了几根白发。", [
        opt("遍求驻颜之术", "你花了重金求来一副丹方，服下后气血充盈了许多。",
            [gain(money_share(-0.2), life(6))]),
        opt("坦然一笑", "你笑自己也有今日，索性把修行的心得一一写下。", [gain(exp(4), reputation(10))]),
        opt("加紧修炼", "你不敢再虚度光阴，日夜苦修。", [buff("ExpIncSpeed", 15, 20, per=True)]),
    ], conditions=[life_left(0, 80)]),
    normal("松下残局", "一位鹤发童颜的老道与你在松下对弈，临走时说：百年之后，我再来与你下完这一局。", [
        opt("一言为定", "老道哈哈一笑，收起棋盘飘然而去。", options=[
            later(100, "百年之后", "一百年过去，老道果然踏月而来，把那局残棋摆在了你的面前。", [
                opt("下完这一局", "一局终了，你输了半子，老道却说你已经赢了。", [gain(exp(10), life(10))]),
                opt("推枰认输", "你笑着推开棋盘，说这一局留着更好。", [gain(standpoint("Normal", 2), life(5))]),
            ]),
        ]),
        opt("说自己活不到", "老道摇摇头，说修行之人不该这样看轻自己。", [gain(exp(2))]),
    ], conditions=[life_left(100, 1.0e9)]),
    normal("少年誓言", "你翻出少年时刻在木剑上的一行字：三百岁前，踏遍九州。", [
        opt("重拾誓言", "你把木剑挂在洞府最显眼的地方。", options=[
            at_age(300, "三百岁生辰", "你三百岁生辰那天，望着墙上的木剑，想起这些年走过的山川。", options=[
                opt("再踏九州", "你背起那柄木剑又出了一趟远门，一路上结识了不少后辈。", [gain(renown(50), exp(8))]),
                opt("刻下新誓", "你在木剑背面刻下一行新字：五百岁前，再进一境。",
                    [buff("ExpIncSpeed", 10, 30, per=True), gain(exp(4))]),
            ]),
        ]),
        opt("一笑置之", "少年的话，当不得真。你把木剑收进了箱底。", [gain(exp(2))]),
    ]),
    normal("寿宴", "山下的村民听说你的寿辰快到了，凑了些酒菜要为你做寿。", [
        opt("欣然赴宴", "你在村里吃了一顿热热闹闹的寿宴，孩子们围着你要听故事。",
            [gain(life(2), renown(20), standpoint("Justice", 1))]),
        opt("回赠灵药", "你把一瓶丹药分给村里的老人，他们说你比神仙还好。",
            [gain(elixirs(1), standpoint("Justice", 2)), buff("ExpIncSpeed", 5, 10, per=True)]),
        opt("婉言谢绝", "你说修行之人不过寿，村民们有些失望地散了。", [gain(exp(2))]),
    ]),
    normal("大限将近", "近来你打坐时总觉得气血一日弱过一日，屈指一算，所剩的年岁已经不多了。", [
        opt("散尽家财", "你把积攒的灵石分给了山下的穷苦人家。",
            [gain(money_share(-0.8), standpoint("Justice", 5), renown(60))]),
        opt("拼死一搏", "你服下一枚猛药，强行冲击瓶颈。", [gain(exp(20)), buff("HpLimit", -30, 5, per=True)]),
        opt("静待天命", "你每日看日出日落，心境从未如此平和。", [gain(life(3), standpoint("Normal", 2))]),
    ], conditions=[life_left(0, 10)]),
]

# --- the events of friends and kin ---------------------------------------------------------------------------

_FRIENDS = [
    friends("故友来访", "一位多年未见的同乡寻到你的住处，带来一坛家乡的酒。", [
        opt("把酒言欢", "你们聊起少年旧事，直到月落西山。", [kin_favour(10), gain(life(1))]),
        opt("以茶代酒", "你说自己正在修行，同乡笑着为你倒了一杯清茶。", [gain(exp(2))]),
    ]),
    friends("集市孩童", "你在集市上看见一个孩童被人群挤倒，手里的糖人摔成了碎片。", [
        opt("扶起孩童", "孩童破涕为笑，他的母亲连声向你道谢。", [gain(standpoint("Justice", 1))]),
        opt("买个糖人给他", "你买了一个新的糖人，孩童捧着它蹦蹦跳跳地跑远了。",
            [gain(money_share(-0.01), renown(5)), buff("ExpIncSpeed", 5, 10, per=True)]),
    ]),
    friends("亲人病重", "家中传来消息，一位亲人病势沉重，盼你回去看看。", [
        opt("即刻赶回", "你日夜兼程赶回家中，以真元为亲人续命。",
            [kin_favour(20), gain(life(-3), standpoint("Justice", 2))]),
        opt("托人送药", "你托人送去最好的丹药，亲人的病渐渐好了。", [kin_favour(8), gain(money_share(-0.2))]),
        opt("闭关不出", "你正值修炼紧要关头，只能在心中默默祈祷。", [kin_favour(-15), gain(exp(6))]),
    ], conditions=[has_any(["Father", "Mother", "Brother"])]),
    friends("好友相邀", "一位好友传讯给你，说发现了一处秘境的入口，邀你同往。", [
        opt("结伴同行", "二人在秘境中互相照应，满载而归。", [kin_favour(10), gain(box("Middle"), who="self"),
                                                   gain(exp(3), who="friend")]),
        opt("独自前往", "你独自潜入秘境，收获不少，却让好友心生芥蒂。", [kin_favour(-10), gain(box("High"))],
            [attr_at_least("Atk", 40)]),
        opt("婉言谢绝", "你以修炼为由推辞，好友有些失望。", [kin_favour(-3), gain(exp(2))]),
    ], conditions=[has_any(["Friend"])]),
    friends("仇家寻仇", "你的仇家放出话来，要拿你身边的人开刀。", [
        opt("先发制人", "你抢先找上门去，与仇家做个了断。",
            [fight("t11", [renown(60), money(200)], [life(-5)])]),
        opt("护住亲友", "你把亲友接到洞府，布下重重阵法。", [kin_favour(15), gain(money_share(-0.2))]),
        opt("化敌为友", "你备下厚礼登门，仇家沉默良久，终于收下了。", [relation_to("foe", "Friend"),
                                                       gain(money_share(-0.3))]),
    ], conditions=[kin_and_foe(True)], templates=[11]),
    friends("亲友遇袭", "消息传来：你的一位亲友在路上遭人伏击，受了重伤。", [
        opt("为其报仇", "你循着线索找到了凶手。", [fight("t3", [renown(40), standpoint("Justice", 2)], [life(-3)]),
                                           kin_favour(15)]),
        opt("倾力救治", "你拿出珍藏的丹药，总算保住了亲友的性命。", [kin_favour(10, 5, 10), gain(money_share(-0.1))]),
        opt("无能为力", "你赶到时已经晚了一步，亲友伤了根本。", [kin_favour(-5, 20, 30)]),
    ], conditions=[has_any(KIN)], templates=[3]),
    friends("道侣之约", "月下，你的道侣问你：修行路长，可愿与我一同走到尽头？", [
        opt("执手相许", "你握紧道侣的手，二人对月立下誓言。", [kin_favour(20), buff("ExpIncSpeed", 20, 30, per=True)]),
        opt("以道为先", "你沉默良久，说大道无情。道侣转身离去，背影有些单薄。",
            [kin_favour(-20), gain(exp(8))]),
    ], conditions=[has_partner(True)]),
    friends("良缘天定", "你在花灯会上与一人擦肩而过，回头时，对方也正回头看你。", [
        opt("上前搭话", "你们从花灯聊到星辰，天亮时才发觉时辰已过。", [befriend("t8", "Partner")], [has_partner(False)]),
        opt("一笑错过", "缘分如灯，看过便好，你提着花灯走进了人潮。", [gain(exp(2), life(1))]),
        opt("赠灯留念", "你把手中的花灯送给对方，对方回赠了一枚玉扣。", [gain(box("Primary"))]),
    ], conditions=[life_left(30, 1.0e9)], templates=[8]),
    friends("收徒", "一个衣衫褴褛的少年跪在你洞府前，已经跪了三天三夜。", [
        opt("收为弟子", "少年大喜叩头，从此你多了一个徒弟。", [befriend("t9", "Apprentice"), gain(reputation(20))],
            options=[
                later(30, "弟子出师", "三十年后，当年的少年已能独当一面，他跪在你面前，请你准他下山历练。", [
                    opt("赠他法器", "你把一件用了多年的法器交给他，嘱他行侠仗义。",
                        [gain(renown(50), standpoint("Justice", 2), reputation(20))]),
                    opt("留他在身边", "你说再等几年，弟子应了，从此替你打理洞府的琐事。",
                        [gain(exp(5)), buff("ExpIncSpeed", 10, 20, per=True)]),
                ]),
            ]),
        opt("考他心性", "你让他去山下挑一百担水，他挑完后一声不吭又跪了回来。", options=[
            opt("收下他", "你终于点头，少年喜极而泣。", [befriend("t9", "Apprentice"), gain(standpoint("Justice", 1))]),
            opt("仍然拒绝", "你送他一本入门的拳谱，让他另寻明师。", [gain(renown(10))]),
        ]),
        opt("赶他离开", "少年抹着眼泪下山去了，你心中说不出是什么滋味。", [gain(standpoint("Evil", 1))]),
    ], conditions=[cloud_min(2)], templates=[9]),
    friends("兄弟借钱", "你的兄弟登门，吞吞吐吐地说家中周转不开。", [
        opt("慷慨解囊", "你拿出一大笔灵石，兄弟红着眼眶谢了又谢。", [kin_favour(15), gain(money_share(-0.25))]),
        opt("只借一半", "兄弟接过灵石，勉强笑了笑。", [kin_favour(3), gain(money_share(-0.1))]),
        opt("教他生计", "你没有给钱，而是教他辨识灵药，让他去坊市做些买卖。", [kin_favour(5), gain(reputation(10))]),
    ], conditions=[has_any(["Brother"])]),
    friends("故交反目", "一位旧识因一件宝物与你起了争执，言语间已有杀意。", [
        opt("让出宝物", "你把宝物给了他，旧识愣了一下，红着脸收下了。", [kin_favour(10), gain(money_share(-0.1))]),
        opt("据理力争", "你们大吵一架，从此形同陌路。", [relation_to("friend", "Enemy"), gain(box("Primary"))]),
        opt("以武服人", "你与他切磋一场，点到为止，旧识心服口服。", [kin_favour(5), gain(renown(20))],
            [attr_at_least("Atk", 30)]),
    ], conditions=[favour(["Friend"], -100000, 40)]),
    friends("师恩难忘", "你的师父托人捎来一句话：为师老了，想见见你。", [
        opt("回山探望", "师父拉着你的手絮絮叨叨说了一夜，临别时传你一门压箱底的功夫。",
            [kin_favour(15), gain(xinfa(1, 2))]),
        opt("寄去丹药", "你寄去一瓶延寿丹，师父回信只写了两个字：甚好。", [gain(money_share(-0.1)), kin_favour(5)]),
    ], conditions=[has_any(["Master"])]),
    friends("拜师求艺", "一位隐世高人路过你的洞府，驻足看了你练功片刻。", [
        opt("拜他为师", "高人沉吟片刻，收下了你这个弟子。", [befriend("t18", "Master"), gain(exp(3))]),
        opt("请他指点", "高人随口说了几句，你细细琢磨，受益匪浅。", [gain(attr("Atk", 5), exp(2))]),
        opt("奉茶相送", "高人饮罢清茶，留下一句：你我有缘，来日再见。", [gain(life(3))]),
    ], conditions=[life_left(50, 1.0e9)], templates=[18]),
    friends("同门情谊", "一位同门师兄在宗门大比前夜来找你，说他心里没底。", [
        opt("陪他练剑", "你陪他练了一整夜，第二天他在大比中一路过关斩将。",
            [befriend("t15"), gain(contribution(30))]),
        opt("传他心得", "你把自己的心得倾囊相授，师兄感激不尽。", [gain(reputation(20), sect_details(10))]),
        opt("劝他放弃", "师兄听了你的话，默默回去了。", [gain(exp(1))]),
    ], templates=[15]),
    friends("多年知交", "与你相交多年的老友特意前来，说想和你再去当年相识的那座山看看。", [
        opt("重登旧山", "山还是那座山，你们却都已两鬓斑白。", [kin_favour(15), gain(life(2), exp(2))],
            [known_for(KIN, 100)]),
        opt("煮茶话旧", "你们在檐下煮茶，一聊便是一整天。", [kin_favour(8)]),
        opt("赠他信物", "你把随身多年的佩剑送给老友，老友郑重收下。", [kin_favour(12), gain(standpoint("Justice", 1))],
            [held_every("Friend", 50)]),
    ], conditions=[has_any(["Friend"])]),
    friends("家书一封", "一封家书辗转送到你手里，字里行间都是牵挂。", [
        opt("提笔回信", "你写了厚厚一封回信，托人带回家乡。", [kin_favour(6), gain(exp(1))]),
        opt("寄回灵石", "你把一袋灵石随信寄回，家中从此衣食无忧。", [kin_favour(10), gain(money_share(-0.15))]),
        opt("回乡一趟", "你回到家中住了几日，临走时家人送了你很远。", [kin_favour(15), gain(life(1))],
            [alive("friend")]),
    ], conditions=[has_any(["Father", "Mother"])]),
]

GRAPHS = {}
for _i, _g in enumerate(_NORMAL):
    GRAPHS[f"Normal_{_i}"] = _g
for _i, _g in enumerate(_FRIENDS):
    GRAPHS[f"NormalFriends_{_i}"] = _g
