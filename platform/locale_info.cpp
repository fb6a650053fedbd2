// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/locale_info.h"

#include <QLocale>

#include <cstdlib>

namespace tavrel::platform {

NumberSeparators userNumberSeparators()
{
    const QLocale locale = QLocale::system();
    NumberSeparators s { locale.decimalPoint().toStdString(),
                         locale.groupSeparator().toStdString() };
    if (s.decimal.empty())
        s.decimal = ".";
    if (s.thousands.empty())
        s.thousands = ",";
    return s;
}

const char *environmentVariable(const char *name)
{
    return std::getenv(name);
}

} // namespace tavrel::platform
