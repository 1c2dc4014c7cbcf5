#include "chart/control/CurveNames.h"

#include "chart/curves/cCurve.h"

#include <algorithm>
#include <exception>

namespace {

// Beyond this many answers for each curve (and a few more) they are forgotten.
constexpr std::size_t kAnswersPerCurve = 4;
constexpr std::size_t kAnswersAtLeast = 64;

}  // namespace

bool CurveNames::Stand(const Array<Ref<cCurve>>& curves, Integer upTo) const noexcept
{
    const Integer count = curves.Made() - 1;
    const Integer seen = Integer(names_.size());
    if (upTo < 0) {
        if (count != seen) return false;
        upTo = count;
    }
    if (upTo > count || upTo > seen) return false;
    const Ref<cCurve>* v = curves.RawData() + 1;
    const Seen* names = names_.data();
    for (Integer k = 0; k < upTo; ++k) {
        const cCurve* curve = v[k].Raw();
        if (curve ? names[k].nil || !curve->Text.Is(names[k].identity) : !names[k].nil) return false;
    }
    return true;
}

std::optional<Integer> CurveNames::FindAsked(const Array<Ref<cCurve>>& curves, const String& name) noexcept
{
    const auto found = answers_.find(name);
    if (found == answers_.end() || !Stand(curves, found->second)) return std::nullopt;
    Remember(name, found->first, found->second);
    return lastAnswer_;
}

void CurveNames::Keep(const Array<Ref<cCurve>>& curves, const String& name, Integer answer) noexcept
{
    if (curves.Made() != curves.Count()) return;
    try {
        if (!Stand(curves, -1)) Retake(curves);
        if (answers_.size() >= kAnswersAtLeast + kAnswersPerCurve * names_.size()) answers_.clear();
        // (A name in characters lent for the call is kept as a copy.)
        const String key = Lent(name) ? String(name.constData(), name.size()) : name;
        const auto kept = answers_.insert_or_assign(key, answer).first;
        Remember(name, kept->first, answer);
    } catch (const std::exception&) {
        // Without room to keep it, the next question compares again.
        names_.clear();
        held_.clear();
        answers_.clear();
        haveLast_ = false;
    }
}

bool CurveNames::Lent(const String& name) noexcept
{
    // Characters the text does not own (String::fromRawData; a literal's
    // too) may be rewritten or given back once the call is over.
    return !name.data_ptr().isMutable() && !name.isEmpty();
}

void CurveNames::Remember(const String& name, const String& key, Integer answer) noexcept
{
    haveLast_ = true;
    lastLent_ = Lent(name);
    // An owned text is held, so that its characters stay as they are (a
    // write makes it a copy of its own); a lent one's are compared with the
    // key's.
    lastName_ = lastLent_ ? key : name;
    lastChars_ = name.constData();
    lastAnswer_ = answer;
}

void CurveNames::Retake(const Array<Ref<cCurve>>& curves)
{
    names_.clear();
    held_.clear();
    answers_.clear();
    haveLast_ = false;
    const Integer count = std::max<Integer>(curves.Made() - 1, 0);
    names_.resize(std::size_t(count));
    const Ref<cCurve>* v = curves.RawData();
    for (Integer i = 1; i <= count; ++i) {
        Seen& seen = names_[std::size_t(i - 1)];
        const cCurve* curve = v[i].Raw();
        if (!curve) continue;
        seen.nil = false;
        seen.identity = curve->Text.Identify();
        if (seen.identity.chars) held_.push_back(curve->Text.Value());
    }
}
