<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>not found in %1 or on the system&apos;s library path</source>
        <extracomment>%1 lists the folders looked in.</extracomment>
        <translation>在 %1 和系统的库搜索路径中均未找到</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the library&apos;s file name, %2 where it was looked for or found, %3 the system&apos;s reason.</extracomment>
        <translation>无法加载摘要库“%1”（%2）：%3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; (%2) has no entry point &quot;%3&quot;: %4</source>
        <extracomment>%1 is the library&apos;s file name, %2 the file loaded, %3 the entry point&apos;s name, %4 the system&apos;s reason.</extracomment>
        <translation>摘要库“%1”（%2）没有入口点“%3”：%4</translation>
    </message>
</context>
<context>
    <name>EventGuard</name>
    <message>
        <source>Run-time error</source>
        <translation>运行时错误</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>文本</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <translation>要计算摘要的文本</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <translation>MD5 摘要</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <translation>文本的 MD5 摘要，以 32 位十六进制数字表示</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <translation>显示文本的 MD5 摘要</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <translation>文本太长，摘要库无法处理：转换后超过 2 GiB。</translation>
    </message>
</context>
</TS>
