#include "Edits.h"

#include "chart/curves/InterfaceCall.h"
#include "platform/Messages.h"

namespace {
Integer Shows()
{
    MsgBox("shown");
    return 1;
}
struct Work {
    Integer Run()
    {
        const OutsideWork work;
        return Shows();
    }
};
}  // namespace

#include "Edits.inl"

// A constructor delegates with its hold; the other opens the hold too late: its
// initialiser has run by then.
Edits::Edits() : Edits(ConstructionHold()) {}
Edits::Edits(Integer width) : width_(Shows())  // must fail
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

void Edits::PointerFirst()  // must fail
{
    const InterfaceCall* call = nullptr;
    (void)call;
    Shows();
}

#define DEFINE_THROUGH_MACRO(T) \
    void Edits::ThroughMacro(T) { Shows(); }
DEFINE_THROUGH_MACRO(Integer)  // must fail
#undef DEFINE_THROUGH_MACRO
void Edits::ThroughMacro(Double)
{
    const MessageBatch held;
}

void Edits :: SpacedQualifier()  // must fail
{
    Shows();
}

Integer Edits::Count() { return width_; }
Integer Edits::Count(Integer from) { return width_ - from; }  // must fail

void Edits::OverloadHeld(Integer)
{
    const MessageBatch held;
}
void Edits::OverloadHeld(Double) { Shows(); }  // must fail

Integer Edits::SilentButShows() { return width_ + Shows(); }  // must fail
Integer Edits::SilentCallsHeld()  // must fail
{
    Held();
    return width_;
}
Integer Edits::ThroughWork() { return Work().Run(); }

void Edits::QuietFirst() noexcept
{
    const NothrowMessages quiet;
    const MessageBatch held;
}
void Edits::ThrowingHoldInNoexcept() noexcept  // must fail
{
    const MessageBatch held;
}
void Edits::StaticHold()  // must fail
{
    static const OutsideWork work(false);
}
void Edits::WorkFirst() noexcept
{
    const OutsideWork work;
    Shows();
}
// A value answered after a hold that may throw (platform/Holds.h, MemberAnswer).
String Edits::NamedAnswer()  // must fail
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
