// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window's keyboard helpers (swatch_keys, value_entry_field) may ask of the window:
// they live inside it and know it only through this, so nothing in ui/ includes the window
// but the window's own files and the program.

#include "model/band_count.h"
#include "model/band_state.h"
#include "model/colour_table.h"
#include "model/exact_ohms.h"
#include "model/meter_reading.h"

#include <string_view>

class QWidget;

namespace tavrel {

struct Marking;

namespace platform {
class Label;
class Panel;
} // namespace platform

class WindowReading;

class BandWindow
{
public:
    /** The window as a widget: the parent of what a helper makes, where its keys arrive. */
    virtual QWidget *widget() = 0;
    /** The swatch of a colour in a row, or nullptr where the row does not offer it. */
    virtual platform::Label *swatch(Row row, Colour colour) const = 0;
    /** The reading shown, and the one way to change it. */
    virtual WindowReading &reading() = 0;
    /** The band count shown. */
    virtual BandCountMode bandCountMode() const = 0;
    virtual const BandState &bandState() const = 0;
    /** Checks what the meter shows (a resistance or an open circuit) against the bands shown. */
    virtual void enterMeasurement(MeterReading measured) = 0;
    /** Closes the answer to a measurement. */
    virtual void endMeasurement() = 0;
    /** Sets the bands of an SMD marking's likely reading, the marking heading the details. */
    virtual void enterMarking(const Marking &marking) = 0;
    /** The decimal separator the window writes numbers with. */
    virtual std::string_view decimalSeparator() const = 0;
    /** The panel that shows the result. */
    virtual platform::Panel *resultPanel() const = 0;
    /** The result's unit prefix, which the value field hides while it is open. */
    virtual platform::Label *prefixLabel() const = 0;
    /** The field that shows the tolerance or the coefficient; nullptr for the other rows. */
    virtual platform::Label *bandField(Row row) const = 0;
    /** Whether a widget is part of the resistor drawing or the result panel. */
    virtual bool inDrawingOrResult(const QWidget *widget) const = 0;

protected:
    ~BandWindow() = default;
};

} // namespace tavrel
