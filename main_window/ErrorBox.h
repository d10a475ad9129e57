// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace ErrorBox {

// Shows `sentence` in the program's error box over `parent`, as screen readers
// read it, and returns once the person has closed it.
void show(QWidget *parent, const QString &sentence);

} // namespace ErrorBox
