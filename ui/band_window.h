// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window's keyboard helpers (swatch_keys, value_entry_field) may ask of the window:
// they live inside it and know it only through this, so nothing in ui/ includes the window
// but the window's own files and the program.

#include "model/band_count.h"
#include "model/band_setting.h"
#include "model/band_state.h"
#include "model/colour_table.h"
#include "model/exact_ohms.h"

class QWidget;

namespace tavrel {

namespace platform {
class Label;
class Panel;
} // namespace platform

class BandWindow
{
public:
    /** The window as a widget: the parent of what a helper makes, where its keys arrive. */
    virtual QWidget *widget() = 0;
    /** The swatch of a colour in a row, or nullptr where the row does not offer it. */
    virtual platform::Label *swatch(Row row, Colour colour) const = 0;
    /** The band panel a row paints. */
    virtual platform::Panel *band(Row row) const = 0;
    /** The band count shown. */
    virtual BandCountMode bandCountMode() const = 0;
    virtual const BandState &bandState() const = 0;
    /** Sets the bands as the user's clicks would. */
    virtual void setBands(const BandSetting &setting) = 0;
    /** Checks a measured resistance against the bands shown. */
    virtual void enterMeasurement(ExactOhms measured) = 0;
    /** The panel that shows the result. */
    virtual platform::Panel *resultPanel() const = 0;
    /** The result's unit prefix, which the value field hides while it is open. */
    virtual platform::Label *prefixLabel() const = 0;
    /** Whether a widget is part of the resistor drawing or the result panel. */
    virtual bool inDrawingOrResult(const QWidget *widget) const = 0;

protected:
    ~BandWindow() = default;
};

} // namespace tavrel
