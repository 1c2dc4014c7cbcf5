#pragma once
// A single-line text field. Every key the user types first goes to
// Event_KeyDown (by default the window's KeyDown handler), which returns True to
// reject it; setting the text from code raises TextChange at once, as typing does.
#include "Color.h"
#include "Control.h"

#include <QPointer>

class EditFieldWidget;

class EditField : public Control {
public:
    EditField();
    ~EditField() override;

    String Text() const;
    void SetText(const String& text);
    // Caret and selection, counted in characters from 0.
    Integer SelStart() const;
    void SetSelStart(Integer start);
    Integer SelLength() const;
    void SetSelLength(Integer length);
    String SelText() const;
    void SetFont(const String& name, Integer size);

    Handler<void()> Open;
    Handler<void()> TextChange;
    Handler<Boolean(const String& key)> KeyDown;

    void Event_Open() override { Open(); }
    // True rejects the key (see KeyText.h for the texts of the control keys).
    virtual Boolean Event_KeyDown(const String& key) { return KeyDown(key); }
    virtual void Event_TextChange() { TextChange(); }

    QWidget* Widget() const override;

private:
    friend class EditFieldWidget;
    QPointer<EditFieldWidget> field_;
};
