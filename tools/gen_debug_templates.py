#!/usr/bin/env python3
"""Writes the template of the testers' debug panel (DebugHelp) under content/ui/ and its catalog part
content/catalog.d/debug.json: the toggle button over every form, the panel's frame (click count, click rate,
game speed, years to pass, version) and the scrolling list of every other control, two to a row.
Every localized text's key is its template path; --keys prints the keys and their texts for the scene
dictionaries.
Run from anywhere:  python3 tools/gen_debug_templates.py [--keys]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_bag_templates as bag  # noqa: E402
from gen_bag_templates import INK, PAPER, image, loc, node, rt, stretch, text, text_button  # noqa: E402

F = "DebugHelp"
CONTENT = "DebugPanel/ScrollView/Viewport/Content"
TOP = ((0.5, 1), (0.5, 1), (0.5, 1))
CELL_W, CELL_H, ROW = 440, 76, 90

# (name, kind, Simplified, Traditional): "b" a button, "i" a text field, "d" a dropdown. In list order.
CONTROLS = [
    ("btnChangeTime", "b", "时间继续", "時間繼續"),
    ("btnChangeGetInc", "b", "恢复修炼收益", "恢復修煉收益"),
    ("btnChangePraTip", "b", "切换修炼提示", "切換修煉提示"),
    ("ContinueLife", "b", "寿元回满", "壽元回滿"),
    ("LockLife", "b", "锁定寿元", "鎖定壽元"),
    ("RefreshExpLimit", "b", "重算修为上限", "重算修為上限"),
    ("btnGetMoney", "b", "灵石+1000万", "靈石+1000萬"),
    ("GetRenown", "b", "声望+1000", "聲望+1000"),
    ("ChangeBgm", "b", "开关音乐", "開關音樂"),
    ("ChangeClickAudio", "b", "开关点击音效", "開關點擊音效"),
    ("DeletePrefs", "b", "清除偏好设置", "清除偏好設定"),
    ("SetDebugger", "b", "调试浮层", "調試浮層"),
    ("SaveGame", "b", "立即存档", "立即存檔"),
    ("btnCombo", "b", "连击战斗", "連擊戰鬥"),
    ("btnPress", "b", "长按战斗", "長按戰鬥"),
    ("btnDance", "b", "剑舞战斗", "劍舞戰鬥"),
    ("btnClick", "b", "点击战斗", "點擊戰鬥"),
    ("btnAddSkill", "b", "战斗加技能", "戰鬥加技能"),
    ("btnRemoveSkill", "b", "战斗清技能", "戰鬥清技能"),
    ("btnSpawnEquip", "b", "随机装备", "隨機裝備"),
    ("btnRemoveEquip", "b", "清空装备", "清空裝備"),
    ("GetMaterial", "b", "突破材料", "突破材料"),
    ("GetElixir", "b", "随机丹药", "隨機丹藥"),
    ("CreateHerb", "b", "随机灵草", "隨機靈草"),
    ("GetNormalXinfa", "b", "中立心法", "中立心法"),
    ("GetEvilXinfa", "b", "邪道心法", "邪道心法"),
    ("GetJusticeXinfa", "b", "正道心法", "正道心法"),
    ("ClearBag", "b", "清空背包", "清空背包"),
    ("BoxLvDropdown", "d", "", ""),
    ("CreateBox", "b", "生成宝箱", "生成寶箱"),
    ("SuperEquip", "b", "随机神器", "隨機神器"),
    ("SEquipId", "d", "", ""),
    ("CreateAimSEquip", "b", "生成所选神器", "生成所選神器"),
    ("NormalEquipId", "d", "", ""),
    ("GetAimEquip", "b", "生成所选装备", "生成所選裝備"),
    ("ApoEquipId", "d", "", ""),
    ("CreateApoEquip", "b", "生成所选封神道具", "生成所選封神道具"),
    ("btnAddFriend", "b", "添加好友", "添加好友"),
    ("btnAddPartner", "b", "添加道侣", "添加道侶"),
    ("btnRemovePartner", "b", "移除道侣", "移除道侶"),
    ("AddFrientExp", "b", "好友修为暴涨", "好友修為暴漲"),
    ("ClearFriends", "b", "清空好友", "清空好友"),
    ("btnAddPet", "b", "添加灵宠", "添加靈寵"),
    ("btnRemovePet", "b", "移除灵宠", "移除靈寵"),
    ("RefreshNPCTransaction", "b", "刷新交易物品", "刷新交易物品"),
    ("GetContribution", "b", "宗门贡献+1万", "宗門貢獻+1萬"),
    ("GetSectDetails", "b", "宗门底蕴升级", "宗門底蘊升級"),
    ("SectEventIdInput", "i", "宗门事件编号", "宗門事件編號"),
    ("TriggerSectEvent", "b", "触发宗门事件", "觸發宗門事件"),
    ("GetBuildPoint", "b", "建设点+100", "建設點+100"),
    ("GetSectLeader", "b", "成为宗主", "成為宗主"),
    ("RoamDialog", "b", "游历对话", "遊歷對話"),
    ("ResetRoamMap", "b", "重置游历地图", "重置遊歷地圖"),
    ("GetCanRoamTime", "b", "游历次数回满", "遊歷次數回滿"),
    ("StartFishing", "b", "开始钓鱼", "開始釣魚"),
    ("GetFishCoin", "b", "鱼币+10万", "魚幣+10萬"),
    ("UpgradeFishTool", "b", "升级渔具", "升級漁具"),
    ("FesRefreshMisDaily", "b", "刷新节日任务", "刷新節日任務"),
    ("GetZongZi", "b", "粽子+5", "粽子+5"),
    ("FinishFesDBMission", "b", "完成节日任务", "完成節日任務"),
    ("DebugRefreshTalent", "b", "刷新天赋", "刷新天賦"),
    ("RefreshPayingRole", "b", "随机特殊角色", "隨機特殊角色"),
    ("GotBowFrag", "b", "获得弓碎片", "獲得弓碎片"),
    ("GetAllBowFrag", "b", "获得全部弓碎片", "獲得全部弓碎片"),
    ("GreatEvent", "b", "大事件开关", "大事件開關"),
    ("TriggerJYYR", "b", "触发射艺大会", "觸發射藝大會"),
    ("OpenArcheryEnter", "b", "打开射艺入口", "打開射藝入口"),
    ("ArriveApoTop", "b", "封神榜登顶", "封神榜登頂"),
    ("ApoEventId", "d", "", ""),
    ("TriggerAimApoEvent", "b", "指定封神事件", "指定封神事件"),
    ("CancelTriggerAimApoEvent", "b", "取消指定事件", "取消指定事件"),
    ("CloudLvInput", "i", "云层（2至10）", "雲層（2至10）"),
    ("CloudGame10", "b", "打开云层游戏", "打開雲層遊戲"),
    ("Inspiration", "b", "悟道游戏", "悟道遊戲"),
    ("TransitionsCloud", "b", "云层转场", "雲層轉場"),
    ("UpGradeCloudLv", "b", "飞升下一云层", "飛昇下一雲層"),
    ("HidePauseUpgradeBtn", "b", "隐藏暂停升级", "隱藏暫停升級"),
    ("TriggerAimEvent", "b", "触发云层事件", "觸發雲層事件"),
    ("ChangeSurvive", "b", "渡劫开关", "渡劫開關"),
    ("CloseFindPet", "b", "关闭寻宠", "關閉尋寵"),
    ("GetTrophy", "b", "奖杯+50", "獎盃+50"),
    ("GetRandCard", "b", "随机卡牌", "隨機卡牌"),
    ("AimCardType", "d", "", ""),
    ("AimSkillId", "d", "", ""),
    ("GetAimSkillCard", "b", "生成所选技能卡", "生成所選技能卡"),
    ("OpenCardBattleField", "b", "打开斗卡场", "打開鬥卡場"),
    ("WinCardBattle", "b", "斗卡胜场+1", "鬥卡勝場+1"),
    ("GetAd", "b", "测试激励视频", "測試激勵視頻"),
]

# Option n stands for reward-box level n, every level the box table has (Primary to Retreat); bare
# numbers, so that no option needs a text of either dictionary.
BOX_LEVELS = [str(level) for level in range(8)]


def field(name, path, simplified, traditional, pos, size):
    """A text field: its typed text and its placeholder, a localized hint."""
    return node(name, [rt(pos, size), image("#F2E6C8", raycast=True),
                       {"type": "InputField", "textComponent": f"{path}/Text", "placeholder": f"{path}/Placeholder",
                        "characterLimit": 12}], [
        node("Text", [rt((0, 0), (size[0] - 20, size[1] - 8)), text("", 26, INK)]),
        node("Placeholder", [rt((0, 0), (size[0] - 20, size[1] - 8)),
                             loc(f"{F}/{path}/Placeholder", simplified, traditional, 24, "#7A6A55")]),
    ])


def dropdown(name, path, pos, size, options=()):
    c = {"type": "Dropdown", "captionText": f"{path}/Label", "template": f"{path}/Template",
         "itemText": f"{path}/Template/Viewport/Content/Item/Label"}
    if options:
        c["options"] = [{"text": o} for o in options]
    w, h = size
    return node(name, [rt(pos, size), image("#2E251B", raycast=True), c], [
        node("Label", [rt((0, 0), (w - 20, h - 8)), text("", 24, PAPER)]),
        bag.hidden(node("Template", [rt((0, -h / 2 - 250), (w, 500)), image("#1C1611", raycast=True),
                                     {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                      "movementType": "Clamped", "content": f"{path}/Template/Viewport/Content"},
                                     {"type": "RectMask2D"}], [
            node("Viewport", [stretch()], [
                node("Content", [rt((0, 0), (0, 500), *TOP)], [
                    node("Item", [rt((0, -40), (w - 20, 70), *TOP), image("#3A2E22", raycast=True),
                                  {"type": "Toggle"}], [
                        node("Label", [rt((0, 0), (w - 40, 64)), text("", 22, PAPER)]),
                    ]),
                ]),
            ]),
        ])),
    ])


def control(i, name, kind, simplified, traditional):
    x = -CELL_W / 2 - 10 if i % 2 == 0 else CELL_W / 2 + 10
    y = -(i // 2) * ROW - ROW / 2
    path = f"{CONTENT}/{name}"
    pos, size = (x, y), (CELL_W, CELL_H)
    if kind == "i":
        n = field(name, path, simplified, traditional, pos, size)
    elif kind == "d":
        n = dropdown(name, path, pos, size, BOX_LEVELS if name == "BoxLvDropdown" else ())
    else:
        n = text_button(name, F, path, simplified, traditional, pos, size, 26, "#5A4A3A")
    # Laid from the list's top edge.
    n["components"][0].update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1]})
    return n


def frame_row(y, name, simplified, traditional, button_name, b_simplified, b_traditional):
    path = f"DebugPanel/{name}"
    f = field(name, path, simplified, traditional, (-150, y), (420, 70))
    f.setdefault("children", []).append(
        text_button(button_name, F, f"{path}/{button_name}", b_simplified, b_traditional, (330, 0), (220, 70), 26))
    return f


def debug_help():
    rows = (len(CONTROLS) + 1) // 2
    content_height = rows * ROW + 20
    return {"name": F, "components": [stretch(), {"type": "Canvas"}, {"type": "MeantToOverlap"}], "children": [
        bag.hidden(node("DebugPanel", [rt((0, -40), (1000, 1640)), image("#141010", raycast=True)], [
            node("ClickCount", [rt((-250, 760), (420, 60)), text("", 28, PAPER, "MiddleLeft")]),
            node("Version", [rt((250, 760), (420, 60)), text("", 26, "#B8A888", "MiddleRight")]),
            frame_row(670, "ClickSpeed", "点击倍率", "點擊倍率", "RefreshClickSpeed", "设置倍率", "設定倍率"),
            frame_row(580, "SpeedUp", "游戏速度", "遊戲速度", "RefreshSpeed", "设置速度", "設定速度"),
            frame_row(490, "SpeedUpYears", "度过年数", "度過年數", "RefreshYear", "度过岁月", "度過歲月"),
            node("ScrollView", [rt((0, -180), (960, 1240)),
                                {"type": "ScrollRect", "horizontal": False, "vertical": True,
                                 "movementType": "Clamped", "content": f"{CONTENT}"},
                                {"type": "RectMask2D"}, image("#00000040", raycast=True)], [
                node("Viewport", [stretch()], [
                    node("Content", [rt((0, 0), (0, content_height), *TOP)],
                         [control(i, *c) for i, c in enumerate(CONTROLS)]),
                ]),
            ]),
        ])),
        # Over every form, in the top right corner, clear of the status rim's settings wheel.
        text_button("btnDebug", F, "btnDebug", "调试", "調試", (480, 900), (100, 64), 26, "#8A2E2E"),
    ]}


TEMPLATES = {F: debug_help}

if __name__ == "__main__":
    bag.write_templates(TEMPLATES, {F}, "debug")
