#include "TextLayouts.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>


namespace {

// Printable ASCII only: one script, one direction, nothing drawText and a
// layout treat differently (line breaks, tabs, control characters).
bool Plain(const String& text) noexcept
{
    if (text.isEmpty() || text.size() > TextLayouts::kLongestKept) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

}  // namespace

bool TextLayouts::Draw(QPainter& painter, const NumberedFont& font, const String& text, QPointF at)
{
    // Turned or scaled text is drawn along another path of Qt's: not the same
    // pixels. A painter that lays text out right to left would put the
    // neutral characters elsewhere; one that lays it out by its content (as a
    // picture's does) puts printable ASCII left to right.
    if (painter.transform().type() > QTransform::TxTranslate || painter.layoutDirection() == Qt::RightToLeft ||
        !Plain(text))
        return false;
    const FontText key{font.number, text};
    const std::unique_ptr<Shaped>* kept = kept_.Find(key);
    if (!kept) {
        const std::uint64_t seen = FontTextHash{}(key);
        if (!seen_.Find(seen)) {
            seen_.Hold(seen, Nothing{});  // seen once: drawn by the caller
            return false;
        }
        auto shaped = std::make_unique<Shaped>(fonts_, font);
        shaped->layout.setText(text);
        shaped->layout.setFont(shaped->Font());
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
        kept = kept_.Hold(key, std::move(shaped));
        if (!kept) return false;
    }
    const Shaped& s = **kept;
    s.layout.draw(&painter, QPointF(at.x(), at.y() - s.ascent));
    return true;
}
