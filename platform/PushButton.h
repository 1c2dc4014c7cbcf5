#pragma once
// A push button: Action when pushed (by the pointer, by Return when it is the
// window's default button, by Escape when it is its cancel button).
#include "Control.h"

#include <QPointer>

class QPushButton;

class PushButton : public Control {
public:
    PushButton();
    ~PushButton() override;

    String Caption() const;
    void SetCaption(const String& caption);
    void SetFont(const String& name, Integer size);

    Boolean Default = false;
    Boolean Cancel = false;

    Handler<void()> Open;
    Handler<void()> Action;

    void Event_Open() override { Open(); }
    Boolean IsDefaultButton() const override { return Default; }
    Boolean IsCancelButton() const override { return Cancel; }
    // Raises Action, as a click does.
    void Push() override;

    QWidget* Widget() const override;

private:
    QPointer<QPushButton> button_;
};
