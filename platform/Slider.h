#pragma once
// A horizontal slider: ValueChanged whenever its value changes, by the user or
// from code. The value stays within Minimum…Maximum.
#include "Control.h"

#include <QPointer>

class QSlider;

class Slider : public Control {
public:
    Slider();
    ~Slider() override;

    Integer Value() const;
    void SetValue(Integer value);
    Integer Minimum() const;
    Integer Maximum() const;
    void SetRange(Integer minimum, Integer maximum);
    // The step of an arrow key (line) and of a click beside the knob (page).
    Integer LineStep() const;
    Integer PageStep() const;
    void SetSteps(Integer lineStep, Integer pageStep);

    Handler<void()> Open;
    Handler<void()> ValueChanged;
    void Event_Open() override { Open(); }

    QWidget* Widget() const override;

private:
    QPointer<QSlider> slider_;
};
