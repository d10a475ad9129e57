#pragma once

// Without this, assistive technology sees the window as a bare client area
// (a "filler" to AT-SPI) rather than a top-level window named by its caption.
namespace Form1Accessible {

// Makes every Form1 known as a window; safe to call more than once.
void install();

} // namespace Form1Accessible
