<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>not found in %1 or on the system&apos;s library path</source>
        <extracomment>%1 lists the folders looked in.</extracomment>
        <translation>no se encuentra en %1 ni en la ruta de bibliotecas del sistema</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the library&apos;s file name, %2 where it was looked for or found, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede cargar la biblioteca de resumen «%1» (%2): %3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; (%2) has no entry point &quot;%3&quot;: %4</source>
        <extracomment>%1 is the library&apos;s file name, %2 the file loaded, %3 the entry point&apos;s name, %4 the system&apos;s reason.</extracomment>
        <translation>La biblioteca de resumen «%1» (%2) no tiene el punto de entrada «%3»: %4</translation>
    </message>
</context>
<context>
    <name>EventGuard</name>
    <message>
        <source>Run-time error</source>
        <translation>Error en tiempo de ejecución</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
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
        <translation>El texto del que calcular el resumen</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <translation>Resumen MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <translation>El resumen MD5 del texto, en 32 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <translation>Muestra el resumen MD5 del texto</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <translation>El texto es demasiado largo para la biblioteca de resumen: más de 2 GiB una vez convertido.</translation>
    </message>
</context>
</TS>
