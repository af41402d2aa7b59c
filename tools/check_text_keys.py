#!/usr/bin/env python3
"""Every text key the code asks for is in both script dictionaries.

Usage: python3 tools/check_text_keys.py [ROOT]
Scans the C++ sources of framework/, game/, services/ and debug/ for key literals ("[Unit.hash]" or
"[Unit.Scope.hash]", 32 hex digits) and fails naming each key, with the file and line that asks for it, that
a dictionary lacks. A key shown as it stands would reach the player as raw brackets."""
import os
import re
import sys
import xml.etree.ElementTree as ET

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
    if missing:
        print(f"{len(missing)} text keys missing")
        return 1
    print("every text key the code asks for is in both dictionaries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
