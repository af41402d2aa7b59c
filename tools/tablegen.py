"""Writes a generated table in both language sets: content/config/<name>.json as authored (Simplified) and
content/config-foreign/<name>.json, the same text through opencc s2tw and the shared mends (traditional.py)."""
import json
import os

from traditional import to_traditional


def dump(table):
    return json.dumps(table, ensure_ascii=False, indent=2) + "\n"


def write_table(root, name, table, foreign_table=None, fix_foreign=None):
    """`foreign_table` stands for the Traditional set when it differs before conversion (language-specific
    references); `fix_foreign` mends the converted text."""
    foreign = to_traditional(dump(table if foreign_table is None else foreign_table))
    if fix_foreign:
        foreign = fix_foreign(foreign)
    for folder, text in (("config", dump(table)), ("config-foreign", foreign)):
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        with open(os.path.join(root, folder, name + ".json"), "w", encoding="utf-8") as fh:
            fh.write(text)
