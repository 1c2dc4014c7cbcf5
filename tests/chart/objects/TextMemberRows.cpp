// The object table's rows of the texts: the axis, the text and the legend, the
// separator, the styled text and its runs (ObjectMemberRows.h).
#include "ObjectMemberRows.h"

#include "platform/Date.h"

namespace object_members {

// Hands out one table, built on the first call and shared by later ones. A row pairs a member's
// name with the steps that exercise it; the steps reach the objects through h, so building the
// table touches no chart. The name is plain text, which the compiler does not check against the
// step beside it: renaming a member means changing both. In the cStyledText and cStyleRun groups a
// row named with a tilde runs the C++ destructor through delete new, while the
// cStyledText::Destructor row calls an ordinary method of that name on h.styled, which stays
// allocated by the host.
const RowTable& TextRows()
{
    // Commas between STEP entries separate steps, while semicolons inside one STEP join statements
    // that must run together and in order. RenderOwedPicture's second step, for example, sets a
    // fresh ReportingStyledText, renders it, and only then asks for the owed picture. Where a
    // member is overloaded, the argument picks the overload: ChangeText gets a pointer, a
    // reference, the picture's Graphics, and a nullptr cast to Graphics* so that its type is
    // settled. The call Legend().cText::Event_Draw is qualified, so cText's own body runs on a
    // legend without virtual dispatch. A (void) cast marks a result as dropped on purpose.
    static const RowTable rows{
        // ---- cAxis (the chart's X axis; an unknown placement where it is read)
        {"cAxis::cAxis",
         {STEP(New<cAxis>(h.chart)),
          STEP(New<cAxis>(h.chart, true, "T", "middle", 0, 0, 50, 50, 2, 0, RGB(0, 0, 0), RGB(0, 0, 0), nullptr)),
          STEP(New<cAxis>(nullptr))}},
        {"cAxis::CentreAxisText", {STEP(h.X().CentreAxisText())}},
        {"cAxis::CloneSettings", {STEP(h.X().CloneSettings(h.chart->Yaxis)), STEP(h.X().CloneSettings(nullptr))}},
        {"cAxis::Reset", {STEP(h.X().Reset())}},
        {"cAxis::Destructor", {STEP(h.X().Destructor())}},
        {"cAxis::ReturnFormatDate",
         {STEP((void)h.X().ReturnFormatDate(New<Date>(2000, 1, 2), "Hour:Min")),
          STEP((void)h.X().ReturnFormatDate(nullptr, "unknown"))}},
        {"cAxis::Event_Draw",
         {STEP(h.X().Event_Draw(h.Surface())), STEP(h.X().AXISTextPlacement = "middle"; h.X().Event_Draw(h.Surface()))}},
        {"cAxis::TickTextsHeld", {STEP((void)h.X().TickTextsHeld())}},
        {"cAxis::NumberMajorTicks", {STEP(h.X().NumberMajorTicks = 3)}},
        {"cAxis::NumberMinorTicks", {STEP(h.X().NumberMinorTicks = 3)}},
        {"cAxis::Angle", {STEP(h.X().Angle = 3)}},
        {"cAxis::AxisColour", {STEP(h.X().AxisColour = RGB(1, 2, 3))}},
        {"cAxis::AXISTextPlacement", {STEP(h.X().AXISTextPlacement = "middle")}},
        {"cAxis::AXISLabelText", {STEP(h.X().AXISLabelText = nullptr)}},
        {"cAxis::vertical", {STEP(h.X().vertical = true)}},
        {"cAxis::AutoSizeMax", {STEP(h.X().AutoSizeMax = false)}},
        {"cAxis::AXISPict", {STEP(h.X().AXISPict = h.picture)}},
        {"cAxis::MajorTickFormatSpec", {STEP(h.X().MajorTickFormatSpec = "#.#")}},
        {"cAxis::ShowHairLine", {STEP(h.X().ShowHairLine = true)}},
        {"cAxis::HairLineValue", {STEP(h.X().HairLineValue = 3)}},
        {"cAxis::ShowTicks", {STEP(h.X().ShowTicks = false)}},
        {"cAxis::MaxValue", {STEP(h.X().MaxValue = 3)}},
        {"cAxis::MinValue", {STEP(h.X().MinValue = 3)}},
        {"cAxis::AutoSizeMin", {STEP(h.X().AutoSizeMin = false)}},
        {"cAxis::MajorTickDateFormatSpec", {STEP(h.X().MajorTickDateFormatSpec = "short")}},
        {"cAxis::MajorTickStrings", {STEP(h.X().MajorTickStrings = nullptr)}},
        {"cAxis::PixelsPerUnit", {STEP(h.X().PixelsPerUnit = 3)}},
        {"cAxis::MajorTickRotationRadians", {STEP(h.X().MajorTickRotationRadians = 0.5)}},

        // ---- cText (the title), cLegend
        {"cText::cText", {STEP(New<cText>())}},
        {"cText::Event_Draw", {STEP(h.Title().Event_Draw(h.Surface())), STEP(h.Legend().cText::Event_Draw(h.Surface()))}},
        {"cText::ChangeText",
         {STEP(h.Title().ChangeText("T", &h.Surface())), STEP(h.Title().ChangeText("T", h.Surface())),
          STEP(h.Title().ChangeText("T", h.picture->Graphics())),
          STEP(h.Title().ChangeText("T", static_cast<Graphics*>(nullptr))),
          STEP(h.Title().StyledText = New<ReportingStyledText>(); h.Title().ChangeText("T", &h.Surface()))}},
        {"cText::RenderStyledText", {STEP(h.Title().RenderStyledText()), STEP(h.Title().StyledText = h.styled; NilRunAtEnd(h); h.Title().RenderStyledText())}},
        {"cText::RenderOwedPicture",
         {STEP(h.Title().RenderOwedPicture(&h.Surface())),
          STEP(h.Title().StyledText = New<ReportingStyledText>(); h.Title().RenderStyledText();
               h.Title().RenderOwedPicture(&h.Surface()))}},
        {"cText::OwesPicture", {STEP((void)h.Title().OwesPicture())}},
        {"cText::RefreshText",
         {STEP(h.Title().RefreshText(&h.Surface())), STEP(h.Title().RefreshText(h.Surface())),
          STEP(h.Title().RefreshText(h.picture->Graphics())),
          STEP(h.Title().StyledText = New<ReportingStyledText>(); h.Title().RefreshText(&h.Surface()))}},
        {"cText::Destructor", {STEP(h.Title().Destructor())}},
        {"cText::Event_TextDraw", {STEP(h.Title().Event_TextDraw(h.Surface()))}},
        {"cText::TextPlacement", {STEP(h.Title().TextPlacement = "x")}},
        {"cText::TextColour", {STEP(h.Title().TextColour = RGB(1, 2, 3))}},
        {"cText::centreTextHorizontally", {STEP(h.Title().centreTextHorizontally = false)}},
        {"cText::centreTextVertically", {STEP(h.Title().centreTextVertically = false)}},
        {"cText::TextUnderLine", {STEP(h.Title().TextUnderLine = true)}},
        {"cText::TextPict", {STEP(h.Title().TextPict = h.picture)}},
        {"cText::TextAngle", {STEP(h.Title().TextAngle = 270)}},
        {"cText::TextBold", {STEP(h.Title().TextBold = true)}},
        {"cText::StyledText", {STEP(h.Title().StyledText = nullptr)}},
        {"cLegend::cLegend", {STEP(New<cLegend>(h.chart)), STEP(New<cLegend>(nullptr))}},
        {"cLegend::Event_TextDraw", {STEP(h.Legend().Event_TextDraw(h.Surface()))}},
        {"cLegend::Event_Open", {STEP(h.Legend().Event_Open())}},
        {"cLegend::ShowNode", {STEP(h.Legend().ShowNode = false)}},

        // ---- cCurveSeparator
        {"cCurveSeparator::Event_Draw", {STEP(h.separator->Event_Draw(h.Surface()))}},
        {"cCurveSeparator::Destructor", {STEP(h.separator->Destructor())}},
        {"cCurveSeparator::Curve1", {STEP(h.separator->Curve1 = nullptr)}},
        {"cCurveSeparator::Curve2", {STEP(h.separator->Curve2 = nullptr)}},

        // ---- cStyledText (the host's, with a nil run at its end where a row
        // copies the last run), cStyleRun
        {"cStyledText::cStyledText", {STEP(cStyledText s)}},
        {"cStyledText::~cStyledText", {STEP(delete new cStyledText)}},
        {"cStyledText::ReturnStyleTextPicture",
         {STEP((void)h.styled->ReturnStyleTextPicture(100, 100, 32, 0)),
          STEP(NilRunAtEnd(h); (void)h.styled->ReturnStyleTextPicture(100, 100, 32, 0))}},
        {"cStyledText::ClearTextStyle", {STEP(h.styled->ClearTextStyle())}},
        {"cStyledText::CopyPrevStyle", {STEP((void)h.styled->CopyPrevStyle()), STEP(NilRunAtEnd(h); (void)h.styled->CopyPrevStyle())}},
        {"cStyledText::AddString", {STEP(h.styled->AddString("c")), STEP(NilRunAtEnd(h); h.styled->AddString("c"))}},
        {"cStyledText::AddStyle", {STEP(h.styled->AddStyle(New<cStyleRun>())), STEP(h.styled->AddStyle(nullptr))}},
        {"cStyledText::AddSubString",
         {STEP(h.styled->AddSubString("c")), STEP(NilRunAtEnd(h); h.styled->AddSubString("c")),
          STEP(NilRunAtEnd(h); h.styled->AddSubString("Serif", "c"))}},
        {"cStyledText::AddSuperString",
         {STEP(h.styled->AddSuperString("c")), STEP(NilRunAtEnd(h); h.styled->AddSuperString("c")),
          STEP(NilRunAtEnd(h); h.styled->AddSuperString("Serif", "c"))}},
        {"cStyledText::NumberOfStyles", {STEP((void)h.styled->NumberOfStyles())}},
        {"cStyledText::Destructor", {STEP(h.styled->Destructor())}},
        {"cStyledText::StyleArray", {STEP(h.styled->StyleArray.Append(New<cStyleRun>()))}},
        {"cStyleRun::cStyleRun", {STEP(cStyleRun r)}},
        {"cStyleRun::~cStyleRun", {STEP(delete new cStyleRun)}},
        {"cStyleRun::Bold", {STEP(h.run.Bold = true)}},
        {"cStyleRun::Underline", {STEP(h.run.Underline = true)}},
        {"cStyleRun::TextFont", {STEP(h.run.TextFont = "Serif")}},
        {"cStyleRun::TextSize", {STEP(h.run.TextSize = 3)}},
        {"cStyleRun::TextColour", {STEP(h.run.TextColour = RGB(1, 2, 3))}},
        {"cStyleRun::Text", {STEP(h.run.Text = "t")}},
        {"cStyleRun::Italic", {STEP(h.run.Italic = true)}},
        {"cStyleRun::Superscript", {STEP(h.run.Superscript = true)}},
        {"cStyleRun::Subscript", {STEP(h.run.Subscript = true)}},
        {"cStyleRun::SuperscriptTextSize", {STEP(h.run.SuperscriptTextSize = 3)}},
        {"cStyleRun::SuperscriptTextFont", {STEP(h.run.SuperscriptTextFont = "Serif")}},
        {"cStyleRun::SubScriptOffset", {STEP(h.run.SubScriptOffset = 3)}},
        {"cStyleRun::SuperScriptOffset", {STEP(h.run.SuperScriptOffset = 3)}},
        {"cStyleRun::SubscriptTextFont", {STEP(h.run.SubscriptTextFont = "Serif")}},
        {"cStyleRun::SubscriptTextSize", {STEP(h.run.SubscriptTextSize = 3)}},
    };
    // The table is a function-local static, so the reference returned here stays valid after the
    // call and a caller may keep it without copying. It is const, so rows are added in the
    // initializer above and not by a caller. Nothing in a step may depend on a local variable of
    // this function, since the steps run after it has returned; they use h and objects they make
    // themselves.
    return rows;
}

}  // namespace object_members
