// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class QApplication;

namespace tavrel::platform {

class Form;

/** Help commands as the help event receives them. */
enum HelpCommand : uint16_t {
    HELP_CONTEXT = 1, // data: a help context
    HELP_QUIT = 2, // the application is ending
};

/**
 * The application object: owns the Qt application, the main form and the help
 * plumbing. Command-line arguments never reach Qt, so no option can change how the
 * program looks or behaves.
 */
class Application : public QObject
{
    Q_OBJECT
public:
    /** The application's help event: command, data, and whether to call the built-in help. */
    using HelpEvent = std::function<bool(uint16_t command, intptr_t data, bool &callHelp)>;
    /** Shows a modal box with one OK button; replaceable so tests need not click it away. */
    using MessageBoxHook = std::function<void(const QString &text, const QString &caption)>;

    /**
     * Starts Qt. When no platform plugin reaches a display, Qt would end the process with a
     * core; it calls onNoDisplay instead, which is to end the process itself.
     */
    explicit Application(void (*onNoDisplay)() = nullptr);
    ~Application() override;

    static Application *instance();

    /** Pins style, palette and fonts, so no desktop theme changes the look. */
    void initialize();

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QString helpFile() const { return m_helpFile; }
    void setHelpFile(const QString &path) { m_helpFile = path; }

    void setOnHelp(HelpEvent handler) { m_onHelp = std::move(handler); }
    /** Passes a help request to the help event; true when it was handled. */
    bool helpCommand(uint16_t command, intptr_t data);

    void messageBox(const QString &text, const QString &caption);
    void setMessageBoxHook(MessageBoxHook hook) { m_messageBoxHook = std::move(hook); }

    /** The main form as the help viewer takes its owner: a QWidget pointer, or 0. */
    std::uintptr_t handle() const;

    /** Creates the main form and runs its OnCreate handler. */
    template<class F> F *createForm()
    {
        auto *form = new F;
        adoptMainForm(form);
        return form;
    }
    Form *mainForm() const { return m_mainForm; }

    /**
     * Shows the main form and runs the event loop until it closes. The help event
     * then gets the quit notice while the form still exists, and the form is destroyed.
     */
    int run();

private:
    void adoptMainForm(Form *form);

    std::jthread m_fontConfiguration; // read while the application starts
    std::unique_ptr<QApplication> m_ownedApp;
    QString m_title;
    QString m_helpFile;
    HelpEvent m_onHelp;
    MessageBoxHook m_messageBoxHook;
    Form *m_mainForm = nullptr;
};

} // namespace tavrel::platform
