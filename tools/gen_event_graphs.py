#!/usr/bin/env python3
"""Writes the authored event graphs of the ordinary and friends' events, a timed event and leaving a sect,
in both languages: content/events/ChineseSimplified/graphs/<name>.json as written here and the Traditional set
through opencc s2tw. A graph keeps the GUID its library entry names (and its entry node's), read from the
file it replaces; the other nodes get GUIDs derived from the graph and their place, so running it again
changes nothing. Run from anywhere:  python3 tools/gen_event_graphs.py
"""
import json
import os
import subprocess
import uuid

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
EVENTS = os.path.join(ROOT, "content", "events")
NAMESPACE = uuid.UUID("5b0e7c1e-9a57-4d0c-8a46-3f1f0d6b2a10")

# name: (event type, title, text, options[, entry conditions]); an option is (title, text, options of its own),
# an ordinary node whatever the kind of its event.
GRAPHS = {
    "Normal_0": ("Normal", "山间偶遇", "你在山路上遇见一位白发老者，他倚着松树，似乎在等什么人。", [
        ("上前攀谈", "老者说他在此等一位故人已有三十年，问你可愿替他捎一句话。", [
            ("应下此事", "老者将一枚旧玉佩交到你手中，嘱你遇见那人时替他转交。", []),
            ("婉言推辞", "老者并不在意，只是望着远山轻轻叹了口气。", []),
        ]),
        ("绕道而行", "你悄然离开，身后传来一阵悠远的箫声。", []),
    ]),
    "Normal_1": ("Normal", "雨夜古庙", "大雨滂沱，你在山脚寻到一座破庙避雨，庙中的篝火还未熄灭。", [
        ("在火边歇息", "火光温暖，你一夜无梦，醒来时雨已经停了。", []),
        ("探查庙中", "神像背后有一道暗门，门缝里透出微弱的光。", [
            ("推门而入", "门后是一间空空的石室，墙上刻着半篇残缺的口诀。", []),
            ("不去惊扰", "你退回火边，直到天明再未合眼。", []),
        ]),
    ]),
    "NormalFriends_0": ("NormalFriends", "故友来访", "一位多年未见的同乡寻到你的住处，带来一坛家乡的酒。", [
        ("把酒言欢", "你们聊起少年旧事，直到月落西山。", []),
        ("以茶代酒", "你说自己正在修行，同乡笑着为你倒了一杯清茶。", []),
    ]),
    "NormalFriends_1": ("NormalFriends", "集市孩童", "你在集市上看见一个孩童被人群挤倒，手里的糖人摔成了碎片。", [
        ("扶起孩童", "孩童破涕为笑，他的母亲连声向你道谢。", []),
        ("买个糖人给他", "你买了一个新的糖人，孩童捧着它蹦蹦跳跳地跑远了。", []),
    ]),
    "IntervalTrigger_0": ("IntervalTrigger", "灵泉涌现", "山中一眼灵泉即将涌出，届时可前往汲取泉水。", [
        ("前往汲泉", "泉水清冽，你饮下一口，只觉神清气爽。", []),
        ("留待来日", "你记下灵泉的方位，转身回到洞府。", []),
    ], [{"Class": "RandEventConditionBase", "Name": "IntervalTrigger",
         "Para": [{"Interval": 10, "Duration": 5, "Probability": 1, "Advance": 2}]}]),
    "LeaveSect_0": ("LeaveSect", "离开宗门", "你收拾行囊走出山门，回望宗门的牌匾，心中百感交集。", [
        ("不再回头", "山风吹过衣襟，你大步走下石阶。", []),
        ("再拜一次", "你向山门深深一拜，守门的弟子默默还了一礼。", []),
    ]),
}


def to_traditional(text):
    return subprocess.run(["opencc", "-c", "s2tw.json"], input=text, capture_output=True, text=True,
                          check=True).stdout


def node(guid, kind, title, text, x, y):
    fields = {"Guid": guid, "Position": [x, y], "EventType": kind, "AfterYears": 0, "CanGetInRoam": False,
              "Title": title, "Content": text, "Conditions": [], "Results": [], "Args": []}
    return fields


def build(name, old):
    kind, title, text, options = GRAPHS[name][:4]
    entry = node(old["EntryNode"]["Guid"], kind, title, text, 0, 0)
    if len(GRAPHS[name]) > 4:
        entry["Conditions"] = GRAPHS[name][4]
    entry = {"Guid": entry["Guid"], "Comment": ""} | {k: v for k, v in entry.items() if k != "Guid"}
    nodes, connections = [], []

    def add(parent_guid, children, path, depth):
        for i, (t, c, more) in enumerate(children):
            place = f"{path}/{i}"
            guid = str(uuid.uuid5(NAMESPACE, f"{name}{place}"))
            nodes.append({"Kind": "EventNode"} | node(guid, "Normal", t, c, 300 * depth, 150 * len(nodes)))
            connections.append({"Guid": str(uuid.uuid5(NAMESPACE, f"{name}{place}->")), "Source": parent_guid,
                                "Destination": guid})
            add(guid, more, place, depth + 1)

    add(entry["Guid"], options, "", 1)
    return {"Guid": old["Guid"], "Tags": [kind], "Zoom": 1, "Pan": [0, 0], "ViewPort": [0, 0, 1280, 720],
            "Variables": old["Variables"], "EntryNode": entry, "Nodes": nodes, "Connections": connections}


def main():
    for language in ("ChineseSimplified", "ChineseTraditional"):
        for name in GRAPHS:
            path = os.path.join(EVENTS, language, "graphs", name + ".json")
            with open(path, encoding="utf-8") as fh:
                old = json.load(fh)
            text = json.dumps(build(name, old), ensure_ascii=False, indent=2) + "\n"
            if language == "ChineseTraditional":
                text = to_traditional(text)
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
    print(f"gen_event_graphs: {len(GRAPHS)} graphs in two languages")


if __name__ == "__main__":
    main()
