// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoom_setting.h"

#include <QSettings>

namespace tavrel::platform {

namespace {

const QString ZoomKey = QStringLiteral("Window/zoom");

// The user's own file only: a system-wide one in /etc/xdg is not the user's choice.
struct UserSettings : QSettings
{
    UserSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavrel"),
                    QStringLiteral("tavrel"))
    {
        setFallbacksEnabled(false);
    }
};

} // namespace

Zoom savedZoom()
{
    const UserSettings settings;
    if (settings.status() != QSettings::NoError)
        return {};
    bool number = false;
    const int percent = settings.value(ZoomKey).toString().toInt(&number);
    return number ? Zoom::fromPercent(percent) : Zoom();
}

void saveZoom(Zoom zoom)
{
    UserSettings settings;
    settings.setValue(ZoomKey, zoom.percent());
    settings.sync();
}

} // namespace tavrel::platform
