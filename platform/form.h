// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zoom.h"

#include <QColor>
#include <QKeySequence>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace tavrel::platform {

/** Entry flags for appendMenu. */
enum MenuFlags : unsigned {
    MF_STRING = 0x0000,
    MF_SEPARATOR = 0x0800,
};

/**
 * A fixed-size top-level window: exact client area, no maximize button, centred
 * when first shown (on Wayland the compositor places it). It carries a help context,
 * which F1 anywhere in it asks the application's help event to show, and a window
 * menu of its own, opened by a right click on its background, Shift+F10 or the Menu key.
 * Asked into full screen or a maximised state, by a window manager or anyone else, it
 * returns to its normal state at once.
 *
 * Zoomed, its client area and every control placed in design pixels grow by the zoom, as
 * far as the screen's available area has room for the window.
 */
class Form : public QWidget
{
    Q_OBJECT
public:
    using Handler = std::function<void(QObject *sender)>;

    Form(const QString &name, QSize clientSize, QColor background);

    QColor color() const { return m_color; }

    int helpContext() const { return m_helpContext; }
    void setHelpContext(int context) { m_helpContext = context; }

    void setOnCreate(Handler handler) { m_onCreate = std::move(handler); }
    void setOnClose(Handler handler) { m_onClose = std::move(handler); }

    /** Runs the OnCreate handler; the application calls it once the form is built. */
    void doCreate();

    /** The window menu: Minimize and Close, then whatever was appended. */
    QMenu *systemMenu() const { return m_systemMenu; }

    /** Names the window menu's own entries, Minimize and Close, in the user's language. */
    void setSystemMenuTexts(const QString &minimize, const QString &close);

    /** Opens the window menu at a point of the client area; returns when it closes. */
    void popupSystemMenu(QPoint at);

    Zoom zoom() const { return m_zoom; }
    /**
     * Zooms the window and all it holds; a zoom the screen has no room for gives way to the
     * largest step that fits. Returns the zoom it took.
     */
    Zoom setZoom(Zoom zoom);
    /** The largest zoom up to this one at which the window fits its screen's available area. */
    Zoom fittingZoom(Zoom zoom) const;

signals:
    /** An appended window-menu entry was chosen. */
    void systemCommand(unsigned id);
    /** The window was zoomed: what it placed itself follows. */
    void zoomChanged(tavrel::platform::Zoom zoom);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requestContextHelp();
    void declineLargerStates();
    QMargins frameMargins() const;

    QColor m_color;
    QSize m_designSize;
    Zoom m_zoom;
    std::optional<QFont> m_plainTipFont; // set once tooltips follow the zoom
    int m_helpContext = 0;
    Handler m_onCreate;
    Handler m_onClose;
    QMenu *m_systemMenu;
    QAction *m_minimize;
    QAction *m_close;
    bool m_centred = false;
};

/**
 * Appends an entry to a window menu: a separator, or a string entry with a command id and
 * optionally a shortcut, which the menu shows beside the text. Returns the entry.
 */
QAction *appendMenu(QMenu *menu, unsigned flags, unsigned id, const QString &text = {},
                    const QKeySequence &shortcut = {});

} // namespace tavrel::platform
