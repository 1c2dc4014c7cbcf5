/*
 * Derives test classes from the library's classes so that message boxes show which virtual calls
 * reach a host's class, and in what order. Two macros write nearly all the overrides: each holds a
 * guard that counts the overrides in progress, calls the base by its qualified name and shows a
 * label through Raised. Overrides that answer a value run the base first and show the label
 * afterwards; void ones show the label first, so nested labels come out in a different order for
 * the two kinds. The switch and the counter are shared by the whole program. Overrides that need
 * the test class's own fields, and those of the watcher, are written by hand.
 */
#pragma once
// The host's classes of the overrides' tables: each overrides every virtual
// member of its library class that a public member of the libraries calls
// (tests/holds/override_pairs.py finds them), raising a message that names
// the library's declaration it overrides, as the check names it, then doing
// what the library's own definition does. They raise only while
// OverridesRaise() is set: the tables set it for the host's step alone, so
// that what the host builds first shows nothing.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/objects/goPolygon.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cStyledText.h"
#include "chart/text/cText.h"

#include "platform/ArrayWatcher.h"
#include "platform/EditField.h"
#include "platform/Messages.h"

inline bool& OverridesRaise()
{
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header sees the same switch. The function answers a reference, so a table
    // writes OverridesRaise() = true before its step and must set it back to false afterwards, or
    // later steps show boxes too.
    static bool raise = false;
    return raise;
}

// How many of the host's overrides are running: a sink given a text while one
// is was given it inside the member that called the override.
inline int& OverridesRunning()
{
    // This is a depth rather than a flag, because a base member may call another override: the
    // count then goes 0, 1, 2, 1, 0, and the outer override still counts as running once the inner
    // one has returned. It counts whether or not OverridesRaise() is set.
    static int running = 0;
    return running;
}
// Holds the count up by one for as long as the object lives. Declared as the first local of an
// override, it covers the base call and the message box alike, and gives the count back on an
// early return or when an exception unwinds the override.
struct OverrideRunning {
    OverrideRunning() noexcept { ++OverridesRunning(); }
    ~OverrideRunning() { --OverridesRunning(); }
    // A copy would lower the count on its destruction without having raised it, so copying is
    // ruled out and the steps up and down stay paired.
    OverrideRunning(const OverrideRunning&) = delete;
    OverrideRunning& operator=(const OverrideRunning&) = delete;
};

// Raises `name` (while the tables ask for it) and answers `value`.
template <class T>
T Raised(const char* name, T value)
{
    // The caller's argument expression has already run by now, so the base member's work is
    // finished, and any labels it led to have been shown, before this box appears. With the switch
    // off, the value simply passes through.
    if (OverridesRaise()) MsgBox(name);
    return value;
}
// The form for void members, which have no value to pass on. It has to be called before the base
// member if its label is to come ahead of the labels of nested overrides.
inline void Raised(const char* name)
{
    if (OverridesRaise()) MsgBox(name);
}

// Params and Args are passed in their own parentheses so that their commas do not split the
// macro's arguments; a Type with a bare comma, such as a two-parameter template, would split. The
// trailing arguments carry qualifiers such as const or const noexcept, which must match the base
// for override to compile. The qualified call Base::Member bypasses virtual dispatch; an
// unqualified one would call this same override without end.
#define ORVEX_RAISES(Type, Base, Member, Params, Args, Name, ...) \
    Type Member Params __VA_ARGS__ override                                \
    {                                                                      \
        const OverrideRunning running;                                     \
        return Raised(Name, Base::Member Args);                            \
    }
// Shows the label before calling the base, the reverse of ORVEX_RAISES. If a void A leads to an
// override B that answers a value, the boxes read A, B; if A itself answers a value, they read B,
// A. Swapping the two statements here would change the order that the tables see.
#define ORVEX_RAISES_VOID(Base, Member, Params, Args, Name, ...) \
    void Member Params __VA_ARGS__ override                      \
    {                                                            \
        const OverrideRunning running;                           \
        Raised(Name);                                            \
        Base::Member Args;                                       \
    }

// Labels beginning with Polygon:: name the class that declares the member, while the call is made
// through goPolygon. That runs goPolygon's own definition where it has one and the inherited one
// otherwise, so changing a label never changes which code runs.
class OverridingPolygon : public goPolygon {
public:
    // Traced for a polygon whose base answers 4: the count goes from 0 to 1,
    // goPolygon::NumberOfPoints() answers 4, the box shows the label if the switch is on, 4 is
    // returned, and the count falls back to 0.
    ORVEX_RAISES(Integer, goPolygon, NumberOfPoints, (), (), "Polygon::NumberOfPoints()")
    ORVEX_RAISES(Integer, goPolygon, XCenter, (), (), "Polygon::XCenter()")
    ORVEX_RAISES(Integer, goPolygon, YCenter, (), (), "Polygon::YCenter()")
    ORVEX_RAISES(Integer, goPolygon, RightEdge, (), (), "Polygon::RightEdge()")
    ORVEX_RAISES(Integer, goPolygon, LeftEdge, (), (), "Polygon::LeftEdge()")
    ORVEX_RAISES(Integer, goPolygon, BottomEdge, (), (), "Polygon::BottomEdge()")
    ORVEX_RAISES(Integer, goPolygon, TopEdge, (), (), "Polygon::TopEdge()")
    ORVEX_RAISES(Integer, goPolygon, NextPointAfter, (Integer i), (i), "Polygon::NextPointAfter(Integer)")
    ORVEX_RAISES(Integer, goPolygon, PointBefore, (Integer i), (i), "Polygon::PointBefore(Integer)")
    ORVEX_RAISES(Integer, goPolygon, StepPointsAway, (Integer i, Integer n), (i, n),
                 "Polygon::StepPointsAway(Integer, Integer)")
    ORVEX_RAISES(Boolean, goPolygon, LinesIntersect, (), (), "Polygon::LinesIntersect()")
    ORVEX_RAISES(Boolean, goPolygon, IsWithin, (Integer x, Integer y), (x, y), "Polygon::IsWithin(Integer, Integer)")
    ORVEX_RAISES_VOID(goPolygon, AddPoint, (Integer x, Integer y), (x, y), "Polygon::AddPoint(Integer, Integer)")
    ORVEX_RAISES_VOID(goPolygon, InsertPoint, (Integer i, Integer x, Integer y), (i, x, y),
                      "Polygon::InsertPoint(Integer, Integer, Integer)")
    ORVEX_RAISES_VOID(goPolygon, RemovePoint, (Integer i), (i), "Polygon::RemovePoint(Integer)")
    ORVEX_RAISES_VOID(goPolygon, MoveBy, (Integer x, Integer y), (x, y), "Polygon::MoveBy(Integer, Integer)")
    ORVEX_RAISES_VOID(goPolygon, Scale, (Double x, Double y), (x, y), "Polygon::Scale(Double, Double)")
    ORVEX_RAISES_VOID(goPolygon, ShiftLine, (Integer i, Integer n), (i, n), "Polygon::ShiftLine(Integer, Integer)")
    ORVEX_RAISES_VOID(goPolygon, GetIntersection, (), (), "Polygon::GetIntersection()")
    ORVEX_RAISES_VOID(goPolygon, MoveTo, (Integer x, Integer y), (x, y), "goPolygon::MoveTo(Integer, Integer)")
    ORVEX_RAISES_VOID(goPolygon, Resize, (Double w, Double h), (w, h), "goPolygon::Resize(Double, Double)")
    ORVEX_RAISES_VOID(goPolygon, RotateAroundCentre, (Double d), (d), "goPolygon::RotateAroundCentre(Double)")
    ORVEX_RAISES(Ref<goPolygon>, goPolygon, ClonePoly, (), (), "goPolygon::ClonePoly()")
};

// Lists its drawing overrides one by one instead of using ORVEX_GRAPH_OBJECT_RAISES below, because
// some of its labels name cNode where that macro's name cGraphObject. Using both would declare the
// same members twice and not compile.
class OverridingNode : public cNode {
public:
    using cNode::cNode;
    // (A point that says it is plain copies itself as one of the host's class,
    // plain too.)
    Ref<cNode> Clone() override
    {
        // Comes first so that building the copy counts as running inside an override, just as the
        // base call does.
        const OverrideRunning running;
        // For a node that is not plain, the base makes the whole copy, and its dynamic type is
        // whatever cNode::Clone() creates. The base call is an argument, so it finishes before the
        // label is shown.
        if (!plain) return Raised("cNode::Clone()", cNode::Clone());
        // Only the two coordinates go into the copy; the rest of its state comes from the
        // constructor, except plain, which is set next. A node at (2, 5) with plain set gives a
        // new OverridingNode at (2, 5).
        const auto copy = New<OverridingNode>(Double(XValue), Double(YValue));
        // The constructor leaves plain at false, so without this line a copy of the copy would
        // take the cNode::Clone() path, and IsPlain() would fall back on the library's answer.
        copy->plain = true;
        // The conversion makes Raised work with the base handle type that Clone() returns; the
        // object it refers to is still an OverridingNode.
        return Raised("cNode::Clone()", Ref<cNode>(copy));
    }
    ORVEX_RAISES_VOID(cNode, Close, (), (), "cNode::Close()")
    // (Answers True when the host's point says it is drawn, moved and copied
    // as the library's own: the curve then keeps copies of it as values.)
    bool IsPlain() const noexcept override
    {
        // The function is noexcept, so an exception leaving the message box or the base call would
        // end the program instead of reaching the caller.
        const OverrideRunning running;
        // With plain set, the || stops early and cNode::IsPlain() is not called; with it false,
        // the library's answer stands. So the field can turn a no into a yes, but cannot turn a
        // yes into a no.
        return Raised("cNode::IsPlain()", plain || cNode::IsPlain());
    }
    // Set by the test on a node it has built. It steers both IsPlain() and Clone(), which have to
    // agree: a node that claims to be plain also gives copies that claim it.
    bool plain = false;
    ORVEX_RAISES(Boolean, cNode, IsWithIn, (Integer x, Integer y), (x, y), "cNode::IsWithIn(Integer, Integer)")
    ORVEX_RAISES_VOID(cNode, Move, (Integer x, Integer y), (x, y), "cNode::Move(Integer, Integer)")
    ORVEX_RAISES_VOID(cNode, RotateNode, (), (), "cNode::RotateNode()")
    ORVEX_RAISES_VOID(cNode, goInit, (), (), "cGraphObject::goInit()")
    using cNode::goDraw;
    // Declaring this overload would hide the other goDraw overloads of the base, which is why the
    // using line stands above it. The base's version with this same signature is overridden, so
    // the two declarations do not clash.
    ORVEX_RAISES_VOID(cNode, goDraw, (Graphics * g), (g), "cGraphObject::goDraw(Graphics *)")
    ORVEX_RAISES_VOID(cNode, DrawShadow, (Graphics & g), (g), "cGraphObject::DrawShadow(Graphics &)")
    ORVEX_RAISES_VOID(cNode, DrawBackGroundGradient, (Graphics & g, const String& d, Integer c), (g, d, c),
                      "cGraphObject::DrawBackGroundGradient(Graphics &, const String &, Integer)")
    ORVEX_RAISES_VOID(cNode, Event_Draw, (Graphics & g), (g), "cNode::Event_Draw(Graphics &)")
    ORVEX_RAISES_VOID(cNode, resized, (Integer w, Integer h), (w, h), "cGraphObject::resized(Integer, Integer)")
    ORVEX_RAISES_VOID(cNode, Position, (Integer l, Integer t, Integer w, Integer h), (l, t, w, h),
                      "cGraphObject::Position(Integer, Integer, Integer, Integer)")
};

// What a library's drawn object overrides of cGraphObject (its drawing).
#define ORVEX_GRAPH_OBJECT_RAISES(Base)                                                                          \
    using Base::goDraw;                                                                                           \
    ORVEX_RAISES(Boolean, Base, IsWithIn, (Integer x, Integer y), (x, y), "cGraphObject::IsWithIn(Integer, Integer)") \
    ORVEX_RAISES_VOID(Base, Move, (Integer x, Integer y), (x, y), "cGraphObject::Move(Integer, Integer)")        \
    ORVEX_RAISES_VOID(Base, goInit, (), (), "cGraphObject::goInit()")                                             \
    ORVEX_RAISES_VOID(Base, resized, (Integer w, Integer h), (w, h), "cGraphObject::resized(Integer, Integer)")  \
    ORVEX_RAISES_VOID(Base, Position, (Integer l, Integer t, Integer w, Integer h), (l, t, w, h),                \
                      "cGraphObject::Position(Integer, Integer, Integer, Integer)")                              \
    ORVEX_RAISES_VOID(Base, goDraw, (Graphics * g), (g), "cGraphObject::goDraw(Graphics *)")                     \
    ORVEX_RAISES_VOID(Base, DrawShadow, (Graphics & g), (g), "cGraphObject::DrawShadow(Graphics &)")            \
    ORVEX_RAISES_VOID(Base, DrawBackGroundGradient, (Graphics & g, const String& d, Integer c), (g, d, c),       \
                      "cGraphObject::DrawBackGroundGradient(Graphics &, const String &, Integer)")

// Inherits the constructors of cAxis, so a test builds it with the same arguments as the library's
// axis and can hand it over wherever a cAxis is taken.
class OverridingAxis : public cAxis {
public:
    using cAxis::cAxis;
    // Brings in the drawing overrides shared with the text, legend and curve classes. Event_Draw
    // is not among them, because its label differs from class to class, so each class or the text
    // macro adds its own.
    ORVEX_GRAPH_OBJECT_RAISES(cAxis)
    ORVEX_RAISES_VOID(cAxis, Event_Draw, (Graphics & g), (g), "cAxis::Event_Draw(Graphics &)")
    ORVEX_RAISES_VOID(cAxis, CentreAxisText, (), (), "cAxis::CentreAxisText()")
    ORVEX_RAISES_VOID(cAxis, CloneSettings, (const Ref<cAxis>& s), (s), "cAxis::CloneSettings(const Ref<cAxis> &)")
    ORVEX_RAISES(String, cAxis, ReturnFormatDate, (const Ref<Date>& d, const String& s), (d, s),
                 "cAxis::ReturnFormatDate(const Ref<Date> &, const String &)")
};

// Adds the text members to the shared drawing ones, so a class uses this macro or
// ORVEX_GRAPH_OBJECT_RAISES, never both. The using lines keep the other overloads of ChangeText
// and RefreshText callable, which the overrides would otherwise hide.
#define ORVEX_TEXT_RAISES(Base)                                                                                  \
    ORVEX_GRAPH_OBJECT_RAISES(Base)                                                                               \
    using Base::ChangeText;                                                                                       \
    using Base::RefreshText;                                                                                      \
    ORVEX_RAISES_VOID(Base, ChangeText, (const String& s, Graphics* g), (s, g),                                  \
                      "cText::ChangeText(const String &, Graphics *)")                                           \
    ORVEX_RAISES_VOID(Base, RefreshText, (Graphics * g), (g), "cText::RefreshText(Graphics *)")                  \
    ORVEX_RAISES_VOID(Base, RenderStyledText, (), (), "cText::RenderStyledText()")                               \
    ORVEX_RAISES_VOID(Base, Event_TextDraw, (Graphics & g), (g), "cText::Event_TextDraw(Graphics &)")            \
    ORVEX_RAISES_VOID(Base, Event_Draw, (Graphics & g), (g), "cText::Event_Draw(Graphics &)")

// Has no using line for constructors, so it is built with no arguments, unlike the legend, axis
// and curve classes.
class OverridingText : public cText {
public:
    ORVEX_TEXT_RAISES(cText)
};

class OverridingLegend : public cLegend {
public:
    using cLegend::cLegend;
    // The labels still name cText, but the calls go through cLegend, so any definition that
    // cLegend has of its own is the one that runs.
    ORVEX_TEXT_RAISES(cLegend)
    ORVEX_RAISES_VOID(cLegend, Event_Open, (), (), "cLegend::Event_Open()")
};

// Overrides its style members only and takes none of the shared drawing macros.
class OverridingStyledText : public cStyledText {
public:
    // Answers a handle, so the base has already made its style run when the label appears.
    // ClearTextStyle() below is void and shows its label before anything is cleared.
    ORVEX_RAISES(Ref<cStyleRun>, cStyledText, CopyPrevStyle, (), (), "cStyledText::CopyPrevStyle()")
    ORVEX_RAISES_VOID(cStyledText, ClearTextStyle, (), (), "cStyledText::ClearTextStyle()")
    ORVEX_RAISES(Ref<Picture>, cStyledText, ReturnStyleTextPicture, (Integer w, Integer h, Integer d, Integer a),
                 (w, h, d, a), "cStyledText::ReturnStyleTextPicture(Integer, Integer, Integer, Integer)")
};

// A call that the base makes from one of these members to another virtual one comes back to this
// class and shows a label of its own. One call on a curve can therefore show several boxes, nested
// as the two macros order them.
class OverridingCurve : public cCurve {
public:
    using cCurve::cCurve;
    // Event_Draw follows separately, with the label of cCurve. A member added to the shared macro
    // must not also be listed below, or the class would declare it twice.
    ORVEX_GRAPH_OBJECT_RAISES(cCurve)
    ORVEX_RAISES_VOID(cCurve, Event_Draw, (Graphics & g), (g), "cCurve::Event_Draw(Graphics &)")
    ORVEX_RAISES(Integer, cCurve, NodeCount, (), (), "cCurve::NodeCount()")
    ORVEX_RAISES_VOID(cCurve, AddNode, (const Ref<cNode>& n), (n), "cCurve::AddNode(const Ref<cNode> &)")
    ORVEX_RAISES_VOID(cCurve, CalcMaxMinValues, (), (), "cCurve::CalcMaxMinValues()")
    ORVEX_RAISES_VOID(cCurve, CalcSums, (), (), "cCurve::CalcSums()")
    ORVEX_RAISES_VOID(cCurve, CalcSumsWeighted, (), (), "cCurve::CalcSumsWeighted()")
    ORVEX_RAISES_VOID(cCurve, CalculateAllStats, (), (), "cCurve::CalculateAllStats()")
    ORVEX_RAISES_VOID(cCurve, LinearRegression, (), (), "cCurve::LinearRegression()")
    ORVEX_RAISES_VOID(cCurve, StandardDeviations, (), (), "cCurve::StandardDeviations()")
    ORVEX_RAISES_VOID(cCurve, Correlation, (), (), "cCurve::Correlation()")
    ORVEX_RAISES_VOID(cCurve, ChangeAllNodePenSize, (Integer s), (s), "cCurve::ChangeAllNodePenSize(Integer)")
    ORVEX_RAISES_VOID(cCurve, ChangeColourAllNodes, (Color c), (c), "cCurve::ChangeColourAllNodes(Color)")
    ORVEX_RAISES_VOID(cCurve, ChangeHasShadowAllNodes, (Boolean f), (f), "cCurve::ChangeHasShadowAllNodes(Boolean)")
    ORVEX_RAISES_VOID(cCurve, ChangeShapeAllNodes, (const String& s, const Ref<goPolygon>& p), (s, p),
                      "cCurve::ChangeShapeAllNodes(const String &, const Ref<goPolygon> &)")
    ORVEX_RAISES_VOID(cCurve, ChangeSizeAllNodes, (Integer w, Integer h), (w, h),
                      "cCurve::ChangeSizeAllNodes(Integer, Integer)")
    ORVEX_RAISES_VOID(cCurve, ChangeTextFontAllNodes, (const String& f), (f),
                      "cCurve::ChangeTextFontAllNodes(const String &)")
    ORVEX_RAISES_VOID(cCurve, ChangeTextSizeAllNodes, (Integer s), (s), "cCurve::ChangeTextSizeAllNodes(Integer)")
    ORVEX_RAISES_VOID(cCurve, ClearAllNodes, (), (), "cCurve::ClearAllNodes()")
    ORVEX_RAISES(Ref<cNode>, cCurve, CloneLastNode, (), (), "cCurve::CloneLastNode()")
    ORVEX_RAISES_VOID(cCurve, DeleteNode, (Integer i), (i), "cCurve::DeleteNode(Integer)")
    ORVEX_RAISES_VOID(cCurve, DrawCartesian, (Graphics & g), (g), "cCurve::DrawCartesian(Graphics &)")
    ORVEX_RAISES_VOID(cCurve, DrawColumn2D, (Graphics & g), (g), "cCurve::DrawColumn2D(Graphics &)")
    ORVEX_RAISES_VOID(cCurve, DrawColumn2DHorizontal, (Graphics & g), (g),
                      "cCurve::DrawColumn2DHorizontal(Graphics &)")
    ORVEX_RAISES_VOID(cCurve, DrawPie, (Graphics & g), (g), "cCurve::DrawPie(Graphics &)")
    ORVEX_RAISES_VOID(cCurve, DrawPolar, (Graphics & g), (g), "cCurve::DrawPolar(Graphics &)")
    ORVEX_RAISES_VOID(cCurve, ShowErrors, (), (), "cCurve::ShowErrors()")
    ORVEX_RAISES_VOID(cCurve, Sort, (), (), "cCurve::Sort()")
    ORVEX_RAISES_VOID(cCurve, SyncWithAxis, (), (), "cCurve::SyncWithAxis()")

    // Whether the curve answers as one of the library's own class, its fast
    // paths taken (the rows that want the general ways set it False).
    bool fastPaths = true;

protected:
    bool TakesFastPaths() const noexcept override
    {
        // The count rises even for this short query, so text that reaches a sink while its box is
        // being shown is seen as coming from inside an override.
        const OverrideRunning running;
        // Unlike the macro overrides, this does not ask cCurve: the answer is the field alone,
        // true unless the test changes it. Set the field before the call whose path is under test,
        // since it is read afresh each time.
        return Raised("cCurve::TakesFastPaths()", fastPaths);
    }
};

// Several members, AddNode among them, have more than one signature. An override of one signature
// hides the base's others by name, so each overloaded name needs its using line, and a newly
// overridden overload needs one too. Labels spell out the parameter types so that overloads can be
// told apart in the boxes.
class OverridingChart : public cOrvex {
public:
    // (The overloads the host does not override stay in view.)
    using cOrvex::AddNode;
    using cOrvex::AddColouredNode;
    using cOrvex::AddCurve;
    using cOrvex::CurveClearAllNodes;
    using cOrvex::CurveCopyToClipboard;
    using cOrvex::CurveFillAreaUnderLine;
    using cOrvex::CurveGetComment;
    using cOrvex::CurveGetLastNode;
    using cOrvex::CurveNodeCount;
    using cOrvex::CurveSetVisible;
    using cOrvex::CurveShowLineBestFit;
    using cOrvex::CurveSort;
    using cOrvex::DrawGraph;
    using cOrvex::GetNode;
    // The final const lands after the parameter list. Without it the signature would not match the
    // base's const member, and override would make the build fail rather than quietly add a new
    // function. The guard still works in a const member because the count lives outside the
    // object.
    ORVEX_RAISES(Integer, cOrvex, Width, (), (), "Canvas::Width()", const)
    ORVEX_RAISES(Integer, cOrvex, Height, (), (), "Canvas::Height()", const)
    ORVEX_RAISES(Integer, cOrvex, Left, (), (), "Control::Left()", const)
    ORVEX_RAISES(Integer, cOrvex, Top, (), (), "Control::Top()", const)
    ORVEX_RAISES(Boolean, cOrvex, Visible, (), (), "Control::Visible()", const)
    ORVEX_RAISES(QWidget*, cOrvex, Widget, (), (), "Canvas::Widget()", const)
    ORVEX_RAISES_VOID(cOrvex, SetVisible, (Boolean v), (v), "Control::SetVisible(Boolean)")
    ORVEX_RAISES_VOID(cOrvex, SetBounds, (Integer l, Integer t, Integer w, Integer h), (l, t, w, h),
                      "Control::SetBounds(Integer, Integer, Integer, Integer)")
    ORVEX_RAISES_VOID(cOrvex, Event_Open, (), (), "cOrvex::Event_Open()")
    ORVEX_RAISES_VOID(cOrvex, Event_Paint, (::Graphics & g), (g), "cOrvex::Event_Paint(::Graphics &)")
    ORVEX_RAISES_VOID(cOrvex, Event_Resized, (), (), "cOrvex::Event_Resized()")
    ORVEX_RAISES(Integer, cOrvex, NumberOfAxes, (), (), "cOrvex::NumberOfAxes()")
    ORVEX_RAISES(Integer, cOrvex, NumberOfCurves, (), (), "cOrvex::NumberOfCurves()")
    ORVEX_RAISES_VOID(cOrvex, AXISSetVisible, (const String& n, Boolean v), (n, v),
                      "cOrvex::AXISSetVisible(const String &, Boolean)")
    ORVEX_RAISES_VOID(cOrvex, AddAxis, (const Ref<cAxis>& a), (a), "cOrvex::AddAxis(const Ref<cAxis> &)")
    ORVEX_RAISES_VOID(cOrvex, AddColouredNode, (Integer i, Double x, Double y, Color c), (i, x, y, c),
                      "cOrvex::AddColouredNode(Integer, Double, Double, Color)")
    ORVEX_RAISES_VOID(cOrvex, AddCurve, (const Ref<cCurve>& c), (c), "cOrvex::AddCurve(const Ref<cCurve> &)")
    ORVEX_RAISES_VOID(cOrvex, AddNode, (Integer i, Double x, Double y), (i, x, y),
                      "cOrvex::AddNode(Integer, Double, Double)")
    ORVEX_RAISES_VOID(cOrvex, AddNode, (Integer i, const Ref<Date>& d, Double y), (i, d, y),
                      "cOrvex::AddNode(Integer, const Ref<Date> &, Double)")
    ORVEX_RAISES_VOID(cOrvex, AddNode, (Integer i, const Ref<cNode>& n), (i, n),
                      "cOrvex::AddNode(Integer, const Ref<cNode> &)")
    ORVEX_RAISES_VOID(cOrvex, AxesAutoSize, (Boolean on), (on), "cOrvex::AxesAutoSize(Boolean)")
    ORVEX_RAISES(Boolean, cOrvex, AxisIsVisible, (const String& n), (n), "cOrvex::AxisIsVisible(const String &)")
    ORVEX_RAISES(Integer, cOrvex, CalcDoubleClickTimeOrvex, (), (), "cOrvex::CalcDoubleClickTimeOrvex()")
    ORVEX_RAISES_VOID(cOrvex, ChartResized, (), (), "cOrvex::ChartResized()")
    ORVEX_RAISES_VOID(cOrvex, ClearAllNodes, (), (), "cOrvex::ClearAllNodes()")
    ORVEX_RAISES_VOID(cOrvex, CurveClearAllNodes, (Integer i), (i), "cOrvex::CurveClearAllNodes(Integer)")
    ORVEX_RAISES_VOID(cOrvex, CurveCopyToClipboard, (Integer i), (i), "cOrvex::CurveCopyToClipboard(Integer)")
    ORVEX_RAISES_VOID(cOrvex, CurveFillAreaUnderLine, (Integer i, Boolean f), (i, f),
                      "cOrvex::CurveFillAreaUnderLine(Integer, Boolean)")
    ORVEX_RAISES(String, cOrvex, CurveGetComment, (Integer i), (i), "cOrvex::CurveGetComment(Integer)")
    ORVEX_RAISES(Ref<cNode>, cOrvex, CurveGetLastNode, (Integer i), (i), "cOrvex::CurveGetLastNode(Integer)")
    ORVEX_RAISES(Integer, cOrvex, CurveNodeCount, (Integer i), (i), "cOrvex::CurveNodeCount(Integer)")
    ORVEX_RAISES_VOID(cOrvex, CurveSetVisible, (Integer i, Boolean v), (i, v),
                      "cOrvex::CurveSetVisible(Integer, Boolean)")
    ORVEX_RAISES_VOID(cOrvex, CurveShowLineBestFit, (Integer i, Boolean v), (i, v),
                      "cOrvex::CurveShowLineBestFit(Integer, Boolean)")
    ORVEX_RAISES_VOID(cOrvex, CurveSort, (Integer i, Boolean v), (i, v), "cOrvex::CurveSort(Integer, Boolean)")
    ORVEX_RAISES_VOID(cOrvex, DrawGraph, (), (), "cOrvex::DrawGraph()")
    ORVEX_RAISES(Boolean, cOrvex, FIreLegendDrawEvent, (::Graphics & g, const Ref<cLegend>& l), (g, l),
                 "cOrvex::FIreLegendDrawEvent(::Graphics &, const Ref<cLegend> &)")
    ORVEX_RAISES(Ref<cAxis>, cOrvex, GetAXIS, (const String& n), (n), "cOrvex::GetAXIS(const String &)")
    ORVEX_RAISES(Integer, cOrvex, GetAxisIndexFromAxisName, (const String& n), (n),
                 "cOrvex::GetAxisIndexFromAxisName(const String &)")
    ORVEX_RAISES(Integer, cOrvex, GetCurveIndexFromCurveName, (const String& n), (n),
                 "cOrvex::GetCurveIndexFromCurveName(const String &)")
    ORVEX_RAISES(Ref<cNode>, cOrvex, GetNode, (Integer c, Integer n), (c, n), "cOrvex::GetNode(Integer, Integer)")
    ORVEX_RAISES_VOID(cOrvex, HideAllCurves, (), (), "cOrvex::HideAllCurves()")
    ORVEX_RAISES_VOID(cOrvex, NodeChangeTitle, (const String& t, Integer n, Integer c), (t, n, c),
                      "cOrvex::NodeChangeTitle(const String &, Integer, Integer)")
    ORVEX_RAISES(Ref<cNode>, cOrvex, NodeCloneLast, (Integer i), (i), "cOrvex::NodeCloneLast(Integer)")
    ORVEX_RAISES_VOID(cOrvex, PositionAxes, (Double w, Double h), (w, h), "cOrvex::PositionAxes(Double, Double)")
    ORVEX_RAISES(Integer, cOrvex, ReturnStringWidth, (const String& t), (t),
                 "cOrvex::ReturnStringWidth(const String &)")
    ORVEX_RAISES_VOID(cOrvex, SetConstants, (), (), "cOrvex::SetConstants()")
    ORVEX_RAISES_VOID(cOrvex, TitleCentre, (), (), "cOrvex::TitleCentre()")
    ORVEX_RAISES(Double, cOrvex, removeINFnNAN, (Double v), (v), "cOrvex::removeINFnNAN(Double)")

protected:
    // Passes both const and noexcept, since an override may not have a looser exception
    // specification than its base. The member stays protected here, so it is reached through the
    // base's virtual call and not directly from a test.
    ORVEX_RAISES(bool, cOrvex, AddsPointsByValue, (), (), "cOrvex::AddsPointsByValue()", const noexcept)
    ORVEX_RAISES_VOID(cOrvex, BoundsChanged, (), (), "Canvas::BoundsChanged()")
};

// The host's in-place editor for the chart's title (cOrvex::InLineEditField).
class OverridingEditField : public EditField {
public:
    // Answers the base's visibility first and then shows the label, while SetVisible() shows its
    // label before the state changes. The labels name Control, just as the chart's do for the same
    // two members, so the box alone does not tell the editor from the chart.
    ORVEX_RAISES(Boolean, EditField, Visible, (), (), "Control::Visible()", const)
    ORVEX_RAISES_VOID(EditField, SetVisible, (Boolean v), (v), "Control::SetVisible(Boolean)")
};

// The host's own watcher of an array of its own: every call of it raises.
class OverridingWatcher : public ArrayWatcher {
public:
    // Goes through Told(), which shows the label and does nothing more; no base member is called.
    // The box still appears only while OverridesRaise() is set.
    void ElementsRead() noexcept override { Told("ArrayWatcher::ElementsRead()"); }
    // The index is left unnamed because the label gives only the signature; the box does not say
    // which element was handed out.
    void ElementHandedOut(Integer) noexcept override { Told("ArrayWatcher::ElementHandedOut(Integer)"); }
    void ElementsChanging() noexcept override { Told("ArrayWatcher::ElementsChanging()"); }
    void ElementsHandedOut() noexcept override
    {
        // Takes its own guard instead of using Told(), whose guard would be gone once it returned.
        // The base call below has to run with the count still raised, so that whatever it triggers
        // is seen as happening inside this override.
        const OverrideRunning running;
        Raised("ArrayWatcher::ElementsHandedOut()");
        // Runs the base's default handling after the label, the order ORVEX_RAISES_VOID uses. If
        // that handling calls another of the watcher's virtual members, its label follows this
        // one.
        ArrayWatcher::ElementsHandedOut();
    }
    void VectorHandedOut() noexcept override
    {
        const OverrideRunning running;
        Raised("ArrayWatcher::VectorHandedOut()");
        // As in ElementsHandedOut(), the base's handling is kept, so this override adds a label
        // without replacing what the library does.
        ArrayWatcher::VectorHandedOut();
    }
    void ElementsEntered(Integer, Integer) noexcept override { Told("ArrayWatcher::ElementsEntered(Integer, Integer)"); }
    void ElementsMoving() noexcept override { Told("ArrayWatcher::ElementsMoving()"); }
    void Unwatched() noexcept override { Told("ArrayWatcher::Unwatched()"); }

private:
    // Shared by the notifications that have nothing to do beyond showing a label. It is static
    // because it uses no state of the watcher, and noexcept like its callers, so an exception from
    // the message box would end the program here.
    static void Told(const char* name) noexcept
    {
        // Covers the box only and is released on return, so a notification that needs more work
        // done under the count must hold its own guard.
        const OverrideRunning running;
        Raised(name);
    }
};
