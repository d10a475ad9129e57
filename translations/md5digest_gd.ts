<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>Cannot load the digest library &quot;%1&quot;: the folder this program runs from is not known for sure (%2).</source>
        <extracomment>%1 is the library&apos;s file name, %2 the system&apos;s reason why the program&apos;s file cannot be found.</extracomment>
        <translation>Cha b’ urrainn dhuinn leabharlann a’ gheàrr-chunntais “%1” a luchdadh: chan eil fios cinnteach againn dè am pasgan às a bheil am prògram seo a’ ruith (%2).</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; from %2: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it was looked for in, %3 why it cannot be loaded.</extracomment>
        <translation>Cha b’ urrainn dhuinn leabharlann a’ gheàrr-chunntais “%1” a luchdadh à %2: %3.</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 has no entry point &quot;%3&quot;.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 the entry point&apos;s name.</extracomment>
        <translation>Chan eil puing-inntrigidh “%3” aig leabharlann a’ gheàrr-chunntais “%1” ann an %2.</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which leads to no file</source>
        <extracomment>Why the library cannot be loaded. %1 is where the symbolic link points.</extracomment>
        <translation>’s e ceangal samhlachail gu “%1” a th’ ann nach eil a’ leantainn gu faidhle sam bith</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <extracomment>Why the library cannot be loaded.</extracomment>
        <translation>’s e pìob ainmichte (FIFO) a th’ ann, chan e faidhle àbhaisteach</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the library cannot be loaded: it is a socket or a device.</extracomment>
        <translation>chan e faidhle àbhaisteach a th’ ann</translation>
    </message>
    <message>
        <source>it is built for another processor (%1) than this program (%2)</source>
        <extracomment>Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.</extracomment>
        <translation>chaidh a togail airson pròiseasar eile (%1), chan ann airson pròiseasar a’ phrògraim seo (%2)</translation>
    </message>
    <message>
        <source>it wrote nothing</source>
        <extracomment>Why the digest library gave no digest.</extracomment>
        <translation>cha do sgrìobh i dad</translation>
    </message>
    <message>
        <source>its byte %1 of 32 is 0x%2, which is no hexadecimal digit</source>
        <extracomment>Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).</extracomment>
        <translation>’s e 0x%2 a th’ ann am baidht %1 à 32 a sgrìobh i, agus chan e àireamh sia-deicheach a th’ ann</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 gave no digest: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 what is wrong with what it wrote.</extracomment>
        <translation>Cha tug leabharlann a’ gheàrr-chunntais “%1” ann an %2 geàrr-chunntas seachad: %3.</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which is neither in its folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library that it needs.</extracomment>
        <translation>feumaidh i “%1”, agus chan eil e sa phasgan aice no ann am pasgan an t-siostaim</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which needs &quot;%2&quot;, which is neither in their folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of a library which that one needs.</extracomment>
        <translation>feumaidh i “%1”, a dh’fheumas “%2”, agus chan eil e sa phasgan aca no ann am pasgan an t-siostaim</translation>
    </message>
    <message>
        <source>it wrote only %1 of the 32 hexadecimal digits</source>
        <extracomment>Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.</extracomment>
        <translation>cha do sgrìobh i ach %1 dhe na 32 àireamhan sia-deicheach</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Run-time error</source>
        <extracomment>The title of the error box, which says why a Go or a paste failed.</extracomment>
        <translation>Mearachd fhad ’s a bha e a’ ruith</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>The error box&apos;s text when a paste or Go fails for a reason the program cannot name.</extracomment>
        <translation>Thachair mearachd nach aithne dhuinn.</translation>
    </message>
    <message>
        <source>There is not enough memory for this text.</source>
        <extracomment>The error box&apos;s text when a paste or Go runs out of memory.</extracomment>
        <translation>Chan eil cuimhne gu leòr ann airson an teacsa seo.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>Teacsa</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <extracomment>What a screen reader says of the input box after its name.</extracomment>
        <translation>An teacsa a thèid geàrr-chunntas a dhèanamh dheth</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <extracomment>What a screen reader calls the output box, which shows the text&apos;s MD5 digest.</extracomment>
        <translation>Geàrr-chunntas MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <extracomment>What a screen reader says of the output box after its name.</extracomment>
        <translation>Geàrr-chunntas MD5 an teacsa, na 32 àireamhan sia-deicheach</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <extracomment>What a screen reader says of the Go button after its name: what pressing it does.</extracomment>
        <translation>Seallaidh seo geàrr-chunntas MD5 an teacsa</translation>
    </message>
</context>
<context>
    <name>LibraryBytes</name>
    <message>
        <source>The text holds &quot;%1&quot; (%2), which the system&apos;s code page %3 cannot represent, so the digest library cannot be given it.</source>
        <extracomment>%1 is the character, %2 its code point (as U+00FC), %3 the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Tha “%1” (%2) san teacsa ach chan urrainn do dhuilleag-chòd %3 an t-siostaim a riochdachadh, mar sin chan urrainn dhuinn an teacsa a thoirt do leabharlann a’ gheàrr-chunntais.</translation>
    </message>
    <message>
        <source>The system cannot convert the text to its code page %1.</source>
        <extracomment>%1 is the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Chan urrainn dhan t-siostam an teacsa iompachadh gu duilleag-chòd %1.</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <extracomment>The error box&apos;s text when the text, converted to the bytes the library takes, is over 2 GiB.</extracomment>
        <translation>Tha an teacsa ro fhada airson leabharlann a’ gheàrr-chunntais: bidh e nas motha na 2 GiB nuair a thèid iompachadh.</translation>
    </message>
</context>
</TS>
