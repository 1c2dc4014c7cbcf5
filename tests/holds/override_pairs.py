"""The members a host may override, and the public members that call them.

check_holds.py gathers, per function definition of both libraries, the calls
it makes; a call of a virtual member of an installed class that is neither
private nor final is one a host's override may take. Here those facts become
pairs: (the virtual member, a public member of an installed class that calls
it, directly or through what is not itself a public member: private and
protected members, free functions, the library's own definitions of virtual
members). A public member met on the way ends that path: it is a caller of
its own, with its own pairs.

A call on the object's own `this` inside a constructor or a destructor runs
the class's own definition (the host's part is not made yet, or gone), and so
does a call written Class::Member(): such a path reaches no override, and is
left out, as is the sink (MessageSink), whose calls are the holds' own work.
Destructors are not callers (they open no hold: platform/Holds.h), and the
members of a private part are not either (no host holds one). As in
check_holds.py (holds_rules.followed), a call of a template's instance is
followed into the template's definition, and a call through a function
pointer, a std::function or a template's dependent name is not followed.

  override_pairs.py PAIRS REASONS TABLE...

fails (status 1, a line per fault) where a pair has neither a row of the
tables whose texts name it (or a member that overrides it) nor a line in
REASONS, and where REASONS lists a pair the code no longer has. A reason
starting "open:" is a pair no row reaches yet: it passes, and is counted.
"""
import argparse
import ctypes
import json
import os
import re
import sys

import clang.cindex as ci

from holds_rules import followed

K = ci.CursorKind

# Classes whose virtual members are not a host's override a public member
# reaches: the message sink, called by the holds themselves once a member has
# finished (what the table tests is when).
NOT_OVERRIDES = {"MessageSink"}


def _overridden_function():
    lib = ci.conf.lib
    f = lib.clang_getOverriddenCursors
    f.argtypes = [ci.Cursor, ctypes.POINTER(ctypes.POINTER(ci.Cursor)), ctypes.POINTER(ctypes.c_uint)]
    f.restype = None
    lib.clang_disposeOverriddenCursors.argtypes = [ctypes.POINTER(ci.Cursor)]
    return f, lib.clang_disposeOverriddenCursors


def overridden(method):
    """The USRs of the members `method` overrides directly (libclang's
    clang_getOverriddenCursors, which the Python bindings do not wrap)."""
    get, dispose = _overridden_function()
    found = ctypes.POINTER(ci.Cursor)()
    count = ctypes.c_uint()
    get(method, ctypes.byref(found), ctypes.byref(count))
    usrs = []
    for i in range(count.value):
        cursor = ci.Cursor()
        ctypes.memmove(ctypes.byref(cursor), ctypes.byref(found[i]), ctypes.sizeof(ci.Cursor))
        cursor._tu = method._tu
        usrs.append(cursor.get_usr())
    if count.value:
        dispose(found)
    return usrs


def pairs_of(functions, overrides, names, disabled=frozenset()):
    """(virtual, caller) -> the first path found, for every public member of
    an installed class (`functions`: usr -> definitions, as check_holds.py
    gathers them; `overrides`: usr -> the usrs it overrides). A call is
    followed to the definition it runs as the hold check follows it
    (holds_rules.followed: a template's instance runs the template's
    definition), with the same kinds of step switched off (`disabled`)."""
    derived = {}
    for usr, bases in overrides.items():
        for base in bases:
            derived.setdefault(base, set()).add(usr)

    def overriders(usr):
        out, pending = set(), [usr]
        while pending:
            u = pending.pop()
            for d in derived.get(u, ()):
                if d not in out:
                    out.add(d)
                    pending.append(d)
        return out

    def public(usr):
        return any(d.get("public") for d in functions.get(usr, []))

    pairs = {}
    for usr, defs in sorted(functions.items()):
        if not any(d.get("public") for d in defs) or defs[0]["kind"] == "DESTRUCTOR":
            continue
        # (A private part's members are called only inside the calls of the
        # class that keeps it: no host calls one; check_holds.py fails where
        # an installed class hands one out.)
        if (defs[0].get("mark") or "").startswith("orvex-private-part"):
            continue
        caller = defs[0]["qualified"]
        # (usr, whether calls on `this` run the class's own definition)
        own_only = defs[0]["kind"] == "CONSTRUCTOR"
        seen = set()
        pending = [(usr, own_only, [caller])]
        while pending:
            current, own, path = pending.pop()
            if (current, own) in seen:
                continue
            seen.add((current, own))
            for d in functions.get(current, []):
                for call in d["calls"]:
                    target = followed(call, disabled)
                    if call.get("virtual"):
                        dispatched = not call["static"] and not (own and call["this"])
                        if dispatched and call["overridable"] and call["class"] not in NOT_OVERRIDES:
                            pairs.setdefault((call["qualified"], caller), path + [call["qualified"]])
                        # The library's own definitions run where no host
                        # overrides (all of them, when dispatched).
                        bodies = {target} | (overriders(target) if dispatched else set())
                        for body in sorted(bodies):
                            if body != usr and public(body):
                                continue
                            pending.append((body, own and call["this"], path + [names.get(body, body)]))
                        continue
                    if target == usr or public(target):
                        continue
                    # (A constructor's calls on its own object run its own
                    # definitions: a delegated or a base's constructor too.)
                    made = call.get("constructor", False)
                    pending.append((target, made or (own and call["this"]), path + [call["name"]]))
    return pairs


def write_pairs(path, functions, overrides, names):
    """Writes the pairs, and each virtual member's bases (by name), to `path`."""
    pairs = pairs_of(functions, overrides, names)
    bases = {}
    for usr in overrides:
        out, pending = set(), list(overrides[usr])
        while pending:
            u = pending.pop()
            if u not in out:
                out.add(u)
                pending.extend(overrides.get(u, ()))
        bases[names[usr]] = sorted(names.get(u, u) for u in out)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"pairs": [{"virtual": v, "caller": c, "path": p} for (v, c), p in sorted(pairs.items())],
                   "bases": bases}, f, indent=1)


ROW = re.compile(r'\.caller\s*=\s*((?:"[^"]*"\s*)+),((?:(?!\.caller).)*?)\.texts\s*=\s*\{([^}]*)\}', re.S)
TEXT = re.compile(r'"([^"]+)"')


def rows_of(tables):
    """caller -> the texts its rows expect, from the tables' sources: each row
    is written {.caller = "Class::Member(…)", …, .texts = {"Class::Virtual(…)", …}}."""
    rows = {}
    for table in tables:
        with open(table, encoding="utf-8") as f:
            for caller, _, texts in ROW.findall(f.read()):
                # (A name written as adjacent literals is one string.)
                rows.setdefault("".join(TEXT.findall(caller)), set()).update(TEXT.findall(texts))
    return rows


def listed_reasons(path):
    """(virtual, caller) -> reason, from lines `Virtual <- Caller: reason`."""
    reasons = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            pair, _, reason = line.partition(": ")
            virtual, _, caller = pair.partition(" <- ")
            reasons[(virtual.strip(), caller.strip())] = reason.strip()
    return reasons


def check(facts_path, tables, reasons_path):
    """The faults: a pair with neither a row nor a listed reason; a listed
    reason for a pair the code no longer has."""
    with open(facts_path, encoding="utf-8") as f:
        facts = json.load(f)
    pairs = {(p["virtual"], p["caller"]): p["path"] for p in facts["pairs"]}
    # A row's text names the host's override: it covers the member it
    # overrides, and what that one overrides.
    covers = {}
    for name, bases in facts["bases"].items():
        covers[name] = set(bases) | {name}
    rows = rows_of(tables)
    reasons = listed_reasons(reasons_path)
    faults = []
    for (virtual, caller), path in sorted(pairs.items()):
        texts = rows.get(caller, set())
        if any(virtual in covers.get(t, {t}) for t in texts):
            continue
        if (virtual, caller) in reasons:
            continue
        faults.append("%s <- %s: no row raises it and no reason is listed (%s)" % (
            virtual, caller, " -> ".join(path)))
    for pair in sorted(set(reasons) - set(pairs)):
        faults.append("%s <- %s: a reason is listed, but the code has no such pair" % pair)
    return faults, len(pairs)


def main(argv):
    parser = argparse.ArgumentParser(description="every (virtual, public caller) pair has a row or a reason")
    parser.add_argument("facts", help="the pairs check_holds.py --pairs wrote")
    parser.add_argument("reasons", help="the pairs no test reaches, each with its reason")
    parser.add_argument("tables", nargs="+", help="the tables' sources")
    options = parser.parse_args(argv)
    faults, count = check(options.facts, options.tables, options.reasons)
    for fault in faults:
        print(fault)
    reasons = listed_reasons(options.reasons)
    still_open = sum(1 for reason in reasons.values() if reason.startswith("open:"))
    print("override_pairs: %d (virtual, caller) pairs, %d listed as not reached (%d of them still open), %d faults"
          % (count, len(reasons), still_open, len(faults)), file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
