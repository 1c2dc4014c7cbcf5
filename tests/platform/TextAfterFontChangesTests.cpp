// Text measured or drawn again from a surface's memos (widths, lines, shaped
// texts, text pictures) is what a fresh surface measures and draws, pixel for
// pixel, after the application font changes any attribute the surface's fonts
// leave to it, after a font is registered or removed, and after a substitute
// is named for a family that is not installed.
#include "support/Pixels.h"
#include "support/RenamedFont.h"

#include "platform/Fonts.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/StringShape.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace text_after_font_changes_tests {

namespace {

constexpr Integer kWidth = 260, kHeight = 110;

// Sets the application font for a test, and the one before back at its end.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font) { QApplication::setFont(font); }
    ~ApplicationFont() { QApplication::setFont(before_); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont before_ = QApplication::font();
};

// Lines of text in each style of `family`, each placed after the width and
// height measured before it, a text shape, and a text picture: everything a
// surface keeps measured, shaped or drawn.
void Scene(Graphics& s, const String& family)
{
    s.SetForeColor(Colors::White);
    s.FillRect(0, 0, kWidth, kHeight);
    const struct {
        bool bold, italic, underline;
    } styles[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    Integer y = 0;
    for (const auto& style : styles) {
        s.SetForeColor(Color(0x102060));
        s.SetTextFont(family);
        s.SetTextSize(13);
        s.SetBold(style.bold);
        s.SetItalic(style.italic);
        s.SetUnderline(style.underline);
        y += s.TextAscent();
        s.DrawString("AVAWATo amplitude", 2, y);
        s.DrawString("-1,234.5 x", 4 + toInt(s.StringWidth("AVAWATo amplitude")), y);
        y += s.TextHeight() - s.TextAscent();
    }
    StringShape shape;
    shape.Text = "Wide tick";
    shape.TextFont = family;
    shape.TextSize = 11;
    shape.FillColor = Color(0x801010);
    s.DrawObject(shape, 200, y + 10);
    const Ref<Picture> caption = s.TextPicture("Untitled caption", 32, [&] {
        const Ref<Picture> p = NewPicture(toInt(s.StringWidth("Untitled caption")), s.TextHeight(), 32);
        const Ref<Graphics> out = p->Graphics();
        out->SetTextFont(s.TextFont());
        out->SetTextSize(s.TextSize());
        out->DrawString("Untitled caption", 0, s.TextAscent());
        return p;
    });
    s.DrawPicture(caption, 2, y + 2);
}

Ref<Picture> FreshScene(const String& family)
{
    const Ref<Picture> p = NewPicture(kWidth, kHeight, 32);
    Scene(*p->Graphics(), family);
    return p;
}

struct Attribute {
    const char* name;
    std::function<void(QFont&)> set;
    bool shows = true;  // changes what these texts draw in both families
};

const Attribute kAttributes[] = {
    {"letter spacing 2 px", [](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 2); }},
    {"letter spacing 130 %", [](QFont& f) { f.setLetterSpacing(QFont::PercentageSpacing, 130); }},
    {"word spacing 6 px", [](QFont& f) { f.setWordSpacing(6); }},
    {"small capitals", [](QFont& f) { f.setCapitalization(QFont::SmallCaps); }},
    {"all capitals", [](QFont& f) { f.setCapitalization(QFont::AllUppercase); }},
    {"strike-out", [](QFont& f) { f.setStrikeOut(true); }},
    {"overline", [](QFont& f) { f.setOverline(true); }},
    {"stretch 150", [](QFont& f) { f.setStretch(150); }},
    {"style name Oblique", [](QFont& f) { f.setStyleName("Oblique"); }},
    // (The families drawn here are installed: the pitch and the style hint
    // choose nothing else for them. The chart's tests set them for a family
    // that is not.)
    {"fixed pitch", [](QFont& f) { f.setFixedPitch(true); }, false},
    {"style hint monospace", [](QFont& f) { f.setStyleHint(QFont::Monospace); }, false},
    // (The Latin texts draw the same without kerning, the Greek ones do not.)
    {"kerning off", [](QFont& f) { f.setKerning(false); }, false},
};

}  // namespace

// The application font sets one attribute the surface's fonts leave open:
// a surface that drew before draws, from the second drawing on, what a fresh
// surface draws (and what it drew first under this font); the application
// font set back, it draws what it drew at first.
TEST(TextAfterFontChanges, ASurfaceDrawsWithEachApplicationFontAttributeAsAFreshOneDoes)
{
    for (const String& family : {String("System"), String("Symbol")}) {
        const Ref<Picture> plain = FreshScene(family);
        for (const Attribute& attribute : kAttributes) {
            const Ref<Picture> kept = NewPicture(kWidth, kHeight, 32);
            Scene(*kept->Graphics(), family);
            Scene(*kept->Graphics(), family);
            {
                QFont font = QApplication::font();
                attribute.set(font);
                const ApplicationFont set(font);
                const Ref<Picture> fresh = FreshScene(family);
                EXPECT_TRUE(!attribute.shows || !SamePixels(fresh, plain)) << attribute.name << ": the attribute shows";
                for (int drawing = 1; drawing <= 3; ++drawing) {
                    Scene(*kept->Graphics(), family);
                    EXPECT_TRUE(SamePixels(kept, fresh)) << attribute.name << " " << family.toStdString()
                                                         << ": drawing " << drawing;
                }
                const Ref<Picture> again = FreshScene(family);
                Scene(*again->Graphics(), family);
                EXPECT_TRUE(SamePixels(again, fresh)) << attribute.name << ": a surface new under this font";
            }
            Scene(*kept->Graphics(), family);
            EXPECT_TRUE(SamePixels(kept, plain)) << attribute.name << " " << family.toStdString() << ": set back";
        }
    }
}

// A surface draws in a family no font has; the family is then registered, and
// later removed: each time, the surface measures and draws what a fresh one
// does (the family's own letters while it is there, the stand-in's before and
// after).
TEST(TextAfterFontChanges, AFontRegisteredAfterTheFirstDrawingIsDrawnAsByAFreshSurface)
{
    const QString family = "Qzxjvu Serif";
    ASSERT_FALSE(QFontDatabase::hasFamily(family));
    const Ref<Picture> kept = NewPicture(kWidth, kHeight, 32);
    Scene(*kept->Graphics(), family);
    Scene(*kept->Graphics(), family);
    const Ref<Picture> missing = FreshScene(family);
    ASSERT_TRUE(SamePixels(kept, missing));

    QTemporaryDir dir;
    const QString file = RenamedFontFile(dir, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "Qzxjvu");
    ASSERT_FALSE(file.isEmpty());
    const int id = QFontDatabase::addApplicationFont(file);
    ASSERT_GE(id, 0);
    ASSERT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{family});
    const Ref<Picture> registered = FreshScene(family);
    EXPECT_FALSE(SamePixels(registered, missing)) << "the family's own letters show";
    for (int drawing = 1; drawing <= 2; ++drawing) {
        Scene(*kept->Graphics(), family);
        EXPECT_TRUE(SamePixels(kept, registered)) << "drawing " << drawing << " after the font is registered";
    }
    // The widths and heights too (the scene's last settings: underlined).
    const auto same = [&](const char* when) {
        const Ref<Graphics> fresh = NewPicture(1, 1, 32)->Graphics();
        fresh->SetTextFont(family);
        fresh->SetTextSize(13);
        fresh->SetUnderline(true);
        EXPECT_EQ(kept->Graphics()->StringWidth("Amplitude"), fresh->StringWidth("Amplitude")) << when;
        EXPECT_EQ(kept->Graphics()->TextHeight(), fresh->TextHeight()) << when;
        EXPECT_EQ(kept->Graphics()->TextAscent(), fresh->TextAscent()) << when;
    };
    same("registered");

    ASSERT_TRUE(QFontDatabase::removeApplicationFont(id));
    Scene(*kept->Graphics(), family);
    EXPECT_TRUE(SamePixels(kept, missing)) << "after the font is removed";
    same("removed");
}

namespace {

// Names no substitute for a family when it goes.
class SubstitutesRemoved {
public:
    explicit SubstitutesRemoved(QString family) : family_(std::move(family)) {}
    ~SubstitutesRemoved() { QFont::removeSubstitutions(family_); }
    SubstitutesRemoved(const SubstitutesRemoved&) = delete;
    SubstitutesRemoved& operator=(const SubstitutesRemoved&) = delete;

private:
    QString family_;
};

// What a host measures on a surface: 20 widths and the line's height in the
// surface's settings.
std::vector<Double> HostsWidths(Graphics& s)
{
    std::vector<Double> measured;
    for (int i = 0; i < 20; ++i) measured.push_back(s.StringWidth(QStringLiteral("Amplitude %1 AVAWATo").arg(i * 37)));
    measured.push_back(s.TextHeight());
    measured.push_back(s.TextAscent());
    return measured;
}

}  // namespace

// A surface draws and measures in a family no font has (in the font Qt falls
// back on); then a substitute is named for the family, another one in its
// place, and none: each time, the surface draws what a fresh one draws, and
// measures (a host's widths, measured before on the same surface) what a
// fresh one measures.
TEST(TextAfterFontChanges, ASubstituteNamedAfterTheFirstDrawingIsDrawnAsByAFreshSurface)
{
    const QString family = "Qzxjvu Serif";
    ASSERT_FALSE(QFontDatabase::hasFamily(family));
    const SubstitutesRemoved atEnd(family);
    const Ref<Picture> kept = NewPicture(kWidth, kHeight, 32);
    Scene(*kept->Graphics(), family);
    Scene(*kept->Graphics(), family);
    const std::vector<Double> missingWidths = HostsWidths(*kept->Graphics());
    const Ref<Picture> missing = FreshScene(family);
    ASSERT_TRUE(SamePixels(kept, missing));

    const struct {
        const char* name;
        std::function<void()> apply;
    } steps[] = {
        {"DejaVu Serif", [&] { QFont::insertSubstitution(family, "DejaVu Serif"); }},
        {"DejaVu Sans Mono in its place",
         [&] {
             QFont::removeSubstitutions(family);
             QFont::insertSubstitutions(family, {"DejaVu Sans Mono"});
         }},
        {"none", [&] { QFont::removeSubstitutions(family); }},
    };
    for (const auto& step : steps) {
        step.apply();
        const Ref<Picture> fresh = FreshScene(family);
        EXPECT_EQ(SamePixels(fresh, missing), std::string(step.name) == "none") << step.name << ": it shows";
        // The settings of the scene's end, as the fresh one's.
        EXPECT_EQ(HostsWidths(*kept->Graphics()), HostsWidths(*fresh->Graphics())) << step.name;
        EXPECT_EQ(HostsWidths(*kept->Graphics()) == missingWidths, std::string(step.name) == "none") << step.name;
        for (int drawing = 1; drawing <= 2; ++drawing) {
            Scene(*kept->Graphics(), family);
            EXPECT_TRUE(SamePixels(kept, fresh)) << step.name << ": drawing " << drawing;
        }
    }
}

}  // namespace text_after_font_changes_tests
