// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main-window tests share: the program's start-up sequence, real mouse
// clicks on the controls, and the colour code written out once more by hand, so
// the window is checked against the design rather than against the model's own tables.
// The band-count places are in band_count.h, the locales in locale_case.h.

#include "platform/application.h"
#include "ui/Tavrel_Unit1.h"

#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace tavrel::test {

/** What a label or tooltip given rich text shows a reader, as plain text. */
inline QString shownText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

/** Tavrel as app/tavrel.cpp starts it, minus the event loop. */
struct Window
{
    platform::Application app;
    TForm1 *form = nullptr;

    Window()
    {
        app.initialize();
        app.setTitle(QStringLiteral("Tavrel"));
        form = app.createForm<TForm1>();
    }

    /** Shows the window and waits until it is on screen; false if it never gets there. */
    bool show()
    {
        form->show();
        return QTest::qWaitForWindowExposed(form);
    }
};

/**
 * A control by its design name (its objectName), as assistive tools and the end-to-end
 * checks find it; a name the window does not have stops the test program.
 */
template<class T> T *control(const QWidget *form, const QString &name)
{
    T *found = form->findChild<T *>(name);
    if (!found)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

/** A left click in the middle of a control, as the user makes it. */
inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

/** A click on a radio button's indicator, which is where a click always hits. */
inline void click(QRadioButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

/** Picks a band count with the mouse: mode 0-3 for 3-6 bands. */
inline void selectBands(TForm1 *form, int mode)
{
    click(control<RadioGroup>(form, "RadioGroup1")->button(mode));
}

inline void clickSwatch(TForm1 *form, Row row, Colour colour)
{
    click(form->swatch(row, colour));
}

/** The twelve swatch colours, black to gold. */
inline const QColor DesignRgb[] = {
    { 0, 0, 0 },       { 128, 0, 0 },     { 255, 0, 0 },     { 255, 128, 0 },
    { 255, 255, 0 },   { 0, 255, 0 },     { 0, 0, 255 },     { 255, 128, 255 },
    { 128, 128, 128 }, { 255, 255, 255 }, { 192, 192, 192 }, { 214, 196, 33 },
};

inline QColor rgb(Colour colour)
{
    return DesignRgb[size_t(colour)];
}

/** The prefix's left edge, and the ohm sign's while a prefix is shown (else it takes LeftME). */
inline constexpr int LeftME = 108;
inline constexpr int LeftOhm = 121;

inline const QColor OliveRgb(128, 128, 0);
inline const QColor WindowRgb(198, 197, 187);
inline const QColor WhiteRgb(255, 255, 255);

/** One swatch of the design: where it sits and what clicking it means. */
struct Swatch
{
    Row row;
    Colour colour;
    QString name; // "Label2_7", "Label4_silver"
    QString annotation; // the row's annotation once clicked, with "." and "," as separators
    long double multiplier; // row 4
    const char *text; // row 5 tolerance, row 6 coefficient
};

/** All 59 swatches, row by row, left to right. */
inline std::vector<Swatch> designSwatches()
{
    static const char *const Suffix[] = { "0", "1", "2", "3", "4",      "5",
                                          "6", "7", "8", "9", "silver", "gold" };
    static const char *const MultiplierText[] = {
        " x 1 ",       " x 10 ",        " x 100 ",        " x 1,000 ",       " x 10,000 ",
        " x 100,000 ", " x 1,000,000 ", " x 10,000,000 ", " x 100,000,000 ", " x 1,000,000,000 ",
        " x 0.01 ",    " x 0.10 ",
    };
    static const long double Multiplier[] = { 1.0L, 1e1L, 1e2L, 1e3L, 1e4L,  1e5L,
                                              1e6L, 1e7L, 1e8L, 1e9L, 0.01L, 0.1L };
    // Row 5 and row 6 meanings; nullptr where the row does not offer the colour.
    static const char *const Tolerance[] = { nullptr, "1",   "2",     "0.05",  nullptr, "0.5",
                                             "0.25",  "0.1", nullptr, nullptr, "10",    "5" };
    static const char *const TempCo[] = { "250", "100", "50", "15",    "25",    "20",
                                          "10",  "5",   "1",  nullptr, nullptr, nullptr };

    std::vector<Swatch> swatches;
    const auto add = [&](int row, int c, QString annotation, const char *text) {
        swatches.push_back({ Row(row), Colour(c),
                             QStringLiteral("Label%1_%2").arg(row).arg(QLatin1String(Suffix[c])),
                             std::move(annotation), Multiplier[c], text });
    };
    for (int row = 1; row <= 3; ++row) {
        for (int c = 0; c <= 9; ++c)
            add(row, c, QString::number(c), nullptr);
    }
    for (int c = 0; c < 12; ++c)
        add(4, c, QLatin1String(MultiplierText[c]), nullptr);
    for (int c = 0; c < 12; ++c) {
        if (Tolerance[c])
            add(5, c, QStringLiteral(" %1 % ").arg(QLatin1String(Tolerance[c])), Tolerance[c]);
    }
    for (int c = 0; c < 12; ++c) {
        if (TempCo[c])
            add(6, c, QStringLiteral(" %1 ppm/K ").arg(QLatin1String(TempCo[c])), TempCo[c]);
    }
    return swatches;
}

/**
 * Everything the user can see of the window, one line per control: place, size,
 * visibility, fill, text and selection. Two equal snapshots mean nothing changed.
 */
inline QStringList snapshot(const TForm1 *form)
{
    QStringList lines;
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        const QRect g = w->geometry();
        QString line = QStringLiteral("%1 %2,%3 %4x%5 %6")
                           .arg(w->objectName())
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height())
                           .arg(QLatin1String(w->isVisibleTo(form) ? "shown" : "hidden"));
        if (const auto *panel = qobject_cast<const Panel *>(w))
            line += QLatin1Char(' ') + panel->color().name();
        if (const auto *label = qobject_cast<const Label *>(w))
            line += QStringLiteral(" \"%1\"").arg(label->text());
        if (const auto *button = qobject_cast<const QRadioButton *>(w))
            line += button->isChecked() ? QStringLiteral(" checked") : QString();
        lines << line;
    }
    lines << QStringLiteral("Form1 %1").arg(QLatin1String(form->isVisible() ? "shown" : "hidden"));
    return lines;
}

/** The annotation label of a row. */
inline Label *annotation(const TForm1 *form, Row row)
{
    return control<Label>(form, QStringLiteral("Label_E%1").arg(int(row)));
}

/** The selection row (the panel holding a row's swatches) of a row. */
inline Panel *rowPanel(const TForm1 *form, Row row)
{
    return control<Panel>(form, QStringLiteral("Panel_C%1").arg(int(row)));
}

} // namespace tavrel::test

Q_DECLARE_METATYPE(tavrel::Row)
Q_DECLARE_METATYPE(tavrel::Colour)
