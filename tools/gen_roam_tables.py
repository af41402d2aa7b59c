# Usage: python3 tools/gen_roam_tables.py CONTENT_DIR   (needs opencc for the Traditional set)
# Writes the roam building and event tables of both maps and the duel item, battle-log and end-reward
# tables (Simplified set); the Traditional set is the same files through opencc s2tw, with the event
# graph GUIDs of the Traditional event library.
import hashlib, json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tablegen import write_table  # noqa: E402

root = sys.argv[1]

def graph_guid(lang, name):
    with open(os.path.join(root, "events", lang, "graphs", name + ".json"), encoding="utf-8") as f:
        return json.load(f)["Guid"]

GRAPHS = ["GreatEvent_0", "Apo_0", "BowFrag_0", "RoamEvent_0"]
GUID = {g: graph_guid("ChineseSimplified", g) for g in GRAPHS}
FOREIGN_GUID = {GUID[g]: graph_guid("ChineseTraditional", g) for g in GRAPHS}

def reward(kind, value, **kw):
    r = {"RewardType": kind, "Value": value}
    r.update(kw)
    return r

def ranged(kind, lo, hi, **kw):
    return reward(kind, 0, IsRange=True, ValueRange=[lo, hi], **kw)

def buff(attr, value, years, pct=True):
    return {"Type": attr, "Value": value, "IsPercent": pct, "DuraType": "FixedTime", "Duration": years}

def words(*lines):
    return [{"IsLeftRole": i % 2 == 0, "Words": w} for i, w in enumerate(lines)]

def apo_attr(attr, value, rate=1, pct=False):
    g = {"Rate": rate, "Value": value, "AttrType": attr}
    if pct: g["IsPercent"] = True
    return g

def apo_range(attr, lo, hi, rate=1):
    return {"Rate": rate, "IsRange": True, "ValueRange": [lo, hi], "AttrType": attr}

def apo_item(kind, rate=1):
    return {"Rate": rate, "IsAttr": False, "ItemType": kind}

def effect(tag, kind, **fields):
    e = {"$type": tag, "OptionType": kind}
    e.update(fields)
    return e

def option(button, info, up, effects, kind="Choose"):
    return {"OptionType": kind, "ConfirmBtnType": button, "OptionInfo": info, "UpInfo": up, "Options": effects}

def leave(info="拱手告辞"):
    return option("RightBtn", info, "", [effect("DialogOptionEffectData", "Dialog", Words=words("后会有期。"))])

def ends(win, lose, draw=None):
    e = [{"Type": "Win", "Rewards": win}, {"Type": "Lose", "Buffs": lose}]
    if draw is not None: e.append({"Type": "Draw", "Rewards": draw})
    return e

# ---- the normal map ----
events = [
 {"Id": 1, "Name": "天池垂钓", "Desc": "天池水色如碧，池边竹竿斜倚，似是有人刚刚离去。",
  "OptionDatas": [option("LeftBtn", "借竿一试", "", [effect("RoamFish", "Fish")]), leave("不告而取非君子")]},
 {"Id": 2, "Name": "池畔论道", "Desc": "一位白发老者坐在池边石上，见你走来，含笑招手。",
  "OptionDatas": [
   option("LeftBtn", "上前请教", "", [effect("DialogOptionEffectData", "Dialog",
          Words=words("道友从何处来？", "晚辈四方云游，路过此地。", "相逢即是有缘，这点心得便赠与你。"),
          Count=1, Rewards=[ranged("Exp", 200, 500)])]),
   option("RightBtn", "默然离去", "", [effect("DialogOptionEffectData", "Dialog",
          Words=words("年轻人，行色匆匆啊。"))])]},
 {"Id": 3, "Name": "遗迹残碑", "Desc": "荒草之中立着半截石碑，碑文古拙，隐有灵光流转。",
  "OptionDatas": [
   option("LeftBtn", "静心参悟", "参悟需耗些心神", [effect("RoamInspiration", "Inspiration")]),
   leave("不去打扰")]},
 {"Id": 4, "Name": "守墓傀儡", "Desc": "遗迹深处，一具石傀儡缓缓抬头，眼中亮起红光。",
  "OptionDatas": [
   option("LeftBtn", "拔剑迎战", "胜负难料", [effect("RoamBattle", "Battle", Count=1, BattleEndDatas=ends(
          [reward("Money", 800), reward("Equip", 1, Quality="Blue", IsRoamExclusive=True)],
          [buff("Atk", -5, 3)], [reward("Money", 200)]))]),
   leave("悄悄退走")]},
 {"Id": 5, "Name": "集市货郎", "Desc": "城门口的货郎摇着拨浪鼓，担子里尽是稀奇玩意儿。",
  "OptionDatas": [
   option("LeftBtn", "看看货色", "", [effect("HawkerShopOptionEffectData", "HawkerShop", ShopType="CoinShop")]),
   leave("囊中羞涩")]},
 {"Id": 6, "Name": "渔市摊贩", "Desc": "渔市尽头的老渔翁只收鱼币，摊上却摆着几件好东西。",
  "OptionDatas": [
   option("LeftBtn", "用鱼币换些东西", "", [effect("HawkerShopOptionEffectData", "HawkerShop", ShopType="FishCoinShp")]),
   leave()]},
 {"Id": 7, "Name": "城门守卫", "Desc": "守卫拦住去路：入城须持通关文牒，一纸一千五百灵石。",
  "OptionDatas": [
   # The town always charges 1,500; Cost only fills the tip.
   option("LeftBtn", "买下文牒", "花费1500灵石", [effect("TownTicketOptionEffectData", "Ticket", Cost=1500)], kind="Confirm"),
   leave("改日再来")]},
 {"Id": 8, "Name": "酒肆偶遇", "Desc": "酒肆里一位散修独酌，见你孤身一人，举杯相邀。",
  "OptionDatas": [
   option("LeftBtn", "同饮一杯", "", [effect("RoamAddFriend", "AddFriend")]),
   leave("婉言谢绝")]},
 {"Id": 9, "Name": "兽潮来袭", "Desc": "山下传来阵阵兽吼，一群妖兽正冲着村落而来。",
  "OptionDatas": [
   option("LeftBtn", "挺身而出", "", [effect("RoamMonsterBat", "MonsterBat")]),
   leave("明哲保身")]},
 {"Id": 10, "Name": "月下舞剑", "Desc": "月色如水，林间空地上有人踏歌而舞，剑光与月光交织。",
  "OptionDatas": [
   option("LeftBtn", "随之起舞", "", [effect("RoamDance", "RoamDance")]),
   leave("驻足观望")]},
 {"Id": 11, "Name": "路遇奇人", "Desc": "一个邋遢道人拦在路中，口中念念有词，说你与他有一段因果。",
  "OptionDatas": [
   option("LeftBtn", "听他说完", "", [effect("EventOptionEffectData", "Event", RoamEventGuid=GUID["RoamEvent_0"])]),
   leave("绕道而行")]},
 {"Id": 12, "Name": "灵泉沐浴", "Desc": "山腰一眼灵泉热气蒸腾，泉水中灵气几乎凝成薄雾。",
  "OptionDatas": [
   # A reward row applies no buffs: the lasting gain is an experience-speed reward (a fraction).
   option("LeftBtn", "入泉调息", "", [effect("GetRewardOptionEffectData", "GetReward", Count=2,
          Rewards=[ranged("Exp", 300, 600), reward("ExpIncSpeed", 0.02)])], kind="Confirm"),
   leave("不敢久留")]},
 # Only the body cultivators may take this one.
 {"Id": 13, "Name": "擂台比武", "Desc": "镇上摆起擂台，台主是个赤膊大汉，扬言要会遍天下体修。",
  "IsProLimit": True, "Profession": [1],
  "OptionDatas": [
   option("LeftBtn", "登台较量", "", [effect("RoamBattle", "Battle", Count=1, BattleEndDatas=ends(
          [reward("Money", 1200), reward("Renown", 20)], [buff("HpLimit", -5, 3)]))]),
   leave("台下观战")]},
 {"Id": 14, "Name": "丹房残卷", "Desc": "倒塌的丹房里散落着几页丹方，字迹已有些模糊。",
  "IsProLimit": True, "Profession": [0, 2],
  "OptionDatas": [
   option("LeftBtn", "拾起研读", "", [effect("GetRewardOptionEffectData", "GetReward", Count=2,
          Rewards=[reward("Material", 2, MaterialType="Inspiration"), reward("Elixir", 1, MinYear=10, MaxYear=50)])]),
   leave()]},
]
buildings = [
 {"Id": 1, "Name": "天池", "Type": "HeavenPool", "Consume": 1, "RoamEventIds": [1, 2, 12], "FrontName": ["碧波", "云顶", "镜月"]},
 {"Id": 2, "Name": "瑶池", "Type": "HeavenPool", "Consume": 2, "RoamEventIds": [1, 2, 10, 12], "FrontName": ["瑶光", "仙霞"]},
 {"Id": 3, "Name": "古遗迹", "Type": "Heritage", "Consume": 2, "RoamEventIds": [3, 4, 14], "FrontName": ["荒古", "沉沙", "断崖"]},
 {"Id": 4, "Name": "剑冢", "Type": "Heritage", "Consume": 3, "RoamEventIds": [3, 4, 11], "FrontName": ["万剑", "孤锋"]},
 {"Id": 5, "Name": "集镇", "Type": "Scene", "Consume": 1, "RoamEventIds": [5, 7, 8, 13], "FrontName": ["青石", "杏花", "落雁"]},
 {"Id": 6, "Name": "渔村", "Type": "Scene", "Consume": 1, "RoamEventIds": [1, 6, 8], "FrontName": ["临水", "白鹭"]},
 {"Id": 7, "Name": "山村", "Type": "Scene", "Consume": 1, "RoamEventIds": [9, 10, 11], "FrontName": ["桃源", "松风", "青岚"]},
 {"Id": 8, "Name": "灵泉谷", "Type": "Scene", "Consume": 2, "RoamEventIds": [12, 2, 9], "FrontName": ["幽篁", "云雾"]},
]
def sprite_guid(name):
    """A sprite's reference: the MD5 of its name, as make_sprites.py lists it."""
    return hashlib.md5(name.encode("utf-8")).hexdigest()


for b in buildings:
    b["RoamType"] = "Normal"
    b["IconAsset"] = sprite_guid(f"RoamBuilding_{b['Id']}")

# ---- the duel map ----
def apo_battle(win, lose, draw):
    return effect("ApoBattleData", "ApoBattle", BattleEndDatas=[
        {"Type": "Win", "ApoRewardData": win}, {"Type": "Lose", "ApoRewardData": lose},
        {"Type": "Draw", "ApoRewardData": draw}])

apo_events = [
 {"Id": 1, "Name": "封神台前", "Desc": "高台之上旌旗猎猎，守台神将横戟而立：欲登此台，先过我这一关。",
  "OptionDatas": [
   option("LeftBtn", "应战", "败者折损气血", [apo_battle([apo_attr("Atk", 5), apo_item("Add")],
          [apo_attr("Hp", -20, pct=True)], [apo_attr("Exp", 50)])], kind="Confirm"),
   option("RightBtn", "暂避锋芒", "", [effect("DialogOptionEffectData", "Dialog", Words=words("来日再战！"))])]},
 {"Id": 2, "Name": "演武场", "Desc": "演武场中，一名金甲力士正挥锤试阵，见你到来，战意更盛。",
  "OptionDatas": [
   option("LeftBtn", "上场比试", "", [apo_battle([apo_attr("Def", 4), apo_item("Def")],
          [apo_attr("Hp", -15, pct=True)], [apo_attr("Exp", 30)])], kind="Confirm"),
   option("RightBtn", "退出场外", "", [effect("DialogOptionEffectData", "Dialog", Words=words("胆小之辈。"))])]},
 {"Id": 3, "Name": "宝库", "Desc": "石门洞开，库中法宝堆积如山，灵光映得人睁不开眼。",
  "OptionDatas": [
   option("LeftBtn", "挑选宝物", "任选其一", [effect("ApoRewardOptionData", "ApoReward", Count=3, CanDup=False,
          Rewards=[apo_item("Atk"), apo_item("Def"), apo_item("Hp"), apo_item("Add")])], kind="Confirm")]},
 {"Id": 4, "Name": "灵丹阁", "Desc": "阁中丹香四溢，丹童捧出几枚丹药任你取用。",
  "OptionDatas": [
   option("LeftBtn", "服下丹药", "", [effect("ApoRewardOptionData", "ApoReward", Count=2, CanDup=True,
          Rewards=[apo_range("Hp", 50, 150), apo_range("HpLimit", 20, 60), apo_attr("ExpSpeed", 10, pct=True)])],
          kind="Confirm")]},
 {"Id": 5, "Name": "悟道石", "Desc": "一方青石上刻满先贤心得，抚之如闻道音。",
  "OptionDatas": [
   option("LeftBtn", "盘坐参悟", "", [effect("RoamInspiration", "Inspiration", IsApo=True,
          ApoRewardData=[apo_attr("Exp", 100), apo_range("Atk", 2, 6, rate=0.5)])], kind="Confirm")]},
 {"Id": 6, "Name": "仙乐台", "Desc": "仙乐飘飘，台上仙娥长袖翻飞，邀你共舞一曲。",
  "OptionDatas": [
   option("LeftBtn", "共舞一曲", "", [effect("RoamDance", "RoamDance", IsApo=True,
          ApoRewardData=[apo_attr("Def", 3), apo_attr("HpLimit", 10, pct=True, rate=0.5)])], kind="Confirm")]},
 {"Id": 7, "Name": "散仙指路", "Desc": "一位散仙拦住你：前路凶险，且听我一言。",
  "OptionDatas": [
   option("LeftBtn", "洗耳恭听", "", [effect("DialogOptionEffectData", "Dialog",
          Words=words("前方神将力大无穷，切莫硬拼。", "多谢前辈提点。"), Count=0)], kind="Confirm")]},
 # The arts cultivators' own trial.
 {"Id": 8, "Name": "法术试炼", "Desc": "阵中符箓飞舞，唯有术修方能借势破阵。",
  "IsProLimit": True, "Profession": [0],
  "OptionDatas": [
   option("LeftBtn", "入阵", "", [apo_battle([apo_attr("Atk", 8)], [apo_attr("Hp", -25, pct=True)], [apo_attr("Exp", 40)])],
          kind="Confirm")]},
 # Every profession meets at least ten of the ordinary step's events, so a run never runs dry before the
 # found list starts over.
 {"Id": 9, "Name": "云桥拦路", "Desc": "云桥窄如丝线，桥头一名剑修横剑而立，要与你比个高下。",
  "OptionDatas": [
   option("LeftBtn", "拔剑过桥", "", [apo_battle([apo_attr("Atk", 4)], [apo_attr("Hp", -15, pct=True)], [apo_attr("Exp", 30)])],
          kind="Confirm")]},
 {"Id": 10, "Name": "灵泉洗髓", "Desc": "山壁下涌出一眼灵泉，泉水清冽，隐有药香。",
  "OptionDatas": [
   option("LeftBtn", "掬水而饮", "", [effect("ApoRewardOptionData", "ApoReward", Count=1, CanDup=False,
          Rewards=[apo_range("Hp", 40, 120), apo_range("HpLimit", 10, 40)])], kind="Confirm")]},
 {"Id": 11, "Name": "古战场", "Desc": "断戟残甲散落一地，一缕不散的战魂缓缓凝成人形。",
  "OptionDatas": [
   option("LeftBtn", "与战魂交手", "", [apo_battle([apo_attr("Def", 3), apo_item("Atk")], [apo_attr("Hp", -20, pct=True)],
          [apo_attr("Exp", 40)])], kind="Confirm")]},
 {"Id": 12, "Name": "丹炉余温", "Desc": "一座废弃的丹炉尚有余温，炉底残留几粒丹药。",
  "OptionDatas": [
   option("LeftBtn", "收入囊中", "", [effect("ApoRewardOptionData", "ApoReward", Count=1, CanDup=False,
          Rewards=[apo_item("Hp"), apo_item("Add")])], kind="Confirm")]},
 {"Id": 13, "Name": "星图石壁", "Desc": "石壁上星图流转，细看之下似有一套步法暗藏其中。",
  "OptionDatas": [
   option("LeftBtn", "揣摩步法", "", [effect("ApoRewardOptionData", "ApoReward", Count=1, CanDup=False,
          Rewards=[apo_attr("Def", 3), apo_attr("ExpSpeed", 5, pct=True)])], kind="Confirm")]},
 {"Id": 14, "Name": "妖将镇关", "Desc": "关隘之上，一员妖将手持巨斧，吼声震得山石滚落。",
  "OptionDatas": [
   option("LeftBtn", "闯关", "败者折损气血", [apo_battle([apo_attr("Atk", 6), apo_item("Def")], [apo_attr("Hp", -25, pct=True)],
          [apo_attr("Exp", 50)])], kind="Confirm")]},
 {"Id": 15, "Name": "林间隐士", "Desc": "竹林深处，一位隐士正在煮茶，见你到来，斟了一杯。",
  "OptionDatas": [
   option("LeftBtn", "坐下品茶", "", [effect("DialogOptionEffectData", "Dialog",
          Words=words("斗法之道，不在一时胜负。", "晚辈受教了。"), Count=0),
          effect("ApoRewardOptionData", "ApoReward", Count=1, CanDup=False, Rewards=[apo_attr("Exp", 60)])],
          kind="Confirm")]},
 {"Id": 16, "Name": "雷池边缘", "Desc": "雷池中电光闪烁，据说能在雷光中淬炼肉身。",
  "OptionDatas": [
   option("LeftBtn", "以雷淬体", "", [effect("ApoRewardOptionData", "ApoReward", Count=2, CanDup=True,
          Rewards=[apo_range("HpLimit", 10, 30), apo_attr("Def", 2)])], kind="Confirm")]},
 {"Id": 17, "Name": "同道切磋", "Desc": "一位同来登台的修士拱手相邀：点到为止，如何？",
  "OptionDatas": [
   option("LeftBtn", "点到为止", "", [apo_battle([apo_attr("Exp", 60)], [apo_attr("Hp", -10, pct=True)], [apo_attr("Exp", 30)])],
          kind="Confirm")]},
 {"Id": 18, "Name": "遗落的行囊", "Desc": "路旁躺着一只无主的行囊，囊口微微透出灵光。",
  "OptionDatas": [
   option("LeftBtn", "打开行囊", "", [effect("ApoRewardOptionData", "ApoReward", Count=1, CanDup=False,
          Rewards=[apo_item("Atk"), apo_item("Def"), apo_item("Hp")])], kind="Confirm")]},
 # The sixth step's treasure rooms and the last building's.
 {"Id": 19, "Name": "藏经阁", "Desc": "阁中典籍浩如烟海，一卷斗法心得静静摊开在案上。",
  "OptionDatas": [
   option("LeftBtn", "细读心得", "", [effect("ApoRewardOptionData", "ApoReward", Count=2, CanDup=False,
          Rewards=[apo_attr("Atk", 5), apo_attr("Def", 4), apo_attr("ExpSpeed", 10, pct=True)])], kind="Confirm")]},
 {"Id": 20, "Name": "神兵冢", "Desc": "冢中插满无主神兵，一柄短剑在你走近时嗡嗡作响。",
  "OptionDatas": [
   option("LeftBtn", "拔出短剑", "", [effect("ApoRewardOptionData", "ApoReward", Count=1, CanDup=False,
          Rewards=[apo_item("Atk"), apo_item("Add")])], kind="Confirm")]},
]
apo_buildings = [
 # The map opens on these two.
 {"Id": 0, "Name": "封神台", "Type": "ApoBattle", "Consume": 1,
  "RoamEventIds": [1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18], "FrontName": ["九霄", "天外"]},
 {"Id": 1, "Name": "宝库", "Type": "Heritage", "Consume": 1, "RoamEventIds": [3, 4, 19, 20], "FrontName": ["玄黄", "紫府"]},
 {"Id": 2, "Name": "演武场", "Type": "ApoBattle", "Consume": 1, "RoamEventIds": [2, 8], "FrontName": ["金甲", "铁血"], "IsRandIcon": True},
 {"Id": 3, "Name": "悟道林", "Type": "Scene", "Consume": 1, "RoamEventIds": [5, 7], "FrontName": ["清虚", "无为"], "IsRandIcon": True},
 {"Id": 4, "Name": "仙乐台", "Type": "Scene", "Consume": 1, "RoamEventIds": [6, 7], "FrontName": ["广寒", "蓬莱"], "IsRandIcon": True},
 {"Id": 5, "Name": "灵丹阁", "Type": "HeavenPool", "Consume": 1, "RoamEventIds": [4, 5], "FrontName": ["太乙", "丹霞"]},
]
for b in apo_buildings:
    b["RoamType"] = "Apotheosis"
    # A row of random looks still loads a picture first: the map shows the building once it has one.
    b["IconAsset"] = sprite_guid("ApoBuilding_0" if b.get("IsRandIcon") else f"ApoRoamBuilding_{b['Id']}")

# ---- duel items ----
def item(iid, name, desc, quality, kinds, use=None, buffs=None, use_buffs=None, spe_buffs=None, effects=None,
         pro=None, kind="Usable"):
    # Each item has its own picture: "ApoItem_<id>".
    r = {"Id": iid, "Name": name, "Description": desc,
         "IconAsset": hashlib.md5(f"ApoItem_{iid}".encode("utf-8")).hexdigest(), "Tags": ["Apotheosis"],
         "Quality": quality, "EquipType": kind, "ApoItemTypes": kinds}
    if pro is not None: r["IsProLimit"], r["Profession"] = True, pro
    if use: r["RewardData"] = use
    if use_buffs: r["UseBuffData"] = use_buffs
    if spe_buffs: r["ApoSpeBuffData"] = spe_buffs
    if buffs: r["BuffData"] = buffs
    if effects: r["SpeEffectDatas"] = effects
    return r

def abuff(attr, value, pct=False, dura="Forever", rounds=0, remove=True):
    return {"RemoveAfterBattle": remove, "AttrType": attr, "Value": value, "IsPercent": pct,
            "DurationType": dura, "Round": rounds}

items = [
 # A percentage of Hp scales the hit points left, not the limit: heals are flat.
 item(1, "回春丹", "服下后气血回复50点。", "White", ["Hp"], use=[apo_attr("Hp", 50)]),
 item(2, "九转还魂丹", "起死回生的灵丹，气血回复300点。", "Purple", ["Hp"], use=[apo_attr("Hp", 300)]),
 # Held buffs last as long as the item is held.
 item(3, "养元玉", "温养气血的暖玉，气血上限提升。", "Blue", ["Hp"], kind="Buff", buffs=[abuff("HpLimit", 10, pct=True, remove=False)]),
 item(4, "破甲符", "贴在兵刃上，三回合内攻击大增。", "Blue", ["Atk"], use_buffs=[abuff("Atk", 20, pct=True, dura="Round", rounds=3)]),
 item(5, "赤霄剑穗", "系在剑柄上，攻击常驻提升。", "Purple", ["Atk"], kind="Buff", buffs=[abuff("Atk", 8, remove=False)]),
 # Special effects act while the item is held; AtkByHpLimit is a percent of the victim's limit.
 item(6, "雷火珠", "随身的雷火珠，每次出手附加对手气血上限5%的伤害。", "Orange", ["Atk"], kind="Buff", effects=[{"EffectType": "AtkByHpLimit", "Value": 5, "Count": 1}]),
 # A special buff counts down once per hit: two cover the opponent's next hit.
 item(7, "金刚符", "护体金光，对手下一次出手不伤分毫。", "Blue", ["Def"], spe_buffs=[{"BuffType": "Defense", "DurationType": "Round", "Round": 2, "Value": 50}]),
 item(8, "玄龟甲", "龟甲护身，防御常驻提升。", "Purple", ["Def"], kind="Buff", buffs=[abuff("Def", 6, remove=False)]),
 item(9, "不动明王印", "结印护身，防御大增直到战斗结束。", "Orange", ["Def"], use_buffs=[abuff("Def", 30, pct=True, dura="Current")]),
 item(10, "聚灵幡", "吸纳战场灵气，修为增长加快。", "Blue", ["Add"], kind="Buff", buffs=[abuff("ExpSpeed", 10, pct=True, remove=False)]),
 item(11, "顺手牵羊符", "随身携带，战斗中有机会夺走对手一件法宝。", "Purple", ["Add"], kind="Buff", effects=[{"EffectType": "StealEquip", "Value": 0.3, "Count": 1}]),
 item(12, "乾坤袋", "打开后随机得到一件法宝。", "Blue", ["Add"], use=[apo_item("Add")]),
 item(13, "连环锁", "每次出手追加一击。", "Orange", ["Atk", "Add"], kind="Buff", effects=[{"EffectType": "ExtraAtk", "Value": 0.5, "Count": 1}]),
 # Reserved for one profession each.
 item(14, "五雷法印", "术修秘传法印，每次出手附加对手气血上限10%的伤害。", "Red", ["Atk"], pro=[0], kind="Buff", effects=[{"EffectType": "AtkByHpLimit", "Value": 10, "Count": 1}]),
 item(15, "金身舍利", "体修至宝，服下后每次出手附加对手当前气血两成的伤害。", "Red", ["Def"], pro=[1], spe_buffs=[{"BuffType": "HurtByCurHp", "DurationType": "Forever", "Round": 1, "Value": 20}]),
 item(16, "太清玉露", "气修灵露，每回合回复部分气血。", "Red", ["Hp"], pro=[2], spe_buffs=[{"BuffType": "RestorePercentLife", "DurationType": "Round", "Round": 3, "Value": 10}]),
]

def arg(i, kind):
    return {"$type": "ApoBattleArgs", "Index": i, "ParaType": kind}

notes = [
 {"Id": 1, "Remark": "普通攻击", "Info": "{0}挥手一击，{1}受到{2}点伤害。", "Args": [arg(0, "Attacker"), arg(1, "Victim"), arg(2, "HurtValue")]},
 {"Id": 2, "Remark": "普通攻击", "Info": "{0}身形一闪，攻向{1}，造成{2}点伤害。", "Args": [arg(0, "Attacker"), arg(1, "Victim"), arg(2, "HurtValue")]},
 {"Id": 3, "Remark": "普通攻击", "Info": "{1}躲闪不及，被{0}击中，损失{2}点气血。", "Args": [arg(0, "Attacker"), arg(1, "Victim"), arg(2, "HurtValue")]},
 {"Id": 4, "Remark": "使用法宝", "Info": "{0}祭出{1}，效果{2}。", "Args": [arg(0, "ItemUser"), arg(1, "ItemName"), arg(2, "ItemValue")]},
 {"Id": 5, "Remark": "使用法宝", "Info": "{0}取出{1}，灵光一闪。", "Args": [arg(0, "ItemUser"), arg(1, "ItemName")]},
 {"Id": 6, "Remark": "普通攻击", "Info": "战场上灵气翻涌，{0}借势一击，{1}受到{2}点伤害。", "Args": [arg(0, "Attacker"), arg(1, "Victim"), arg(2, "HurtValue")]},
]

def win_reward(rid, remark, lo, hi, rewards, weight=1):
    return {"Id": rid, "Remark": remark, "MinWin": lo, "MaxWin": hi, "Weight": weight, "Rewards": rewards}

battle_rewards = [
 win_reward(1, "未胜一场", 0, 0, [reward("Money", 200)]),
 win_reward(2, "一胜", 1, 1, [reward("Money", 500), reward("Exp", 300)]),
 win_reward(3, "二胜", 2, 2, [reward("Money", 1000), reward("Box", 1, BoxLv="Primary")]),
 win_reward(4, "三胜", 3, 3, [reward("Money", 2000), reward("Box", 1, BoxLv="Middle")], weight=3),
 win_reward(5, "三胜", 3, 3, [reward("Equip", 1, Quality="Red", IsBattleReward=True, Tags=["ApoReward"])], weight=1),
 win_reward(6, "四胜", 4, 4, [reward("Money", 4000), reward("Box", 1, BoxLv="High")]),
 win_reward(7, "五胜以上", 5, 99, [reward("Equip", 1, Quality="Red", IsBattleReward=True, Tags=["ApoReward"]),
                                 reward("Box", 1, BoxLv="Super")]),
]

tables = {
 "RoamBuildingConfig": {"BaseItemList": buildings, "RoamType": "Normal"},
 "RoamEventConfig": {"BaseItemList": events, "Type": "Normal"},
 "ApoBuildingConfig": {"BaseItemList": apo_buildings, "RoamType": "Apotheosis"},
 "ApoEventConfig": {"BaseItemList": apo_events, "Type": "Apotheosis",
                    "TriggerGreatEventGuid": GUID["GreatEvent_0"], "ApoTopEventGuid": GUID["Apo_0"],
                    "BowFragSysEventGuid": GUID["BowFrag_0"]},
 "ApoEquipConfig": {"BaseItemList": items},
 "ApoBattleNoteConfig": {"BaseItemList": notes},
 "ApoBattleRewardConfig": {"BaseItemList": battle_rewards},
}



def foreign_guids(text):
    for simplified, traditional in FOREIGN_GUID.items():
        text = text.replace(simplified, traditional)
    return text


for name, table in tables.items():
    write_table(root, name, table, fix_foreign=foreign_guids)
