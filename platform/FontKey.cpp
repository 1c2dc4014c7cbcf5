#include "FontKey.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPointer>

#include <atomic>

namespace {

// Counts the changes FontChanges reports: a child of the application object
// that sees its font-database signal and its application-font event.
class FontChangeCounter : public QObject {
public:
    explicit FontChangeCounter(QGuiApplication* app) : QObject(app)
    {
        connect(app, &QGuiApplication::fontDatabaseChanged, this, [] { ++changes; });
        app->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationFontChange && watched == QCoreApplication::instance()) ++changes;
        return false;
    }

    static inline std::atomic<std::uint64_t> changes{0};
};

// The counter of the current application object (made with its first call;
// gone with the application object).
QPointer<FontChangeCounter>& Counter()
{
    static QPointer<FontChangeCounter> counter;
    return counter;
}

}  // namespace

std::uint64_t FontChanges()
{
    QPointer<FontChangeCounter>& counter = Counter();
    if (!counter || counter->parent() != qGuiApp) {
        if (counter) delete counter.data();
        if (qGuiApp) counter = new FontChangeCounter(qGuiApp);
        ++FontChangeCounter::changes;  // another application object: other fonts, perhaps
    }
    return FontChangeCounter::changes.load(std::memory_order_relaxed);
}

FontKey FontKey::Of(const QFont& made)
{
    const std::uint64_t fonts = FontChanges();
    QFont font = made.resolve(QGuiApplication::font());
    // Nothing is left to the painter's own font: what it draws is this font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return {font, fonts};
}

bool FontKey::Current() const noexcept { return fonts == FontChanges(); }

std::size_t FontKeyHash::operator()(const FontKey& f) const noexcept { return qHashMulti(0, f.font, f.fonts); }

std::size_t FontTextHash::operator()(const FontText& k) const noexcept
{
    return qHashMulti(FontKeyHash{}(k.font), k.text);
}
