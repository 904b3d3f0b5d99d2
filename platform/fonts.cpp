#include "fonts.h"

#include <QStringList>

namespace quistel {

using namespace Qt::StringLiterals;

QFont withStandIns(QFont font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    const QString &defined = families.front();
    if (defined == u"Comic Sans MS"_s)
        families << u"Comic Neue"_s;
    else if (defined == u"Tahoma"_s)
        families << u"DejaVu Sans"_s; // its bold face carries Arabic
    font.setFamilies(families);
    return font;
}

} // namespace quistel
