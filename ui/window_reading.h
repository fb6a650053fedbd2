// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's reading and the one call that changes it. Every way in (a swatch, the keyboard,
// a typed value, a marking, a picked part, the band-count selector, a step) makes the next
// value and sets it here; the window paints what changed and evaluates once per call.

#include "model/chosen_bands.h"

#include <QObject>

namespace tavrel {

class WindowReading : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const ChosenBands &value() const { return m_value; }

    /** Shows next: changed() follows once, even when nothing but the call is new. */
    void set(const ChosenBands &next, QObject *sender)
    {
        const ChosenBands before = m_value;
        m_value = next;
        emit changed(before, sender);
    }

signals:
    /** The reading was set; sender is what set it, as a click handler's Sender. */
    void changed(const tavrel::ChosenBands &before, QObject *sender);

private:
    ChosenBands m_value;
};

} // namespace tavrel
