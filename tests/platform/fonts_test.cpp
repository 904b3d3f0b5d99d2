// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Which family the window asks for, and what a font that cannot be added says.

#include "fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <gtest/gtest.h>

namespace quistel {
namespace {

using namespace Qt::StringLiterals;

TEST(StandIns, OnlyWhereTheDefinedFamilyIsMissing)
{
    const struct
    {
        const char *name;
        QString family;
        QStringList installed;
        QString asked;
    } rows[] = {
        {"Comic Sans MS missing", u"Comic Sans MS"_s, {u"DejaVu Sans"_s}, u"Quistel Comic"_s},
        {"Tahoma missing", u"Tahoma"_s, {u"DejaVu Sans"_s}, u"Quistel Sans"_s},
        {"Comic Sans MS installed", u"Comic Sans MS"_s, {u"Comic Sans MS"_s}, u"Comic Sans MS"_s},
        {"Tahoma installed, named in another case", u"Tahoma"_s, {u"tahoma"_s}, u"Tahoma"_s},
        {"another family is left alone", u"DejaVu Sans"_s, {}, u"DejaVu Sans"_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QFont font(row.family, 8);
        font.setBold(true);
        const QFont chosen = withStandIns(font, row.installed);
        EXPECT_EQ(chosen.family(), row.asked);
        EXPECT_TRUE(chosen.bold()) << "only the family changes";
    }
}

TEST(StandIns, TheCarriedFontsAreRegistered)
{
    registerCarriedFonts();
    registerFallbackFont();
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(u"Quistel Comic"_s));
    EXPECT_TRUE(families.contains(u"Quistel Sans"_s));
    EXPECT_TRUE(QFontDatabase::styles(u"Quistel Sans"_s).contains(u"Bold"_s));
}

// Stored as they are, the fonts are read where they lie: unpacking them
// cost start-up a third of a mebibyte of memory and a copy of each.
TEST(StandIns, TheCarriedFontsAreStoredUncompressed)
{
    for (const char *path : {":/fonts/QuistelComic-Italic.ttf", ":/fonts/QuistelSans-Bold.ttf",
                             ":/fonts/QuistelSans.ttf"}) {
        SCOPED_TRACE(path);
        const QResource resource(QString::fromLatin1(path));
        ASSERT_TRUE(resource.isValid());
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    }
}

QStringList warnings;
QStringList categories;
void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg) {
        warnings << text;
        categories << QString::fromUtf8(context.category);
    }
}

TEST(StandIns, AFontThatCannotBeAddedIsNamedInAWarning)
{
    warnings.clear();
    categories.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const bool added = addApplicationFonts({u":/fonts/QuistelSans.ttf"_s, u":/fonts/nosuch.ttf"_s});
    qInstallMessageHandler(previous);
    EXPECT_FALSE(added);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(u":/fonts/nosuch.ttf"_s))
        << warnings.first().toStdString();
    // Its own category, which users can filter with QT_LOGGING_RULES.
    EXPECT_EQ(categories.first(), u"quistel.fonts"_s);
}

} // namespace
} // namespace quistel
