// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed layout fills no screen: asked into full screen or a maximised state,
// by the program or by a window manager through its platform window, it returns to its
// normal state and place, every time; minimised it stays as asked.

#include "platform/form.h"

#include <QTest>
#include <QWindow>

using tavrel::platform::Form;

class FormStateTest : public QObject
{
    Q_OBJECT

private slots:
    void largerStatesDeclined_data();
    void largerStatesDeclined();
    void minimisedWaitsForTheRestore();

private:
    static constexpr QSize ClientSize { 334, 253 };
};

void FormStateTest::largerStatesDeclined_data()
{
    QTest::addColumn<Qt::WindowStates>("asked");
    QTest::addColumn<bool>("byPlatform"); // as a window manager's request arrives
    const struct
    {
        const char *name;
        Qt::WindowStates state;
    } states[] = {
        { "full screen", Qt::WindowFullScreen },
        { "maximised", Qt::WindowMaximized },
        { "both", Qt::WindowFullScreen | Qt::WindowMaximized },
    };
    for (const auto &row : states) {
        QTest::addRow("%s, by the program", row.name) << row.state << false;
        QTest::addRow("%s, by the platform", row.name) << row.state << true;
    }
}

void FormStateTest::largerStatesDeclined()
{
    QFETCH(Qt::WindowStates, asked);
    QFETCH(bool, byPlatform);
    Form form(QStringLiteral("Form1"), ClientSize, QColor(198, 197, 187));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect normal = form.geometry();
    for (int time = 1; time <= 2; ++time) {
        if (byPlatform)
            form.windowHandle()->setWindowStates(asked);
        else
            form.setWindowState(asked);
        QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
        QCOMPARE(form.windowState() & ~Qt::WindowActive, Qt::WindowNoState);
        QTRY_COMPARE(form.geometry(), normal);
    }
}

void FormStateTest::minimisedWaitsForTheRestore()
{
    Form form(QStringLiteral("Form1"), ClientSize, QColor(198, 197, 187));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect normal = form.geometry();
    form.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    QCOMPARE(form.windowState(), Qt::WindowMinimized | Qt::WindowMaximized);
    // Restored, it would come back maximised: it comes back normal.
    form.setWindowState(Qt::WindowMaximized);
    QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(form.geometry(), normal);

    form.showMinimized();
    QCOMPARE(form.windowState(), Qt::WindowMinimized);
}

QTEST_MAIN(FormStateTest)
#include "form_state_test.moc"
