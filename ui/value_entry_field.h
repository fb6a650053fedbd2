// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard's way to the bands, each key where it is aimed. A digit, "R", "." or "," that no
// control takes (typed at the window, a swatch row, the band-count selector or the help button),
// or Ctrl+V, opens a small field over the result value; Enter reads it (model/value_entry.h) and
// sets the bands it calls for in one step, Esc or a click elsewhere drops it. "+" and "-", and
// the wheel over the drawing or the result, step through the standard values. Clicked, the
// tolerance and the coefficient field take the keyboard (a dotted frame shows it); what is typed
// there opens the field over them, for a tolerance or a coefficient, and once that entry is done
// or dropped the keys go back to the window. Opened for a measurement
// (Ctrl+M), the field reads a measured resistance and hands it to the window, which answers in
// a popup; the field stays open with the reading answered, and the next one typed is a reading
// too. Opened for an SMD marking (Ctrl+D), it reads a marking and hands it to the window, which
// sets the bands of the same value.

#include "model/band_names.h"
#include "model/value_entry.h"
#include "ui/band_window.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace tavrel {

class ValueEntryField : public QObject
{
    Q_OBJECT
public:
    /** What the open field takes. */
    enum class Takes : uint8_t { Value, Measurement, Marking, Tolerance, TempCo };

    ValueEntryField(BandWindow &form, Language language);

    QLineEdit *lineEdit() const { return m_edit; }
    /** The refusal's line below the field; hidden unless a value was refused. */
    QLabel *messageLabel() const { return m_message; }

    void open(const QString &typed);
    /** Opens the empty field for a measured resistance. */
    void openMeasurement();
    /** Whether the open field takes a measured resistance rather than the bands' value. */
    bool measuring() const { return m_takes == Takes::Measurement; }
    /** Opens the empty field for an SMD marking. */
    void openMarking();
    /** Whether the open field takes an SMD marking. */
    bool readingMarking() const { return m_takes == Takes::Marking; }
    /**
     * Reads what is typed: sets the bands it calls for and closes, or answers a measurement and
     * stays; a refused text only says why.
     */
    void readTyped();
    void close();
    /** One standard value up (direction > 0) or down, as the band count allows. */
    void step(int direction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openAs(Takes kind, const QString &typed);
    bool windowKey(const QKeyEvent *event);
    bool fieldKey(const QKeyEvent *event);
    bool bandFieldKey(Takes kind, const QKeyEvent *event);
    bool wheel(QEvent *event);
    void applyMarking(std::string_view text);
    void applyBandField(Row row, std::string_view text);
    void showMessage(std::string_view clause);
    /** Places the field where it takes its text and gives it its face, at the window's zoom. */
    void place();
    bool overValue() const { return m_takes != Takes::Tolerance && m_takes != Takes::TempCo; }

    BandWindow *m_form;
    Language m_language;
    QLineEdit *m_edit;
    QLabel *m_message;
    QObject *m_outsideClicks; // closes the open field on a click elsewhere in the window
    QPointer<QWidget> m_returnFocus; // where the keys went before the field opened
    // The result's prefix, hidden while the field is open. A pointer that knows when the window
    // has deleted it: the field loses its focus, and closes, while the window is torn down.
    QPointer<QWidget> m_prefix;
    int m_wheelAngle = 0;
    Takes m_takes = Takes::Value;
    // The measured reading the popup answers, as typed; null before the first answer.
    QString m_answered;
};

} // namespace tavrel
