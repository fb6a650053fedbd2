// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoom.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <map>

namespace tavrel::platform {

QRect Zoom::scaled(const QRect &design) const
{
    const int left = scaled(design.x());
    const int top = scaled(design.y());
    return { left, top, scaled(design.x() + design.width()) - left,
             scaled(design.y() + design.height()) - top };
}

Zoomable::Zoomable(QWidget *self, const QRect &design) : m_design(design), m_self(self)
{
    m_self->setGeometry(design);
}

void Zoomable::setZoom(Zoom zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    applyGeometry();
    zoomChanged();
}

void Zoomable::moveInDesign(QPoint topLeft)
{
    m_design.moveTopLeft(topLeft);
    applyGeometry();
}

void Zoomable::setDesignTop(int top)
{
    m_design.moveTop(top);
    applyGeometry();
}

void Zoomable::applyGeometry()
{
    m_self->setGeometry(m_zoom.scaled(m_design));
}

namespace {

// The application's style with its measures zoomed. One per zoom, for the life of the
// application: widgets do not own their style.
class ZoomedStyle : public QProxyStyle
{
public:
    explicit ZoomedStyle(Zoom zoom) : m_zoom(zoom) { }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        return m_zoom.scaled(QProxyStyle::pixelMetric(metric, option, widget));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameFocusRect || m_zoom.lineWidth() == 1) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame drawn again inside itself until it is a design pixel wide.
        QStyleOption inner(*option);
        for (int i = 0; i < m_zoom.lineWidth(); ++i) {
            inner.rect = option->rect.adjusted(i, i, -i, -i);
            QProxyStyle::drawPrimitive(element, &inner, painter, widget);
        }
    }

private:
    Zoom m_zoom;
};

QStyle *zoomedStyle(Zoom zoom)
{
    if (zoom.isActualSize())
        return nullptr;
    static std::map<int, QPointer<QStyle>> styles;
    QPointer<QStyle> &style = styles[zoom.percent()];
    if (!style) {
        style = new ZoomedStyle(zoom);
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void applyZoomedLook(QWidget *window, Zoom zoom)
{
    QStyle *style = zoomedStyle(zoom);
    const QFont font = zoom.isActualSize() ? QFont() : zoomedFont(QApplication::font(), zoom);
    const auto apply = [&](QWidget *w) {
        // A style sheet gives its own measures; it is scaled where it is written.
        if (w->styleSheet().isEmpty())
            w->setStyle(style);
        // A popup is a window of its own and takes no face from the window it belongs to.
        if (w->isWindow())
            w->setFont(font);
    };
    apply(window);
    for (QWidget *w : window->findChildren<QWidget *>())
        apply(w);
}

} // namespace tavrel::platform
