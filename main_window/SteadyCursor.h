#pragma once

#include <QtGlobal>

#include <initializer_list>

class QLineEdit;

// QLineEdit lays its whole line out again on every repaint, and a blinking
// cursor repaints it twice a second: with a long text, that never lets the
// window go idle. While a long text has the focus, the cursor stays steady.
namespace SteadyCursor {

// Texts longer than this, in UTF-16 units, keep the cursor steady. One repaint
// of 512 units of the costliest mix measured (Latin, Cyrillic, CJK and emoji,
// with font fallback) takes about 7 ms, so a cursor that blinks below it costs
// at most about 1.5% of a core.
constexpr qsizetype longText = 512;

// Keeps the text cursor steady while one of `boxes` has the focus and holds a
// long text, and gives it the desktop's blink rate back otherwise.
void watch(std::initializer_list<QLineEdit *> boxes);

} // namespace SteadyCursor
