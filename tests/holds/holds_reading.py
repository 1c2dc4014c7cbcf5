"""One translation unit read as the compiler reads it (libclang): the facts
the hold rule is checked on (holds_rules.py).

For every function defined in the repository: the calls it makes and the
objects it destroys (its locals, its temporaries, what it deletes), so that
what it can raise is found through the definitions of both libraries. For
every class defined there: its destructor and the parts its destruction
destroys (fields, bases). For every public member of an installed class: its
shape, what the rules look at (the hold its first statement opens, the
constructor's hold or delegation, what runs before its hold is made or after
it has ended). And what the installed classes hand out (ORVEX_PRIVATE_PART).
"""
import ctypes
import functools
import os
import re

import clang.cindex as ci

from override_pairs import overridden

K = ci.CursorKind
HOLD_TYPES = {"c:@S@MessageBatch", "c:@S@InterfaceCall", "c:@S@OutsideWork", "c:@S@WatchedCall"}
QUIET_TYPE = "c:@S@NothrowMessages"
CONSTRUCTION_HOLD = "c:@S@ConstructionHold"
# The holds themselves: what the rule is made of (platform/Holds.h), not
# checked by it.
RULE_TYPES = HOLD_TYPES | {QUIET_TYPE, CONSTRUCTION_HOLD}
TEXT_FUNCTIONS = {"MsgBox", "DebugLog"}
MARKS = ("orvex-silent", "orvex-held-by-work", "orvex-private-part")
FUNCTION_KINDS = {K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION, K.FUNCTION_TEMPLATE,
                  K.FUNCTION_DECL}
CLASS_KINDS = {K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}

SOURCE = ""
INSTALLED = set()


def init(source, installed):
    global SOURCE, INSTALLED
    SOURCE, INSTALLED = source, installed


def installed_headers(source, umbrella):
    """The headers a host reaches from the umbrella header, as the install
    rule (cmake/OrvexInstall.cmake) finds them."""
    include = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
    pending = [os.path.realpath(umbrella)]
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


def where(cursor):
    return "%s:%d" % (os.path.relpath(file_of(cursor), SOURCE), cursor.location.line)


def kind_of(cursor):
    """The cursor's kind, None for one these bindings do not name (a newer
    libclang may make kinds they do not know)."""
    try:
        return cursor.kind
    except ValueError:
        return None


def mark_of(cursor):
    for child in cursor.get_children():
        if child.kind == K.ANNOTATE_ATTR:
            for mark in MARKS:
                if child.spelling.startswith(mark):
                    return child.spelling
    return None


def record_usr(type_):
    t = type_.get_canonical()
    if t.kind != ci.TypeKind.RECORD:
        return None
    return t.get_declaration().get_usr()


@functools.lru_cache(maxsize=None)
def _library_function(name, argtypes, restype):
    f = getattr(ci.conf.lib, name)
    f.argtypes, f.restype = argtypes, restype
    return f


def template_of(cursor):
    """The USR of the template a specialization was made from (a member of a
    class template's instance, a function template's instance), else None:
    the definitions read are the templates'."""
    found = ci.conf.lib.clang_getSpecializedCursorTemplate(cursor)
    return found.get_usr() if found else None


def constant_of(expression):
    """The expression's value when the compiler can work it out (an integer,
    a Boolean, a null pointer), else None (libclang's clang_Cursor_Evaluate,
    which the Python bindings do not wrap)."""
    if kind_of(expression) == K.CXX_NULL_PTR_LITERAL_EXPR:
        return 0
    result = _library_function("clang_Cursor_Evaluate", (ci.Cursor,), ctypes.c_void_p)(expression)
    if not result:
        return None
    kind = _library_function("clang_EvalResult_getKind", (ctypes.c_void_p,), ctypes.c_int)(result)
    value = None
    if kind == 1:  # CXEval_Int
        value = _library_function("clang_EvalResult_getAsLongLong", (ctypes.c_void_p,), ctypes.c_longlong)(result)
    _library_function("clang_EvalResult_dispose", (ctypes.c_void_p,), None)(result)
    return value


def unwrapped(cursor):
    """The expression under the implicit conversions and temporaries that
    libclang shows as unexposed expressions of one child."""
    while cursor is not None and kind_of(cursor) == K.UNEXPOSED_EXPR:
        inner = list(cursor.get_children())
        if len(inner) != 1:
            break
        cursor = inner[0]
    return cursor


def is_default_argument(expression):
    """An argument the call does not write: its parameter's default."""
    return kind_of(expression) == K.UNEXPOSED_EXPR and expression.location.file is None \
        and next(expression.get_children(), None) is None


# What a function runs -------------------------------------------------------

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


def qualified(cursor):
    """Class::member(parameters), the name a row of the overrides' table gives."""
    parent = cursor.semantic_parent
    return "%s::%s" % (parent.spelling if parent is not None else "", cursor.displayname)


def overridable(method):
    """Whether a host's class may override this virtual member: one of an
    installed class, not private, neither it nor its class final."""
    cls = method.semantic_parent
    if cls is None or cls.kind not in CLASS_KINDS or class_facts(cls)[0] != "installed":
        return False
    if method.access_specifier == ci.AccessSpecifier.PRIVATE:
        return False
    final = [c for c in list(method.get_children()) + list((cls.get_definition() or cls).get_children())
             if c.kind == K.CXX_FINAL_ATTR]
    return not final


def call_entry(call):
    """A call as the rules follow it; None where the callee is not known (a
    call through a pointer or a template's dependent name)."""
    callee = call.referenced
    if callee is None:
        return None
    path = file_of(callee)
    callee = callee.canonical
    entry = {"usr": callee.get_usr(), "name": callee.spelling, "this": on_this(call),
             "constructor": callee.kind == K.CONSTRUCTOR}
    pattern = template_of(callee)
    if pattern:
        entry["template"] = pattern
    if callee.spelling in TEXT_FUNCTIONS and path and path.endswith("platform/Messages.h"):
        entry["text"] = True
    # (A virtual member of the libraries' own classes: a host may override it.)
    if callee.kind == K.CXX_METHOD and callee.is_virtual_method() and in_project(path):
        entry["virtual"] = True
        entry["qualified"] = qualified(callee)
        entry["overridable"] = overridable(callee)
        entry["class"] = callee.semantic_parent.spelling
        # (Written Class::Member(): the class's own definition, whatever
        # overrides it.)
        entry["static"] = explicitly_qualified(call)
    return entry


# What destroying an object of a class destroys, by the class's USR (a
# template's instance has its own): {"name", "destructor", "template" (the
# destructor of the template it was made from, if any), "parts"}. Filled as
# the unit's code destroys objects.
RECORDS = {}
# A template of the standard library whose objects do not own its argument.
NOT_OWNING = {"weak_ptr"}


def destroyed(type_, out):
    """Appends the class an object of this type is (if it is one) and, the
    first time, notes what destroying one destroys: its destructor, then its
    fields (as this instance has them) and bases; for a template of another
    library (a container, a smart pointer), the classes of its arguments,
    which it may own."""
    t = type_.get_canonical()
    while t.kind in (ci.TypeKind.CONSTANTARRAY, ci.TypeKind.INCOMPLETEARRAY):
        t = t.element_type.get_canonical()
    if t.kind != ci.TypeKind.RECORD:
        return
    declaration = t.get_declaration()
    usr = declaration.get_usr()
    out.append(usr)
    if usr in RECORDS:
        return
    record = {"name": declaration.spelling, "destructor": None, "parts": []}
    RECORDS[usr] = record
    pattern = ci.conf.lib.clang_getSpecializedCursorTemplate(declaration)
    for source, key in ((declaration, "destructor"), (pattern, "template")):
        for child in source.get_children() if source else []:
            if child.kind == K.DESTRUCTOR:
                record[key] = child.canonical.get_usr()
    parts = record["parts"]
    if in_project(file_of(declaration)) or (pattern and in_project(file_of(pattern))):
        for field in t.get_fields():
            destroyed(field.type, parts)
        for child in list(declaration.get_children()) + (list(pattern.get_children()) if pattern else []):
            if child.kind == K.CXX_BASE_SPECIFIER:
                destroyed(child.type, parts)
    elif declaration.spelling not in NOT_OWNING:
        for i in range(max(t.get_num_template_arguments(), 0)):
            destroyed(t.get_template_argument_type(i), parts)


# An expression's place: where the object a call makes lives on.
DESTROYED_HERE, KEPT = "here", "kept"


def steps_in(cursor, place=DESTROYED_HERE):
    """The calls made and the objects destroyed in this code: every call
    (constructors included) and, for each local of automatic storage, each
    temporary of class type and each object deleted, the class destroyed. A
    call whose object lives on elsewhere (a variable's own initialiser, a
    returned value, a `new`, a constructor's initialiser) destroys nothing
    here."""
    calls, destroys, unknown = [], [], 0
    pending = [(cursor, place)]
    while pending:
        node, where_ = pending.pop()
        kind = kind_of(node)
        children = list(node.get_children())
        inner = DESTROYED_HERE
        if kind == K.CALL_EXPR:
            entry = call_entry(node)
            if entry is None:
                unknown += 1
            else:
                calls.append(entry)
            if where_ == DESTROYED_HERE:
                if node.type.get_canonical().kind == ci.TypeKind.RECORD:
                    destroyed(node.type, destroys)
        elif kind == K.VAR_DECL:
            automatic = node.storage_class == ci.StorageClass.NONE
            own = node.type.get_canonical().kind in (ci.TypeKind.RECORD, ci.TypeKind.CONSTANTARRAY)
            if automatic and own:
                destroyed(node.type, destroys)
            # (The initialiser makes the variable itself; a reference's
            # temporary lives as long as it.)
            inner = KEPT if own or not automatic else DESTROYED_HERE
        elif kind == K.CXX_DELETE_EXPR:
            destroyed(children[0].type.get_canonical().get_pointee(), destroys)
        elif kind in (K.RETURN_STMT, K.CXX_NEW_EXPR):
            inner = KEPT
        elif kind == K.CONSTRUCTOR:
            inner = KEPT  # (its initialisers make the object's parts)
        elif kind == K.UNEXPOSED_EXPR:
            inner = where_
        for child in reversed(children):  # (taken in the order written)
            pending.append((child, inner))
    return calls, destroys, unknown


# The shape of a public member -----------------------------------------------

def body_of(cursor):
    """The member's statements (None for none: defaulted), and the handlers
    of its function-try-block (empty for none)."""
    for child in cursor.get_children():
        if child.kind == K.COMPOUND_STMT:
            return list(child.get_children()), []
        if child.kind == K.CXX_TRY_STMT:
            parts = list(child.get_children())
            block = next((p for p in parts if p.kind == K.COMPOUND_STMT), None)
            return (list(block.get_children()) if block else []), [p for p in parts if p.kind == K.CXX_CATCH_STMT]
    return None, []


def hold_made_by(made, usr):
    """What the rules look at of a hold made by this expression or variable
    (`made`) of the hold type `usr`: whether it holds (not an OutsideWork made
    not to open, nor a WatchedCall of no watcher) and the calls its
    initialiser makes before it exists (its constructor's arguments)."""
    construct = None
    for node in made.walk_preorder():
        if kind_of(node) == K.CALL_EXPR and node.referenced is not None and node.referenced.kind == K.CONSTRUCTOR \
                and record_usr(node.type) == usr:
            construct = node
            break
    holds = True
    if construct is not None:
        values = argument_values(construct)
        if usr == "c:@S@OutsideWork":
            # OutsideWork(open): a piece of work only when `open`.
            holds = values[0] != 0
        elif usr == "c:@S@WatchedCall":
            # WatchedCall(owner, other): a piece of work when either watches.
            holds = any(v != 0 for v in values)
    calls, _, _ = steps_in(made, KEPT)
    return {"type": usr, "holds": holds, "calls": calls}


def argument_values(call):
    """The constant value of each argument of a call (None where it has
    none), a left-out one's from its parameter's default."""
    parameters = list(call.referenced.get_arguments())
    values = []
    for i, argument in enumerate(call.get_arguments()):
        if is_default_argument(argument):
            argument = next((c for c in parameters[i].get_children() if c.kind.is_expression()), argument)
        values.append(constant_of(unwrapped(argument)))
    return values


def first_hold(body):
    """The hold a body's first statement (after NothrowMessages) declares, or
    None: its type, whether it is automatic, whether a NothrowMessages came
    first, and what hold_made_by says of it."""
    quiet = False
    for statement in body:
        if statement.kind != K.DECL_STMT:
            return None
        var = next(statement.get_children(), None)
        if var is None or var.kind != K.VAR_DECL:
            return None
        usr = record_usr(var.type)
        automatic = var.storage_class == ci.StorageClass.NONE
        if usr == QUIET_TYPE and automatic:
            quiet = True
            continue
        if usr not in HOLD_TYPES:
            return None
        hold = hold_made_by(var, usr)
        hold.update({"automatic": automatic, "quiet": quiet})
        return hold
    return None


def first_parameter_is_hold(cursor):
    """Whether the constructor's first parameter is a hold its caller made."""
    for arg in cursor.get_arguments():
        t = arg.type
        if t.kind in (ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE):
            t = t.get_pointee()
        return record_usr(t) in HOLD_TYPES | {CONSTRUCTION_HOLD}
    return False


def by_value(parameters):
    """The classes of the parameters taken by value: their caller destroys
    them, once the call has returned."""
    destroys = []
    for parameter in parameters:
        destroyed(parameter.type, destroys)
    return destroys


def default_steps(parameters):
    """The calls and destructions of these parameters' default arguments."""
    calls, destroys = [], []
    for parameter in parameters:
        for child in parameter.get_children():
            if child.kind.is_expression():
                c, d, _ = steps_in(child)
                calls += c
                destroys += d
    return calls, destroys


def delegation_of(cursor):
    """A constructor's delegation to one of its class, or None: whether its
    first argument is a hold made there (and what hold_made_by says of it),
    whether the constructor delegated to takes a hold first, and what the
    other arguments run (written, or the defaults of the parameters they
    leave out; a temporary and a parameter taken by value included, which are
    destroyed with the hold), unordered with the hold's making and end."""
    own = (cursor.semantic_parent.get_definition() or cursor.semantic_parent).get_usr()
    children = [c for c in cursor.get_children() if c.kind != K.ANNOTATE_ATTR]
    # (An out-of-line definition's qualifier is a TYPE_REF too, but no
    # expression follows it.)
    pairs = [(a, b) for a, b in zip(children, children[1:]) if a.kind == K.TYPE_REF and b.kind.is_expression()]
    pairs = [(a, b) for a, b in pairs
             if record_usr(a.type) == own or (a.referenced is not None and a.referenced.get_usr() == own)]
    if not pairs:
        return None
    holds = HOLD_TYPES | {CONSTRUCTION_HOLD}
    call = unwrapped(pairs[0][1])
    if call.kind == K.CALL_EXPR and call.referenced is not None and call.referenced.kind == K.CONSTRUCTOR:
        target = call.referenced
        args = list(call.get_arguments())
        takes_hold = first_parameter_is_hold(target)
        written = [a for a in args if not is_default_argument(a)]
        left_out = list(target.get_arguments())[len(written):]
    else:
        # In a template, the delegation's arguments are written as a list
        # whose target is found at the instantiation.
        args = list(call.get_children()) if call.kind == K.UNEXPOSED_EXPR else []
        takes_hold, written, left_out = True, args, []
    first = args[0] if args else None
    hold_type = record_usr(first.type) if first is not None else None
    delegation = {"takes_hold": takes_hold, "hold": None}
    if hold_type in holds:
        delegation["hold"] = hold_made_by(first, hold_type)
    calls, destroys = default_steps(left_out)
    for other in written[1:] if delegation["hold"] else written:
        c, d, _ = steps_in(other)
        calls += c
        destroys += d
    delegation["others"] = {"calls": calls, "destroys": destroys}
    return delegation


def not_throwing(cursor):
    kind = cursor.exception_specification_kind
    return kind in (ci.ExceptionSpecificationKind.BASIC_NOEXCEPT, ci.ExceptionSpecificationKind.DYNAMIC_NONE) or (
        kind == ci.ExceptionSpecificationKind.COMPUTED_NOEXCEPT and "noexcept(false)" not in
        " ".join(t.spelling for t in cursor.get_tokens()).replace(" ( ", "(").replace(" )", ")"))


def returned_local(cursor):
    """The name of a local of a class type that the function returns by name
    (its lambdas' own returns left out), or None."""
    def walk(node):
        for child in node.get_children():
            kind = kind_of(child)
            if kind == K.LAMBDA_EXPR:
                continue
            if kind == K.RETURN_STMT:
                e = next(child.get_children(), None)
                # (Under the conversions, parentheses and the copy or move
                # that a return by name shows.)
                while e is not None and (kind_of(e) in (K.UNEXPOSED_EXPR, K.PAREN_EXPR) or (
                        kind_of(e) == K.CALL_EXPR and e.referenced is not None
                        and e.referenced.kind == K.CONSTRUCTOR)):
                    inner = list(e.get_children())
                    if len(inner) != 1:
                        break
                    e = inner[0]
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


def shape_of(cursor):
    """What the rules look at of a public member's definition (holds_rules.py);
    None for a destructor, which the rule leaves out."""
    if cursor.kind == K.DESTRUCTOR:
        return None
    body, handlers = body_of(cursor)
    defaults = default_steps(list(cursor.get_arguments()) + list(cursor.canonical.get_arguments()))
    shape = {"noexcept": not_throwing(cursor), "defaults": {"calls": defaults[0], "destroys": defaults[1]},
             "parameters": {"calls": [], "destroys": by_value(cursor.get_arguments())}}
    handled_calls, handled_destroys = [], []
    for handler in handlers:
        c, d, _ = steps_in(handler)
        handled_calls += c
        handled_destroys += d
    shape["handlers"] = {"calls": handled_calls, "destroys": handled_destroys}
    if cursor.kind == K.CONSTRUCTOR:
        shape["kind"] = "constructor"
        shape["takes_hold"] = first_parameter_is_hold(cursor)
        shape["delegation"] = delegation_of(cursor)
        shape["body_empty"] = not body
    elif body is None:
        shape["kind"] = "defaulted"
    else:
        shape["kind"] = "member"
        shape["hold"] = first_hold(body)
        shape["answer"] = returned_local(cursor)
    return shape


# Classes ---------------------------------------------------------------------

def class_facts(cls):
    """Whether a host reaches a class ("installed": declared in an installed
    header; "hidden": there, but in a detail namespace or a class's private
    part, reached only where an installed class derives from it publicly;
    None: not at all), and its mark."""
    cls = cls.get_definition() or cls
    path = file_of(cls)
    if path not in INSTALLED or cls.get_usr() in RULE_TYPES:
        return None, None
    reach, mark = "installed", None
    parent = cls
    while parent is not None and parent.kind != K.TRANSLATION_UNIT:
        if parent.kind == K.NAMESPACE and ("detail" in parent.spelling or parent.spelling == ""):
            reach = "hidden"
        if parent.access_specifier in (ci.AccessSpecifier.PRIVATE, ci.AccessSpecifier.PROTECTED) \
                and parent.semantic_parent is not None and parent.semantic_parent.kind in CLASS_KINDS:
            reach = "hidden"
        if parent.kind in CLASS_KINDS:
            mark = mark or mark_of(parent.get_definition() or parent)
        parent = parent.semantic_parent
    return reach, mark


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
    """What a class a host reaches hands out to whoever holds it: its public
    bases, and the types of its public fields and of its public members'
    results."""
    usr = cls.get_usr()
    reach, mark = class_facts(cls)
    if mark and mark.startswith("orvex-private-part"):
        found["private"].add((usr, cls.spelling))
    if reach is None:
        return
    # (Its public bases are reached through it.)
    for child in cls.get_children():
        if child.kind == K.CXX_BASE_SPECIFIER and child.access_specifier == ci.AccessSpecifier.PUBLIC:
            base = child.type.get_canonical().get_declaration()
            found["bases"].append((usr, (base.get_definition() or base).get_usr()))
    if reach != "installed":
        return
    found["installed"].add(usr)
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


# The unit --------------------------------------------------------------------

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
        # (A member defaulted where it is declared is no definition to
        # libclang, but is defined there all the same.)
        if child.kind not in FUNCTION_KINDS or not (child.is_definition() or child.is_default_method()):
            continue
        key = (path, child.location.line, child.location.column, child.get_usr())
        if key in found["seen"]:
            continue
        found["seen"].add(key)
        calls, destroys, unknown = steps_in(child)
        facts = {"usr": child.get_usr(), "where": where(child), "name": child.displayname, "calls": calls,
                 "destroys": destroys, "unknown": unknown, "qualified": qualified(child.canonical),
                 "kind": child.kind.name}
        body, _ = body_of(child)
        hold = first_hold(body) if body else None
        facts["work"] = bool(hold) and hold["type"] == "c:@S@OutsideWork" and hold["automatic"] and hold["holds"]
        parent = child.semantic_parent
        if parent is not None and parent.kind in CLASS_KINDS:
            reach, cls_mark = class_facts(parent)
            public = child.canonical.access_specifier == ci.AccessSpecifier.PUBLIC
            facts["class"] = parent.spelling
            facts["mark"] = mark_of(child) or mark_of(child.canonical) or cls_mark
            facts["public"] = reach == "installed" and public
            if reach == "hidden" and public:
                facts["hidden"] = (parent.get_definition() or parent).get_usr()
            if reach and public:
                facts["shape"] = shape_of(child)
        found["functions"].append(facts)


def parse_one(job):
    """Reads one unit: (its path, its errors as (where, text), its facts)."""
    path, flags = job
    index = ci.Index.create()
    tu = index.parse(path, args=flags + ["-Wno-everything"], options=ci.TranslationUnit.PARSE_INCOMPLETE)
    errors = []
    for d in tu.diagnostics:
        if d.severity >= ci.Diagnostic.Error:
            f = d.location.file
            at = "%s:%d" % (os.path.relpath(os.path.realpath(f.name), SOURCE), d.location.line) if f else \
                os.path.relpath(path, SOURCE)
            errors.append((at, d.spelling))
    RECORDS.clear()
    found = {"seen": set(), "functions": [], "private": set(), "handed": [], "roots": set(), "overrides": {},
             "names": {}, "records": RECORDS, "installed": set(), "bases": []}
    visit(tu.cursor, found)
    del found["seen"]
    return path, errors, found
