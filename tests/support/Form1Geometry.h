// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>

// Where Form1 puts its controls, in device-independent pixels: what the tests
// check the window against, and what the benchmarks' bare window copies.
namespace Form1Geometry {

constexpr QSize window(312, 213);
constexpr QRect input(24, 40, 265, 19);
constexpr QRect output(24, 62, 265, 19);
constexpr QRect go(94, 128, 109, 29);

} // namespace Form1Geometry
