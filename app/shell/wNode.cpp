/*
 * Ties one data point to the controls of a modal window. ShowNode stores the node in aNode, fills
 * the three text fields and waits in ShowModal; meanwhile the change handlers copy the edited
 * control into the node, and the OK handler brings the main window up to date. The handlers share
 * aNode and loading_: a nil aNode makes the change handlers return at once, and loading_ keeps the
 * filling of the fields from being taken for typing.
 */
#include "app/shell/wNode.h"

#include "app/mainwindow/OrvexWindow.h"

#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"

#include "platform/Exceptions.h"
#include "platform/Text.h"

#include <utility>

namespace {

Ref<StaticText> Caption(class wNode& w, const char* name, const char* text, Integer top)
{
    const Ref<StaticText> caption = w.AddControl(QString::fromLatin1(name), New<StaticText>());
    caption->SetBounds(12, top, 100, 20);
    caption->SetText(QString::fromLatin1(text));
    caption->SetFont(QStringLiteral("System"), 12);
    caption->SetTextAlign(2);
    return caption;
}

// The caller names the field type, so the returned reference keeps it and members such as
// IsIntegerOnly can be reached without a cast.
template <class Field>
Ref<Field> Entry(class wNode& w, const char* name, Integer top)
{
    const Ref<Field> field = w.AddControl(QString::fromLatin1(name), New<Field>());
    // Starts to the right of the captions, which end at 12 + 100 = 112, and ends at 119 + 139 =
    // 258 in a window 281 wide.
    field->SetBounds(119, top, 139, 22);
    field->SetFont(QStringLiteral("System"), 12);
    field->LockTop = true;
    field->LockRight = true;
    return field;
}

}  // namespace

void wNode::Layout()
{
    SetTitle(QStringLiteral("Node Fun"));
    SetFrame(kMovableModal);
    SetSize(281, 184);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
}

void wNode::CreateControls() { CreateControls0(); }

void wNode::CreateControls0()
{
    StaticText1 = Caption(*this, "StaticText1", "Node:", 16);
    EditField1 = Entry<EditField>(*this, "EditField1", 15);
    EditField1->TextChange = [this] { EditField1_TextChange(); };

    StaticText2 = Caption(*this, "StaticText2", "X:", 43);
    EditField2 = Entry<cNumbersOnlyEditField>(*this, "EditField2", 42);
    EditField2->TextChange = [this] { EditField2_TextChange(); };
    EditField2->Open = [this] { EditField2_Open(); };

    StaticText3 = Caption(*this, "StaticText3", "Y:", 71);
    EditField3 = Entry<cNumbersOnlyEditField>(*this, "EditField3", 70);
    EditField3->TextChange = [this] { EditField3_TextChange(); };
    EditField3->Open = [this] { EditField3_Open(); };

    StaticText4 = Caption(*this, "StaticText4", "Colour:", 99);
    BackgroundColourCanvas = AddControl(QStringLiteral("BackgroundColourCanvas"), New<ColorC>());
    BackgroundColourCanvas->SetBounds(118, 99, 139, 35);
    BackgroundColourCanvas->LockLeft = true;
    BackgroundColourCanvas->LockRight = true;
    BackgroundColourCanvas->scolor = Colors::Black;
    BackgroundColourCanvas->changed = [this](Color colour) { BackgroundColourCanvas_changed(colour); };

    PushButton1 = AddControl(QStringLiteral("PushButton1"), New<PushButton>());
    PushButton1->SetBounds(188, 148, 69, 20);
    PushButton1->SetCaption(QStringLiteral("OK"));
    PushButton1->SetFont(QStringLiteral("System"), 12);
    PushButton1->Action = [this] { PushButton1_Action(); };
}

void wNode::EditField1_TextChange()
{
    // While ShowNode fills the fields, loading_ is true and nothing is written back; without this
    // test the rounded text would replace the node's exact values.
    if (aNode.IsNil() || loading_) return;
    aNode->Text = EditField1->Text();
}

void wNode::EditField2_TextChange()
{
    if (aNode.IsNil() || loading_) return;
    aNode->XValue = Val(EditField2->Text());
}

// The field's own Event_Open sets its defaults before it raises Open, so a setting made here is
// the one that lasts.
void wNode::EditField2_Open() { EditField2->IsIntegerOnly = false; }

void wNode::EditField3_TextChange()
{
    if (aNode.IsNil() || loading_) return;
    aNode->YValue = Val(EditField3->Text());
}

void wNode::EditField3_Open() { EditField3->IsIntegerOnly = false; }

void wNode::BackgroundColourCanvas_changed(Color)
{
    if (aNode.IsNil()) return;
    // Reads the colour from the canvas and ignores the argument, so scolor must already hold the
    // new colour when changed is raised.
    aNode->goForeColor = BackgroundColourCanvas->scolor;
}

// Lays the main window's chart out again from the nodes' values, has its point
// list follow, then closes.
void wNode::PushButton1_Action()
{
    const Ref<Window> main = FindOpenWindow(QStringLiteral("OrvexWindow.OrvexWindow"));
    if (main.IsNil()) throw NilObjectException();
    const Ref<cOrvex> chart = RefCast<cOrvex>(main->ControlNamed(QStringLiteral("OrvexCanvas")));
    // The change handlers have already updated the node, so nothing is read from the fields here.
    chart->ChartResized();
    // The main window's point list follows the edited point's curve.
    if (const Ref<class OrvexWindow> window = RefCast<class OrvexWindow>(main); window && !aNode.IsNil()) {
        for (Integer i = 1; i <= chart->NumberOfCurves(); ++i) {
            // Curves count from 1, and an index of 1 or more means the curve holds the node. The
            // first such curve ends the search; if there is none, the point list is not told.
            if (std::as_const(chart->Curve)(i)->Node.IndexOf(aNode, 1) >= 1) {
                window->PointsOfCurveChanged(i);
                break;
            }
        }
    }
    Close();
}

void wNode::ShowNode(const Ref<cNode>& node)
{
    aNode = node;
    if (node.IsNil()) return;
    {
        // The fields show the values; the node keeps them exact (a date's seconds
        // would lose their last digits through Str's seven significant digits).
        loading_ = true;
        // Clears the flag when the block ends, even if a SetText throws. The block has to close
        // before ShowModal: with loading_ still true, the text handlers would drop what the user
        // types.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{loading_};
        EditField1->SetText(node->Text);
        EditField2->SetText(Str(node->XValue));
        EditField3->SetText(Str(node->YValue));
    }
    ShowModal();
}

Ref<class wNode> wNode() { return ImplicitInstance<class wNode>(QStringLiteral("wNode.wNode")); }
