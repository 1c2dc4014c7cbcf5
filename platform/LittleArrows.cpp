#include "LittleArrows.h"

#include "UnhandledException.h"

#include <QToolButton>
#include <QWidget>

LittleArrows::LittleArrows() : box_(new QWidget()), up_(new QToolButton(box_)), down_(new QToolButton(box_))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAutoRepeat(true);  // held down, an arrow keeps stepping
    down_->setAutoRepeat(true);
    QObject::connect(up_, &QToolButton::clicked, up_, [this] { CallFromFramework([this] { Up(); }); });
    QObject::connect(down_, &QToolButton::clicked, down_, [this] { CallFromFramework([this] { Down(); }); });
}

LittleArrows::~LittleArrows() { delete box_.data(); }

void LittleArrows::BoundsChanged()
{
    if (!box_) return;
    const Integer half = Height() / 2;
    up_->setGeometry(0, 0, Width(), half);
    down_->setGeometry(0, half, Width(), Height() - half);
}

QWidget* LittleArrows::Widget() const { return box_.data(); }
