<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>DigestLibrary</name>
    <message>
        <source>Cannot load the digest library &quot;%1&quot;: the folder this program runs from is not known for sure (%2).</source>
        <extracomment>%1 is the library&apos;s file name, %2 the system&apos;s reason why the program&apos;s file cannot be found.</extracomment>
        <translation>ไม่สามารถโหลดไลบรารีคำนวณไดเจสต์ “%1”: ไม่ทราบแน่ชัดว่าโปรแกรมนี้ทำงานจากโฟลเดอร์ใด (%2)</translation>
    </message>
    <message>
        <source>Cannot load the digest library &quot;%1&quot; from %2: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it was looked for in, %3 why it cannot be loaded.</extracomment>
        <translation>ไม่สามารถโหลดไลบรารีคำนวณไดเจสต์ “%1” จาก %2: %3</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 has no entry point &quot;%3&quot;.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 the entry point&apos;s name.</extracomment>
        <translation>ไลบรารีคำนวณไดเจสต์ “%1” ใน %2 ไม่มีจุดเข้า “%3”</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which leads to no file</source>
        <extracomment>Why the library cannot be loaded. %1 is where the symbolic link points.</extracomment>
        <translation>เป็นลิงก์สัญลักษณ์ไปยัง “%1” ซึ่งไม่ได้นำไปสู่แฟ้มใดเลย</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <extracomment>Why the library cannot be loaded.</extracomment>
        <translation>เป็นไปป์ที่มีชื่อ (FIFO) ไม่ใช่แฟ้มปกติ</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the library cannot be loaded: it is a socket or a device.</extracomment>
        <translation>ไม่ใช่แฟ้มปกติ</translation>
    </message>
    <message>
        <source>it is built for another processor (%1) than this program (%2)</source>
        <extracomment>Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.</extracomment>
        <translation>ถูกสร้างมาสำหรับโปรเซสเซอร์อื่น (%1) ไม่ใช่โปรเซสเซอร์ของโปรแกรมนี้ (%2)</translation>
    </message>
    <message>
        <source>it wrote nothing</source>
        <extracomment>Why the digest library gave no digest.</extracomment>
        <translation>ไม่ได้เขียนอะไรออกมาเลย</translation>
    </message>
    <message>
        <source>its byte %1 of 32 is 0x%2, which is no hexadecimal digit</source>
        <extracomment>Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).</extracomment>
        <translation>ไบต์ที่ %1 จาก 32 ไบต์ที่เขียนออกมาคือ 0x%2 ซึ่งไม่ใช่เลขฐานสิบหก</translation>
    </message>
    <message>
        <source>The digest library &quot;%1&quot; in %2 gave no digest: %3.</source>
        <extracomment>%1 is the library&apos;s file name, %2 the folder it is in, %3 what is wrong with what it wrote.</extracomment>
        <translation>ไลบรารีคำนวณไดเจสต์ “%1” ใน %2 ไม่ได้ให้ไดเจสต์: %3</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which is neither in its folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library that it needs.</extracomment>
        <translation>ต้องใช้ “%1” ซึ่งไม่อยู่ทั้งในโฟลเดอร์ของไลบรารีและในโฟลเดอร์ระบบ</translation>
    </message>
    <message>
        <source>it needs &quot;%1&quot;, which needs &quot;%2&quot;, which is neither in their folder nor in the system folder</source>
        <extracomment>Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of a library which that one needs.</extracomment>
        <translation>ต้องใช้ “%1” ซึ่งต้องใช้ “%2” อีกต่อหนึ่ง แต่ไฟล์นั้นไม่อยู่ทั้งในโฟลเดอร์ของทั้งสองและในโฟลเดอร์ระบบ</translation>
    </message>
    <message>
        <source>it wrote only %1 of the 32 hexadecimal digits</source>
        <extracomment>Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.</extracomment>
        <translation>เขียนออกมาเพียง %1 หลักจากเลขฐานสิบหก 32 หลัก</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Run-time error</source>
        <extracomment>The title of the error box, which says why a Go or a paste failed.</extracomment>
        <translation>ข้อผิดพลาดขณะทำงาน</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>The error box&apos;s text when a paste or Go fails for a reason the program cannot name.</extracomment>
        <translation>เกิดข้อผิดพลาดที่ไม่ทราบสาเหตุ</translation>
    </message>
    <message>
        <source>There is not enough memory for this text.</source>
        <extracomment>The error box&apos;s text when a paste or Go runs out of memory.</extracomment>
        <translation>หน่วยความจำไม่พอสำหรับข้อความนี้</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the input box.</extracomment>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>The text to digest</source>
        <extracomment>What a screen reader says of the input box after its name.</extracomment>
        <translation>ข้อความที่จะคำนวณไดเจสต์</translation>
    </message>
    <message>
        <source>MD5 digest</source>
        <extracomment>What a screen reader calls the output box, which shows the text&apos;s MD5 digest.</extracomment>
        <translation>ไดเจสต์ MD5</translation>
    </message>
    <message>
        <source>The MD5 digest of the text, as 32 hexadecimal digits</source>
        <extracomment>What a screen reader says of the output box after its name.</extracomment>
        <translation>ไดเจสต์ MD5 ของข้อความ เป็นเลขฐานสิบหก 32 หลัก</translation>
    </message>
    <message>
        <source>Shows the MD5 digest of the text</source>
        <extracomment>What a screen reader says of the Go button after its name: what pressing it does.</extracomment>
        <translation>แสดงไดเจสต์ MD5 ของข้อความ</translation>
    </message>
</context>
<context>
    <name>LibraryBytes</name>
    <message>
        <source>The text holds &quot;%1&quot; (%2), which the system&apos;s code page %3 cannot represent, so the digest library cannot be given it.</source>
        <extracomment>%1 is the character, %2 its code point (as U+00FC), %3 the number of the system&apos;s code page (as 932).</extracomment>
        <translation>ข้อความมีอักขระ “%1” (%2) ซึ่งโค้ดเพจ %3 ของระบบไม่รองรับ จึงไม่สามารถส่งข้อความให้ไลบรารีคำนวณไดเจสต์ได้</translation>
    </message>
    <message>
        <source>The system cannot convert the text to its code page %1.</source>
        <extracomment>%1 is the number of the system&apos;s code page (as 932).</extracomment>
        <translation>ระบบไม่สามารถแปลงข้อความเป็นโค้ดเพจ %1 ของระบบได้</translation>
    </message>
</context>
<context>
    <name>MD5</name>
    <message>
        <source>The text is too long for the digest library: over 2 GiB once converted.</source>
        <extracomment>The error box&apos;s text when the text, converted to the bytes the library takes, is over 2 GiB.</extracomment>
        <translation>ข้อความยาวเกินกว่าที่ไลบรารีคำนวณไดเจสต์จะรับได้: เมื่อแปลงแล้วมีขนาดเกิน 2 GiB</translation>
    </message>
</context>
</TS>
