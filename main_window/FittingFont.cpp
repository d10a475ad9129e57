// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "FittingFont.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <cmath>
#include <functional>

namespace {

using Fits = std::function<bool(const QFont &)>;

// `font` if `fits` holds for it; otherwise the largest smaller size of it, in
// tenths of a point (whole pixels for a font sized in pixels), at which it
// holds, or the smallest if none does. What fits at one size fits at every
// smaller one, so a bisection finds it.
QFont largestFitting(const QFont &font, const Fits &fits)
{
    if (fits(font))
        return font;
    const bool inPoints = font.pointSizeF() > 0;
    auto sized = [&font, inPoints](int size) {
        QFont candidate = font;
        if (inPoints)
            candidate.setPointSizeF(size / 10.0);
        else
            candidate.setPixelSize(size);
        return candidate;
    };
    // `low` fits or is the smallest size; `high` does not fit.
    int low = inPoints ? 10 : 1;
    int high = inPoints ? int(std::ceil(font.pointSizeF() * 10)) : font.pixelSize();
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(sized(middle)) ? low : high) = middle;
    }
    return sized(low);
}

// Where QLineEdit draws its text: its contents less its text margins, less
// the two pixels a side that it keeps clear.
QRectF textArea(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    constexpr int clearance = 2;
    return QRectF(contents).adjusted(clearance, 0, -clearance, 0);
}

} // namespace

namespace FittingFont {

QFont forDigest(const QLineEdit *box, const QFont &font)
{
    const QRectF area = textArea(box);
    return largestFitting(font, [box, &area](const QFont &candidate) {
        const QFontMetricsF metrics(candidate, box);
        QChar widest = u'0';
        for (const QChar digit : QStringView(u"0123456789abcdef")) {
            if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
                widest = digit;
        }
        // QLineEdit scrolls once the text is wider than its area less one pixel.
        const qreal width = std::round(metrics.horizontalAdvance(QString(32, widest))) + 1;
        return width <= area.width() && QFontMetrics(candidate, box).height() <= area.height();
    });
}

QFont forCaption(const QPushButton *button, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return largestFitting(font, [button, &contents](const QFont &candidate) {
        const QSize caption = QFontMetrics(candidate, button).size(Qt::TextShowMnemonic, button->text());
        return caption.width() <= contents.width() && caption.height() <= contents.height();
    });
}

} // namespace FittingFont
