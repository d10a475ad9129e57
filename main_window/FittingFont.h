// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

class QLineEdit;
class QPushButton;

// The window's places and sizes are fixed, so where the desktop's font is too
// big for a control, the control takes a smaller size of that same font.
namespace FittingFont {

// `font` where a whole 32-digit digest fits the text area of `box` and a line
// fits its height; otherwise the largest smaller size of it that does.
QFont forDigest(const QLineEdit *box, const QFont &font);

// `font` where the caption of `button` fits inside its frame; otherwise the
// largest smaller size of it that does.
QFont forCaption(const QPushButton *button, const QFont &font);

} // namespace FittingFont
