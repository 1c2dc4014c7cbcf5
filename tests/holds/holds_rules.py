"""The hold rule of platform/Holds.h as named checks over the facts that
holds_reading.py gathers, and what "raises" means to them.

Each check has a name, which every fault it finds carries; each can be
switched off (`disabled`), and so can each kind of step the raising follows
(FOLLOWED), so that the check's own cases (tests/holds/edits) show that each
one catches what no other does.

A member raises when something it runs, followed through the definitions of
both libraries, reaches MsgBox or DebugLog (a text), a virtual member of
theirs (a host may override it), or a member that holds (whose texts it gives
at its end). What it runs is every call it makes, a call of a template's
instance running the template's definition, and every destructor it runs:
its locals', its temporaries', what it deletes, and in turn their fields' and
bases' (a template of another library, such as a container or a smart
pointer, destroys its arguments). A call through a pointer, a std::function
or a template's dependent name is not followed. Held by work, a member's
steps stop at a function whose first statement opens an OutsideWork (a piece
of work, which holds its own texts).
"""

THROWING_HOLDS = {"c:@S@MessageBatch", "c:@S@InterfaceCall"}


def _hold_first(shape):
    if shape["kind"] == "member" and shape["hold"] is None:
        return "its first statement opens no hold (MessageBatch, InterfaceCall, OutsideWork or WatchedCall)"
    return None


def _hold_automatic(shape):
    if shape["kind"] == "member" and shape["hold"] and not shape["hold"]["automatic"]:
        return "its hold is not a local of the call (static or thread_local): it holds nothing of this call"
    return None


def _made_hold(shape):
    """The hold the member makes itself: its first local, or its delegation's
    first argument."""
    if shape["kind"] == "member":
        return shape["hold"]
    delegation = shape.get("delegation")
    return delegation["hold"] if delegation else None


def _hold_holds(shape):
    hold = _made_hold(shape)
    if hold and not hold["holds"]:
        return "its hold is made not to hold (an OutsideWork(false), a WatchedCall of no watcher)"
    return None


def _noexcept_hold(shape):
    hold = shape["hold"] if shape["kind"] == "member" else None
    if hold and shape["noexcept"] and not hold["quiet"] and hold["type"] in THROWING_HOLDS:
        return "a noexcept member whose hold may throw (open a NothrowMessages first, or an OutsideWork)"
    return None


def _answer_by_name(shape):
    # A result returned by name is made in the caller's place before the
    # member's locals end; where the hold's end throws, g++ 12 destroys it
    # nowhere (platform/Holds.h, MemberAnswer).
    hold = shape["hold"] if shape["kind"] == "member" else None
    if hold and not hold["quiet"] and hold["type"] in THROWING_HOLDS and shape["answer"]:
        return "returns its local %s by name after a hold that may throw (keep it in a MemberAnswer)" % shape["answer"]
    return None


def _defaulted(shape):
    if shape["kind"] == "defaulted":
        return "a defaulted member opens no hold"
    return None


def _delegates_with_hold(shape):
    delegation = shape.get("delegation")
    return bool(delegation) and delegation["hold"] is not None and delegation["takes_hold"]


def _constructor_hold(shape):
    if shape["kind"] == "constructor" and not shape["takes_hold"] and not _delegates_with_hold(shape):
        return "a constructor that neither takes a ConstructionHold first nor delegates with one"
    return None


def _delegation_body(shape):
    if shape["kind"] == "constructor" and _delegates_with_hold(shape) and not shape["body_empty"]:
        return "a constructor whose body runs after its delegation's hold has ended (keep it empty)"
    return None


def _hold_initialiser(shape):
    hold = _made_hold(shape)
    return ("its hold's initialiser runs first", {"calls": hold["calls"], "destroys": []}) if hold else None


def _default_arguments(shape):
    return "a default argument, evaluated before the member's hold", shape["defaults"]


def _parameters(shape):
    return "a parameter taken by value, destroyed by the caller after the member", shape["parameters"]


def _delegation_arguments(shape):
    delegation = shape.get("delegation")
    if not delegation:
        return None
    return "an argument of its delegation, made apart from its hold", delegation["others"]


def _try_handler(shape):
    return "a handler of its function-try-block, which runs after its hold has ended", shape["handlers"]


# The checks of a public member's shape: (name, check). A check returns the
# fault, or None.
SHAPE_RULES = [
    ("hold-first", _hold_first),
    ("hold-automatic", _hold_automatic),
    ("hold-holds", _hold_holds),
    ("noexcept-hold", _noexcept_hold),
    ("defaulted", _defaulted),
    ("constructor-hold", _constructor_hold),
    ("delegation-body", _delegation_body),
]
# The checks of a held member's answer: (name, check), as SHAPE_RULES'.
ANSWER_RULES = [
    ("answer-by-name", _answer_by_name),
]
# The checks of what a held member runs outside its hold: (name, what). What
# returns (what it is, its steps), or None; the check fails where a step raises.
OUTSIDE_RULES = [
    ("hold-made-first", _hold_initialiser),
    ("default-arguments", _default_arguments),
    ("parameters", _parameters),
    ("delegation-arguments", _delegation_arguments),
    ("try-handler", _try_handler),
]
# The checks of the marks and of the reading itself.
MARK_RULES = ["silent", "held-by-work", "private-part", "parses"]
RULES = [name for name, _ in SHAPE_RULES + ANSWER_RULES + OUTSIDE_RULES] + MARK_RULES
# The steps the raising follows, each of which may be switched off.
FOLLOWED = ["reach-text", "reach-virtual", "reach-held", "destructors", "template-instances"]
SWITCHES = RULES + FOLLOWED


def followed(call, disabled=frozenset()):
    """The definition a call runs, as every walk of the calls follows it (what
    raises here, the pairs of override_pairs.py): a call of a template's
    instance runs the template's definition, the one read."""
    if call.get("template") and "template-instances" not in disabled:
        return call["template"]
    return call["usr"]


class Raising:
    """Which functions raise, with a shortest chain to what they reach: a
    search backwards from the steps that raise, so a call cycle leaves no
    function unjudged. `held`: the members that hold; `stop_at_work`: whether
    a piece of work (its first statement an OutsideWork) is not entered."""

    def __init__(self, functions, records, held, disabled, stop_at_work):
        self.functions, self.records, self.held = functions, records, held
        self.disabled, self.stop_at_work = disabled, stop_at_work
        self.direct = {}   # node -> what it reaches itself
        self.edges = {}    # node -> [(node, label)]
        for usr, defs in functions.items():
            for d in defs:
                self._add(usr, d.get("calls", []), d.get("destroys", []))
        for usr, record in records.items():
            node = "~" + usr
            destructor = record["destructor"]
            if record.get("template") and "template-instances" not in disabled:
                destructor = record["template"]
            if destructor:
                self.edges.setdefault(node, []).append((destructor, "~" + record["name"]))
            self._add(node, [], record["parts"])
        self.next = dict(self.direct)
        self._search()

    def _work(self, usr):
        return self.stop_at_work and any(d.get("work") for d in self.functions.get(usr, []))

    def step(self, call):
        """('raises', label) for a call that raises itself, ('to', node,
        label) for one to follow, or None."""
        if call.get("text") and "reach-text" not in self.disabled:
            return "raises", call["name"]
        if call.get("virtual") and "reach-virtual" not in self.disabled:
            return "raises", call["name"] + " (virtual)"
        target = followed(call, self.disabled)
        if self._work(target):
            return None
        if target in self.held and "reach-held" not in self.disabled:
            return "raises", call["name"] + " (holds)"
        return "to", target, call["name"]

    def destroy(self, usr):
        if "destructors" in self.disabled:
            return None
        return "to", "~" + usr, self.records[usr]["name"] + " (destroyed)"

    def _add(self, node, calls, destroys):
        found = [self.step(c) for c in calls] + [self.destroy(s) for s in destroys]
        for f in found:
            if f is None:
                continue
            if f[0] == "raises":
                self.direct.setdefault(node, (None, f[1]))
            else:
                self.edges.setdefault(node, []).append((f[1], f[2]))

    def _search(self):
        back = {}
        for node, out in self.edges.items():
            for target, label in out:
                back.setdefault(target, []).append((node, label))
        frontier = sorted(self.direct)
        while frontier:
            later = []
            for target in frontier:
                for node, label in sorted(back.get(target, [])):
                    if node not in self.next:
                        self.next[node] = (target, label)
                        later.append(node)
            frontier = later

    def chain(self, node):
        """The steps from a function to what it reaches, or None."""
        out = []
        while node is not None and node in self.next:
            node, label = self.next[node]
            out.append(label)
        return out or None

    def first(self, steps):
        """The chain of the first of these steps that raises, or None."""
        found = [self.step(c) for c in steps["calls"]] + [self.destroy(s) for s in steps["destroys"]]
        for f in found:
            if f is None:
                continue
            if f[0] == "raises":
                return [f[1]]
            rest = self.chain(f[1])
            if rest:
                return [f[2]] + rest
        return None


def evaluate(facts, disabled=frozenset()):
    """The faults, as (where, rule, text), and the exempt members, with these
    rules and steps switched off."""
    functions, records = facts["functions"], facts["records"]
    faults, exempt = set(), []

    def fault(d, rule, text):
        faults.add((d["where"], rule, "%s: %s::%s: %s" % (d["where"], d["class"], d["name"], text)))

    held, shaped = set(), []
    for usr, defs in functions.items():
        for d in defs:
            shape = d.get("shape")
            if not d.get("public") or shape is None:
                continue  # (destructors are left out)
            found = [(name, check(shape)) for name, check in SHAPE_RULES if name not in disabled]
            found = [(name, text) for name, text in found if text]
            holds = not found
            if holds:
                held.add(usr)
            if d.get("mark") and not holds:
                exempt.append(d)
                continue
            for name, text in found:
                fault(d, name, text)
            if holds:
                shaped.append(d)

    for d in shaped:
        for name, check in ANSWER_RULES:
            text = None if name in disabled else check(d["shape"])
            if text:
                fault(d, name, text)

    raising = Raising(functions, records, held, disabled, stop_at_work=False)
    for d in shaped:
        for name, outside in OUTSIDE_RULES:
            if name in disabled:
                continue
            what = outside(d["shape"])
            chain = raising.first(what[1]) if what else None
            if chain:
                fault(d, name, "%s raises: %s" % (what[0], " -> ".join(chain)))

    # What a marked member promises: it raises nothing, except (held by work)
    # through a piece of work.
    work = Raising(functions, records, held, disabled, stop_at_work=True)
    for d in exempt:
        mark = d["mark"].split(":")[0]
        rule = {"orvex-silent": "silent", "orvex-held-by-work": "held-by-work"}.get(mark)
        if rule is None or rule in disabled:
            continue
        chain = (work if rule == "held-by-work" else raising).chain(d["usr"])
        if chain:
            fault(d, rule, "is marked %s but reaches %s" % (mark, " -> ".join(chain)))

    # What a private part promises: no class a host holds (one that keeps the
    # rule) hands one out, directly or through what it hands out.
    if "private-part" not in disabled:
        edges = {}
        for owner, kind, what in sorted(facts["handed"]):
            edges.setdefault(owner, []).append((kind, what))
        reached, pending = set(facts["roots"]), sorted(facts["roots"])
        while pending:
            owner = pending.pop()
            for kind, what in edges.get(owner, []):
                if kind in reached:
                    continue
                reached.add(kind)
                if kind in facts["private"]:
                    at = what.split(": ")[0]
                    faults.add((at, "private-part", "%s hands out %s, a private part" % (what, facts["private"][kind])))
                else:
                    pending.append(kind)
    if "parses" not in disabled:
        for at, text in facts["errors"]:
            faults.add((at, "parses", "%s: does not parse: %s" % (at, text)))
    return faults, exempt
