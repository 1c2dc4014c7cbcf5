#pragma once
// A pointer shape: a picture with its hot spot, or one of the system's shapes.
#include "Holds.h"
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

#include <QCursor>

class ORVEX_SILENT("a pointer's picture") MouseCursor {
public:
    // A cursor showing the picture, its hot spot at (hotX, hotY) kept inside the
    // picture. A nil picture gives the arrow.
    MouseCursor(const Ref<Picture>& picture, Integer hotX, Integer hotY);

    // The system's arrow.
    static Ref<MouseCursor> Arrow();
    // The system's four-way arrow, shown while something is being moved.
    static Ref<MouseCursor> ArrowAllDirections();

    Integer HotSpotX() const noexcept { return hotX_; }
    Integer HotSpotY() const noexcept { return hotY_; }
    // Platform-internal: the Qt cursor.
    const QCursor& Cursor() const noexcept { return cursor_; }

private:
    explicit MouseCursor(Qt::CursorShape shape) : cursor_(shape) {}
    QCursor cursor_;
    Integer hotX_ = 0;
    Integer hotY_ = 0;
};
