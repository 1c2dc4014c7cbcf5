#include "chart/curves/cCurve.h"

#include "platform/Messages.h"

#include <exception>

cCurve::cCurve()
{
    goInit();
    goForeColor = RGB(0, 0, 0);
    Node.Redim(0);
}

Integer cCurve::NodeCount()
{
    try {
        return Node.UBound() < 0 ? 0 : Node.UBound();
    } catch (const OutOfBoundsException&) {
        MsgBox("Error. OutOfBoundsException");
    } catch (const NilObjectException&) {
        MsgBox("Error. nilObjectException");
    }
    return 0;
}

Ref<cNode> cCurve::CloneLastNode()
{
    try {
        const Integer last = Node.UBound();
        if (last >= 1) return Node(last)->Clone();
        if (last == 0 && Node(0)) return Node(0)->Clone();
        return New<cNode>("", 0.0, 0.0, 5, 5, "circle", Ref<goPolygon>(), RGB(0, 0, 0), Ref<Picture>(), false);
    } catch (const std::exception&) {
        MsgBox("Error. Exception");
    }
    return nullptr;
}
