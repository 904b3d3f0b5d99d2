<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>آرگومان غیرمنتظره: «%1».</translation>
    </message>
    <message>
        <source>Usage: quistel [options]
Shows a random five-character code in large type; type it back and press OK
to learn whether it matches exactly, letter case included.

Options:
  -h, --help     Print this help and exit.
  -v, --version  Print the version and exit.

The toolkit&apos;s own options are taken too, among them -platform NAME,
-display NAME, -style NAME and -reverse.
</source>
        <translation>کاربرد: quistel [گزینه‌ها]
یک کد تصادفی پنج‌نویسه‌ای را درشت نشان می‌دهد؛ آن را دوباره بنویسید و «تأیید» را
بزنید تا بدانید که دقیقاً همان است یا نه، با حروف کوچک و بزرگش.

گزینه‌ها:
  -h, --help     این راهنما را چاپ می‌کند و پایان می‌یابد.
  -v, --version  نسخه را چاپ می‌کند و پایان می‌یابد.

گزینه‌های خود جعبه‌ابزار هم پذیرفته می‌شوند، از جمله ‎-platform نام،
‎-display نام، ‎-style نام و ‎-reverse.
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Code entry</source>
        <translation>ورودی کد</translation>
    </message>
    <message>
        <source>Case-sensitive</source>
        <translation>حساس به حروف کوچک و بزرگ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Change Code</source>
        <translation>تغییر کد</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>درباره...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>PlatformFailure</name>
    <message>
        <source>no Wayland compositor at &quot;%1&quot;</source>
        <translation>هیچ کامپوزیتور Wayland در «%1» نیست</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>نمایشگر X نیست (DISPLAY تنظیم نشده است)</translation>
    </message>
    <message>
        <source>cannot connect to X display &quot;%1&quot;%2</source>
        <translation>به نمایشگر X «%1» نمی‌توان وصل شد%2</translation>
    </message>
    <message>
        <source> (authorization refused)</source>
        <translation> (اجازه داده نشد)</translation>
    </message>
    <message>
        <source>quistel: there is no window platform &quot;%1&quot;</source>
        <translation>quistel: سکوی پنجره‌ای «%1» وجود ندارد</translation>
    </message>
    <message>
        <source>; choose one of: %1</source>
        <translation>؛ یکی از این‌ها را برگزینید: %1</translation>
    </message>
    <message>
        <source>quistel: cannot open a window: %1</source>
        <translation>quistel: پنجره‌ای باز نمی‌شود: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>دلیلی گفته نشد</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>. Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running one.</source>
        <translation>. آن را از یک نشست میزکار اجرا کنید، یا DISPLAY یا WAYLAND_DISPLAY را به نمایشگری که در حال اجراست تنظیم کنید.</translation>
    </message>
</context>
<context>
    <name>quistel::MainWindow</name>
    <message>
        <source>It&apos;s Correct!</source>
        <translation>درست است!</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>خوب</translation>
    </message>
    <message>
        <source>It isn&apos;t Correct!</source>
        <translation>درست نیست!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
</context>
</TS>
