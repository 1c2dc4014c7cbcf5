#include "Fonts.h"

QString FontFamilyFor(const String& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return trimmed;
}

QFont MakeFont(const String& name, Integer pixelSize, bool bold, bool italic, bool underline, bool smooth)
{
    QFont font(FontFamilyFor(name));
    // Qt refuses sizes beyond a few thousand pixels; nothing legible is larger.
    font.setPixelSize(pixelSize <= 0 ? kDefaultTextSize : (pixelSize > 4000 ? 4000 : pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Unhinted outlines give the same advances everywhere; grey-level smoothing
    // only, never coloured sub-pixel fringes.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(smooth ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias)
                                 : QFont::NoAntialias);
    return font;
}
