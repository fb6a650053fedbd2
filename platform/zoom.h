// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

#include <array>

class QWidget;

namespace tavrel::platform {

/**
 * How much larger than designed a window is drawn, in percent. The design's pixels are
 * multiplied by it where geometry and fonts are set, so text is drawn anew at its size;
 * Qt's own scale factor for the screen multiplies with it.
 */
class Zoom
{
public:
    /** The steps the user goes through, smallest first; the first is the design's size. */
    static constexpr std::array<int, 6> Steps { 100, 125, 150, 200, 250, 300 };

    constexpr Zoom() = default;
    /** A step's zoom; a percentage that is not a step gives the design's size. */
    static constexpr Zoom fromPercent(int percent)
    {
        for (int step : Steps) {
            if (step == percent)
                return Zoom(percent);
        }
        return {};
    }

    constexpr int percent() const { return m_percent; }
    constexpr bool isActualSize() const { return m_percent == Steps.front(); }
    /** The next step up or down, or this one at either end. */
    constexpr Zoom larger() const { return stepBy(1); }
    constexpr Zoom smaller() const { return stepBy(-1); }

    /** A length of the design in window pixels, rounded half up. */
    constexpr int scaled(int design) const
    {
        const int product = design * m_percent;
        return product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100);
    }
    /** A rectangle by its edges, so that design rectangles that touch still touch. */
    QRect scaled(const QRect &design) const;
    QSize scaled(QSize design) const { return { scaled(design.width()), scaled(design.height()) }; }
    QPoint scaled(QPoint design) const { return { scaled(design.x()), scaled(design.y()) }; }
    /** A window length in design pixels, as near as they come. */
    qreal unscaled(int window) const { return window * 100.0 / m_percent; }
    /** The width of a one-pixel line of the design: at least 2 pixels from 150 %. */
    int lineWidth() const { return scaled(1); }

    friend constexpr bool operator==(Zoom, Zoom) = default;

private:
    constexpr explicit Zoom(int percent) : m_percent(percent) { }
    constexpr Zoom stepBy(int direction) const
    {
        for (size_t i = 0; i < Steps.size(); ++i) {
            if (Steps[i] == m_percent) {
                const auto next = qsizetype(i) + direction;
                return next >= 0 && next < qsizetype(Steps.size()) ? Zoom(Steps[size_t(next)])
                                                                   : *this;
            }
        }
        return {};
    }

    int m_percent = 100;
};

/**
 * The dynamic property in which a zoomed window states its zoom in percent, for windows of
 * their own that follow it (the help); unset means the design's size.
 */
inline constexpr char ZoomProperty[] = "tavrelZoomPercent";

/**
 * A control placed by the design in design pixels, which follows its window's zoom: the
 * window calls setZoom on each such control when its zoom changes.
 */
class Zoomable
{
public:
    virtual ~Zoomable() = default;

    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);

    /** Where the design puts the control now, in design pixels. */
    virtual QRect designGeometry() const { return m_design; }
    /** Moves the control in design pixels; its size stays. */
    virtual void moveInDesign(QPoint topLeft);
    void setDesignLeft(int left) { moveInDesign({ left, m_design.y() }); }
    /** Moves the control up or down; the edge it is placed by, left or right, stays. */
    void setDesignTop(int top);

protected:
    Zoomable(QWidget *self, const QRect &design);
    /** Places the control for the current zoom; controls that size themselves override it. */
    virtual void applyGeometry();
    /** Called after a zoom change has placed the control; fonts and drawing follow here. */
    virtual void zoomChanged() { }

    QWidget *widget() const { return m_self; }
    QRect m_design;

private:
    QWidget *m_self;
    Zoom m_zoom;
};

/**
 * Gives a window and everything in it what a zoom asks of controls that do not size
 * themselves: the style's measures scaled (radio marks, margins) with focus frames a design
 * pixel wide, and the window face at the zoomed size for the window itself and each popup
 * it holds. At the design's size they get the application's own again.
 */
void applyZoomedLook(QWidget *window, Zoom zoom);

} // namespace tavrel::platform
