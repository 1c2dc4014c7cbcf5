// orvex-resgen: writes the application's resources into a folder.
//
//   orvex-resgen OUTPUT_FOLDER [OUTLINE_FILE]
//
// It writes OUTPUT_FOLDER/pictures/<n>.png, text/168.txt, cursors/168.png,
// cursors/168.hotspot and resources.qrc. OUTLINE_FILE is the lon/lat outline of
// Australia for picture 180 (default: australia-outline.txt beside the sources).

#include "resgen.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// A null image counts as a failure too, so it is reported and leaves no file behind. The format is
// named outright, so the path's suffix has no say in it.
bool writeImage(const QImage& image, const QString& path) {
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "orvex-resgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The text goes out as UTF-8 and the file is opened without the Text flag, so "\n" stays one byte
// on every platform.
bool writeText(const QString& text, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "orvex-resgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // write() returns -1 on an error, which never equals a size, so this comparison catches both a
    // failed and a short write.
    return file.write(bytes) == bytes.size();
}

// The resource file: every resource under the prefix /orvex, named by kind
// and number, so that a picture is read as ":/orvex/picture/169".
QString resourceList(const std::vector<int>& pictures) {
    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/orvex\">\n";
    // The paths are relative to resources.qrc, which main puts beside the pictures folder. They
    // must match the names main writes: 171 gives the alias picture/171 for pictures/171.png.
    for (int n : pictures)
        out << "    <file alias=\"picture/" << n << "\">pictures/" << n << ".png</file>\n";
    out << "    <file alias=\"text/168\">text/168.txt</file>\n";
    out << "    <file alias=\"cursor/168\">cursors/168.png</file>\n";
    out << "    <file alias=\"cursor/168.hotspot\">cursors/168.hotspot</file>\n";
    out << "  </qresource>\n</RCC>\n";
    out.flush();
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // Only pictures are drawn: no window system is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Counted after the application object exists, because Qt takes the options it recognises,
    // such as -platform, out of argc and argv. Wrong usage exits with 2, any later failure with 1.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: orvex-resgen OUTPUT_FOLDER [OUTLINE_FILE]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString outline = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(ORVEX_RESGEN_OUTLINE);
    // mkpath also creates missing parents, so OUTPUT_FOLDER need not exist, and it succeeds on a
    // folder that is already there.
    for (const char* sub : {"pictures", "text", "cursors"}) {
        if (!out.mkpath(QString::fromLatin1(sub))) {
            std::fprintf(stderr, "orvex-resgen: cannot make %s/%s\n", qPrintable(out.path()), sub);
            return 1;
        }
    }

    QString error;
    // The map depends on an input file, so it is drawn first: a bad outline ends the run before
    // any file is written.
    const QImage map = resgen::australiaMap(outline, &error);
    if (map.isNull()) {
        std::fprintf(stderr, "orvex-resgen: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<std::pair<int, QImage>> pictures;
    pictures.emplace_back(168, resgen::personPicture());
    pictures.emplace_back(169, resgen::badgePicture());
    for (int n = 1; n <= 7; ++n)
        pictures.emplace_back(170 + n, resgen::facePicture(n));
    pictures.emplace_back(178, resgen::brightAircraft());
    pictures.emplace_back(179, resgen::blueAircraft());
    pictures.emplace_back(180, map);

    bool ok = true;
    std::vector<int> numbers;
    for (const auto& [n, image] : pictures) {
        // The write stands to the left of && so that it runs even after an earlier failure. The
        // other way round, one failure would skip every later file.
        ok = writeImage(image, out.filePath(QStringLiteral("pictures/%1.png").arg(n))) && ok;
        numbers.push_back(n);
    }

    // linkCursor fills this in, so it must run before the hotspot file is written; a tip at x 5, y
    // 2 is stored as "5 2".
    QPoint hotSpot;
    const QImage cursor = resgen::linkCursor(&hotSpot);
    ok = writeImage(cursor, out.filePath(QStringLiteral("cursors/168.png"))) && ok;
    ok = writeText(QStringLiteral("%1 %2\n").arg(hotSpot.x()).arg(hotSpot.y()),
                   out.filePath(QStringLiteral("cursors/168.hotspot"))) && ok;

    ok = writeText(resgen::sharePrices(), out.filePath(QStringLiteral("text/168.txt"))) && ok;
    ok = writeText(resourceList(numbers), out.filePath(QStringLiteral("resources.qrc"))) && ok;
    return ok ? 0 : 1;
}
