// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// Gives the shell and Python tests the facts they share with the C++ ones:
//   test_facts text SCRIPT BYTES    that test text (see TestTexts), in UTF-8
//   test_facts geometry             "NAME X Y WIDTH HEIGHT" for input, output
//                                   and go, and "window WIDTH HEIGHT"

#include "Form1Geometry.h"
#include "TestTexts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void printPlace(const char *name, const QRect &place)
{
    std::printf("%s %d %d %d %d\n", name, place.x(), place.y(), place.width(), place.height());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "text") == 0) {
        const std::optional<TestTexts::Script> script = TestTexts::scriptNamed(QString::fromUtf8(argv[2]));
        if (script) {
            const QByteArray text = TestTexts::ofSize(*script, std::atoll(argv[3])).toUtf8();
            return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) ? 0 : 1;
        }
    } else if (argc == 2 && std::strcmp(argv[1], "geometry") == 0) {
        printPlace("input", Form1Geometry::input);
        printPlace("output", Form1Geometry::output);
        printPlace("go", Form1Geometry::go);
        std::printf("window %d %d\n", Form1Geometry::window.width(), Form1Geometry::window.height());
        return 0;
    }
    std::fprintf(stderr, "usage: test_facts text ascii|cyrillic|cjk|chat|mixed|hebrew BYTES | test_facts geometry\n");
    return 2;
}
