#include "TextLayouts.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>

namespace {

// Printable ASCII only: one script, one direction, nothing drawText and a
// layout treat differently (line breaks, tabs, control characters).
bool Plain(const String& text) noexcept
{
    if (text.isEmpty() || text.size() > 256) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

}  // namespace

bool TextLayouts::Draw(QPainter& painter, const FontKey& font, const String& text, QPointF at)
{
    // Turned or scaled text is drawn along another path of Qt's: not the same
    // pixels. A painter that lays text out right to left would put the
    // neutral characters elsewhere; one that lays it out by its content (as a
    // picture's does) puts printable ASCII left to right.
    if (painter.transform().type() > QTransform::TxTranslate || painter.layoutDirection() == Qt::RightToLeft ||
        !Plain(text))
        return false;
    FontText key{font, text};
    const std::unique_ptr<Shaped>* kept = kept_.Find(key);
    if (!kept) {
        if (!seen_.Find(key)) {
            seen_.Hold(key, Nothing{});  // seen once: drawn by the caller
            return false;
        }
        auto shaped = std::make_unique<Shaped>();
        shaped->layout.setText(text);
        shaped->layout.setFont(font.font);
        shaped->layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        shaped->layout.setTextOption(option);
        shaped->layout.beginLayout();
        QTextLine line = shaped->layout.createLine();
        line.setLineWidth(0);
        shaped->layout.endLayout();
        if (!line.isValid() || line.textLength() != text.size()) return false;
        shaped->ascent = line.ascent();
        kept = &kept_.Hold(key, std::move(shaped));
    }
    const Shaped& s = **kept;
    s.layout.draw(&painter, QPointF(at.x(), at.y() - s.ascent));
    return true;
}
