<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>not found in %1 or on the system&apos;s library path</source>
        <extracomment>%1 lists the folders looked in.</extracomment>
        <translation>%1 にもシステムのライブラリ検索パスにも見つかりません</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the library&apos;s file name, %2 where it was looked for or found, %3 the system&apos;s reason.</extracomment>
        <translation>ダイジェスト ライブラリ「%1」(%2) を読み込めません: %3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; (%2) has no entry point &quot;%3&quot;: %4</source>
        <extracomment>%1 is the library&apos;s file name, %2 the file loaded, %3 the entry point&apos;s name, %4 the system&apos;s reason.</extracomment>
        <translation>ダイジェスト ライブラリ「%1」(%2) にエントリ ポイント「%3」がありません: %4</translation>
    </message>
</context>
<context>
    <name>EventGuard</name>
    <message>
        <source>Run-time error</source>
        <translation>実行時エラー</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <translation>ダイジェストを求めるテキスト</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <translation>MD5 ダイジェスト</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <translation>テキストの MD5 ダイジェスト (16 進数 32 桁)</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <translation>テキストの MD5 ダイジェストを表示します</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <translation>テキストが長すぎてダイジェスト ライブラリに渡せません: 変換後に 2 GiB を超えます。</translation>
    </message>
</context>
</TS>
