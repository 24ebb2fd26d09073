#!/usr/bin/env python3
"""Times orvocli on the largest world against what the machine needs for the same work.

    python3 bench/run.py [--records N] [--runs R] [--only NAME,...]

Builds the tool (RelWithDebInfo, no tests) in build-bench/, writes a world of N
records of each kind and one of N / 4 with bench/genworld.py, and runs each
session below as a whole process, R times, on both. Beside every run of a
session it runs, in the same round, the plain tools that do the least the
session must do: `wc -l` over the files a start-up or a list reads, two `cp`
of the file a store operation rewrites. Every session's output and files are
checked first, so that no figure comes from a command that failed.

Figures are medians over the runs, in milliseconds. A command's own cost is
the median of (session - bare start-up) taken within each round. Peak memory
is the largest resident set of the tool over all its runs on the large world.
"""

import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import genworld  # noqa: E402

WORLD_FILES = ["tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"]
WALK_STEPS = 1000
MIB = 1024 * 1024
KEYS = ["startup", "ilist", "ishow", "icreate", "ipurge", "rlist", "goto", "walk"]


def build():
    """Builds the tool and the process timer; gives their paths."""
    out = os.path.join(ROOT, "build-bench")
    subprocess.run(["cmake", "-S", ROOT, "-B", out, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DORVO_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", out, "-j", str(os.cpu_count() or 2)], check=True,
                   stdout=subprocess.DEVNULL)
    timer = os.path.join(out, "timeproc")
    subprocess.run([os.environ.get("CXX", "c++"), "-O2", "-std=c++20", "-o", timer,
                    os.path.join(HERE, "timeproc.cpp")], check=True)
    return os.path.join(out, "orvocli"), timer


def walk(n):
    """A walk of WALK_STEPS steps from room 0 along the rows of the grid, turning
    south at each row's end; gives the commands and the room it ends in."""
    width = genworld.GRID_WIDTH
    room, heading, commands = 0, 1, []
    while len(commands) < WALK_STEPS:
        col = room % width
        at_end = (heading == 1 and (col == width - 1 or room + 1 >= n)) or (heading == -1 and col == 0)
        if at_end:
            commands.append("south")
            room += width
            heading = -heading
        else:
            commands.append("east" if heading == 1 else "west")
            room += heading
    if room >= n:
        raise SystemExit(f"the world of {n} rooms is too small for the walk")
    return commands, room


class Session:
    """One run of the tool: its input, the files it changes, its check, the
    plain tools that bound it, and the target for its ratio."""

    def __init__(self, key, name, lines, check, changes=(), start=None, limit=None, target=None):
        self.key, self.name, self.check, self.changes = key, name, check, changes
        self.input = "".join(line + "\n" for line in lines + ["quit", "y"])
        self.start = start or {}  # world file -> prepared contents to start from
        self.limit, self.target = limit, target


def sessions(n, prepared):
    last_item = genworld.item_numbers(n)[-1]
    hole = n // 2  # the item number the world leaves free
    steps, walk_end = walk(n)
    far_room = n - 50

    def has_lines(pattern, count):
        return lambda out, d: len(re.findall(pattern, out, re.M)) == count

    def item_file_has(virt, present):
        def check(out, d):
            with open(os.path.join(d, "tobj.obj")) as f:
                return (f"\n#{virt}\n" in f.read()) == present
        return check

    def goto_saved(out, d):
        with open(os.path.join(d, "tzon.zon")) as f:
            zone0 = f.read().split("\n#1\n")[0]
        return "M 0 5 99 0\n" in zone0 and f" {far_room} [{far_room}]\n" in out

    four = ("wc", WORLD_FILES)
    return [
        Session("startup", "start-up and quit", [], lambda out, d: out.endswith("> Are you sure (yes/NO)? \n"),
                limit=four, target=("whole", 3.0)),
        Session("ilist", "ilist", ["ilist"], has_lines(r"^\[\d{4,}\] ", n),
                limit=("wc", ["tobj.obj"]), target=("cost", 4.0)),
        Session("ishow", f"ishow {last_item} (the last item)", [f"ishow {last_item}"],
                lambda out, d: f" i{last_item}" in out),
        Session("icreate", f"icreate {hole}, confirmed", [f"icreate {hole}", "y"], item_file_has(hole, True),
                changes=["tobj.obj"], limit=("cp2", "tobj.obj"), target=("cost", 2.5)),
        Session("ipurge", f"ipurge {hole}, confirmed", [f"ipurge {hole}", "y"], item_file_has(hole, False),
                changes=["tobj.obj"], start={"tobj.obj": prepared}, limit=("cp2", "tobj.obj"),
                target=("cost", 2.5)),
        Session("rlist", "rlist", ["rlist"], has_lines(r"^\[\d{4,}\] ", n),
                limit=("wc", ["twld.wld"]), target=("cost", 4.0)),
        Session("goto", f"goto {far_room} (another zone), changed zone saved",
                ["load mob 5", f"goto {far_room}", "y"], goto_saved, changes=["tzon.zon"],
                limit=("cp2", "tzon.zon"), target=("cost", 2.5)),
        Session("walk", f"walk of {WALK_STEPS} steps", steps,
                lambda out, d: f" {walk_end} [{walk_end}]\n" in out),
    ]


TIMER = None  # the process timer built beside the tool


def run_timed(argv, cwd, stdin_path="/dev/null", stdout_path="/dev/null"):
    """Runs a process; gives its wall time in ms, its peak resident set in bytes and its status."""
    r = subprocess.run([TIMER, stdin_path, stdout_path] + argv, cwd=cwd, check=True,
                       capture_output=True, text=True)
    ms, kib, status = r.stdout.split()
    return float(ms), int(kib) * 1024, int(status)


def run_limit(limit, work):
    kind, what = limit
    if kind == "wc":
        return run_timed(["wc", "-l"] + what, work)[0]
    # Two copies, as a store operation makes: the file into a scratch file and back.
    a = run_timed(["cp", what, "bench-copy-1"], work)[0]
    b = run_timed(["cp", "bench-copy-1", "bench-copy-2"], work)[0]
    return a + b


class World:
    """A generated world: pristine files and a working copy the tool runs in."""

    def __init__(self, base, n):
        self.n = n
        self.pristine = os.path.join(base, f"world-{n}")
        self.work = os.path.join(base, f"work-{n}")
        genworld.generate(self.pristine, n)
        shutil.copytree(self.pristine, self.work)

    def restore(self, session):
        for name in session.changes:
            shutil.copyfile(session.start.get(name, os.path.join(self.pristine, name)),
                            os.path.join(self.work, name))
        # Written pages go to the disk now, not during the next timed run.
        os.sync()


def prepare_purge(binary, world, base):
    """The item file with the free number created, for the purge to delete."""
    hole = world.n // 2
    inp = os.path.join(base, "create.in")
    with open(inp, "w") as f:
        f.write(f"icreate {hole}\ny\nquit\ny\n")
    run_timed([binary], world.work, inp)
    prepared = os.path.join(base, f"tobj-{world.n}-created.obj")
    shutil.move(os.path.join(world.work, "tobj.obj"), prepared)
    shutil.copyfile(os.path.join(world.pristine, "tobj.obj"), os.path.join(world.work, "tobj.obj"))
    return prepared


def check_session(binary, world, s, base):
    world.restore(s)
    inp = os.path.join(base, "check.in")
    with open(inp, "w") as f:
        f.write(s.input)
    # Beside the build, so that it outlives the scratch directory.
    outp = os.path.join(os.path.dirname(binary), "check.out")
    run_timed([binary], world.work, inp, outp)
    with open(outp, encoding="latin-1") as f:
        text = f.read()
    if not s.check(text, world.work):
        raise SystemExit(f"*** session '{s.name}' on {world.n} records did not do its work; "
                         f"its output is in {outp}")


def measure(binary, world, runs, only, base):
    prepared = prepare_purge(binary, world, base)
    all_sessions = sessions(world.n, prepared)
    bare = all_sessions[0]
    chosen = [s for s in all_sessions if not only or s is bare or s.key in only]
    inputs = {}
    for i, s in enumerate(chosen):
        check_session(binary, world, s, base)
        inputs[s.key] = os.path.join(base, f"session-{i}.in")
        with open(inputs[s.key], "w") as f:
            f.write(s.input)
    times = {s.key: [] for s in chosen}
    costs = {s.key: [] for s in chosen}
    limits = {s.key: [] for s in chosen}
    peak = 0
    for _ in range(runs):
        world.restore(bare)
        bare_ms, rss, _ = run_timed([binary], world.work, inputs[bare.key])
        peak = max(peak, rss)
        for s in chosen:
            world.restore(s)
            ms, rss, _ = run_timed([binary], world.work, inputs[s.key]) if s is not bare else (bare_ms, rss, 0)
            peak = max(peak, rss)
            times[s.key].append(ms)
            costs[s.key].append(ms - bare_ms)
            if s.limit:
                os.sync()
                limits[s.key].append(run_limit(s.limit, world.work))
    result = {}
    for s in chosen:
        result[s.key] = {
            "whole": statistics.median(times[s.key]),
            "cost": statistics.median(costs[s.key]) if s is not bare else None,
            "limit": statistics.median(limits[s.key]) if limits[s.key] else None,
            "session": s,
        }
    return result, peak


def ms(value):
    return "—" if value is None else f"{value:.1f}"


def limit_text(s):
    kind, what = s.limit
    return f"wc -l {' '.join(what)}" if kind == "wc" else f"2 × cp {what}"


def report(big, small, peak, n, runs):
    print(f"World of {n} records of each kind ({n // genworld.ROOMS_PER_ZONE} zones); "
          f"medians of {runs} runs, ms.\n")
    print("| session | whole process | own cost | limit | limit work | ratio | target | "
          f"growth {n // 4} → {n} |")
    print("|---|---|---|---|---|---|---|---|")
    missed = []
    for key, r in big.items():
        s = r["session"]
        cost = r["cost"]
        ratio, target = "", ""
        if s.limit and r["limit"]:
            measured = r["whole"] if s.target[0] == "whole" else cost
            value = measured / r["limit"]
            ratio = f"{value:.2f}×"
            target = f"≤ {s.target[1]}× ({'whole process' if s.target[0] == 'whole' else 'own cost'})"
            if value > s.target[1]:
                missed.append(s.name)
        own = r["whole"] if cost is None else cost
        small_own = small[key]["whole"] if cost is None else small[key]["cost"]
        growth = f"{small_own:.1f} → {own:.1f}"
        if small_own > 0.5 and own > 0:
            growth += f" (n^{math.log(own / small_own) / math.log(4):.2f})"
        cells = [s.name, ms(r["whole"]), ms(cost), ms(r["limit"]),
                 limit_text(s) if s.limit else "—", ratio or "—", target or "—", growth]
        print("| " + " | ".join(cells) + " |")
    print(f"\nPeak resident memory of the tool on the large world: {peak / MIB:.1f} MiB "
          f"(target < 16 MiB).")
    if peak >= 16 * MIB:
        missed.append("peak memory")
    print("Every ratio meets its target." if not missed else "Missed: " + ", ".join(missed))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--records", type=int, default=32000)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--only", default="", help="comma-separated sessions: " + ", ".join(KEYS))
    args = parser.parse_args()
    only = [o for o in args.only.split(",") if o]
    global TIMER
    binary, TIMER = build()
    base = tempfile.mkdtemp(prefix="orvo-bench-")
    try:
        big_world = World(base, args.records)
        small_world = World(base, args.records // 4)
        big, peak = measure(binary, big_world, args.runs, only, base)
        small, _ = measure(binary, small_world, args.runs, only, base)
        report(big, small, peak, args.records, args.runs)
    finally:
        shutil.rmtree(base)


if __name__ == "__main__":
    main()
