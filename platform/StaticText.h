#pragma once
// A caption: one or several lines of text (a carriage return or a line feed
// starts a new line), aligned left (0), centred (1) or right (2).
#include "Color.h"
#include "Control.h"

#include <QPointer>

class QLabel;

class StaticText : public Control {
public:
    StaticText();
    ~StaticText() override;

    String Text() const { return text_; }
    void SetText(const String& text);
    Integer TextAlign() const noexcept { return align_; }
    void SetTextAlign(Integer align);
    // Font name, pixel size (0: the default size), bold and italic.
    void SetFont(const String& name, Integer size, Boolean bold = false, Boolean italic = false);
    void SetTextColor(Color color);

    Handler<void()> Open;
    void Event_Open() override { Open(); }

    QWidget* Widget() const override;

private:
    QPointer<QLabel> label_;
    String text_;
    Integer align_ = 0;
};
