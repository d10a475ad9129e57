# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Sourced by the screen reader tests, first thing: the tests' session library,
# on a session bus of its own, with the session's runtime folder, where the
# accessibility bus puts its socket, so that runs side by side do not meet;
# there, switches accessibility on, as a screen reader does as it starts. Qt
# reads that once, at its own start.

source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"
start_session_bus

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "could not switch accessibility on"
