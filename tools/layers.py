#!/usr/bin/env python3
"""Checks that the sources' folders stay in their layers.

Reads every #include under src/, tests/ and fuzz/ and fails (exit status 1,
one line per fault on standard error) on an include that runs up a layer, on
a cycle of files, on a folder that tools/layers.txt gives no layer, on a
header name used twice, and on a layer whose rule its main header does not
state.

Folders: a file src/F/NAME belongs to folder F (which may have more than one
part: src/kinds/items/ifile.cpp belongs to kinds/items); tests/ and fuzz/ are
folders of their own, whatever their sub-folders. The build makes each folder
of src/ a library whose folder is its include directory, so a header is found
by its name alone, and names are unique across the tree.

Cycles of files: a unit is a header and its source taken as one (a folder and
a file name without its extension: src/store/store.h and src/store/store.cpp
are the unit store/store). Unit U depends on unit V when a file of U includes
a file of V. A cycle is a strongly connected component of that graph with
more than one unit: each of its units includes, through the others, a header
whose source includes it back.

Rules: each layer of src/ states its rule, as the table gives it, in the first
lines of one of its headers (its main header): `// Layer FOLDER: rule`.

  layers.py            check the tree
  layers.py --list     print the layers, the include edges between folders
                       with their counts, and the cycles
  layers.py --globals  list the mutable variables with static storage in src/
  layers.py --self-test
                       plant each fault in a scratch tree and show that the
                       check catches it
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

SCANNED = ("src", "tests", "fuzz")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
RULE_LINES = 5  # how far into a header its layer's rule may stand


class Table:
    """tools/layers.txt: the layers, lowest first, with their rules."""

    def __init__(self, path):
        self.path = path
        self.layers = []  # (folder, rule), lowest first
        self.faults = []
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                self._read(line.strip(), number)

    def _read(self, line, number):
        if not line or line.startswith("#"):
            return
        head, colon, rule = line.partition(":")
        words, rule = head.split(), rule.strip()
        if colon and rule and len(words) == 2 and words[0] == "layer":
            self.layers.append((words[1], rule))
        else:
            self.faults.append(f"{self.path}:{number}: want `layer FOLDER: its rule`")

    def rank(self, folder):
        for rank, (name, _) in enumerate(self.layers):
            if name == folder:
                return rank
        return None


class Tree:
    """The files of the scanned folders, their includes and their units."""

    def __init__(self, root):
        self.root = root
        self.files = scanned_files(root)
        self.folder = {path: folder_of(path) for path in self.files}
        self.faults = []
        self.headers = collections.defaultdict(list)  # name -> headers of src/ with it
        for path in self.files:
            if path.startswith("src/") and path.endswith(".h"):
                self.headers[os.path.basename(path)].append(path)
        for name, paths in sorted(self.headers.items()):
            if len(paths) > 1:
                self.faults.append(f"header name {name} is used twice: {' '.join(paths)}")
        known = set(self.files)
        self.includes = []  # (including file, included file), both under root
        for path in self.files:
            for quote, name in INCLUDE.findall(self.text(path)):
                target = self._resolve(path, quote, name, known)
                if target:
                    self.includes.append((path, target))

    def text(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as f:
            return f.read()

    def _resolve(self, path, quote, name, known):
        """The file the compiler would take, as the build's include paths say."""
        if quote == '"':
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
            if beside in known:
                return beside
        top = path.split("/")[0]
        if top != "src":
            for d in (f"{top}/support", top):
                candidate = os.path.normpath(os.path.join(d, name))
                if candidate in known:
                    return candidate
        found = self.headers.get(name, [])
        return found[0] if found else None  # else the system's or a library's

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


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[1:-1]) if parts[0] == "src" else parts[0]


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
    """The faults, one line each."""
    tree = Tree(root)
    faults = table.faults + tree.faults
    folders = sorted(set(tree.folder.values()))
    for folder in folders:
        if table.rank(folder) is None:
            faults.append(f"folder {folder} has no `layer` line in {table.path}")
    for source, target in tree.includes:
        low, high = table.rank(tree.folder[source]), table.rank(tree.folder[target])
        if low is not None and high is not None and high > low:
            faults.append(
                f"{source} includes {target}: {tree.folder[source]} may not include "
                f"{tree.folder[target]}, a higher layer"
            )
    for cycle in tree.cycles():
        faults.append(f"cycle of {len(cycle)} units: {' '.join(cycle)}")
    for folder, rule in table.layers:
        if folder not in folders or folder in ("tests", "fuzz"):
            continue
        stated = f"// Layer {folder}: {rule}"
        headers = [p for p in tree.files if tree.folder[p] == folder and p.endswith(".h")]
        if not any(stated in tree.text(p).splitlines()[:RULE_LINES] for p in headers):
            faults.append(f"no header of {folder} begins with its rule: `{stated}`")
    return faults


def picture(root, table):
    tree = Tree(root)
    lines = ["Layers, lowest first:"]
    lines += [f"  {rank}. {folder}: {rule}" for rank, (folder, rule) in enumerate(table.layers)]
    lines.append("Include edges between folders (includes counted per #include):")

    def order(item):
        (source, target), _ = item
        return (table.rank(source) or 0, source, -(table.rank(target) or 0), target)

    width = max((len(f) for f, _ in table.layers), default=8)
    for (source, target), count in sorted(tree.folder_edges().items(), key=order):
        rank_s, rank_t = table.rank(source), table.rank(target)
        up = "  UP" if rank_s is not None and rank_t is not None and rank_t > rank_s else ""
        lines.append(f"  {source:>{width}} -> {target:<{width}} {count:4}{up}")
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
GLOBAL_DEFINES = [
    "-std=c++20",
    "-DORVO_LINE_EDITING",
    '-DORVO_EDIT_LIBRARY="libedit.so"',
    "-DORVO_HAVE_GVC",
    '-DORVO_GVC_LIBRARY="libgvc.so"',
    '-DORVO_SHARE_FROM_BIN="../share/orvocli"',
]
MATCH_AT = re.compile(r'^(\S+?):(\d+):\d+: note: "root" binds here$')


def globals_in(root, source, flags):
    """(file, line, declaration) for each match in one source, or raises."""
    run = subprocess.run(
        ["clang-query", source, "-c", "set output diag", "-c", "enable output print"]
        + ["-c", GLOBAL_MATCHER, "--"]
        + flags,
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
        if path.split("/")[0] == "src":
            found.append((path, int(at.group(2)), declaration))
    return found


def mutable_globals(root):
    if not shutil.which("clang-query"):
        raise RuntimeError("--globals needs clang-query (Debian: apt-get install clang-tools)")
    files = scanned_files(root)
    sources = [p for p in files if p.startswith("src/") and p.endswith(".cpp")]
    folders = sorted({os.path.dirname(p) for p in files if p.startswith("src/")})
    flags = GLOBAL_DEFINES + [f"-I{d}" for d in folders]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        found = set()
        for matches in pool.map(lambda s: globals_in(root, s, flags), sources):
            found.update(matches)
    return sorted(found)


SELF_TEST_FILES = {
    "src/low/text.h": "// Layer low: texts\n#pragma once\n",
    "src/low/text.cpp": '#include "text.h"\n',
    "src/high/loop.h": "// Layer high: the shell\n#pragma once\n",
    "src/high/shell.cpp": '#include "text.h"\n#include "loop.h"\n',
    "tests/low/text_test.cpp": '#include "text.h"\n#include "fixture.h"\n',
    "tests/support/fixture.h": "#include <vector>\n",
}
SELF_TEST_TABLE = """\
layer low: texts
layer high: the shell
layer tests: anything
"""


def self_test():
    """Returns the failures: an empty list when the check sees what was planted."""
    failures = []

    def expect(what, files, table, wanted):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**SELF_TEST_FILES, **files}.items():
                if text is None:
                    continue
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            table_path = os.path.join(root, "layers.txt")
            with open(table_path, "w", encoding="utf-8") as f:
                f.write(table)
            faults = check(root, Table(table_path))
        if len(faults) != len(wanted) or not all(w in f for f, w in zip(faults, wanted)):
            failures.append(f"{what}: wanted faults {wanted}, got {faults}")

    up_edge = {"src/low/text.cpp": '#include "text.h"\n#include "loop.h"\n'}
    cycle = {
        "src/low/text.h": '// Layer low: texts\n#pragma once\n#include "words.h"\n',
        "src/low/words.h": "",
        "src/low/words.cpp": '#include "words.h"\n#include "text.h"\n',
    }
    table = SELF_TEST_TABLE
    expect("a clean tree", {}, table, [])
    expect("an up-edge", up_edge, table, ["src/low/text.cpp includes src/high/loop.h"])
    expect("a cycle", cycle, table, ["cycle of 2 units: low/text low/words"])
    expect("a folder with no layer", {"src/other/x.cpp": ""}, table, ["folder other has no `layer` line"])
    expect(
        "a folder of two parts with no layer",
        {"src/high/deep/x.cpp": ""},
        table,
        ["folder high/deep has no `layer` line"],
    )
    expect("a header name used twice", {"src/high/text.h": ""}, table, ["header name text.h is used twice"])
    expect(
        "a rule its main header does not state",
        {"src/high/loop.h": "// Layer high: something else\n"},
        table,
        ["no header of high begins with its rule"],
    )
    expect("a line of no known form", {}, table + "known-edge a -> b: later\n", ["layers.txt:4: want"])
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
    faults = check(root, table)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
