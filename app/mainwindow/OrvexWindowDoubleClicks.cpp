// The chart's double-clicks: an axis title answers with a message, a data point
// opens the node editor, the chart title starts in-place editing (once the chart
// has been given its editor) and the legend answers with a message. The editor's
// every change goes into the title at once.
#include "app/mainwindow/OrvexWindow.h"

#include "app/shell/wNode.h"

#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Messages.h"

Boolean OrvexWindow::OrvexCanvas_DoubleClickAXISlabel(Integer, Integer, Integer, const Ref<cAxis>& axis)
{
    MsgBox(QStringLiteral("You double clicked the text '") + axis->AXISLabelText->Text + QStringLiteral("'"));
    return true;
}

Boolean OrvexWindow::OrvexCanvas_NodeDoubleClick(Integer, Integer, Integer, Integer, const Ref<cNode>& node)
{
    wNode()->ShowNode(node);
    OrvexCanvas->Refresh();
    return false;
}

Boolean OrvexWindow::OrvexCanvas_DoubleClick(Integer x, Integer y)
{
    cOrvex& chart = *OrvexCanvas;
    const Ref<cText> title = chart.title;
    if (!title.IsNil() && title->Visible && title->IsWithIn(x, y)) {
        const Ref<EditField> editor = chart.InLineEditField;
        if (editor.IsNil()) {
            MsgBox(QStringLiteral("You double clicked the Title"));
            return true;
        }
        // Over the title, reaching the chart's right edge, in window coordinates.
        editor->SetBounds(chart.Left() + title->Left, chart.Top() + title->Top, chart.Width() - title->Left,
                          title->TextSize + 12);
        editor->SetText(title->Text);
        editor->SetVisible(true);
        return true;
    }
    const Ref<cLegend> legend = chart.Legend;
    if (!legend.IsNil() && legend->Visible && legend->IsWithIn(x, y)) {
        MsgBox(QStringLiteral("You double clicked the Legend"));
        return true;
    }
    return false;
}

void OrvexWindow::EditField1_TextChange() { OrvexCanvas->title->ChangeText(EditField1->Text(), OrvexCanvas->Graphics()); }
