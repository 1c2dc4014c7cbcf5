#include "Fonts.h"

namespace {

bool IsSymbolFont(const String& name)
{
    return name.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// The symbol font's letters A … Z and a … z, in the Greek of its usual layout
// (C is chi, Q theta, V final sigma, J and j the script theta and phi).
constexpr char16_t kSymbolUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr char16_t kSymbolLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

}  // namespace

QString FontFamilyFor(const String& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0 || IsSymbolFont(trimmed))
        return QStringLiteral("DejaVu Sans");
    return trimmed;
}

String TextInFont(const String& name, const String& text)
{
    if (!IsSymbolFont(name)) return text;
    String mapped = text;
    for (QChar& c : mapped) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') c = QChar(kSymbolUpper[u - u'A']);
        else if (u >= u'a' && u <= u'z') c = QChar(kSymbolLower[u - u'a']);
    }
    return mapped;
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
