<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>Cannot load the digest library &quot;%1&quot;: the folder this program runs from is not known for sure (%2).</source>
        <extracomment>%1 is the library&apos;s file name, %2 the system&apos;s reason why the program&apos;s file cannot be found.</extracomment>
        <translation>نمی‌توان کتابخانهٔ چکیده «⁦%1⁩» را بارگذاری کرد: پوشه‌ای که این برنامه از آن اجرا می‌شود با اطمینان معلوم نیست (⁨%2⁩).</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; from %2: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it was looked for in, %3 why it cannot be loaded.</extracomment>
        <translation>نمی‌توان کتابخانهٔ چکیده «⁦%1⁩» را از ⁦%2⁩ بارگذاری کرد: ⁨%3⁩.</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 has no entry point &quot;%3&quot;.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 the entry point&apos;s name.</extracomment>
        <translation>کتابخانهٔ چکیده «⁦%1⁩» در ⁦%2⁩ نقطهٔ ورود «⁦%3⁩» را ندارد.</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which leads to no file</source>
        <extracomment>Why the library cannot be loaded. %1 is where the symbolic link points.</extracomment>
        <translation>پیوندی نمادین به «⁦%1⁩» است که به هیچ فایلی نمی‌رسد</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <extracomment>Why the library cannot be loaded.</extracomment>
        <translation>یک لولهٔ نام‌دار (FIFO) است، نه یک فایل عادی</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the library cannot be loaded: it is a socket or a device.</extracomment>
        <translation>یک فایل عادی نیست</translation>
    </message>
    <message>
        <source>it is built for another processor (%1) than this program (%2)</source>
        <extracomment>Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.</extracomment>
        <translation>برای پردازنده‌ای دیگر (⁦%1⁩) جز پردازندهٔ این برنامه (⁦%2⁩) ساخته شده است</translation>
    </message>
    <message>
        <source>it wrote nothing</source>
        <extracomment>Why the digest library gave no digest.</extracomment>
        <translation>چیزی ننوشت</translation>
    </message>
    <message>
        <source>its byte %1 of 32 is 0x%2, which is no hexadecimal digit</source>
        <extracomment>Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).</extracomment>
        <translation>بایت %1 از ۳۲ بایتی که نوشت ⁦0x%2⁩ است که رقمی در مبنای ۱۶ نیست</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 gave no digest: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 what is wrong with what it wrote.</extracomment>
        <translation>کتابخانهٔ چکیده «⁦%1⁩» در ⁦%2⁩ چکیده‌ای نداد: ⁨%3⁩.</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which is neither in its folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library that it needs.</extracomment>
        <translation>به «⁦%1⁩» نیاز دارد که نه در پوشهٔ خودش است و نه در پوشهٔ سیستم</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which needs &quot;%2&quot;, which is neither in their folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of a library which that one needs.</extracomment>
        <translation>به «⁦%1⁩» نیاز دارد که آن هم به «⁦%2⁩» نیاز دارد، و این یکی نه در پوشهٔ آن‌هاست و نه در پوشهٔ سیستم</translation>
    </message>
    <message>
        <source>it wrote only %1 of the 32 hexadecimal digits</source>
        <extracomment>Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.</extracomment>
        <translation>از ۳۲ رقم مبنای ۱۶ فقط %1 رقم را نوشت</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Run-time error</source>
        <extracomment>The title of the error box, which says why a Go or a paste failed.</extracomment>
        <translation>خطای زمان اجرا</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>The error box&apos;s text when a paste or Go fails for a reason the program cannot name.</extracomment>
        <translation>خطای ناشناخته‌ای رخ داد.</translation>
    </message>
    <message>
        <source>There is not enough memory for this text.</source>
        <extracomment>The error box&apos;s text when a paste or Go runs out of memory.</extracomment>
        <translation>حافظهٔ کافی برای این متن وجود ندارد.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>متن</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <extracomment>What a screen reader says of the input box after its name.</extracomment>
        <translation>متنی که چکیده‌اش محاسبه می‌شود</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <extracomment>What a screen reader calls the output box, which shows the text&apos;s MD5 digest.</extracomment>
        <translation>چکیدهٔ MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <extracomment>What a screen reader says of the output box after its name.</extracomment>
        <translation>چکیدهٔ MD5 متن، به صورت ۳۲ رقم در مبنای ۱۶</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <extracomment>What a screen reader says of the Go button after its name: what pressing it does.</extracomment>
        <translation>چکیدهٔ MD5 متن را نشان می‌دهد</translation>
    </message>
</context>
<context>
    <name>LibraryBytes</name>
    <message>
        <source>The text holds &quot;%1&quot; (%2), which the system&apos;s code page %3 cannot represent, so the digest library cannot be given it.</source>
        <extracomment>%1 is the character, %2 its code point (as U+00FC), %3 the number of the system&apos;s code page (as 932).</extracomment>
        <translation>متن شامل «⁦%1⁩» (⁦%2⁩) است که صفحهٔ کد ⁦%3⁩ سیستم نمی‌تواند آن را بازنمایی کند؛ بنابراین نمی‌توان متن را به کتابخانهٔ چکیده داد.</translation>
    </message>
    <message>
        <source>The system cannot convert the text to its code page %1.</source>
        <extracomment>%1 is the number of the system&apos;s code page (as 932).</extracomment>
        <translation>سیستم نمی‌تواند متن را به صفحهٔ کد ⁦%1⁩ خود تبدیل کند.</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <extracomment>The error box&apos;s text when the text, converted to the bytes the library takes, is over 2 GiB.</extracomment>
        <translation>متن برای کتابخانهٔ چکیده بیش از حد بلند است: پس از تبدیل از ۲ GiB بیشتر می‌شود.</translation>
    </message>
</context>
</TS>
