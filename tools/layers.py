#!/usr/bin/env python3
"""Checks that the sources' folders stay in their layers.

Reads every #include under src/, include/, tests/ and fuzz/ and fails (exit
status 1, one line per fault on standard error) on an include that runs up a
layer or on a cycle of files, unless tools/layers.txt lists it as known.

Folders: src/F/... and include/F/... belong to folder F; a header directly in
include/ belongs to the folder of the source with its name (include/store.h
goes with src/dbutil/store.cpp), or to the folder a `home` line gives it;
tests/ and fuzz/ are folders of their own.

Cycles of files: a unit is a header and its source taken as one (a folder and
a file name without its extension: include/store.h and src/dbutil/store.cpp
are the unit dbutil/store). Unit U depends on unit V when a file of U
includes a file of V. A cycle is a strongly connected component of that graph
with more than one unit: each of its units includes, through the others, a
header whose source includes it back.

  layers.py            check the tree
  layers.py --list     print the layers, the include edges between folders
                       with their counts, and the cycles
  layers.py --globals  list the mutable variables with static storage in src/
  layers.py --self-test
                       plant an up-edge and a cycle in a scratch tree and
                       show that the check catches both
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

SCANNED = ("src", "include", "tests", "fuzz")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


class Table:
    """tools/layers.txt: the layers, lowest first, and what is known and not yet mended."""

    def __init__(self, path):
        self.path = path
        self.layers = []  # (folder, rule), lowest first
        self.homes = {}  # header directly in include/ -> folder
        self.known_edges = {}  # (including file, included file) -> reason
        self.known_cycles = []  # (set of units, reason)
        self.faults = []
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                self._read(line.strip(), number)

    def _read(self, line, number):
        if not line or line.startswith("#"):
            return
        where = f"{self.path}:{number}"
        head, colon, reason = line.partition(":")
        words, reason = head.split(), reason.strip()
        if not colon or not reason or len(words) < 2:
            self.faults.append(f"{where}: want `KEYWORD ARGUMENTS: reason or rule`")
        elif words[0] == "layer" and len(words) == 2:
            self.layers.append((words[1], reason))
        elif words[0] == "home" and len(words) == 3:
            self.homes[words[1]] = words[2]
        elif words[0] == "known-edge" and len(words) == 4 and words[2] == "->":
            self.known_edges[(words[1], words[3])] = reason
        elif words[0] == "known-cycle" and len(words) >= 3:
            self.known_cycles.append((set(words[1:]), reason))
        else:
            self.faults.append(f"{where}: unknown line `{head}`")

    def rank(self, folder):
        for rank, (name, _) in enumerate(self.layers):
            if name == folder:
                return rank
        return None


class Tree:
    """The files of the scanned folders, their includes and their units."""

    def __init__(self, root, table):
        self.root = root
        self.files = scanned_files(root)
        known = set(self.files)
        self.faults = []
        self.homeless = set()
        sources = collections.defaultdict(list)
        for path in self.files:
            parts = path.split("/")
            if parts[0] == "src" and len(parts) > 2 and path.endswith(".cpp"):
                sources[stem(path)].append(parts[1])
        self.folder = {path: self._folder(path, sources, table) for path in self.files}
        self.includes = []  # (including file, included file), both under root
        for path in self.files:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for quote, name in INCLUDE.findall(text):
                target = self._resolve(path, quote, name, known)
                if target:
                    self.includes.append((path, target))

    def _folder(self, path, sources, table):
        parts = path.split("/")
        if parts[0] in ("tests", "fuzz"):
            return parts[0]
        if len(parts) > 2:
            return parts[1]
        name = parts[1]
        if name in table.homes:
            return table.homes[name]
        homes = sources.get(stem(path), [])
        if len(homes) == 1:
            return homes[0]
        self.faults.append(
            f"{path}: no folder of its own: no one source has its name; "
            f"give it a `home {name} FOLDER: why` line in the table"
        )
        self.homeless.add(path)
        return "include"

    def _resolve(self, path, quote, name, known):
        """The file the compiler would take, as the build's include paths say."""
        searched = [os.path.dirname(path)] if quote == '"' else []
        searched.append("include")
        if path.split("/")[0] in ("tests", "fuzz"):
            searched.append(path.split("/")[0])
        for d in searched:
            candidate = os.path.normpath(os.path.join(d, name))
            if candidate in known:
                return candidate
        return None  # the standard library's, the system's or a library's

    def unit(self, path):
        return f"{self.folder[path]}/{stem(path)}"

    def folder_edges(self):
        counts = collections.Counter()
        for source, target in self.includes:
            if self.folder[source] != self.folder[target]:
                counts[(self.folder[source], self.folder[target])] += 1
        return counts

    def cycles(self):
        graph = collections.defaultdict(set)
        for path in self.files:
            graph[self.unit(path)]
        for source, target in self.includes:
            if self.unit(source) != self.unit(target):
                graph[self.unit(source)].add(self.unit(target))
        return [sorted(c) for c in strongly_connected(graph) if len(c) > 1]


def scanned_files(root):
    return sorted(
        os.path.relpath(os.path.join(d, name), root)
        for top in SCANNED
        for d, _, names in os.walk(os.path.join(root, top))
        for name in names
        if name.endswith((".h", ".cpp"))
    )


def stem(path):
    return os.path.splitext(os.path.basename(path))[0]


def strongly_connected(graph):
    """Tarjan's components, without recursion: the graph may be deep."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    component = set()
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.add(member)
                        if member == node:
                            break
                    found.append(component)
            elif child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph[child]))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return found


def check(root, table):
    """Faults (one line each) and notes on known entries no longer seen."""
    tree = Tree(root, table)
    faults = table.faults + tree.faults
    for folder in sorted({tree.folder[p] for p in tree.files if p not in tree.homeless}):
        if table.rank(folder) is None:
            faults.append(f"folder {folder} has no `layer` line in {table.path}")
    seen_edges = set()
    for source, target in tree.includes:
        low, high = table.rank(tree.folder[source]), table.rank(tree.folder[target])
        if low is None or high is None or high <= low:
            continue
        if (source, target) in table.known_edges:
            seen_edges.add((source, target))
            continue
        faults.append(
            f"{source} includes {target}: {tree.folder[source]} may not include "
            f"{tree.folder[target]}, a higher layer"
        )
    seen_cycles = set()
    for cycle in tree.cycles():
        known = [i for i, (units, _) in enumerate(table.known_cycles) if set(cycle) <= units]
        if known:
            seen_cycles.add(known[0])
            continue
        faults.append(f"cycle of {len(cycle)} units: {' '.join(cycle)}")
    notes = [
        f"known edge no longer seen, drop it from the table: {a} -> {b}"
        for (a, b) in table.known_edges
        if (a, b) not in seen_edges
    ] + [
        f"known cycle no longer seen, drop it from the table: {' '.join(sorted(units))}"
        for i, (units, _) in enumerate(table.known_cycles)
        if i not in seen_cycles
    ]
    return faults, notes


def picture(root, table):
    tree = Tree(root, table)
    lines = ["Layers, lowest first:"]
    lines += [f"  {rank}. {folder}: {rule}" for rank, (folder, rule) in enumerate(table.layers)]
    lines.append("Include edges between folders (includes counted per #include):")

    def order(item):
        (source, target), _ = item
        return (table.rank(source) or 0, source, -(table.rank(target) or 0), target)

    for (source, target), count in sorted(tree.folder_edges().items(), key=order):
        rank_s, rank_t = table.rank(source), table.rank(target)
        up = "  UP" if rank_s is not None and rank_t is not None and rank_t > rank_s else ""
        lines.append(f"  {source:>8} -> {target:<8} {count:4}{up}")
    cycles = tree.cycles()
    lines.append(f"Cycles of files: {len(cycles)}")
    for cycle in cycles:
        lines.append(f"  {len(cycle)} units: {' '.join(cycle)}")
    return "\n".join(lines)


# The mutable variables with static storage: namespace scope, static members
# and static locals, neither const nor constexpr (constexpr implies const).
GLOBAL_MATCHER = (
    "match varDecl(hasGlobalStorage(), isDefinition(), "
    "unless(hasType(isConstQualified())), unless(isExpansionInSystemHeader()))"
)
# The full build's view: line editing and map rendering on.
GLOBAL_FLAGS = [
    "-std=c++20",
    "-Iinclude",
    "-DORVO_LINE_EDITING",
    '-DORVO_EDIT_LIBRARY="libedit.so"',
    "-DORVO_HAVE_GVC",
    '-DORVO_GVC_LIBRARY="libgvc.so"',
    '-DORVO_SHARE_FROM_BIN="../share/orvocli"',
]
MATCH_AT = re.compile(r'^(\S+?):(\d+):\d+: note: "root" binds here$')


def globals_in(root, source):
    """(file, line, declaration) for each match in one source, or raises."""
    run = subprocess.run(
        ["clang-query", source, "-c", "set output diag", "-c", "enable output print"]
        + ["-c", GLOBAL_MATCHER, "--"]
        + GLOBAL_FLAGS,
        cwd=root,
        capture_output=True,
        text=True,
    )
    if run.returncode != 0 or " error: " in run.stderr:
        raise RuntimeError(f"{source}: clang-query failed: {run.stderr.strip()[:400]}")
    found, lines = [], run.stdout.splitlines()
    for i, line in enumerate(lines):
        at = MATCH_AT.match(line)
        if not at:
            continue
        # The declaration as clang prints it follows its binding's heading.
        declaration = lines[lines.index('Binding for "root":', i) + 1]
        declaration = re.split(r" = |\{", declaration, maxsplit=1)[0].strip()
        declaration = re.sub(r"(\w+::)*\(anonymous namespace\)::", "", declaration)
        path = os.path.relpath(os.path.realpath(os.path.join(root, at.group(1))), root)
        if path.split("/")[0] in ("src", "include"):
            found.append((path, int(at.group(2)), declaration))
    return found


def mutable_globals(root):
    if not shutil.which("clang-query"):
        raise RuntimeError("--globals needs clang-query (Debian: apt-get install clang-tools)")
    sources = [p for p in scanned_files(root) if p.startswith("src/") and p.endswith(".cpp")]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        found = set()
        for matches in pool.map(lambda s: globals_in(root, s), sources):
            found.update(matches)
    return sorted(found)


SELF_TEST_FILES = {
    "src/low/text.cpp": '#include "text.h"\n',
    "include/text.h": "",
    "src/high/shell.cpp": '#include "text.h"\n#include "high/loop.h"\n',
    "include/high/loop.h": "",
    "include/orphan.h": "",
    "tests/text_test.cpp": '#include "text.h"\n#include "fixture.h"\n',
    "tests/fixture.h": "#include <vector>\n",
}
SELF_TEST_TABLE = """\
layer low: texts
layer high: the shell
layer tests: anything
home orphan.h low: declared for the texts
"""


def self_test():
    """Returns the failures: an empty list when the check sees what was planted."""
    failures = []

    def expect(what, files, extra_table, wanted):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**SELF_TEST_FILES, **files}.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            table_path = os.path.join(root, "layers.txt")
            with open(table_path, "w", encoding="utf-8") as f:
                f.write(SELF_TEST_TABLE + extra_table)
            faults, _ = check(root, Table(table_path))
        if len(faults) != len(wanted) or not all(map(str.startswith, faults, wanted)):
            failures.append(f"{what}: wanted faults {wanted}, got {faults}")

    up_edge = {"src/low/text.cpp": '#include "text.h"\n#include "high/loop.h"\n'}
    cycle = {
        "include/text.h": '#include "words.h"\n',
        "include/words.h": "",
        "src/low/words.cpp": '#include "words.h"\n#include "text.h"\n',
    }
    expect("a clean tree", {}, "", [])
    expect("an up-edge", up_edge, "", ["src/low/text.cpp includes include/high/loop.h"])
    expect("a known up-edge", up_edge, "known-edge src/low/text.cpp -> include/high/loop.h: later\n", [])
    expect("a cycle", cycle, "", ["cycle of 2 units"])
    expect("a known cycle", cycle, "known-cycle low/text low/words low/spare: later\n", [])
    expect(
        "a cycle grown past the known one",
        cycle,
        "known-cycle low/text low/spare: later\n",
        ["cycle of 2 units"],
    )
    expect("a header with no folder", {"include/stray.h": ""}, "", ["include/stray.h"])
    expect("a folder with no layer", {"src/other/x.cpp": ""}, "", ["folder other has no `layer` line"])
    return failures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(here), help="the repository (default: this one)")
    parser.add_argument("--table", default=None, help="the layer table (default: ROOT/tools/layers.txt)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--list", action="store_true", help="print the folder picture")
    mode.add_argument("--globals", action="store_true", help="list the mutable globals in src/")
    mode.add_argument("--self-test", action="store_true", help="show that planted faults are caught")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    if args.self_test:
        failures = self_test()
        for failure in failures:
            print(f"layers self-test: {failure}", file=sys.stderr)
        return 1 if failures else 0
    if args.globals:
        try:
            found = mutable_globals(root)
        except RuntimeError as error:
            print(error, file=sys.stderr)
            return 1
        for path, line, declaration in found:
            print(f"{path}:{line}: {declaration}")
        print(f"{len(found)} mutable globals")
        return 0
    table = Table(args.table or os.path.join(root, "tools", "layers.txt"))
    if args.list:
        print(picture(root, table))
        return 0
    faults, notes = check(root, table)
    for note in notes:
        print(f"note: {note}", file=sys.stderr)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
