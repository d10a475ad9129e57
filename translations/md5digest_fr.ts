<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>Cannot load the digest library &quot;%1&quot;: the folder this program runs from is not known for sure (%2).</source>
        <extracomment>%1 is the library&apos;s file name, %2 the system&apos;s reason why the program&apos;s file cannot be found.</extracomment>
        <translation>Impossible de charger la bibliothèque d’empreinte «&#xa0;%1&#xa0;»&#xa0;: le dossier d’où s’exécute ce programme n’est pas connu avec certitude (%2).</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; from %2: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it was looked for in, %3 why it cannot be loaded.</extracomment>
        <translation>Impossible de charger la bibliothèque d’empreinte «&#xa0;%1&#xa0;» depuis %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 has no entry point &quot;%3&quot;.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 the entry point&apos;s name.</extracomment>
        <translation>La bibliothèque d’empreinte «&#xa0;%1&#xa0;» dans %2 n’a pas de point d’entrée «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which leads to no file</source>
        <extracomment>Why the library cannot be loaded. %1 is where the symbolic link points.</extracomment>
        <translation>c’est un lien symbolique vers «&#xa0;%1&#xa0;», qui ne mène à aucun fichier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <extracomment>Why the library cannot be loaded.</extracomment>
        <translation>c’est un tube nommé (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the library cannot be loaded: it is a socket or a device.</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is built for another processor (%1) than this program (%2)</source>
        <extracomment>Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.</extracomment>
        <translation>elle est compilée pour un autre processeur (%1) que ce programme (%2)</translation>
    </message>
    <message>
        <source>it wrote nothing</source>
        <extracomment>Why the digest library gave no digest.</extracomment>
        <translation>elle n’a rien écrit</translation>
    </message>
    <message>
        <source>its byte %1 of 32 is 0x%2, which is no hexadecimal digit</source>
        <extracomment>Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).</extracomment>
        <translation>l’octet %1 sur 32 de sa réponse est 0x%2, qui n’est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 gave no digest: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 what is wrong with what it wrote.</extracomment>
        <translation>La bibliothèque d’empreinte «&#xa0;%1&#xa0;» dans %2 n’a donné aucune empreinte&#xa0;: %3.</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which is neither in its folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library that it needs.</extracomment>
        <translation>elle a besoin de «&#xa0;%1&#xa0;», qui ne se trouve ni dans son dossier ni dans le dossier système</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which needs &quot;%2&quot;, which is neither in their folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of a library which that one needs.</extracomment>
        <translation>elle a besoin de «&#xa0;%1&#xa0;», qui a besoin de «&#xa0;%2&#xa0;», qui ne se trouve ni dans leur dossier ni dans le dossier système</translation>
    </message>
    <message>
        <source>it wrote only %1 of the 32 hexadecimal digits</source>
        <extracomment>Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.</extracomment>
        <translation>elle n’a écrit que %1 des 32 chiffres hexadécimaux</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Run-time error</source>
        <extracomment>The title of the error box, which says why a Go or a paste failed.</extracomment>
        <translation>Erreur d’exécution</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>The error box&apos;s text when a paste or Go fails for a reason the program cannot name.</extracomment>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>There is not enough memory for this text.</source>
        <extracomment>The error box&apos;s text when a paste or Go runs out of memory.</extracomment>
        <translation>Il n’y a pas assez de mémoire pour ce texte.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <extracomment>What a screen reader says of the input box after its name.</extracomment>
        <translation>Le texte dont l’empreinte est calculée</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <extracomment>What a screen reader calls the output box, which shows the text&apos;s MD5 digest.</extracomment>
        <translation>Empreinte MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <extracomment>What a screen reader says of the output box after its name.</extracomment>
        <translation>L’empreinte MD5 du texte, en 32 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <extracomment>What a screen reader says of the Go button after its name: what pressing it does.</extracomment>
        <translation>Affiche l’empreinte MD5 du texte</translation>
    </message>
</context>
<context>
    <name>LibraryBytes</name>
    <message>
        <source>The text holds &quot;%1&quot; (%2), which the system&apos;s code page %3 cannot represent, so the digest library cannot be given it.</source>
        <extracomment>%1 is the character, %2 its code point (as U+00FC), %3 the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Le texte contient «&#xa0;%1&#xa0;» (%2), que la page de codes %3 du système ne peut pas représenter&#xa0;; il ne peut donc pas être transmis à la bibliothèque d’empreinte.</translation>
    </message>
    <message>
        <source>The system cannot convert the text to its code page %1.</source>
        <extracomment>%1 is the number of the system&apos;s code page (as 932).</extracomment>
        <translation>Le système ne peut pas convertir le texte dans sa page de codes %1.</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <extracomment>The error box&apos;s text when the text, converted to the bytes the library takes, is over 2 GiB.</extracomment>
        <translation>Le texte est trop long pour la bibliothèque d’empreinte&#xa0;: plus de 2&#xa0;Gio une fois converti.</translation>
    </message>
</context>
</TS>
