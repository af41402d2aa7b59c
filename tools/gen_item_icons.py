#!/usr/bin/env python3
"""Points every row of the equipment, herb, elixir and material tables at the icon of its family:
equipment by its part, herbs by their kind, elixirs by the elements they feed, materials by their kind.

Only the rows' "IconAsset" lines are written (replaced, or added after the row's Description); every
other byte of a table stays as it is, so the hand-kept tables keep their layout. The value is the
sprite's GUID, the MD5 of its name, as make_sprites.py lists it. Running it again changes nothing.
A row of no known family stops the run before any file is written.
Run from anywhere:  python3 tools/gen_item_icons.py
"""
import hashlib
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sprites  # noqa: E402  (the sprite names live there)

ROOT = make_sprites.ROOT
FOLDERS = ["config", "config-foreign"]

# The part or kind is the last character of the row's name (before a "·" edition mark), in either script.
EQUIP_PARTS = {"剑": "Sword", "劍": "Sword", "甲": "Armour", "佩": "Pendant", "珠": "Bead", "戒": "Ring"}
HERB_KINDS = {"草": "Grass", "花": "Flower", "藤": "Vine", "莲": "Lotus", "蓮": "Lotus", "芝": "Lingzhi",
              "参": "Root", "參": "Root"}


def name_mark(row):
    return row.get("Name", "").split("·")[0][-1:]


def equip_icon(row):
    part = EQUIP_PARTS.get(name_mark(row))
    return part and f"EquipIcon_{part}"


def herb_icon(row):
    kind = HERB_KINDS.get(name_mark(row))
    return kind and f"HerbIcon_{kind}"


def elixir_icon(row):
    elements = row.get("ElementTypes") or []
    if not all(e in make_sprites.ELEMENTS for e in elements):
        return None
    elements = sorted(elements, key=make_sprites.ELEMENTS.index)
    return make_sprites.elixir_name(elements) if elements in make_sprites.elixir_mixes() else None


def material_icon(row):
    kind = row.get("MaterialType")
    return f"MaterialIcon_{kind}" if kind in make_sprites.MATERIAL_KINDS else None


# table, the list its rows sit in, the family rule
TABLES = [("EquipConfig", "EquipItamDatas", equip_icon), ("HerbConfig", "BaseItemList", herb_icon),
          ("ElixirConfig", "BaseItemList", elixir_icon), ("MaterialConfig", "BaseItemList", material_icon)]

ROW_OPEN = "    {"
FIELD = re.compile(r'^      "([^"]+)": ')


def sprite_guid(name):
    return hashlib.md5(name.encode("utf-8")).hexdigest()


def with_icons(text, list_key, icons):
    """The table text with each row's IconAsset line set; `icons` are the GUIDs in row order."""
    lines = text.split("\n")
    out = []
    in_list = False
    row = -1
    pending = None  # index in `out` after which the row's new IconAsset line goes, until it is placed
    for line in lines:
        if line.startswith('  "'):
            in_list = line == f'  "{list_key}": ['
        elif in_list and line == ROW_OPEN:
            row += 1
            pending = None
        elif in_list and row >= 0 and line.startswith("    }") and isinstance(pending, tuple):
            # The row had no IconAsset: add it after its Description (or its last leading key).
            at, = pending
            last_key = not out[at].endswith(",")
            if last_key:
                out[at] += ","
            out.insert(at + 1, f'      "IconAsset": "{icons[row]}"' + ("" if last_key else ","))
            pending = None
        if in_list and row >= 0:
            m = FIELD.match(line)
            if m and m.group(1) == "IconAsset":
                comma = "," if line.endswith(",") else ""
                out.append(f'      "IconAsset": "{icons[row]}"{comma}')
                pending = False
                continue
            if m and m.group(1) in ("Id", "Name", "Description") and pending is not False:
                pending = (len(out),)
        out.append(line)
    if row + 1 != len(icons):
        raise ValueError(f"found {row + 1} rows in the text, {len(icons)} in the table")
    return "\n".join(out)


def main():
    known = {job[0] for job in make_sprites.sprite_jobs()}
    writes = []
    faults = []
    for folder in FOLDERS:
        for table, list_key, rule in TABLES:
            path = os.path.join(ROOT, "content", folder, table + ".json")
            with open(path, encoding="utf-8", newline="") as f:
                text = f.read()
            rows = json.loads(text)[list_key]
            icons = []
            for row in rows:
                name = rule(row)
                if not name or name not in known:
                    faults.append(f"{folder}/{table} row {row.get('Id')}: no icon family for {row.get('Name')!r}")
                    continue
                icons.append(sprite_guid(name))
            if len(icons) != len(rows):
                continue
            try:
                new_text = with_icons(text, list_key, icons)
            except ValueError as e:
                faults.append(f"{folder}/{table}: {e}")
                continue
            # Nothing but IconAsset may differ from what was read.
            before, after = json.loads(text), json.loads(new_text)
            for row, icon in zip(before[list_key], icons):
                row["IconAsset"] = icon
            if before != after:
                faults.append(f"{folder}/{table}: the edit would change more than IconAsset")
                continue
            writes.append((path, text, new_text))
    if faults:
        sys.exit("gen_item_icons: " + "\n  ".join(faults))
    changed = 0
    for path, text, new_text in writes:
        if new_text != text:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(new_text)
            changed += 1
    print(f"gen_item_icons: {len(writes)} tables, {changed} rewritten")


if __name__ == "__main__":
    main()
