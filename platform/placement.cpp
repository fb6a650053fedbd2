// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tavrel::platform {

namespace {

// The least a window beside its owner may shrink to and still be of use: the help's
// contents and text side by side.
constexpr QSize minimumBeside(480, 320);
constexpr int gapToOwner = 8;

} // namespace

QRect keptInside(QRect r, const QRect &bounds)
{
    r.moveLeft(std::max(bounds.left(), std::min(r.left(), bounds.right() - r.width() + 1)));
    r.moveTop(std::max(bounds.top(), std::min(r.top(), bounds.bottom() - r.height() + 1)));
    return r;
}

QRect popupBeside(QSize size, const QRect &anchor, const QRect &available)
{
    QRect popup(QPoint(anchor.left(), anchor.bottom() + 1), size);
    if (popup.bottom() > available.bottom())
        popup.moveBottom(anchor.top() - 1);
    return keptInside(popup, available);
}

QRect besideOwner(const QRect &owner, QSize preferred, const QRect &available)
{
    struct Side
    {
        QRect room;
        Qt::Edge nextToOwner;
    };
    const Side sides[] = {
        { QRect(QPoint(owner.right() + 1 + gapToOwner, available.top()), available.bottomRight()),
          Qt::LeftEdge },
        { QRect(available.topLeft(), QPoint(owner.left() - 1 - gapToOwner, available.bottom())),
          Qt::RightEdge },
        { QRect(QPoint(available.left(), owner.bottom() + 1 + gapToOwner), available.bottomRight()),
          Qt::TopEdge },
        { QRect(available.topLeft(), QPoint(available.right(), owner.top() - 1 - gapToOwner)),
          Qt::BottomEdge },
    };
    const auto nextTo = [&owner](const Side &side, QSize size) {
        QRect frame(owner.topLeft(), size);
        switch (side.nextToOwner) {
        case Qt::LeftEdge:
            frame.moveLeft(side.room.left());
            break;
        case Qt::RightEdge:
            frame.moveRight(side.room.right());
            break;
        case Qt::TopEdge:
            frame.moveTop(side.room.top());
            break;
        case Qt::BottomEdge:
            frame.moveBottom(side.room.bottom());
            break;
        }
        return frame;
    };
    const auto area = [](QSize size) { return size.width() * size.height(); };

    preferred = preferred.boundedTo(available.size());
    const Side *best = nullptr;
    QSize bestSize;
    for (const Side &side : sides) {
        const QSize fits = preferred.boundedTo(side.room.size());
        if (fits.width() >= minimumBeside.width() && fits.height() >= minimumBeside.height() &&
            (!best || area(fits) > area(bestSize))) {
            best = &side;
            bestSize = fits;
        }
    }
    if (best)
        return keptInside(nextTo(*best, bestSize), best->room);
    // Over the owner's left rather than its right where both cover as much: the main window
    // keeps its swatches on the right.
    const Side &roomier = sides[0].room.width() > sides[1].room.width() ? sides[0] : sides[1];
    // No wider than it takes to be of use, so that it covers as little as it can.
    const QSize narrow(
        std::min(preferred.width(), std::max(minimumBeside.width(), roomier.room.width())),
        preferred.height());
    return keptInside(nextTo(roomier, narrow), available);
}

QRect availableArea(QPoint at, const QWidget *widget)
{
    const QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace tavrel::platform
