// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_names.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace tavrel::platform {

namespace {

// Answers only the words QKeySequence asks for when it writes a shortcut as text; every other
// text passes on to the translators installed before it, or stays as written.
class ModifierTranslator : public QTranslator
{
public:
    ModifierTranslator(const ModifierNames &names, QObject *parent)
        : QTranslator(parent), m_names(names)
    { }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!context || !sourceText || std::strcmp(context, "QShortcut") != 0)
            return {};
        if (std::strcmp(sourceText, "Ctrl") == 0)
            return m_names.ctrl;
        if (std::strcmp(sourceText, "Shift") == 0)
            return m_names.shift;
        if (std::strcmp(sourceText, "Alt") == 0)
            return m_names.alt;
        return {};
    }

    bool isEmpty() const override { return false; }

private:
    ModifierNames m_names;
};

} // namespace

void nameModifierKeys(const ModifierNames &names)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Guarded: the translator goes with the application, and a later application starts afresh.
    static QPointer<ModifierTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = new ModifierTranslator(names, app);
    QCoreApplication::installTranslator(installed);
}

} // namespace tavrel::platform
