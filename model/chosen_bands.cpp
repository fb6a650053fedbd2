// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chosen_bands.h"

#include <algorithm>

namespace tavrel {

// Each with function copies the value, changes the copy and returns it, so the original stays as
// it was and calls can be chained. withSetting builds on withCount and withSwatch, while state and
// bands read the stored colours back out, by row or by the count's bands.
ChosenBands ChosenBands::withSwatch(Row row, Colour colour) const
{
    ChosenBands next = *this;
    if (offers(row, colour)) {
        // Row starts at 1 and the array at 0, hence the minus one.
        next.colours[size_t(row) - 1] = colour;
        next.chosen = true;
    }
    return next;
}

ChosenBands ChosenBands::withCount(BandCountMode count) const
{
    ChosenBands next = *this;
    next.mode = info(count).mode;
    return next;
}

ChosenBands ChosenBands::withSetting(const BandSetting &setting) const
{
    ChosenBands next = withCount(setting.bandCountMode);
    // The loop below skips empty bands, so old colours would survive here without this reset.
    if (setting.zeroOhmLink) {
        next.colours[size_t(Row::Tolerance) - 1].reset();
        next.colours[size_t(Row::TempCo) - 1].reset();
    }
    const Bands set = bandsOf(setting);
    const std::span<const Row> rows = set.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (set.colours[i])
            next = next.withSwatch(rows[i], *set.colours[i]);
    }
    return next;
}

BandState ChosenBands::state() const
{
    BandState state;
    for (int r = 1; r <= RowCount; ++r) {
        if (const std::optional<Colour> c = colour(Row(r)))
            applySwatch(state, Row(r), *c);
    }
    return state;
}

Bands ChosenBands::bands() const
{
    Bands b;
    b.mode = mode;
    const std::span<const Row> rows = b.rows();
    std::transform(rows.begin(), rows.end(), b.colours.begin(),
                   [this](Row row) { return colour(row); });
    return b;
}

} // namespace tavrel
