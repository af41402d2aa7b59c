#!/usr/bin/env python3
"""Which game feature folders include which: compared with the recorded list in game/links.txt, so that a
new link between features shows in review. game/common includes no other game folder; nothing below the
journey commands includes them.

    tools/check_links.py           check (exit 1 naming what changed)
    tools/check_links.py --write   record the links as they are now
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "game")
RECORD = os.path.join(GAME, "links.txt")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
BELOW_JOURNEYS = ("engine", "framework", "config", "game", "services", "debug")


def sources(top):
    for base, _, files in os.walk(top):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, ROOT), INCLUDE.findall(f.read())


def links():
    found = {}
    for path, includes in sources(GAME):
        parts = path.split(os.sep)
        if len(parts) < 3:
            continue  # the feature list at the game's root names every feature
        folder = parts[1]
        found.setdefault(folder, set())
        for inc in includes:
            bits = inc.split("/")
            if len(bits) >= 3 and bits[0] == "game" and bits[1] != folder:
                found[folder].add(bits[1])
    return found


def render(found):
    lines = ["# Which game feature folders include which (tools/check_links.py --write records it)."]
    for folder in sorted(found):
        lines.append(f"{folder}: {' '.join(sorted(found[folder]))}".rstrip())
    return "\n".join(lines) + "\n"


def parse(text):
    recorded = {}
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        folder, _, rest = line.partition(":")
        recorded[folder.strip()] = set(rest.split())
    return recorded


def main():
    found = links()
    errors = []
    for inc in sorted(found.get("common", ())):
        errors.append(f"game/common includes game/{inc}: the common helpers include no other game folder")
    for top in BELOW_JOURNEYS:
        for path, includes in sources(os.path.join(ROOT, top)):
            for inc in includes:
                if inc.startswith("journeys/"):
                    errors.append(f"{path} includes {inc}: only the executable links the journey commands")
    if "--write" in sys.argv[1:]:
        with open(RECORD, "w", encoding="utf-8") as f:
            f.write(render(found))
    else:
        try:
            with open(RECORD, encoding="utf-8") as f:
                recorded = parse(f.read())
        except OSError as e:
            errors.append(f"cannot read {RECORD}: {e}")
            recorded = found
        for folder in sorted(set(found) | set(recorded)):
            now, was = found.get(folder, set()), recorded.get(folder, set())
            for new in sorted(now - was):
                errors.append(f"new link: game/{folder} includes game/{new} (record it with tools/check_links.py --write)")
            for gone in sorted(was - now):
                errors.append(f"link gone: game/{folder} no longer includes game/{gone} (tools/check_links.py --write)")
    for e in errors:
        print(e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
