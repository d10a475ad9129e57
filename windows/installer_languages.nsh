; SPDX-FileCopyrightText: 2026 md5digest developers
; SPDX-License-Identifier: MIT

; The installer's languages, those of the program that NSIS has, each with
; the installer's own texts: NSIS's own come with the language. Windows
; chooses the one of its display language, English where none matches.
;   MD5DIGEST_LANGUAGE NSIS_LANGUAGE PROGRAM_RUNNING ALLUSERS_NOT_POSSIBLE
; PROGRAM_RUNNING: the program runs from the folder that is to change, and
; the question to close it (the buttons are Windows' Retry and Cancel).
; ALLUSERS_NOT_POSSIBLE: /AllUsers given to an account that is no
; administrator's.
;   MD5DIGEST_INSTALLMODE_TEXTS TITLE SUBTITLE TOP ALL_USERS CURRENT_USER
; before a language whose NSIS file lacks the texts of the page that asks
; whom to install for (MultiUser.nsh's).
!macro MD5DIGEST_INSTALLMODE_TEXTS TITLE SUBTITLE TOP ALL_USERS CURRENT_USER
    !define MULTIUSER_TEXT_INSTALLMODE_TITLE "${TITLE}"
    !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "${SUBTITLE}"
    !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "${TOP}"
    !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "${ALL_USERS}"
    !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "${CURRENT_USER}"
!macroend

!macro MD5DIGEST_LANGUAGE LANGUAGE PROGRAM_RUNNING ALLUSERS_NOT_POSSIBLE
    !insertmacro MUI_LANGUAGE "${LANGUAGE}"
    LangString MD5DIGEST_PROGRAM_RUNNING 0 "${PROGRAM_RUNNING}"
    LangString MD5DIGEST_ALLUSERS_NOT_POSSIBLE 0 "${ALLUSERS_NOT_POSSIBLE}"
!macroend

!insertmacro MD5DIGEST_LANGUAGE English \
    "$(^NameDA) is running. Close it, then choose Retry. Cancel leaves everything as it is." \
    "This account cannot install $(^NameDA) for everyone on this computer. Start the installer as an administrator, or without /AllUsers to install it for yourself."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Kies gebruikers" \
    "Kies vir watter gebruikers u $(^NameDA) wil installeer." \
    "Kies of u $(^NameDA) net vir uself of vir alle gebruikers van hierdie rekenaar wil installeer. $(^ClickNext)" \
    "Installeer vir enigiemand wat hierdie rekenaar gebruik" \
    "Installeer net vir my"
!insertmacro MD5DIGEST_LANGUAGE Afrikaans \
    "$(^NameDA) loop nog. Maak dit toe en kies dan Probeer weer. Kanselleer laat alles soos dit is." \
    "Hierdie rekening kan $(^NameDA) nie vir almal op hierdie rekenaar installeer nie. Begin die installeerder as administrateur, of sonder /AllUsers om dit vir uself te installeer."
!insertmacro MD5DIGEST_LANGUAGE Arabic \
    "$(^NameDA) قيد التشغيل. أغلقه ثم اختر «إعادة المحاولة». يترك «إلغاء الأمر» كل شيء كما هو." \
    "لا يمكن لهذا الحساب تثبيت $(^NameDA) لجميع مستخدمي هذا الكمبيوتر. شغّل برنامج التثبيت كمسؤول، أو دون ‎/AllUsers لتثبيته لنفسك."
!insertmacro MD5DIGEST_LANGUAGE Basque \
    "$(^NameDA) exekutatzen ari da. Itxi, eta aukeratu Saiatu berriro. Utzi aukerak dena dagoen bezala uzten du." \
    "Kontu honek ezin du $(^NameDA) instalatu ordenagailu honetako guztientzat. Abiarazi instalatzailea administratzaile gisa, edo /AllUsers gabe zuretzat bakarrik instalatzeko."
!insertmacro MD5DIGEST_LANGUAGE Belarusian \
    "$(^NameDA) працуе. Закрыйце яго і націсніце «Паўтарыць». «Скасаваць» пакідае ўсё як ёсць." \
    "Гэты ўліковы запіс не можа ўсталяваць $(^NameDA) для ўсіх карыстальнікаў гэтага камп'ютара. Запусціце ўсталёўшчык ад імя адміністратара або без /AllUsers, каб усталяваць толькі для сябе."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Izbor korisnika" \
    "Izaberite za koje korisnike želite instalirati $(^NameDA)." \
    "Izaberite želite li instalirati $(^NameDA) samo za sebe ili za sve korisnike ovog računara. $(^ClickNext)" \
    "Instaliraj za sve koji koriste ovaj računar" \
    "Instaliraj samo za mene"
!insertmacro MD5DIGEST_LANGUAGE Bosnian \
    "$(^NameDA) je pokrenut. Zatvorite ga, a zatim odaberite Pokušaj ponovo. Otkaži ostavlja sve kako jeste." \
    "Ovaj račun ne može instalirati $(^NameDA) za sve korisnike ovog računara. Pokrenite instalacijski program kao administrator ili bez /AllUsers da ga instalirate samo za sebe."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Избор на потребители" \
    "Изберете за кои потребители да се инсталира $(^NameDA)." \
    "Изберете дали да инсталирате $(^NameDA) само за себе си или за всички потребители на този компютър. $(^ClickNext)" \
    "Инсталиране за всеки, който използва този компютър" \
    "Инсталиране само за мен"
!insertmacro MD5DIGEST_LANGUAGE Bulgarian \
    "$(^NameDA) работи. Затворете го и изберете „Повторен опит“. „Отказ“ оставя всичко както е." \
    "Този акаунт не може да инсталира $(^NameDA) за всички потребители на този компютър. Стартирайте инсталатора като администратор или без /AllUsers, за да го инсталирате само за себе си."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Trieu els usuaris" \
    "Trieu per a quins usuaris voleu instal·lar $(^NameDA)." \
    "Trieu si voleu instal·lar $(^NameDA) només per a vós o per a tots els usuaris d'aquest ordinador. $(^ClickNext)" \
    "Instal·la per a tothom qui faci servir aquest ordinador" \
    "Instal·la només per a mi"
!insertmacro MD5DIGEST_LANGUAGE Catalan \
    "$(^NameDA) s'està executant. Tanqueu-lo i trieu Torna-ho a provar. Cancel·la ho deixa tot tal com està." \
    "Aquest compte no pot instal·lar $(^NameDA) per a tots els usuaris d'aquest ordinador. Inicieu l'instal·lador com a administrador, o sense /AllUsers per instal·lar-lo només per a vós."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Odabir korisnika" \
    "Odaberite za koje korisnike želite instalirati $(^NameDA)." \
    "Odaberite želite li instalirati $(^NameDA) samo za sebe ili za sve korisnike ovog računala. $(^ClickNext)" \
    "Instaliraj za sve koji koriste ovo računalo" \
    "Instaliraj samo za mene"
!insertmacro MD5DIGEST_LANGUAGE Croatian \
    "$(^NameDA) je pokrenut. Zatvorite ga, a zatim odaberite Pokušaj ponovno. Odustani ostavlja sve kako jest." \
    "Ovaj račun ne može instalirati $(^NameDA) za sve korisnike ovog računala. Pokrenite instalacijski program kao administrator ili bez /AllUsers da biste ga instalirali samo za sebe."
!insertmacro MD5DIGEST_LANGUAGE Czech \
    "$(^NameDA) je spuštěn. Zavřete ho a zvolte Opakovat. Storno ponechá vše tak, jak je." \
    "Tento účet nemůže nainstalovat $(^NameDA) pro všechny uživatele tohoto počítače. Spusťte instalátor jako správce, nebo bez /AllUsers a nainstalujte jej jen pro sebe."
!insertmacro MD5DIGEST_LANGUAGE Danish \
    "$(^NameDA) kører. Luk programmet, og vælg derefter Prøv igen. Annuller lader alt være, som det er." \
    "Denne konto kan ikke installere $(^NameDA) for alle på denne computer. Start installationsprogrammet som administrator, eller uden /AllUsers for kun at installere det for dig selv."
!insertmacro MD5DIGEST_LANGUAGE Dutch \
    "$(^NameDA) is actief. Sluit het en kies daarna Opnieuw. Annuleren laat alles zoals het is." \
    "Dit account kan $(^NameDA) niet voor iedereen op deze computer installeren. Start het installatieprogramma als administrator, of zonder /AllUsers om het alleen voor uzelf te installeren."
!insertmacro MD5DIGEST_LANGUAGE Esperanto \
    "$(^NameDA) funkcias. Fermu ĝin, poste elektu Reprovi. Nuligi lasas ĉion kiel ĝi estas." \
    "Ĉi tiu konto ne povas instali $(^NameDA) por ĉiuj en ĉi tiu komputilo. Lanĉu la instalilon kiel administranto, aŭ sen /AllUsers por instali ĝin nur por vi."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Kasutajate valik" \
    "Valige, millistele kasutajatele $(^NameDA) installida." \
    "Valige, kas installida $(^NameDA) ainult endale või kõigile selle arvuti kasutajatele. $(^ClickNext)" \
    "Installi kõigile, kes seda arvutit kasutavad" \
    "Installi ainult mulle"
!insertmacro MD5DIGEST_LANGUAGE Estonian \
    "$(^NameDA) töötab. Sulgege see ja valige Proovi uuesti. Loobu jätab kõik nii, nagu on." \
    "See konto ei saa installida rakendust $(^NameDA) kõigile selle arvuti kasutajatele. Käivitage installer administraatorina või ilma /AllUsers-ita, et installida see ainult endale."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "انتخاب کاربران" \
    "انتخاب کنید $(^NameDA) برای کدام کاربران نصب شود." \
    "انتخاب کنید $(^NameDA) فقط برای خودتان نصب شود یا برای همهٔ کاربران این رایانه. $(^ClickNext)" \
    "نصب برای همهٔ کسانی که از این رایانه استفاده می‌کنند" \
    "نصب فقط برای من"
!insertmacro MD5DIGEST_LANGUAGE Farsi \
    "$(^NameDA) در حال اجراست. آن را ببندید و سپس «امتحان مجدد» را انتخاب کنید. «لغو» همه چیز را همان‌طور که هست باقی می‌گذارد." \
    "این حساب نمی‌تواند $(^NameDA) را برای همهٔ کاربران این رایانه نصب کند. نصب‌کننده را به‌عنوان سرپرست اجرا کنید، یا بدون ‎/AllUsers تا آن را فقط برای خودتان نصب کنید."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Valitse käyttäjät" \
    "Valitse, keille käyttäjille $(^NameDA) asennetaan." \
    "Valitse, asennetaanko $(^NameDA) vain sinulle vai kaikille tämän tietokoneen käyttäjille. $(^ClickNext)" \
    "Asenna kaikille tämän tietokoneen käyttäjille" \
    "Asenna vain minulle"
!insertmacro MD5DIGEST_LANGUAGE Finnish \
    "$(^NameDA) on käynnissä. Sulje se ja valitse sitten Yritä uudelleen. Peruuta jättää kaiken ennalleen." \
    "Tämä tili ei voi asentaa sovellusta $(^NameDA) kaikille tämän tietokoneen käyttäjille. Käynnistä asennusohjelma järjestelmänvalvojana tai ilman valitsinta /AllUsers, niin se asennetaan vain sinulle."
!insertmacro MD5DIGEST_LANGUAGE French \
    "$(^NameDA) est en cours d'exécution. Fermez-le, puis choisissez Réessayer. Annuler laisse tout en l'état." \
    "Ce compte ne peut pas installer $(^NameDA) pour tous les utilisateurs de cet ordinateur. Lancez le programme d'installation en tant qu'administrateur, ou sans /AllUsers pour l'installer pour vous seul."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Escolla os usuarios" \
    "Escolla para que usuarios quere instalar $(^NameDA)." \
    "Escolla se quere instalar $(^NameDA) só para vostede ou para todos os usuarios deste computador. $(^ClickNext)" \
    "Instalar para calquera que use este computador" \
    "Instalar só para min"
!insertmacro MD5DIGEST_LANGUAGE Galician \
    "$(^NameDA) estase a executar. Pécheo e escolla Tentar de novo. Cancelar deixa todo como está." \
    "Esta conta non pode instalar $(^NameDA) para todos os usuarios deste computador. Inicie o instalador como administrador, ou sen /AllUsers para instalalo só para vostede."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "მომხმარებლების არჩევა" \
    "აირჩიეთ, რომელი მომხმარებლებისთვის დააყენოთ $(^NameDA)." \
    "აირჩიეთ, დააყენოთ $(^NameDA) მხოლოდ თქვენთვის თუ ამ კომპიუტერის ყველა მომხმარებლისთვის. $(^ClickNext)" \
    "დაყენება ამ კომპიუტერის ყველა მომხმარებლისთვის" \
    "დაყენება მხოლოდ ჩემთვის"
!insertmacro MD5DIGEST_LANGUAGE Georgian \
    "$(^NameDA) გაშვებულია. დახურეთ ის და აირჩიეთ „ხელახლა ცდა“. „გაუქმება“ ყველაფერს ისე ტოვებს, როგორც არის." \
    "ამ ანგარიშს არ შეუძლია $(^NameDA)-ის დაყენება ამ კომპიუტერის ყველა მომხმარებლისთვის. გაუშვით დამყენებელი ადმინისტრატორის სახელით, ან /AllUsers-ის გარეშე, რომ მხოლოდ თქვენთვის დააყენოთ."
!insertmacro MD5DIGEST_LANGUAGE German \
    "$(^NameDA) läuft noch. Schließen Sie es und wählen Sie dann „Wiederholen“. „Abbrechen“ lässt alles, wie es ist." \
    "Dieses Konto kann $(^NameDA) nicht für alle Benutzer dieses Computers installieren. Starten Sie das Installationsprogramm als Administrator oder ohne /AllUsers, um es nur für sich zu installieren."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Επιλογή χρηστών" \
    "Επιλέξτε για ποιους χρήστες θέλετε να εγκαταστήσετε το $(^NameDA)." \
    "Επιλέξτε αν θέλετε να εγκαταστήσετε το $(^NameDA) μόνο για εσάς ή για όλους τους χρήστες αυτού του υπολογιστή. $(^ClickNext)" \
    "Εγκατάσταση για όποιον χρησιμοποιεί αυτόν τον υπολογιστή" \
    "Εγκατάσταση μόνο για μένα"
!insertmacro MD5DIGEST_LANGUAGE Greek \
    "Το $(^NameDA) εκτελείται. Κλείστε το και επιλέξτε «Επανάληψη». Το «Άκυρο» αφήνει τα πάντα ως έχουν." \
    "Αυτός ο λογαριασμός δεν μπορεί να εγκαταστήσει το $(^NameDA) για όλους τους χρήστες αυτού του υπολογιστή. Εκκινήστε το πρόγραμμα εγκατάστασης ως διαχειριστής ή χωρίς /AllUsers για να το εγκαταστήσετε μόνο για εσάς."
!insertmacro MD5DIGEST_LANGUAGE Hebrew \
    "$(^NameDA) פועל. סגרו אותו ובחרו “נסה שוב”. “ביטול” משאיר הכול כפי שהוא." \
    "חשבון זה אינו יכול להתקין את $(^NameDA) עבור כל המשתמשים במחשב זה. הפעילו את תוכנית ההתקנה כמנהל, או בלי ‎/AllUsers כדי להתקין רק עבורכם."
!insertmacro MD5DIGEST_LANGUAGE Hindi \
    "$(^NameDA) चल रहा है। इसे बंद करें, फिर “पुन: प्रयास करें” चुनें। “रद्द करें” सब कुछ जैसा है वैसा ही छोड़ देता है।" \
    "यह खाता इस कंप्यूटर के सभी उपयोगकर्ताओं के लिए $(^NameDA) स्थापित नहीं कर सकता। इंस्टॉलर को व्यवस्थापक के रूप में चलाएँ, या केवल अपने लिए स्थापित करने हेतु उसे /AllUsers के बिना चलाएँ।"
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Felhasználók kiválasztása" \
    "Válassza ki, mely felhasználóknak telepíti a(z) $(^NameDA) programot." \
    "Válassza ki, hogy csak saját magának vagy a számítógép összes felhasználójának telepíti a(z) $(^NameDA) programot. $(^ClickNext)" \
    "Telepítés mindenkinek, aki ezt a számítógépet használja" \
    "Telepítés csak nekem"
!insertmacro MD5DIGEST_LANGUAGE Hungarian \
    "A(z) $(^NameDA) fut. Zárja be, majd válassza az Újra gombot. A Mégse mindent úgy hagy, ahogy van." \
    "Ez a fiók nem telepítheti a(z) $(^NameDA) programot a számítógép összes felhasználójának. Indítsa el a telepítőt rendszergazdaként, vagy /AllUsers nélkül, hogy csak saját magának telepítse."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Veldu notendur" \
    "Veldu fyrir hvaða notendur þú vilt setja upp $(^NameDA)." \
    "Veldu hvort þú vilt setja upp $(^NameDA) aðeins fyrir þig eða fyrir alla notendur þessarar tölvu. $(^ClickNext)" \
    "Setja upp fyrir alla sem nota þessa tölvu" \
    "Setja aðeins upp fyrir mig"
!insertmacro MD5DIGEST_LANGUAGE Icelandic \
    "$(^NameDA) er í gangi. Lokaðu því og veldu síðan Reyna aftur. Hætta við skilur allt eftir eins og það er." \
    "Þessi aðgangur getur ekki sett upp $(^NameDA) fyrir alla á þessari tölvu. Ræstu uppsetningarforritið sem kerfisstjóri, eða án /AllUsers til að setja það aðeins upp fyrir þig."
!insertmacro MD5DIGEST_LANGUAGE Indonesian \
    "$(^NameDA) sedang berjalan. Tutup, lalu pilih Coba Lagi. Batal membiarkan semuanya seperti semula." \
    "Akun ini tidak dapat memasang $(^NameDA) untuk semua pengguna komputer ini. Jalankan penginstal sebagai administrator, atau tanpa /AllUsers untuk memasangnya bagi Anda sendiri."
!insertmacro MD5DIGEST_LANGUAGE Italian \
    "$(^NameDA) è in esecuzione. Chiudilo, quindi scegli Riprova. Annulla lascia tutto com'è." \
    "Questo account non può installare $(^NameDA) per tutti gli utenti di questo computer. Avvia il programma di installazione come amministratore, oppure senza /AllUsers per installarlo solo per te."
!insertmacro MD5DIGEST_LANGUAGE Japanese \
    "$(^NameDA) が実行中です。終了してから [再試行] を選んでください。[キャンセル] を選ぶと、何も変更しません。" \
    "このアカウントでは、このコンピューターのすべてのユーザーに $(^NameDA) をインストールできません。管理者としてインストーラーを起動するか、自分だけにインストールするには /AllUsers を付けずに起動してください。"
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "사용자 선택" \
    "$(^NameDA)을(를) 설치할 사용자를 선택하십시오." \
    "$(^NameDA)을(를) 본인만을 위해 설치할지, 이 컴퓨터의 모든 사용자를 위해 설치할지 선택하십시오. $(^ClickNext)" \
    "이 컴퓨터를 사용하는 모든 사용자용으로 설치" \
    "나만을 위해 설치"
!insertmacro MD5DIGEST_LANGUAGE Korean \
    "$(^NameDA)이(가) 실행 중입니다. 닫은 다음 [다시 시도]를 선택하십시오. [취소]를 선택하면 아무것도 바뀌지 않습니다." \
    "이 계정으로는 이 컴퓨터의 모든 사용자를 위해 $(^NameDA)을(를) 설치할 수 없습니다. 관리자 권한으로 설치 프로그램을 실행하거나, 본인만을 위해 설치하려면 /AllUsers 없이 실행하십시오."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Lietotāju izvēle" \
    "Izvēlieties, kuriem lietotājiem instalēt $(^NameDA)." \
    "Izvēlieties, vai instalēt $(^NameDA) tikai sev vai visiem šī datora lietotājiem. $(^ClickNext)" \
    "Instalēt ikvienam, kas lieto šo datoru" \
    "Instalēt tikai man"
!insertmacro MD5DIGEST_LANGUAGE Latvian \
    "$(^NameDA) darbojas. Aizveriet to un pēc tam izvēlieties Mēģināt vēlreiz. Atcelt visu atstāj, kā ir." \
    "Šis konts nevar instalēt $(^NameDA) visiem šī datora lietotājiem. Palaidiet instalētāju kā administrators vai bez /AllUsers, lai to instalētu tikai sev."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Naudotojų pasirinkimas" \
    "Pasirinkite, kuriems naudotojams įdiegti $(^NameDA)." \
    "Pasirinkite, ar įdiegti $(^NameDA) tik sau, ar visiems šio kompiuterio naudotojams. $(^ClickNext)" \
    "Įdiegti visiems, kurie naudojasi šiuo kompiuteriu" \
    "Įdiegti tik man"
!insertmacro MD5DIGEST_LANGUAGE Lithuanian \
    "$(^NameDA) veikia. Uždarykite jį ir pasirinkite Bandyti dar kartą. Atšaukti palieka viską taip, kaip yra." \
    "Ši paskyra negali įdiegti $(^NameDA) visiems šio kompiuterio naudotojams. Paleiskite diegimo programą kaip administratorius arba be /AllUsers, kad įdiegtumėte tik sau."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Избор на корисници" \
    "Изберете за кои корисници сакате да го инсталирате $(^NameDA)." \
    "Изберете дали сакате да го инсталирате $(^NameDA) само за себе или за сите корисници на овој компјутер. $(^ClickNext)" \
    "Инсталирај за секој што го користи овој компјутер" \
    "Инсталирај само за мене"
!insertmacro MD5DIGEST_LANGUAGE Macedonian \
    "$(^NameDA) работи. Затворете го, а потоа изберете „Обиди се повторно“. „Откажи“ остава сè како што е." \
    "Оваа сметка не може да го инсталира $(^NameDA) за сите корисници на овој компјутер. Стартувајте го инсталаторот како администратор или без /AllUsers за да го инсталирате само за себе."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Pilih pengguna" \
    "Pilih untuk pengguna mana anda mahu memasang $(^NameDA)." \
    "Pilih sama ada anda mahu memasang $(^NameDA) untuk diri anda sahaja atau untuk semua pengguna komputer ini. $(^ClickNext)" \
    "Pasang untuk sesiapa yang menggunakan komputer ini" \
    "Pasang untuk saya sahaja"
!insertmacro MD5DIGEST_LANGUAGE Malay \
    "$(^NameDA) sedang berjalan. Tutupnya, kemudian pilih Cuba Semula. Batal membiarkan semuanya seperti sedia ada." \
    "Akaun ini tidak boleh memasang $(^NameDA) untuk semua pengguna komputer ini. Mulakan pemasang sebagai pentadbir, atau tanpa /AllUsers untuk memasangnya bagi diri anda sahaja."
!insertmacro MD5DIGEST_LANGUAGE Norwegian \
    "$(^NameDA) kjører. Lukk programmet, og velg deretter Prøv igjen. Avbryt lar alt være som det er." \
    "Denne kontoen kan ikke installere $(^NameDA) for alle på denne datamaskinen. Start installasjonsprogrammet som administrator, eller uten /AllUsers for å installere det bare for deg selv."
!insertmacro MD5DIGEST_LANGUAGE NorwegianNynorsk \
    "$(^NameDA) køyrer. Lukk programmet, og vel deretter Prøv igjen. Avbryt lèt alt vere som det er." \
    "Denne kontoen kan ikkje installere $(^NameDA) for alle på denne datamaskina. Start installasjonsprogrammet som administrator, eller utan /AllUsers for å installere det berre for deg sjølv."
!insertmacro MD5DIGEST_LANGUAGE Polish \
    "$(^NameDA) jest uruchomiony. Zamknij go, a następnie wybierz Ponów próbę. Anuluj pozostawia wszystko bez zmian." \
    "To konto nie może zainstalować programu $(^NameDA) dla wszystkich użytkowników tego komputera. Uruchom instalator jako administrator albo bez /AllUsers, aby zainstalować go tylko dla siebie."
!insertmacro MD5DIGEST_LANGUAGE Portuguese \
    "O $(^NameDA) está em execução. Feche-o e escolha Tentar novamente. Cancelar deixa tudo como está." \
    "Esta conta não pode instalar o $(^NameDA) para todos os utilizadores deste computador. Inicie o instalador como administrador, ou sem /AllUsers para o instalar só para si."
!insertmacro MD5DIGEST_LANGUAGE PortugueseBR \
    "O $(^NameDA) está em execução. Feche-o e escolha Repetir. Cancelar deixa tudo como está." \
    "Esta conta não pode instalar o $(^NameDA) para todos os usuários deste computador. Inicie o instalador como administrador, ou sem /AllUsers para instalá-lo só para você."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Alegeți utilizatorii" \
    "Alegeți pentru care utilizatori doriți să instalați $(^NameDA)." \
    "Alegeți dacă doriți să instalați $(^NameDA) doar pentru dvs. sau pentru toți utilizatorii acestui computer. $(^ClickNext)" \
    "Instalează pentru oricine folosește acest computer" \
    "Instalează doar pentru mine"
!insertmacro MD5DIGEST_LANGUAGE Romanian \
    "$(^NameDA) rulează. Închideți-l, apoi alegeți Reîncercare. Revocare lasă totul așa cum este." \
    "Acest cont nu poate instala $(^NameDA) pentru toți utilizatorii acestui computer. Porniți programul de instalare ca administrator sau fără /AllUsers pentru a-l instala doar pentru dvs."
!insertmacro MD5DIGEST_LANGUAGE Russian \
    "$(^NameDA) запущен. Закройте его и нажмите «Повторить». «Отмена» оставляет всё как есть." \
    "Эта учётная запись не может установить $(^NameDA) для всех пользователей этого компьютера. Запустите установщик от имени администратора или без /AllUsers, чтобы установить программу только для себя."
!insertmacro MD5DIGEST_LANGUAGE ScotsGaelic \
    "Tha $(^NameDA) a' ruith. Dùin e is tagh Feuch ris a-rithist an uairsin. Fàgaidh Sguir dheth a h-uile rud mar a tha e." \
    "Chan urrainn dhan chunntas seo $(^NameDA) a stàladh do gach neach air a' choimpiutair seo. Tòisich an stàlaichear mar rianaire, no às aonais /AllUsers gus a stàladh dhut fhèin a-mhàin."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Izbor korisnika" \
    "Izaberite za koje korisnike želite da instalirate $(^NameDA)." \
    "Izaberite da li želite da instalirate $(^NameDA) samo za sebe ili za sve korisnike ovog računara. $(^ClickNext)" \
    "Instaliraj za sve koji koriste ovaj računar" \
    "Instaliraj samo za mene"
!insertmacro MD5DIGEST_LANGUAGE SerbianLatin \
    "$(^NameDA) je pokrenut. Zatvorite ga, a zatim izaberite Pokušaj ponovo. Otkaži ostavlja sve kako jeste." \
    "Ovaj nalog ne može da instalira $(^NameDA) za sve korisnike ovog računara. Pokrenite instalacioni program kao administrator ili bez /AllUsers da biste ga instalirali samo za sebe."
!insertmacro MD5DIGEST_LANGUAGE SimpChinese \
    "$(^NameDA) 正在运行。请关闭它，然后选择“重试”。选择“取消”将不做任何更改。" \
    "此帐户无法为这台计算机的所有用户安装 $(^NameDA)。请以管理员身份启动安装程序，或不带 /AllUsers 启动以仅为自己安装。"
!insertmacro MD5DIGEST_LANGUAGE Slovak \
    "$(^NameDA) je spustený. Zatvorte ho a potom vyberte Opakovať. Zrušiť ponechá všetko tak, ako je." \
    "Toto konto nemôže nainštalovať $(^NameDA) pre všetkých používateľov tohto počítača. Spustite inštalátor ako správca alebo bez /AllUsers, aby ste ho nainštalovali len pre seba."
!insertmacro MD5DIGEST_LANGUAGE Slovenian \
    "$(^NameDA) se izvaja. Zaprite ga in nato izberite Poskusi znova. Prekliči pusti vse, kot je." \
    "Ta račun ne more namestiti programa $(^NameDA) za vse uporabnike tega računalnika. Zaženite namestitveni program kot skrbnik ali brez /AllUsers, da ga namestite samo zase."
!insertmacro MD5DIGEST_LANGUAGE Spanish \
    "$(^NameDA) se está ejecutando. Ciérrelo y elija Reintentar. Cancelar lo deja todo como está." \
    "Esta cuenta no puede instalar $(^NameDA) para todos los usuarios de este equipo. Inicie el instalador como administrador, o sin /AllUsers para instalarlo solo para usted."
!insertmacro MD5DIGEST_LANGUAGE Swedish \
    "$(^NameDA) körs. Stäng programmet och välj sedan Försök igen. Avbryt lämnar allt som det är." \
    "Det här kontot kan inte installera $(^NameDA) för alla på den här datorn. Starta installationsprogrammet som administratör, eller utan /AllUsers för att installera det bara för dig själv."
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "เลือกผู้ใช้" \
    "เลือกผู้ใช้ที่คุณต้องการติดตั้ง $(^NameDA) ให้" \
    "เลือกว่าจะติดตั้ง $(^NameDA) สำหรับคุณเท่านั้น หรือสำหรับผู้ใช้ทุกคนของคอมพิวเตอร์เครื่องนี้ $(^ClickNext)" \
    "ติดตั้งสำหรับทุกคนที่ใช้คอมพิวเตอร์เครื่องนี้" \
    "ติดตั้งสำหรับฉันเท่านั้น"
!insertmacro MD5DIGEST_LANGUAGE Thai \
    "$(^NameDA) กำลังทำงานอยู่ ปิดโปรแกรมแล้วเลือก “ลองใหม่” ส่วน “ยกเลิก” จะไม่เปลี่ยนแปลงสิ่งใด" \
    "บัญชีนี้ไม่สามารถติดตั้ง $(^NameDA) ให้ผู้ใช้ทุกคนของคอมพิวเตอร์เครื่องนี้ได้ เริ่มโปรแกรมติดตั้งในฐานะผู้ดูแลระบบ หรือเริ่มโดยไม่มี /AllUsers เพื่อติดตั้งสำหรับคุณเท่านั้น"
!insertmacro MD5DIGEST_LANGUAGE TradChinese \
    "$(^NameDA) 正在執行。請關閉它，然後選擇「重試」。選擇「取消」將不做任何變更。" \
    "此帳戶無法為這台電腦的所有使用者安裝 $(^NameDA)。請以系統管理員身分啟動安裝程式，或不加 /AllUsers 啟動以僅為自己安裝。"
!insertmacro MD5DIGEST_INSTALLMODE_TEXTS \
    "Kullanıcıları seçin" \
    "$(^NameDA) uygulamasını hangi kullanıcılar için yüklemek istediğinizi seçin." \
    "$(^NameDA) uygulamasını yalnızca kendiniz için mi yoksa bu bilgisayarın tüm kullanıcıları için mi yüklemek istediğinizi seçin. $(^ClickNext)" \
    "Bu bilgisayarı kullanan herkes için yükle" \
    "Yalnızca benim için yükle"
!insertmacro MD5DIGEST_LANGUAGE Turkish \
    "$(^NameDA) çalışıyor. Kapatın, ardından Yeniden Dene'yi seçin. İptal her şeyi olduğu gibi bırakır." \
    "Bu hesap $(^NameDA) uygulamasını bu bilgisayardaki herkes için yükleyemez. Yükleyiciyi yönetici olarak başlatın ya da yalnızca kendiniz için yüklemek üzere /AllUsers olmadan başlatın."
!insertmacro MD5DIGEST_LANGUAGE Ukrainian \
    "$(^NameDA) запущено. Закрийте його й натисніть «Повторити». «Скасувати» залишає все як є." \
    "Цей обліковий запис не може встановити $(^NameDA) для всіх користувачів цього комп'ютера. Запустіть інсталятор від імені адміністратора або без /AllUsers, щоб установити програму лише для себе."
!insertmacro MD5DIGEST_LANGUAGE Vietnamese \
    "$(^NameDA) đang chạy. Hãy đóng nó rồi chọn Thử lại. Hủy bỏ giữ nguyên mọi thứ." \
    "Tài khoản này không thể cài đặt $(^NameDA) cho mọi người dùng máy tính này. Hãy khởi động trình cài đặt với quyền quản trị viên, hoặc không dùng /AllUsers để chỉ cài đặt cho riêng bạn."
