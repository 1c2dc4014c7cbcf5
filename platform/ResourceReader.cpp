/*
 * Builds pictures, texts and cursors from files whose path is made of the prefix, a kind and the
 * number, and keeps the reader in use in one process-wide slot. A file that cannot be opened or
 * decoded gives nil or an empty text.
 */
#include "ResourceReader.h"

#include "Numeric.h"
#include "Text.h"

#include <QFile>
#include <QImage>

Ref<Picture> QtResourceReader::GetPicture(Integer number)
{
    const QImage image(prefix_ + QStringLiteral("/picture/") + QString::number(number));
    if (image.isNull()) return nullptr;
    return PictureFromImage(image);
}

String QtResourceReader::GetText(const String& type, Integer number)
{
    if (!SameText(type, QStringLiteral("TEXT"))) return {};
    QFile file(prefix_ + QStringLiteral("/text/") + QString::number(number));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

Ref<MouseCursor> QtResourceReader::GetCursor(Integer number)
{
    const String path = prefix_ + QStringLiteral("/cursor/") + QString::number(number);
    const QImage image(path);
    if (image.isNull()) return nullptr;
    // Without a hotspot file the hot spot stays at the top-left corner.
    Integer hotX = 0, hotY = 0;
    QFile spot(path + QStringLiteral(".hotspot"));
    if (spot.open(QIODevice::ReadOnly)) {
        // Trims the line end and squeezes runs of spaces to one, so that " 5   7" becomes "5 7"
        // and splits into 5 and 7.
        const String line = QString::fromUtf8(spot.readLine()).simplified();
        hotX = toInt(Val(NthField(line, QStringLiteral(" "), 1)));
        hotY = toInt(Val(NthField(line, QStringLiteral(" "), 2)));
    }
    // White is see-through in a cursor picture.
    const Ref<Picture> picture = PictureFromImage(image);
    picture->SetTransparent(1);
    return New<MouseCursor>(picture, hotX, hotY);
}

namespace {
std::shared_ptr<ResourceReader>& Current()
{
    static std::shared_ptr<ResourceReader> reader = std::make_shared<QtResourceReader>();
    return reader;
}
}  // namespace

std::shared_ptr<ResourceReader> SetResourceReader(std::shared_ptr<ResourceReader> reader)
{
    auto old = Current();
    Current() = reader ? std::move(reader) : std::make_shared<QtResourceReader>();
    return old;
}

// The Ref shares ownership, so a caller's reader stays alive after a replacement.
Ref<ResourceReader> Resources() { return Ref<ResourceReader>(Current()); }
