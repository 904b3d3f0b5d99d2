// Hands control to Qt with the one window as the start-up window.

#include "main_window.h"
#include "message_box.h"
#include "random_source.h"
#include "time_of_day_clock.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a reachable display Qt's platform plugin aborts with advice to
// reinstall; say what is really wrong instead.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const auto isSet = [](const char *name) {
        const char *value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The window icon from raw RGBA pixels: decoding a PNG would first make Qt
// scan its image-format plugins, a cost the program otherwise never pays.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QFile file(QStringLiteral(":/icons/quistel-%1.rgba").arg(size));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != static_cast<qsizetype>(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("quistel: no display found; run it on a desktop, or without one: "
                   "xvfb-run quistel\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quistel"));
    QApplication::setApplicationVersion(QStringLiteral(QUISTEL_DISPLAY_VERSION));
    // Lets Wayland compositors and docks match the window to its .desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUISTEL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());

    quistel::TimeOfDayClock clock;
    quistel::SplitMixRandom random;
    quistel::ModalMessageBoxes messageBoxes;
    quistel::MainWindow window({clock, random, messageBoxes});
    window.show();
    return QApplication::exec();
}
