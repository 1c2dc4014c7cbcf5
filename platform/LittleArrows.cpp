/*
 * Stacks two tool buttons in one box widget and passes their clicks on to the Up and Down
 * handlers.
 */
#include "LittleArrows.h"

#include "QtCall.h"

#include <QToolButton>
#include <QWidget>

LittleArrows::LittleArrows() : box_(new QWidget()), up_(new QToolButton(box_)), down_(new QToolButton(box_))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAutoRepeat(true);  // held down, an arrow keeps stepping
    down_->setAutoRepeat(true);
    const Watch<LittleArrows> self(this, Life());
    // The button is the connection's context, so the connection ends with it; the handler is
    // reached through the watch, not a bare this.
    QObject::connect(up_, &QToolButton::clicked, up_, [up = up_.data(), self] {
        RaiseFromQt(up, self, [](LittleArrows& a) { a.Up(); });
    });
    QObject::connect(down_, &QToolButton::clicked, down_, [down = down_.data(), self] {
        RaiseFromQt(down, self, [](LittleArrows& a) { a.Down(); });
    });
}

LittleArrows::~LittleArrows() { ReleaseWidget(box_.data()); }

void LittleArrows::BoundsChanged()
{
    if (!box_) return;
    const Integer half = Height() / 2;
    up_->setGeometry(0, 0, Width(), half);
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    down_->setGeometry(0, half, Width(), Height() - half);
}

QWidget* LittleArrows::Widget() const { return box_.data(); }
