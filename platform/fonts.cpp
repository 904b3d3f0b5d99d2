#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

QStringList standInsFor(const QString &family)
{
    if (family == u"Comic Sans MS"_s)
        return {u"Comic Neue"_s};
    if (family == u"Tahoma"_s)
        return {u"DejaVu Sans"_s}; // its bold face carries Arabic
    return {};
}

} // namespace

QFont withStandIns(QFont font)
{
    // The installed families only: hasFamily() would also ask fontconfig to
    // resolve a missing name as an alias, which costs more than it tells.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString &family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    const QString defined = font.family();
    if (isInstalled(defined))
        return font;
    for (const QString &standIn : standInsFor(defined)) {
        if (isInstalled(standIn)) {
            font.setFamily(standIn);
            return font;
        }
    }
    return font; // nothing better installed: Qt's own fallback decides
}

} // namespace quistel
