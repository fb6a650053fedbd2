// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/panel.h"
#include "platform/placement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace tavrel::platform {

namespace {

// Property under which a window menu entry keeps its command id.
constexpr auto CommandIdProperty = "tavrelCommandId";

} // namespace

Form::Form(const QString &name, QSize clientSize, QColor background)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint),
      m_color(background), m_designSize(clientSize), m_systemMenu(new QMenu(this))
{
    setObjectName(name);
    setFixedSize(clientSize);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);

    m_systemMenu->setObjectName(QStringLiteral("SystemMenu"));
    // Named by the window, which knows the user's language.
    m_minimize = m_systemMenu->addAction(QString(), this, &QWidget::showMinimized);
    m_close = m_systemMenu->addAction(QString(), QKeySequence(Qt::ALT | Qt::Key_F4), this,
                                      &QWidget::close);
    connect(m_systemMenu, &QMenu::triggered, this, [this](QAction *action) {
        const QVariant id = action->property(CommandIdProperty);
        if (id.isValid())
            emit systemCommand(id.toUInt());
    });

    // Scoped to this window, so F1 in a help window is that window's business.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &Form::requestContextHelp);

    // Alt+Space belongs to the window manager; these two open the menu from the keyboard.
    for (const QKeySequence &key :
         { QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu) }) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { popupSystemMenu(QPoint(0, 0)); });
    }
}

void Form::doCreate()
{
    if (m_onCreate)
        m_onCreate(this);
}

void Form::setSystemMenuTexts(const QString &minimize, const QString &close)
{
    m_minimize->setText(minimize);
    m_close->setText(close);
}

void Form::popupSystemMenu(QPoint at)
{
    m_systemMenu->exec(mapToGlobal(at));
}

// The frame the window manager or Qt draws, as far as it is known yet: asked of the platform
// window, which knows it from the moment the window is shown.
QMargins Form::frameMargins() const
{
    const QWindow *handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

Zoom Form::fittingZoom(Zoom zoom) const
{
    const QScreen *s = screen();
    if (!s)
        return zoom;
    const QSize room = s->availableGeometry().size();
    const QMargins margins = frameMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    while (!zoom.isActualSize()) {
        const QSize needed = zoom.scaled(m_designSize) + frame;
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        zoom = zoom.smaller();
    }
    return zoom;
}

Zoom Form::setZoom(Zoom zoom)
{
    zoom = fittingZoom(zoom);
    if (zoom == m_zoom)
        return zoom;
    m_zoom = zoom;
    const QMargins frame = frameMargins();
    setFixedSize(zoom.scaled(m_designSize));
    applyZoomedLook(this, zoom);
    if (!m_plainTipFont && !zoom.isActualSize()) {
        m_plainTipFont = QToolTip::font();
        qApp->installEventFilter(this);
    }
    for (QWidget *w : findChildren<QWidget *>()) {
        if (auto *control = dynamic_cast<Zoomable *>(w))
            control->setZoom(zoom);
    }
    // Grown from its top left, it may reach past the screen's edge; a compositor places
    // Wayland windows itself.
    if (isVisible() && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (const QScreen *s = screen()) {
            const QRect grown(frameGeometry().topLeft(), size().grownBy(frame));
            move(keptInside(grown, s->availableGeometry()).topLeft());
        }
    }
    setProperty(ZoomProperty, zoom.percent());
    emit zoomChanged(zoom);
    return zoom;
}

void Form::showEvent(QShowEvent *event)
{
    // A Wayland compositor places windows itself and ignores where a client asks for.
    if (!m_centred && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        m_centred = true;
        if (const QScreen *s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
    // Zoomed before it was shown, the window did not know its frame: with it, it may no longer
    // fit the screen.
    if (!m_zoom.isActualSize())
        QTimer::singleShot(0, this, [this] { setZoom(m_zoom); });
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_onClose)
        m_onClose(this);
    event->accept();
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        declineLargerStates();
    QWidget::changeEvent(event);
}

// Some window managers offer full screen and maximise to every window, whatever its size
// hints say, which would leave the fixed layout in the corner of an empty screen. While
// minimised the request waits: restoring the window brings it back here.
void Form::declineLargerStates()
{
    constexpr Qt::WindowStates larger = Qt::WindowFullScreen | Qt::WindowMaximized;
    const Qt::WindowStates state = windowState();
    if ((state & larger) && !(state & Qt::WindowMinimized))
        setWindowState(state & ~larger);
}

// Tooltips are the application's: their face follows the zoom for this window's controls only,
// not for the help window's.
bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_plainTipFont) {
        const auto *w = qobject_cast<const QWidget *>(watched);
        QToolTip::setFont(w && w->window() == this ? zoomedFont(*m_plainTipFont, m_zoom)
                                                   : *m_plainTipFont);
    }
    return QWidget::eventFilter(watched, event);
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    // Only a right click on the window's own background or a plain panel, not on a
    // control; the keyboard opens the menu through the shortcuts above.
    const QWidget *hit = childAt(event->pos());
    if (event->reason() != QContextMenuEvent::Mouse || (hit && !qobject_cast<const Panel *>(hit))) {
        event->ignore();
        return;
    }
    popupSystemMenu(event->pos());
    event->accept();
}

// Controls carry no help context of their own, so the nearest one up the chain from
// any focused control is the form's.
void Form::requestContextHelp()
{
    if (m_helpContext != 0)
        Application::instance()->helpCommand(HELP_CONTEXT, m_helpContext);
}

QAction *appendMenu(QMenu *menu, unsigned flags, unsigned id, const QString &text,
                    const QKeySequence &shortcut)
{
    QAction *action = (flags & MF_SEPARATOR) ? menu->addSeparator() : menu->addAction(text);
    action->setProperty(CommandIdProperty, id);
    action->setShortcut(shortcut);
    return action;
}

} // namespace tavrel::platform
