// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

#include "native_box.h"
#include "window_system.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <windows.h>

namespace quistel {

using namespace Qt::StringLiterals;

namespace {

// The system's own message-box icon, as Windows' boxes draw it. Qt takes
// the shell's stock icons instead, which some systems lack (Wine 8 gives
// its document icon for every one). The box keeps its icon kind, which
// screen readers and the alert sound go by.
void showSystemIcon(QMessageBox &box)
{
    const wchar_t *id = nullptr;
    switch (box.icon()) {
    case QMessageBox::Warning:
        id = IDI_WARNING;
        break;
    case QMessageBox::Information:
        id = IDI_INFORMATION;
        break;
    default:
        return;
    }
    auto *label = box.findChild<QLabel *>(u"qt_msgboxex_icon_label"_s);
    HICON icon = LoadIconW(nullptr, id);
    if (!label || !icon)
        return;
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QIcon systemIcon(QPixmap::fromImage(QImage::fromHICON(icon)));
    label->setPixmap(systemIcon.pixmap(QSize(size, size), box.devicePixelRatio()));
}

} // namespace

void nativeBoxLook(QMessageBox &box)
{
    showSystemIcon(box);
    if (box.layoutDirection() == Qt::RightToLeft) {
        // The title reads right to left, as the system's own boxes do. Not
        // the mirrored layout (WS_EX_LAYOUTRTL): it would mirror what Qt
        // draws inside the box too, which Qt has already laid out right to left.
        const auto window = reinterpret_cast<HWND>(nativeWindowId(box));
        SetWindowLongPtrW(window, GWL_EXSTYLE,
                          GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_RTLREADING);
    }
}

} // namespace quistel
