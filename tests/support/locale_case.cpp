// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_case.h"

#include <QByteArray>
#include <QtGlobal>

namespace tavrel::test {

const LocaleCase *runningLocale()
{
    // The value is compared whole, any +VAR=value part included. The pointer returned aims into
    // the static table, so the caller never frees it.
    const QByteArray wanted = qgetenv("TAVREL_LOCALE");
    for (const LocaleCase &c : LocaleCases) {
        if (wanted == c.locale)
            return &c;
    }
    return nullptr;
}

QString localized(const LocaleCase &locale, const char *english, const char *german)
{
    QString text = QString::fromUtf8(locale.language == Language::German ? german : english);
    // With "," as decimal and "." as thousands separator, "1{t}000{d}5" becomes "1.000,5".
    text.replace(QLatin1String("{d}"), QString::fromUtf8(locale.decimal));
    text.replace(QLatin1String("{t}"), QString::fromUtf8(locale.thousands));
    return text;
}

} // namespace tavrel::test
