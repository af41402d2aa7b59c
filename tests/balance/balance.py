#!/usr/bin/env python3
"""The balance check: lives played by the game's headless player, one program run per seed and style, and
their figures as a table.

    tests/balance/balance.py --seeds 1-20 --years 500          # the table, by hand
    tests/balance/balance.py --seeds 7 --years 500 --check     # one seed's goals (CI)
    tests/balance/balance.py --replay 7 --years 300            # one seed twice: the same saved life

Each run is `halvoran --headless --seed N --script play.script` in its own data folder under --out; the
script begins a life (start.part) and hands it to the player (`call balance-play YEARS STYLE TAPS`). An
engaged player taps to practise; a waiting one does the same but never taps, so it shows what the years
alone bring. The goals are checked on the engaged life; the waiting one must not reach level 1 sooner.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# A life that stands still is stopped after this long.
RUN_SECONDS = 900
ROOT = os.path.dirname(os.path.dirname(HERE))

# Fields of the saved life that hold the wall clock (or what is drawn from it), which two replays of one
# run may not share.
STAMPS = {"leftTime", "lastWatchExpAdTime", "lastUpdatCardRelativeTime", "lastRefreshWinCountTime",
          "fesDBMisLastRefreshTime", "doingMission", "doingSectMission", "sectId"}


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            seeds.extend(range(int(lo), int(hi) + 1))
        elif part:
            seeds.append(int(part))
    return seeds


def run_life(halvoran, out, seed, style, years, taps, extra=""):
    folder = os.path.join(out, "seed-%d-%s" % (seed, style))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    script = os.path.join(folder, "play.script")
    with open(script, "w", encoding="utf-8") as fh:
        fh.write("include %s\n" % os.path.join(HERE, "start.part"))
        fh.write("call balance-play %g %s %d\n" % (years, style, taps))
        fh.write("call balance-report %s\n" % os.path.join(folder, "figures.json"))
        fh.write(extra)
        fh.write("quit\n")
    with open(os.path.join(folder, "run.log"), "w", encoding="utf-8") as log:
        try:
            code = subprocess.call([halvoran, "--headless", "--seed", str(seed), "--data-dir",
                                    os.path.join(folder, "data"), "--script", script],
                                   stdout=log, stderr=subprocess.STDOUT, cwd=folder, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            log.write("balance: the run took longer than %d s and was stopped\n" % RUN_SECONDS)
            code = -1
    figures = None
    path = os.path.join(folder, "figures.json")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            figures = json.load(fh)
    return {"seed": seed, "style": style, "code": code, "figures": figures, "folder": folder}


def level_year(f, level):
    years = f["levelYear"]
    return years[level] if len(years) > level else None


def exp_at(f, year):
    values = f["expPerYearEveryTen"]
    i = year // 10
    return values[i] if i < len(values) else None


def goals(engaged, waiting):
    """The goals of one seed: name -> (held, what was seen)."""
    f = engaged
    out = {}
    l1, l2, l3 = level_year(f, 1), level_year(f, 2), level_year(f, 3)
    out["level 1 before the life ends"] = (l1 is not None, l1)
    out["level 2 within 200 years"] = (l2 is not None and l2 <= 200, l2)
    if f["yearsAsked"] >= 500:
        out["level 3 within 500 years"] = (l3 is not None and l3 <= 500, l3)
    least = f["leastExpPerYearAfterArt"]
    out["experience every year after the first art"] = (f["firstArtYear"] >= 0 and least > 0, least)
    libs = f["librariesBy200"]
    out["3 events of 2 libraries in 200 years"] = (f["eventsBy200"] >= 3 and len(libs) >= 2,
                                                   "%d of %s" % (f["eventsBy200"], "/".join(libs)))
    out["a full bag blocks a claim 30 years at most"] = (f["longestClaimBlock"] <= 30, f["longestClaimBlock"])
    if waiting is not None:
        w1 = level_year(waiting, 1)
        out["waiting reaches level 1 no sooner"] = (w1 is None or l1 is None or w1 >= l1, w1)
    return out


def fmt(v):
    if v is None:
        return "-"
    if isinstance(v, float):
        return "%.0f" % v if abs(v) >= 10 or v == int(v) else "%.1f" % v
    return str(v)


def materials(f):
    parts = []
    for name, sources in sorted(f["materialSources"].items()):
        parts.append("%s %s" % (name, " ".join("%s:%d" % kv for kv in sorted(sources.items()))))
    return "; ".join(parts) or "-"


def table(results, years):
    rows = []
    head = ["seed", "L1", "L2", "L3", "died", "exp/yr least", "@100", "@200", "@%d" % years, "wait L1",
            "events<=200", "events", "battles", "bag", "claim block", "missions", "idle", "room", "studies",
            "materials"]
    for seed in sorted(results):
        e, w = results[seed].get("engaged"), results[seed].get("waiting")
        if not e:
            rows.append([str(seed)] + ["(no figures)"] + [""] * (len(head) - 2))
            continue
        rows.append([str(seed), fmt(level_year(e, 1)), fmt(level_year(e, 2)), fmt(level_year(e, 3)),
                     fmt(e["deathAge"]) if e["died"] else "-", fmt(e["leastExpPerYearAfterArt"]),
                     fmt(exp_at(e, 100)), fmt(exp_at(e, 200)), fmt(exp_at(e, years - 1)),
                     fmt(level_year(w, 1)) if w else "?",
                     "%d/%d" % (e["eventsBy200"], len(e["librariesBy200"])),
                     " ".join("%s:%d" % kv for kv in sorted(e["eventsByLibrary"].items())) or "-",
                     str(e["battles"]), "%d/%d" % (e["bagMostUsed"], e["bagSlots"]), fmt(e["longestClaimBlock"]),
                     "%d/%d" % (e["missionsClaimed"], e["missionsStarted"]), str(e["idleClaims"]),
                     str(e["powerRoomClaims"]), str(e["studies"]), materials(e)])
    widths = [max(len(r[i]) for r in rows + [head]) for i in range(len(head) - 1)]
    lines = [" | ".join(h.ljust(w) for h, w in zip(head[:-1], widths)) + " | " + head[-1]]
    lines.append("-|-".join("-" * w for w in widths) + "-|-" + "-" * 9)
    for r in rows:
        lines.append(" | ".join(c.ljust(w) for c, w in zip(r[:-1], widths)) + " | " + r[-1])
    return "\n".join(lines)


def flatten(tree, path, out):
    if isinstance(tree, dict):
        for k, v in tree.items():
            if k in STAMPS:
                continue
            flatten(v, path + "/" + k, out)
    elif isinstance(tree, list):
        for i, v in enumerate(tree):
            flatten(v, "%s[%d]" % (path, i), out)
    else:
        out[path] = tree


def replay(args, halvoran):
    seed = args.replay
    lives = []
    for n in (1, 2):
        out = os.path.join(args.out, "replay-%d" % n)
        life = run_life(halvoran, out, seed, "engaged", args.years, args.taps,
                        "call write-life %s\n" % os.path.join(out, "life.json"))
        if life["code"] != 0 or not life["figures"]:
            print("replay: run %d of seed %d failed; see %s/run.log" % (n, seed, life["folder"]))
            return 1
        with open(os.path.join(out, "life.json"), encoding="utf-8") as fh:
            flat = {}
            flatten(json.load(fh), "", flat)
            lives.append(flat)
    a, b = lives
    differ = sorted(k for k in set(a) | set(b) if a.get(k) != b.get(k))
    if differ:
        print("replay: seed %d gave two lives; %d fields differ, the first:" % (seed, len(differ)))
        for k in differ[:40]:
            print("  %s: %r / %r" % (k, a.get(k), b.get(k)))
        return 1
    print("replay: seed %d over %g years gave the same saved life twice (%d fields)" % (seed, args.years, len(a)))
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--halvoran", default=os.path.join(ROOT, "build", "app", "halvoran"))
    p.add_argument("--seeds", default="1-20")
    p.add_argument("--years", type=float, default=500)
    p.add_argument("--taps", type=int, default=6, help="practice taps in a game year of the engaged player")
    p.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    p.add_argument("--out", default=os.path.join(ROOT, "build", "balance"))
    p.add_argument("--check", action="store_true", help="fail unless every seed meets its goals")
    p.add_argument("--no-waiting", action="store_true", help="play only the engaged lives")
    p.add_argument("--json", help="write every life's figures to this file")
    p.add_argument("--replay", type=int, help="play this seed twice and compare the saved lives")
    args = p.parse_args()
    halvoran = os.path.abspath(args.halvoran)
    if not os.access(halvoran, os.X_OK):
        print("balance: no game at %s (build it, or name it with --halvoran)" % halvoran)
        return 2
    args.out = os.path.abspath(args.out)
    if args.replay is not None:
        return replay(args, halvoran)

    seeds = parse_seeds(args.seeds)
    styles = ["engaged"] + ([] if args.no_waiting else ["waiting"])
    results = {s: {} for s in seeds}
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [pool.submit(run_life, halvoran, args.out, s, st, args.years, args.taps) for s in seeds for st in styles]
        for job in concurrent.futures.as_completed(jobs):
            r = job.result()
            if r["code"] != 0 or not r["figures"]:
                failed.append(r)
            if r["figures"]:
                results[r["seed"]][r["style"]] = r["figures"]
    years = int(args.years)
    print(table(results, years))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as fh:
            json.dump(results, fh, ensure_ascii=False, indent=1)

    # The goals, seed by seed, then how many seeds met each.
    met = {}
    bad = []
    for seed in seeds:
        e = results[seed].get("engaged")
        if not e:
            bad.append("seed %d: no figures" % seed)
            continue
        for name, (held, seen) in goals(e, results[seed].get("waiting")).items():
            met.setdefault(name, []).append(held)
            if not held:
                bad.append("seed %d: %s (saw %s)" % (seed, name, fmt(seen)))
    print()
    for name, held in met.items():
        print("%-45s %d of %d seeds" % (name, sum(held), len(held)))
    for r in failed:
        print("balance: seed %d (%s) did not play through: see %s/run.log" % (r["seed"], r["style"], r["folder"]))
    if args.check and (bad or failed):
        print()
        print("\n".join(bad))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
