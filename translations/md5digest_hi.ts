<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>Cannot load the digest library &quot;%1&quot;: the folder this program runs from is not known for sure (%2).</source>
        <extracomment>%1 is the library&apos;s file name, %2 the system&apos;s reason why the program&apos;s file cannot be found.</extracomment>
        <translation>चेकसम लाइब्रेरी “%1” लोड नहीं की जा सकी: यह निश्चित रूप से पता नहीं है कि यह प्रोग्राम किस फ़ोल्डर से चल रहा है (%2)।</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; from %2: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it was looked for in, %3 why it cannot be loaded.</extracomment>
        <translation>चेकसम लाइब्रेरी “%1” %2 से लोड नहीं की जा सकी: %3।</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 has no entry point &quot;%3&quot;.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 the entry point&apos;s name.</extracomment>
        <translation>%2 में स्थित चेकसम लाइब्रेरी “%1” में एंट्री पॉइंट “%3” नहीं है।</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which leads to no file</source>
        <extracomment>Why the library cannot be loaded. %1 is where the symbolic link points.</extracomment>
        <translation>यह “%1” की ओर इशारा करने वाला सिम्बॉलिक लिंक है, जो किसी फ़ाइल तक नहीं ले जाता</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <extracomment>Why the library cannot be loaded.</extracomment>
        <translation>यह एक नेम्ड पाइप (FIFO) है, सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the library cannot be loaded: it is a socket or a device.</extracomment>
        <translation>यह सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it is built for another processor (%1) than this program (%2)</source>
        <extracomment>Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.</extracomment>
        <translation>यह इस प्रोग्राम (%2) से अलग प्रोसेसर (%1) के लिए बनाई गई है</translation>
    </message>
    <message>
        <source>it wrote nothing</source>
        <extracomment>Why the digest library gave no digest.</extracomment>
        <translation>इसने कुछ नहीं लिखा</translation>
    </message>
    <message>
        <source>its byte %1 of 32 is 0x%2, which is no hexadecimal digit</source>
        <extracomment>Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).</extracomment>
        <translation>इसके लिखे 32 बाइट में से बाइट %1 0x%2 है, जो हेक्साडेसिमल अंक नहीं है</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 gave no digest: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 what is wrong with what it wrote.</extracomment>
        <translation>%2 में स्थित चेकसम लाइब्रेरी “%1” ने कोई चेकसम नहीं दिया: %3।</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which is neither in its folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library that it needs.</extracomment>
        <translation>इसे “%1” चाहिए, जो न इसके फ़ोल्डर में है और न सिस्टम फ़ोल्डर में</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which needs &quot;%2&quot;, which is neither in their folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of a library which that one needs.</extracomment>
        <translation>इसे “%1” चाहिए, जिसे “%2” चाहिए, जो न उनके फ़ोल्डर में है और न सिस्टम फ़ोल्डर में</translation>
    </message>
    <message>
        <source>it wrote only %1 of the 32 hexadecimal digits</source>
        <extracomment>Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.</extracomment>
        <translation>इसने 32 हेक्साडेसिमल अंकों में से केवल %1 लिखे</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Run-time error</source>
        <extracomment>The title of the error box, which says why a Go or a paste failed.</extracomment>
        <translation>रनटाइम त्रुटि</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>The error box&apos;s text when a paste or Go fails for a reason the program cannot name.</extracomment>
        <translation>एक अज्ञात त्रुटि हुई।</translation>
    </message>
    <message>
        <source>There is not enough memory for this text.</source>
        <extracomment>The error box&apos;s text when a paste or Go runs out of memory.</extracomment>
        <translation>इस पाठ के लिए पर्याप्त मेमोरी नहीं है।</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>पाठ</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <extracomment>What a screen reader says of the input box after its name.</extracomment>
        <translation>वह पाठ जिसका चेकसम निकाला जाता है</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <extracomment>What a screen reader calls the output box, which shows the text&apos;s MD5 digest.</extracomment>
        <translation>MD5 चेकसम</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <extracomment>What a screen reader says of the output box after its name.</extracomment>
        <translation>पाठ का MD5 चेकसम, 32 हेक्साडेसिमल अंकों में</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <extracomment>What a screen reader says of the Go button after its name: what pressing it does.</extracomment>
        <translation>पाठ का MD5 चेकसम दिखाता है</translation>
    </message>
</context>
<context>
    <name>LibraryBytes</name>
    <message>
        <source>The text holds &quot;%1&quot; (%2), which the system&apos;s code page %3 cannot represent, so the digest library cannot be given it.</source>
        <extracomment>%1 is the character, %2 its code point (as U+00FC), %3 the number of the system&apos;s code page (as 932).</extracomment>
        <translation>पाठ में वर्ण “%1” (%2) है, जिसे सिस्टम का कोड पृष्ठ %3 निरूपित नहीं कर सकता, इसलिए पाठ चेकसम लाइब्रेरी को नहीं दिया जा सकता।</translation>
    </message>
    <message>
        <source>The system cannot convert the text to its code page %1.</source>
        <extracomment>%1 is the number of the system&apos;s code page (as 932).</extracomment>
        <translation>सिस्टम पाठ को अपने कोड पृष्ठ %1 में नहीं बदल सकता।</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <extracomment>The error box&apos;s text when the text, converted to the bytes the library takes, is over 2 GiB.</extracomment>
        <translation>पाठ चेकसम लाइब्रेरी के लिए बहुत लंबा है: बदलने के बाद यह 2 GiB से अधिक है।</translation>
    </message>
</context>
</TS>
