<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>not found in %1 or on the system&apos;s library path</source>
        <extracomment>%1 lists the folders looked in.</extracomment>
        <translation>introuvable dans %1 et dans le chemin de recherche des bibliothèques du système</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the library&apos;s file name, %2 where it was looked for or found, %3 the system&apos;s reason.</extracomment>
        <translation>Impossible de charger la bibliothèque d’empreinte «&#xa0;%1&#xa0;» (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; (%2) has no entry point &quot;%3&quot;: %4</source>
        <extracomment>%1 is the library&apos;s file name, %2 the file loaded, %3 the entry point&apos;s name, %4 the system&apos;s reason.</extracomment>
        <translation>La bibliothèque d’empreinte «&#xa0;%1&#xa0;» (%2) n’a pas de point d’entrée «&#xa0;%3&#xa0;»&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>EventGuard</name>
    <message>
        <source>Run-time error</source>
        <translation>Erreur d’exécution</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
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
        <translation>Le texte dont calculer l’empreinte</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <translation>Empreinte MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <translation>L’empreinte MD5 du texte, en 32 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <translation>Affiche l’empreinte MD5 du texte</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <translation>Le texte est trop long pour la bibliothèque d’empreinte&#xa0;: plus de 2&#xa0;Gio une fois converti.</translation>
    </message>
</context>
</TS>
