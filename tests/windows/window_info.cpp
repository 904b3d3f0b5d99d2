// SPDX-FileCopyrightText: 2026 The quistel team
// SPDX-License-Identifier: MIT

// For the tests under Wine: waits up to 30 s for a visible top-level window
// with the given title, then prints what the window system knows of it, a
// line each: its styles, its extended styles, its client size, and its
// owner's title.
// Usage: window_info.exe TITLE

#include <cstdio>
#include <cwchar>
#include <string>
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
    if (IsWindowVisible(window) && std::wcscmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fputs("usage: window_info TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1], nullptr};
    for (int i = 0; i < 300 && !search.found; ++i) {
        EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(100);
    }
    if (!search.found) {
        std::fputs("no such window\n", stderr);
        return 1;
    }
    RECT client{};
    GetClientRect(search.found, &client);
    wchar_t owner[512] = {};
    if (HWND ownerWindow = GetWindow(search.found, GW_OWNER))
        GetWindowTextW(ownerWindow, owner, 512);
    std::printf("style 0x%08lx\n",
                static_cast<unsigned long>(GetWindowLongPtrW(search.found, GWL_STYLE)));
    std::printf("exstyle 0x%08lx\n",
                static_cast<unsigned long>(GetWindowLongPtrW(search.found, GWL_EXSTYLE)));
    std::printf("client %ldx%ld\n", client.right - client.left, client.bottom - client.top);
    std::printf("owner %s\n", utf8(owner).c_str());
    return 0;
}
