// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard's way to the bands. A digit, "R", "." or "," typed anywhere in the main window,
// or Ctrl+V, opens a small field over the result value; Enter reads it (model/value_entry.h) and
// sets the bands it calls for in one step, Esc or a click elsewhere drops it.
// "+" and "-", and the wheel over the drawing or the result, step through the standard values.
// Opened for a measurement (Ctrl+M), the same field reads a measured resistance and hands it to
// the window to check against the bands. Opened for an SMD marking (Ctrl+D), it reads a marking
// and hands it to the window, which sets the bands of the same value.

#include "model/band_names.h"
#include "model/value_entry.h"
#include "ui/band_window.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace tavrel {

class ValueEntryField : public QObject
{
    Q_OBJECT
public:
    ValueEntryField(BandWindow &form, Language language);

    QLineEdit *lineEdit() const { return m_edit; }
    /** The refusal's line below the field; hidden unless a value was refused. */
    QLabel *messageLabel() const { return m_message; }

    void open(const QString &typed);
    /** Opens the empty field for a measured resistance. */
    void openMeasurement();
    /** Whether the open field takes a measured resistance rather than the bands' value. */
    bool measuring() const { return m_measuring; }
    /** Opens the empty field for an SMD marking. */
    void openMarking();
    /** Whether the open field takes an SMD marking. */
    bool readingMarking() const { return m_readingMarking; }
    /** Sets the bands the typed value calls for and closes; a refused value only says why. */
    void apply();
    void close();
    /** One standard value up (direction > 0) or down, as the band count allows. */
    void step(int direction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(QWidget *target, const QKeyEvent *event);
    void showMessage(std::string_view clause);
    /** Places the field over the result value and gives it its face, at the window's zoom. */
    void place();

    BandWindow *m_form;
    Language m_language;
    QLineEdit *m_edit;
    QLabel *m_message;
    QPointer<QWidget> m_returnFocus; // where the keys went before the field opened
    // The result's prefix, hidden while the field is open. A pointer that knows when the window
    // has deleted it: the field loses its focus, and closes, while the window is torn down.
    QPointer<QWidget> m_prefix;
    int m_wheelAngle = 0;
    bool m_measuring = false;
    bool m_readingMarking = false;
    void applyMarking(std::string_view text);
};

} // namespace tavrel
