#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# The packages made with a certificate given as a signer would give it: a
# throwaway one made here, a PKCS#12 file with a password in a file of its
# own. cpack says it signs; the program, ferrolk.dll and the installer carry
# a signature that osslsigncode verifies against that certificate, and so does
# the uninstaller that the installer writes (installed silently under Wine),
# which carries its version resource too;
# Qt's DLLs, which are not ours, stay unsigned.
#   signing_test.sh CPACK CPACK_CONFIG
set -euo pipefail
cpack=$1
config=$2
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
end() {
    "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$work"
}
trap end EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cd "$work"
head -c 24 /dev/urandom | base64 >password
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out certificate.pem -days 2 \
    -subj "/CN=md5digest throwaway signer" -addext "extendedKeyUsage=codeSigning" 2>openssl.log
openssl pkcs12 -export -inkey key.pem -in certificate.pem -out signer.p12 -passout file:password
MD5DIGEST_SIGNING_PKCS12=$work/signer.p12 MD5DIGEST_SIGNING_PASSWORD_FILE=$work/password \
    "$cpack" --config "$config" -B "$work/packages" >cpack.log 2>&1 || { cat cpack.log; fail "cpack failed"; }
grep -q "signed with $work/signer.p12" cpack.log || { cat cpack.log; fail "cpack did not say it signs"; }

verified() {
    osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >verify.log 2>&1
}
mkdir zip
(cd zip && cmake -E tar xf "$work"/packages/*.zip)
folder=$(dirname "$(find zip -name md5digest.exe)")
installer=$(echo "$work"/packages/*.exe)
for file in "$folder/md5digest.exe" "$folder/ferrolk.dll" "$installer"; do
    verified "$file" || { cat verify.log; fail "$(basename "$file") carries no signature that verifies"; }
done
! verified "$folder/Qt6Core.dll" || fail "Qt6Core.dll, not ours, was signed"
echo "the program, ferrolk.dll and the installer are signed; Qt's DLLs are not"

cp -a "$MD5DIGEST_WINE_TEMPLATE" "$WINEPREFIX"
unset DISPLAY WAYLAND_DISPLAY
timeout 300 "$WINE64" "$installer" /S >installer.log 2>&1 || { cat installer.log; fail "the installer failed"; }
uninstaller="$WINEPREFIX/drive_c/Program Files/MD5 Digest/Uninstall.exe"
verified "$uninstaller" || { cat verify.log; fail "the uninstaller carries no signature that verifies"; }
strings -el "$uninstaller" | grep -qx FileVersion || fail "the uninstaller has no version resource"
echo "the uninstaller it wrote is signed, and carries its version"
