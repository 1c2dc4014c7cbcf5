// A chart under an application font that sets what the chart's fonts leave
// open (spacing, capitals, lines through or over the text) draws, at its second
// drawing and after, the picture a fresh chart draws once: its title, tick
// labels, axis caption and legend names keep the application font's attributes.
// A chart drawn before the application font, the font substitutions or the
// fonts registered change draws, at its next redraw, what a fresh chart given
// the same steps draws after the change.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "chart/text/cAxis.h"

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include "support/Pixels.h"
#include "support/RecordingSink.h"
#include "support/RenamedFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <functional>
#include <tuple>
#include <vector>

namespace chart_under_application_font_tests {

namespace {

void Build(cOrvex& chart)
{
    chart.SetSize(420, 300);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve("Amplitude");
    for (Integer i = 0; i <= 20; ++i) chart.AddNode(1, i * 50.0, (i * i) % 7);
    chart.TitleChange("Spectrum AVAWATo");
    chart.title->Visible = true;
    chart.AXISChangeLabelText("X", "Frequency of the day");
    chart.Legend->Visible = true;
    chart.ChartResized();
}

}  // namespace

TEST(ChartUnderApplicationFont, DrawnAgainIsTheFreshChartsPicture)
{
    const struct {
        const char* name;
        std::function<void(QFont&)> set;
    } attributes[] = {
        {"letter spacing 2 px", [](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 2); }},
        {"word spacing 6 px", [](QFont& f) { f.setWordSpacing(6); }},
        {"small capitals", [](QFont& f) { f.setCapitalization(QFont::SmallCaps); }},
        {"strike-out", [](QFont& f) { f.setStrikeOut(true); }},
        {"overline", [](QFont& f) { f.setOverline(true); }},
        {"stretch 150", [](QFont& f) { f.setStretch(150); }},
    };
    cOrvex plain;
    Build(plain);
    for (const auto& attribute : attributes) {
        const QFont before = QApplication::font();
        QFont font = before;
        attribute.set(font);
        QApplication::setFont(font);
        cOrvex kept;
        Build(kept);
        for (int drawing = 2; drawing <= 3; ++drawing) {
            kept.ChartResized();
            cOrvex fresh;
            Build(fresh);
            EXPECT_FALSE(SamePixels(fresh.CachePicture, plain.CachePicture)) << attribute.name << ": it shows";
            EXPECT_TRUE(SamePixels(kept.CachePicture, fresh.CachePicture)) << attribute.name << ": drawing " << drawing;
        }
        QApplication::setFont(before);
    }
}

namespace {

// A chart whose title, legend, X caption and turned Y2 caption are in `family`.
void BuildInFamily(cOrvex& chart, const String& family)
{
    chart.SetSize(420, 300);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve("Amplitude");
    for (Integer i = 0; i <= 20; ++i) chart.AddNode(1, i * 50.0, (i * i) % 7);
    chart.title->TextFont = family;
    chart.title->TextSize = 15;
    chart.TitleChange("Spectrum AVAWATo");
    chart.title->Visible = true;
    chart.Xaxis->AXISLabelText->TextFont = family;
    chart.AXISChangeLabelText("X", "Frequency of the day");
    chart.AXISSetVisible("Y2", true);
    chart.Axis(chart.GetAxisIndexFromAxisName("Y2"))->AXISLabelText->TextFont = family;
    chart.AXISChangeLabelText("Y2", "Power on the right");
    chart.Legend->TextFont = family;
    chart.Legend->Visible = true;
    chart.ChartResized();
}

// What a host measures through the chart's surface in `family` (setting the
// surface's font back after: the chart centres its title in it).
std::vector<Double> HostsWidths(cOrvex& chart, const String& family)
{
    const Ref<Graphics> g = chart.Graphics();
    const String font = g->TextFont();
    const Integer size = g->TextSize();
    g->SetTextFont(family);
    g->SetTextSize(13);
    std::vector<Double> widths;
    for (int i = 0; i < 20; ++i) widths.push_back(g->StringWidth(QStringLiteral("Frequency %1 AVAWATo").arg(i * 37)));
    widths.push_back(g->TextHeight());
    g->SetTextFont(font);
    g->SetTextSize(size);
    return widths;
}

const struct Redraw {
    const char* name;
    std::function<void(cOrvex&)> run;
} kRedraws[] = {{"ChartResized", [](cOrvex& c) { c.ChartResized(); }}, {"DrawGraph", [](cOrvex& c) { c.DrawGraph(); }}};

// A family no font has: Qt draws it in a font it falls back on, chosen by the
// style hint and the pitch too.
const String kMissing = "Qzxjvu Serif";

}  // namespace

// A chart drawn under one application font, which is then set with one
// attribute more, draws at its next redraw (no text given again) what a fresh
// chart given the same steps under the new font draws; the font set back, it
// draws what it drew at first.
TEST(ChartUnderApplicationFont, DrawnBeforeTheFontChangesDrawsAsAFreshChartAfterIt)
{
    const struct {
        const char* name;
        std::function<void(QFont&)> set;
    } attributes[] = {
        {"letter spacing 2 px", [](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 2); }},
        {"word spacing 6 px", [](QFont& f) { f.setWordSpacing(6); }},
        {"stretch 150", [](QFont& f) { f.setStretch(150); }},
        {"small capitals", [](QFont& f) { f.setCapitalization(QFont::SmallCaps); }},
        {"all capitals", [](QFont& f) { f.setCapitalization(QFont::AllUppercase); }},
        {"style name Oblique", [](QFont& f) { f.setStyleName("Oblique"); }},
        {"fixed pitch", [](QFont& f) { f.setFixedPitch(true); }},
        {"style hint monospace", [](QFont& f) { f.setStyleHint(QFont::Monospace); }},
        {"strike-out", [](QFont& f) { f.setStrikeOut(true); }},
    };
    cOrvex plain;
    BuildInFamily(plain, kMissing);
    for (const auto& attribute : attributes)
        for (const Redraw& redraw : kRedraws) {
            const QFont before = QApplication::font();
            cOrvex kept;
            BuildInFamily(kept, kMissing);
            QFont font = before;
            attribute.set(font);
            QApplication::setFont(font);
            redraw.run(kept);
            cOrvex fresh;
            BuildInFamily(fresh, kMissing);
            EXPECT_FALSE(SamePixels(fresh.CachePicture, plain.CachePicture)) << attribute.name << ": it shows";
            EXPECT_TRUE(SamePixels(kept.CachePicture, fresh.CachePicture)) << attribute.name << " " << redraw.name;
            QApplication::setFont(before);
            redraw.run(kept);
            EXPECT_TRUE(SamePixels(kept.CachePicture, plain.CachePicture)) << attribute.name << " " << redraw.name
                                                                           << ": set back";
        }
}

// A chart whose captions are in a family no font has draws, after a
// substitute is named for the family, another in its place, none, the family
// registered and removed again, what a fresh chart given the same steps draws:
// at its next redraw, and when given its texts again; and a host measures
// through its surface what it measures through a fresh chart's.
TEST(ChartUnderApplicationFont, DrawnBeforeASubstituteOrAFontComesDrawsAsAFreshChartAfter)
{
    ASSERT_FALSE(QFontDatabase::hasFamily(kMissing));
    QTemporaryDir dir;
    const QString file = RenamedFontFile(dir, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "Qzxjvu");
    ASSERT_FALSE(file.isEmpty());
    int registered = -1;
    const struct {
        const char* name;
        std::function<void()> apply;
    } steps[] = {
        {"substitute DejaVu Serif", [&] { QFont::insertSubstitution(kMissing, "DejaVu Serif"); }},
        {"substitute DejaVu Sans Mono in its place",
         [&] {
             QFont::removeSubstitutions(kMissing);
             QFont::insertSubstitutions(kMissing, {"DejaVu Sans Mono"});
         }},
        {"no substitute", [&] { QFont::removeSubstitutions(kMissing); }},
        {"the family registered", [&] { registered = QFontDatabase::addApplicationFont(file); }},
        {"the family removed", [&] { QFontDatabase::removeApplicationFont(registered); }},
    };
    cOrvex redrawn, givenAgain;
    BuildInFamily(redrawn, kMissing);
    BuildInFamily(givenAgain, kMissing);
    (void)HostsWidths(redrawn, kMissing);
    for (const auto& step : steps) {
        const Ref<Picture> before = PictureCopy(*redrawn.CachePicture);
        step.apply();
        cOrvex fresh;
        BuildInFamily(fresh, kMissing);
        EXPECT_EQ(HostsWidths(redrawn, kMissing), HostsWidths(fresh, kMissing)) << step.name;
        redrawn.ChartResized();
        EXPECT_FALSE(SamePixels(fresh.CachePicture, before)) << step.name << ": it shows";
        EXPECT_TRUE(SamePixels(redrawn.CachePicture, fresh.CachePicture)) << step.name << ": redrawn";
        givenAgain.TitleChange("Spectrum AVAWATo");
        givenAgain.AXISChangeLabelText("X", "Frequency of the day");
        givenAgain.AXISChangeLabelText("Y2", "Power on the right");
        givenAgain.ChartResized();
        EXPECT_TRUE(SamePixels(givenAgain.CachePicture, fresh.CachePicture)) << step.name << ": given its texts again";
    }
    EXPECT_GE(registered, 0);
}

// A chart whose title and an axis's caption the host took away (nil), and
// one with a nil axis after its others, draw after the application font
// changed what a fresh chart given the same steps draws, with its messages.
TEST(ChartUnderApplicationFont, ACaptionTakenAwayIsLeftOutWhenTheFontChanges)
{
    for (const bool nilAxis : {false, true}) {
        const auto steps = [&](cOrvex& chart) {
            BuildInFamily(chart, kMissing);
            chart.title = nullptr;
            chart.Xaxis->AXISLabelText = nullptr;
            if (nilAxis) chart.Axis.Append(nullptr);
            chart.DrawGraph();
        };
        TestMessages().messages.clear();
        cOrvex kept;
        steps(kept);
        const QFont before = QApplication::font();
        QFont font = before;
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        QApplication::setFont(font);
        kept.DrawGraph();
        const QStringList keptSays = TestMessages().messages;
        TestMessages().messages.clear();
        cOrvex fresh;
        steps(fresh);
        QApplication::setFont(before);
        EXPECT_TRUE(SamePixels(kept.CachePicture, fresh.CachePicture)) << nilAxis;
        // (The kept chart drew twice, the fresh one once.)
        EXPECT_EQ(keptSays, TestMessages().messages + TestMessages().messages) << nilAxis;
    }
}

// A title rendered from its style runs is rendered again from them, and a
// caption picture the host put in place stays, when the application font
// changes: the chart draws what a fresh chart given the same steps draws.
TEST(ChartUnderApplicationFont, StyledCaptionsAreRenderedAgainAndTheHostsPicturesStay)
{
    const auto steps = [](cOrvex& chart) {
        BuildInFamily(chart, kMissing);
        chart.title->StyledText->AddString("Styled AVAWATo ");
        chart.title->StyledText->AddSuperString("2");
        chart.title->RenderStyledText();
        const Ref<Picture> own = NewPicture(30, 8, 32);
        own->Graphics()->SetForeColor(RGB(200, 0, 0));
        own->Graphics()->FillRect(0, 0, 30, 8);
        chart.Xaxis->AXISLabelText->TextPict = own;
        chart.ChartResized();
    };
    cOrvex kept;
    steps(kept);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QApplication::setFont(font);
    kept.DrawGraph();
    cOrvex fresh;
    steps(fresh);
    QApplication::setFont(before);
    cOrvex plain;
    steps(plain);
    EXPECT_FALSE(SamePixels(fresh.CachePicture, plain.CachePicture));
    EXPECT_TRUE(SamePixels(kept.CachePicture, fresh.CachePicture));
}

// What the host did after giving a text stays when the application font
// changes: a title kept centred that the host then moved stays where the host
// put it, and a caption restyled without its text given again keeps the
// measuring of its text (in the settings it was given in, under the new
// font), as a fresh chart given the same steps under the new font draws.
TEST(ChartUnderApplicationFont, WhatTheHostDidAfterGivingATextStaysWhenTheFontChanges)
{
    const struct {
        const char* name;
        std::function<void(cOrvex&)> after;
    } cases[] = {
        {"title moved", [](cOrvex& c) { c.title->Move(7, c.title->Top); }},
        {"caption restyled", [](cOrvex& c) { c.Xaxis->AXISLabelText->TextSize = 20; }},
        {"turned caption restyled",
         [](cOrvex& c) { c.Axis(c.GetAxisIndexFromAxisName("Y2"))->AXISLabelText->TextBold = true; }},
    };
    for (const auto& each : cases) {
        const auto steps = [&](cOrvex& chart) {
            BuildInFamily(chart, kMissing);
            chart.TitleKeepCentred = true;
            chart.TitleChange("Spectrum AVAWATo");
            each.after(chart);
            chart.ChartResized();
        };
        const QFont before = QApplication::font();
        cOrvex kept;
        steps(kept);
        QFont font = before;
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        QApplication::setFont(font);
        kept.ChartResized();
        cOrvex fresh;
        steps(fresh);
        QApplication::setFont(before);
        EXPECT_EQ(kept.title->Left, fresh.title->Left) << each.name;
        EXPECT_EQ(kept.Xaxis->AXISLabelText->Width, fresh.Xaxis->AXISLabelText->Width) << each.name;
        EXPECT_TRUE(SamePixels(kept.CachePicture, fresh.CachePicture)) << each.name;
    }
}

// A caption given its text in bold is measured bold, but drawn (and measured
// again by each drawing) in the surface's own weight: once the fonts change,
// measuring it again gives what the drawing measured, as a chart that never
// kept a measure (told of a change of the fonts after every step) has it,
// also where no drawing measures it again.
TEST(ChartUnderApplicationFont, ACaptionMeasuredByItsDrawingIsMeasuredAgainAsDrawn)
{
    cOrvex chart;
    chart.SetSize(420, 300);
    static_cast<Canvas&>(chart).Open();
    cText& caption = *chart.Xaxis->AXISLabelText;
    caption.TextBold = true;
    chart.AXISChangeLabelText("X", "Frequency of the day");
    const Integer measured = caption.Width;
    chart.DrawGraph();
    const Integer drawn = caption.Width;
    ASSERT_NE(measured, drawn) << "the drawing measures as the text was given";
    // (Hidden, the axis draws its caption no more: what it keeps is what the
    // fonts' change measured.)
    chart.AXISSetVisible("X", false);
    Q_EMIT qGuiApp->fontDatabaseChanged();
    chart.ChartResized();
    EXPECT_EQ(Integer(caption.Width), drawn);
}

namespace {

// The place and size of the title and of each axis caption.
std::vector<Integer> CaptionBoxes(cOrvex& chart)
{
    std::vector<Integer> boxes;
    const auto add = [&](const cText& c) {
        for (const Integer v : {Integer(c.Left), Integer(c.Top), Integer(c.Width), Integer(c.Height)}) boxes.push_back(v);
    };
    add(*chart.title);
    for (Integer i = 1; i <= chart.NumberOfAxes(); ++i) add(*chart.Axis(i)->AXISLabelText);
    return boxes;
}

// The text settings the chart's surface is left with.
std::tuple<String, Integer, bool, bool, bool> SurfaceTextSettings(cOrvex& chart)
{
    const Ref<Graphics> g = chart.Graphics();
    return {g->TextFont(), g->TextSize(), g->Bold(), g->Italic(), g->Underline()};
}

// Opens a chart of that size with its title shown.
void OpenAt(cOrvex& chart, Integer width, Integer height)
{
    chart.SetSize(width, height);
    static_cast<Canvas&>(chart).Open();
    chart.title->Visible = true;
}

// Runs `after` under the application font with `spacing` px between
// letters, then sets the font back.
void UnderSpacedFont(const std::function<void()>& after, int spacing = 2)
{
    const QFont before = QApplication::font();
    QFont font = before;
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QApplication::setFont(font);
    after();
    QApplication::setFont(before);
}

}  // namespace

// A place the chart worked out from a measure (the title centred and then
// scaled by the layouts, the "Y" caption centred on its axis by its height,
// the side captions placed at the opening by their texts' widths) is, after
// the font changes, where a new chart given the same steps under the new font
// puts it, whatever place a layout left it at: a layout that leaves the title
// where it was centred (a region of no width grown; the insets moved by the
// same amount) keeps it centred over the region it was centred over, a layout
// that scales it scales its new centring, a text given without centring
// leaves it centred by the text it was centred by.
TEST(ChartUnderApplicationFont, APlaceWorkedOutFromAMeasureIsWorkedOutAgainAsTheStepsGiveIt)
{
    // Where the opening puts the Y2 caption (under the first font).
    const Integer y2Top = [] {
        cOrvex c;
        OpenAt(c, 420, 300);
        return Integer(c.Y2axis->AXISLabelText->Top);
    }();
    const struct {
        const char* name;
        std::function<void(cOrvex&)> steps;
    } cases[] = {
        {"a region of no width grown",
         [](cOrvex& c) {
             OpenAt(c, 100, 300);
             c.TitleChange("Spectrum AVAWATo");
             c.SetSize(420, 300);
             c.ChartResized();
         }},
        {"the insets moved by the same amount",
         [](cOrvex& c) {
             OpenAt(c, 420, 300);
             c.TitleChange("Spectrum AVAWATo");
             c.ChartResized();
             c.RegionGraphInsetDistanceLeft = 90;
             c.RegionGraphInsetDistanceRight = 10;
             c.ChartResized();
         }},
        {"scaled by a layout",
         [](cOrvex& c) {
             OpenAt(c, 420, 300);
             c.TitleChange("Spectrum AVAWATo");
             c.SetSize(611, 300);
             c.ChartResized();
             c.SetSize(437, 300);
             c.ChartResized();
         }},
        {"centred in a bold the surface has no longer",
         [](cOrvex& c) {
             OpenAt(c, 420, 300);
             c.Graphics()->SetBold(true);
             c.TitleChange("Spectrum AVAWATo");
             c.Graphics()->SetBold(false);
             c.ChartResized();
         }},
        {"the title's text given without centring",
         [](cOrvex& c) {
             OpenAt(c, 420, 300);
             c.TitleChange("Spectrum AVAWATo");
             c.title->ChangeText("Another", c.Graphics());
             c.ChartResized();
         }},
        {"the Y caption given a text after its layout",
         [](cOrvex& c) {
             OpenAt(c, 420, 300);
             c.ChartResized();
             c.AXISChangeLabelText("Y", "Power of the signal");
         }},
        {"the Y caption's picture the host's",
         [](cOrvex& c) {
             OpenAt(c, 420, 300);
             c.Yaxis->AXISLabelText->TextPict = NewPicture(12, 41, 32);
             c.Yaxis->AXISLabelText->Height = 41;
             c.ChartResized();
         }},
        {"the Y caption styled",
         [](cOrvex& c) {
             OpenAt(c, 420, 300);
             const Ref<cText> label = c.Yaxis->AXISLabelText;
             label->StyledText->AddString("Power AVAWATo ");
             label->StyledText->AddSuperString("2");
             label->RenderStyledText();
             c.ChartResized();
         }},
        {"the Y2 caption hidden since the opening", [](cOrvex& c) { OpenAt(c, 420, 300); }},
        {"the Y2 caption laid out where the opening put it",
         [&](cOrvex& c) {
             OpenAt(c, 420, 300);
             // The insets that put it where the opening put it.
             c.RegionGraphInsetDistanceTop = 0;
             c.RegionGraphInsetDistanceBottom = 300 - 2 * y2Top;
             c.AXISSetVisible("Y2", true);
             c.ChartResized();
         }},
    };
    for (const auto& each : cases) {
        cOrvex kept;
        each.steps(kept);
        // One font change, then another.
        for (const int spacing : {2, 4}) {
            std::vector<Integer> fresh;
            Ref<Picture> freshPicture;
            std::tuple<String, Integer, bool, bool, bool> freshSurface;
            UnderSpacedFont(
                [&] {
                    kept.DrawGraph();
                    cOrvex now;
                    each.steps(now);
                    now.DrawGraph();
                    fresh = CaptionBoxes(now);
                    freshPicture = now.CachePicture;
                    freshSurface = SurfaceTextSettings(now);
                },
                spacing);
            EXPECT_EQ(CaptionBoxes(kept), fresh) << each.name << ", spacing " << spacing;
            // (Measuring again in the settings a place was measured in leaves
            // the surface's own as they were.)
            EXPECT_EQ(SurfaceTextSettings(kept), freshSurface) << each.name << ", spacing " << spacing;
            EXPECT_TRUE(SamePixels(kept.CachePicture, freshPicture)) << each.name << ", spacing " << spacing;
        }
    }
}

// Where the user dragged the title or a caption, it stays when the font
// changes, also dragged away and back to where the chart put it; so does a
// place the host wrote.
TEST(ChartUnderApplicationFont, WhereTheUserDraggedOrTheHostPutACaptionItStays)
{
    cOrvex chart;
    OpenAt(chart, 420, 300);
    chart.TitleChange("Spectrum AVAWATo");
    chart.ChartResized();
    const auto dragAwayAndBack = [&](const cText& caption, Integer dx, Integer dy) {
        const Integer x = caption.Left + caption.Width / 2, y = caption.Top + caption.Height / 2;
        chart.Event_MouseDown(x, y);
        chart.Event_MouseDrag(x + dx, y + dy);
        chart.Event_MouseDrag(x, y);
        chart.Event_MouseUp(x, y);
    };
    dragAwayAndBack(*chart.title, 12, 0);
    dragAwayAndBack(*chart.Yaxis->AXISLabelText, 0, 12);
    chart.Y2axis->AXISLabelText->Top = 77;
    const std::vector<Integer> before = CaptionBoxes(chart);
    UnderSpacedFont([&] { chart.DrawGraph(); });
    const std::vector<Integer> after = CaptionBoxes(chart);
    EXPECT_EQ(after[0], before[0]);                  // the title's Left
    EXPECT_EQ(after[4 * 2 + 1], before[4 * 2 + 1]);  // the Y caption's Top
    EXPECT_NE(after[4 * 2 + 3], before[4 * 2 + 3]);  // (its height changed)
    EXPECT_EQ(after[4 * 4 + 1], 77);                 // the Y2 caption's Top
}

}  // namespace chart_under_application_font_tests
