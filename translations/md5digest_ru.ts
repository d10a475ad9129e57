<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>not found in %1 or on the system&apos;s library path</source>
        <extracomment>%1 lists the folders looked in.</extracomment>
        <translation>не найдена ни в %1, ни в системном пути поиска библиотек</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the library&apos;s file name, %2 where it was looked for or found, %3 the system&apos;s reason.</extracomment>
        <translation>Не удаётся загрузить библиотеку хеширования «%1» (%2): %3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; (%2) has no entry point &quot;%3&quot;: %4</source>
        <extracomment>%1 is the library&apos;s file name, %2 the file loaded, %3 the entry point&apos;s name, %4 the system&apos;s reason.</extracomment>
        <translation>В библиотеке хеширования «%1» (%2) нет точки входа «%3»: %4</translation>
    </message>
</context>
<context>
    <name>EventGuard</name>
    <message>
        <source>Run-time error</source>
        <translation>Ошибка выполнения</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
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
        <translation>Текст, хеш которого вычисляется</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <translation>Хеш MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <translation>Хеш MD5 текста в виде 32 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <translation>Показывает хеш MD5 текста</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <translation>Текст слишком длинный для библиотеки хеширования: после преобразования больше 2 ГиБ.</translation>
    </message>
</context>
</TS>
