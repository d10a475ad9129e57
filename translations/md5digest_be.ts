<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>Cannot load the digest library &quot;%1&quot;: the folder this program runs from is not known for sure (%2).</source>
        <extracomment>%1 is the library&apos;s file name, %2 the system&apos;s reason why the program&apos;s file cannot be found.</extracomment>
        <translation>Не ўдаецца загрузіць бібліятэку кантрольных сум «%1»: невядома напэўна, з якой папкі запушчана гэтая праграма (%2).</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; from %2: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it was looked for in, %3 why it cannot be loaded.</extracomment>
        <translation>Не ўдаецца загрузіць бібліятэку кантрольных сум «%1» з %2: %3.</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 has no entry point &quot;%3&quot;.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 the entry point&apos;s name.</extracomment>
        <translation>У бібліятэцы кантрольных сум «%1» (папка %2) няма кропкі ўваходу «%3».</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which leads to no file</source>
        <extracomment>Why the library cannot be loaded. %1 is where the symbolic link points.</extracomment>
        <translation>гэта сімвалічная спасылка на «%1», якая не вядзе ні да якога файла</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <extracomment>Why the library cannot be loaded.</extracomment>
        <translation>гэта іменаваны канал (FIFO), а не звычайны файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the library cannot be loaded: it is a socket or a device.</extracomment>
        <translation>гэта не звычайны файл</translation>
    </message>
    <message>
        <source>it is built for another processor (%1) than this program (%2)</source>
        <extracomment>Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.</extracomment>
        <translation>яна сабрана для іншага працэсара (%1), а не для працэсара гэтай праграмы (%2)</translation>
    </message>
    <message>
        <source>it wrote nothing</source>
        <extracomment>Why the digest library gave no digest.</extracomment>
        <translation>яна нічога не запісала</translation>
    </message>
    <message>
        <source>its byte %1 of 32 is 0x%2, which is no hexadecimal digit</source>
        <extracomment>Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).</extracomment>
        <translation>яе байт %1 з 32 роўны 0x%2, а гэта не шаснаццатковая лічба</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 gave no digest: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 what is wrong with what it wrote.</extracomment>
        <translation>Бібліятэка кантрольных сум «%1» (папка %2) не выдала кантрольнай сумы: %3.</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which is neither in its folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library that it needs.</extracomment>
        <translation>ёй патрэбны файл «%1», якога няма ні ў яе папцы, ні ў сістэмнай папцы</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which needs &quot;%2&quot;, which is neither in their folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of a library which that one needs.</extracomment>
        <translation>ёй патрэбны файл «%1», якому патрэбны файл «%2», якога няма ні ў іх папцы, ні ў сістэмнай папцы</translation>
    </message>
    <message>
        <source>it wrote only %1 of the 32 hexadecimal digits</source>
        <extracomment>Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.</extracomment>
        <translation>яна запісала толькі %1 з 32 шаснаццатковых лічбаў</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Run-time error</source>
        <extracomment>The title of the error box, which says why a Go or a paste failed.</extracomment>
        <translation>Памылка падчас выканання</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>The error box&apos;s text when a paste or Go fails for a reason the program cannot name.</extracomment>
        <translation>Адбылася невядомая памылка.</translation>
    </message>
    <message>
        <source>There is not enough memory for this text.</source>
        <extracomment>The error box&apos;s text when a paste or Go runs out of memory.</extracomment>
        <translation>Не хапае памяці для гэтага тэксту.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>Тэкст</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <extracomment>What a screen reader says of the input box after its name.</extracomment>
        <translation>Тэкст, кантрольная сума якога вылічваецца</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <extracomment>What a screen reader calls the output box, which shows the text&apos;s MD5 digest.</extracomment>
        <translation>Кантрольная сума MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <extracomment>What a screen reader says of the output box after its name.</extracomment>
        <translation>Кантрольная сума MD5 тэксту ў выглядзе 32 шаснаццатковых лічбаў</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <extracomment>What a screen reader says of the Go button after its name: what pressing it does.</extracomment>
        <translation>Паказвае кантрольную суму MD5 тэксту</translation>
    </message>
</context>
<context>
    <name>LibraryBytes</name>
    <message>
        <source>The text holds &quot;%1&quot; (%2), which the system&apos;s code page %3 cannot represent, so the digest library cannot be given it.</source>
        <extracomment>%1 is the character, %2 its code point (as U+00FC), %3 the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Тэкст змяшчае «%1» (%2): кодавая старонка сістэмы %3 не можа яго прадставіць, таму тэкст нельга перадаць бібліятэцы кантрольных сум.</translation>
    </message>
    <message>
        <source>The system cannot convert the text to its code page %1.</source>
        <extracomment>%1 is the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Сістэме не ўдаецца пераўтварыць тэкст у сваю кодавую старонку %1.</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <extracomment>The error box&apos;s text when the text, converted to the bytes the library takes, is over 2 GiB.</extracomment>
        <translation>Тэкст задоўгі для бібліятэкі кантрольных сум: пасля пераўтварэння ён перавышае 2 ГіБ.</translation>
    </message>
</context>
</TS>
