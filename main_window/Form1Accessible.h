// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

// What assistive technology gets from Form1 beyond Qt's defaults: the window
// as WindowAccessible, a top-level window named by its caption, rather than a
// bare client area (a "filler" to AT-SPI); its text boxes as
// TextBoxAccessible; and a Notification as a notification.
namespace Form1Accessible {

// Safe to call more than once; must come before a control's first
// accessibility event (setting its accessible name is one), at which Qt picks
// the control's interface for good.
void install();

} // namespace Form1Accessible
