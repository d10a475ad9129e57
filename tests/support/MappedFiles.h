// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

// The paths of the files this process has mapped, one a line (empty where
// the system does not tell): which libraries are loaded.
QByteArray mappedFiles();
