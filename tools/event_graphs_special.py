"""Every event graph beside the ordinary and friends' ones: timed, level, battle, shop, favour, sect, the
graphs the tables name and the node types that live inside graphs. Read by tools/gen_event_graphs.py, which
documents the format."""


def C(name, *para):
    return {"Class": "RandEventConditionBase", "Name": name, "Para": list(para)}


def R(name, *para):
    return {"Class": "EventResult", "Name": name, "Para": list(para)}


def V(name):
    return {"Variable": name}


def opt(title, text, *, results=(), conditions=(), options=(), **more):
    node = {"title": title, "text": text}
    if results:
        node["results"] = list(results)
    if conditions:
        node["conditions"] = list(conditions)
    if options:
        node["options"] = list(options)
    node.update(more)
    return node


# Variables the graphs read: the player as one character and as a group, and the characters of a kind.
ME = {"Class": "CharacterVariable", "Name": "me", "Type": "Dynamic", "MethodName": "GetSelf", "MethodPara": []}
SELF = {"Class": "CharacterGroupVariable", "Name": "self", "Type": "Dynamic", "MethodName": "GetSelf",
        "MethodPara": []}


def group(name, *relationships):
    return {"Class": "CharacterGroupVariable", "Name": name, "Type": "Dynamic",
            "MethodName": "GetCharacterByRelationship", "MethodPara": [list(relationships)]}


def template(name, template_id):
    return {"Class": "CharacterTempVariable", "Name": name, "Type": "Dynamic", "MethodName": "GetCharacterTemplate",
            "MethodPara": [{"Id": template_id}]}


def reward(kind, value, stand="Normal", **more):
    return R("GetReward", V("self"), [dict({"RewardType": kind, "Value": value}, **more)], stand)


def rewards(items, stand="Normal"):
    return R("GetReward", V("self"), [dict({"RewardType": k, "Value": v}) for k, v in items], stand)


def buff(kind, value, years, percent=True):
    return R("AddBUFF", V("self"), [{"Type": kind, "Value": value, "IsPercent": percent, "DuraType": "FixedTime",
                                     "Duration": years}])


def int_add(member, value):
    return R("MemberIntAdd", {"Variable": "me", "Member": member, "MemberType": "Set", "MemberParam": []},
             {"Static": {"Type": "Int32", "Value": value}})


def float_add(member, value):
    return R("MemberFloatAdd", {"Variable": "me", "Member": member, "MemberType": "Set", "MemberParam": []},
             {"Static": {"Type": "Single", "Value": value}})


def interval(every, lasts, chance, advance):
    return C("IntervalTrigger", {"Interval": every, "Duration": lasts, "Probability": chance, "Advance": advance})


PLAYER = [ME, SELF]
# The year of life at which the elder of the until event keeps his word (tests hold a life to it).
AGE_OF_RETURN = 105.0
GRAPHS = {}

# --- Timed events: the main window's button, and what waits for later years --------------------------------------

GRAPHS["IntervalTrigger_0"] = {
    "type": "IntervalTrigger", "title": "灵泉涌现", "text": "山中一眼灵泉即将涌出，届时可前往汲取泉水。",
    "variables": PLAYER, "conditions": [interval(10, 5, 1, 2)],
    "options": [
        opt("前往汲泉", "泉水清冽，你饮下一口，只觉神清气爽。", results=[reward("Exp", 300)]),
        opt("留待来日", "你记下灵泉的方位，转身回到洞府。", options=[
            # A node that waits is shown when its years have passed, never chosen: its gifts are in its choices.
            opt("重返泉边", "三年后你再来时，泉眼已化作一汪深潭，潭底隐约有灵光流转。", type="AfterTrigger",
                after_years=3, options=[
                    opt("潭边吐纳", "你在潭边吐纳了半月，灵气顺着经脉缓缓流转。", results=[buff("ExpIncSpeed", 8, 10)]),
                    opt("汲水而归", "你灌满一葫芦潭水带回洞府，慢慢饮用。", results=[reward("Exp", 200)]),
                ]),
        ]),
    ]}
GRAPHS["IntervalTrigger_1"] = {
    "type": "IntervalTrigger", "title": "坊市开张", "text": "山下的坊市每隔数年便会开张一回，各路散修都会带着奇物前来。",
    "variables": PLAYER, "conditions": [interval(15, 3, 1, 3)],
    "options": [
        opt("逛一逛坊市", "你在摊位间转了半日，用几块灵石换来一包成色不错的灵草。",
            results=[reward("Herb", 2), reward("Money", -50)]),
        opt("摆摊售卖", "你将多余的丹药摆了出来，不到日落便卖得一空。", results=[reward("Money", 200)]),
    ]}
GRAPHS["UntilTrigger_0"] = {
    "type": "UntilTrigger", "title": "闭关之约", "text": "一位前辈路过你的洞府，说你根基尚浅，待你活过一百零五个春秋，他再来传你一式吐纳之法。",
    "variables": PLAYER,
    "options": [
        opt("恭敬应下", "前辈点点头，化作一道青光远去。", options=[
            # A pending node is shown, not chosen: what it gives is in its own choices.
            opt("前辈如约而来", "你一百零五岁那年，前辈果然如约而至，将吐纳之法一字一句传给了你。", type="UntilTrigger",
                conditions=[C("TriggerTime", AGE_OF_RETURN)], options=[
                    opt("虚心受教", "你依法吐纳了七七四十九日，周身灵气运转得愈发圆融。",
                        results=[reward("Exp", 500), float_add("RefineRate", 0.02)]),
                    opt("奉茶相谢", "前辈饮罢清茶，又指点了你几处修行的关窍。", results=[reward("Exp", 300)]),
                ]),
        ]),
        opt("不必麻烦", "前辈哈哈一笑，说你倒是个有主见的后生。"),
    ]}
GRAPHS["AfterTrigger_0"] = {
    "type": "AfterTrigger", "title": "种下灵桃", "text": "你在洞府前种下一枚灵桃核，据说十年方能结果。",
    "variables": PLAYER,
    "options": [
        opt("每日浇灌", "你每日以灵泉浇灌，桃核很快冒出了嫩芽。", options=[
            opt("灵桃结果", "十年过去，桃树结出三枚灵桃，咬上一口，唇齿生香。", type="AfterTrigger", after_years=10,
                options=[
                    opt("尽数吃下", "三枚灵桃下肚，你只觉气血充盈，连白发都少了几根。", results=[reward("RealLife", 5)]),
                    opt("分给邻里", "你把灵桃分给了山下的老人，他们逢人便夸你心善。",
                        results=[reward("RealLife", 2), reward("Renown", 10)]),
                ]),
        ]),
        opt("任其自生", "你不再理会，只在偶尔路过时看上一眼。"),
    ]}

# --- Attributes, home, the great event and the duel map ----------------------------------------------------------

GRAPHS["AttrTrigger_0"] = {
    "type": "AttrTrigger", "title": "气血翻涌", "text": "你修行过急，体内气血翻涌，经脉隐隐作痛。",
    "variables": PLAYER, "conditions": [C("AttributeRange", "Hp", "InsideWithLow", [0, 30])],
    "options": [
        opt("静坐调息", "你运转周天，将乱窜的气血一点点压了回去。", results=[buff("HpLimit", 5, 5)]),
        opt("服下丹药", "丹药入腹，一股暖流护住了心脉。", results=[reward("Elixir", 1)]),
    ]}
GRAPHS["AttrTrigger_1"] = {
    "type": "AttrTrigger", "title": "灵脉汇聚", "text": "洞府地下的灵脉日渐充盈，连屋檐下的青苔都泛着微光。",
    "variables": PLAYER, "conditions": [C("PlayerHomeAttr", {"ParaType": "ReikiQua", "ReikiQuality": 2})],
    "options": [
        opt("引灵入体", "你盘坐灵脉之上，修为涨了一截。", results=[reward("Exp", 800)]),
        opt("布下聚灵阵", "你以灵石布阵，将灵气锁在洞府之中。", results=[buff("ExpIncSpeed", 10, 20)]),
    ]}
GRAPHS["GreatEvent_0"] = {
    "type": "GreatEvent", "title": "天地大劫", "text": "天穹裂开一道缝隙，劫云翻滚，各方修士齐聚斗法台，谁能撑到最后，谁便得天道垂青。",
    "variables": PLAYER, "conditions": [C("Probability", 1.0)],
    "options": [
        opt("登台应劫", "你踏上斗法台，四周的目光尽数落在你身上。", results=[
            R("GetApoReward", V("self"), [{"Value": 10, "IsPercent": True, "IsAttr": True, "AttrType": "Atk"}])]),
        opt("暂避锋芒", "你退到台下，静观群雄相争。", results=[
            R("GetApoReward", V("self"), [{"Value": 20, "IsAttr": False, "ItemType": "Hp"}])]),
    ]}
GRAPHS["Apo_0"] = {
    "type": "Normal", "title": "斗法榜首", "text": "你力压群修，名字被刻在斗法台的最高处。",
    "variables": PLAYER,
    "options": [
        # The champion's run ends here: the bow fragments take over from the climb.
        opt("接受封赏", "台下欢声雷动，执事将榜首的赏赐送到你手中。", results=[R("TriggerBowFragSystem")]),
    ]}
GRAPHS["Death_0"] = {
    "type": "Death", "title": "大限将至", "text": "你的寿元将尽，回首一生，往事如烟。",
    "variables": PLAYER,
    "options": [
        opt("坦然坐化", "你闭上双眼，神魂归于天地。"),
        opt("留下遗言", "你将毕生所悟写成一卷手札，留给后来之人。"),
    ]}
GRAPHS["RevengeDeath_0"] = {
    "type": "RevengeDeath", "title": "血债血偿", "text": "你的至交死于仇家之手，消息传来，你握紧了拳头。",
    "variables": PLAYER + [group("friends", "Friend", "Partner", "Brother")],
    "conditions": [C("JudgeRelativeCanRevenge", V("friends"), True)],
    "options": [
        opt("为友复仇", "你连夜追上仇家，一番恶战，终于替故人讨回公道。", results=[
            R("FriendsRevenge", [{"InfAimer": "RandEnemy", "FavChangeValue": -30, "LifeChangeValueMin": -10,
                                  "LifeChangeValueMax": -3}])]),
        opt("托付同道", "你将此事托付给一位可靠的同道，他答应替你了结。", results=[
            R("FriendsRevenge", [{"InfAimer": "RandFriend", "FavChangeValue": 10, "LifeChangeValueMin": 0,
                                  "LifeChangeValueMax": 0}])]),
    ]}

# --- In battle: the battle manager draws these while a fight runs -------------------------------------------------


def battle_attr(chance, attribute, low, high, role="Player"):
    return C("BattleAttr", {"Probability": chance, "ConditionData": {
        "Type": "Attribute", "RoleType": role, "AttrConditionData": {
            "AttributeType": attribute, "IsPercent": True, "ConditionRange": {"MinValue": low, "MaxValue": high}}}})


def battle_time(chance, seconds):
    return C("BattleTime", {"Probability": chance, "ConditionData": {"Type": "Time", "Time": seconds}})


GRAPHS["BattleTrigger_0"] = {
    "type": "BattleTrigger", "title": "命悬一线", "text": "你被对手逼到崖边，气血只剩三成，手中法剑嗡嗡作响。",
    "conditions": [battle_attr(0.5, "Hp", 0, 30)],
    "options": [
        opt("燃血再战", "你咬破舌尖，以精血催动法剑，剑光暴涨。", results=[R("TriggerInBattle", "Continue")]),
        opt("借遁符脱身", "一张遁符化作青烟，你转眼已在百里之外。", results=[R("TriggerInBattle", "Cancel")]),
    ]}
GRAPHS["BattleTrigger_1"] = {
    "type": "BattleTrigger", "title": "久战不下", "text": "双方缠斗许久，谁也奈何不得谁，四周的山石已被削平了一层。",
    "conditions": [battle_time(0.4, 15)],
    "options": [
        opt("以逸待劳", "你收敛气息，只守不攻，等对手露出破绽。", results=[R("TriggerInBattle", "Next")]),
        opt("罢手言和", "你收起法器，对手也松了一口气，两人各自退去。", results=[R("TriggerInBattle", "Cancel")]),
    ]}
GRAPHS["BattleTrigger_2"] = {
    "type": "BattleTrigger", "title": "敌势已衰", "text": "对手气息紊乱，护体灵光摇摇欲坠。",
    "conditions": [battle_attr(0.5, "Hp", 0, 20, role="Enemy")],
    "options": [
        opt("乘胜追击", "你一步踏前，剑势如虹。", results=[R("TriggerInBattle", "Continue")]),
        opt("放他一马", "你停下手中法诀，对手愣了片刻，抱拳退走。", results=[R("TriggerInBattle", "Cancel")]),
    ]}
GRAPHS["BattleTrigger_3"] = {
    "type": "BattleTrigger", "title": "心魔乍现", "text": "斗法正酣，你眼前忽然浮现出旧日的执念，一时心神摇曳。",
    "conditions": [battle_time(0.2, 30)],
    "options": [
        opt("斩断执念", "你默念清心诀，心魔如雾散去，出手反倒更快了几分。", results=[R("TriggerInBattle", "Survive")]),
        opt("任其吞噬", "心魔蚕食了你的神智，你眼前一黑。", results=[R("TriggerInBattle", "Die")]),
    ]}

# --- After a purchase ---------------------------------------------------------------------------------------------


def bought(count):
    return C("BuyShopItem", {"IsAnyItem": True, "Type": [], "Count": count})


def bought_of(kinds, count):
    """Purchases of the listed item kinds since the shop opened, all together."""
    return C("BuyShopItem", {"IsAnyItem": False, "Type": list(kinds), "Count": count})


GRAPHS["BuyTrigger_0"] = {
    "type": "BuyTrigger", "title": "掌柜的赠品", "text": "你在商铺里买了不少东西，掌柜满脸堆笑，非要再送你一件小玩意。",
    "variables": PLAYER, "conditions": [bought(3)],
    "options": [
        opt("收下赠品", "那是一只刻着云纹的小药瓶，瓶中还剩两粒丹药。", results=[reward("Elixir", 1)]),
        opt("婉拒好意", "掌柜连说你是个厚道人，往后来买东西都给你让三分利。", results=[reward("Renown", 10)]),
    ]}
GRAPHS["BuyTrigger_1"] = {
    "type": "BuyTrigger", "title": "货中有异", "text": "你刚买回的货物里混着一枚来路不明的丹药，隐隐透着一股腥气。",
    "variables": PLAYER, "conditions": [bought(1)],
    "options": [
        opt("找掌柜理论", "掌柜查验之后连声赔罪，退了你一半灵石。", results=[reward("Money", 60)]),
        opt("冒险服下", "药力猛烈，你疼得满头大汗，修为却也涨了一截。", results=[reward("Exp", 400), buff("Hp", -10, 3)]),
    ]}
GRAPHS["BuyTrigger_2"] = {
    "type": "BuyTrigger", "title": "残卷夹页", "text": "你新买的货物用一页泛黄的旧纸包着，纸上密密麻麻，像是一段功法的批注。",
    "variables": PLAYER, "conditions": [bought(2)],
    "options": [
        opt("细细研读", "那是前人的批注，几处晦涩之处经他一点，豁然开朗。", results=[float_add("RefineRate", 0.01)]),
        opt("送还掌柜", "你把旧纸送回铺子，掌柜说那是他师父的手迹，千恩万谢。", results=[reward("Standpoint", 5, "Justice")]),
    ]}
GRAPHS["BuyTrigger_3"] = {
    "type": "BuyTrigger", "title": "宝材识主", "text": "掌柜结账时塞给你一块矿石，说是库里放了多年的添头，它在你掌心微微发烫，似乎与你有几分缘法。",
    "variables": PLAYER, "conditions": [bought(5)],
    "options": [
        opt("以血饲之", "你滴下一滴精血，矿石光芒大盛，化作一块上好的炼器材料。", results=[reward("Material", 2)]),
        opt("转手卖掉", "隔壁摊主一眼看中，出了个好价钱。", results=[reward("Money", 150)]),
    ]}

GRAPHS["BuyTrigger_4"] = {
    "type": "BuyTrigger", "title": "药铺熟客", "text": "你一口气买下好几样灵药丹丸，药铺的老掌柜认出你是熟客，拉你到后堂喝茶。",
    "variables": PLAYER, "conditions": [bought_of(["Herb", "Elixir"], 3)],
    "options": [
        opt("讨一张丹方", "老掌柜从柜底翻出一张泛黄的丹方，说送给识货的人。", results=[reward("Elixir", 1, Quality="Blue")]),
        opt("请他记账", "老掌柜笑着说，往后你来抓药，先拿货后付钱。", results=[reward("Money", 80)]),
    ]}

# --- Favour: the friends' countdown draws these ---------------------------------------------------------------------


def favour(kinds, low, high):
    return C("RelationshipFavorability", list(kinds), "InsideWithSide", [low, high])


GRAPHS["Favorability_0"] = {
    "type": "Favorability", "title": "知己相邀", "text": "与你交情深厚的友人遣来一只纸鹤，邀你去他的山居小住几日。",
    "variables": PLAYER + [group("friends", "Friend")], "conditions": [favour(["Friend"], 60, 100)],
    "options": [
        opt("欣然前往", "你们煮茶论道，数日间各有所得。", results=[reward("Exp", 300), R("ChangeRelationship", V("friends"), "Friend")]),
        opt("回信致歉", "你说近来闭关，来日再聚。友人回了一句“静候”。"),
        opt("结为至交", "你们在山前焚香为誓，从此以性命相托。", type="RelationshipPassed",
            conditions=[C("RelationshipPassedYears", ["Friend"], 20)],
            results=[R("BuildRelationship", {"Relationship": "Brother"}, V("sworn"))]),
    ]}
GRAPHS["Favorability_0"]["variables"] = GRAPHS["Favorability_0"]["variables"] + [template("sworn", 6)]
GRAPHS["Favorability_1"] = {
    "type": "Favorability", "title": "红线暗牵", "text": "一位相识多年的道友看你的眼神渐渐不同，今日特意为你绣了一只香囊。",
    "variables": PLAYER + [group("friends", "Friend"), template("partner", 8)],
    "conditions": [favour(["Friend"], 80, 100), C("JudgeHasPartner", V("self"), False)],
    "options": [
        opt("结为道侣", "你收下香囊，两人相视一笑，从此同修共济。",
            results=[R("BuildRelationship", {"Relationship": "Partner"}, V("partner"))]),
        opt("只当知己", "你温言婉拒，对方眼圈微红，却仍笑着说不怪你。", results=[R("ChangeRelationship", V("friends"), "Friend")]),
    ]}
GRAPHS["Favorability_2"] = {
    "type": "Favorability", "title": "恩师垂询", "text": "恩师传来口信，问你近来修行是否有所懈怠。",
    "variables": PLAYER + [group("masters", "Master")],
    "conditions": [favour(["Master"], 40, 100), C("IsCharacterAlive", V("masters"))],
    "options": [
        opt("登门请教", "恩师考校了你一番，捋须点头，又传你几句心得。", results=[reward("Exp", 500)]),
        opt("寄去丹药", "你将新炼的丹药寄给恩师，恩师回信只有四个字：“孺子可教。”", results=[reward("Renown", 20)]),
        opt("多年师恩", "拜师多年，恩师将压箱底的一门秘术也传给了你。", type="RelationshipInterval",
            conditions=[C("RelationshipIntervalYears", "Master", 30)], results=[buff("Atk", 10, 30)]),
    ]}
GRAPHS["Favorability_3"] = {
    "type": "Favorability", "title": "冤家路窄", "text": "你与仇家在渡口狭路相逢，对方冷笑着按住了剑柄。",
    "variables": PLAYER + [group("enemies", "Enemy"), template("foe", 11)],
    "conditions": [favour(["Enemy"], -100, -20)],
    "options": [
        opt("拔剑相向", "两人在渡口大打出手，惊得船夫跳进了河里。", results=[
            R("TriggerBattle", V("foe"), [{"EndType": "Win", "Rewards": [{"RewardType": "Money", "Value": 200}]},
                                         {"EndType": "Lose", "Rewards": [{"RewardType": "Money", "Value": -100}]}])]),
        opt("一笑泯恩仇", "你先收了剑，对方怔了怔，也松开了手。", results=[R("ChangeRelationship", V("enemies"), "Friend")]),
    ]}
GRAPHS["Favorability_4"] = {
    "type": "Favorability", "title": "子嗣问安", "text": "你的孩儿从远方寄来家书，说他已拜入一座小宗门，一切安好。",
    "variables": PLAYER + [group("children", "Children")],
    "conditions": [favour(["Children"], 30, 100), C("IsCharacterAlive", V("children"))],
    "options": [
        opt("回信勉励", "你在信中叮嘱他勤修不辍，莫忘本心。", results=[R("ChangeRelationship", V("children"), "Children")]),
        opt("捎去灵石", "你托人捎去一袋灵石，让他在宗门里不至于太过拮据。", results=[reward("Money", -100), reward("Renown", 15)]),
    ]}
GRAPHS["Favorability_5"] = {
    "type": "Favorability", "title": "路遇侠客", "text": "一位云游剑客在茶肆里替你付了茶钱，说看你面善，想交个朋友。",
    "variables": PLAYER + [template("swordsman", 17)], "conditions": [C("JudgeIsMale", V("self"), True)],
    "options": [
        opt("与之结交", "你们一见如故，剑客留下了一枚传讯玉符。", results=[R("CreateRelationship", V("swordsman"), {
            "AttrType": "Atk", "AttrRole": "Player", "CompareType": "More", "Value": 10, "SuccessFavorDegree": 30,
            "FailFavorDegree": 10})]),
        opt("谢过离开", "你道了声谢，剑客也不强求，只是哈哈一笑。"),
    ]}
GRAPHS["Favorability_6"] = {
    "type": "Favorability", "title": "女修求助", "text": "一位女修被山中妖兽所伤，倒在你的洞府门前。",
    "variables": PLAYER + [template("healer", 7)], "conditions": [C("JudgeIsMale", V("self"), False)],
    "options": [
        opt("出手相救", "你替她包扎伤口，她醒来后执意要与你结为姐妹。", results=[R("CreateRelationship", V("healer"), {
            "AttrType": "Hp", "AttrRole": "Player", "CompareType": "More", "Value": 50, "SuccessFavorDegree": 40,
            "FailFavorDegree": 20})]),
        opt("送她下山", "你将她送到山下的医馆，便转身离去。", results=[reward("Standpoint", 5, "Justice")]),
    ]}

# The friends' countdown draws one of these uniformly and shows nothing when its conditions fail: these two
# hold for the kin and the friend every life starts with, so that the draw mostly meets someone.
GRAPHS["Favorability_7"] = {
    "type": "Favorability", "title": "故友来信", "text": "一只信鸽落在窗前，是幼时的玩伴托它捎来的信，问你修行可还顺遂。",
    "variables": PLAYER + [group("friends", "Friend")], "conditions": [favour(["Friend"], -100, 100)],
    "options": [
        opt("提笔回信", "你细细写下这些年的见闻，托信鸽带了回去。", results=[R("ChangeRelationship", V("friends"), "Friend")]),
        opt("附上灵石", "你在信里夹了几块灵石，盼他日子宽裕些。", results=[reward("Money", -50), reward("Renown", 5)]),
    ]}
GRAPHS["Favorability_8"] = {
    "type": "Favorability", "title": "双亲挂念", "text": "家中捎来口信：爹娘年事渐高，常念着你，问你何时回家看看。",
    "variables": PLAYER + [group("kin", "Father", "Mother")], "conditions": [favour(["Father", "Mother"], -100, 100)],
    "options": [
        opt("回家探望", "你陪爹娘住了几日，临走时娘往你包袱里塞满了干粮。",
            results=[reward("Exp", 100)]),
        opt("捎去书信", "你写了封长信报平安，又托人捎去些山中的药草。", results=[reward("Renown", 5)]),
    ]}

# --- The equipment of the first roam, and leaving a sect ------------------------------------------------------------

GRAPHS["Equip_0"] = {
    "type": "Normal", "library": "Equip", "title": "古剑认主",
    "text": "你初次出门游历，在一座荒废的剑冢里，一柄锈迹斑斑的古剑忽然发出清鸣。",
    "variables": PLAYER,
    "options": [
        opt("拔剑出冢", "剑身锈迹簌簌剥落，露出一泓秋水般的剑光。", results=[reward("Equip", 1, Quality="Blue")]),
        opt("继续游历", "你向剑冢拜了三拜，背起行囊继续上路。", type="RoamEvent",
            results=[reward("Equip", 1, Quality="White")]),
    ]}
GRAPHS["LeaveSect_0"] = {
    "type": "LeaveSect", "title": "离开宗门", "text": "你收拾行囊走出山门，回望宗门的牌匾，心中百感交集。",
    "variables": PLAYER, "conditions": [C("LeaveSect", {"IsImmediately": True, "ConditionRange": [0, 100]})],
    "options": [
        opt("不再回头", "山风吹过衣襟，你大步走下石阶。"),
        opt("再拜一次", "你向山门深深一拜，守门的弟子默默还了一礼。", results=[reward("Renown", 5)]),
    ]}
GRAPHS["LeaveSect_1"] = {
    "type": "LeaveSect", "title": "长老挽留", "text": "你递上离宗的文书，掌管戒律的长老却把它压在案头，问你可曾想清楚。",
    "variables": PLAYER, "conditions": [C("LeaveSect", {"IsImmediately": True, "ConditionRange": [0, 50]})],
    "options": [
        opt("去意已决", "长老长叹一声，在文书上盖了印。", results=[reward("Renown", -10)]),
        opt("回去看看", "你随长老回到宗门大殿，执事捧出了宗门的名册。", type="SectWnd"),
    ]}
GRAPHS["LeaveSect_2"] = {
    "type": "LeaveSect", "title": "同门相送", "text": "你走到山门时，几个相熟的同门已经等在石阶下，手里提着干粮和酒。",
    "variables": PLAYER, "conditions": [C("LeaveSect", {"IsImmediately": True, "ConditionRange": [0, 100]})],
    "options": [
        opt("饮下送别酒", "你们在石阶上喝完了那坛酒，谁也没有多说什么。", results=[reward("RealLife", 1)]),
        opt("留下心得", "你把这些年的修行心得写成一卷手札，交给了年纪最小的师弟。",
            results=[reward("Reputation", 20)]),
        opt("悄然离去", "你绕开石阶，从后山的小路下了山。"),
    ]}
GRAPHS["LeaveSect_3"] = {
    "type": "LeaveSect", "title": "交还令牌", "text": "执事请你交还弟子令牌，又问你在宗门里借走的那几卷典籍可曾带着。",
    "variables": PLAYER, "conditions": [C("LeaveSect", {"IsImmediately": True, "ConditionRange": [0, 100]})],
    "options": [
        opt("如数交还", "执事核对了名册，向你拱了拱手，说宗门的大门随时为你开着。",
            results=[reward("Renown", 10)]),
        opt("带走典籍", "你说典籍早已遗失，执事盯了你半晌，终究没有多问。",
            results=[reward("Exp", 200, "Evil"), reward("Standpoint", 2, GetAimStandPointType=True,
                                                         AimStandPointType="Evil")]),
        opt("捐出积蓄", "你把身上的灵石留给了宗门，说是这些年的饭钱。",
            results=[R("GetReward", V("self"), [{"RewardType": "Money", "IsInfByAttr": True,
                                                  "ValueSourceType": "Consumable", "ConsumableType": "Money",
                                                  "IsMultiply": True, "Value": -0.2},
                                                 {"RewardType": "Reputation", "Value": 30}], "Normal")]),
    ]}
GRAPHS["SectWnd_0"] = {
    "type": "SectWnd", "title": "宗门议事", "text": "宗门大殿钟声长鸣，掌门召集众弟子议事。",
    "variables": PLAYER,
    "options": [
        opt("前去听训", "掌门说起宗门近来的难处，你默默记在心里。", results=[reward("SectContribution", 30)]),
        opt("告假不去", "你托同门替你告了假，继续在洞府中修行。"),
    ]}

# --- Weather -----------------------------------------------------------------------------------------------------

GRAPHS["Environment_0"] = {
    "type": "Environment", "title": "血月当空", "text": "天边升起一轮血月，林中的妖兽躁动不安，山下传来阵阵嚎叫。",
    "variables": PLAYER, "conditions": [C("Environment", {"Id": 0})],
    "options": [
        opt("闭门不出", "你紧闭洞府，以阵法隔绝煞气。", results=[R("ChangeRandEnvironment")]),
        opt("借煞修炼", "你引血月煞气淬体，皮肉如刀割，却也坚韧了几分。",
            results=[R("TakeEffectSpWeather"), int_add("BodyLv", 1)]),
    ]}
GRAPHS["Environment_1"] = {
    "type": "Environment", "title": "暴雨连绵", "text": "大雨一连下了七天七夜，山洪冲垮了半边山道。",
    "variables": PLAYER, "conditions": [C("Environment", {"Id": 3})],
    "options": [
        opt("施法止雨", "你掐诀引雷，云层散开，露出久违的晴空。", results=[R("ChangeAimEnvironment", 1)]),
        opt("听雨悟道", "你坐在檐下听雨，一声声都落进了心里。", results=[reward("Exp", 200)]),
    ]}

# --- Roaming and the graphs the roam and social tables name --------------------------------------------------------

GRAPHS["RoamEvent_0"] = {
    "type": "RoamEvent", "library": "travelling", "title": "山道奇遇", "text": "你在游历途中走进一片迷雾，雾中隐约有人影晃动。",
    "variables": PLAYER,
    "options": [
        opt("循着人影", "人影原来是一只化形未成的狐妖，它丢下一枚灵果便逃走了。", type="RoamEvent",
            results=[reward("Herb", 1), R("TakeNextRoamEvent")]),
        opt("绕开迷雾", "你换了一条山路，平平安安地走到了下一座城镇。", results=[R("TakeNextRoamEvent")]),
    ]}
GRAPHS["travelling_0"] = {
    "type": "RoamEvent", "title": "古道驿站", "text": "游历途中，你在一座古旧的驿站歇脚，驿卒说前方山中近来不太平。",
    "variables": PLAYER,
    "options": [
        opt("打听消息", "驿卒说山里出了一窝妖狼，专挑落单的行人下手。", type="RoamEvent", results=[R("TakeNextRoamEvent")]),
        opt("歇一晚再走", "一夜好眠，你养足了精神。", results=[buff("HpLimit", 5, 2)]),
    ]}
GRAPHS["ShareLifeTimeEvent_0"] = {
    "type": "ShareLifeTimeEvent", "library": "travelling", "title": "分寿之约",
    "text": "你的道侣握着你的手，说愿将自己的寿元分你一半，从此同生共死。",
    "variables": PLAYER,
    "options": [
        opt("执手应允", "两道灵光交汇，你们的寿元从此连在了一处。", type="ShareLifeTimeEvent",
            results=[reward("RealLife", 20)]),
        opt("不忍相受", "你摇头拒绝，说只愿与对方各自安好。"),
    ]}

# --- Auction ------------------------------------------------------------------------------------------------------

GRAPHS["Auction_0"] = {
    "type": "Normal", "title": "拍卖会开场", "text": "拍卖行里灯火通明，台上摆着一只蒙着红绸的木匣。",
    "variables": PLAYER,
    "options": [
        opt("举牌竞价", "你举起竹牌，场中一阵低语。", type="AuctionSpEvent", results=[reward("Money", -100)]),
        opt("冷眼旁观", "你只是看着，别人争得面红耳赤。"),
    ]}
GRAPHS["AuctionSpEvent_0"] = {
    "type": "AuctionSpEvent", "library": "Auction", "title": "拍卖行外",
    "text": "你揣着刚拍下的宝物走出拍卖行，巷口却有几个蒙面人拦住了去路。",
    "variables": PLAYER + [template("robber", 4)],
    "options": [
        opt("奋起迎战", "你将宝物护在身后，抽出法器迎了上去。", results=[
            R("TriggerAuctionBattle", V("robber"), [{"EndType": "Lose", "BattleResults": ["LostAllAuctionItems"]}])]),
        opt("舍宝保命", "你把宝物丢在地上，趁着他们争抢转身就跑。", type="AuctionSpEvent",
            results=[R("LostAuctionItems")]),
    ]}

# --- Card battle ---------------------------------------------------------------------------------------------------

GRAPHS["CardEvent_0"] = {
    "type": "Normal", "title": "牌局邀约", "text": "茶楼里有人摆开一副灵牌，说赢了他便送你一卷古谱。",
    "variables": PLAYER,
    "options": [
        opt("落座应战", "你翻开手中的灵牌，对面的人眯起了眼睛。", type="CardBattleEvent", results=[R("Jump2CardBattleField")]),
        opt("摆手离开", "你笑着摇头，出了茶楼。"),
    ]}
GRAPHS["CardBattleEvent_0"] = {
    "type": "CardBattleEvent", "title": "牌局终了", "text": "最后一张灵牌落下，牌桌上的灵光渐渐熄灭。",
    "variables": PLAYER,
    "options": [
        opt("收起灵牌", "你把赢来的灵牌收进袖中。", results=[reward("CardTicket", 1)]),
    ]}

# --- Bow fragments: the duel map's fragment system and the seven fragments' own events -----------------------------

GRAPHS["BowFrag_0"] = {
    "type": "Normal", "title": "残碑之谜", "text": "斗法台下埋着一块残缺的石碑，碑上刻着一张巨弓，缺了七块碎片。",
    "variables": PLAYER,
    "options": [
        opt("寻访碎片", "你记下石碑的纹路，决意把七块碎片一一找回来。", results=[R("TriggerBowFragSystem")]),
        opt("暂且搁下", "你拂去碑上的尘土，转身离开。"),
    ]}
GRAPHS["BowFragEvent_0"] = {
    "type": "BowFragEvent", "title": "石片微光", "text": "你的行囊里有什么东西在发光，取出一看，是一块刻着弓纹的石片。",
    "variables": PLAYER,
    "options": [
        opt("收好石片", "石片入手温热，与你怀中的残碑拓片隐隐呼应。", type="BowFragEvent", roam=True),
    ]}
BOW_FRAGMENTS = [
    # table GUID, where it turns up, what the player does
    ("23754ba2b90c7b6b917775257971154c", "岁月残片", "你在洞府中静坐了许多年，某日清晨，一块石片从岩壁里自己掉了出来。",
     "拾起石片", "石片左上刻着半只三足金乌，羽翼上的纹路还清晰可辨。"),
    ("cdc68a19fa4c0fcac95c15e97c9a7596", "药圃深处", "你在药圃里翻土采药，锄头碰到了一块硬物。",
     "挖出硬物", "是一块缠着枯藤的石片，泥土里还混着一缕陈年药香。"),
    ("1f58a5c00ce695732da469fdf8b06b91", "炉底余烬", "一炉丹药炼成，你清理丹炉时，在炉底的灰烬里摸到一块发烫的石片。",
     "取出石片", "石片被丹火熏得漆黑，擦去烟灰，露出半截弓弦的刻痕。"),
    ("b5e5b75fef7b44f10bcd41f82b2ee502", "勤修所得", "你日复一日地吐纳修行，某次收功时，掌心竟多了一块石片。",
     "端详石片", "石片正中刻着一个挽弓之人，弓弦拉满，箭指苍穹。"),
    ("1218aecb01d4b6e9bdf8dd63d7d251fe", "库房旧物", "你向宗门捐献灵石，执事领你去库房挑一件回礼，角落里一块石片引起了你的注意。",
     "讨要石片", "执事笑说那不过是块旧石头，你若喜欢尽管拿去。"),
    ("331d3a630549d9fd968d46b66fdf7a24", "异乡尘土", "游历到一座边陲小镇，镇口的石狮脚下压着一块沾满尘土的石片。",
     "撬出石片", "石片背面还刻着几个异乡文字，你一时认不出来。"),
    ("ab27328d556ec903981abc9085ba94b7", "箱中石片", "你打开一只宝箱，金银珠玉之间，混着一块毫不起眼的旧石片。",
     "拣出石片", "石片右下角刻着一轮坠落的太阳，断口处还残留着箭矢的痕迹。"),
]
for number, (guid, title, text, take, seen) in enumerate(BOW_FRAGMENTS):
    GRAPHS[f"BowFrag_{number + 1}"] = {
        "type": "BowFragEvent", "library": "BowFrag", "guid": guid, "title": title, "text": text,
        "variables": PLAYER,
        "options": [
            opt(take, seen, type="BowFragEvent", roam=True, results=[R("GetAimBowFrag", number)]),
            opt("放回原处", "你犹豫片刻，还是把它放回了原处，心想有缘自会再见。"),
        ]}

# --- The cloud trials: the cloud game, its rewards and the end of each cloud level ------------------------------------

CLOUD_NAMES = ["凡尘界", "青霄天", "赤明天", "玄黄天", "紫微天", "太虚天", "琉璃天", "玉清天", "上清天", "太清天"]
TRIALS = {2: "问心", 3: "斗法", 4: "引雷", 5: "观星", 6: "连珠", 7: "伏魔", 8: "镇妖", 9: "御剑", 10: "连胜"}

GRAPHS["CloudGame_CloudGameEvent_0"] = {
    "type": "CloudGameEvent", "title": "云海试炼", "text": "云海之上浮现出一座玉台，台上的石碑写着：过此试炼者，可登更高一重天。",
    "variables": PLAYER,
    "options": [
        opt("踏上玉台", "脚下云气翻涌，试炼开始了。", type="CloudGameEvent", results=[R("TriCloudGame")]),
        opt("改日再来", "你在台前站了片刻，决定先回去稳固修为。"),
    ]}
GRAPHS["CloudGameEvent_0"] = {
    "type": "CloudGameEvent", "title": "试炼余韵", "text": "试炼虽已结束，玉台上的云气却久久不散。",
    "variables": PLAYER,
    "options": [opt("吐纳云气", "你深吸一口云气，只觉周身轻盈。", results=[reward("Exp", 200)])]}
# The introduction of each cloud game, by cloud-game number (the cloud level it is played at + 1).
CLOUD_GAMES = [
    (2, "0edd5ae7-9c9b-5457-b9fd-976c4b61a79d"), (3, "d39ffa73-ee28-50c2-8dec-e10802154d15"),
    (4, "db199aca-2650-5eca-8a64-7fa761bfd817"), (5, "f0ca3d92-b675-5ef3-860a-3084787c4cc0"),
    (6, "7cd56600-17eb-57fc-b5b3-1ea36ee54daf"), (7, "db8a866b-d097-5af0-888c-62c4a5f0757b"),
    (8, "2624f788-fa98-5000-a369-72d130911dd5"), (9, "c53e2576-b23d-5a18-8e90-86486bc8ebbb"),
    (10, "ec26eeb9-325f-524e-ba14-7fb345aa8dc1"),
]
TRIAL_TEXTS = {
    "问心": "一面古镜悬在半空，镜中映出的却是你心底最不愿见的旧事。",
    "斗法": "一尊石像睁开双眼，举起手中的石锤，向你拱了拱手。",
    "引雷": "云层低垂，雷光在玉台四角来回奔走，等着你以身为引。",
    "观星": "夜幕骤然降下，满天星辰排成一局残阵，等你推演。",
    "连珠": "数十颗灵珠在空中盘旋，你须将同色的灵珠连成一线。",
    "伏魔": "玉台下封着一头心魔，锁链已松了一半。",
    "镇妖": "一群妖影从云海中升起，将玉台团团围住。",
    "御剑": "玉台尽头是一道万丈深渊，对岸的石碑写着：御剑而过。",
    "连胜": "守台的仙童抱着一摞战帖，说要连胜三场才放你过去。",
}
for number, (game, guid) in enumerate(CLOUD_GAMES):
    level = game - 1
    trial = TRIALS[game]
    GRAPHS[f"CloudGame_CloudGameEvent_{number + 1}"] = {
        "type": "CloudGameEvent", "library": "CloudGame\\CloudGameEvent", "guid": guid,
        "title": f"{CLOUD_NAMES[level]}·{trial}", "text": TRIAL_TEXTS[trial],
        "variables": PLAYER, "conditions": [C("JudgeCloudLvMin", level)],
        "options": [
            opt("迎接试炼", "你整了整衣襟，一步踏入试炼之中。", type="CloudGameEvent", results=[R("TriCloudGame")]),
            opt("稍作准备", "你退到台边调息，打算养足精神再来。", results=[buff("ExpIncSpeed", 5, 5)]),
        ]}
for number, (guid, title, text) in enumerate([
        ("35b35c66-5b53-5165-96ac-ef97591be325", "凡尘试炼·初临", "凡尘界的尽头，一道云梯从山巅垂下，梯前立着一块无字石碑。"),
        ("aec879ac-726e-5d9e-93a2-d05bf5447a7c", "凡尘试炼·再临", "云梯再度垂下，这一回石碑上多了一行小字：心诚者可登。")]):
    GRAPHS[f"CloudGame_CloudGameEvent_Aim_{number}"] = {
        "type": "CloudGameEvent", "library": "CloudGame\\CloudGameEvent", "guid": guid, "title": title, "text": text,
        "variables": PLAYER,
        "options": [
            opt("攀上云梯", "每上一级，身上的尘垢便褪去一分。", type="CloudGameEvent", results=[R("TriCloudGame")]),
            opt("留在凡尘", "你回望山下的万家灯火，终究没有迈出那一步。"),
        ]}

GRAPHS["CloudGame_CloudGameReward_0"] = {
    "type": "CloudGameRewardEvent", "title": "试炼赏赐", "text": "试炼结束，玉台上落下一道金光。",
    "variables": PLAYER,
    "options": [opt("接住金光", "金光化作一只玉匣，匣中是试炼的赏赐。", results=[reward("Box", 1)])]}
GRAPHS["CloudGameRewardEvent_0"] = {
    "type": "CloudGameRewardEvent", "title": "云台馈赠", "text": "你在玉台边拾到一枚前人遗落的玉简。",
    "variables": PLAYER,
    "options": [opt("收起玉简", "玉简里记着几句试炼心得。", results=[reward("Exp", 300)])]}
END_STANDS = [
    ("3f40f0af-c0ae-59c7-b51a-b396560c400f", "Justice", "问心·正道", "古镜中的旧事一一散去，镜面映出一片光明。你守住了本心。",
     "以正心受赏", "镜中飞出一道白光，落在你的眉心。"),
    ("59fb098e-0afa-513d-9385-b28adf35c2ad", "Normal", "问心·中庸", "古镜里的影像明明灭灭，你既不回避，也不沉溺。",
     "坦然受赏", "古镜缓缓落下，化作一面小巧的铜镜。"),
    ("c831e25f-284f-5ae8-90f9-84c5a24f1593", "Evil", "问心·魔念", "你将镜中的旧事尽数斩碎，古镜发出一声悲鸣，镜面爬满血丝。",
     "以魔心受赏", "血丝顺着镜框爬上你的手腕，化作一道暗红的印记。"),
    ("be4a71ad-3c2e-5634-9ea3-72df2d93a5f0", "Normal", "问心·未竟", "你在古镜前心神失守，被一股大力推出了玉台。",
     "收拾心绪", "你揉着发痛的额角，暗暗记下镜中所见。"),
]
for number, (guid, stand, title, text, take, seen) in enumerate(END_STANDS):
    GRAPHS[f"CloudGame_CloudGameReward_Heart_{number}"] = {
        "type": "CloudGameRewardEvent", "library": "CloudGame\\CloudGameReward", "guid": guid, "title": title,
        "text": text, "variables": PLAYER,
        "options": [
            opt(take, seen, type="RoamEvent", results=[reward("Standpoint", 10 if number < 3 else 2, stand),
                                                       reward("Exp", 600 if number < 3 else 100, stand)]),
        ]}
SCORE_REWARDS = {
    3: ["34b06aa2-aebd-56ef-98fe-cc80fa8657f3", "682ed47a-380f-5f6b-a291-3b139dc8b2c0", "b4a02d5e-1e51-5bd5-8842-7b2e45312d6e"],
    4: ["d9a546b3-2e46-549c-a1e4-ff0665df62f4", "c0ada39f-f508-52ba-b3ac-2eb4fb56f76b", "5fdc7969-6a26-524f-93bb-f508d8b3c20d",
        "60667c5c-3839-593a-8073-d7a2ef933b0f"],
    5: ["4b588fdd-a1e5-5eb6-abbc-2b41f80fa8ca", "ac3e2b1d-d177-539a-9516-deb38be4be5a", "4ec809c5-34a3-53a0-98e3-0636b39fd521",
        "3899ec9e-ab17-52b7-9b51-2dcdf96c3ab5"],
    6: ["0ecf1024-cde2-5750-9875-5fb8f324ddb0", "d44c99d8-7530-599f-bfcb-18364bdcc55a"],
    7: ["f90550e1-a4e4-5e79-870e-2e98aba87f67", "ebb22754-4161-525d-8391-99ab67552c55", "daa6a66d-1db9-542c-8af2-9a9fba6e5acf"],
    8: ["a4a59e2e-b173-55c0-aaf3-a4240b4b3eeb", "541abf9c-fcae-512c-b349-e8bb3b330f26", "21e41a51-d524-5f8d-b4e6-d324b36c2f2c"],
    9: ["443c91d9-8554-57eb-9ead-26138c804f9c", "2b4917d1-8b1e-564b-8f59-961d9123b267", "0bac2098-da48-5c28-b4cb-49f17a6cf243"],
    10: ["5333a602-59f7-5ee2-be87-20c993053715", "c2f8604b-2f5e-510c-a97e-79b3ff1a1118", "d5f4281b-5f91-5ba3-9799-c6f938531909"],
}
GRADES = [("勉力过关", "你拖着疲惫的身子走下玉台，守台仙童递来一小袋灵石。", [("Money", 100)]),
          ("小有所成", "守台仙童朝你拱手，捧出一只青玉小匣。", [("Money", 200), ("Exp", 500)]),
          ("技压群修", "台下观战的修士纷纷喝彩，仙童捧出了一枚流光溢彩的灵丹。", [("Elixir", 1), ("Exp", 1000)]),
          ("冠绝云台", "玉台四角的铜钟齐鸣，一道霞光落在你身上，久久不散。", [("Box", 1), ("Exp", 2000)])]
for level, guids in SCORE_REWARDS.items():
    trial = TRIALS[level]
    for grade, guid in enumerate(guids):
        title, text, items = GRADES[grade]
        scaled = [(kind, value * level) if kind in ("Money", "Exp") else (kind, value) for kind, value in items]
        GRAPHS[f"CloudGame_CloudGameReward_{level}_{grade}"] = {
            "type": "CloudGameRewardEvent", "library": "CloudGame\\CloudGameReward", "guid": guid,
            "title": f"{trial}·{title}", "text": f"{trial}试炼落下帷幕。{text}",
            "variables": PLAYER,
            "options": [opt("收下赏赐", "你将赏赐收入囊中，向守台仙童道了声谢。", results=[rewards(scaled)])]}
GRAPHS["CloudGame_CloudGameReward_2_0"] = {
    "type": "CloudGameRewardEvent", "library": "CloudGame\\CloudGameReward", "guid": "eee1ac09-4e5e-56db-ac8a-2e0c63bbfd7e",
    "title": "问心·余音", "text": "问心试炼已过，古镜却还悬在半空，似乎还有话要对你说。", "variables": PLAYER,
    "options": [opt("再看一眼", "镜中映出少年时的你，正朝你挥手作别。", results=[reward("Exp", 400)])]}

GRAPHS["Cloudover_0"] = {
    "type": "CloudOverEvent", "title": "天门将开", "text": "你的修为已至此界顶峰，头顶的云层开始缓缓旋转，一道天门若隐若现。",
    "variables": PLAYER,
    "options": [
        opt("叩问天门", "你纵身而起，穿过层层云海。", results=[R("AscensionAfterCloudOverEvent")]),
        opt("再留些时日", "你压下体内的灵力，天门又慢慢隐去了。"),
    ]}
GRAPHS["CloudOverEvent_0"] = {
    "type": "CloudOverEvent", "title": "劫云压顶", "text": "天门前劫云密布，雷声隆隆，一道道天雷正等着你。",
    "variables": PLAYER,
    "options": [
        opt("硬接天雷", "你祭起法器，迎着雷光冲了上去。", results=[R("TriggerSurviveCloud")]),
        opt("退回下界", "你退回云下，劫云渐渐散去。"),
    ]}
CLOUD_ENDS = ["cb3b40f5-ec1e-5f2b-877f-449e2751e4a5", "86fbf787-1f60-5364-9913-5e79d31d5641",
              "7deeb082-bd95-5765-8955-29036e1ecaed", "509ad294-fa11-5d03-be9d-9b2834975465",
              "0402af44-1df5-59fd-8994-146b341fad5e", "58e509f1-4b1d-5ad9-be61-df5244fb2613",
              "e794e971-38cb-5705-9107-93adc8960e47", "dc70e3a2-e4e2-5eff-8537-e8444cdfebd5",
              "c2f1c8b8-68a6-541f-91b2-c8ea2c8fe8ae"]
CLOUD_END_SIGHTS = ["凡尘的山川城郭在脚下越来越小，前方是一片青色的天幕。",
                    "青霄天的罡风吹得你衣袂猎猎，天幕尽头透出赤红的霞光。",
                    "赤明天的火云在身后合拢，前方是一片玄黄交织的混沌。",
                    "玄黄天的厚土在脚下沉降，头顶亮起了紫色的星辰。",
                    "紫微天的星河从身旁流过，前方是一片空无一物的虚境。",
                    "太虚天的虚空里浮起点点琉璃，映出万千个你的身影。",
                    "琉璃天的光影一一碎裂，前方的云海洁白如玉。",
                    "玉清天的仙乐渐渐远去，上清天的宫阙已在眼前。",
                    "上清天的宫门次第打开，最高处的太清天隐在一片清光之中。"]
for level, guid in enumerate(CLOUD_ENDS):
    GRAPHS[f"Cloudover_{level + 1}"] = {
        "type": "CloudOverEvent", "library": "Cloudover", "guid": guid, "title": f"飞离{CLOUD_NAMES[level]}",
        "text": f"你已站在{CLOUD_NAMES[level]}的尽头。{CLOUD_END_SIGHTS[level]}", "variables": PLAYER,
        "options": [
            opt(f"飞升{CLOUD_NAMES[level + 1]}", "天门在你身后合上，新的一重天在你面前展开。",
                results=[R("AscensionAfterCloudOverEvent")]),
            opt("渡过天劫", "天雷滚滚而下，你须先熬过这一劫。", results=[R("TriggerSurviveCloud")]),
        ]}

# --- The special roles' stories -------------------------------------------------------------------------------------

GRAPHS["PayingRoleStoryEvent_0"] = {
    "type": "PayingRoleEvent", "library": "PayingRoleStoryEvent", "title": "仙客来访", "text": "一位气度不凡的修士叩响了你的洞府，说是受故人所托而来。",
    "variables": PLAYER,
    "options": [opt("请入洞府", "来客落座，说起一段你从未听闻的往事。", type="PayingRoleEvent")]}
GRAPHS["PayingRoleEvent_0"] = {
    "type": "PayingRoleEvent", "title": "仙客辞行", "text": "来客在你的洞府住了些时日，今日起身辞行。",
    "variables": PLAYER,
    "options": [opt("送至山门", "来客回身一礼，化作一道流光远去。", results=[reward("Renown", 10)])]}
STORIES = [
    ("84e2f625-2442-5ef3-9ea4-163e7131f2d3", "青鸾仙子", "一只青鸾落在你的窗前，化作一位青衣女修，笑着说她在云外仙山看了你许久。",
     "请她喝茶", "她捧着茶盏，说起仙山上终年不散的云雾，和山中那株开了三千年的桃花。",
     "随她去仙山", "你跟着青鸾穿过云海，仙山上的桃花果然开得正好。", "Partner"),
    ("1d7badfe-506a-5b40-8348-1cfb0eabc9b3", "青鸾道君", "一位剑眉星目的道人立在你的洞府外，一言不发，只将一柄剑横在你面前。",
     "接剑", "剑很沉，道人看你稳稳接住，嘴角似乎动了一下。",
     "与他论剑", "你们在山巅论剑三日，道人临走时只说了一句：“尚可。”", "Master"),
    ("8af8d199-cab8-5c47-903a-ee8d0ed8b94d", "药王谷主", "药王谷主亲自登门，说听闻你炼丹有成，想看看你的丹炉。",
     "请她指点", "谷主看了你的丹炉，随手调了调炉下的火候，炉中的药香顿时浓了几分。",
     "拜入药王谷", "谷主带你回到药王谷，谷中的药田一眼望不到头。", "Master"),
    ("868473e8-fa6f-5b20-b2d4-97893c2fd6d4", "药王谷少主", "一个背着药葫芦的少年闯进你的药圃，说他在找一味只长在你这里的灵草。",
     "帮他寻药", "你们在药圃里翻找了半日，终于在石缝里找到了那株灵草。",
     "与他结伴", "少年拍着胸脯说，往后你的丹药，药王谷包了。", "Friend"),
    ("dd1b30ac-713c-5509-a076-1bb6e88a3614", "北冥渔姬", "北冥的海雾漫到了你的山门，雾中有一叶扁舟，舟上的女子正在垂钓。",
     "上船同钓", "你们钓了一整夜，天亮时她的鱼篓里多了一尾金鳞。",
     "随她出海", "扁舟驶入北冥深处，海面下有巨大的影子缓缓游过。", "Friend"),
    ("2eb41ab9-6efd-5f72-8374-3459d1e5a812", "北冥钓叟", "一位须发皆白的老渔翁坐在你的洞府门口，鱼竿伸进了门前的水洼里。",
     "陪他坐坐", "老渔翁说水洼里也有鱼，只是你还看不见。",
     "拜他为师", "老渔翁把鱼竿递给你，说先钓上一百年再说。", "Master"),
]
for number, (guid, name, text, first, first_seen, second, second_seen, bond) in enumerate(STORIES):
    GRAPHS[f"PayingRoleStoryEvent_{number + 1}"] = {
        "type": "PayingRoleEvent", "library": "PayingRoleStoryEvent", "guid": guid, "title": f"{name}来访",
        "text": text, "variables": PLAYER + [template("guest", 18 if bond == "Master" else 17)],
        "options": [
            opt(first, first_seen, type="PayingRoleEvent", results=[reward("Renown", 20)], options=[
                opt(second, second_seen, type="PayingRoleEvent",
                    results=[R("BuildRelationship", {"Relationship": bond}, V("guest"))]),
                opt("就此别过", f"{name}点点头，说缘分未尽，日后自会再见。"),
            ]),
            opt("闭门谢客", f"你说正在闭关，{name}也不勉强，留下一句后会有期。"),
        ]}

# --- Level events: one per cloud level (key "PlayerLvTrigger\Cloud_<n>") and per level reached in it; the library's
# row order is the level order, since the manager takes the row at the player's level minus one -----------------------

LEVEL_NAMES = ["引气", "炼气", "筑基", "结丹", "元婴", "化神", "炼虚", "合体", "大乘", "渡劫", "半仙", "真仙"]
CLOUD_PREFIX = ["", "青霄·", "赤明·", "玄黄·", "紫微·", "太虚·", "琉璃·", "玉清·", "上清·"]
CLOUD_AIR = ["凡尘的灵气稀薄，每进一步都来之不易。", "青霄天的罡风从洞府外呼啸而过，吹散了最后一丝杂念。",
             "赤明天的火云映红了洞府的石壁，体内的真元也随之沸腾。", "玄黄天的厚土之气沉沉压下，你的根基被压得越发坚实。",
             "紫微天的星光透过洞顶洒落，与你的周天一一相合。", "太虚天空无一物，你的神识却在虚空中越伸越远。",
             "琉璃天的光影在你身周流转，映出你一身通透的经脉。", "玉清天的仙乐若有若无，你的心境随之一片澄明。",
             "上清天的清气绕体三匝，你离那最高一重天只差一步。"]
LEVEL_SIGHTS = {
    "炼气": ("气走周天", "丹田里那缕若有若无的灵气终于化作一道细流，沿着经脉走完了一个周天。"),
    "筑基": ("道基初成", "你体内的灵气凝成一方道台，稳稳地托住了丹田。"),
    "结丹": ("金丹凝结", "道台上的灵液越聚越多，最终凝成一颗圆润的金丹，在丹田中缓缓转动。"),
    "元婴": ("破丹成婴", "金丹裂开，一个与你眉眼相同的小人盘坐其中，睁开了双眼。"),
    "化神": ("元婴化神", "元婴与你的神魂合而为一，你的神识第一次越过了山门。"),
    "炼虚": ("炼神返虚", "你的神识散入天地之间，又一点点收回，带回了天地的回响。"),
    "合体": ("神形合一", "你的肉身与元神再无分别，一举手便有风雷相随。"),
    "大乘": ("大乘圆满", "你对天地的感悟已至圆满，周身三丈之内灵气自行流转。"),
    "渡劫": ("劫云将至", "你的修为触到了天道的界限，头顶的云层开始聚集。"),
    "半仙": ("半步登仙", "劫雷过后，你的肉身褪去凡胎，半只脚已踏入仙门。"),
    "真仙": ("位列真仙", "你的名字被刻上了这一重天的仙籍，天地为你降下一场灵雨。"),
}
# What the player does after each breakthrough, by the level reached (one to eleven).
AFTER_BREAKTHROUGH = [
    ("稳固境界", "你闭关数月，将新得的修为一点点磨合圆融。", "Exp"),
    ("出关游历", "你走出洞府，沿途的修士见了你，都恭恭敬敬地让开了路。", "Renown"),
    ("参悟心得", "你把这一回破境的感悟记在玉简里，往后修行更快了几分。", "Buff"),
]
for cloud in range(9):
    for position in range(11):
        reached = LEVEL_NAMES[position + 1]
        title, sight = LEVEL_SIGHTS[reached]
        name = "PlayerLvTrigger_0" if cloud == 0 and position == 0 else f"PlayerLvTrigger_Cloud{cloud}_{position:02d}"
        scale = (cloud + 1) * (position + 1)
        choices = []
        for label, text, kind in AFTER_BREAKTHROUGH:
            if kind == "Buff":
                choices.append(opt(label, text, results=[buff("ExpIncSpeed", 5 + position, 10 + cloud * 5)]))
            elif kind == "Renown":
                choices.append(opt(label, text, results=[reward("Renown", 10 * scale), reward("Money", 50 * scale)]))
            else:
                choices.append(opt(label, text, results=[reward("Exp", 200 * scale)]))
        if position == 0:
            # The first level of a cloud: a friend promises a visit in ten years.
            choices[1]["options"] = [opt("故人来贺", "十年后，一位旧友提着贺礼登门，说早就算准了你会有今日。",
                                         type="AfterTrigger", after_years=10, options=[
                                             opt("收下贺礼", "贺礼是一只沉甸甸的木匣，里面装满了修行用的宝物。",
                                                 results=[reward("Box", 1)]),
                                             opt("设宴款待", "你们把酒言欢，旧友临走时又留下了一袋灵石。",
                                                 results=[reward("Money", 100)]),
                                         ])]
        if position == 2:
            # A breakthrough on a stormy day changes the sky.
            choices.append(opt("雷雨破境", "你趁着暴雨引雷淬体，雨停时天边挂起了一道彩虹。", type="Environment",
                               conditions=[C("Environment", {"Id": 3})], results=[R("ChangeAimEnvironment", 1)]))
        if position == 4:
            # A rite held at a fixed season once the level is reached.
            choices.append(opt("开坛讲道", "你在山前开坛讲道，约定每隔二十年再讲一回。", type="IntervalTrigger",
                               conditions=[interval(20, 5, 1, 2)], results=[reward("Renown", 5 * scale)]))
        if position == 6:
            choices.append(opt("回宗报喜", "你回到宗门，执事领你去大殿登记新的境界。", type="SectWnd",
                               conditions=[C("PlayerHighLv", {"Lv": position + 1})], results=[reward("SectContribution", 20 * scale)]))
        if position == 8:
            choices.append(opt("待劫而动", "你不急于渡劫，打算等修为再厚一些，到了五百岁再作打算。", type="UntilTrigger",
                               conditions=[C("TriggerTime", 500.0)], options=[
                                   opt("厚积薄发", "五百年的积累在这一刻化作滚滚灵力，涌入你的丹田。",
                                       results=[reward("Exp", 100 * scale)]),
                                   opt("再等一等", "你按下躁动的灵力，又静坐了一段时日，气血愈发充盈。",
                                       results=[reward("RealLife", 5)]),
                               ]))
        GRAPHS[name] = {
            "type": "PlayerLvTrigger", "library": f"PlayerLvTrigger\\Cloud_{cloud}",
            "title": f"{CLOUD_PREFIX[cloud]}{reached}·{title}", "text": f"{sight}{CLOUD_AIR[cloud]}",
            "variables": PLAYER, "options": choices}

# --- The level-up of the duel map, and the relations that age ------------------------------------------------------

GRAPHS["PlayerLvUp_0"] = {
    "type": "Normal", "title": "斗法晋升", "text": "你在斗法台上连胜数场，台下的执事高声报出了你的新名次。",
    "variables": PLAYER,
    "options": [
        opt("再战一场", "你抱拳向四方致意，又踏上了斗法台。",
            results=[R("GetApoReward", V("self"), [{"Value": 5, "IsAttr": True, "AttrType": "Def"}])]),
        opt("下台歇息", "你走下斗法台，坐在一旁调息。", results=[R("GetApoReward", V("self"), [{"Value": 10, "IsAttr": False, "ItemType": "Hp"}])]),
    ]}
GRAPHS["RelationshipPassed_0"] = {
    "type": "RelationshipPassed", "title": "结发之年", "text": "不知不觉，你与道侣已相伴二十个春秋。",
    "variables": PLAYER + [group("partners", "Partner")],
    "conditions": [C("RelationshipPassedYears", ["Partner"], 20), C("JudgeHasPartner", V("self"), True)],
    "options": [
        opt("共赏山月", "你们在山巅坐了一夜，说起初见时的情形，相视而笑。", results=[R("ChangeRelationship", V("partners"), "Partner")]),
        opt("互赠信物", "你把随身的玉佩送给了对方，对方回赠了一缕青丝。", results=[buff("CurLife", 2, 10, percent=False)]),
    ]}
GRAPHS["RelationshipInterval_0"] = {
    "type": "RelationshipInterval", "title": "故友重逢", "text": "一位多年不见的老友忽然来访，两鬓已有些斑白。",
    "variables": PLAYER + [group("friends", "Friend")],
    "conditions": [C("RelationshipIntervalYears", "Friend", 30)],
    "options": [
        opt("留他小住", "你们白日论道，夜里对饮，仿佛回到了少年时。", results=[R("ChangeRelationship", V("friends"), "Friend")]),
        opt("赠他丹药", "你把珍藏的延寿丹送给了他，他握着你的手久久不语。", results=[reward("Renown", 15)]),
    ]}
