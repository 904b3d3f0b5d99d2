// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// For the tests under Wine: what a visible top-level window with the given
// title is, and what it shows on the screen. Waits up to 30 s for the window.
// A TITLE ending in * stands for every title that starts with the rest
// (an installer's pages add to its title).
//
//   window_probe info TITLE  what the window system knows of it, a line
//                            each: styles, extended styles, client size,
//                            frame (left top right bottom, on the screen),
//                            its screen's work area (the same), owner's title
//   window_probe code TITLE  the code in its code display, read off the screen
//   window_probe icon TITLE  which standard message-box icon it shows:
//                            information, warning, critical, question or none
//   window_probe texts TITLE the texts of its visible controls, a line each
//                            (a dialog's message and buttons, say)
//   window_probe close TITLE asks it to close, as its close box does
//   window_probe fonts -     the face each control of a window built here
//                            is drawn in, a line each: name, family
//
// The code is read the way a user reads it, from the pixels on the screen:
// a window built here (never shown) draws each character of the alphabet in
// its own code display, the glyphs on the screen are matched against those,
// and the read is confirmed by drawing the whole code read and comparing it
// with the screen. The running program is only looked at, never asked.

#include "main_window.h"
#include "message_box.h"
#include "random_source.h"
#include "time_of_day_clock.h"
#include "verification_code.h"

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStyle>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct Search
{
    const wchar_t *title;
    HWND found;
};

BOOL CALLBACK visit(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    // A title ending in * matches every title that starts so.
    const std::size_t length = std::wcslen(search->title);
    const bool matches = length > 0 && search->title[length - 1] == L'*'
                             ? std::wcsncmp(title, search->title, length - 1) == 0
                             : std::wcscmp(title, search->title) == 0;
    if (IsWindowVisible(window) && matches) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND findWindow(const wchar_t *title)
{
    Search search{title, nullptr};
    for (int i = 0; i < 300 && !search.found; ++i) {
        EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(100);
    }
    return search.found;
}

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

int printInfo(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    wchar_t owner[512] = {};
    if (HWND ownerWindow = GetWindow(window, GW_OWNER))
        GetWindowTextW(ownerWindow, owner, 512);
    std::printf("style 0x%08lx\n",
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)));
    std::printf("exstyle 0x%08lx\n",
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    std::printf("client %ldx%ld\n", client.right - client.left, client.bottom - client.top);
    RECT frame{};
    GetWindowRect(window, &frame);
    std::printf("frame %ld %ld %ld %ld\n", frame.left, frame.top, frame.right, frame.bottom);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    std::printf("workarea %ld %ld %ld %ld\n", work.left, work.top, work.right, work.bottom);
    std::printf("owner %s\n", utf8(owner).c_str());
    return EXIT_SUCCESS;
}

BOOL CALLBACK printText(HWND control, LPARAM)
{
    wchar_t text[1024] = {};
    if (IsWindowVisible(control) && GetWindowTextW(control, text, 1024) > 0)
        std::printf("%s\n", utf8(text).c_str());
    return TRUE;
}

int printTexts(HWND window)
{
    EnumChildWindows(window, printText, 0);
    return EXIT_SUCCESS;
}

// The window's client area as the screen shows it.
QImage grabClient(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    SelectObject(memory, previous);
    QImage image = QImage::fromHBITMAP(bitmap).convertToFormat(QImage::Format_RGB32);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

// The client area once it has settled: a window just shown may not be fully
// drawn yet, so two grabs a moment apart must agree (waits up to 5 s).
QImage settledClient(HWND window)
{
    QImage image = grabClient(window);
    for (int i = 0; i < 25; ++i) {
        Sleep(200);
        QImage again = grabClient(window);
        if (again == image)
            break;
        image = std::move(again);
    }
    return image;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Sum of the channel distances of two equally tall images, the second put
// at column offset `shift` over the first; outside either, the background.
long long difference(const QImage &a, const QImage &b, int shift, QRgb background)
{
    const int left = std::min(0, shift);
    const int right = std::max(a.width(), b.width() + shift);
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = left; x < right; ++x) {
            const QRgb pa = x >= 0 && x < a.width() ? a.pixel(x, y) : background;
            const int bx = x - shift;
            const QRgb pb = bx >= 0 && bx < b.width() ? b.pixel(bx, y) : background;
            sum += channelDistance(pa, pb);
        }
    return sum;
}

// Pixels this far from the background are ink; fainter edges of
// anti-aliased glyphs are left out of where a glyph begins and ends.
constexpr int kInk = 48;
// Columns without ink inside one glyph are fewer than this; between two
// glyphs of the spaced code there are more.
constexpr int kGlyphGap = 5;

// The column ranges [first, last] of the glyphs in a line of text.
std::vector<std::pair<int, int>> glyphColumns(const QImage &line, QRgb background)
{
    std::vector<std::pair<int, int>> glyphs;
    int gap = kGlyphGap;
    for (int x = 0; x < line.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < line.height() && !ink; ++y)
            ink = channelDistance(line.pixel(x, y), background) > kInk;
        if (!ink) {
            ++gap;
            continue;
        }
        if (gap >= kGlyphGap || glyphs.empty())
            glyphs.emplace_back(x, x);
        glyphs.back().second = x;
        gap = 0;
    }
    return glyphs;
}

QImage columns(const QImage &line, std::pair<int, int> range)
{
    return line.copy(range.first, 0, range.second - range.first + 1, line.height());
}

// Reads the code off the screen with the program's own code display as the
// reference for how each character looks.
class CodeReader
{
public:
    CodeReader()
        : m_window({m_clock, m_random, m_boxes}),
          m_display(m_window.findChild<QLabel *>(QStringLiteral("Label1"))),
          m_alphabet(m_window.findChild<QLabel *>(QStringLiteral("Label2"))->text()),
          m_background(m_display->palette().color(m_display->backgroundRole()).rgb())
    {
        drawReferences();
    }

    int read(HWND window)
    {
        const QImage screen = line(settledClient(window).copy(m_display->geometry()));
        const auto glyphs = glyphColumns(screen, m_background);
        if (glyphs.size() != static_cast<std::size_t>(quistel::kCodeLength)) {
            std::fprintf(stderr, "%zu glyphs on the screen, not %d\n", glyphs.size(),
                         quistel::kCodeLength);
            return EXIT_FAILURE;
        }
        QStringList characters;
        for (const auto &glyph : glyphs)
            characters << closestCharacter(columns(screen, glyph));

        // The whole code drawn here must look as the screen shows it.
        const QImage drawn = draw(
            characters.join(QString::fromStdU16String(std::u16string(quistel::kDisplaySeparator))));
        int differing = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                differing += screen.pixel(x, y) != drawn.pixel(x, y);
        const QByteArray text = characters.join(QString()).toUtf8();
        const QByteArray family = QFontInfo(m_display->font()).family().toUtf8();
        std::fprintf(stderr, "read %s: %d pixels differ from the code drawn here in %s\n",
                     text.constData(), differing, family.constData());
        if (differing > 0)
            return EXIT_FAILURE;
        std::printf("%s\n", text.constData());
        return EXIT_SUCCESS;
    }

private:
    // The display's inside, without its frame.
    QImage line(const QImage &display) const
    {
        return display.copy(m_display->contentsRect()).convertToFormat(QImage::Format_RGB32);
    }

    QImage draw(const QString &text)
    {
        m_display->setText(text);
        return line(m_display->grab().toImage());
    }

    // Each character of the alphabet as the display draws it alone, cut to its ink.
    void drawReferences()
    {
        for (const QChar character : m_alphabet) {
            const QImage drawn = draw(character);
            const auto ink = glyphColumns(drawn, m_background);
            if (!ink.empty())
                m_references.push_back(
                    {character, columns(drawn, {ink.front().first, ink.back().second})});
        }
    }

    QChar closestCharacter(const QImage &glyph) const
    {
        QChar best;
        long long bestDifference = -1;
        for (const auto &[character, reference] : m_references)
            for (int shift = -1; shift <= 1; ++shift) {
                const long long d = difference(glyph, reference, shift, m_background);
                if (bestDifference < 0 || d < bestDifference) {
                    bestDifference = d;
                    best = character;
                }
            }
        return best;
    }

    quistel::TimeOfDayClock m_clock;
    quistel::SplitMixRandom m_random;
    quistel::ModalMessageBoxes m_boxes;
    quistel::MainWindow m_window;
    QLabel *m_display;
    QString m_alphabet;
    QRgb m_background;
    std::vector<std::pair<QChar, QImage>> m_references;
};

int printFonts()
{
    quistel::TimeOfDayClock clock;
    quistel::SplitMixRandom random;
    quistel::ModalMessageBoxes boxes;
    quistel::MainWindow window({clock, random, boxes});
    std::printf("(application) %s, asked for %s\n",
                qPrintable(QFontInfo(QApplication::font()).family()),
                qPrintable(QApplication::font().family()));
    for (QWidget *control : window.findChildren<QWidget *>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
            std::printf("%s %s\n", qPrintable(control->objectName()),
                        qPrintable(QFontInfo(control->font()).family()));
    return EXIT_SUCCESS;
}

// Where the image holds the icon drawn over the background, its mean
// channel distance there; the smallest over all places.
double bestMatch(const QImage &image, const QImage &icon)
{
    double best = 255;
    const long long pixels = static_cast<long long>(icon.width()) * icon.height();
    for (int top = 0; top + icon.height() <= image.height(); ++top)
        for (int left = 0; left + icon.width() <= image.width(); ++left) {
            long long sum = 0;
            const long long limit = static_cast<long long>(best * static_cast<double>(pixels));
            for (int y = 0; y < icon.height() && sum <= limit; ++y)
                for (int x = 0; x < icon.width(); ++x)
                    sum += channelDistance(image.pixel(left + x, top + y), icon.pixel(x, y));
            best = std::min(best, static_cast<double>(sum) / static_cast<double>(pixels));
        }
    return best;
}

int printIcon(HWND window)
{
    const QImage box = settledClient(window);
    const QRgb background = box.pixel(0, 0);
    // The system's own icons, as its message boxes show them.
    const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const std::pair<const char *, const wchar_t *> icons[] = {
        {"information", IDI_INFORMATION},
        {"warning", IDI_WARNING},
        {"critical", IDI_ERROR},
        {"question", IDI_QUESTION},
    };
    const char *shown = "none";
    double closest = 255;
    for (const auto &[name, id] : icons) {
        const QIcon system(QPixmap::fromImage(QImage::fromHICON(LoadIconW(nullptr, id))));
        QImage icon(size, size, QImage::Format_RGB32);
        icon.fill(background);
        {
            QPainter painter(&icon);
            painter.drawPixmap(0, 0, system.pixmap(size));
        }
        const double match = bestMatch(box, icon);
        std::fprintf(stderr, "%s: %.1f\n", name, match);
        // Exactly the same pixels, give or take a rounding.
        if (match < 2 && match < closest) {
            closest = match;
            shown = name;
        }
    }
    std::printf("%s\n", shown);
    return EXIT_SUCCESS;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        std::fputs("usage: window_probe info|code|icon|texts|close TITLE, or fonts -\n", stderr);
        return 2;
    }
    const std::wstring what = argv[1];
    if (what == L"fonts") {
        int qtArgc = 1;
        char name[] = "window_probe";
        char *qtArgv[] = {name, nullptr};
        QApplication app(qtArgc, qtArgv);
        return printFonts();
    }
    HWND window = findWindow(argv[2]);
    if (!window) {
        std::fputs("no such window\n", stderr);
        return EXIT_FAILURE;
    }
    if (what == L"info")
        return printInfo(window);
    if (what == L"texts")
        return printTexts(window);
    if (what == L"close")
        return PostMessageW(window, WM_CLOSE, 0, 0) ? EXIT_SUCCESS : EXIT_FAILURE;
    int qtArgc = 1;
    char name[] = "window_probe";
    char *qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    if (what == L"code")
        return CodeReader().read(window);
    if (what == L"icon")
        return printIcon(window);
    std::fputs("usage: window_probe info|code|icon|texts|close TITLE, or fonts -\n", stderr);
    return 2;
}
