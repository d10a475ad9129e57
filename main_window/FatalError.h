// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

// The error that ends the program: shown in an error box, after which the
// program ends with a failure status.
namespace FatalError {

// The sentences for what carries none of its own.
QString outOfMemory();
QString unknown();

// Shows `sentence` in the error box over `parent` until it is closed.
void show(QWidget *parent, const QString &sentence);

} // namespace FatalError
