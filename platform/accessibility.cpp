// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include "platform/label.h"
#include "platform/panel.h"

#include <QAccessibleWidget>

namespace tavrel::platform {

namespace {

// Shared by labels and panels: a press action while something listens to it.
template<class Control> class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(Control *control, QAccessible::Role role) : QAccessibleWidget(control, role)
    { }

    Control *control() const { return static_cast<Control *>(widget()); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && control()->pressable())
            control()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

class LabelAccessible : public ControlAccessible<Label>
{
public:
    explicit LabelAccessible(Label *label) : ControlAccessible(label, QAccessible::StaticText) { }

    QAccessible::Role role() const override
    {
        return control()->pressable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        // The drawn text keeps its padding blanks; a screen reader would only say "blank".
        if (t == QAccessible::Name && control()->accessibleName().isEmpty())
            return control()->text().trimmed();
        return ControlAccessible::text(t);
    }
};

class PanelAccessible : public ControlAccessible<Panel>
{
public:
    explicit PanelAccessible(Panel *panel) : ControlAccessible(panel, QAccessible::Pane) { }
};

QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("tavrel::platform::Label"))
        return new LabelAccessible(static_cast<Label *>(object));
    if (className == QLatin1String("tavrel::platform::Panel"))
        return new PanelAccessible(static_cast<Panel *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(controlAccessible);
}

} // namespace tavrel::platform
