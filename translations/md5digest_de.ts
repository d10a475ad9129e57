<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>not found in %1 or on the system&apos;s library path</source>
        <extracomment>%1 lists the folders looked in.</extracomment>
        <translation>nicht gefunden in %1 oder im Bibliothekssuchpfad des Systems</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the library&apos;s file name, %2 where it was looked for or found, %3 the system&apos;s reason.</extracomment>
        <translation>Die Prüfsummen-Bibliothek „%1“ (%2) lässt sich nicht laden: %3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; (%2) has no entry point &quot;%3&quot;: %4</source>
        <extracomment>%1 is the library&apos;s file name, %2 the file loaded, %3 the entry point&apos;s name, %4 the system&apos;s reason.</extracomment>
        <translation>Der Prüfsummen-Bibliothek „%1“ (%2) fehlt der Einsprungpunkt „%3“: %4</translation>
    </message>
</context>
<context>
    <name>EventGuard</name>
    <message>
        <source>Run-time error</source>
        <translation>Laufzeitfehler</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <translation>Der Text, dessen Prüfsumme gebildet wird</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <translation>MD5-Prüfsumme</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <translation>Die MD5-Prüfsumme des Textes, als 32 hexadezimale Ziffern</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <translation>Zeigt die MD5-Prüfsumme des Textes</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <translation>Der Text ist zu lang für die Prüfsummen-Bibliothek: umgewandelt über 2 GiB.</translation>
    </message>
</context>
</TS>
