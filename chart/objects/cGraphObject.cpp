#include "chart/objects/cGraphObject.h"

#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numeric.h"
#include "platform/Picture.h"
#include "platform/RGBSurface.h"
#include "platform/Screen.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// Keeps the surface's colour, font name, font size and underline for the length
// of one goDraw and puts them back on every exit, also when drawing fails. The
// pen size is deliberately not kept: a data point leaves its pen on the surface.
class SurfaceSettingsGuard {
public:
    explicit SurfaceSettingsGuard(Graphics& g)
        : g_(g), foreColor_(g.ForeColor()), textFont_(g.TextFont()), textSize_(g.TextSize()),
          underline_(g.Underline())
    {
    }
    ~SurfaceSettingsGuard()
    {
        try {
            g_.SetForeColor(foreColor_);
            g_.SetTextFont(textFont_);
            g_.SetTextSize(textSize_);
            g_.SetUnderline(underline_);
        } catch (...) {
            // Restoring copies a font name; nothing may escape a destructor.
        }
    }
    SurfaceSettingsGuard(const SurfaceSettingsGuard&) = delete;
    SurfaceSettingsGuard& operator=(const SurfaceSettingsGuard&) = delete;

private:
    Graphics& g_;
    Color foreColor_;
    String textFont_;
    Integer textSize_;
    Boolean underline_;
};

// Draws a picture into the box with its top-left corner at the box's: stretched to
// the box, or at its own size and cut to the box.
void DrawPictureInBox(Graphics& g, const Ref<Picture>& p, Integer left, Integer top, Integer width, Integer height,
                      bool scaled)
{
    if (scaled)
        g.DrawPicture(p, left, top, width, height, 0, 0, p->Width(), p->Height());
    else
        g.DrawPicture(p, left, top, width, height, 0, 0);
}

// The colour of one gradient line: base with one channel (1 red, 2 green, any
// other blue) replaced by v, which is kept within 0–255.
Color GradientColour(Color base, Integer channel, Integer v)
{
    const Integer c = ClampChannel(v);
    switch (channel) {
    case 1: return RGB(c, base.Green(), base.Blue());
    case 2: return RGB(base.Red(), c, base.Blue());
    default: return RGB(base.Red(), base.Green(), c);
    }
}

}  // namespace

cGraphObject::cGraphObject() : cGraphObject(ConstructionHold()) {}

cGraphObject::cGraphObject(Integer Left, Integer Top, Integer Width, Integer Height)
    : cGraphObject(ConstructionHold(), Left, Top, Width, Height)
{
}

cGraphObject::cGraphObject(const ConstructionHold&) {}

cGraphObject::cGraphObject(const ConstructionHold&, Integer Left, Integer Top, Integer Width, Integer Height)
{
    DrawOutlineColour = RGB(0, 0, 0);
    DrawOutline = false;
    this->Left = Left;
    this->Top = Top;
    this->Height = Height;
    this->Width = Width;
    goInit();
}

Boolean cGraphObject::IsWithIn(Integer x, Integer y)
{
    const MessageBatch held;
    if (!Visible) return false;
    // 64-bit sums: a box reaching past the Integer range must not wrap around.
    return Left <= x && Int64(x) <= Int64(Left) + Width && Top <= y && Int64(y) <= Int64(Top) + Height;
}

void cGraphObject::Move(Integer x, Integer y)
{
    const MessageBatch held;
    Left = x;
    Top = y;
}

void cGraphObject::resized(Integer w, Integer h)
{
    const MessageBatch held;
    Width = w;
    Height = h;
}

void cGraphObject::Position(Integer Left, Integer Top, Integer Width, Integer Height)
{
    const MessageBatch held;
    this->Left = Left;
    this->Top = Top;
    this->Height = Height;
    this->Width = Width;
}

GraphObjectLook GraphObjectLook::AtInit()
{
    GraphObjectLook look;
    look.DrawOutlineColour = RGB(0, 0, 0);
    // Literals: no text is allocated, however many objects are made.
    look.OutLinePatternString = QStringLiteral("");
    look.IsDraggable = false;
    look.CanDragVertical = true;
    look.CanDragHorizontal = true;
    look.IsResizeable = true;
    look.HasGradient = false;
    look.ScaleBackGroundPicture = false;
    look.VerticalAngle = 0;
    look.TextSize = 10;
    look.TextFont = QStringLiteral("System");
    look.SteepnessFactor = 300;
    look.ShadowColor = RGB(204, 204, 204);
    look.ShadowPicture.Reset();
    look.ShadowDistance = 5;
    look.ShadowOpacity = 0.5;
    look.ShadowAngle = 0.5;
    look.ShadowSoftness = 0.5;
    return look;
}

bool GraphObjectLook::ShadowsAtInit() const noexcept
{
    // Bitwise for the doubles, as a write tells them apart.
    const auto same = [](Double a, Double b) { return watched_detail::Same(a, b); };
    return ShadowColor == RGB(204, 204, 204) && ShadowPicture.IsNil() && ShadowDistance == 5 &&
           same(ShadowOpacity, 0.5) && same(ShadowAngle, 0.5) && same(ShadowSoftness, 0.5);
}

void cGraphObject::goInit()
{
    const MessageBatch held;
    DrawOutline = false;
    goForeColor = RGB(255, 255, 255);
    Visible = true;
    DebugMode = false;
    HasBackgroundColor = false;
    BackGroundPicture.Reset();

    // The display settings all at once: every object so set shares one look (the
    // owner, which goInit keeps, aside).
    static const SharedLook<GraphObjectLook> atInit = SharedLook<GraphObjectLook>::Of(GraphObjectLook::AtInit());
    if (objectLook_.SameAs(atInit)) return;
    GraphObjectLook wanted = atInit.Get();
    wanted.BaseOX = objectLook_.Get().BaseOX;
    if (wanted == objectLook_.Get()) return;
    objectLook_ = wanted.BaseOX.IsNil() ? atInit : SharedLook<GraphObjectLook>::Of(wanted);
}

void cGraphObject::Destructor()
{
    const OutsideWork work;
    BaseOX.Reset();
    BackGroundPicture.Reset();
}

void cGraphObject::Event_Draw(Graphics&)
{
    const MessageBatch held;
}

void cGraphObject::DrawShadow(Graphics&)
{
    const MessageBatch held;
}

void cGraphObject::goDraw(Graphics* g)
{
    // The drawing holds what its parts report (a failure of
    // DrawBackGroundGradient, of the element's Event_Draw, of a call of a
    // curve's that its drawing is) until it has finished with the object: a
    // sink may delete the chart. A curve's point draws as its curve's work
    // too, which holds what a loop turned inside it raises.
    const MessageBatch held;
    const OutsideWork work(!CurveLink.Empty());
    if (!Visible || !g) return;
    Graphics& surface = *g;
    const SurfaceSettingsGuard saved(surface);
    try {
        surface.SetForeColor(goForeColor);

        if (HasBackgroundColor) {
            if (HasGradient)
                DrawBackGroundGradient(surface, "down", 1);
            else
                surface.FillRect(Left, Top, Width, Height);
        }

        if (BackGroundPicture)
            DrawPictureInBox(surface, BackGroundPicture, Left, Top, Width, Height, ScaleBackGroundPicture);

        if (HasShadow && ShadowPicture) DrawPictureInBox(surface, ShadowPicture, Left, Top, Width, Height, false);

        Event_Draw(surface);

        // A shadow without a ready picture: the hook may build one; without one
        // there is nothing to draw.
        if (HasShadow && !ShadowPicture) {
            DrawShadow(surface);
            if (ShadowPicture) DrawPictureInBox(surface, ShadowPicture, Left, Top, Width, Height, false);
        }

        if (DebugMode) DrawOutline = true;

        if (DrawOutline && Width >= 1 && Height >= 1) {
            surface.SetForeColor(DrawOutlineColour);
            surface.DrawRect(Left, Top, Width, Height);
        }
    } catch (const std::exception&) {
        DebugLog("Exception in goDraw");
    }
}

void cGraphObject::DrawBackGroundGradient(Graphics& g, const String& direction, Integer channel)
{
    const MessageBatch held;
    const bool down = SameText(direction, "down");
    if (!down && !SameText(direction, "up")) return;
    if (Height < 0) return;
    try {
        // Channel value of line i (i = 0 is the bottom line, i = Height the top).
        // A box of height 0 is one line, the bottom one, so its value is 0.
        const double perLine = Height == 0 ? 0.0 : double(SteepnessFactor) / double(Height);
        const auto colourOf = [&](Int64 i) { return GradientColour(goForeColor, channel, toInt(perLine * double(i))); };

        // Lines that cannot touch the surface are skipped: line i lies at
        // y = Top + Height - i and its pen reaches PenHeight - 1 rows further down.
        const Int64 bottom = Int64(Top) + Height;
        const Int64 lo = std::max<Int64>(0, bottom - (Int64(g.Height()) - 1));
        const Int64 hi = std::min<Int64>(Height, bottom + std::max<Int64>(0, Int64(g.PenHeight()) - 1));
        const Integer right = AddSat(Left, Width);

        const auto drawLine = [&](Int64 i) {
            g.SetForeColor(colourOf(i));
            const Integer y = SaturateInt(bottom - i);
            g.DrawLine(Left, y, right, y);
        };
        if (down)
            for (Int64 i = hi; i >= lo; --i) drawLine(i);
        else
            for (Int64 i = lo; i <= hi; ++i) drawLine(i);

        // The surface ends in the colour of the last line of the full sequence,
        // also when that line lay off the surface.
        g.SetForeColor(colourOf(down ? 0 : Integer(Height)));
    } catch (const std::exception&) {
        MsgBox("Exception in DrawBackGroundGradient");
    }
}

Ref<Picture> cGraphObject::RotatePicture(const Ref<Picture>& p)
{
    const MessageBatch held;
    if (!p) return nullptr;
    const Integer w = p->Width();
    const Integer h = p->Height();
    MemberAnswer<Ref<Picture>> answer;
    Ref<Picture>& turned = answer.value;
    turned = NewPicture(h, w, Screen(0).Depth());
    if (!turned) return nullptr;
    Ref<RGBSurface> source = p->RGBSurface();
    Ref<RGBSurface> target = turned->RGBSurface();
    if (!source || !target) return nullptr;
    // A quarter turn anticlockwise: the source's top row becomes the left column,
    // read from bottom to top.
    target->CopyTurned(*source, 3);
    return answer.Give();
}
