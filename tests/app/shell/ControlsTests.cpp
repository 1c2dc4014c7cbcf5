// The shell's small controls: the hyperlink label, the colour swatch, the numeric
// field's key table and the popup helpers, driven through their real widgets.
#include "ShellFixture.h"

#include "app/shell/App.h"
#include "app/shell/CNetLink.h"
#include "app/shell/ColorC.h"
#include "app/shell/cNumbersOnlyEditField.h"
#include "app/shell/cPopupMenu.h"

#include "platform/RGBSurface.h"
#include "platform/Text.h"

#include "support/HandlerProbes.h"
#include "support/Pixels.h"
#include "support/ShownPixels.h"

#include <QPalette>
#include <QLineEdit>
#include <QTest>

namespace controls_tests {

namespace {

// Pixels of the smoothed text that lean to the colour: that channel clearly above
// the other two.
template <class PixelAt>
Integer LeaningPixels(Integer width, Integer height, PixelAt pixelAt, Color color)
{
    Integer count = 0;
    for (Integer y = 0; y < height; ++y)
        for (Integer x = 0; x < width; ++x) {
            const Color c = pixelAt(x, y);
            if (c == Colors::White) continue;
            if (color == Colors::Black) count += c.Red() < 128 && c.Green() < 128 && c.Blue() < 128;
            else if (color.Blue() > 0) count += c.Blue() > c.Red() + 60 && c.Blue() > c.Green() + 60;
            else count += c.Red() > c.Blue() + 60 && c.Red() > c.Green() + 60;
        }
    return count;
}

Integer Leaning(const Ref<Picture>& p, Color color)
{
    const Ref<RGBSurface> s = p->RGBSurface();
    return LeaningPixels(p->Width(), p->Height(), [&](Integer x, Integer y) { return s->Pixel(x, y); }, color);
}

// The same count on what the widget shows.
Integer LeaningShown(QWidget* widget, Color color)
{
    const QImage shown = Shown(widget);
    return LeaningPixels(shown.width(), shown.height(), [&](Integer x, Integer y) { return ShownPixel(shown, x, y); },
                         color);
}

// A window holding one control, opened.
template <class C>
struct Hosted {
    explicit Hosted(Integer w, Integer h)
    {
        window->AddControl("Control", control);
        control->SetBounds(10, 10, w, h);
        control->OpenControl();
        window->Show();
    }
    Ref<Window> window = New<Window>();
    Ref<C> control = New<C>();
};

}  // namespace

// ---- CNetLink -----------------------------------------------------------------

using NetLinkTest = ShellFixture;

template <class T>
concept CallsOpen = requires(T& x) { x.Open(); };
static_assert(!CallsOpen<CNetLink>, "the label's Open is its window's event, which the window cannot call");

// A mail link of 10-point text: blue under the pointer, red while pressed.
static void StyleMailLink(CNetLink& link)
{
    link.Text = "mail@example.com";
    link.Size = 10;
    link.OverLinkColor = RGB(0, 0, 200);
    link.ClickedLinkColor = RGB(200, 0, 0);
}

TEST_F(NetLinkTest, ReleaseInsideRaisesActionEdgesIncluded)
{
    NewAppInstance();
    Hosted<CNetLink> h(120, 16);
    int actions = 0;
    h.control->Action = [&] { ++actions; };
    struct Case { Integer x, y; int expected; };
    for (const Case c : {Case{0, 5, 0}, Case{5, 0, 0}, Case{120, 16, 1}, Case{1, 1, 1}, Case{121, 5, 0}, Case{5, 17, 0}}) {
        actions = 0;
        EXPECT_TRUE(h.control->Event_MouseDown(c.x, c.y));
        h.control->Event_MouseUp(c.x, c.y);
        EXPECT_EQ(actions, c.expected) << c.x << "," << c.y;
    }
}

// The shell's own handler stores, the link's click and the swatch's `changed`,
// hold their handlers as every store does (support/HandlerProbes.h): a counting
// handler reads 1, 2, 3, a click copies no handler, and a handler may detach,
// replace or re-attach itself (a link that opens once, say), or detach both: it
// finishes, and the next click goes to whatever is attached then.
TEST_F(NetLinkTest, TheShellsHandlerStoresHoldTheirHandlersAsEveryStoreDoes)
{
    NewAppInstance();
    Hosted<CNetLink> link(120, 16);
    Hosted<ColorC> swatch(139, 35);
    const std::vector<StoreCase> stores = {
        Store("CNetLink.Action", [&]() -> auto& { return link.control->Action; },
              [&] {
                  link.control->Event_MouseDown(5, 5);
                  link.control->Event_MouseUp(5, 5);
              }),
        Store("ColorC.changed", [&]() -> auto& { return swatch.control->changed; },
              [&] { swatch.control->Event_MouseDown(10, 2); }),
    };
    for (const StoreCase& store : stores) {
        CheckAHandlerKeepsItsState(store);
        CheckARaiseCopiesNoHandler(store);
        CheckAHandlerMayChangeItsStore(store, stores);
    }
}

TEST_F(NetLinkTest, ColoursFollowThePointerAndTheTextEndsAtTheRightEdge)
{
    NewAppInstance();
    Hosted<CNetLink> h(120, 16);
    StyleMailLink(*h.control);
    const auto inkColor = [&] {
        const InkBox box = BoundsWhere(h.control->Buffer, [](Color c) { return !(c == Colors::White); });
        return box;
    };
    h.control->Event_MouseEnter();
    EXPECT_GT(Leaning(h.control->Buffer, RGB(0, 0, 200)), 10);
    EXPECT_EQ(h.control->MouseCursor().Raw(), resources->cursor.Raw());
    h.control->Event_MouseDown(3, 3);
    EXPECT_GT(Leaning(h.control->Buffer, RGB(200, 0, 0)), 10);
    h.control->Event_MouseExit();
    EXPECT_GT(Leaning(h.control->Buffer, Colors::Black), 10);
    EXPECT_EQ(Leaning(h.control->Buffer, RGB(0, 0, 200)), 0);
    EXPECT_FALSE(h.control->MouseCursor().Raw() == resources->cursor.Raw());
    const InkBox ink = inkColor();
    EXPECT_GE(ink.right, 116);  // the text ends at the right edge
    EXPECT_LE(ink.bottom, 12);  // baseline at y = size (underline aside: none set)
    EXPECT_EQ(h.control->Buffer->Transparent(), 1);
    // A repaint shows the link colour, whatever the pointer does.
    h.control->Event_MouseEnter();
    h.control->PaintNow();
    EXPECT_EQ(Leaning(h.control->Buffer, RGB(0, 0, 200)), 0);
}

// Each drawing of the label reaches the screen in its own colour: the repaint that
// shows it does not draw the label again in the link colour.
TEST_F(NetLinkTest, TheWidgetShowsTheColourOfTheLastEvent)
{
    NewAppInstance();
    Hosted<CNetLink> h(120, 16);
    StyleMailLink(*h.control);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.window->Widget()));
    QWidget* w = h.control->Widget();
    EXPECT_GT(LeaningShown(w, Colors::Black), 10);
    h.control->Event_MouseEnter();
    EXPECT_GT(LeaningShown(w, RGB(0, 0, 200)), 10);
    EXPECT_EQ(LeaningShown(w, Colors::Black), 0);
    h.control->Event_MouseDown(3, 3);
    EXPECT_GT(LeaningShown(w, RGB(200, 0, 0)), 10);
    EXPECT_EQ(LeaningShown(w, RGB(0, 0, 200)), 0);
    h.control->Event_MouseUp(3, 3);
    EXPECT_GT(LeaningShown(w, Colors::Black), 10);
    EXPECT_EQ(LeaningShown(w, RGB(200, 0, 0)), 0);
}

TEST_F(NetLinkTest, TextWiderThanTheControlLosesItsBeginning)
{
    NewAppInstance();
    Hosted<CNetLink> h(30, 16);
    h.control->Text = "a very long link text indeed";
    h.control->PaintNow();
    const InkBox ink = InkBounds(h.control->Buffer);
    EXPECT_LE(ink.left, 3);
    EXPECT_GE(ink.right, 24);
}

// ---- ColorC -------------------------------------------------------------------

using SwatchTest = ShellFixture;

TEST_F(SwatchTest, PicksSetTheBandUnderThePointer)
{
    Hosted<ColorC> h(139, 35);
    std::vector<Color> reported;
    h.control->changed = [&](Color c) { reported.push_back(c); };
    struct Case { Integer x, y; Color expected; bool raises; };
    const Case cases[] = {
        {126, 2, RGB(252, 0, 0), true},    // red band
        {127, 2, RGB(252, 0, 0), false},   // right of the ramp: nothing at all
        {10, 12, RGB(252, 20, 0), true},   // green band (h = 12)
        {5, 30, RGB(252, 20, 10), true},   // blue band
        {50, -4, RGB(100, 20, 10), true},  // above the control: red
        {60, 36, RGB(100, 20, 10), true},  // below 3h: no band, still reported
        {-3, 2, RGB(0, 20, 10), true},     // left of the control: the value becomes 0
    };
    for (const Case& c : cases) {
        const std::size_t before = reported.size();
        QTest::mousePress(h.control->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
        QTest::mouseRelease(h.control->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
        EXPECT_EQ(reported.size(), before + (c.raises ? 1 : 0)) << c.x << "," << c.y;
        EXPECT_EQ(h.control->scolor, c.expected) << c.x << "," << c.y;
    }
    EXPECT_EQ(h.control->c[1], 0);
}

// A pick repaints only its band, straight on the control: no paint of the whole
// swatch follows, and the widget shows the new marker.
TEST_F(SwatchTest, APickIsShownWithoutRepaintingTheSwatch)
{
    struct CountingSwatch : ColorC {
        void Event_Paint(::Graphics& g) override
        {
            ++paints;
            ColorC::Event_Paint(g);
        }
        int paints = 0;
    };
    Hosted<CountingSwatch> h(139, 35);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.window->Widget()));
    QWidget* w = h.control->Widget();
    EXPECT_EQ(ShownPixel(Shown(w), 1, 15), RGB(200, 200, 200));  // the green band's marker at 0 and 1
    const int paints = h.control->paints;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    const QImage shown = Shown(w);
    EXPECT_EQ(h.control->paints, paints);
    EXPECT_EQ(ShownPixel(shown, 60, 15), RGB(200, 200, 200));
    EXPECT_EQ(ShownPixel(shown, 61, 15), RGB(200, 200, 200));
    EXPECT_EQ(ShownPixel(shown, 1, 15), RGB(0, 0, 0));  // ramp column 1 shows 0
    EXPECT_EQ(ShownPixel(shown, 60, 5), RGB(118, 0, 0));  // the red band as it was
}

TEST_F(SwatchTest, NewSwatchPaintsRampsMarkersAndZeros)
{
    Hosted<ColorC> h(139, 35);
    h.control->PaintNow();
    const Ref<Picture> p = h.control->BackingPicture();
    const Ref<RGBSurface> s = p->RGBSurface();
    EXPECT_EQ(s->Pixel(0, 5), RGB(200, 200, 200));   // marker, red band
    EXPECT_EQ(s->Pixel(1, 5), RGB(200, 200, 200));
    EXPECT_EQ(s->Pixel(50, 5), RGB(98, 0, 0));       // ramp column k shows 2(k−1)
    EXPECT_EQ(s->Pixel(50, 15), RGB(0, 98, 0));
    EXPECT_EQ(s->Pixel(50, 34), RGB(0, 0, 98));       // band 3 runs to the bottom
    // The values' text "0" over the end of each ramp, ending 10 pixels from the right.
    for (Integer band = 0; band < 3; ++band) {
        Integer dark = 0;
        for (Integer y = band * 11; y < band * 11 + 11; ++y)
            for (Integer x = 115; x < 139; ++x) {
                const Color c = s->Pixel(x, y);
                dark += c.Red() < 60 && c.Green() < 60 && c.Blue() < 60;
            }
        EXPECT_GT(dark, 3) << "band " << band + 1;
    }
    // Right of the ramps the swatch paints nothing: its window's background shows.
    const QColor window = h.control->Widget()->palette().color(QPalette::Window);
    EXPECT_EQ(s->Pixel(135, 20), RGB(window.red(), window.green(), window.blue()));
    EXPECT_EQ(h.control->scolor, Colors::Black);
}

// ---- cNumbersOnlyEditField ----------------------------------------------------

namespace {

struct KeyCase {
    const char* label;
    const char* text;     // the field's text before the key
    int selStart, selLength;
    const char* key;      // the key's text ("\b" Backspace, "\x7f" Delete, "\x1c" left arrow, "\t" Tab)
    double minD, maxD;
    bool comma, integerOnly;
    bool rejected;
};

const KeyCase kKeys[] = {
    {"digit in an empty field", "", 0, 0, "5", -9999999, 9999999, false, false, false},
    {"digit beyond the bound", "9999999", 7, 0, "0", -9999999, 9999999, false, false, true},
    {"Backspace at the bound", "9999999", 7, 0, "\b", -9999999, 9999999, false, false, false},
    {"Backspace out of range", "12345678", 8, 0, "\b", -9999999, 9999999, false, false, false},
    {"Delete out of range", "12345678", 0, 0, "\x7f", -9999999, 9999999, false, false, false},
    {"left arrow out of range", "12345678", 8, 0, "\x1c", -9999999, 9999999, false, false, false},
    {"Tab out of range", "12345678", 8, 0, "\t", -9999999, 9999999, false, false, true},
    {"digit out of range", "12345678", 8, 0, "1", -9999999, 9999999, false, false, true},
    {"dot out of range", "12345678", 8, 0, ".", -9999999, 9999999, false, false, false},
    {"selected text still appended", "9999999", 0, 7, "5", -9999999, 9999999, false, false, true},
    {"above a max of 1", "", 0, 0, "2", 0, 1, false, false, true},
    {"minus with min 0", "", 0, 0, "-", 0, 1, false, false, true},
    {"digit before .5", ".5", 0, 0, "2", 0, 1, false, false, false},
    {"minus in an empty field", "", 0, 0, "-", -9999999, 9999999, false, false, false},
    {"minus before 5", "5", 0, 0, "-", -9999999, 9999999, false, false, false},
    {"minus before -5", "-5", 0, 0, "-", -9999999, 9999999, false, false, true},
    {"minus over a selected minus", "-5", 0, 1, "-", -9999999, 9999999, false, false, false},
    {"minus after the start", "5", 1, 0, "-", -9999999, 9999999, false, false, true},
    {"second dot", "1.5", 3, 0, ".", -9999999, 9999999, false, false, true},
    {"comma after a dot", "1.5", 3, 0, ",", -9999999, 9999999, true, false, true},
    {"comma not allowed", "", 0, 0, ",", -9999999, 9999999, false, false, true},
    {"integer only: dot", "1", 1, 0, ".", -9999999, 9999999, true, true, true},
    {"integer only: comma", "1", 1, 0, ",", -9999999, 9999999, true, true, false},
    {"letter", "", 0, 0, "e", -9999999, 9999999, false, false, true},
    {"plus", "", 0, 0, "+", -9999999, 9999999, false, false, true},
    {"value equal to max", "999999", 6, 0, "9", -9999999, 9999999, false, false, false},
    {"value equal to min", "-999999", 7, 0, "9", -9999999, 9999999, false, false, false},
};

}  // namespace

TEST(NumbersOnlyEditField, KeyTable)
{
    for (const KeyCase& k : kKeys) {
        SCOPED_TRACE(k.label);
        const Ref<Window> window = New<Window>();
        const Ref<cNumbersOnlyEditField> field = window->AddControl("F", New<cNumbersOnlyEditField>());
        field->OpenControl();
        field->minDouble = k.minD;
        field->maxDouble = k.maxD;
        field->SeparatorIsComma = k.comma;
        field->IsIntegerOnly = k.integerOnly;
        field->SetText(k.text);
        field->SetSelStart(k.selStart);
        field->SetSelLength(k.selLength);
        EXPECT_EQ(field->Event_KeyDown(QString::fromLatin1(k.key)), k.rejected);
    }
}

TEST(NumbersOnlyEditField, OpenSetsDefaultsBeforeTheHostsOpen)
{
    const Ref<Window> window = New<Window>();
    const Ref<cNumbersOnlyEditField> field = window->AddControl("F", New<cNumbersOnlyEditField>());
    field->maxDouble = 5;
    field->SeparatorIsDot = false;
    double seen = 0;
    field->Open = [&] { seen = field->maxDouble; field->IsIntegerOnly = true; };
    field->OpenControl();
    EXPECT_EQ(seen, 9999999.0);
    EXPECT_TRUE(field->SeparatorIsDot);
    EXPECT_TRUE(field->IsIntegerOnly);
}

// Typed through the real widget: rejected keys never reach the text.
TEST(NumbersOnlyEditField, TypingThroughTheWidget)
{
    const Ref<Window> window = New<Window>();
    const Ref<cNumbersOnlyEditField> field = window->AddControl("F", New<cNumbersOnlyEditField>());
    field->OpenControl();
    field->maxDouble = 1;
    field->minDouble = 0;
    field->SetText(".5");
    field->SetSelStart(0);
    QTest::keyClicks(field->Widget(), "2x-");
    EXPECT_EQ(field->Text(), "2.5");
    field->SetText("12345678");
    QTest::keyClick(field->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), "1234567");
}

// ---- cPopupMenu ---------------------------------------------------------------

TEST(PopupHelpers, SelectTextRowtagAndHasText)
{
    const Ref<Window> window = New<Window>();
    const Ref<cPopupMenu> menu = window->AddControl("P", New<cPopupMenu>());
    int changes = 0;
    menu->Change = [&] { ++changes; };
    EXPECT_FALSE(menu->HasText("a"));
    for (const char* row : {"100%", "75%", "Pie", "pie"}) menu->AddRow(row);
    menu->SetRowTag(0, 1.0);
    menu->SetRowTag(1, 0.75);
    menu->SetRowTag(2, 0.75);
    EXPECT_EQ(menu->ListIndex(), -1);
    EXPECT_EQ(changes, 0);

    menu->SelectText("PIE");
    EXPECT_EQ(menu->ListIndex(), 2);  // the lower of two equal rows, letter case ignored
    EXPECT_EQ(changes, 1);
    menu->SelectText("none");
    EXPECT_EQ(menu->ListIndex(), 2);
    menu->SelectText("");
    EXPECT_EQ(menu->ListIndex(), -1);
    menu->SelectRowtag(Str(0.75));
    EXPECT_EQ(menu->ListIndex(), 1);
    menu->SelectRowtag("1");
    EXPECT_EQ(menu->ListIndex(), 0);
    EXPECT_TRUE(menu->HasText("75%"));
    EXPECT_FALSE(menu->HasText(""));
    EXPECT_EQ(menu->ListIndex(), 0);
    menu->AddRow("");
    menu->SelectText("");
    EXPECT_EQ(menu->ListIndex(), 4);
    EXPECT_FALSE(menu->HasText(""));
}

TEST(PopupHelpers, FailureShowsTheMethodsMessageAndKeepsTheSelection)
{
    const Ref<Window> window = New<Window>();
    const Ref<cPopupMenu> menu = window->AddControl("P", New<cPopupMenu>());
    menu->AddRow("a");
    menu->AddRow("b");
    menu->Change = [&] { throw OutOfBoundsException(); };
    menu->SelectText("b");
    EXPECT_EQ(menu->ListIndex(), 1);
    ASSERT_EQ(TestMessages().messages.size(), 1);
    EXPECT_EQ(TestMessages().messages[0], "exception in cPopMenu::SelectText");
}

}  // namespace controls_tests
