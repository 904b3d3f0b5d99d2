#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

// Adds the carried fonts to the application's font database; true when all were.
bool addFonts(std::initializer_list<const char *> resources)
{
    bool added = true;
    for (const char *resource : resources)
        added = QFontDatabase::addApplicationFont(QString::fromLatin1(resource)) >= 0 && added;
    return added;
}

void registerStandIns()
{
    static const bool registered =
        addFonts({":/fonts/QuistelComic-Italic.otf", ":/fonts/QuistelSans-Bold.ttf"});
    Q_UNUSED(registered);
}

QString standInFor(const QString &family)
{
    if (family == u"Comic Sans MS"_s)
        return u"Quistel Comic"_s;
    if (family == u"Tahoma"_s)
        return u"Quistel Sans"_s;
    return {};
}

} // namespace

QFont withStandIns(QFont font)
{
    registerStandIns();
    // The installed families only: hasFamily() would also ask fontconfig to
    // resolve a missing name as an alias, which costs more than it tells.
    const QStringList installed = QFontDatabase::families();
    const QString defined = font.family();
    if (installed.contains(defined, Qt::CaseInsensitive))
        return font;
    if (const QString standIn = standInFor(defined); !standIn.isEmpty())
        font.setFamily(standIn);
    return font;
}

void registerFallbackFont()
{
    static const bool registered = addFonts({":/fonts/QuistelSans.ttf"});
    Q_UNUSED(registered);
}

} // namespace quistel
