<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>not found in %1 or on the system&apos;s library path</source>
        <extracomment>%1 lists the folders looked in.</extracomment>
        <translation>não encontrada em %1 nem no caminho de bibliotecas do sistema</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the library&apos;s file name, %2 where it was looked for or found, %3 the system&apos;s reason.</extracomment>
        <translation>Não foi possível carregar a biblioteca de resumo “%1” (%2): %3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; (%2) has no entry point &quot;%3&quot;: %4</source>
        <extracomment>%1 is the library&apos;s file name, %2 the file loaded, %3 the entry point&apos;s name, %4 the system&apos;s reason.</extracomment>
        <translation>A biblioteca de resumo “%1” (%2) não tem o ponto de entrada “%3”: %4</translation>
    </message>
</context>
<context>
    <name>EventGuard</name>
    <message>
        <source>Run-time error</source>
        <translation>Erro em tempo de execução</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <translation>O texto do qual calcular o resumo</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <translation>Resumo MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <translation>O resumo MD5 do texto, em 32 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <translation>Mostra o resumo MD5 do texto</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <translation>O texto é longo demais para a biblioteca de resumo: mais de 2 GiB depois de convertido.</translation>
    </message>
</context>
</TS>
