/*
 * Wraps a Qt button whose click raises Action through Push, the path code also takes to push it.
 * Once the Qt widget is gone, the caption reads empty and the setters do nothing.
 */
#include "PushButton.h"

#include "Fonts.h"
#include "QtCall.h"

#include <QPushButton>

PushButton::PushButton() : button_(new QPushButton())
{
    // Keeps Qt from making the button a dialog's default by itself.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [button = button_.data(), self = Watch<PushButton>(this, Life())] {
                         RaiseFromQt(button, self, [](PushButton& b) { b.Push(); });
                     });
}

PushButton::~PushButton() { ReleaseWidget(button_.data()); }

String PushButton::Caption() const { return button_ ? button_->text() : String(); }
void PushButton::SetCaption(const String& caption)
{
    if (button_) button_->setText(caption);
}

void PushButton::SetFont(const String& name, Integer size)
{
    if (button_) button_->setFont(MakeControlFont(name, size));
}

void PushButton::Push() { Action(); }

QWidget* PushButton::Widget() const { return button_.data(); }
