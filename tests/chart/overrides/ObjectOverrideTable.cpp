// The public members of the chart's objects (points, polygons, axes,
// captions, the legend, styled text) that call a member a host may override,
// on the host's own objects whose overrides all raise: OverrideRows.h says
// what each row asserts.
#include "chart/overrides/OverrideRows.h"

#include "platform/Picture.h"

namespace object_override_table {

namespace {

// S(...) expands to OVERRIDE_STEP(...), a lambda that captures nothing and takes the row's
// HostWorld as h, so rows use h without declaring it. The macro is variadic, so commas in calls
// and in braced point lists pass through it whole, and several statements may stand in one S with
// semicolons between them. What the expression answers is dropped inside the lambda, so a point or
// picture returned by a member must free itself through its handle. Everything is looked up
// through h when the step runs, not when the table is built.
#define S OVERRIDE_STEP

// A call written h.node->cNode::Clone() names the class and so skips virtual dispatch: the
// library's own body runs on the host's object, the host's override of Clone stays out of it, and
// only the virtual members that body calls raise. Without the qualifier the caller's own text
// would join the list wherever the host overrides it. No row in these tables lists its own caller.
// An overload counts as another member: goDraw(Graphics &) lists goDraw(Graphics *), which it
// reaches through the host's override.
const std::vector<OverrideRow>& PointRows()
{
    // The same caller may have several rows, one per branch. goDraw(Graphics *) has three: as the
    // point stands; with shadow and gradient, which adds DrawShadow; with background colour and
    // gradient, which puts DrawBackGroundGradient first. The flags are set in prepare, outside the
    // step, so setting them adds nothing to the texts. The constructor's row builds a plain cNode
    // round h.polygon, so the texts are the polygon's alone. Its caller must stay spelled
    // cNode::cNode before the bracket: the throwing run knows a constructor by those two equal
    // names and expects no exception from it.
    static const std::vector<OverrideRow> rows{
        {.caller = "cNode::Clone()", .step = S(h.node->cNode::Clone()),
         .texts = {"goPolygon::ClonePoly()"}},
        {.caller = "cNode::Close()", .step = S(h.node->cNode::Close()),
         .texts = {"cGraphObject::goInit()"}},
        {.caller = "cNode::Event_Draw(Graphics &)", .step = S(h.node->cNode::Event_Draw(h.Surface())),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "cNode::IsWithIn(Integer, Integer)", .step = S(h.node->cNode::IsWithIn(1, 1)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::NextPointAfter(Integer)", "Polygon::IsWithin(Integer, Integer)"}},
        {.caller = "cNode::Move(Integer, Integer)", .step = S(h.node->cNode::Move(20, 20)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "goPolygon::MoveTo(Integer, Integer)"}},
        {.caller = "cNode::Rotate()", .step = S(h.node->Rotate()),
         .texts = {"cNode::RotateNode()", "Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::TopEdge()", "Polygon::RightEdge()", "Polygon::BottomEdge()", "goPolygon::RotateAroundCentre(Double)", "Polygon::XCenter()", "Polygon::YCenter()", "Polygon::MoveBy(Integer, Integer)", "goPolygon::MoveTo(Integer, Integer)"}},
        {.caller = "cNode::Rotate(Integer)", .step = S(h.node->Rotate(90)),
         .texts = {"cNode::RotateNode()", "Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::TopEdge()", "Polygon::RightEdge()", "Polygon::BottomEdge()", "goPolygon::RotateAroundCentre(Double)", "Polygon::XCenter()", "Polygon::YCenter()", "Polygon::MoveBy(Integer, Integer)", "goPolygon::MoveTo(Integer, Integer)"}},
        {.caller = "cNode::RotateNode()", .step = S(h.node->cNode::RotateNode()),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::TopEdge()", "Polygon::RightEdge()", "Polygon::BottomEdge()", "goPolygon::RotateAroundCentre(Double)", "goPolygon::MoveTo(Integer, Integer)"}},
        {.caller = "cNode::cNode(const String &, Double, Double, Integer, Integer, const String &, Ref<goPolygon>, "
                   "Color, Ref<Picture>, Boolean)",
         .step = S(New<cNode>("n", 1.0, 2.0, 10, 10, "polygon", h.polygon, Color(0), nullptr, false)),
         .texts = {"goPolygon::Resize(Double, Double)", "Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "Polygon::Scale(Double, Double)", "Polygon::XCenter()", "Polygon::YCenter()"}},
        {.caller = "cGraphObject::goDraw(Graphics &)", .step = S(h.node->goDraw(h.Surface())),
         .texts = {"cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"}},
        {.caller = "cGraphObject::goDraw(Graphics *)", .step = S(h.node->cNode::goDraw(&h.Surface())),
         .texts = {"cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"}},
        {.caller = "cGraphObject::goDraw(Graphics *)", .step = S(h.node->cNode::goDraw(&h.Surface())),
         .texts = {"cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()", "cGraphObject::DrawShadow(Graphics &)"},
         .prepare = S(h.node->HasShadow = true; h.node->HasGradient = true)},
        // A background of its colour, shaded.
        {.caller = "cGraphObject::goDraw(Graphics *)", .step = S(h.node->cNode::goDraw(&h.Surface())),
         .texts = {"cGraphObject::DrawBackGroundGradient(Graphics &, const String &, Integer)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"}, .prepare = S(h.node->HasBackgroundColor = true; h.node->HasGradient = true)},
        {.caller = "cGraphObject::goDraw(const Ref<Graphics> &)", .step = S(h.node->goDraw(h.picture->Graphics())),
         .texts = {"cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)", "Polygon::NumberOfPoints()"}},
    };
    // The vector is a function's static: built at the first call, then shared by the recording,
    // deleting and throwing runs. Rows can be reused because they hold no object of a world; each
    // run makes its own HostWorld, so what one step does to a point is gone before the next.
    return rows;
}

// Most rows work on h.polygon, the square (0,0), (10,0), (10,10), (0,10), so its edges lie at 0
// and 10 and (5,5) is its middle. Every list opens with NumberOfPoints(), however often the member
// asks for it, since a text is shown once, at its first raising. The lists are compared in order:
// Resize reads RightEdge() before LeftEdge(), Scale reads LeftEdge() first. Swapping two such
// reads in a member changes its timeline and fails its row, even where the resulting shape is the
// same.
const std::vector<OverrideRow>& PolygonRows()
{
    // Some arguments are chosen for the branch they reach. InsertPoint(2, 3, 4) falls inside the
    // square's four points and raises NumberOfPoints() alone; InsertPoint(5, 3, 4) is one past the
    // last and goes on to AddPoint. MergeWith is given an empty polygon, then the world's
    // triangle, which shares no edge with the square, and both stop after counting. The third
    // triangle holds (10,10) to (10,0), the square's right edge backwards, so the points are
    // really joined. Its prepare replaces h.triangle, and the step then reads the new one.
    static const std::vector<OverrideRow> rows{
        {.caller = "Polygon::AddPoint(Integer, Integer)", .step = S(h.polygon->goPolygon::AddPoint(3, 4)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::Ascent(Integer)", .step = S(h.polygon->Ascent(1)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::NextPointAfter(Integer)"}},
        {.caller = "Polygon::BottomEdge()", .step = S(h.polygon->goPolygon::BottomEdge()),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::Carve(Integer)", .step = S(h.polygon->Carve(2)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::NextPointAfter(Integer)", "Polygon::ShiftLine(Integer, Integer)", "Polygon::GetIntersection()", "Polygon::LinesIntersect()"}},
        {.caller = "Polygon::FlipHorizontal()", .step = S(h.polygon->FlipHorizontal()),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::RightEdge()", "Polygon::XCenter()"}},
        {.caller = "Polygon::FlipRange(Integer, Integer)", .step = S(h.polygon->FlipRange(1, 3)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::StepPointsAway(Integer, Integer)", "Polygon::NextPointAfter(Integer)", "Polygon::PointBefore(Integer)"}},
        {.caller = "Polygon::FlipVertical()", .step = S(h.polygon->FlipVertical()),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::TopEdge()", "Polygon::BottomEdge()", "Polygon::YCenter()"}},
        {.caller = "Polygon::HypoAscent(Integer)", .step = S(h.polygon->HypoAscent(1)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::PointBefore(Integer)", "Polygon::NextPointAfter(Integer)"}},
        {.caller = "Polygon::InsertPoint(Integer, Integer, Integer)",
         .step = S(h.polygon->goPolygon::InsertPoint(2, 3, 4)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::IsWithin(Integer, Integer)", .step = S(h.polygon->goPolygon::IsWithin(5, 5)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::NextPointAfter(Integer)"}},
        {.caller = "Polygon::IterateBackward()", .step = S(h.polygon->IterateBackward()),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::PointBefore(Integer)"}},
        {.caller = "Polygon::IterateForward()", .step = S(h.polygon->IterateForward()),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::NextPointAfter(Integer)"}},
        {.caller = "Polygon::IteratePoints(Integer)", .step = S(h.polygon->IteratePoints(2)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::StepPointsAway(Integer, Integer)"}},
        {.caller = "Polygon::LeftEdge()", .step = S(h.polygon->goPolygon::LeftEdge()),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::MergeWith(Ref<Polygon>)", .step = S(h.polygon->MergeWith(New<OverridingPolygon>())),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::MoveBy(Integer, Integer)", .step = S(h.polygon->goPolygon::MoveBy(3, 4)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::NextPointAfter(Integer)", .step = S(h.polygon->goPolygon::NextPointAfter(1)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::PointBefore(Integer)", .step = S(h.polygon->goPolygon::PointBefore(1)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::RemovePoint(Integer)", .step = S(h.polygon->goPolygon::RemovePoint(2)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::RightEdge()", .step = S(h.polygon->goPolygon::RightEdge()),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::Scale(Double, Double)", .step = S(h.polygon->goPolygon::Scale(150, 50)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::RightEdge()", "Polygon::XCenter()", "Polygon::TopEdge()", "Polygon::BottomEdge()", "Polygon::YCenter()"}},
        {.caller = "Polygon::Skew(Double, Double)", .step = S(h.polygon->Skew(10, 20)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::RightEdge()", "Polygon::XCenter()", "Polygon::TopEdge()", "Polygon::BottomEdge()", "Polygon::YCenter()"}},
        {.caller = "Polygon::StepPointsAway(Integer, Integer)", .step = S(h.polygon->goPolygon::StepPointsAway(1, 2)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::SwapPoints(Integer, Integer)", .step = S(h.polygon->SwapPoints(1, 2)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::TopEdge()", .step = S(h.polygon->goPolygon::TopEdge()),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "Polygon::XCenter()", .step = S(h.polygon->goPolygon::XCenter()),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::RightEdge()"}},
        {.caller = "Polygon::YCenter()", .step = S(h.polygon->goPolygon::YCenter()),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::TopEdge()", "Polygon::BottomEdge()"}},
        {.caller = "Polygon::InsertPoint(Integer, Integer, Integer)",
         .step = S(h.polygon->goPolygon::InsertPoint(5, 3, 4)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::AddPoint(Integer, Integer)"}},
        {.caller = "Polygon::MergeWith(Ref<Polygon>)", .step = S(h.polygon->MergeWith(h.triangle)),
         .texts = {"Polygon::NumberOfPoints()"}},
        // A triangle on the square's right edge, run the other way: merged.
        {.caller = "Polygon::MergeWith(Ref<Polygon>)", .step = S(h.polygon->MergeWith(h.triangle)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::NextPointAfter(Integer)", "Polygon::PointBefore(Integer)", "Polygon::InsertPoint(Integer, Integer, Integer)", "Polygon::RemovePoint(Integer)"},
         .prepare = S(h.triangle = New<OverridingPolygon>();
                      for (const auto& [x, y] : {std::pair{10, 10}, {10, 0}, {20, 5}}) h.triangle->AddPoint(x, y))},
        {.caller = "goPolygon::MoveTo(Integer, Integer)", .step = S(h.polygon->goPolygon::MoveTo(20, 20)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::TopEdge()", "Polygon::LeftEdge()"}},
        {.caller = "goPolygon::Resize(Double, Double)", .step = S(h.polygon->goPolygon::Resize(20, 30)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::RightEdge()", "Polygon::LeftEdge()", "Polygon::BottomEdge()", "Polygon::TopEdge()", "Polygon::Scale(Double, Double)", "Polygon::XCenter()", "Polygon::YCenter()"}},
        {.caller = "goPolygon::ReturnDisplacedPolygon(Integer, Integer)",
         .step = S(h.polygon->ReturnDisplacedPolygon(3, 4)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "goPolygon::RotateAround(Integer, Integer, Double)", .step = S(h.polygon->RotateAround(5, 5, 90)),
         .texts = {"Polygon::NumberOfPoints()"}},
        {.caller = "goPolygon::RotateAroundCentre(Double)", .step = S(h.polygon->goPolygon::RotateAroundCentre(90)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::RightEdge()", "Polygon::XCenter()", "Polygon::TopEdge()", "Polygon::BottomEdge()", "Polygon::YCenter()", "Polygon::MoveBy(Integer, Integer)"}},
        {.caller = "goPolygon::ScaleByFactor(Double)", .step = S(h.polygon->ScaleByFactor(2)),
         .texts = {"Polygon::NumberOfPoints()", "Polygon::LeftEdge()", "Polygon::RightEdge()", "Polygon::XCenter()", "Polygon::TopEdge()", "Polygon::BottomEdge()", "Polygon::YCenter()"}},
    };
    // Designated initialisers must follow the order in which OverrideRow declares its fields:
    // caller, step, texts, fromLoop, prepare. A row with prepare written before texts does not
    // compile. For a new row, running with ORVEX_PRINT_OVERRIDE_ROWS set prints the timeline it
    // gave; "show: " and the closing "returned" and "events processed" are added by the runner and
    // don't belong in texts.
    return rows;
}

// A row without texts is an assertion too: the timeline must be just "returned" and "events
// processed", the deleting sink must have had nothing to delete on, and the throwing sink nothing
// to throw at. ChangeText, MeasureAgain, RenderOwedPicture and RenderStyledText each have such a
// row for the plain caption, and others whose prepare gives it h.styled. The overloads taking a
// Graphics & or a Ref<Graphics> list the pointer overload first, because they pass their work to
// that virtual one.
const std::vector<OverrideRow>& TextRows()
{
    // The order inside prepare decides what a row tests. MeasureAgain raises nothing when the runs
    // are only assigned to the caption; it renders them again once prepare has also called
    // RenderStyledText(), which must therefore come last. The nil run makes that rendering fail,
    // so the step meets an owed picture and its list also holds the two error texts, matched to
    // the letter with both spaces after "Error.". For the legend, prepare adds an eleventh point,
    // of the host's class, after the world's ten. The legend draws a clone of the last point, so
    // only then do the point's overrides raise.
    static const std::vector<OverrideRow> rows{
        {.caller = "cAxis::CentreAxisText()", .step = S(h.axis->cAxis::CentreAxisText()),
         .texts = {"cGraphObject::Move(Integer, Integer)"}},
        {.caller = "cAxis::Event_Draw(Graphics &)", .step = S(h.axis->cAxis::Event_Draw(h.Surface())),
         .texts = {"cGraphObject::goDraw(Graphics *)", "cText::Event_Draw(Graphics &)", "cText::Event_TextDraw(Graphics &)"}},
        {.caller = "cAxis::Reset()", .step = S(h.axis->Reset()),
         .texts = {"cGraphObject::goInit()"}},
        {.caller = "cText::ChangeText(const String &, Graphics &)", .step = S(h.text->ChangeText("new", h.Surface())),
         .texts = {"cText::ChangeText(const String &, Graphics *)"}},
        {.caller = "cText::ChangeText(const String &, Graphics *)",
         .step = S(h.text->cText::ChangeText("new", &h.Surface()))},
        {.caller = "cText::ChangeText(const String &, const Ref<Graphics> &)",
         .step = S(h.text->ChangeText("new", h.picture->Graphics())),
         .texts = {"cText::ChangeText(const String &, Graphics *)"}},
        {.caller = "cText::Event_Draw(Graphics &)", .step = S(h.text->cText::Event_Draw(h.Surface())),
         .texts = {"cText::Event_TextDraw(Graphics &)"}},
        {.caller = "cText::MeasureAgain(Graphics *)", .step = S(h.text->MeasureAgain(&h.Surface()))},
        {.caller = "cText::RefreshText(Graphics &)", .step = S(h.text->RefreshText(h.Surface())),
         .texts = {"cText::RefreshText(Graphics *)", "cText::ChangeText(const String &, Graphics *)"}},
        {.caller = "cText::RefreshText(Graphics *)", .step = S(h.text->cText::RefreshText(&h.Surface())),
         .texts = {"cText::ChangeText(const String &, Graphics *)"}},
        {.caller = "cText::RefreshText(const Ref<Graphics> &)", .step = S(h.text->RefreshText(h.picture->Graphics())),
         .texts = {"cText::RefreshText(Graphics *)", "cText::ChangeText(const String &, Graphics *)"}},
        {.caller = "cText::RenderOwedPicture(Graphics *)", .step = S(h.text->RenderOwedPicture(&h.Surface()))},
        {.caller = "cText::RenderStyledText()", .step = S(h.text->cText::RenderStyledText())},
        {.caller = "cAxis::Event_Draw(Graphics &)", .step = S(h.axis->cAxis::Event_Draw(h.Surface())),
         .texts = {"cGraphObject::goDraw(Graphics *)", "cText::Event_Draw(Graphics &)", "cText::Event_TextDraw(Graphics &)", "cAxis::ReturnFormatDate(const Ref<Date> &, const String &)"},
         .prepare = S(h.axis->MajorTickDateFormatSpec = "Year")},
        {.caller = "cText::ChangeText(const String &, Graphics *)",
         .step = S(h.text->cText::ChangeText("new", &h.Surface())),
         .texts = {"cStyledText::ClearTextStyle()"}, .prepare = S(h.text->StyledText = h.styled)},
        {.caller = "cText::RenderStyledText()", .step = S(h.text->cText::RenderStyledText()),
         .texts = {"cStyledText::CopyPrevStyle()", "cStyledText::ReturnStyleTextPicture(Integer, Integer, Integer, Integer)"},
         .prepare = S(h.styled->AddString("a"); h.text->StyledText = h.styled)},
        {.caller = "cText::MeasureAgain(Graphics *)", .step = S(h.text->MeasureAgain(&h.Surface())),
         .prepare = S(h.styled->AddString("a"); h.text->StyledText = h.styled)},
        {.caller = "cText::RenderOwedPicture(Graphics *)", .step = S(h.text->RenderOwedPicture(&h.Surface())),
         .prepare = S(h.styled->AddString("a"); h.text->StyledText = h.styled; h.text->ChangeText("new", nullptr))},
        // The picture of runs that could not be made (a nil run) is
        // owed; a caption drawn from runs is measured again from them.
        {.caller = "cText::RenderOwedPicture(Graphics *)", .step = S(h.text->RenderOwedPicture(&h.Surface())),
         .texts = {"cText::RenderStyledText()", "Error.  Exception in CopyPrevStyle", "cStyledText::CopyPrevStyle()", "Error.  Exception in ReturnStyleTextPicture", "cStyledText::ReturnStyleTextPicture(Integer, Integer, Integer, Integer)"}, .prepare = S(h.styled->StyleArray.Append(nullptr); h.text->StyledText = h.styled; h.text->RenderStyledText())},
        {.caller = "cText::MeasureAgain(Graphics *)", .step = S(h.text->MeasureAgain(&h.Surface())),
         .texts = {"cText::RenderStyledText()", "cStyledText::CopyPrevStyle()", "cStyledText::ReturnStyleTextPicture(Integer, Integer, Integer, Integer)"}, .prepare = S(h.styled->AddString("a"); h.text->StyledText = h.styled; h.text->RenderStyledText())},
        {.caller = "cLegend::Event_TextDraw(Graphics &)", .step = S(h.legend->cLegend::Event_TextDraw(h.Surface())),
         .texts = {"cOrvex::FIreLegendDrawEvent(::Graphics &, const Ref<cLegend> &)", "cCurve::NodeCount()", "cNode::Clone()", "cCurve::CloneLastNode()", "cNode::Move(Integer, Integer)", "cGraphObject::resized(Integer, Integer)", "cGraphObject::goDraw(Graphics *)", "cNode::Event_Draw(Graphics &)"},
         .prepare = S(const auto node = New<OverridingNode>(11.0, 22.0); node->plain = true;
                      h.curve->cCurve::AddNode(node))},
        {.caller = "cLegend::Event_TextDraw(Graphics &)", .step = S(h.legend->cLegend::Event_TextDraw(h.Surface())),
         .texts = {"cOrvex::FIreLegendDrawEvent(::Graphics &, const Ref<cLegend> &)", "cCurve::NodeCount()", "cCurve::CloneLastNode()"}},
        {.caller = "cStyledText::AddString(const String &)", .step = S(h.styled->AddString("a")),
         .texts = {"cStyledText::CopyPrevStyle()"}},
        {.caller = "cStyledText::AddSubString(const String &)", .step = S(h.styled->AddSubString("a")),
         .texts = {"cStyledText::CopyPrevStyle()"}},
        {.caller = "cStyledText::AddSubString(const String &, const String &)",
         .step = S(h.styled->AddSubString("Serif", "a")),
         .texts = {"cStyledText::CopyPrevStyle()"}},
        {.caller = "cStyledText::AddSuperString(const String &)", .step = S(h.styled->AddSuperString("a")),
         .texts = {"cStyledText::CopyPrevStyle()"}},
        {.caller = "cStyledText::AddSuperString(const String &, const String &)",
         .step = S(h.styled->AddSuperString("Serif", "a")),
         .texts = {"cStyledText::CopyPrevStyle()"}},
        {.caller = "cStyledText::ReturnStyleTextPicture(Integer, Integer, Integer, Integer)",
         .step = S(h.styled->cStyledText::ReturnStyleTextPicture(100, 40, 32, 0)),
         .texts = {"cStyledText::CopyPrevStyle()"}},
    };
    return rows;
}

// Rows are checked with EXPECT, so a failing one doesn't stop those after it. The trace names only
// the caller, which several rows share; the expected list in the message tells which row it was.
TEST(PointOverrides, EveryOverrideATextComesOnceThePointsMemberHasFinishedAndTheSinkMayDropIt) { RunOverrideRows(PointRows()); }
// The texts stand before "returned", so the deleting sink empties h.polygon while the step's call
// on that polygon is still on the stack. The step keeps no handle of its own, so a member that
// touched its points after giving its texts would touch freed memory. A polygon made in the
// argument list, as in MergeWith(New<OverridingPolygon>()), lives until the whole expression ends.
TEST(PolygonOverrides, EveryOverrideATextComesOnceThePolygonsMemberHasFinishedAndTheSinkMayDropIt)
{
    RunOverrideRows(PolygonRows());
}
// Here the deleting sink also takes the chart that the axis and the legend were made for, together
// with the caption and its runs, so drawing members must be done with all of them before their
// texts are shown.
TEST(TextOverrides, EveryOverrideATextComesOnceTheTextsMemberHasFinishedAndTheSinkMayDropIt) { RunOverrideRows(TextRows()); }

// Every point row has texts and none sets fromLoop, so each step must end in SinkFailure except
// the cNode constructor's. Clone() is the telling case: its answer already exists when the sink
// throws, and nobody receives it. Leaks are looked for after each row, once its world is gone, and
// only in builds with the address sanitizer; elsewhere just the throw is checked.
TEST(PointOverrides, AThrowingSinksExceptionLeavesNothingAnsweredToNobody) { RunOverrideRowsWithAThrowingSink(PointRows()); }
// No polygon row is empty or a constructor's, so every step here must throw.
TEST(PolygonOverrides, AThrowingSinksExceptionLeavesNothingAnsweredToNobody) { RunOverrideRowsWithAThrowingSink(PolygonRows()); }
// The rows without texts must not throw. Where prepare renders or changes a caption, it runs and
// its events are processed before the throwing sink is installed, so an error text of its own, as
// from the nil run, can't be mistaken for the step's.
TEST(TextOverrides, AThrowingSinksExceptionLeavesNothingAnsweredToNobody) { RunOverrideRowsWithAThrowingSink(TextRows()); }

}  // namespace

}  // namespace object_override_table
