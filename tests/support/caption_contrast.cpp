// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// Reads a screenshot and prints, for each rectangle given, the contrast ratio
// between its face (the most common colour in it) and its ink (the colour in
// it that contrasts most with the face): how legible a caption drawn there is.
// Usage: caption_contrast IMAGE X,Y,W,H...

#include "contrast.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IMAGE X,Y,W,H...\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QStringList parts = QString::fromLatin1(argv[i]).split(u',');
        if (parts.size() != 4) {
            std::fprintf(stderr, "%s: not a rectangle: %s\n", argv[0], argv[i]);
            return 2;
        }
        const QRect area =
            QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()) &
            image.rect();
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb face = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                face = it.key();
            }
        }
        double best = 1.0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, quistel::contrastRatio(QColor(face), QColor(it.key())));
        std::printf("%.2f\n", best);
    }
    return 0;
}
