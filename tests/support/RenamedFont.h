#pragma once
// A font family that Qt does not know, made known on demand: a copy of an
// installed DejaVu font with its family named anew.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <utility>

// A copy of one of the installed DejaVu fonts whose family is named anew
// (every "DejaVu" in its name table becomes `name`, six letters), so that a
// family Qt does not know becomes known when the copy is registered.
inline QString RenamedFontFile(const QTemporaryDir& dir, const QString& from, const char (&name)[7])
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return {};
    QByteArray font = in.readAll();
    const auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(font.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(font.constData() + at); };
    for (qsizetype table = 0; table < u16(4); ++table) {
        const qsizetype record = 12 + 16 * table;
        if (font.mid(record, 4) != "name") continue;
        const qsizetype begin = u32(record + 8), end = begin + u32(record + 12);
        QByteArray wide, newWide;
        for (int i = 0; i < 6; ++i) {
            wide.append('\0').append("DejaVu"[i]);
            newWide.append('\0').append(name[i]);
        }
        for (const auto& [old, renamed] : {std::pair{QByteArray("DejaVu"), QByteArray(name)}, std::pair{wide, newWide}})
            for (qsizetype at = font.indexOf(old, begin); at >= 0 && at < end; at = font.indexOf(old, at + 1))
                font.replace(at, renamed.size(), renamed);
    }
    const QString path = dir.filePath("renamed.ttf");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(font) != font.size()) return {};
    return path;
}

