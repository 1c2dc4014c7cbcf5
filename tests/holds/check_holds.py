#!/usr/bin/python3
"""The hold rule of platform/Holds.h, read from the code as the compiler reads it.

Every public member function of every class the installed headers declare
opens a hold first: its body's first statement (after any NothrowMessages)
declares a local whose type is MessageBatch, InterfaceCall, OutsideWork or
WatchedCall, made to hold and made before anything that raises (and one
whose hold may throw at its end returns no local of its own by name: Holds.h,
MemberAnswer); a
constructor either takes a ConstructionHold as its first parameter or
delegates to one of its class with a ConstructionHold made as its first
argument and has an empty body. Nothing that raises runs outside the hold: a
default argument, a delegation's other argument, a function-try-block's
handler. The exceptions carry a mark (ORVEX_SILENT, ORVEX_HELD_BY_WORK,
ORVEX_PRIVATE_PART) on the class or the member, and what the mark promises is
checked too (see Holds.h). holds_rules.py names each check and says what
"raises" means.

It parses, with libclang and the flags the build gives, every translation
unit that the library's targets build (found in compile_commands.json by
target, wherever the source lies), plus the umbrella header, so that every
file that defines a member (.cpp, .inl, headers) is seen after its macros,
each definition on its own; the classes a host reaches are those of the
headers the umbrella reaches.

  check_holds.py BUILD_DIR SOURCE_DIR [--list] [-j N] [--pairs FILE]
                 [--target NAME ...] [--umbrella HEADER] [--expect FOLDER]

With --pairs, the same reading also writes the pairs of a virtual member a
host may override and a public member that calls it (override_pairs.py).

With --expect (the check's own cases, tests/holds/edits, given with their
target and umbrella): passes when the faults are exactly the lines of that
folder marked `// must fail: RULE[, RULE]`, each with the rules named, when
the pairs whose caller is defined there are exactly those marked
`// must pair: Class::Virtual(…)[; …]` on the line of the caller's
definition, when each rule has a case of its own (a line no other rule is
expected at), and when switching off any one rule, or any one kind of step
the raising and the pairs follow, leaves some case uncaught.

Exit status 0 when the rule holds, 1 with one line per fault otherwise.
"""
import argparse
import json
import multiprocessing
import os
import re
import shlex
import sys

from holds_reading import init, installed_headers, parse_one
from holds_rules import RULES, SWITCHES, evaluate
from override_pairs import pairs_of, write_pairs

LIBRARY_TARGETS = ["orvex_chart", "orvex_platform"]


def arguments_of(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def flags_of(entry):
    out, skip = [], False
    for a in arguments_of(entry)[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c"):
            skip = True
            continue
        if a.startswith("-fsanitize") or a.startswith("-W") or a == entry["file"]:
            continue
        out.append(a)
    return out


def target_of(entry):
    """The target that builds this unit, from its object's path
    (CMakeFiles/<target>.dir/…)."""
    arguments = arguments_of(entry)
    output = next(b for a, b in zip(arguments, arguments[1:]) if a == "-o")
    return re.search(r"CMakeFiles/([^/]+)\.dir/", output).group(1)


def read(jobs, source, installed, processes):
    """The facts of these units, merged (holds_rules.evaluate reads them)."""
    with multiprocessing.Pool(processes, initializer=init, initargs=(source, installed)) as pool:
        results = pool.map(parse_one, jobs, chunksize=1)
    init(source, installed)
    facts = {"functions": {}, "records": {}, "private": {}, "handed": set(), "roots": set(), "overrides": {},
             "names": {}, "errors": []}
    seen, classes, bases = set(), set(), {}
    for _, errors, found in results:
        classes.update(found["installed"])
        for cls, base in found["bases"]:
            bases.setdefault(cls, set()).add(base)
        facts["private"].update(found["private"])
        facts["handed"].update(found["handed"])
        facts["roots"].update(found["roots"])
        facts["overrides"].update(found["overrides"])
        facts["names"].update(found["names"])
        facts["records"].update(found["records"])
        facts["errors"] += errors
        for d in found["functions"]:
            key = (d["where"], d["usr"])
            if key not in seen:
                seen.add(key)
                facts["functions"].setdefault(d["usr"], []).append(d)
    # A class of a detail namespace or a private part is a host's all the
    # same where an installed class derives from it publicly.
    reached, pending = set(classes), sorted(classes)
    while pending:
        for base in sorted(bases.get(pending.pop(), ())):
            if base not in reached:
                reached.add(base)
                pending.append(base)
    for defs in facts["functions"].values():
        for d in defs:
            if d.get("hidden") in reached:
                d["public"] = True
    return facts


EXPECTED = re.compile(r"//\s*must fail\b(:?)\s*([\w-]+(?:\s*,\s*[\w-]+)*)?")
PAIRED = re.compile(r"//\s*(?:must fail\b[^;]*;\s*)?must pair:\s*(.*\S)")


def expected_in(folder, source):
    """(where, rule) for each rule a line of the folder's files is marked
    "must fail" with; (where, virtual) for each virtual member a line is
    marked "must pair" with; and the marks that name no known rule."""
    expected, paired, wrong = set(), set(), []
    for root, _, names in os.walk(folder):
        for n in sorted(names):
            path = os.path.join(root, n)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    at = "%s:%d" % (os.path.relpath(path, source), number)
                    pair = PAIRED.search(line)
                    if pair:
                        paired.update((at, v.strip()) for v in pair.group(1).split(";"))
                    found = EXPECTED.search(line)
                    if not found:
                        continue
                    rules = [r.strip() for r in (found.group(2) or "").split(",") if r.strip()]
                    if not found.group(1) or not rules or any(r not in RULES for r in rules):
                        wrong.append("%s: marked \"must fail\" without its rules (one or more of %s)"
                                      % (at, ", ".join(RULES)))
                    expected.update((at, r) for r in rules)
    return expected, paired, wrong


def pairs_at(facts, folder, source, disabled=frozenset()):
    """(where the caller is defined, virtual) for each pair whose caller is
    defined in the folder, with these kinds of step switched off."""
    inside = os.path.relpath(folder, source) + os.sep
    where = {}
    for defs in facts["functions"].values():
        if any(d.get("public") for d in defs):
            where.setdefault(defs[0]["qualified"], defs[0]["where"])
    pairs = pairs_of(facts["functions"], facts["overrides"], facts["names"], disabled)
    return {(where[caller], virtual) for virtual, caller in pairs if where[caller].startswith(inside)}


def self_test(facts, folder, source):
    """The --expect run: 0 when the cases and the switches hold."""
    expected, paired, problems = expected_in(folder, source)
    faults, _ = evaluate(facts)
    reported = {(at, rule) for at, rule, _ in faults}
    written = pairs_at(facts, folder, source)
    for at, virtual in sorted(paired - written):
        problems.append("%s: marked \"must pair: %s\", but no such pair is written" % (at, virtual))
    for at, virtual in sorted(written - paired):
        problems.append("%s: pairs with %s, but not marked \"must pair: %s\"" % (at, virtual, virtual))
    for at, rule in sorted(expected - reported):
        problems.append("%s: marked \"must fail: %s\", but the check passes it" % (at, rule))
    for at, rule, text in sorted(faults):
        if (at, rule) not in expected:
            problems.append("%s: reported (%s), but not marked \"must fail: %s\": %s" % (at, rule, rule, text))
    by_line = {}
    for at, rule in expected:
        by_line.setdefault(at, set()).add(rule)
    for rule in RULES:
        if not any(rules == {rule} for rules in by_line.values()):
            problems.append("%s: no case that only this rule is expected to catch" % rule)
    for switch in SWITCHES:
        without, _ = evaluate(facts, frozenset([switch]))
        missed = expected - {(at, rule) for at, rule, _ in without}
        missed |= {(at, "pair " + virtual) for at, virtual in paired - pairs_at(facts, folder, source,
                                                                                 frozenset([switch]))}
        if not missed and {(at, rule) for at, rule, _ in without} == reported:
            problems.append("%s switched off: every case is still as expected" % switch)
        else:
            print("without %s: %d case(s) not caught (%s)" % (
                switch, len(missed), ", ".join(sorted("%s %s" % m for m in missed)[:3])), file=sys.stderr)
    for problem in problems:
        print(problem)
    print("check_holds: %d cases, %d pairs (%d rules, %d switches)" % (
        len(expected), len(paired), len(RULES), len(SWITCHES)), file=sys.stderr)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("--list", action="store_true", help="print every exception and its reason")
    parser.add_argument("-j", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--target", nargs="+", default=LIBRARY_TARGETS,
                        help="the library's targets, whose units are read (default: %(default)s)")
    parser.add_argument("--umbrella", default="include/orvex/Orvex.h",
                        help="the header a host includes, from which the installed headers are reached")
    parser.add_argument("--expect", metavar="FOLDER", help="the check's own cases: pass when the faults are "
                        "exactly the lines of FOLDER marked \"must fail: RULE\", the pairs of its members those "
                        "marked \"must pair: VIRTUAL\", and every switch matters")
    parser.add_argument("--parse", nargs="*", help="parse only these files (those of the libraries with their "
                        "own flags)")
    parser.add_argument("--pairs", help="write the (virtual member, public caller) pairs to this file "
                        "(override_pairs.py checks them against the overrides' tables)")
    options = parser.parse_args()
    source = os.path.realpath(options.source)
    umbrella = os.path.realpath(os.path.join(source, options.umbrella))
    installed = installed_headers(source, umbrella)
    with open(os.path.join(options.build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    library = [e for e in commands if target_of(e) in options.target]
    if not library:
        print("check_holds: no unit of %s in compile_commands.json" % ", ".join(options.target), file=sys.stderr)
        return 2
    jobs = [(os.path.realpath(os.path.join(e["directory"], e["file"])), flags_of(e)) for e in library]
    if options.parse is not None:
        # (A file the build does not compile is parsed with a library file's
        # flags.)
        known = dict(jobs)
        jobs = [(p, known.get(p, flags_of(library[0]))) for p in map(os.path.realpath, options.parse)]
    else:
        jobs.append((umbrella, flags_of(library[0]) + ["-x", "c++-header"]))
    facts = read(jobs, source, installed, options.j)
    if options.expect:
        return self_test(facts, os.path.realpath(options.expect), source)

    faults, exempt = evaluate(facts)
    if options.list:
        print("\n".join(sorted({"%s: %s::%s: %s" % (d["where"], d["class"], d["name"], d["mark"]) for d in exempt})))
    if options.pairs:
        write_pairs(options.pairs, facts["functions"], facts["overrides"], facts["names"])
    checked = sum(1 for defs in facts["functions"].values() for d in defs if d.get("public"))
    for text in sorted({text for _, _, text in faults}):
        print(text)
    print("check_holds: %d public member definitions of installed classes in %d files, %d exempt, %d faults"
          % (checked, len(jobs), len(exempt), len(faults)), file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
