#pragma once
// Which of a chart's curves is the first with a given name (letter case
// ignored), without comparing the name with every curve's: the chart's
// GetCurveIndexFromCurveName, which every call by curve name goes through.
//
// The answer for a name is found by comparing, once; kept here are the answers
// for the names asked (each as asked, letter for letter; a name in characters
// it does not own, lent for the call, as a copy) and what they were
// found among: each curve's name by the identity of its text (CompactText's
// Identity: its representation or, for a text on the heap, where its
// characters lie), with that text itself, which keeps those characters from
// being taken by another. An answer stands while the curves up to it (every
// curve, for a name no curve has) hold the same names in the same places:
// checking that reads one identity per curve and compares no characters. So
// whatever writes a curve's name (the host's write of its Text, the chart's
// own) and whatever adds, removes, replaces or reorders curves (the chart's
// calls, the host's writes to the Curve collection) is seen at the next
// question, without being told.
//
// | holds                                  | stale when                          | made fresh by                         |
// |----------------------------------------|-------------------------------------|---------------------------------------|
// | names: the identity of each curve's    | a curve's name written; a curve     | taken again whole when an answer      |
// | name (position 1 …), nil for a nil     | added, removed, replaced or moved   | found by comparing is kept among      |
// | entry                                  |                                     | names that no longer stand            |
// | answers: for each name asked, the      | the curves up to it changed (see    | found by comparing, once a name while |
// | first curve with it, or -1             | names)                              | the names stand                       |
// | last: the last name asked and its      | the same                            | each answer given                     |
// | answer (the same name asked again      |                                     |                                       |
// | is not looked up)                      |                                     |                                       |
//
// Only a scan that finished is kept (a nil curve before the answer makes the
// scan fail, with its text, every time). The answers are forgotten once they
// outnumber the curves by far, so asking for ever new names keeps no more
// than a few per curve.
#include "chart/objects/CompactText.h"

#include "platform/Array.h"
#include "platform/Holds.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <QHashFunctions>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

class cCurve;

class ORVEX_PRIVATE_PART("the chart's memo of its curves' names, asked only inside the chart's calls") CurveNames {
public:
    CurveNames() = default;
    CurveNames(const CurveNames&) = delete;
    CurveNames& operator=(const CurveNames&) = delete;

    // The answer for `name` (an index 1 …, or -1) when it is known and still
    // stands among `curves`; nothing when it must be found by comparing.
    // (A template only so that the name asked last, a million times when
    // points are loaded one by one, is checked here, where a curve is only
    // declared, and compiled into the chart's call.)
    template <class Curves = Array<Ref<cCurve>>>
    std::optional<Integer> Find(const Curves& curves, const String& name) noexcept
    {
        // (Curves not made yet are the host's own doing: asked anew each time.)
        if (curves.Made() != curves.Count()) return std::nullopt;
        // The name asked last, the very same text: its characters are kept
        // with it (or, lent, compared with a copy).
        if (haveLast_ && name.constData() == lastChars_ && name.size() == lastName_.size() &&
            (!lastLent_ || SameChars(name.constData(), lastName_.constData(), name.size()))) [[likely]] {
            // (The first curve, the usual answer, looked at without the loop.)
            if (lastAnswer_ == 1 && !names_.empty() && curves.Made() >= 2) {
                const auto* curve = curves.RawData()[1].Raw();
                return curve && !names_[0].nil && curve->Text.Is(names_[0].identity)
                           ? std::optional<Integer>(1)
                           : std::nullopt;
            }
            return Stand(curves, lastAnswer_) ? std::optional<Integer>(lastAnswer_) : std::nullopt;
        }
        return FindAsked(curves, name);
    }
    // The answer for `name` just found by comparing among `curves` as they
    // are: every curve up to it (every one, for -1) is there.
    void Keep(const Array<Ref<cCurve>>& curves, const String& name, Integer answer) noexcept;

private:
    struct Seen {
        CompactText::Identity identity;
        bool nil = true;
    };
    // The names of positions 1 … upTo (every position, for -1, and no more
    // of them) are those seen.
    bool Stand(const Array<Ref<cCurve>>& curves, Integer upTo) const noexcept;
    // Find for a name other than the last one asked: looked up among the
    // answers (apart, so that the last name's check is a short call).
    [[gnu::noinline]] std::optional<Integer> FindAsked(const Array<Ref<cCurve>>& curves, const String& name) noexcept;
    // The n characters at a and at b are the same (compared eight bytes at
    // a time: a lent name is compared at every question).
    static bool SameChars(const QChar* a, const QChar* b, qsizetype n) noexcept
    {
        const auto* p = reinterpret_cast<const unsigned char*>(a);
        const auto* q = reinterpret_cast<const unsigned char*>(b);
        std::size_t bytes = std::size_t(n) * sizeof(QChar);
        for (; bytes >= 8; p += 8, q += 8, bytes -= 8) {
            std::uint64_t x = 0, y = 0;
            std::memcpy(&x, p, 8);
            std::memcpy(&y, q, 8);
            if (x != y) return false;
        }
        return bytes == 0 || std::memcmp(p, q, bytes) == 0;
    }
    // Takes every curve's name anew and forgets the answers.
    void Retake(const Array<Ref<cCurve>>& curves);
    // The name's characters are not its own (lent for the call).
    static bool Lent(const String& name) noexcept;
    // `name` was asked last, its answer kept under `key` (the same text).
    void Remember(const String& name, const String& key, Integer answer) noexcept;

    struct Hash {
        std::size_t operator()(const String& s) const noexcept { return std::size_t(qHash(s)); }
    };
    std::vector<Seen> names_;
    // The names that are texts on the heap (see above).
    std::vector<String> held_;
    std::unordered_map<String, Integer, Hash> answers_;
    bool haveLast_ = false;
    // The last name (held, or a copy when lent), where its characters lay.
    String lastName_;
    const QChar* lastChars_ = nullptr;
    bool lastLent_ = false;
    Integer lastAnswer_ = -1;
};
