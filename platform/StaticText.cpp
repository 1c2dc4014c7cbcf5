/*
 * Keeps the caption's text and alignment in fields of its own and passes them to a QLabel, so both
 * can still be read once the label is gone. Font and colour are held by the label alone.
 */
#include "StaticText.h"

#include "Fonts.h"

#include <QLabel>

StaticText::StaticText() : label_(new QLabel())
{
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

StaticText::~StaticText() { ReleaseWidget(label_.data()); }

void StaticText::SetText(const String& text)
{
    text_ = text;
    String shown = text;
    // The pair goes first, so that it gives one break: "a\r\nb" shows two lines, not three.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar(13), QChar(10));
    if (label_) label_->setText(shown);
}

void StaticText::SetTextAlign(Integer align)
{
    align_ = align;
    const Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : (align == 2 ? Qt::AlignRight : Qt::AlignLeft);
    if (label_) label_->setAlignment(horizontal | Qt::AlignTop);
}

void StaticText::SetFont(const String& name, Integer size, Boolean bold, Boolean italic)
{
    if (label_) label_->setFont(MakeControlFont(name, size, bold, italic));
}

void StaticText::SetTextColor(Color color)
{
    if (!label_) return;
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color.Red(), color.Green(), color.Blue()));
    label_->setPalette(palette);
}

QWidget* StaticText::Widget() const { return label_.data(); }
