// Fuzz target: the text functions on arbitrary input. Numbers as text (Str, Val,
// Format with a fuzzed pattern), fields and pieces of texts, the axis date keywords
// on a date from fuzzed seconds, AussieDate, and styled text rendered from fuzzed
// runs.
#include "FuzzEnvironment.h"
#include "FuzzInput.h"

#include "chart/control/cOrvex.h"
#include "chart/text/OSVersionInformation.h"
#include "chart/text/cAxis.h"
#include "chart/text/cStyleRun.h"
#include "chart/text/cStyledText.h"

#include "platform/Date.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Text.h"

#include <cstddef>
#include <cstdint>

namespace {

void Numbers(FuzzInput& in)
{
    const Double value = in.Value();
    const String pattern = in.Text({"#", "0", "0.00", "#,##0.0", "0.0E+00", "##0.0E-0", "0%", "#;(#)", "-#.##;",
                                    "\\#0", "{0}", "", "E+0", "0.#####", "000000000000000000000000000000.0"});
    (void)Format(value, pattern);
    const String text = Str(value);
    (void)Str(static_cast<Integer>(in.Int()));
    (void)Val(text);
    (void)Val(in.Text({"1e400", "-1e-400", " +3.5e", ".", "1.", "0x10", "--1", "1e+99999999999"}));
}

void Fields(FuzzInput& in)
{
    const String text = in.Text({"a,b,,c", "", ",", "x"});
    const String separator = in.Text({",", "", ",,", "b"});
    const Integer n = in.Int();
    (void)NthField(text, separator, n);
    (void)CountFields(text, separator);
    (void)Split(text, separator);
    (void)Mid(text, in.Int(), in.Int());
    (void)Mid(text, in.Int());
    (void)Left(text, in.Int());
    (void)Right(text, in.Int());
    (void)InStr(in.Int(), text, separator);
    (void)Chr(in.Int());
    (void)Asc(text);
}

// An axis measures its title on its chart, so it needs one: an opened chart, made
// at the first use and kept (the keywords do not depend on the axis's state).
cAxis& SomeAxis()
{
    static cOrvex* chart = [] {
        auto* c = new cOrvex;
        c->SetSize(100, 100);
        static_cast<Canvas&>(*c).Open();
        return c;
    }();
    return *chart->Xaxis;
}

void Dates(FuzzInput& in)
{
    cAxis& axis = SomeAxis();
    auto d = New<Date>(2000, 1, 1);
    d->SetTotalSeconds(in.Value());
    const String keyword = in.Text({"short", "ShortDate", "long", "LongDate", "ShortTime", "LongTime", "Year",
                                    "MM-YYYY", "MM/YYYY", "AussieDate", "SQLDate", "SQLDateTime", "Hour:Min",
                                    "hour:min", "", "unknown"});
    (void)axis.ReturnFormatDate(d, keyword);
    (void)AussieDate(d);
    // Components set out of range roll over when next read.
    d->SetYear(in.Int());
    d->SetMonth(in.Int());
    d->SetDay(in.Int());
    d->SetHour(in.Int());
    d->SetMinute(in.Int());
    d->SetSecond(in.Int());
    (void)axis.ReturnFormatDate(d, keyword);
    (void)d->SQLDateTime();
    (void)AussieDate(d);
}

void Styled(FuzzInput& in)
{
    cStyledText text;
    const Integer runs = in.Byte() % 8;
    for (Integer k = 0; k < runs && !in.Empty(); ++k) {
        const String piece = in.Text({"x", "", "H", "2", "long run of text", "\xE2\x82\xAC"});
        switch (in.Pick(6)) {
        case 0: text.AddString(piece); break;
        case 1: text.AddSubString(piece); break;
        case 2: text.AddSuperString(piece); break;
        case 3: text.AddSuperString(in.Text({"System", "SmallSystem", "", "NoSuchFont"}), piece); break;
        case 4: text.AddSubString(in.Text({"System", "", "Courier"}), piece); break;
        default: {
            auto run = in.Bool() ? text.CopyPrevStyle() : Ref<cStyleRun>();
            if (run) {
                run->Text = piece;
                run->TextSize = in.Int();
                run->SuperscriptTextSize = in.Int();
                run->SubscriptTextSize = in.Int();
                run->SuperScriptOffset = in.Int();
                run->SubScriptOffset = in.Int();
                run->Bold = in.Bool();
                run->Italic = in.Bool();
                run->Underline = in.Bool();
                run->Superscript = in.Bool();
                run->Subscript = in.Bool();
            }
            text.AddStyle(run);
            break;
        }
        }
    }
    static constexpr Integer sizes[][2] = {{200, 40}, {1, 1}, {0, 0}, {600, 100}, {-5, 10}, {50, 3}};
    const auto& s = sizes[in.Pick(6)];
    static constexpr Integer depths[] = {32, 2, 0, 8, 1};
    static constexpr Integer angles[] = {0, 270, 90, 180, -90};
    (void)text.ReturnStyleTextPicture(s[0], s[1], depths[in.Pick(5)], angles[in.Pick(5)]);
    (void)text.NumberOfStyles();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    while (!in.Empty()) {
        // A platform exception is the documented answer to a nil object (a nil run
        // added with AddStyle, then AddString on it); anything else is a finding.
        try {
            switch (in.Pick(4)) {
            case 0: Numbers(in); break;
            case 1: Fields(in); break;
            case 2: Dates(in); break;
            default: Styled(in); break;
            }
        } catch (const RuntimeException&) {
        }
    }
    return 0;
}
