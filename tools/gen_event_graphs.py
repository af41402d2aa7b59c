#!/usr/bin/env python3
"""Writes the authored event graphs in both languages: content/events/ChineseSimplified/graphs/<name>.json
as written in the data modules and the Traditional set through opencc s2tw and the shared mends
(tools/traditional.py).

The graphs come from tools/event_graphs_normal.py (ordinary and friends' events) and
tools/event_graphs_special.py (every other kind), each a dict GRAPHS of name -> graph:

    "Normal_2": {"type": "Normal", "title": "…", "text": "…", "conditions": [ {...} ], "results": [ ... ],
                 "options": [ {"title": "…", "text": "…", "conditions": [...], "results": [...],
                               "options": [ ... ]} ]}

conditions/results/args/options may be left out when empty; conditions, results and args are the JSON objects
of the graph file, passed through. Optional keys of a graph: "library" (the database library; default the one
its row is in, or its type for a new graph), "guid" (the GUID a table names; default the one its library row holds, or one derived from the name),
"variables", "after_years", "roam" (CanGetInRoam). Optional keys of an option: "type" (the node's event type,
default "Normal"), "after_years", "roam", "args", "icon" (OptionIcon).

A graph keeps the GUID its library row names (and its entry node's), read from the file it replaces; a graph
without a file gets a new file, a library row in EventDataBase.json and a catalog entry, with GUIDs derived
from its name, so running it again changes nothing. GUIDs a table names come off
content/events/PendingEventGraphs.json once their graph is written.  Run from anywhere:
    python3 tools/gen_event_graphs.py
"""
import json
import os
import sys
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from event_graphs_normal import GRAPHS as NORMAL_GRAPHS  # noqa: E402
from event_graphs_special import GRAPHS as SPECIAL_GRAPHS  # noqa: E402
from traditional import to_traditional  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")
EVENTS = os.path.join(CONTENT, "events")
CATALOG = os.path.join(CONTENT, "catalog.d", "events.json")
PENDING = os.path.join(EVENTS, "PendingEventGraphs.json")
NAMESPACE = uuid.UUID("5b0e7c1e-9a57-4d0c-8a46-3f1f0d6b2a10")
LANGUAGES = ("ChineseSimplified", "ChineseTraditional")
DEFAULT_VARIABLES = [{"Class": "IntVariable", "Name": "Int320", "Type": "Static", "Value": 0},
                     {"Class": "BoolVariable", "Name": "Boolean0", "Type": "Static", "Value": False}]
GRAPH_KEYS = {"type", "library", "guid", "title", "text", "conditions", "results", "args", "options",
              "variables", "after_years", "roam"}
OPTION_KEYS = {"type", "title", "text", "conditions", "results", "args", "options", "after_years", "roam", "icon"}


def all_graphs():
    graphs = {}
    for source in (NORMAL_GRAPHS, SPECIAL_GRAPHS):
        for name, graph in source.items():
            if name in graphs:
                sys.exit(f"gen_event_graphs: graph {name} is authored twice")
            graphs[name] = graph
    return graphs


def check_keys(where, fields, known):
    unknown = set(fields) - known
    if unknown:
        sys.exit(f"gen_event_graphs: {where}: unknown keys {sorted(unknown)}")
    for key in ("title", "text"):
        if key not in fields:
            sys.exit(f"gen_event_graphs: {where}: no {key}")


def dashed(guid):
    """The 36-character form of a GUID a table may name without hyphens."""
    return str(uuid.UUID(guid))


def node_fields(guid, fields, kind):
    out = {"Guid": guid, "Position": [0, 0], "EventType": kind, "AfterYears": fields.get("after_years", 0),
           "CanGetInRoam": fields.get("roam", False), "Title": fields["title"], "Content": fields["text"]}
    if "icon" in fields:
        out["OptionIcon"] = fields["icon"]
    out |= {"Conditions": fields.get("conditions", []), "Results": fields.get("results", []),
            "Args": fields.get("args", [])}
    return out


def build(name, graph, graph_guid, entry_guid, variables):
    check_keys(name, graph, GRAPH_KEYS)
    kind = graph["type"]
    entry = {"Guid": entry_guid, "Comment": ""} | {k: v for k, v in node_fields(entry_guid, graph, kind).items()
                                                   if k != "Guid"}
    nodes, connections = [], []

    def add(parent_guid, children, path, depth):
        for i, child in enumerate(children):
            place = f"{path}/{i}"
            check_keys(f"{name}{place}", child, OPTION_KEYS)
            guid = str(uuid.uuid5(NAMESPACE, f"{name}{place}"))
            fields = node_fields(guid, child, child.get("type", "Normal"))
            fields["Position"] = [300 * depth, 150 * len(nodes)]
            nodes.append({"Kind": "EventNode"} | fields)
            connections.append({"Guid": str(uuid.uuid5(NAMESPACE, f"{name}{place}->")), "Source": parent_guid,
                                "Destination": guid})
            add(guid, child.get("options", []), place, depth + 1)

    add(entry_guid, graph.get("options", []), "", 1)
    return {"Guid": graph_guid, "Tags": [kind], "Zoom": 1, "Pan": [0, 0], "ViewPort": [0, 0, 1280, 720],
            "Variables": variables, "EntryNode": entry, "Nodes": nodes, "Connections": connections}


def read_json(path):
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)


def dump(value):
    return json.dumps(value, ensure_ascii=False, indent=2) + "\n"


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def write_json(path, value):
    write_text(path, dump(value))


def write_traditional(files):
    """Writes (path, Simplified text) pairs through one opencc run: a run per file is most of the time spent.
    The conversion keeps every line break, so the converted text splits back by each file's line count."""
    lines = to_traditional("".join(text for _, text in files)).split("\n")
    counts = [text.count("\n") for _, text in files]
    if len(lines) != sum(counts) + 1:
        sys.exit("gen_event_graphs: opencc changed the line count of the graphs")
    start = 0
    for (path, _), count in zip(files, counts):
        write_text(path, "\n".join(lines[start:start + count]) + "\n")
        start += count


def main():
    graphs = all_graphs()
    catalog = read_json(CATALOG)
    addresses = {asset["address"] for asset in catalog["assets"]}
    pending = read_json(PENDING)
    for language in LANGUAGES:
        db_path = os.path.join(EVENTS, language, "EventDataBase.json")
        db = read_json(db_path)
        rows = {}  # asset key -> (library, row)
        for library_name, library in db["Values"].items():
            for row in library["EventNodeViewAssets"]:
                rows[row["Asset"]["Key"]] = (library_name, row)
        written = set()
        traditional = []  # (path, Simplified text) of the graphs that go through opencc
        for name, graph in graphs.items():
            key = f"events/{language}/graphs/{name}"
            path = os.path.join(EVENTS, language, "graphs", name + ".json")
            library_name = graph.get("library") or (rows[key][0] if key in rows else graph["type"])
            old = read_json(path) if os.path.exists(path) else None
            row_guid = graph.get("guid") or (rows[key][1]["Guid"] if key in rows else
                                             str(uuid.uuid5(NAMESPACE, f"{language}:{name}")))
            entry_guid = old["EntryNode"]["Guid"] if old else str(uuid.uuid5(NAMESPACE, f"{name}#entry"))
            variables = graph.get("variables", old["Variables"] if old else DEFAULT_VARIABLES)
            text = dump(build(name, graph, dashed(row_guid), entry_guid, variables))
            if language == "ChineseTraditional":
                traditional.append((path, text))
            else:
                write_text(path, text)
            if key in rows and rows[key][0] != library_name:
                # The graph moved to another library: its row goes with it.
                db["Values"][rows[key][0]]["EventNodeViewAssets"].remove(rows[key][1])
                del rows[key]
            if key not in rows:
                library = db["Values"].setdefault(library_name, {"Name": library_name, "EventNodeViewAssets": []})
                row = {"Guid": row_guid, "Asset": {"Key": key, "SubObjectName": name}}
                library["EventNodeViewAssets"].append(row)
                rows[key] = (library_name, row)
            rows[key][1]["Guid"] = row_guid
            written.add(row_guid)
            if key not in addresses:
                catalog["assets"].append({"address": key, "labels": ["Event"], "type": "Json",
                                          "file": key + ".json", "hash": "0" * 32, "size": 0})
                addresses.add(key)
        write_traditional(traditional)
        write_json(db_path, db)
        pending[language] = [guid for guid in pending.get(language, []) if guid not in written]
    write_json(CATALOG, catalog)
    write_json(PENDING, pending)
    print(f"gen_event_graphs: {len(graphs)} graphs in two languages; "
          f"{sum(len(v) for v in pending.values())} table GUIDs still pending")


if __name__ == "__main__":
    main()
