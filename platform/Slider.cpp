/*
 * Wraps a Qt slider and raises ValueChanged by two paths: moves made in Qt arrive through its
 * signal, while SetValue blocks the signal and raises the event itself. Once the widget is gone,
 * the getters give 0 and the setters do nothing.
 */
#include "Slider.h"

#include "QtCall.h"

#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

Slider::Slider() : slider_(new QSlider(Qt::Horizontal))
{
    slider_->setRange(0, 100);
    QObject::connect(slider_, &QSlider::valueChanged, slider_,
                     [slider = slider_.data(), self = Watch<Slider>(this, Life())] {
                         RaiseFromQt(slider, self, [](Slider& s) { s.ValueChanged(); });
                     });
}

Slider::~Slider() { ReleaseWidget(slider_.data()); }

Integer Slider::Value() const { return slider_ ? slider_->value() : 0; }
void Slider::SetValue(Integer value)
{
    if (!slider_) return;
    const Integer before = slider_->value();
    {
        const QSignalBlocker quiet(slider_.data());
        slider_->setValue(value);
    }
    // Compares what Qt kept, not what was asked for: at 100 in a range of 0 to 100, setting 150 is
    // clamped to 100 and raises nothing.
    if (slider_->value() != before) ValueChanged();  // failures reach the caller
}
Integer Slider::Minimum() const { return slider_ ? slider_->minimum() : 0; }
Integer Slider::Maximum() const { return slider_ ? slider_->maximum() : 0; }
void Slider::SetRange(Integer minimum, Integer maximum)
{
    // A range of 10 to 5 becomes 10 to 10. A value left outside the new range is moved into it by
    // Qt, which raises ValueChanged through the signal.
    if (slider_) slider_->setRange(minimum, std::max(minimum, maximum));
}

Integer Slider::LineStep() const { return slider_ ? slider_->singleStep() : 0; }
Integer Slider::PageStep() const { return slider_ ? slider_->pageStep() : 0; }
void Slider::SetSteps(Integer lineStep, Integer pageStep)
{
    if (!slider_) return;
    slider_->setSingleStep(std::max<Integer>(lineStep, 0));
    slider_->setPageStep(std::max<Integer>(pageStep, 0));
}

QWidget* Slider::Widget() const { return slider_.data(); }
