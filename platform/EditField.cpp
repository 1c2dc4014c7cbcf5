/*
 * Wraps a Qt line edit whose keys pass through the owner's Event_KeyDown before the edit sees
 * them. Typed changes reach Event_TextChange through Qt's textChanged signal, while SetText
 * silences that signal and calls the event itself. field_ becomes null if Qt deletes the widget,
 * and the accessors then return empty values or do nothing.
 */
#include "EditField.h"

#include "Fonts.h"
#include "KeyText.h"
#include "QtCall.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

// The Qt side: a line edit that asks its EditField about every key first.
class EditFieldWidget : public QLineEdit {
public:
    explicit EditFieldWidget(EditField* owner) : owner_(owner, owner->Life())
    {
        connect(this, &QLineEdit::textChanged, this,
                [this] { RaiseFromQt(this, owner_, [](EditField& field) { field.Event_TextChange(); }); });
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QtCall call({this});
        const String key = KeyText(*e);
        EditField* field = owner_.Get();
        if (field && !key.isEmpty()) {
            // Starts as false so that the key goes on to the line edit unless the handler's answer
            // was stored.
            Boolean rejected = false;
            CallFromFramework([&] { rejected = field->Event_KeyDown(key); });
            if (rejected) {
                // Qt offers an ignored key to the parent widget; accepting it ends the key here.
                e->accept();
                return;
            }
        }
        // The field may be gone by now (its handler turned the loop); its widget
        // stays until this call has returned.
        QLineEdit::keyPressEvent(e);
    }

private:
    const Watch<EditField> owner_;
};

EditField::EditField() : field_(new EditFieldWidget(this)) {}

EditField::~EditField() { ReleaseWidget(field_.data()); }

String EditField::Text() const { return field_ ? field_->text() : String(); }

void EditField::SetText(const String& text)
{
    if (!field_ || field_->text() == text) return;
    {
        // Without the blocker the change would be raised twice. The block ends before the handler
        // runs, so changes the handler makes still signal.
        const QSignalBlocker quiet(field_.data());
        field_->setText(text);
    }
    Event_TextChange();  // a failure of the handler reaches the code that set the text
}

Integer EditField::SelStart() const
{
    if (!field_) return 0;
    // The caret may stand at either end of a selection, so its position alone doesn't give the
    // start.
    return field_->hasSelectedText() ? field_->selectionStart() : field_->cursorPosition();
}

void EditField::SetSelStart(Integer start)
{
    if (field_) field_->setCursorPosition(std::clamp<Integer>(start, 0, Integer(field_->text().size())));
}

Integer EditField::SelLength() const { return field_ ? Integer(field_->selectedText().size()) : 0; }

void EditField::SetSelLength(Integer length)
{
    if (!field_) return;
    const Integer start = SelStart();
    // Cuts the selection at the end of the text: start 3 and length 10 in a text of 5 give end 5,
    // so 2 characters. A negative length counts as 0.
    const Integer end = std::clamp<Integer>(start + std::max<Integer>(length, 0), start, Integer(field_->text().size()));
    field_->setSelection(start, end - start);
}

String EditField::SelText() const { return field_ ? field_->selectedText() : String(); }

void EditField::SetFont(const String& name, Integer size)
{
    if (field_) field_->setFont(MakeControlFont(name, size));
}

QWidget* EditField::Widget() const { return field_.data(); }
