#pragma once
// A caption made of style runs laid out left to right on one line and rendered
// into one picture, optionally turned a quarter counter-clockwise (angle 270) so
// that it reads from bottom to top.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "cStyleRun.h"

#include "platform/Array.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Types.h"

class cStyledText {
public:
    cStyledText();
    virtual ~cStyledText();
    cStyledText(const cStyledText&) = delete;
    cStyledText& operator=(const cStyledText&) = delete;

    // Renders the runs on a scratch picture of the given size and depth and
    // returns the line's band as a new transparent picture of that depth, or nil.
    // The band runs from the top of the highest run to the bottom of the lowest
    // and from column 0 to the line's advance; it holds what the scratch picture
    // holds there, and is white wherever it lies off the scratch. A line longer
    // than the largest picture is cut to it and keeps its start. Text too large
    // to draw, a band taller than the scratch, is cut to the scratch picture (its
    // rows, and its columns for a longer line), as nothing else can hold ink; a
    // band taller than the largest picture is cut to the scratch's rows and keeps
    // the line's length. Angle 270 turns the picture a quarter counter-clockwise.
    // The runs are not changed.
    virtual Ref<Picture> ReturnStyleTextPicture(Integer scratchWidth, Integer scratchHeight, Integer depth,
                                                Integer angle);
    // Removes every run.
    virtual void ClearTextStyle();
    // A new run with every setting of the last run and an empty text (a default run
    // when there are none); not appended. Nil, after a message, when it fails.
    virtual Ref<cStyleRun> CopyPrevStyle();
    virtual void AddString(const String& text);
    // Appends the run itself (not a copy); a nil run is appended as nil.
    virtual void AddStyle(Ref<cStyleRun> run);
    virtual void AddSubString(const String& text);
    virtual void AddSuperString(const String& text);
    virtual void AddSuperString(const String& font, const String& text);
    virtual void AddSubString(const String& font, const String& text);
    virtual Integer NumberOfStyles();
    virtual void Destructor();

    // The runs from index 1 on; element 0 exists and is never used.
    Array<Ref<cStyleRun>> StyleArray;

private:
    // The constructor, inside the hold its public twin opens.
    explicit cStyledText(const ConstructionHold&);

    void Append(Ref<cStyleRun> run);
    Ref<Picture> RenderRuns(Integer scratchWidth, Integer scratchHeight, Integer depth, Integer angle);
};
