// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

// On Windows, Qt's plugins come from the program's own folder alone, where
// its built-in qt.conf puts them: the variables by which Qt would take
// plugins, or its platform, from anywhere else are dropped before Qt reads
// them. Another Qt product often leaves one set for every program; its
// folder's code would then run inside this one, or its platform keep the
// window from opening. Called before the application is made.
void useOwnPluginsOnly();
