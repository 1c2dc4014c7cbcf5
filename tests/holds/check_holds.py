#!/usr/bin/python3
"""The hold rule of platform/Holds.h, read from the code as the compiler reads it.

Every public member function of every class the installed headers declare
opens a hold first: its body's first statement (after any NothrowMessages)
declares a local whose type is MessageBatch, InterfaceCall or OutsideWork (and
one whose hold may throw returns no local by name: Holds.h, MemberAnswer); a
constructor either takes a ConstructionHold as its first parameter or
delegates to one of its class with a ConstructionHold made as its first
argument and has an empty body. The exceptions carry a mark (ORVEX_SILENT,
ORVEX_HELD_BY_WORK, ORVEX_PRIVATE_PART) on the class or the member, and what
the mark promises is checked too (see Holds.h).

It parses, with libclang and the flags the build gives, every translation unit
of the chart library and of its platform layer in compile_commands.json, plus
the installed umbrella header, so that every file that defines a member
(.cpp, .inl, headers) is seen after its macros, each definition on its own.

  check_holds.py BUILD_DIR SOURCE_DIR [--list] [-j N] [--only FILE ...] [--pairs FILE]

With --pairs, the same reading also writes the pairs of a virtual member a
host may override and a public member that calls it (override_pairs.py).

Exit status 0 when the rule holds, 1 with one line per fault otherwise.
"""
import argparse
import json
import multiprocessing
import os
import re
import shlex
import sys

import clang.cindex as ci

from override_pairs import overridden, write_pairs

K = ci.CursorKind
HOLD_TYPES = {"c:@S@MessageBatch", "c:@S@InterfaceCall", "c:@S@OutsideWork", "c:@S@WatchedCall"}
QUIET_TYPE = "c:@S@NothrowMessages"
# The holds whose end may throw the sink's exception.
THROWING_HOLDS = {"c:@S@MessageBatch", "c:@S@InterfaceCall", "c:@S@WatchedCall"}
CONSTRUCTION_HOLD = "c:@S@ConstructionHold"
TEXT_FUNCTIONS = {"MsgBox", "DebugLog"}
MARKS = ("orvex-silent", "orvex-held-by-work", "orvex-private-part")
FUNCTION_KINDS = {K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION, K.FUNCTION_TEMPLATE,
                  K.FUNCTION_DECL}
CLASS_KINDS = {K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}

SOURCE = ""
INSTALLED = set()


def installed_headers(source):
    """The headers a host reaches from include/orvex/Orvex.h, as the install
    rule (cmake/OrvexInstall.cmake) finds them."""
    include = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
    pending = [os.path.realpath(os.path.join(source, "include/orvex/Orvex.h"))]
    reached = set()
    while pending:
        header = pending.pop()
        if header in reached:
            continue
        reached.add(header)
        with open(header, encoding="utf-8") as f:
            for name in include.findall(f.read()):
                beside = os.path.join(os.path.dirname(header), name)
                found = beside if os.path.exists(beside) else os.path.join(source, name)
                pending.append(os.path.realpath(found))
    return reached


def file_of(cursor):
    f = cursor.location.file
    return os.path.realpath(f.name) if f else None


def in_project(path):
    return path is not None and path.startswith(SOURCE + os.sep) and "/build/" not in path[len(SOURCE):]


def mark_of(cursor):
    for child in cursor.get_children():
        if child.kind == K.ANNOTATE_ATTR:
            for mark in MARKS:
                if child.spelling.startswith(mark):
                    return child.spelling
    return None


def where(cursor):
    return "%s:%d" % (os.path.relpath(file_of(cursor), SOURCE), cursor.location.line)


def record_usr(type_):
    t = type_.get_canonical()
    if t.kind != ci.TypeKind.RECORD:
        return None
    return t.get_declaration().get_usr()


def class_facts(cls):
    """Whether a class is one a host reaches, and its mark."""
    cls = cls.get_definition() or cls
    path = file_of(cls)
    if path not in INSTALLED or cls.get_usr() in HOLD_TYPES | {QUIET_TYPE, CONSTRUCTION_HOLD}:
        return False, None
    mark = None
    parent = cls
    while parent is not None and parent.kind != K.TRANSLATION_UNIT:
        if parent.kind == K.NAMESPACE and ("detail" in parent.spelling or parent.spelling == ""):
            return False, None
        if parent.access_specifier in (ci.AccessSpecifier.PRIVATE, ci.AccessSpecifier.PROTECTED) \
                and parent.semantic_parent is not None and parent.semantic_parent.kind in CLASS_KINDS:
            return False, None
        if parent.kind in CLASS_KINDS:
            mark = mark or mark_of(parent.get_definition() or parent)
        parent = parent.semantic_parent
    return True, mark


def statements(cursor):
    for child in cursor.get_children():
        if child.kind == K.COMPOUND_STMT:
            return list(child.get_children())
    return None


def opens_hold(body, kinds, quiet=None):
    """Whether the body's first statement (after NothrowMessages) declares an
    automatic local of one of these types; `quiet` (a list) is told whether a
    NothrowMessages came first."""
    for statement in body:
        if statement.kind != K.DECL_STMT:
            return False
        var = next(statement.get_children(), None)
        if var is None or var.kind != K.VAR_DECL or var.storage_class != ci.StorageClass.NONE:
            return False
        usr = record_usr(var.type)
        if usr == QUIET_TYPE:
            if quiet is not None:
                quiet.append(True)
            continue
        if quiet is not None:
            quiet.append(usr)
        return usr in kinds
    return False


def first_parameter_is_hold(cursor):
    """Whether the constructor's first parameter is a hold its caller made."""
    for arg in cursor.get_arguments():
        t = arg.type
        if t.kind in (ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE):
            t = t.get_pointee()
        return record_usr(t) in HOLD_TYPES | {CONSTRUCTION_HOLD}
    return False


def delegates_with_hold(cursor):
    """A constructor whose one initialiser delegates to its class with a
    ConstructionHold made as the first argument, and whose body is empty."""
    own = (cursor.semantic_parent.get_definition() or cursor.semantic_parent).get_usr()
    children = [c for c in cursor.get_children() if c.kind != K.ANNOTATE_ATTR]
    if statements(cursor):
        return False
    # (An out-of-line definition's qualifier is a TYPE_REF too, but no
    # expression follows it.)
    pairs = [(a, b) for a, b in zip(children, children[1:]) if a.kind == K.TYPE_REF and b.kind.is_expression()]
    if len(pairs) != 1:
        return False
    target = pairs[0][0].referenced
    if record_usr(pairs[0][0].type) != own and (target is None or target.get_usr() != own):
        return False
    inits = pairs[0]
    holds = HOLD_TYPES | {CONSTRUCTION_HOLD}
    call = inits[1]
    while call.kind == K.UNEXPOSED_EXPR:
        inner = list(call.get_children())
        if len(inner) != 1:
            break
        call = inner[0]
    if call.kind == K.CALL_EXPR and call.referenced is not None and call.referenced.kind == K.CONSTRUCTOR:
        if (call.referenced.semantic_parent.get_definition() or call.referenced.semantic_parent).get_usr() != own:
            return False
        args = list(call.get_arguments())
        return bool(args) and record_usr(args[0].type) in holds and first_parameter_is_hold(call.referenced)
    # In a template, the delegation's arguments are written as a list whose
    # target is found at the instantiation: its first one must be a hold.
    first = next(call.get_children(), None)
    return call.kind == K.UNEXPOSED_EXPR and first is not None and record_usr(first.type) in holds


def kind_of(cursor):
    """The cursor's kind, None for one these bindings do not name (a newer
    libclang may make kinds they do not know)."""
    try:
        return cursor.kind
    except ValueError:
        return None


def on_this(call):
    """Whether a member call's object is the caller's own (an implicit or
    written `this`): in a constructor or a destructor such a call runs the
    class's own definition, never a host's override."""
    first = next(call.get_children(), None)
    if first is None or kind_of(first) != K.MEMBER_REF_EXPR:
        return False
    base = next(first.get_children(), None)
    while base is not None and kind_of(base) == K.UNEXPOSED_EXPR:
        base = next(base.get_children(), None)
    return base is None or kind_of(base) == K.CXX_THIS_EXPR


def calls_in(cursor, out):
    for child in cursor.walk_preorder():
        if kind_of(child) == K.CALL_EXPR:
            callee = child.referenced
            if callee is None:
                out["unknown"] += 1
                continue
            path = file_of(callee)
            callee = callee.canonical
            entry = {"usr": callee.get_usr(), "name": callee.spelling, "this": on_this(child),
                     "constructor": callee.kind == K.CONSTRUCTOR}
            if callee.spelling in TEXT_FUNCTIONS and path and path.endswith("platform/Messages.h"):
                entry["text"] = True
            # (A virtual member of the libraries' own classes: a host may
            # override it.)
            if callee.kind == K.CXX_METHOD and callee.is_virtual_method() and in_project(path):
                entry["virtual"] = True
                entry["qualified"] = qualified(callee)
                entry["overridable"] = overridable(callee)
                entry["class"] = callee.semantic_parent.spelling
                # (Written Class::Member(): the class's own definition,
                # whatever overrides it.)
                entry["static"] = explicitly_qualified(child)
            out["calls"].append(entry)


def overridable(method):
    """Whether a host's class may override this virtual member: one of an
    installed class, not private, neither it nor its class final."""
    cls = method.semantic_parent
    if cls is None or cls.kind not in CLASS_KINDS or not class_facts(cls)[0]:
        return False
    if method.access_specifier == ci.AccessSpecifier.PRIVATE:
        return False
    final = [c for c in list(method.get_children()) + list((cls.get_definition() or cls).get_children())
             if c.kind == K.CXX_FINAL_ATTR]
    return not final


def qualified(cursor):
    """Class::member(parameters), the name a row of the overrides' table gives."""
    parent = cursor.semantic_parent
    return "%s::%s" % (parent.spelling if parent is not None else "", cursor.displayname)


def explicitly_qualified(call):
    """Whether a member call names its class (Class::Member(), or
    object->Class::Member()): no virtual dispatch."""
    first = next(call.get_children(), None)
    if first is None or kind_of(first) != K.MEMBER_REF_EXPR:
        return False
    tokens = [t.spelling for t in first.get_tokens()]
    name = call.referenced.spelling
    if name not in tokens:
        return False
    at = len(tokens) - 1 - tokens[::-1].index(name)
    return at > 0 and tokens[at - 1] == "::"


def not_throwing(cursor):
    kind = cursor.exception_specification_kind
    return kind in (ci.ExceptionSpecificationKind.BASIC_NOEXCEPT, ci.ExceptionSpecificationKind.DYNAMIC_NONE) or (
        kind == ci.ExceptionSpecificationKind.COMPUTED_NOEXCEPT and "noexcept(false)" not in
        " ".join(t.spelling for t in cursor.get_tokens()).replace(" ( ", "(").replace(" )", ")"))


def returned_local(cursor):
    """The name of a local variable of a class type that the function returns
    by name (its lambdas left out), or None."""
    def unwrapped(e):
        while e is not None and (kind_of(e) in (K.UNEXPOSED_EXPR, K.PAREN_EXPR) or (
                kind_of(e) == K.CALL_EXPR and e.referenced is not None and e.referenced.kind == K.CONSTRUCTOR)):
            inner = list(e.get_children())
            if len(inner) != 1:
                break
            e = inner[0]
        return e

    def walk(node):
        for child in node.get_children():
            kind = kind_of(child)
            if kind == K.LAMBDA_EXPR:
                continue
            if kind == K.RETURN_STMT:
                e = unwrapped(next(child.get_children(), None))
                var = e.referenced if e is not None and kind_of(e) == K.DECL_REF_EXPR else None
                if var is not None and var.kind == K.VAR_DECL and var.storage_class == ci.StorageClass.NONE \
                        and var.semantic_parent is not None and var.semantic_parent.kind in FUNCTION_KINDS \
                        and var.type.get_canonical().kind == ci.TypeKind.RECORD:
                    return var.spelling
            found = walk(child)
            if found:
                return found
        return None

    return walk(cursor)


def member_check(cursor, cls_mark, use_marks=True):
    """None when the definition keeps the rule (or is exempt), or what is wrong."""
    if cursor.kind == K.DESTRUCTOR:
        return None
    own_mark = mark_of(cursor) or mark_of(cursor.canonical)
    if use_marks and (own_mark or cls_mark):
        return None
    body = statements(cursor)
    if cursor.kind == K.CONSTRUCTOR:
        if first_parameter_is_hold(cursor) or delegates_with_hold(cursor):
            return None
        if body is None and not cursor.is_default_method():
            return None  # deleted
        return "a constructor that neither takes a ConstructionHold first nor delegates with one"
    if body is None:
        if cursor.is_default_method():
            return "a defaulted member opens no hold"
        return None  # deleted
    opened = []
    if opens_hold(body, HOLD_TYPES, opened):
        if not_throwing(cursor) and opened[0] in ("c:@S@MessageBatch", "c:@S@InterfaceCall"):
            return "a noexcept member whose hold may throw (open a NothrowMessages first, or an OutsideWork)"
        # (A result returned by name is left to nobody where the hold's end
        # throws: platform/Holds.h, MemberAnswer.)
        local = opened[0] in THROWING_HOLDS and returned_local(cursor)
        if local:
            return "returns its local %s by name after a hold that may throw (keep it in a MemberAnswer)" % local
        return None
    return "its first statement opens no hold (MessageBatch, InterfaceCall or OutsideWork)"


def records_in(type_, out, depth=0):
    """The classes a type names: itself, what it points or refers to, and its
    template arguments."""
    t = type_.get_canonical()
    while t.kind in (ci.TypeKind.POINTER, ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE):
        t = t.get_pointee().get_canonical()
    if t.kind == ci.TypeKind.RECORD:
        out.add(t.get_declaration().get_usr())
        if depth < 4:
            for i in range(max(t.get_num_template_arguments(), 0)):
                records_in(t.get_template_argument_type(i), out, depth + 1)


def handed_out(cls, found):
    """What an installed class hands out to whoever holds it: its public
    bases, and the types of its public fields and of its public members'
    results."""
    installed, mark = class_facts(cls)
    usr = cls.get_usr()
    if mark and mark.startswith("orvex-private-part"):
        found["private"].add((usr, cls.spelling))
    if not installed:
        return
    if not mark:
        found["roots"].add(usr)
    for child in cls.get_children():
        if child.access_specifier != ci.AccessSpecifier.PUBLIC:
            continue
        kinds = set()
        if child.kind == K.CXX_BASE_SPECIFIER or child.kind == K.FIELD_DECL:
            records_in(child.type, kinds)
        elif child.kind in (K.CXX_METHOD, K.CONVERSION_FUNCTION, K.FUNCTION_TEMPLATE):
            records_in(child.result_type, kinds)
        for kind in kinds:
            found["handed"].append((usr, kind, "%s: %s::%s" % (where(child), cls.spelling, child.spelling)))


def visit(cursor, found):
    for child in cursor.get_children():
        path = file_of(child)
        if not in_project(path) or kind_of(child) is None:
            continue
        if child.kind in CLASS_KINDS and child.is_definition():
            handed_out(child, found)
        if child.kind in (K.NAMESPACE, K.LINKAGE_SPEC) or child.kind in CLASS_KINDS:
            visit(child, found)
            continue
        if child.kind == K.CXX_METHOD and child.is_virtual_method() and child.get_usr() not in found["overrides"]:
            found["overrides"][child.get_usr()] = overridden(child)
            found["names"][child.get_usr()] = qualified(child)
        if child.kind not in FUNCTION_KINDS or not child.is_definition():
            continue
        key = (path, child.location.line, child.location.column, child.get_usr())
        if key in found["seen"]:
            continue
        found["seen"].add(key)
        facts = {"usr": child.get_usr(), "where": where(child), "name": child.displayname, "calls": [],
                 "unknown": 0}
        body = statements(child)
        facts["work"] = bool(body) and opens_hold(body, {"c:@S@OutsideWork"})
        calls_in(child, facts)
        parent = child.semantic_parent
        facts["qualified"] = qualified(child.canonical)
        facts["kind"] = child.kind.name
        if parent is not None and parent.kind in CLASS_KINDS:
            installed, cls_mark = class_facts(parent)
            public = child.canonical.access_specifier == ci.AccessSpecifier.PUBLIC
            facts["class"] = parent.spelling
            facts["mark"] = mark_of(child) or mark_of(child.canonical) or cls_mark
            facts["public"] = installed and public
            if installed and public:
                facts["fault"] = member_check(child, cls_mark)
                facts["holds"] = member_check(child, None, use_marks=False) is None
        found["functions"].append(facts)


def flags_of(entry):
    args = entry["arguments"][1:] if "arguments" in entry else shlex.split(entry["command"])[1:]
    out, skip = [], False
    for a in args:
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


def parse_one(job):
    path, flags = job
    index = ci.Index.create()
    options = ci.TranslationUnit.PARSE_INCOMPLETE
    tu = index.parse(path, args=flags + ["-Wno-everything"], options=options)
    errors = [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    found = {"seen": set(), "functions": [], "private": set(), "handed": [], "roots": set(), "overrides": {},
             "names": {}}
    visit(tu.cursor, found)
    del found["seen"]
    return path, errors, found


def init(source, installed):
    global SOURCE, INSTALLED
    SOURCE, INSTALLED = source, installed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("--list", action="store_true", help="print every exception and its reason")
    parser.add_argument("-j", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", nargs="*", help="parse these files only (with a library file's flags); "
                        "the classes of their folders count as installed")
    parser.add_argument("--expect", action="store_true", help="with --only: pass when the faults are exactly "
                        "the lines of those folders marked \"must fail\"")
    parser.add_argument("--parse", nargs="*", help="parse only these files (those of the libraries with their "
                        "own flags)")
    parser.add_argument("--pairs", help="write the (virtual member, public caller) pairs to this file "
                        "(override_pairs.py checks them against the overrides' tables)")
    options = parser.parse_args()
    source = os.path.realpath(options.source)
    installed = installed_headers(source)
    with open(os.path.join(options.build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    library = [e for e in commands if os.path.realpath(e["file"]).startswith(
        (os.path.join(source, "chart") + os.sep, os.path.join(source, "platform") + os.sep))]
    if not library:
        print("check_holds: no library file in compile_commands.json", file=sys.stderr)
        return 2
    if options.only:
        flags = flags_of(library[0])
        jobs = [(os.path.realpath(p), flags) for p in options.only]
        folders = {os.path.dirname(p) for p, _ in jobs}
        installed = installed | {os.path.join(d, n) for d in folders for n in os.listdir(d)}
    else:
        jobs = [(os.path.realpath(e["file"]), flags_of(e)) for e in library]
        if options.parse is not None:
            # (A file the build does not compile is parsed with a library
            # file's flags.)
            known = dict(jobs)
            jobs = [(p, known.get(p, flags_of(library[0]))) for p in map(os.path.realpath, options.parse)]
        else:
            jobs.append((os.path.join(source, "include/orvex/Orvex.h"), flags_of(library[0]) + ["-x", "c++-header"]))
    with multiprocessing.Pool(options.j, initializer=init, initargs=(source, installed)) as pool:
        results = pool.map(parse_one, jobs, chunksize=1)
    init(source, installed)

    faults, functions, seen = [], {}, set()
    fault_lines = set()
    private, handed, roots = {}, set(), set()
    overrides, names = {}, {}
    for path, errors, everything in results:
        found = everything["functions"]
        private.update(everything["private"])
        handed.update(everything["handed"])
        roots.update(everything["roots"])
        overrides.update(everything["overrides"])
        names.update(everything["names"])
        for e in errors:
            faults.append("%s: does not parse: %s" % (os.path.relpath(path, source), e))
            fault_lines.add("%s: does not parse" % os.path.relpath(path, source))
        for facts in found:
            key = (facts["where"], facts["usr"])
            if key in seen:
                continue
            seen.add(key)
            functions.setdefault(facts["usr"], []).append(facts)
            if facts.get("fault"):
                faults.append("%s: %s::%s: %s" % (facts["where"], facts["class"], facts["name"], facts["fault"]))
                fault_lines.add(facts["where"])

    # What a marked member promises: nothing it calls, followed through the
    # definitions of both libraries, reaches a text, a member a host may
    # override or a held member (whose hold would give its texts inside this
    # member), except (held by work) through a function whose first statement
    # opens an OutsideWork.
    held = {usr for usr, defs in functions.items()
            if any(d.get("public") and not d.get("mark") and not d.get("fault") for d in defs)}

    def reaches(usr, stop_at_work, path, memo):
        if usr in memo:
            return memo[usr]
        memo[usr] = None
        for d in functions.get(usr, []):
            for call in d["calls"]:
                if call.get("text"):
                    memo[usr] = path + [call["name"]]
                    return memo[usr]
                if call.get("virtual"):
                    memo[usr] = path + [call["name"] + " (virtual)"]
                    return memo[usr]
                target = call["usr"]
                if target in held and target != usr:
                    callee = functions[target]
                    if stop_at_work and any(c["work"] for c in callee):
                        continue
                    memo[usr] = path + [call["name"] + " (holds)"]
                    return memo[usr]
                if stop_at_work and any(c["work"] for c in functions.get(target, [])):
                    continue
                found = reaches(target, stop_at_work, path + [call["name"]], memo)
                if found:
                    memo[usr] = found
                    return found
        return memo[usr]

    exceptions = []
    memo_silent, memo_work = {}, {}
    for usr, defs in functions.items():
        for d in defs:
            mark = d.get("mark")
            if not d.get("public") or not mark:
                continue
            if d.get("holds"):
                continue  # (a member of a marked class that holds all the same)
            exceptions.append("%s: %s::%s: %s" % (d["where"], d["class"], d["name"], mark))
            if mark.startswith("orvex-private-part"):
                continue
            memo = memo_work if mark.startswith("orvex-held-by-work") else memo_silent
            chain = reaches(usr, mark.startswith("orvex-held-by-work"), [], memo)
            if chain:
                faults.append("%s: %s::%s is marked %s but reaches %s" % (
                    d["where"], d["class"], d["name"], mark.split(":")[0], " -> ".join(chain)))
                fault_lines.add(d["where"])
    # What a private part promises: no class a host holds (one that keeps the
    # rule) hands one out, directly or through what it hands out.
    edges = {}
    for owner, kind, what in sorted(handed):
        edges.setdefault(owner, []).append((kind, what))
    reached, pending = {}, sorted(roots)
    for root in pending:
        reached[root] = None
    while pending:
        owner = pending.pop()
        for kind, what in edges.get(owner, []):
            if kind in reached:
                continue
            reached[kind] = what
            if kind in private:
                faults.append("%s hands out %s, a private part" % (what, private[kind]))
                fault_lines.add(what.split(": ")[0])
            else:
                pending.append(kind)
    if options.list:
        print("\n".join(sorted(set(exceptions))))
    if options.pairs:
        write_pairs(options.pairs, functions, overrides, names)
    checked = sum(1 for defs in functions.values() for d in defs if d.get("public"))
    for fault in sorted(set(faults)):
        print(fault)
    print("check_holds: %d public member definitions of installed classes in %d files, %d exempt, %d faults"
          % (checked, len(jobs), len(set(exceptions)), len(set(faults))), file=sys.stderr)
    if options.expect:
        expected = set()
        for d in folders:
            for n in os.listdir(d):
                with open(os.path.join(d, n), encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        if "// must fail" in line:
                            expected.add("%s:%d" % (os.path.relpath(os.path.join(d, n), source), number))
        for line in sorted(expected - fault_lines):
            print("%s: marked \"must fail\", but the check passes it" % line)
        for line in sorted(fault_lines - expected):
            print("%s: reported, but not marked \"must fail\"" % line)
        return 0 if expected == fault_lines else 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
