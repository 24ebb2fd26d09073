#!/usr/bin/env python3
"""Times orvocli on the largest world against what the machine needs for the same work.

    python3 bench/run.py [--records N] [--runs R] [--only KEY,...] [--tool PATH]

Builds the tool (RelWithDebInfo, no tests) and a small process timer in
build-bench/, writes a world of N records of each kind and one of N / 4 with
bench/genworld.py, and runs each session below as a whole process, R times, on
both. Beside every run of a session it runs, in the same round, the plain
tools that do the least the session must do: `wc -l` over the files a
start-up or a list reads, two `cp` of the file a store operation rewrites;
then the same tools on empty files, which is what starting them costs. The
same start-up and walk also run on worlds whose rooms all lie in one
zone, the largest zone there can be. Every session's output and files are
checked first, so that no figure comes from a command that failed.

Figures are medians over the runs, in milliseconds. A command's own cost is
the median of (session - bare start-up) taken within each round. Growth is
the exponent k in cost ~ n^k between the two sizes. Each session's peak
memory is its largest resident set over its runs on the large world; the
shared objects a plain start loads are those the dynamic loader names.
"""

import argparse
import math
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import genworld  # noqa: E402

WORLD_FILES = ["tobj.obj", "tmob.mob", "twld.wld", "tzon.zon"]
WALK_STEPS = 1000
MIB = 1024 * 1024
NOISE_MS = 1.0  # costs below this are lost in the variation between runs
MAX_GROWTH = 1.15  # the exponent that still counts as linear, given that variation
STORE_RATIO = 1.5  # a store operation's own cost against two copies of its file
PEAK_LIMIT = 8 * MIB  # the most memory a session (not a mode) may take
KEYS = ["startup", "ilist", "ishow", "icreate", "ipurge", "rlist", "goto", "changed", "walk",
        "check", "map", "onezone"]
TIMER = None  # the process timer built beside the tool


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


def run_timed(argv, cwd, stdin_path="/dev/null", stdout_path="/dev/null"):
    """Runs a process; gives its wall time in ms and its peak resident set in bytes."""
    r = subprocess.run([TIMER, stdin_path, stdout_path] + argv, cwd=cwd, check=True,
                       capture_output=True, text=True)
    ms, kib, _ = r.stdout.split()
    return float(ms), int(kib) * 1024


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

    def __init__(self, key, name, lines, check, changes=(), start=None, limit=None, target=None,
                 args=()):
        self.key, self.name, self.check, self.changes = key, name, check, changes
        # A command-line mode takes no input; a session ends with quit.
        self.args = list(args)
        self.input = "" if args else "".join(line + "\n" for line in lines + ["quit", "y"])
        self.start = start or {}  # world file -> prepared contents to start from
        self.limit, self.target = limit, target  # target: (what is compared, greatest ratio)


def sessions(world):
    n = world.n
    last_item = genworld.item_numbers(n)[-1]
    hole = n // 2  # the item number the world leaves free
    steps, walk_end = walk(n)
    far_room = n - 50
    map_zone = 5 if n // world.zone_size > 5 else 0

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

    return [
        Session("startup", "start-up and quit", [],
                lambda out, d: out.endswith("> Are you sure (yes/NO)? \n"),
                limit=("wc", WORLD_FILES), target=("whole", 1.5)),
        Session("ilist", "ilist", ["ilist"], has_lines(r"^\[\d{4,}\] ", n),
                limit=("wc", ["tobj.obj"]), target=("cost", 4.0)),
        Session("ishow", f"ishow {last_item} (the last item)", [f"ishow {last_item}"],
                lambda out, d: f" i{last_item}" in out),
        Session("icreate", f"icreate {hole}, confirmed", [f"icreate {hole}", "y"],
                item_file_has(hole, True), changes=["tobj.obj"], limit=("cp2", "tobj.obj"),
                target=("cost", STORE_RATIO)),
        Session("ipurge", f"ipurge {hole}, confirmed", [f"ipurge {hole}", "y"],
                item_file_has(hole, False), changes=["tobj.obj"],
                start={"tobj.obj": world.created}, limit=("cp2", "tobj.obj"),
                target=("cost", STORE_RATIO)),
        Session("rlist", "rlist", ["rlist"], has_lines(r"^\[\d{4,}\] ", n),
                limit=("wc", ["twld.wld"]), target=("cost", 4.0)),
        Session("goto", f"goto {far_room} (another zone), changed zone saved",
                ["load mob 5", f"goto {far_room}", "y"], goto_saved, changes=["tzon.zon"],
                limit=("cp2", "tzon.zon"), target=("cost", STORE_RATIO)),
        Session("changed", f"icreate {hole}, then ilist", [f"icreate {hole}", "y", "ilist"],
                has_lines(r"^\[\d{4,}\] ", n + 1), changes=["tobj.obj"]),
        Session("walk", f"walk of {WALK_STEPS} steps", steps,
                lambda out, d: f" {walk_end} [{walk_end}]\n" in out),
        Session("check", "orvocli check", [],
                lambda out, d: re.search(r"^\d+ errors?, \d+ warnings?\n\Z", out, re.M) is not None,
                limit=("wc", WORLD_FILES), target=("whole", 5.0), args=["check"]),
        Session("map", f"orvocli map -T svg {map_zone} (a zone of {world.zone_size} rooms)", [],
                lambda out, d: out.count('class="node"') > world.zone_size // 2,
                args=["map", "-T", "svg", str(map_zone)]),
    ]


def run_limit(limit, work, empty=False):
    """Times the limit's plain tools; with `empty`, on empty files instead, which
    leaves what starting the tools costs."""
    kind, what = limit
    if empty:
        open(os.path.join(work, "bench-empty"), "w").close()
    if kind == "wc":
        return run_timed(["wc", "-l"] + (["bench-empty"] * len(what) if empty else what), work)[0]
    # Two copies, as a store operation makes: the file over an old scratch file,
    # and that over an old copy of the file.
    source = "bench-empty" if empty else what
    for name in ["bench-copy-1", "bench-copy-2"]:
        shutil.copyfile(os.path.join(work, source), os.path.join(work, name))
    os.sync()
    a = run_timed(["cp", source, "bench-copy-1"], work)[0]
    b = run_timed(["cp", "bench-copy-1", "bench-copy-2"], work)[0]
    return a + b


class World:
    """A generated world: pristine files and a working copy the tool runs in."""

    def __init__(self, base, n, zone_size):
        self.n, self.zone_size = n, zone_size
        self.pristine = os.path.join(base, f"world-{n}-{zone_size}")
        self.work = os.path.join(base, f"work-{n}-{zone_size}")
        self.created = os.path.join(base, f"tobj-{n}-{zone_size}-created.obj")
        genworld.generate(self.pristine, n, zone_size)
        shutil.copytree(self.pristine, self.work)

    def restore(self, session):
        for name in session.changes:
            shutil.copyfile(session.start.get(name, os.path.join(self.pristine, name)),
                            os.path.join(self.work, name))
        # Written pages go to the disk now, not during the next timed run.
        os.sync()

    def prepare_created(self, binary, base):
        """The item file with the free number created, for the purge to delete."""
        inp = os.path.join(base, "create.in")
        with open(inp, "w") as f:
            f.write(f"icreate {self.n // 2}\ny\nquit\ny\n")
        run_timed([binary], self.work, inp)
        shutil.move(os.path.join(self.work, "tobj.obj"), self.created)
        shutil.copyfile(os.path.join(self.pristine, "tobj.obj"), os.path.join(self.work, "tobj.obj"))


def check_session(binary, world, s, base):
    world.restore(s)
    inp = os.path.join(base, "check.in")
    with open(inp, "w") as f:
        f.write(s.input)
    # Beside the build, so that it outlives the scratch directory.
    outp = os.path.join(os.path.dirname(binary), "check.out")
    run_timed([binary] + s.args, world.work, inp, outp)
    with open(outp, encoding="latin-1") as f:
        text = f.read()
    if not s.check(text, world.work):
        raise SystemExit(f"*** session '{s.name}' on {world.n} records did not do its work; "
                         f"its output is in {outp}")


def measure(binary, world, runs, keys, base):
    """Gives, per session key, its median figures and its peak resident set."""
    if "ipurge" in keys:
        world.prepare_created(binary, base)
    chosen = [s for s in sessions(world) if s.key in keys or s.key == "startup"]
    bare = chosen[0]
    inputs = {}
    for s in chosen:
        check_session(binary, world, s, base)
        inputs[s.key] = os.path.join(base, f"{s.key}.in")
        with open(inputs[s.key], "w") as f:
            f.write(s.input)
    times, costs, limits, starts = ({s.key: [] for s in chosen} for _ in range(4))
    peaks = {s.key: 0 for s in chosen}
    for _ in range(runs):
        world.restore(bare)
        bare_ms, bare_rss = run_timed([binary], world.work, inputs[bare.key])
        for s in chosen:
            if s is bare:
                ms, rss = bare_ms, bare_rss
            else:
                world.restore(s)
                ms, rss = run_timed([binary] + s.args, world.work, inputs[s.key])
            peaks[s.key] = max(peaks[s.key], rss)
            times[s.key].append(ms)
            costs[s.key].append(ms - bare_ms)
            if s.limit:
                os.sync()
                limits[s.key].append(run_limit(s.limit, world.work))
                starts[s.key].append(run_limit(s.limit, world.work, empty=True))
    return {s.key: {
        "session": s,
        "whole": statistics.median(times[s.key]),
        "cost": statistics.median(costs[s.key]) if s is not bare else None,
        "limit": statistics.median(limits[s.key]) if limits[s.key] else None,
        "start": statistics.median(starts[s.key]) if starts[s.key] else None,
        "peak": peaks[s.key],
    } for s in chosen}


def ms(value):
    return "—" if value is None else f"{value:.1f}"


def growth(small, big):
    if min(small, big) < NOISE_MS:
        return None
    return math.log(big / small) / math.log(4)


def row(name, big, small, missed, targeted):
    """Prints a session's row; `targeted` is false for the worlds the targets
    do not speak of, whose ratios are shown but not judged."""
    s = big["session"]
    own = big["whole"] if big["cost"] is None else big["cost"]
    small_own = small["whole"] if small["cost"] is None else small["cost"]
    ratio, target, strict = "—", "—", "—"
    if s.target and big["limit"]:
        what, most = s.target
        measured = big["whole"] if what == "whole" else big["cost"]
        value = measured / big["limit"]
        ratio = f"{value:.2f}×"
        if what == "cost" and big["limit"] > big["start"]:
            strict = f"{measured / (big['limit'] - big['start']):.2f}×"
        if targeted:
            target = f"≤ {most}× ({'whole process' if what == 'whole' else 'own cost'})"
            if value > most:
                missed.append(name)
        else:
            target = "none (growth only)"
    k = growth(small_own, own)
    grown = f"{small_own:.1f} → {own:.1f} "
    if k is None:
        grown += "(within noise)"
    else:
        grown += f"(n^{k:.2f}"
        if big["limit"]:
            grown += f"; limit n^{growth(small['limit'], big['limit']):.2f}"
        grown += ")"
        if k > MAX_GROWTH:
            missed.append(name + " (growth)")
    limit_work = "—"
    if s.limit:
        kind, what = s.limit
        limit_work = f"wc -l {' '.join(what)}" if kind == "wc" else f"2 × cp {what}"
    # The memory target is the sessions': a mode holds whole files.
    peak = f"{big['peak'] / MIB:.1f}"
    if not s.args:
        peak += f" (≤ {PEAK_LIMIT // MIB})"
        if big["peak"] > PEAK_LIMIT:
            missed.append(name + " (memory)")
    cells = [name, ms(big["whole"]), ms(big["cost"]), ms(big["limit"]), limit_work, ratio, target,
             strict, grown, peak]
    print("| " + " | ".join(cells) + " |")


def loaded_objects(binary, work):
    """The shared objects a plain start and quit loads, as the dynamic loader
    names them."""
    r = subprocess.run([binary], cwd=work, input="quit\ny\n", capture_output=True, text=True,
                       env=dict(os.environ, LD_DEBUG="files"), errors="replace")
    names = re.findall(r"\bfile=(\S+) \[\d+\];  (?:needed by|dynamically loaded by)", r.stderr)
    return sorted(set(names))


def report(rows, n, runs, objects):
    print(f"{platform.node()}: {platform.processor() or platform.machine()}, "
          f"{os.cpu_count()} CPUs, Linux {platform.release()}")
    print(f"Worlds of {n} records of each kind ({n // genworld.ROOMS_PER_ZONE} zones, and "
          f"one zone of all rooms); medians of {runs} runs, ms.\n")
    print(f"| session | whole process | own cost | limit | limit work | ratio | target | "
          f"ratio, limit's start taken off | growth {n // 4} → {n} | peak MiB (target) |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    missed = []
    for name, big, small, targeted in rows:
        row(name, big, small, missed, targeted)
    print("\nPeak MiB is the largest resident set of the tool over the runs on the large world.")
    print(f"Shared objects a plain start loads ({len(objects)}): {', '.join(objects)}.")
    print("Every target is met." if not missed else "Missed: " + ", ".join(missed))


def main():
    global TIMER
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--records", type=int, default=32000)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--only", default="", help="comma-separated sessions: " + ", ".join(KEYS))
    parser.add_argument("--tool", help="time this orvocli instead of the one built here")
    args = parser.parse_args()
    keys = [k for k in args.only.split(",") if k] or KEYS
    binary, TIMER = build()
    if args.tool:
        binary = os.path.abspath(args.tool)
    base = tempfile.mkdtemp(prefix="orvo-bench-")
    try:
        rows = []
        results, worlds = [], []
        for n in [args.records, args.records // 4]:
            worlds.append(World(base, n, genworld.ROOMS_PER_ZONE))
            results.append(measure(binary, worlds[-1], args.runs, keys, base))
        big, small = results
        rows += [(big[k]["session"].name, big[k], small[k], True) for k in big]
        if "onezone" in keys:
            results = []
            for n in [args.records, args.records // 4]:
                results.append(measure(binary, World(base, n, n), args.runs, ["walk"], base))
            big, small = results
            rows += [(big[k]["session"].name + ", all rooms in one zone", big[k], small[k], False)
                     for k in big]
        report(rows, args.records, args.runs, loaded_objects(binary, worlds[0].work))
    finally:
        shutil.rmtree(base)


if __name__ == "__main__":
    main()
