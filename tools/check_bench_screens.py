#!/usr/bin/env python3
"""Lists the forms the journeys open that bench/FrameDrawBench never shows.

Every journey of tests/road/*.cmake is played (its scripts in turn on one fresh data folder, as CTest
plays it) with `call log-forms` first, which logs each form the first time it is open. The forms the
frame benchmark's road shows are read from its script: the forms its paths name, the forms its commands
open. Prints the forms no kept screen of the benchmark shows, each with the journeys that reach it, and
exits 1 when there is one.

Usage: tools/check_bench_screens.py [--build DIR] [--jobs N] [--only NAME,...] [--keep DIR]
Journeys that need the testers' tools (--debug-tools) are left out: a player never reaches them. Every
other form the code registers must be on a screen of the benchmark too, but those that nothing opens.
"""
import argparse
import concurrent.futures
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROAD = os.path.join(ROOT, "tests", "road")
BENCH = os.path.join(ROOT, "bench", "FrameDrawBench.cpp")

# The benchmark's own commands and the form each opens (its road's paths name the others).
BENCH_COMMAND_FORMS = {
    "bench-open-roam-choose": ["RoamChoose"],
    "bench-open-roam": ["RoamPanel"],
    "bench-altitude": ["Altitude"],
    "bench-archery": ["ArcheryPanel"],
    "bench-ad-offer": ["ADPanel"],
    "bench-mail": ["MailBox"],
    "bench-good-games": ["GoodGameRec"],
    "bench-cloud-trial": ["CloudGame_5"],
    "bench-inspiration": ["InspirationPanel"],
    "bench-achievements": ["AchieveWnd"],
    "bench-learn-xinfa": ["LearnXinfaPanel"],
    "bench-speedup": ["SpeedUpPanel"],
    "bench-achieve-tip": ["AchieveTip"],
    "bench-batch-use": ["BatchUsePanel"],
    "bench-box-tip": ["RewardBoxTip"],
    "bench-select-mat": ["SelectMatPanel"],
}
BENCH_OPEN_FORMS = {"Fishing": "FishingPanel", "Dance": "DancePanel"}
# The navigation bar's buttons and the window each brings.
NAVIGATION_FORMS = {
    "ChangePanel/btnPanel/btnPractice": "PracticeWnd",
    "ChangePanel/btnPanel/btnMain": "MainWnd",
    "ChangePanel/btnPanel/btnMission": "MissionWnd",
    "ChangePanel/btnPanel/btnSect": "SectWnd",
    "ChangePanel/btnPanel/btnSocial": "SocialWnd",
    "ChangePanel/UpBtn/Shop": "ShopPanel",
    "ChangePanel/UpBtn/Home": "HomeWnd",
    "ChangePanel/UpBtn/Sacrifice": "SacrificeWnd",
    "ChangePanel/UpBtn/Hang": "HangPanel",
    "ChangePanel/UpBtn/ArcheryEnter": "Altitude",
}
BENCH_CARD_FORMS = {"lib": "CardLib", "field": "CardBattleField", "deck": "ChooseCardPanel",
                    "battle": "CardBattlePanel"}
# Forms that stand on the main screen the benchmark keeps ("main") without a path of the road naming them.
MAIN_SCREEN_FORMS = ["MainWnd", "PlayerStatusWnd", "ChangePanel", "EnvironmentWnd", "AirBag", "DynamicWnd"]
# Forms that draw nothing of their own (the masks over a phone's notch and a wide screen's sides).
NO_SCREEN_FORMS = ["IOSMask", "WideScreenMask"]
# Registered forms that nothing in the game opens: the effect overlay (its anchors are asked for by message
# only), the dragon-boat festival's form and the stand-alone sect search animation.
NEVER_OPENED_FORMS = ["EffectWnd", "FesDragonBoatPanel", "FindSectAni"]


def registered_forms():
    """Every form class the code registers (UIFormType::Register<Name>)."""
    names = set()
    for top in ("game", "framework", "services"):
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if name.endswith(".cpp"):
                    text = open(os.path.join(folder, name), encoding="utf-8", errors="replace").read()
                    for found in re.finditer(r"UIFormType::Register<(?:\w+::)*(\w+)>\(\)", text):
                        names.add(found.group(1))
    return names


def parse_journeys():
    """(name, [scripts], between or None, [args]) for each halvoran_journey call of the road lists."""
    journeys = []
    for list_file in sorted(f for f in os.listdir(ROAD) if f.endswith(".cmake")):
        text = open(os.path.join(ROAD, list_file), encoding="utf-8").read()
        text = re.sub(r"#[^\n]*", "", text)
        for call in re.finditer(r"halvoran_journey\((.*?)\)\s*(?:\n|$)", text, re.S):
            words = shlex.split(call.group(1))
            name, scripts, between, args = words[0], [words[1]], None, []
            mode = None
            for word in words[2:]:
                if word in ("THEN", "BETWEEN", "ARGS"):
                    mode = word
                elif mode == "THEN":
                    scripts.append(word)
                elif mode == "BETWEEN":
                    between = word
                elif mode == "ARGS":
                    args.append(word)
            journeys.append((name, scripts, between, args))
    return journeys


def play(journey, program, work, keep):
    """The forms one journey opens, and its failure (or None)."""
    name, scripts, between, args = journey
    data = os.path.join(work, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    forms, fault = [], None
    for i, script in enumerate(scripts):
        if i == 1 and between:
            subprocess.run(between, shell=True, cwd=data, check=False)
        wrapper = os.path.join(work, "road", f"form-log-{name}-{i}.script")
        with open(wrapper, "w", encoding="utf-8") as out:
            out.write(f"call log-forms\ninclude {script}\n")
        run = subprocess.run([program, "--headless", *args, "--data-dir", data, "--script", wrapper],
                             cwd=data, capture_output=True, text=True, errors="replace", timeout=1500)
        for line in run.stdout.splitlines() + run.stderr.splitlines():
            found = re.search(r"form-log: opened (\S+)", line)
            if found:
                forms.append(found.group(1).split(".")[-1])
        if run.returncode != 0:
            fault = f"{script} ended with {run.returncode}"
            break
    if not keep:
        shutil.rmtree(data, ignore_errors=True)
    return forms, fault


def bench_forms():
    """The forms the benchmark's kept screens show."""
    source = open(BENCH, encoding="utf-8").read()
    road = re.search(r'kRoad = R"\((.*?)\)";', source, re.S)
    if not road:
        sys.exit(f"check_bench_screens: no road script in {BENCH}")
    shown, pending = set(MAIN_SCREEN_FORMS), set()
    for line in road.group(1).splitlines():
        words = line.split()
        if not words:
            continue
        for path in re.findall(r"UI/Root/([A-Za-z0-9_/]+)", line):
            pending.add(path.split("/")[0])
            for button, form in NAVIGATION_FORMS.items():
                if path.startswith(button):
                    pending.add(form)
        if words[0] == "call" and len(words) > 1:
            command = words[1]
            if command == "bench-keep":
                shown |= pending
                pending = set()
            elif command == "bench-open" and len(words) > 2:
                pending.add(BENCH_OPEN_FORMS.get(words[2], words[2]))
            elif command == "bench-form" and len(words) > 2:
                pending.add(words[2])
            elif command == "bench-open-card" and len(words) > 2 and words[2] in BENCH_CARD_FORMS:
                pending.add(BENCH_CARD_FORMS[words[2]])
            else:
                pending.update(BENCH_COMMAND_FORMS.get(command, []))
    return shown


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--jobs", type=int, default=3, help="journeys played side by side (each draws on two "
                                                             "threads)")
    parser.add_argument("--only", default="", help="comma-separated journey names")
    parser.add_argument("--keep", default="", help="a folder to play in and keep (default: a temporary one)")
    opts = parser.parse_args()
    program = os.path.join(opts.build, "app", "halvoran")
    if not os.access(program, os.X_OK):
        sys.exit(f"check_bench_screens: no game at {program}; build the target halvoran first")

    journeys = [j for j in parse_journeys() if "--debug-tools" not in j[3]]
    if opts.only:
        wanted = set(opts.only.split(","))
        journeys = [j for j in journeys if j[0] in wanted]
    work = opts.keep or tempfile.mkdtemp(prefix="bench-screens-")
    # The scripts include their parts from beside them: the wrappers live in a copy of the road folder.
    shutil.copytree(ROAD, os.path.join(work, "road"), dirs_exist_ok=True)

    reached, faults = {}, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opts.jobs)) as pool:
        futures = {pool.submit(play, j, program, work, bool(opts.keep)): j[0] for j in journeys}
        for future in concurrent.futures.as_completed(futures):
            name = futures[future]
            try:
                forms, fault = future.result()
            except subprocess.TimeoutExpired:
                forms, fault = [], "timed out"
            for form in forms:
                reached.setdefault(form, set()).add(name)
            if fault:
                faults.append(f"{name}: {fault}")
    if not opts.keep:
        shutil.rmtree(work, ignore_errors=True)

    shown = bench_forms()
    missing = sorted(f for f in reached if f not in shown and f not in NO_SCREEN_FORMS)
    # Forms a player reaches that no journey opens (a partner's dual cultivation, the offline reward with the
    # network time at hand, ...) count too, when the whole road list was played.
    unplayed = [] if opts.only else sorted(
        f for f in registered_forms()
        if f not in reached and f not in shown and f not in NO_SCREEN_FORMS and f not in NEVER_OPENED_FORMS)
    print(f"{len(journeys)} journeys played, {len(reached)} forms opened, {len(shown)} forms on the "
          f"benchmark's screens")
    for fault in sorted(faults):
        print(f"journey failed (its forms up to there are counted): {fault}")
    if missing:
        print(f"{len(missing)} forms a journey opens that no screen of bench/FrameDrawBench shows:")
        for form in missing:
            names = sorted(reached[form])
            more = f" and {len(names) - 4} more" if len(names) > 4 else ""
            print(f"  {form}  ({', '.join(names[:4])}{more})")
    if unplayed:
        print(f"{len(unplayed)} registered forms that neither a journey nor bench/FrameDrawBench shows:")
        for form in unplayed:
            print(f"  {form}")
    if missing or unplayed:
        return 1
    print("every form a journey opens, and every other form a player can reach, is on a screen of "
          "bench/FrameDrawBench")
    return 0


if __name__ == "__main__":
    sys.exit(main())
