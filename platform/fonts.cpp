// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QResource>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {
// QT_LOGGING_RULES="quistel.fonts.warning=false" silences it.
Q_LOGGING_CATEGORY(lcFonts, "quistel.fonts")

// A resource's bytes: where they lie in the program when stored
// uncompressed (no copy), else unpacked.
QByteArray resourceData(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

} // namespace

bool addApplicationFonts(const QStringList &resources)
{
    bool added = true;
    for (const QString &resource : resources) {
        if (const QByteArray data = resourceData(resource);
            data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0) {
            qCWarning(lcFonts,
                      "quistel: the carried font %s could not be added; an installed font draws "
                      "its text instead",
                      qPrintable(resource));
            added = false;
        }
    }
    return added;
}

void registerCarriedFonts()
{
    // Once: a failure is told once, not at every font the window sets.
    static const bool registered = addApplicationFonts(
        {u":/fonts/QuistelComic-Italic.ttf"_s, u":/fonts/QuistelSans-Bold.ttf"_s});
    Q_UNUSED(registered);
}

void registerFallbackFont()
{
    static const bool registered = addApplicationFonts({u":/fonts/QuistelSans.ttf"_s});
    Q_UNUSED(registered);
}

namespace {

QString standInFor(const QString &family)
{
    if (family == u"Comic Sans MS"_s)
        return u"Quistel Comic"_s;
    if (family == u"Tahoma"_s)
        return u"Quistel Sans"_s;
    return {};
}

} // namespace

QFont withStandIns(QFont font, const QStringList &installedFamilies)
{
    if (installedFamilies.contains(font.family(), Qt::CaseInsensitive))
        return font;
    if (const QString standIn = standInFor(font.family()); !standIn.isEmpty())
        font.setFamily(standIn);
    return font;
}

QFont withStandIns(const QFont &font)
{
    registerCarriedFonts();
    // The installed families only: hasFamily() would also ask fontconfig to
    // resolve a missing name as an alias, which costs more than it tells.
    return withStandIns(font, QFontDatabase::families());
}

ApplicationFontScope::ApplicationFontScope(const QFont &font) : m_saved(QGuiApplication::font())
{
    // QGuiApplication's, not QApplication's: that one would also drop the
    // desktop's fonts per kind of control and tell every control.
    QGuiApplication::setFont(font);
}

ApplicationFontScope::~ApplicationFontScope()
{
    QGuiApplication::setFont(m_saved);
}

void followDesktopFont()
{
    // What Qt takes as the application's font when none was set.
    QGuiApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

QFont withFamilyAsDrawn(QFont font)
{
    font.setFamily(QFontInfo(font).family());
    return font;
}

} // namespace quistel
