#!/usr/bin/env python3
"""Every text key the code asks for is in both script dictionaries, and no Traditional text holds a form the
conversion is known to get wrong.

Usage: python3 tools/check_text_keys.py [ROOT]
Scans the C++ sources of framework/, game/, services/ and debug/ for key literals ("[Unit.hash]" or
"[Unit.Scope.hash]", 32 hex digits) and fails naming each key, with the file and line that asks for it, that
a dictionary lacks. A key shown as it stands would reach the player as raw brackets.
Then reads every Traditional text (the tables of content/config-foreign, the Traditional dictionaries and
event graphs) and fails naming the file and line of each wrong form of tools/traditional.py that stands
there: a text written by hand, or a generator that converts without the mends."""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from traditional import wrong_forms  # noqa: E402

KEY = re.compile(r'"(\[[A-Za-z_][A-Za-z0-9_]*(?:\.[A-Za-z0-9_]+)*\.[0-9a-f]{32}\])"')
FOLDERS = ("framework", "game", "services", "debug")
LANGUAGES = ("ChineseSimplified", "ChineseTraditional")


def dictionary(root, language):
    path = os.path.join(root, "content", "localization", language, "LocalizationScriptDictionary.xml")
    return {e.get("Key") for e in ET.parse(path).getroot().iter("String")}


def asked(root):
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        for key in KEY.findall(line):
                            yield key, os.path.relpath(path, root), number


def traditional_files(root):
    folders = [os.path.join(root, "content", "config-foreign"),
               os.path.join(root, "content", "localization", "ChineseTraditional"),
               os.path.join(root, "content", "events", "ChineseTraditional")]
    for folder in folders:
        for base, _, files in os.walk(folder):
            for name in sorted(files):
                if name.endswith((".json", ".xml")):
                    yield os.path.join(base, name)


def misread(root):
    for path in traditional_files(root):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                for wrong, right in wrong_forms(line):
                    yield f"{os.path.relpath(path, root)}:{number}: \"{wrong}\" should read \"{right}\""


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    known = {language: dictionary(root, language) for language in LANGUAGES}
    missing = []
    for key, path, number in asked(root):
        for language in LANGUAGES:
            if key not in known[language]:
                missing.append(f"{path}:{number}: {key} is not in the {language} dictionary")
    for line in missing:
        print(line)
    wrong = list(misread(root))
    for line in wrong:
        print(line)
    if missing:
        print(f"{len(missing)} text keys missing")
    if wrong:
        print(f"{len(wrong)} wrong Traditional forms (tools/traditional.py mends them; regenerate or mend by hand)")
    if missing or wrong:
        return 1
    print("every text key the code asks for is in both dictionaries; no Traditional text holds a mended wrong form")
    return 0


if __name__ == "__main__":
    sys.exit(main())
