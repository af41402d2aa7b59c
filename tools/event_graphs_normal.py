"""The ordinary and friends' random events (libraries "Normal" and "NormalFriends"), read by
tools/gen_event_graphs.py, which documents the format."""

GRAPHS = {
    "Normal_0": {"type": "Normal", "title": "山间偶遇", "text": "你在山路上遇见一位白发老者，他倚着松树，似乎在等什么人。",
                 "options": [
                     {"title": "上前攀谈", "text": "老者说他在此等一位故人已有三十年，问你可愿替他捎一句话。", "options": [
                         {"title": "应下此事", "text": "老者将一枚旧玉佩交到你手中，嘱你遇见那人时替他转交。"},
                         {"title": "婉言推辞", "text": "老者并不在意，只是望着远山轻轻叹了口气。"},
                     ]},
                     {"title": "绕道而行", "text": "你悄然离开，身后传来一阵悠远的箫声。"},
                 ]},
    "Normal_1": {"type": "Normal", "title": "雨夜古庙", "text": "大雨滂沱，你在山脚寻到一座破庙避雨，庙中的篝火还未熄灭。",
                 "options": [
                     {"title": "在火边歇息", "text": "火光温暖，你一夜无梦，醒来时雨已经停了。"},
                     {"title": "探查庙中", "text": "神像背后有一道暗门，门缝里透出微弱的光。", "options": [
                         {"title": "推门而入", "text": "门后是一间空空的石室，墙上刻着半篇残缺的口诀。"},
                         {"title": "不去惊扰", "text": "你退回火边，直到天明再未合眼。"},
                     ]},
                 ]},
    "NormalFriends_0": {"type": "NormalFriends", "title": "故友来访", "text": "一位多年未见的同乡寻到你的住处，带来一坛家乡的酒。",
                        "options": [
                            {"title": "把酒言欢", "text": "你们聊起少年旧事，直到月落西山。"},
                            {"title": "以茶代酒", "text": "你说自己正在修行，同乡笑着为你倒了一杯清茶。"},
                        ]},
    "NormalFriends_1": {"type": "NormalFriends", "title": "集市孩童", "text": "你在集市上看见一个孩童被人群挤倒，手里的糖人摔成了碎片。",
                        "options": [
                            {"title": "扶起孩童", "text": "孩童破涕为笑，他的母亲连声向你道谢。"},
                            {"title": "买个糖人给他", "text": "你买了一个新的糖人，孩童捧着它蹦蹦跳跳地跑远了。"},
                        ]},
}
