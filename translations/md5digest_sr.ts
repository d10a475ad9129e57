<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>Cannot load the digest library &quot;%1&quot;: the folder this program runs from is not known for sure (%2).</source>
        <extracomment>%1 is the library&apos;s file name, %2 the system&apos;s reason why the program&apos;s file cannot be found.</extracomment>
        <translation>Није могуће учитати библиотеку суме провере „%1“: не зна се поуздано из које се фасцикле овај програм покреће (%2).</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; from %2: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it was looked for in, %3 why it cannot be loaded.</extracomment>
        <translation>Није могуће учитати библиотеку суме провере „%1“ из %2: %3.</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 has no entry point &quot;%3&quot;.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 the entry point&apos;s name.</extracomment>
        <translation>Библиотека суме провере „%1“ у %2 нема улазну тачку „%3“.</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which leads to no file</source>
        <extracomment>Why the library cannot be loaded. %1 is where the symbolic link points.</extracomment>
        <translation>то је симболичка веза ка „%1“ која не води ни до једне датотеке</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <extracomment>Why the library cannot be loaded.</extracomment>
        <translation>то је именована цев (FIFO), а не обична датотека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the library cannot be loaded: it is a socket or a device.</extracomment>
        <translation>то није обична датотека</translation>
    </message>
    <message>
        <source>it is built for another processor (%1) than this program (%2)</source>
        <extracomment>Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.</extracomment>
        <translation>изграђена је за други процесор (%1), а не за процесор овог програма (%2)</translation>
    </message>
    <message>
        <source>it wrote nothing</source>
        <extracomment>Why the digest library gave no digest.</extracomment>
        <translation>није записала ништа</translation>
    </message>
    <message>
        <source>its byte %1 of 32 is 0x%2, which is no hexadecimal digit</source>
        <extracomment>Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).</extracomment>
        <translation>њен бајт %1 од 32 је 0x%2, што није хексадецимална цифра</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 gave no digest: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 what is wrong with what it wrote.</extracomment>
        <translation>Библиотека суме провере „%1“ у %2 није дала суму провере: %3.</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which is neither in its folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library that it needs.</extracomment>
        <translation>потребан јој је „%1“, који није ни у њеној фасцикли ни у системској фасцикли</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which needs &quot;%2&quot;, which is neither in their folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of a library which that one needs.</extracomment>
        <translation>потребан јој је „%1“, коме је потребан „%2“, који није ни у њиховој фасцикли ни у системској фасцикли</translation>
    </message>
    <message>
        <source>it wrote only %1 of the 32 hexadecimal digits</source>
        <extracomment>Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.</extracomment>
        <translation>записала је само %1 од 32 хексадецималне цифре</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Run-time error</source>
        <extracomment>The title of the error box, which says why a Go or a paste failed.</extracomment>
        <translation>Грешка при извршавању</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>The error box&apos;s text when a paste or Go fails for a reason the program cannot name.</extracomment>
        <translation>Дошло је до непознате грешке.</translation>
    </message>
    <message>
        <source>There is not enough memory for this text.</source>
        <extracomment>The error box&apos;s text when a paste or Go runs out of memory.</extracomment>
        <translation>Нема довољно меморије за овај текст.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <extracomment>What a screen reader says of the input box after its name.</extracomment>
        <translation>Текст чија се сума провере израчунава</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <extracomment>What a screen reader calls the output box, which shows the text&apos;s MD5 digest.</extracomment>
        <translation>MD5 сума провере</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <extracomment>What a screen reader says of the output box after its name.</extracomment>
        <translation>MD5 сума провере текста, као 32 хексадецималне цифре</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <extracomment>What a screen reader says of the Go button after its name: what pressing it does.</extracomment>
        <translation>Приказује MD5 суму провере текста</translation>
    </message>
</context>
<context>
    <name>LibraryBytes</name>
    <message>
        <source>The text holds &quot;%1&quot; (%2), which the system&apos;s code page %3 cannot represent, so the digest library cannot be given it.</source>
        <extracomment>%1 is the character, %2 its code point (as U+00FC), %3 the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Текст садржи знак „%1“ (%2) који кодна страница %3 система не може да представи, па се текст не може предати библиотеци суме провере.</translation>
    </message>
    <message>
        <source>The system cannot convert the text to its code page %1.</source>
        <extracomment>%1 is the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Систем не може да претвори текст у своју кодну страницу %1.</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <extracomment>The error box&apos;s text when the text, converted to the bytes the library takes, is over 2 GiB.</extracomment>
        <translation>Текст је предугачак за библиотеку суме провере: после претварања премашује 2 GiB.</translation>
    </message>
</context>
</TS>
