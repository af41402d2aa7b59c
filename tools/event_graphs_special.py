"""Every event graph beside the ordinary and friends' ones: timed, level, battle, shop, favour, sect, the
graphs the tables name and the node types that live inside graphs. Read by tools/gen_event_graphs.py, which
documents the format."""

GRAPHS = {
    "IntervalTrigger_0": {"type": "IntervalTrigger", "title": "灵泉涌现", "text": "山中一眼灵泉即将涌出，届时可前往汲取泉水。",
                          "conditions": [{"Class": "RandEventConditionBase", "Name": "IntervalTrigger",
                                          "Para": [{"Interval": 10, "Duration": 5, "Probability": 1, "Advance": 2}]}],
                          "options": [
                              {"title": "前往汲泉", "text": "泉水清冽，你饮下一口，只觉神清气爽。"},
                              {"title": "留待来日", "text": "你记下灵泉的方位，转身回到洞府。"},
                          ]},
    "LeaveSect_0": {"type": "LeaveSect", "title": "离开宗门", "text": "你收拾行囊走出山门，回望宗门的牌匾，心中百感交集。",
                    "options": [
                        {"title": "不再回头", "text": "山风吹过衣襟，你大步走下石阶。"},
                        {"title": "再拜一次", "text": "你向山门深深一拜，守门的弟子默默还了一礼。"},
                    ]},
}
