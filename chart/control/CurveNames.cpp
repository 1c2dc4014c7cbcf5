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
    haveLast_ = true;
    lastName_ = found->first;
    lastAnswer_ = found->second;
    return lastAnswer_;
}

void CurveNames::Keep(const Array<Ref<cCurve>>& curves, const String& name, Integer answer) noexcept
{
    if (curves.Made() != curves.Count()) return;
    try {
        if (!Stand(curves, -1)) Retake(curves);
        if (answers_.size() >= kAnswersAtLeast + kAnswersPerCurve * names_.size()) answers_.clear();
        const auto kept = answers_.insert_or_assign(name, answer).first;
        haveLast_ = true;
        lastName_ = kept->first;
        lastAnswer_ = answer;
    } catch (const std::exception&) {
        // Without room to keep it, the next question compares again.
        names_.clear();
        held_.clear();
        answers_.clear();
        haveLast_ = false;
    }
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
