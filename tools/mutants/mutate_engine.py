#!/usr/bin/env python3
"""Mutation pass over the fast engine's cuts and guards.

Each mutant changes one thing in the fast engine's files of search/engine/ (every file there but
NOT_MUTATED's): the condition of an `if` made false (the guard gone), or a comparison's bound
moved by one (< for <=, > for >=, and back), or one of a few named changes (NAMED below). Each
is built and runs the engine's tests (fast_engine_test and search_engine_test): first in the
ordinary build, then, when those pass, in the checked build (SLOTSMITH_CHECKED_ENGINE=ON), each
run within a time limit. A mutant the tests catch fails them (or runs past the limit); one that
passes both survives and is listed with its line. Checking code (functions named Check...,
`if constexpr` blocks, lines that speak to `checks_`) is not mutated.

  tools/mutants/mutate_engine.py [--jobs N] [--only FILE[:LINE]]... [--list] [--out REPORT]

The work is done in copies of the tree (the files git knows, as they are in the tree, one copy
per job) under a temporary folder, so the tree itself is never changed; each copy is
configured and built once, and a mutant rebuilds only what its file touches. It needs what
`make test` installs (run `make deps` first on a new machine). Exit status 1 when a mutant
survives.
"""
import argparse
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ENGINE = "search/engine"
# Of search/engine/, what is not the fast engine (the reference engine and what it shares with
# every caller, which other tests hold) and the checked build's own checks.
NOT_MUTATED = {"day_raster.cpp", "enumeration.cpp", "evaluation.cpp", "kept_courses_engine.cpp",
               "kept_courses_engine.h", "limits_check.cpp", "nothing_fits.cpp", "ranking.cpp",
               "reference_engine.cpp", "subject_conflicts.cpp",
               "fast_checks.cpp", "fast_checked.cpp", "fast_checks.h"}
TESTS = ["tests/fast_engine/fast_engine_test", "tests/search/search_engine_test"]
BUILDS = (("ordinary", []), ("checked", ["-DSLOTSMITH_CHECKED_ENGINE=ON"]))
FLIP = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}
# Changes beyond the two kinds, each (file, text, replacement): the text must occur once.
NAMED = [
    # The carried memo's keys taken when they are looser instead of tighter.
    ("fast_parallel.cpp", "keys.back() > carried.Keys.back()) keys = carried.Keys",
     "keys.back() < carried.Keys.back()) keys = carried.Keys"),
]


def engine_files():
    out = []
    for folder in (ENGINE, ENGINE + "/private"):
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if name.endswith((".cpp", ".h")) and name not in NOT_MUTATED:
                out.append(f"{folder}/{name}")
    return out


def code_only(text):
    """The text with comments, strings and preprocessor lines blanked, offsets kept."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i) or text.startswith("/*", i):
            end = text.find("\n", i) if c == "/" and text[i + 1] == "/" else text.find("*/", i)
            end = n if end < 0 else (end if text[i + 1] == "/" else end + 2)
            for k in range(i, end):
                if text[k] != "\n":
                    out[k] = " "
            i = end
        elif c in "\"'":
            k = i + 1
            while k < n and text[k] != c:
                k += 2 if text[k] == "\\" else 1
            for j in range(i + 1, min(k, n)):
                out[j] = " "
            i = k + 1
        else:
            i += 1
    lines = "".join(out).split("\n")
    return "\n".join(" " * len(l) if l.lstrip().startswith("#") else l for l in lines)


def matching(code, open_at):
    """The offset of the bracket that closes the one at open_at."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    opening, closing = code[open_at], pairs[code[open_at]]
    depth = 0
    for k in range(open_at, len(code)):
        if code[k] == opening:
            depth += 1
        elif code[k] == closing:
            depth -= 1
            if depth == 0:
                return k
    return len(code)


def skipped_spans(code):
    """Spans of checking code: Check... functions, `if constexpr` statements, checks_ lines."""
    spans = []
    for m in re.finditer(r"^\S[^;\n]*\bCheck\w*\(", code, re.M):
        brace = code.find("{", m.end())
        semicolon = code.find(";", m.end())
        if brace >= 0 and (semicolon < 0 or brace < semicolon or
                           matching(code, m.end() - 1) < brace):
            spans.append((m.start(), matching(code, brace)))
    for m in re.finditer(r"\bif constexpr\s*\(", code):
        close = matching(code, m.end() - 1)
        rest = code[close + 1:]
        stripped = len(rest) - len(rest.lstrip())
        if rest.lstrip().startswith("{"):
            spans.append((m.start(), matching(code, close + 1 + stripped)))
        else:
            spans.append((m.start(), code.find(";", close)))
    for m in re.finditer(r"^.*\bchecks_\b.*$", code, re.M):
        spans.append((m.start(), m.end()))
    return spans


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def mutants():
    """Every mutant: (file, line number, kind, mutated text of the file, what the line becomes)."""
    out = []
    for path in engine_files():
        with open(os.path.join(ROOT, path)) as f:
            text = f.read()
        code = code_only(text)
        spans = skipped_spans(code)

        def skipped(offset):
            return any(a <= offset <= b for a, b in spans)

        def add(start, end, replacement, kind):
            mutated = text[:start] + replacement + text[end:]
            n = line_of(text, start)
            shown = mutated.split("\n")[n - 1].strip()
            out.append((path, n, kind, mutated, shown))

        fors = []
        for m in re.finditer(r"\bfor\s*\(", code):
            fors.append((m.start(), matching(code, m.end() - 1)))
        for m in re.finditer(r"\bif\s*\(", code):
            if skipped(m.start()):
                continue
            open_at = m.end() - 1
            close = matching(code, open_at)
            start = open_at + 1
            semicolon = code.rfind(";", start, close)  # an if with an init-statement
            if semicolon >= 0:
                start = semicolon + 1
                while code[start] == " ":
                    start += 1
            add(start, close, "false", "guard false")
        for m in re.finditer(r" (<=|>=|<|>) ", code):
            at = m.start() + 1
            if skipped(at) or any(a < at < b for a, b in fors):
                continue
            op = m.group(1)
            add(at, at + len(op), FLIP[op], f"{op} to {FLIP[op]}")
        for name, was, now in NAMED:
            if path.endswith("/" + name):
                at = text.find(was)
                if at < 0 or text.find(was, at + 1) >= 0:
                    sys.exit(f"{path}: the named change's text is not there once: {was}")
                add(at, at + len(was), now, "named")
    return out


def run(cmd, cwd, limit=None):
    try:
        p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           stdin=subprocess.DEVNULL, timeout=limit, text=True)
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired:
        return "timeout", ""


def copy_tree(into):
    """The files git knows (tracked, or new and not ignored), as they are in the tree."""
    code, listing = run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                        ROOT)
    if code != 0:
        sys.exit("git ls-files failed (the tree must be a git clone):\n" + listing)
    for rel in sorted(set(filter(None, listing.split("\0")))):
        source = os.path.join(ROOT, rel)
        if not os.path.isfile(source):
            continue  # deleted in the tree
        target = os.path.join(into, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(source, target)


class Job:
    """A copy of the tree with its two builds."""

    def __init__(self, base, index, threads):
        self.tree = os.path.join(base, f"tree{index}")
        copy_tree(self.tree)
        self.threads = str(threads)
        self.ran = 0.0  # seconds the last test run took
        for name, flags in BUILDS:
            code, log = run(["cmake", "-S", ".", "-B", self.build(name),
                             "-DCMAKE_BUILD_TYPE=Release", "-DSLOTSMITH_BENCH=OFF"] + flags,
                            self.tree)
            if code != 0:
                sys.exit("cmake failed:\n" + log)

    def build(self, name):
        return os.path.join(self.tree, "build-" + name)

    def test(self, name, limit=None):
        """'passes', 'fails', 'times out' or 'not built', and the output of what failed."""
        code, log = run(["cmake", "--build", self.build(name), "-j", self.threads, "--target"] +
                        [os.path.basename(t) for t in TESTS], self.tree)
        if code != 0:
            return "not built", log
        t0 = time.time()
        for test in TESTS:
            code, log = run(["./" + os.path.basename(test), "--gtest_brief=1",
                             "--gtest_fail_fast"],
                            os.path.join(self.build(name), os.path.dirname(test)), limit)
            if code == "timeout":
                return "times out", ""
            if code != 0:
                return "fails", log
        self.ran = time.time() - t0
        return "passes", ""

    def try_mutant(self, mutant, limits):
        path, _, _, mutated, _ = mutant
        source = os.path.join(self.tree, path)
        with open(source) as f:
            original = f.read()
        try:
            with open(source, "w") as f:
                f.write(mutated)
            for name, _ in BUILDS:
                verdict, _ = self.test(name, limits[name])
                if verdict != "passes":
                    return verdict, name
            return "survives", ""
        finally:
            with open(source, "w") as f:
                f.write(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--jobs", type=int, default=3, help="copies of the tree worked at once")
    parser.add_argument("--threads", type=int, default=2, help="build threads per job")
    parser.add_argument("--only", action="append", default=[], metavar="FILE[:LINE]",
                        help="the mutants of that file or line (the file's name suffices); "
                        "repeatable")
    parser.add_argument("--list", action="store_true", help="list the mutants, build nothing")
    parser.add_argument("--limit", type=float, default=0,
                        help="seconds a test run may take (default: 4 times the unmutated run's, "
                        "at least 60)")
    parser.add_argument("--out", help="also write the results to this file")
    args = parser.parse_args()
    todo = mutants()
    for only in args.only:
        if not re.fullmatch(r"[^:]+(:\d+)?", only):
            sys.exit(f"--only takes FILE or FILE:LINE, as fast_memo.cpp:214, not {only!r}")

    def chosen(mutant, only):
        name, _, line = only.partition(":")
        return ((mutant[0] == name or mutant[0].endswith("/" + name)) and
                (not line or mutant[1] == int(line)))

    if args.only:
        todo = [m for m in todo if any(chosen(m, o) for o in args.only)]
        if not todo:
            sys.exit("no mutant at " + ", ".join(args.only))
    if args.list:
        for path, n, kind, _, shown in todo:
            print(f"{path}:{n} [{kind}] {shown}")
        print(f"{len(todo)} mutants")
        return
    jobs_count = max(1, min(args.jobs, len(todo)))
    base = tempfile.mkdtemp(prefix="slotsmith-mutants-")
    started = time.time()
    # Stopped, the pass still removes its copies (what it started ends with its process group).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    try:
        jobs = [None] * jobs_count
        baseline = {name: [] for name, _ in BUILDS}

        def set_up(k):
            jobs[k] = Job(base, k, args.threads)
            for name, _ in BUILDS:  # build everything once, so that a mutant rebuilds its file
                verdict, log = jobs[k].test(name)
                if verdict != "passes":
                    tail = "\n".join(log.splitlines()[-30:])
                    print(f"the unmutated tree's {name} build: {verdict}\n{tail}", flush=True)
                    jobs[k] = None
                    return
                baseline[name].append(jobs[k].ran)

        setting_up = [threading.Thread(target=set_up, args=(k,), daemon=True)
                      for k in range(jobs_count)]
        for t in setting_up:
            t.start()
        for t in setting_up:
            t.join()
        if any(j is None for j in jobs):
            sys.exit(1)
        limits = {name: args.limit or max(60.0, 4 * max(baseline[name])) for name, _ in BUILDS}
        print(f"{len(todo)} mutants, {jobs_count} jobs; time limit per test run: " +
              ", ".join(f"{n} {limits[n]:.0f} s" for n, _ in BUILDS), flush=True)

        pending = queue.Queue()
        for m in sorted(todo, key=lambda m: (m[0], m[1])):  # neighbours rebuild one file
            pending.put(m)
        results = []
        lock = threading.Lock()

        def work(job):
            while True:
                try:
                    mutant = pending.get_nowait()
                except queue.Empty:
                    return
                verdict, by = job.try_mutant(mutant, limits)
                path, n, kind, _, shown = mutant
                if verdict == "survives":
                    line = f"SURVIVES  {path}:{n} [{kind}] {shown}"
                elif verdict == "not built":
                    line = f"not built {path}:{n} [{kind}] {shown}"
                else:
                    line = f"caught    {path}:{n} [{kind}] {shown}  ({verdict}, {by})"
                with lock:
                    results.append((verdict, by, path, n, line))
                    print(line, flush=True)

        workers = [threading.Thread(target=work, args=(j,), daemon=True) for j in jobs]
        for t in workers:
            t.start()
        for t in workers:
            t.join()
    finally:
        shutil.rmtree(base, ignore_errors=True)
    counts = {}
    for verdict, by, _, _, _ in results:
        key = f"{verdict} ({by})" if by else verdict
        counts[key] = counts.get(key, 0) + 1
    results.sort(key=lambda r: (r[2], r[3]))
    survivors = [r[4] for r in results if r[0] == "survives"]
    summary = (f"{len(results)} mutants in {(time.time() - started) / 60:.0f} min: " +
               ", ".join(f"{v}: {c}" for v, c in sorted(counts.items())))
    print("\n" + "\n".join(survivors + [summary]))
    if args.out:
        with open(args.out, "w") as f:
            f.write("\n".join([r[4] for r in results] + [summary]) + "\n")
    sys.exit(1 if survivors else 0)


if __name__ == "__main__":
    main()
