#pragma once
// A check box: Action whenever its value changes, by a click or from code.
#include "Control.h"

#include <QPointer>

class QCheckBox;

class CheckBox : public Control {
public:
    CheckBox();
    ~CheckBox() override;

    Boolean Value() const;
    void SetValue(Boolean value);
    String Caption() const;
    void SetCaption(const String& caption);

    Handler<void()> Open;
    Handler<void()> Action;
    void Event_Open() override { Open(); }

    QWidget* Widget() const override;

private:
    QPointer<QCheckBox> box_;
};
