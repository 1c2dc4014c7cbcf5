#include "FontKey.h"

#include "FontsVersion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPointer>

#include <atomic>

namespace {

// Counts the changes FontChanges reports: a child of the application object
// that sees its font-database signal and its application-font event. It also
// keeps the font substitutions as FontsVersion last saw them.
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
    // Every substituted family followed by its substitutes and an empty
    // name, as last seen; and the number of times it was seen changed.
    QStringList substitutions;
    std::uint64_t substitutionChanges = 0;
};

// The counter of the current application object (made with its first call;
// gone with the application object).
QPointer<FontChangeCounter>& Counter()
{
    static QPointer<FontChangeCounter> counter;
    return counter;
}

// The substitutes of every family in `lowerFamilies` (lower case), in order.
QStringList SubstitutesOf(const QStringList& lowerFamilies)
{
    QStringList substitutes;
    for (const QString& family : lowerFamilies) substitutes += QFont::substitutes(family);
    return substitutes;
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

std::uint64_t FontsVersion()
{
    const std::uint64_t changes = FontChanges();
    FontChangeCounter* counter = Counter().data();
    if (!counter) return changes;
    QStringList substitutions;
    for (const QString& family : QFont::substitutions())
        substitutions << family << QFont::substitutes(family) << QString();
    if (substitutions != counter->substitutions) {
        counter->substitutions = std::move(substitutions);
        ++counter->substitutionChanges;
    }
    // Both counts only grow: their sum moves whenever either does.
    return changes + counter->substitutionChanges;
}

FontKey FontKey::Of(const QFont& made)
{
    FontKey key;
    key.fonts = FontChanges();
    key.font = made.resolve(QGuiApplication::font());
    // Nothing is left to the painter's own font: what it draws is this font.
    key.font.setResolveMask(QFont::AllPropertiesResolved);
    for (const QString& family : key.font.families()) key.lowerFamilies_ << family.toLower();
    key.substitutes = SubstitutesOf(key.lowerFamilies_);
    return key;
}

FontKey FontKey::Unshared() const
{
    FontKey copy = *this;
    // Resolving against anything copies the font's data: every attribute is
    // its own, so none is taken from the other.
    copy.font = font.resolve(QFont());
    return copy;
}

bool FontKey::Current() const { return fonts == FontChanges() && substitutes == SubstitutesOf(lowerFamilies_); }

std::size_t FontKeyHash::operator()(const FontKey& f) const noexcept
{
    return qHashMulti(0, f.font, f.fonts, f.substitutes);
}

std::size_t FontTextHash::operator()(const FontText& k) const noexcept
{
    return qHashMulti(0, k.font, k.text);
}
