#pragma once
// A one-line caption drawn as a graph object: the chart's title, every axis label
// and (as a subclass) the legend.
//
// A caption is plain while TextPict is nil: it is measured again and drawn as a
// string on every draw, and the TextDraw event follows the string. A turned caption
// (TextAngle not 0) or a styled one (StyledText runs) is rendered once into
// TextPict, and each later draw only copies that picture.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "chart/objects/cGraphObject.h"
#include "chart/text/cStyledText.h"

#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Types.h"

#include <memory>

class cText : public cGraphObject {
public:
    // goInit's defaults, then an empty caption in "System" 9, black, centred both
    // ways, plain, unturned, no outline, no picture and an empty StyledText. The
    // object is neither placed nor measured.
    cText();

    // Draws the caption: the cached picture at (Left, Top), or else the plain string
    // measured anew into Width and Height, followed by the TextDraw event (raised
    // also for an empty caption). Sets g's font, size, colour and underline and
    // leaves them set (goDraw restores them).
    void Event_Draw(Graphics& g) override;

    // Sets the caption and measures it with g (the surface it will be drawn on),
    // dropping the cached picture and the styled runs; a turned caption is rendered
    // into TextPict and the box takes the picture's size. g's font, size, colour,
    // bold and underline are what they were on return. A nil g changes nothing.
    virtual void ChangeText(const String& s, Graphics* g);
    void ChangeText(const String& s, Graphics& g)
    {
        const MessageBatch held;
        ChangeText(s, &g);
    }
    void ChangeText(const String& s, const Ref<Graphics>& g)
    {
        const MessageBatch held;
        ChangeText(s, g.Raw());
    }

    // Renders the StyledText runs (filled by the caller) into TextPict, turned for
    // TextAngle 270, and takes the box size from the picture.
    virtual void RenderStyledText();

    // Makes the picture of a turned or styled caption whose picture could not be
    // made when it was set (by ChangeText, with g measuring as there, or by
    // RenderStyledText), so that it draws as if set now; the caption text and the
    // runs are left as they are. Any other caption is left as it is.
    void RenderOwedPicture(Graphics* g);
    // Such a picture is owed: RenderOwedPicture has something to do.
    bool OwesPicture() const noexcept
    {
        const OutsideWork work;
        return owed_ != OwedPicture::None;
    }

    // Measures the caption again as it was measured when its text or runs were
    // given, with the fonts as they are now (when the application font, the
    // fonts installed or the font substitutions changed since): a caption set
    // by ChangeText is measured and, turned, drawn into its picture again with
    // g, as ChangeText does, and one rendered from its runs by
    // RenderStyledText is rendered again; the text and the runs are left as
    // they are. A caption whose picture the host put in place, and one never
    // measured, are left as they are; a nil g measures nothing.
    void MeasureAgain(Graphics* g);

    // How the caption was last measured: its text and settings (by
    // ChangeText, or by a plain caption's drawing), or its runs
    // (RenderStyledText), or not by the caption (never, or its picture is one
    // the host put in place).
    class Measurement {
        friend class cText;
        enum class Kind : unsigned char { Never, Text, Runs } kind_ = Kind::Never;
        String text_;
        String font_;
        Integer size_ = 0;
        Color colour_;
        Boolean bold_ = false;
        Boolean underline_ = false;
        Integer angle_ = 0;
    };
    Measurement LastMeasurement() const;
    // The height a caption measured as `m` has on g now, with the fonts as
    // they are: for a text and its settings, what ChangeText would measure
    // (turned, the picture's height); for any other, this caption's Height
    // (MeasureAgain measures one rendered from its runs afresh, the runs as
    // they are now). The caption is left as it is.
    Integer HeightOf(const Measurement& m, Graphics& g);

    // ChangeText with the current caption.
    virtual void RefreshText(Graphics* g);
    void RefreshText(Graphics& g)
    {
        const MessageBatch held;
        RefreshText(&g);
    }
    void RefreshText(const Ref<Graphics>& g)
    {
        const MessageBatch held;
        RefreshText(g.Raw());
    }

    // Releases the styled runs, then the base object's references.
    void Destructor() override;

    // The TextDraw event, raised at the end of a plain caption's draw with the same
    // surface. The text object itself does nothing here; the legend draws its rows.
    virtual void Event_TextDraw(Graphics& g);

    // Creation values; the public constructor sets the caption's defaults over them.
    String TextPlacement;                  // kept for the host; not used in drawing
    Color TextColour = RGB(0, 0, 0);
    Boolean centreTextHorizontally = false;
    Boolean centreTextVertically = false;
    Boolean TextUnderLine = false;
    Ref<Picture> TextPict;                 // nil while the caption is plain
    Integer TextAngle = 0;                 // degrees; 270 reads upwards
    Boolean TextBold = false;              // used when measuring in ChangeText only
    Ref<cStyledText> StyledText;

private:
    // How to make the picture the caption should hold but could not get: a failed
    // creation leaves TextPict nil (the caption draws plain meanwhile) and records
    // here which rendering to run again. None while TextPict holds the caption's
    // picture or the caption is plain by its settings.
    enum class OwedPicture : unsigned char { None, Turned, Styled };
    OwedPicture owed_ = OwedPicture::None;
    // How the caption was last measured (MeasureAgain does it again): its
    // text and settings or its runs, and the picture made then (nil for a
    // plain caption): a TextPict other than it is the host's.
    using Measured = Measurement::Kind;
    Measurement measured_;
    std::weak_ptr<Picture> made_;

    // The caption's current text and settings, as a measuring of them.
    Measurement CurrentSettings() const;
    // What measuring a text and its settings on g gives: the box's size and,
    // for a turned caption, its picture (nil, and owed, when it could not be
    // made). g's text settings are left as they were.
    struct Box {
        Integer width = 0;
        Integer height = 0;
        Ref<Picture> picture;
        bool owed = false;
    };
    static Box MeasureOn(Graphics& g, const Measurement& with);

    // ChangeText's measuring and turning of the current Text (in `with`:
    // the current text and settings unless given).
    void MeasureAndTurn(Graphics& g);
    void MeasureAndTurn(Graphics& g, const Measurement& with);

protected:
    // For subclasses that set up a caption of their own: only the creation values
    // (those of cGraphObject() and the fields below), no StyledText.
    struct NoTextDefaults {};
    explicit cText(NoTextDefaults) {}

private:
    // The constructor, inside the hold its public twin opens.
    explicit cText(const ConstructionHold&);
};
