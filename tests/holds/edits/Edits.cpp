#include "Edits.h"

#include "Inner.h"
#include "Raisers.h"
#include "chart/curves/InterfaceCall.h"
#include "platform/ArrayWatcher.h"
#include "platform/Messages.h"

#include <memory>

namespace {
MessageBatch::End EndShown() { return Shows() > 0 ? MessageBatch::End::Show : MessageBatch::End::Later; }
MessageBatch::End EndQuiet() { return Quiet() > 0 ? MessageBatch::End::Show : MessageBatch::End::Later; }
const ArrayWatcher* Watcher() { return nullptr; }
MessageBatch Batch() { return MessageBatch(); }
// An instance of a function template calls the virtual member: its call is
// read in the template's definition.
template <class T>
T Relayed(Hooks& hooks)
{
    return T(hooks.Hook());
}
}  // namespace

Integer ShowsForDefault() { return Shows(); }
Integer QuietForDefault() { return Quiet(); }

#include "Edits.inl"

// A constructor delegates with its hold; the other opens the hold too late: its
// initialiser has run by then.
Edits::Edits() : Edits(ConstructionHold()) {}
Edits::Edits(Integer width) : width_(Shows())  // must fail: constructor-hold
{
    const MessageBatch held;
    width_ += width;
}
Edits::Edits(Integer width, Integer height) : Edits(ConstructionHold(), width + height) {}
Edits::Edits(const ConstructionHold&, Integer width) : width_(width + Shows()) {}

void Edits::Held()
{
    const MessageBatch held;
    Shows();
}

void Edits::PointerFirst()  // must fail: hold-first
{
    const InterfaceCall* call = nullptr;
    (void)call;
    Shows();
}

#define DEFINE_THROUGH_MACRO(T) \
    void Edits::ThroughMacro(T) { Shows(); }
DEFINE_THROUGH_MACRO(Integer)  // must fail: hold-first
#undef DEFINE_THROUGH_MACRO
void Edits::ThroughMacro(Double)
{
    const MessageBatch held;
}

void Edits :: SpacedQualifier()  // must fail: hold-first
{
    Shows();
}

Integer Edits::Count() { return width_; }
Integer Edits::Count(Integer from) { return width_ - from; }  // must fail: hold-first

void Edits::OverloadHeld(Integer)
{
    const MessageBatch held;
}
void Edits::OverloadHeld(Double) { Shows(); }  // must fail: hold-first

// What a silent member calls, and the destructors it runs.
Integer Edits::SilentButShows() { return width_ + Shows(); }  // must fail: silent
Integer Edits::SilentCallsHeld()  // must fail: silent
{
    InlHeld();
    return width_;
}
Integer Edits::SilentCallsVirtual(Hooks& hooks) { return hooks.Hook(); }  // must fail: silent; must pair: Hooks::Hook()
Integer Edits::SilentLocal()  // must fail: silent
{
    const Noisy noisy;
    return width_;
}
Integer Edits::SilentTemporary() { return Noisy().Value() + width_; }  // must fail: silent
Integer Edits::SilentPart()  // must fail: silent
{
    const Holder holder;
    return width_ + holder.calm.Value();
}
Integer Edits::SilentCalmLocal()
{
    const Calm calm;
    const Noisy* none = nullptr;
    return width_ + calm.Value() + (none ? 1 : 0);
}
Integer Edits::SilentBoundTemporary()  // must fail: silent
{
    const Noisy& bound = MakeNoisy();
    return bound.Value();
}
// What lives on after the member: a static, a returned value, what `new`
// makes, a constructor's part; a weak pointer owns nothing, a shared one may
// be the last.
Integer Edits::SilentStaticLocal()
{
    static const Noisy kept = MakeNoisy();
    static const Noisy& bound = MakeNoisy();
    return kept.Value() + bound.Value();
}
Integer Edits::SilentLeavesOnHeap()
{
    const Noisy* made = new Noisy();
    return made->Value();
}
Integer Edits::SilentSharesNoisy()  // must fail: silent
{
    const std::shared_ptr<Noisy> shared(new Noisy());
    return shared->Value();
}
Integer Edits::SilentWatchesWeakly()
{
    const std::weak_ptr<Noisy> watched;
    return watched.expired() ? 0 : 1;
}
Integer Edits::SilentDeletes()  // must fail: silent
{
    const Noisy* made = new Noisy();
    const Integer value = made->Value();
    delete made;
    return value;
}
// Each reaches the text through the other's cycle, whichever is looked at first.
Integer Edits::SilentCallsForth() { return CycleForth(width_); }  // must fail: silent
Integer Edits::SilentCallsBack() { return CycleBack(width_); }  // must fail: silent
Loud::~Loud() { Shows(); }
Keeper::Keeper() : loud_(Loud()) {}
Integer Edits::SilentThroughTemplate() { return Box<Integer>().Loud(); }  // must fail: silent

// Held by work: what it runs outside a piece of work.
Integer Edits::ThroughWork() { return Work().Run(); }
Integer Edits::WorkButShows() { return Shows(); }  // must fail: held-by-work

// The hold itself: automatic, made to hold, made before what raises.
void Edits::QuietFirst() noexcept
{
    const NothrowMessages quiet;
    const MessageBatch held;
}
void Edits::StaticQuietFirst() noexcept  // must fail: hold-first
{
    static const NothrowMessages quiet;
    const MessageBatch held;
}
void Edits::ThrowingHoldInNoexcept() noexcept  // must fail: noexcept-hold
{
    const MessageBatch held;
}
void Edits::StaticHold()  // must fail: hold-automatic
{
    static const OutsideWork work;
}
void Edits::WorkFirst() noexcept
{
    const OutsideWork work;
    Shows();
}
void Edits::NotHolding()  // must fail: hold-holds
{
    const OutsideWork work(false);
    Shows();
}
void Edits::HoldingWhenWide()
{
    const OutsideWork work(width_ > 0);
    Shows();
}
void Edits::WatchingNothing()  // must fail: hold-holds
{
    const WatchedCall call(nullptr);
    Shows();
}
void Edits::Watching()
{
    const WatchedCall call(Watcher());
    Shows();
}
void Edits::InitialiserShows()  // must fail: hold-made-first
{
    const MessageBatch held(EndShown());
}
void Edits::InitialiserQuiet()
{
    const MessageBatch held(EndQuiet());
}
void Edits::HoldFromFunction()
{
    const MessageBatch held = Batch();
}

// What runs before the hold is made, or after it has ended.
void Edits::DefaultShows(Integer x)  // must fail: default-arguments
{
    const MessageBatch held;
    width_ = x;
}
void Edits::DefaultQuiet(Integer x)
{
    const MessageBatch held;
    width_ = x;
}
// A parameter taken by value is destroyed by the caller, after the member.
void Edits::TakesLoud(Loud)  // must fail: parameters
{
    const MessageBatch held;
}
void Edits::TakesLoudByReference(const Loud&)
{
    const MessageBatch held;
}
void Edits::HandlerShows()  // must fail: try-handler
try {
    const MessageBatch held;
    Shows();
} catch (...) {
    Shows();
}
void Edits::HandlerRethrows()
try {
    const MessageBatch held;
    Shows();
} catch (...) {
    throw;
}
void Edits::TryWithoutHold()  // must fail: hold-first
try {
    Shows();
} catch (...) {
    throw;
}

// The pairs: a virtual member a host may override, and a public member that
// calls it, through a template's instance too.
void Edits::PairsThroughTemplate(Hooks& hooks)  // must pair: Hooks::Hook()
{
    const MessageBatch held;
    width_ = Relayed<Integer>(hooks);
}
// A value answered after a hold that may throw (platform/Holds.h, MemberAnswer).
String Edits::NamedAnswer()  // must fail: answer-by-name
{
    const MessageBatch held;
    String answer = QStringLiteral("named");
    // (A lambda's own return is its own.)
    const auto inner = [] {
        String text;
        return text;
    };
    answer += inner();
    return answer;
}
String Edits::KeptAnswer()
{
    const InterfaceCall call;
    MemberAnswer<String> answer;
    answer.value = QStringLiteral("kept");
    return answer.Give();
}
String Edits::QuietAnswer()
{
    const NothrowMessages quiet;
    const MessageBatch held;
    String answer = QStringLiteral("quiet");
    return answer;
}
Integer Edits::PlainAnswer()
{
    const MessageBatch held;
    const Integer answer = width_;
    return answer;
}
