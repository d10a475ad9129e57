// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Form1.h"

#include "ButtonAccessible.h"
#include "ErrorBox.h"
#include "FittingFont.h"
#include "FocusSelection.h"
#include "Form1Accessible.h"
#include "LibraryBytes.h"
#include "MD5.h"
#include "Notification.h"
#include "TextBox.h"

#include <QAccessible>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResource>

#include <limits>

// The icon's pixels are linked in from the desktop files' own library; asking
// for them by name keeps the linker from leaving them out.
static void initWindowIcon()
{
    Q_INIT_RESOURCE(window_icon);
}

namespace {

// Raw pixels, so that showing the icon needs no image reader: looking one up
// loads Qt's image format plugins, a few per cent of the start-up.
QIcon loadWindowIcon()
{
    initWindowIcon();
    const QResource pixels(QStringLiteral(":/window-icon-64.rgba"));
    constexpr int side = 64;
    if (pixels.size() != side * side * 4)
        return {};
    const QImage image(pixels.data(), side, side, QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));
}

QLineEdit *makeTextBox(const QString &name, const QRect &geometry, const QString &accessibleName,
                       const QString &accessibleDescription, QWidget *parent)
{
    // Before the box's first accessibility event, its accessible name.
    Form1Accessible::install();
    auto *box = new TextBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setAccessibleDescription(accessibleDescription);
    box->setGeometry(geometry);
    // QLineEdit cuts text at 32767 characters by default, which would digest
    // a cut paste.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPushButton *makeGoButton(QWidget *parent)
{
    // Before the button's first accessibility event, its key binding.
    ButtonAccessible::install();
    // The caption reads the same in every language, as the title does.
    return new QPushButton(QStringLiteral("&Go"), parent);
}

} // namespace

// Places and sizes are fixed, in device-independent pixels: there is no layout,
// and resizing the window moves no control.
Form1::Form1(QWidget *parent)
    : QWidget(parent)
    //: What a screen reader calls the input box.
    , m_input(makeTextBox(QStringLiteral("Text_Input"), QRect(24, 40, 265, 19), tr("Text"),
                          //: What a screen reader says of the input box after its name.
                          tr("The text to digest"), this))
    //: What a screen reader calls the output box, which shows the text's MD5 digest.
    , m_output(makeTextBox(QStringLiteral("Text_Output"), QRect(24, 62, 265, 19), tr("MD5 digest"),
                           //: What a screen reader says of the output box after its name.
                           tr("The MD5 digest of the text, as 32 hexadecimal digits"), this))
    , m_go(makeGoButton(this))
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    , m_heard(new Notification(this))
#endif
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(loadWindowIcon());
    resize(312, 213);

    m_go->setObjectName(QStringLiteral("Command_Go"));
    m_go->setGeometry(94, 128, 109, 29);
    //: What a screen reader says of the Go button after its name: what pressing it does.
    m_go->setAccessibleDescription(tr("Shows the MD5 digest of the text"));
    fitFonts();

    new FocusSelection(m_input, FocusSelection::Cursor::AtEnd);
    new FocusSelection(m_output, FocusSelection::Cursor::AtStart);
    setTabOrder(m_go, m_input);
    setTabOrder(m_input, m_output);
    m_go->setFocus();

    connect(m_go, &QPushButton::clicked, this, &Form1::go);
}

void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitFonts();
    QWidget::changeEvent(event);
}

void Form1::go()
{
    QString digest;
    try {
        digest = MD5::DigestText(m_input->text());
    } catch (const LibraryBytes::Unrepresentable &refusal) {
        // A text that the person can change: the window stays, the text as it
        // was, with the character that the code page lacks selected.
        ErrorBox::show(this, QString::fromUtf8(refusal.what()));
        m_input->setFocus();
        m_input->setSelection(int(refusal.position()), int(refusal.length()));
        return;
    }
    // The same digest again leaves the box as it is, and a new one is as
    // wholly selected as the one before: a selection taken away, the person's
    // or Tab's, a screen reader would tell.
    if (digest != m_output->text()) {
        const bool wholly = m_output->hasSelectedText() && m_output->selectedText() == m_output->text();
        m_output->setText(digest);
        // Wherever the box is too narrow, the reading starts where a digest starts.
        if (wholly)
            FocusSelection::selectWhole(m_output, FocusSelection::Cursor::AtStart);
        else
            m_output->setCursorPosition(0);
    }
    // A screen reader says nothing of a change to a box without the focus;
    // this has it read the digest after what it is saying, and the focus stays.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(m_output, m_output->text());
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    m_heard->notify(m_output->text());
#endif
}

// The desktop's font where it fits, else the largest size of it that does;
// both boxes alike.
void Form1::fitFonts()
{
    for (QWidget *control : {static_cast<QWidget *>(m_input), static_cast<QWidget *>(m_output),
                             static_cast<QWidget *>(m_go)})
        control->setFont(QFont());

    const QFont boxFont = FittingFont::forDigest(m_output, m_output->font());
    if (boxFont != m_output->font()) {
        m_input->setFont(boxFont);
        m_output->setFont(boxFont);
    }
    const QFont captionFont = FittingFont::forCaption(m_go, m_go->font());
    if (captionFont != m_go->font())
        m_go->setFont(captionFont);
}
