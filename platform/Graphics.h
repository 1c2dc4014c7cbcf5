#pragma once
// The drawing surface of a picture, with the framework's pixel geometry:
// - shapes are aliased; text sizes are pixel sizes (72 dpi), 0 meaning 12;
// - ForeColor is the one colour of lines, fills and text; every setting stays
//   until set again and reads back exactly as set;
// - a line inks both end points, and its pen (PenWidth × PenHeight) hangs right
//   of and below the path; a pen with a side ≤ 0 draws nothing;
// - FillRect(x, y, w, h) covers columns x…x+w−1 and rows y…y+h−1; DrawRect and
//   DrawOval keep their pen inside that same box; a size ≤ 0 draws nothing;
// - polygons are flat Integer lists used from element 1, closed, odd-even filled;
// - text is smoothed, except on pictures of depth 2 or less (pure ink).
// Drawing outside the surface is cut off; any Integer coordinate is safe.
#include "Array.h"
#include "Color.h"
#include "Holds.h"
#include "Picture.h"
#include "StringShape.h"
#include "SurfaceFonts.h"
#include "TextLayouts.h"
#include "TextPictures.h"
#include "TextWidths.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class PixelStore;
class QPainter;
class QPolygonF;
class QLine;
class QRect;

class ORVEX_SILENT("a drawing surface: its members draw and measure through Qt") Graphics {
public:
    // DrawPicture's source size when the caller gives none.
    static constexpr Integer kSourceSizeNotGiven = -10000;

    explicit Graphics(std::shared_ptr<PixelStore> store);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Integer Width() const noexcept;
    Integer Height() const noexcept;

    Color ForeColor() const noexcept { return foreColor_; }
    void SetForeColor(Color color) noexcept;
    String TextFont() const { return textFont_; }
    void SetTextFont(const String& name);
    Integer TextSize() const noexcept { return textSize_; }  // as set; 0 draws at 12 pixels
    void SetTextSize(Integer size) noexcept;
    Boolean Bold() const noexcept { return bold_; }
    void SetBold(Boolean on) noexcept;
    Boolean Italic() const noexcept { return italic_; }
    void SetItalic(Boolean on) noexcept;
    Boolean Underline() const noexcept { return underline_; }
    void SetUnderline(Boolean on) noexcept;
    Integer PenWidth() const noexcept { return penWidth_; }
    void SetPenWidth(Integer width) noexcept { penWidth_ = width; }
    Integer PenHeight() const noexcept { return penHeight_; }
    void SetPenHeight(Integer height) noexcept { penHeight_ = height; }

    void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2);
    // Many lines of the current colour and pen in one call, segment k (from 1) at
    // elements 4k−3…4k as x1, y1, x2, y2; element 0 and an incomplete last segment
    // are ignored. The pixels are exactly those of one DrawLine per segment.
    // (This and the polygons hold what the array's watcher raises as it is
    // read, the one way a surface runs a host's code: a MessageBatch.)
    void DrawLines(const Array<Integer>& segments);
    void FillRect(Integer x, Integer y, Integer width, Integer height);
    void DrawRect(Integer x, Integer y, Integer width, Integer height);
    void FillOval(Integer x, Integer y, Integer width, Integer height);
    void DrawOval(Integer x, Integer y, Integer width, Integer height);
    // One shape of one size at many places in the current colour and pen:
    // corner k (from 0) at elements 2k and 2k + 1 of `corners` as the box's
    // x and y. The pixels are exactly those of FillOval, DrawOval, FillRect
    // or DrawRect at each corner in turn; many of them are worked out once
    // and written straight into the pixels (where they crowd, each pixel
    // they cover together once).
    enum class Shape : std::uint8_t { FilledOval, OutlinedOval, FilledRect, OutlinedRect };
    void DrawShapes(Shape shape, Integer width, Integer height, const Integer* corners, std::size_t count);
    // Point k at elements 2k−1 and 2k; element 0 and an unpaired last element are
    // ignored. One point draws a dot, two points one line.
    void DrawPolygon(const Array<Integer>& points);
    void FillPolygon(const Array<Integer>& points);

    // One line of text, left edge at x, baseline at y.
    void DrawString(const String& text, Integer x, Integer y);
    // The framework's long form; only one line without wrapping (wrap width ≤ 0)
    // and without condensing is supported, anything else raises
    // UnsupportedOperationException rather than drawing something else.
    void DrawString(const String& text, Integer x, Integer y, Integer wrapWidth, Boolean condense);
    Double StringWidth(const String& text);
    Integer TextHeight();  // ascent + descent
    Integer TextAscent();

    // The whole picture at its own size, top-left at (x, y). A nil picture draws
    // nothing. When the picture's Transparent is 1 its exact white is not drawn.
    void DrawPicture(const Ref<Picture>& picture, Integer x, Integer y);
    // The source rectangle stretched (without smoothing) to the destination box;
    // a source size of kSourceSizeNotGiven takes the destination's size, so the
    // picture is drawn unscaled and cut to the box.
    void DrawPicture(const Ref<Picture>& picture, Integer x, Integer y, Integer destWidth, Integer destHeight,
                     Integer sourceX, Integer sourceY, Integer sourceWidth = kSourceSizeNotGiven,
                     Integer sourceHeight = kSourceSizeNotGiven);

    void DrawObject(const StringShape& shape, Integer x, Integer y);

    // The picture `make()` draws of `text` from this surface's text settings
    // (font, size, styles and colour) and `variant` (whatever else it reads),
    // made once for each of those and copied after (TextPictures.h): each call
    // gets a picture of its own.
    template <class Make>
    Ref<Picture> TextPicture(const String& text, Integer variant, Make&& make)
    {
        return pictures_.Get({CurrentFont().number, textFont_, foreColor_, text, variant}, make);
    }

    // The bytes this surface's memos of measured and drawn text (its fonts,
    // widths and lines, shaped texts and text pictures) may hold, and hold
    // now. A fill of the whole surface begins a new drawing on it, and each
    // memo lets go of what the drawings of its last two turns (each at least
    // a few hundred looks, Memo.h) did not ask for: a surface drawn again and
    // again, as a chart's picture is at every redraw, holds what its recent
    // drawings asked for, not everything that scrolled away.
    static constexpr std::size_t kMemoBudget = SurfaceFonts::kBudget + TextWidths::kWidthsBudget +
                                               TextWidths::kLinesBudget + TextLayouts::kKeptBudget +
                                               TextLayouts::kSeenBudget + TextPictures::kBudget;
    // (As the chart's header states it: 10,656 KiB, the fonts the shaped
    // texts are kept in, and Qt's engines of them, counted in.)
    static_assert(kMemoBudget == std::size_t(10656) * 1024);
    std::size_t MemoBytes() const noexcept
    {
        return fonts_.Bytes() + widths_.Bytes() + layouts_.Bytes() + pictures_.Bytes();
    }

    // One pixel, exact. Reads outside the surface give white; writes outside it
    // are ignored.
    Color Pixel(Integer x, Integer y);
    void SetPixel(Integer x, Integer y, Color color);

private:
    enum class Mode { Any, Line, Fill };

    QPainter& Painter(Mode mode);
    void ApplyFont(QPainter& painter);
    void FontChanged() noexcept;
    // A fill of the whole surface: the memos' next round (see MemoBytes).
    void NewDrawing() noexcept;
    // The font of the current text settings, as it measures and draws now,
    // with its number on this surface: what the surface draws its text with,
    // and what the memos of widths, lines, shaped texts and text pictures hold
    // theirs by. Made again when the settings, the fonts Qt knows, the
    // application font or the substitutes of its family change.
    const NumberedFont& CurrentFont();
    // The font of a name, a size and styles on this surface (smoothed unless
    // the surface is pure ink), numbered: the one way the surface makes a
    // font, for its own settings and for text shapes alike.
    NumberedFont FontOf(const String& name, Integer size, bool bold, bool italic, bool underline);
    // The current font's ascent and descent, remembered by font.
    TextWidths::Line LineMetrics();
    // The font of a text shape, made once for a run of shapes in the same font.
    const NumberedFont& ShapeFont(const String& name, Integer size);

    // The part of the box that lies on the surface; an empty rectangle when none does.
    QRect OnSurface(Int64 x, Int64 y, Int64 width, Int64 height) const;
    void FillBox(Int64 x, Int64 y, Int64 width, Int64 height);
    // One shape with its box's corner at (x, y).
    void DrawShapeAt(Shape shape, Integer x, Integer y, Integer width, Integer height);
    // Boxes lying wholly on the surface, all in the current colour. Many (the dots
    // of a dense dotted grid) are written straight into the pixels: for an
    // opaque colour that is exactly what filling them one by one gives.
    void FillBoxes(const std::vector<QRect>& boxes);
    // One line of the current pen. With a batch, the 1-pixel lines it is made of
    // are collected there instead of drawn (the caller draws them all at once).
    void StrokeLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2, std::vector<QLine>* batch = nullptr);
    void FillArea(const QPolygonF& polygon);  // odd-even fill, cut to the surface

    std::shared_ptr<PixelStore> store_;
    Color foreColor_ = Colors::Black;
    String textFont_ = QStringLiteral("System");
    Integer textSize_ = 0;
    Boolean bold_ = false;
    Boolean italic_ = false;
    Boolean underline_ = false;
    Integer penWidth_ = 1;
    Integer penHeight_ = 1;

    // What the open painter has been given, so that it is told only of changes.
    std::uint64_t session_ = 0;
    Mode mode_ = Mode::Any;
    bool colorApplied_ = false;
    bool fontApplied_ = false;
    std::optional<NumberedFont> font_;
    // The fonts this surface measured and drew with, numbered.
    SurfaceFonts fonts_;
    // The widths of the texts measured on this surface (StringWidth and the
    // text shapes) and the heights of its fonts' lines, and the font of the
    // last text shape drawn with its key.
    TextWidths widths_;
    // The texts drawn again on this surface, kept shaped.
    TextLayouts layouts_;
    struct ShapeFontOf {
        String name;
        Integer size = 0;
        NumberedFont font;
    };
    std::optional<ShapeFontOf> shapeFont_;
    // The pictures of texts made on this surface's behalf.
    TextPictures pictures_;
};

// A 1 × 1 drawing surface for measuring text, for a window or a control that has
// no picture of its own size (none is needed, or it is larger than the largest
// picture): text measures as on any surface, and what is drawn on it shows nowhere.
Ref<Graphics> NewMeasuringSurface();
