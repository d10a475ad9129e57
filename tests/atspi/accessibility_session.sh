# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Sourced by the screen reader tests, first thing: runs the calling script
# again on a private session bus, with a runtime folder of its own, where the
# accessibility bus puts its socket, so that runs side by side do not meet;
# there, starts the display session and switches accessibility on, as a
# screen reader does as it starts. Qt reads that once, at its own start.

if [[ -z ${MD5DIGEST_PRIVATE_BUS:-} ]]; then
    runtime=$(mktemp -d)
    chmod 0700 "$runtime"
    status=0
    MD5DIGEST_PRIVATE_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit $status
fi

source "$(dirname "${BASH_SOURCE[0]}")/../display_session.sh"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "could not switch accessibility on"
unset DISPLAY WAYLAND_DISPLAY
