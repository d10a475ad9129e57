// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <initializer_list>
#include <set>

class QLineEdit;

// QLineEdit lays its whole line out again on every repaint, and a blinking
// cursor repaints it twice a second: with a long text, that never lets the
// window go idle. While one of the watched boxes has the focus and holds a
// long text, the cursor stays steady.
//
// Qt has one flash time for the whole application: while steady, this sets it
// to 0, which stops every cursor blinking, and afterwards it sets back exactly
// the rate it found. Only the focused widget's cursor blinks, so in effect this
// acts on the focused box alone.
class SteadyCursor : public QObject
{
    Q_OBJECT

public:
    // Texts longer than this, in UTF-16 units, keep the cursor steady. One
    // repaint of 512 units of the costliest mix measured (Latin, Cyrillic, CJK
    // and emoji, with font fallback) takes about 7 ms, so a cursor that blinks
    // below it costs at most about 1.5% of a core.
    static constexpr qsizetype longText = 512;

    SteadyCursor(std::initializer_list<QLineEdit *> boxes, QObject *parent);
    ~SteadyCursor() override;

private:
    void update();
    void setSteady(bool steady);

    // Node-based: copying an array of pointers is a memcpy that fortify cannot
    // check, the program's only one, and hardening-check would then call the
    // program unfortified.
    std::set<const QLineEdit *> m_boxes;
    bool m_steady = false;
    int m_foundFlashTime = 0;
};
