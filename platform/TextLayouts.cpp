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

std::size_t TextLayouts::Kept() const noexcept { return shaped_; }

bool TextLayouts::Draw(QPainter& painter, const FontKey& key, const QFont& font, const String& text, QPointF at)
{
    // Turned or scaled text is drawn along another path of Qt's: not the same
    // pixels. A painter that lays text out right to left would put the
    // neutral characters elsewhere; one that lays it out by its content (as a
    // picture's does) puts printable ASCII left to right.
    if (painter.transform().type() > QTransform::TxTranslate || painter.layoutDirection() == Qt::RightToLeft ||
        !Plain(text))
        return false;
    FontText k{key, text};
    auto found = kept_.find(k);
    if (found == kept_.end()) {
        if (kept_.size() >= kMostSeen) {
            kept_.clear();
            shaped_ = 0;
        }
        kept_.emplace(std::move(k), nullptr);  // seen once: drawn by the caller
        return false;
    }
    if (!found->second) {
        if (shaped_ >= kMostKept) {  // full: afresh, this text seen once
            kept_.clear();
            shaped_ = 0;
            kept_.emplace(FontText{key, text}, nullptr);
            return false;
        }
        auto shaped = std::make_unique<Shaped>();
        shaped->layout.setText(text);
        shaped->layout.setFont(font);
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
        found->second = std::move(shaped);
        ++shaped_;
    }
    const Shaped& s = *found->second;
    s.layout.draw(&painter, QPointF(at.x(), at.y() - s.ascent));
    return true;
}
