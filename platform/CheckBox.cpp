/*
 * Joins a Qt check box to Action by two paths: a click arrives through the toggled signal, while
 * SetValue calls Action itself.
 */
#include "CheckBox.h"

#include "QtCall.h"

#include <QCheckBox>
#include <QSignalBlocker>

CheckBox::CheckBox() : box_(new QCheckBox())
{
    QObject::connect(box_, &QCheckBox::toggled, box_, [box = box_.data(), self = Watch<CheckBox>(this, Life())] {
        RaiseFromQt(box, self, [](CheckBox& c) { c.Action(); });
    });
}

CheckBox::~CheckBox() { ReleaseWidget(box_.data()); }

Boolean CheckBox::Value() const { return box_ && box_->isChecked(); }
void CheckBox::SetValue(Boolean value)
{
    // An unchanged value raises nothing.
    if (!box_ || box_->isChecked() == value) return;
    {
        // Keeps toggled from raising Action too, which would run the handler twice for one change.
        const QSignalBlocker quiet(box_.data());
        box_->setChecked(value);
    }
    Action();  // a failure of the handler reaches the code that set the value
}
String CheckBox::Caption() const { return box_ ? box_->text() : String(); }
void CheckBox::SetCaption(const String& caption)
{
    if (box_) box_->setText(caption);
}

QWidget* CheckBox::Widget() const { return box_.data(); }
