// What the memos of a surface's text drawing hold, for how long and in how
// many bytes (Memo.h): a redraw finds everything the redraw before it asked
// for, what is no longer asked for is let go two redraws later, a memo never
// holds more than its budget, and what it counts bounds what the allocator
// counts for it.
#include "support/AllocatedBytes.h"
#include "support/Pixels.h"

#include "platform/Fonts.h"
#include "platform/Graphics.h"
#include "platform/Memo.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/SurfaceFonts.h"
#include "platform/TextLayouts.h"
#include "platform/TextPictures.h"
#include "platform/TextWidths.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace text_memo_tests {

namespace {

// Entries of `bytes(key)` bytes each besides the node.
struct KeyAsBytes {
    std::size_t operator()(int key, int) const noexcept { return std::size_t(key >= 0 ? 0 : -key); }
};
// The turning is shown on a memo that turns after 16 looks; the surface's
// memos take the default (PanMemo below).
using IntMemo = Memo<int, int, std::hash<int>, KeyAsBytes, std::size_t(1) << 20, 16>;
using PanMemo = Memo<int, int, std::hash<int>, KeyAsBytes, std::size_t(1) << 20>;

// Asks a memo of ints for a key's value (three times the key), counting in
// `made` each value the memo had to make.
template <class IntKeyedMemo>
auto CountingAsk(IntKeyedMemo& memo, int& made)
{
    return [&memo, &made](int key) {
        EXPECT_EQ(memo.HeldOrMade(key, [&] {
            ++made;
            return 3 * key;
        }),
                  3 * key);
    };
}

}  // namespace

// A redraw finds everything the redraw before asked for, however much and
// however often each; what scrolled away is let go two redraws later; a new
// round turns the memo only after 16 looks that found nothing recent.
TEST(MemoTest, ARedrawFindsWhatTheOneBeforeAskedForAndLetsGoWhatNoneAskedFor)
{
    IntMemo memo;
    int made = 0;
    const auto ask = CountingAsk(memo, made);
    for (int round = 0; round < 4; ++round) {
        memo.NewRound();
        for (int key = 0; key < 5000; ++key)
            for (int again = 0; again < 3; ++again) ask(key);
        EXPECT_EQ(made, 5000) << "round " << round;
    }
    EXPECT_EQ(memo.Held(), 5000u);
    // Scrolling: 100 keys asked for at every redraw, and 10 new ones each.
    for (int round = 0; round < 6; ++round) {
        memo.NewRound();
        for (int key = 0; key < 100; ++key) ask(key);
        for (int key = 0; key < 10; ++key) ask(10000 + 10 * round + key);
        EXPECT_EQ(made, 5000 + 10 * (round + 1));
        // Those of this redraw, and the new ones of the one before.
        EXPECT_EQ(memo.Held(), round == 0 ? 110u + 4900u : 120u) << "round " << round;
    }
    // Rounds of few looks: the last redraw's 110 become the older generation
    // at the next round, and stay until 16 looks have come since.
    memo.NewRound();
    for (int key = 0; key < 10; ++key) ask(20000 + key);
    EXPECT_EQ(memo.Held(), 120u);
    memo.NewRound();
    for (int key = 10; key < 15; ++key) ask(20000 + key);
    memo.NewRound();
    EXPECT_EQ(memo.Held(), 125u);
    ask(20015);
    ask(20000);  // found: not counted
    memo.NewRound();
    EXPECT_EQ(memo.Held(), 16u);
    EXPECT_EQ(made, 5060 + 16);
}

// A panned axis: at each redraw 11 labels that stay (the other axis, the
// titles) and 6 that moved, each of which comes back 20 redraws later, five
// times over (the tick spacing is 20 steps of the pan). A memo with the
// default turning finds every label drawn before, and holds no more than
// two turns' worth, 2 · (MinLooks − 1 + 17) entries; one that turned at
// every redraw (IntMemo) makes each label again at each coming back.
TEST(MemoTest, LabelsThatComeBackAFewDozenRedrawsLaterAreFound)
{
    const auto pan = [](auto& memo) {
        int made = 0;
        const auto ask = CountingAsk(memo, made);
        std::size_t most = 0;
        for (int redraw = 0; redraw < 400; ++redraw) {
            memo.NewRound();
            for (int key = -11; key < 0; ++key) ask(key);
            for (int k = 0; k < 6; ++k) ask(redraw + 20 * k);
            most = std::max(most, memo.Held());
        }
        return std::pair{made, most};
    };
    PanMemo kept;
    const auto [made, most] = pan(kept);
    EXPECT_EQ(made, 11 + 400 + 100);  // each label once: the keys 0 … 499
    EXPECT_LE(most, 2 * (255u + 17u));
    IntMemo turning;
    EXPECT_GT(pan(turning).first, 2000);
}

// A memo never holds more than its budget: a new entry that would take it
// past lets the older generation go, and then, if the recent one alone is
// full, everything; an entry larger than the budget is made and handed out,
// not held, and nothing held is let go for it.
TEST(MemoTest, NeverHoldsMoreThanItsBudget)
{
    IntMemo memo;
    int made = 0;
    for (int i = 1; i <= 3000; ++i) {
        const int key = -1000 - i;  // 1,000 bytes and more each
        EXPECT_EQ(memo.HeldOrMade(key, [&] {
            ++made;
            return i;
        }),
                  i);
        ASSERT_LE(memo.Bytes(), IntMemo::kBudget) << i;
    }
    EXPECT_EQ(made, 3000);
    // What it holds is the last ones held.
    std::size_t found = 0;
    while (memo.Find(-1000 - int(3000 - found)) != nullptr) ++found;
    EXPECT_GT(found, 0u);
    EXPECT_EQ(found, memo.Held());
    // Entries found in the older generation move into the recent one; when
    // the budget is full, the older one (by then none of them) goes first.
    IntMemo moved;
    // 250 entries of `first` bytes and more: made, or found.
    const auto ask = [&](int first, bool make) {
        for (int key = -first; key > -first - 250; --key) {
            if (make) EXPECT_EQ(moved.HeldOrMade(key, [] { return 1; }), 1);
            else ASSERT_NE(moved.Find(key), nullptr) << key;
            ASSERT_LE(moved.Bytes(), IntMemo::kBudget) << key;
        }
    };
    ask(600, true);
    moved.NewRound();
    ask(850, true);
    ask(600, false);
    moved.NewRound();
    ask(1100, true);
    ask(600, false);
    ask(850, false);  // some 770 KB, all recent
    EXPECT_EQ(moved.Held(), 750u);
    moved.NewRound();
    ask(1350, true);  // the 750 go to make room for these
    EXPECT_EQ(moved.Held(), 250u);
    // A new entry past the budget takes the older generation's room and
    // leaves the recent one: these 250 of 1,350 bytes (now older) go, the
    // 250 of 1,600 held after them stay.
    moved.NewRound();
    ask(1600, true);
    ask(1850, true);
    EXPECT_EQ(moved.Held(), 500u);
    ask(1600, false);
    EXPECT_EQ(moved.Find(-1350), nullptr);
    // Too large: made each time; both generations stay as they were.
    const std::size_t held = moved.Held();
    const int huge = -int(IntMemo::kBudget);
    EXPECT_EQ(moved.Hold(huge, 7), nullptr);
    EXPECT_EQ(moved.HeldOrMade(huge, [&] { return 8; }), 8);
    EXPECT_EQ(moved.HeldOrMade(huge, [&] { return 9; }), 9);
    EXPECT_EQ(moved.Held(), held);
    moved.NewRound();
    ask(1600, false);
    ask(1850, false);
    EXPECT_LE(moved.Bytes(), IntMemo::kBudget);
}

// The values of a memo may keep something alive together (TextLayouts'
// fonts): the budget covers it, a new value's share included; a value whose
// share alone is past the budget is not held, and nothing is let go for it.
TEST(MemoTest, WhatTheValuesKeepAliveTogetherIsWithinTheBudget)
{
    // Each value keeps alive its group (a key's hundreds) while it lives:
    // 100 KB a group, 2 MB the group 99.
    using Alive = std::map<int, int>;
    const auto groupBytes = [](int group) -> std::size_t { return group == 99 ? 2'000'000 : 100'000; };
    struct Groups {
        Alive* alive = nullptr;
        std::size_t (*bytes)(int) = nullptr;
        std::size_t Alone(const std::shared_ptr<int>& v) const noexcept { return bytes(*v / 100); }
        std::size_t Held() const noexcept
        {
            std::size_t sum = 0;
            for (const auto& [group, values] : *alive) sum += bytes(group);
            return sum;
        }
    };
    struct NoBytes {
        std::size_t operator()(int, const std::shared_ptr<int>&) const noexcept { return 0; }
    };
    Alive alive;
    Memo<int, std::shared_ptr<int>, std::hash<int>, NoBytes, std::size_t(1) << 20, 16, Groups> memo{
        Groups{&alive, +groupBytes}};
    const auto value = [&](int key) {
        const int group = key / 100;
        ++alive[group];
        return std::shared_ptr<int>(new int(key), [&alive, group](int* v) {
            if (--alive[group] == 0) alive.erase(group);
            delete v;
        });
    };
    // Ten groups of 100 KB fit in 1 MiB with their entries.
    for (int key = 0; key < 1000; key += 10) ASSERT_NE(memo.Hold(key, value(key)), nullptr);
    EXPECT_EQ(memo.Held(), 100u);
    EXPECT_EQ(alive.size(), 10u);
    EXPECT_LE(memo.Bytes(), std::size_t(1) << 20);
    // A group of 2 MB never fits: nothing is let go for it.
    EXPECT_EQ(memo.Hold(9900, value(9900)), nullptr);
    EXPECT_EQ(memo.Held(), 100u);
    EXPECT_EQ(alive.size(), 10u);
    // The eleventh group's first value lets everything else go.
    EXPECT_NE(memo.Hold(1000, value(1000)), nullptr);
    EXPECT_EQ(memo.Held(), 1u);
    EXPECT_EQ(alive.size(), 1u);
    EXPECT_LE(memo.Bytes(), std::size_t(1) << 20);
}

// A text is kept shaped on its second drawing, only when it is printable
// ASCII on a painter that is not turned; in another font it is another text;
// texts are kept in any number of fonts, each font while a text is kept in it.
TEST(TextDrawnAgain, IsShapedOnlyOnItsSecondDrawingAndOnlyWhenPlainAndUnturned)
{
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    SurfaceFonts fonts;
    const auto font = [&](Integer size) {
        return fonts.Numbered(FontKey::Of(MakeFont("System", size, false, false, false, true)));
    };
    const NumberedFont key = font(12);
    TextLayouts layouts;
    EXPECT_FALSE(layouts.Draw(painter, key, "12", QPointF(1, 15)));
    EXPECT_EQ(layouts.Kept(), 0u);
    EXPECT_TRUE(layouts.Draw(painter, key, "12", QPointF(1, 15)));
    EXPECT_TRUE(layouts.Draw(painter, key, "12", QPointF(2, 15)));
    EXPECT_EQ(layouts.Kept(), 1u);
    // Another font is another text.
    EXPECT_FALSE(layouts.Draw(painter, font(13), "12", QPointF(1, 15)));
    // Not printable ASCII, longer than kLongestKept, or a turned painter:
    // always the caller's.
    for (const String& text : {String("a\tb"), QString::fromUtf16(u"\u05D0\u05D1"), String("a\nb"),
                               QString::fromUtf16(u"\u00E9"), String(TextLayouts::kLongestKept + 1, 'x')}) {
        EXPECT_FALSE(layouts.Draw(painter, key, text, QPointF(1, 15)));
        EXPECT_FALSE(layouts.Draw(painter, key, text, QPointF(1, 15)));
    }
    EXPECT_FALSE(layouts.Draw(painter, key, String(TextLayouts::kLongestKept, 'x'), QPointF(1, 15)));
    EXPECT_TRUE(layouts.Draw(painter, key, String(TextLayouts::kLongestKept, 'x'), QPointF(1, 15)));
    painter.rotate(10);
    EXPECT_FALSE(layouts.Draw(painter, key, "12", QPointF(1, 15)));
    painter.resetTransform();
    // Texts in 64 more fonts are all kept, and found at the next drawing.
    const auto drawTwice = [&](const NumberedFont& f, const String& text) {
        layouts.Draw(painter, f, text, QPointF(1, 15));
        return layouts.Draw(painter, f, text, QPointF(1, 15));
    };
    for (Integer size = 20; size < 84; ++size) EXPECT_TRUE(drawTwice(font(size), "12")) << size;
    EXPECT_EQ(layouts.Fonts(), 65u);
    layouts.NewRound();
    for (Integer size = 20; size < 84; ++size) EXPECT_TRUE(layouts.Draw(painter, font(size), "12", QPointF(1, 15)));
    // Drawings in font 12 alone: two turns later (each after 256 looks that
    // found nothing recent) the other fonts' texts are let go, and the fonts
    // with them.
    for (int drawing = 1; drawing <= 3; ++drawing) {
        layouts.NewRound();
        for (int i = 0; i < 300; ++i) drawTwice(key, QString::number(1000 * drawing + i));
    }
    EXPECT_EQ(layouts.Fonts(), 1u);
    EXPECT_EQ(layouts.Kept(), 600u);
    EXPECT_FALSE(layouts.Draw(painter, font(40), "12", QPointF(1, 15)));
}

// The memos of widths and lines hold what the key's font measures, each under
// its font (a font differing in one attribute is another font, with another
// number) and text.
TEST(TextWidthsTest, HoldsEachWidthUnderItsFontAndText)
{
    SurfaceFonts numbers;
    const auto font = [&](const char* name, Integer size, bool bold = false, bool italic = false,
                          bool underline = false) {
        return numbers.Numbered(FontKey::Of(MakeFont(name, size, bold, italic, underline, true)));
    };
    QFont spaced = MakeFont("System", 12, false, false, false, true);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const NumberedFont fonts[] = {font("System", 12),        font("System", 12, true), font("System", 12, false, true),
                                  font("System", 12, false, false, true), font("System", 13), font("Courier", 12),
                                  numbers.Numbered(FontKey::Of(spaced))};
    EXPECT_EQ(numbers.Held(), std::size(fonts));
    EXPECT_EQ(font("System", 12, true).number, fonts[1].number);
    TextWidths widths;
    for (int round = 0; round < 2; ++round)
        for (const NumberedFont& f : fonts)
            for (const char* text : {"Wabc", "a", ""}) {
                EXPECT_EQ(widths.Width(f, text), QFontMetricsF(f.key.font).horizontalAdvance(text)) << text;
                const QFontMetrics metrics(f.key.font);
                EXPECT_EQ(widths.LineOf(f).ascent, metrics.ascent());
                EXPECT_EQ(widths.LineOf(f).descent, metrics.descent());
            }
    EXPECT_EQ(widths.Held(), std::size(fonts) * 3);
    EXPECT_EQ(widths.LinesHeld(), std::size(fonts));
    EXPECT_NE(widths.Width(fonts[0], "Wabc"), widths.Width(fonts[6], "Wabc"));
}

TEST(TextPicturesTest, HoldsNoNilAndNoPictureLargerThanItsBudget)
{
    TextPictures pictures;
    int made = 0;
    const auto get = [&](const String& text, Integer side, bool nil = false) {
        return pictures.Get({1, "System", Colors::Black, text, 32}, [&] {
            ++made;
            return nil ? Ref<Picture>() : NewPicture(side, side, 32);
        });
    };
    // A maker that fails runs again each time (and reports its failure again).
    EXPECT_TRUE(get("nil", 4, true).IsNil());
    EXPECT_TRUE(get("nil", 4, true).IsNil());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pictures.Held(), 0u);
    get("small", 4);
    get("small", 4);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pictures.Held(), 1u);
    // One larger than the whole budget is made each time, and the small one
    // stays held.
    const Integer huge = 600;  // 600 × 600 × 4 bytes > 1 MiB
    EXPECT_EQ(get("huge", huge)->Width(), huge);
    EXPECT_EQ(get("huge", huge)->Width(), huge);
    EXPECT_EQ(made, 5);
    EXPECT_EQ(pictures.Held(), 1u);
    get("small", 4);
    EXPECT_EQ(made, 5);
}

// A text too long for the widths' memo (its characters past the budget) is
// measured each time, and the widths held stay held.
TEST(TextWidthsTest, ATextPastTheBudgetLetsNothingGo)
{
    SurfaceFonts numbers;
    const NumberedFont font = numbers.Numbered(FontKey::Of(MakeFont("System", 12, false, false, false, true)));
    TextWidths widths;
    for (int i = 0; i < 100; ++i) widths.Width(font, QString::number(i));
    const String huge(int(TextWidths::kWidthsBudget / 2) + 1, 'x');  // two bytes a character
    EXPECT_EQ(widths.Width(font, huge), QFontMetricsF(font.key.font).horizontalAdvance(huge));
    EXPECT_EQ(widths.Held(), 100u);
}

namespace {

// The growth of the allocator's count over `step()`.
std::size_t GrowthOver(const std::function<void()>& step)
{
    const std::size_t before = AllocatedBytes();
    step();
    const std::size_t after = AllocatedBytes();
    return after > before ? after - before : 0;
}

}  // namespace

// What each memo counts bounds what the allocator counts for what it holds:
// shaped texts of every length kept each in a font object of its own, widths,
// numbered fonts, pictures.
TEST(TextMemoBytes, WhatEachMemoHoldsIsWithinWhatItCounts)
{
    QImage image(300, 40, QImage::Format_RGB32);
    QPainter painter(&image);
    // Fonts made, measured and drawn with before the counting, and held
    // throughout: Qt keeps each one's engine, which is not a memo's.
    std::vector<FontKey> engines;
    for (Integer size : {9, 12, 17}) {
        engines.push_back(FontKey::Of(MakeFont("System", size, false, false, false, true)));
        painter.setFont(engines.back().font);
        painter.drawText(QPointF(1, 20), "0123456789 xLabel");
        (void)QFontMetricsF(engines.back().font).horizontalAdvance("0123456789 xLabel");
    }
    // Distinct texts of 4 to kLongestKept characters.
    std::vector<String> texts;
    for (int i = 0; i < 600; ++i) {
        const int length = std::vector<int>{4, 7, 12, 40, TextLayouts::kLongestKept}[i % 5];
        String text = QString::number(i);
        while (text.size() < length) text += (i % 2 ? "x" : " Label");
        texts.push_back(text.left(length));
    }

    SurfaceFonts fonts;
    const Integer sizes[] = {9, 12, 17};
    TextLayouts layouts;
    const std::size_t layoutsGrew = GrowthOver([&] {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A font object of its own for each text (as a surface makes its
            // font again at each change of its settings).
            const NumberedFont font{FontKey::Of(MakeFont("System", sizes[i % 3], false, false, false, true)), 1 + i % 3};
            layouts.Draw(painter, font, texts[i], QPointF(1, 20));
            layouts.Draw(painter, font, texts[i], QPointF(1, 20));
        }
    });
    EXPECT_EQ(layouts.Kept(), texts.size());
    EXPECT_LE(layoutsGrew, layouts.Bytes());
    EXPECT_LE(layouts.Bytes(), TextLayouts::kKeptBudget + TextLayouts::kSeenBudget);

    const NumberedFont font = fonts.Numbered(engines[1]);
    TextWidths widths;
    const std::size_t widthsGrew = GrowthOver([&] {
        for (const String& text : texts) widths.Width(font, text);
        widths.LineOf(font);
    });
    EXPECT_EQ(widths.Held(), texts.size());
    EXPECT_LE(widthsGrew, widths.Bytes());

    SurfaceFonts many;
    const std::size_t fontsGrew = GrowthOver([&] {
        for (Integer size = 6; size < 106; ++size)
            (void)many.Numbered(FontKey::Of(MakeFont(size % 2 ? "DejaVu Serif" : "System", size, size % 3 == 0,
                                                     size % 5 == 0, false, true)));
    });
    EXPECT_EQ(many.Held(), 100u);
    EXPECT_LE(fontsGrew, many.Bytes());

    TextPictures pictures;
    const std::size_t picturesGrew = GrowthOver([&] {
        for (Integer i = 1; i <= 20; ++i)
            (void)pictures.Get({1, "System", Colors::Black, texts[std::size_t(i)], 32},
                               [&] { return NewPicture(3 * i, 2 * i + 5, 32); });
    });
    EXPECT_EQ(pictures.Held(), 20u);
    EXPECT_LE(picturesGrew, pictures.Bytes());
}

// What a font the kept texts are in holds while they are, Qt's engine of it
// and the glyphs of a chart's labels included, is within what the memo counts
// for it (kFontBytes): labels kept in fonts no test drew in before.
TEST(TextMemoBytes, AFontTextsAreKeptInIsWithinItsCount)
{
    QImage image(300, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    SurfaceFonts numbers;
    TextLayouts layouts;
    const std::size_t grew = GrowthOver([&] {
        for (int i = 0; i < 60; ++i) {
            const NumberedFont font = numbers.Numbered(FontKey::Of(
                MakeFont(i % 2 ? "DejaVu Serif" : "DejaVu Sans Mono", 31 + i, i % 3 == 0, i % 4 == 0, false, true)));
            for (const char* text : {"-1,234.50", "0.0E+00", "Label 789", "AVWxyz (km.s)", "Frequency 60%"}) {
                layouts.Draw(painter, font, text, QPointF(1, 80));
                layouts.Draw(painter, font, text, QPointF(1, 80));
            }
        }
    });
    EXPECT_EQ(layouts.Fonts(), 60u);
    EXPECT_EQ(layouts.Kept(), 300u);
    EXPECT_LE(grew, layouts.Bytes() + numbers.Bytes());
}

namespace {

// One drawing: the whole surface filled, then texts measured and drawn, each
// in one of three fonts: `stable` of them at every drawing, and `fresh` of
// this drawing's own (their texts all as long).
void Drawing(Graphics& g, int number, int stable, int fresh)
{
    g.SetForeColor(Colors::White);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor(Colors::Black);
    const auto text = [&](const String& t, int i) {
        g.SetTextSize(10 + i % 3);
        g.DrawString(t, toInt(g.StringWidth(t)) % 100, 12 + (i % 5) * g.TextHeight());
    };
    for (int i = 0; i < stable; ++i) text(QStringLiteral("Stable %1").arg(i, 4, 10, QChar('0')), i);
    for (int i = 0; i < fresh; ++i) text(QStringLiteral("New %1").arg(number * fresh + i, 8, 10, QChar('0')), i);
}

}  // namespace

// A drawing in 64 fonts, drawn again on the same surface from the texts it
// keeps shaped in all of them, is a new surface's drawing, pixel for pixel.
TEST(TextMemoBytes, ADrawingInManyFontsDrawnAgainIsANewSurfacesDrawing)
{
    const auto drawing = [](Graphics& g) {
        g.SetForeColor(Colors::White);
        g.FillRect(0, 0, g.Width(), g.Height());
        g.SetForeColor(Colors::Black);
        for (int font = 0; font < 64; ++font) {
            g.SetTextFont(font % 2 ? "DejaVu Serif" : "System");
            g.SetTextSize(7 + font / 2);
            for (int i = 0; i < 3; ++i) g.DrawString(QStringLiteral("%1,%2").arg(font).arg(i), 5 + 60 * i, 10 + 6 * font);
        }
    };
    const Ref<Picture> kept = NewPicture(200, 400, 32);
    for (int times = 0; times < 4; ++times) drawing(*kept->Graphics());
    const Ref<Picture> fresh = NewPicture(200, 400, 32);
    drawing(*fresh->Graphics());
    EXPECT_TRUE(SamePixels(kept, fresh));
}

// A surface drawn again and again (a chart's picture at every redraw) holds
// what the drawings of its memos' last two turns asked for (Memo.h): with 8
// new texts a drawing, a turn comes every few dozen drawings, and the bytes
// held over the drawings 61–120 never pass the most held over the first 60;
// it draws the pixels of a fresh surface. A surface drawing ever new texts,
// each twice, in twenty fonts and in many, never holds more than its stated
// budget.
TEST(TextMemoBytes, ASurfaceHoldsWhatItsLastTwoTurnsAskedFor)
{
    const Ref<Picture> kept = NewPicture(200, 100, 32);
    std::size_t mostEarly = 0;
    std::size_t mostLate = 0;
    for (int number = 1; number <= 120; ++number) {
        Drawing(*kept->Graphics(), number, 40, 8);
        std::size_t& most = number <= 60 ? mostEarly : mostLate;
        most = std::max(most, kept->Graphics()->MemoBytes());
    }
    EXPECT_LE(mostLate, mostEarly);
    EXPECT_GT(mostLate, 0u);
    const Ref<Picture> fresh = NewPicture(200, 100, 32);
    Drawing(*fresh->Graphics(), 120, 40, 8);
    EXPECT_TRUE(SamePixels(kept, fresh));

    const Ref<Graphics> g = NewPicture(300, 200, 32)->Graphics();
    for (int i = 0; i < 6000; ++i) {
        const int font = i < 3000 ? i % 20 : i % 300;
        g->SetTextFont(font % 2 ? "DejaVu Serif" : "System");
        g->SetTextSize(6 + font % 150);
        g->SetBold(font >= 150);
        const String text = QStringLiteral("Label %1").arg(i);
        (void)g->StringWidth(text);
        g->DrawString(text, i % 200, 20 + i % 150);
        g->DrawString(text, i % 200, 20 + i % 150);
        if (i % 97 == 0) {
            ASSERT_LE(g->MemoBytes(), Graphics::kMemoBudget) << i;
        }
    }
    EXPECT_LE(g->MemoBytes(), Graphics::kMemoBudget);
}

}  // namespace text_memo_tests
