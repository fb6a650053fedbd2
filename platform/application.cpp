// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/accessibility.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>

#include <string>
#include <vector>

namespace tavrel::platform {

namespace {

Application *s_instance = nullptr;

// Qt keeps references to argc and argv for the life of the application.
int s_argc = 1;
char s_programName[] = "tavrel";
char *s_argv[] = { s_programName, nullptr };

QPalette pinnedPalette()
{
    QPalette p;
    const QColor face(212, 208, 200);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 240));
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::Mid, QColor(160, 160, 160));
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    p.setColor(QPalette::Shadow, QColor(64, 64, 64));
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    return p;
}

// While Qt starts: its one fatal message then is that no platform plugin reached a display,
// and the plugins' notes on the way there are held back, to be passed on if it starts.
struct Starting
{
    QtMessageHandler passOn;
    void (*onNoDisplay)();
    struct Note
    {
        QtMsgType type;
        std::string category;
        QString message;
    };
    std::vector<Note> held;
};
Starting *s_starting = nullptr;

void whileStarting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && s_starting->onNoDisplay)
        s_starting->onNoDisplay();
    s_starting->held.push_back({ type, context.category ? context.category : "", message });
}

} // namespace

Application::Application(void (*onNoDisplay)()) : m_fontConfiguration(readFontConfiguration())
{
    if (!QCoreApplication::instance()) {
        Starting starting { qInstallMessageHandler(whileStarting), onNoDisplay, {} };
        s_starting = &starting;
        m_ownedApp = std::make_unique<QApplication>(s_argc, s_argv);
        qInstallMessageHandler(starting.passOn);
        s_starting = nullptr;
        for (const Starting::Note &note : starting.held) {
            const QMessageLogContext context(nullptr, 0, nullptr, note.category.c_str());
            starting.passOn(note.type, context, note.message);
        }
    }
    s_instance = this;
}

Application::~Application()
{
    delete m_mainForm;
    s_instance = nullptr;
}

Application *Application::instance()
{
    return s_instance;
}

void Application::initialize()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(pinnedPalette());
    if (m_fontConfiguration.joinable())
        m_fontConfiguration.join();
    registerDesignFonts();
    QApplication::setFont(designFont(FontFace::Window, 11));
    installAccessibility();
}

void Application::setTitle(const QString &title)
{
    m_title = title;
    // The display name falls back to the application name, so the program is named
    // "Tavrel" everywhere Qt names it. Set as the display name itself, the xcb and
    // wayland plugins would add " — Tavrel" to every window's title as well.
    QCoreApplication::setApplicationName(title);
}

bool Application::helpCommand(uint16_t command, intptr_t data)
{
    if (!m_onHelp)
        return false;
    bool callHelp = true;
    return m_onHelp(command, data, callHelp);
}

void Application::messageBox(const QString &text, const QString &caption)
{
    if (m_messageBoxHook) {
        m_messageBoxHook(text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, m_mainForm);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::uintptr_t Application::handle() const
{
    return reinterpret_cast<std::uintptr_t>(static_cast<QWidget *>(m_mainForm));
}

void Application::adoptMainForm(Form *form)
{
    if (!m_mainForm)
        m_mainForm = form;
    form->doCreate();
}

int Application::run()
{
    if (!m_mainForm)
        return 0;
    m_mainForm->show();
    const int rc = QApplication::exec();
    helpCommand(HELP_QUIT, 0);
    delete m_mainForm;
    m_mainForm = nullptr;
    return rc;
}

} // namespace tavrel::platform
