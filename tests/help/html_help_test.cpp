// SPDX-License-Identifier: GPL-3.0-or-later
// The help loader's life cycle through a fake of the dynamic-library calls, and the
// window's help handler HH: which call it makes for which request, and when the
// user sees the failure box.

#include "help/HtmlHlp.h"
#include "platform/dynamic_library.h"
#include "window_fixture.h"

#include <QCoreApplication>
#include <QtTest>

#include <string>
#include <vector>

using namespace tavrel;

namespace {

// Tests the help loader and the form's HH handler without a real help module. Three fake functions
// take the place of load, lookup and free and note what they are asked in one global record.
// Before each test the record is cleared and the fakes are installed again. The tests count on the
// loader then being back in its untried state, since they expect exactly one load of their own. A
// test picks how the fake behaves, calls the loader or works the window, and compares the counters
// and the recorded calls in order.
struct Call
{
    HelpWindow owner;
    // A copy taken during the call, so it stays valid after the caller's buffer is gone. A null
    // address is stored as an empty string.
    std::string address;
    uint32_t command;
};

// What the fake module does and what was asked of it.
struct FakeModule
{
    // LacksEntry loads well and fails one step later, in the lookup. That is why the two failures
    // differ in the lookups counted, 0 against 1.
    enum class Load { Succeeds, Fails, LacksEntry };
    Load load = Load::Succeeds;
    // The handle the fake viewer returns. It is only compared and never dereferenced here; 0 plays
    // a viewer that shows no window.
    HelpWindow answer = 0x1234;
    int loads = 0;
    int lookups = 0;
    int frees = 0;
    std::vector<std::string> names;
    std::vector<Call> calls;
} fake;

// Only its address matters: a non-null handle that fakeLookup and fakeFree can recognise as the
// one fakeLoad gave out.
int moduleToken;

// The loader reaches this through a pointer that went through void*, so the signature has to stay
// the one the loader calls. The last argument is not recorded.
HelpWindow fakeEntry(HelpWindow owner, const char *address, uint32_t command, uintptr_t)
{
    // Building a std::string from a null pointer is undefined, and close-all requests do pass
    // null, so null is replaced first.
    fake.calls.push_back({ owner, address ? address : "", command });
    return fake.answer;
}

platform::ModuleHandle fakeLoad(const char *name)
{
    // Counted before the outcome is decided, so failed attempts show up too; the no-retry test
    // depends on that.
    ++fake.loads;
    fake.names.emplace_back(name);
    switch (fake.load) {
    case FakeModule::Load::Fails:
        return nullptr;
    // Covers Succeeds and LacksEntry: both hand out a module, and only the lookup tells them
    // apart.
    default:
        return &moduleToken;
    }
}

void *fakeLookup(platform::ModuleHandle module, const char *name)
{
    ++fake.lookups;
    // Null for a foreign handle, for the LacksEntry case, or for a name other than the one entry
    // point. A loader asking for the wrong symbol thus fails the tests.
    if (module != &moduleToken || fake.load == FakeModule::Load::LacksEntry ||
        std::string(name) != HtmlHelpEntryName)
        return nullptr;
    return reinterpret_cast<void *>(&fakeEntry);
}

bool fakeFree(platform::ModuleHandle module)
{
    ++fake.frees;
    return module == &moduleToken;
}

constexpr platform::DynamicLibraryApi FakeApi { fakeLoad, fakeLookup, fakeFree };

struct Box
{
    QString text;
    QString caption;
};

} // namespace

class HtmlHelpTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so counts never
    // carry over from row to row.
    void init()
    {
        fake = {};
        SetHtmlHelpLibraryApi(FakeApi);
    }

    // Closing all help before any was shown must not load the module merely to close nothing: the
    // answer is 0 and the loader still counts as untried.
    void closeAllBeforeUseLoadsNothing()
    {
        QCOMPARE(CallHtmlHelp(0, nullptr, HH_CLOSE_ALL, 0), HelpWindow(0));
        QCOMPARE(fake.loads, 0);
        QVERIFY(!HtmlHelpTried);
        QVERIFY(fake.calls.empty());
    }

    void loadsOnceAndCallsTheEntry()
    {
        QCOMPARE(CallHtmlHelp(7, "/x/help.chm", HH_DISPLAY_TOC, 0), fake.answer);
        QCOMPARE(CallHtmlHelp(7, "/x/help.chm::/intro.htm", HH_DISPLAY_TOPIC, 0), fake.answer);
        QCOMPARE(CallHtmlHelp(0, nullptr, HH_CLOSE_ALL, 0), fake.answer);

        QCOMPARE(fake.loads, 1);
        QCOMPARE(fake.names.front(), std::string("HHCTRL.OCX"));
        QCOMPARE(fake.lookups, 1);
        // QCOMPARE leaves the test function on a mismatch, so the indexing below happens only with
        // three recorded calls.
        QCOMPARE(int(fake.calls.size()), 3);
        QCOMPARE(fake.calls[0].owner, HelpWindow(7));
        QCOMPARE(fake.calls[1].address, std::string("/x/help.chm::/intro.htm"));
        QCOMPARE(fake.calls[2].command, uint32_t(HH_CLOSE_ALL));
    }

    void failedLoadIsNotRetried_data()
    {
        QTest::addColumn<int>("load");
        QTest::addColumn<int>("lookups");
        QTest::newRow("module missing") << int(FakeModule::Load::Fails) << 0;
        QTest::newRow("entry missing") << int(FakeModule::Load::LacksEntry) << 1;
    }

    // Four requests follow one failure: three displays and a close-all. Only the first may try to
    // load; the others answer 0 from the remembered failure.
    void failedLoadIsNotRetried()
    {
        QFETCH(int, load);
        QFETCH(int, lookups);
        fake.load = FakeModule::Load(load);

        for (int i = 0; i < 3; ++i)
            QCOMPARE(CallHtmlHelp(0, "/x/help.chm", HH_DISPLAY_TOC, 0), HelpWindow(0));
        QCOMPARE(CallHtmlHelp(0, nullptr, HH_CLOSE_ALL, 0), HelpWindow(0));

        // Tried together with a null entry is how the loader remembers a failure; tried alone
        // would also be true after a good load.
        QVERIFY(HtmlHelpTried);
        QCOMPARE(fake.loads, 1);
        QCOMPARE(fake.lookups, lookups);
        QVERIFY(fake.calls.empty());
        QVERIFY(HtmlHelpEntry == nullptr);
    }

    void finalizationFreesTheModuleOnce()
    {
        // A display request comes first because without it there would be no loaded module to
        // free.
        CallHtmlHelp(0, "/x/help.chm", HH_DISPLAY_TOC, 0);
        FinalizeHtmlHelp();
        FinalizeHtmlHelp();
        QCOMPARE(fake.frees, 1);
        QVERIFY(HelpLibraryName.empty());
        QVERIFY(HtmlHelpLibrary == nullptr);
        QVERIFY(HtmlHelpEntry == nullptr);
    }

    // Only the known name, in any letter case, maps to a path. "/tmp/HHCTRL.OCX" ends in that name
    // but carries a folder, so it gives an empty result like an unknown module.
    void moduleIsFoundOnlyBesideTheExecutable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        const QString beside = QCoreApplication::applicationDirPath() + "/tavrel-helpviewer.so";
        QTest::newRow("help control") << "HHCTRL.OCX" << beside;
        QTest::newRow("any case") << "hhctrl.ocx" << beside;
        QTest::newRow("unknown module") << "hhctrl.dll" << QString();
        QTest::newRow("a path") << "/tmp/HHCTRL.OCX" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void moduleIsFoundOnlyBesideTheExecutable()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(QString::fromStdString(platform::moduleFilePath(name.toUtf8().constData())), file);
    }

    // HH: request -> call made (command, address) and box shown (text), with the
    // viewer answering a window or not.
    void helpHandler_data()
    {
        // In expectedCommand, 1 is HH_DISPLAY_TOC and 0 is HH_DISPLAY_TOPIC. The row "context 3"
        // sends command 1 with data 3 and expects one topic call whose address is the help file
        // followed by "::/farbbaender.htm".
        QTest::addColumn<int>("command");
        QTest::addColumn<qlonglong>("data");
        QTest::addColumn<bool>("viewerShows");
        QTest::addColumn<int>("expectedCommand"); // -1: no call
        QTest::addColumn<QString>("topic"); // address after the help file; or box text
        QTest::addColumn<bool>("box");

        QTest::newRow("button, shown") << 0 << 0LL << true << 1 << "" << false;
        // The call carries the bare help file, while the box text is the help file plus "::/". For
        // contents requests the topic column therefore serves the box alone.
        QTest::newRow("button, missing") << 0 << 0LL << false << 1 << "::/" << true;
        QTest::newRow("F1, shown") << 1 << 1LL << true << 0 << "::/intro.htm" << false;
        QTest::newRow("F1, missing") << 1 << 1LL << false << 0 << "::/intro.htm" << true;
        QTest::newRow("context 2") << 1 << 2LL << false << 0 << "::/farbtabelle.htm" << true;
        QTest::newRow("context 3") << 1 << 3LL << true << 0 << "::/farbbaender.htm" << false;
        QTest::newRow("context 4") << 1 << 4LL << false << 0 << "::/6bandCode.htm" << true;
        QTest::newRow("context 0") << 1 << 0LL << false << -1 << "" << false;
        QTest::newRow("context 5") << 1 << 5LL << false << -1 << "" << false;
        QTest::newRow("context -1") << 1 << -1LL << false << -1 << "" << false;
        // 2 to the 40th needs more than 32 bits. Where intptr_t has 64 bits the value reaches HH
        // whole, and it must still lead to no call.
        QTest::newRow("context huge") << 1 << (1LL << 40) << false << -1 << "" << false;
        QTest::newRow("help quit") << 2 << 0LL << false << -1 << "" << false;
        QTest::newRow("button with data") << 0 << 1LL << false << -1 << "" << false;
    }

    void helpHandler()
    {
        QFETCH(int, command);
        QFETCH(qlonglong, data);
        QFETCH(bool, viewerShows);
        QFETCH(int, expectedCommand);
        QFETCH(QString, topic);
        QFETCH(bool, box);

        test::Window w;
        platform::Application &app = w.app;
        std::vector<Box> boxes;
        app.setMessageBoxHook([&](const QString &text, const QString &caption) {
            boxes.push_back({ text, caption });
        });
        TForm1 *form = w.form;
        fake.answer = viewerShows ? 0x1234 : 0;
        const QString helpFile = app.helpFile();
        QCOMPARE(helpFile, QCoreApplication::applicationDirPath() + "/tavrel_e.chm");

        // Starts as true so that HH has to clear it itself; that is expected in every row, also
        // where no help call is made.
        bool callHelp = true;
        form->HH(uint16_t(command), intptr_t(data), callHelp);
        QVERIFY(!callHelp);

        if (expectedCommand < 0) {
            QVERIFY(fake.calls.empty());
        } else {
            QCOMPARE(int(fake.calls.size()), 1);
            QCOMPARE(fake.calls[0].command, uint32_t(expectedCommand));
            QCOMPARE(fake.calls[0].owner, app.handle());
            // Contents requests use the help file alone, topic requests append the topic:
            // "tavrel_e.chm" against "tavrel_e.chm::/intro.htm".
            const QString address = expectedCommand == HH_DISPLAY_TOC ? helpFile : helpFile + topic;
            QCOMPARE(QString::fromStdString(fake.calls[0].address), address);
        }
        QCOMPARE(int(boxes.size()), box ? 1 : 0);
        if (box) {
            QCOMPARE(boxes[0].text, helpFile + topic);
            QCOMPARE(boxes[0].caption, QStringLiteral("Help file not found!"));
        }
    }

    // Sends real mouse and key events, so it covers the wiring from the button and F1 to HH, which
    // helpHandler skips by calling HH directly.
    void helpButtonAndF1ReachTheHandler()
    {
        test::Window w;
        w.app.setMessageBoxHook([](const QString &, const QString &) {});
        TForm1 *form = w.form;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));

        QTest::mouseClick(test::control<SpeedButton>(form, "SpeedButton1"), Qt::LeftButton);
        QTest::keyClick(form, Qt::Key_F1);

        // The order matters: the button's contents call comes first, the topic call from F1
        // second.
        QCOMPARE(int(fake.calls.size()), 2);
        QCOMPARE(fake.calls[0].command, uint32_t(HH_DISPLAY_TOC));
        QCOMPARE(fake.calls[1].command, uint32_t(HH_DISPLAY_TOPIC));
        QVERIFY(QString::fromStdString(fake.calls[1].address).endsWith("::/intro.htm"));
    }

    void closingAfterHelpClosesAllAndQuitNoticeIsSilent()
    {
        // Lives outside the inner block because the hook holds a reference to it and the window is
        // destroyed at that block's end.
        std::vector<Box> boxes;
        {
            test::Window w;
            w.app.setMessageBoxHook([&](const QString &text, const QString &caption) {
                boxes.push_back({ text, caption });
            });
            TForm1 *form = w.form;
            form->show();
            QTest::mouseClick(test::control<SpeedButton>(form, "SpeedButton1"), Qt::LeftButton);
            // Runs only once run() starts the event loop, so the window closes from inside the
            // loop and run() can return 0.
            QTimer::singleShot(0, form, &QWidget::close);
            QCOMPARE(w.app.run(), 0);
        }
        // Checked after the window is gone, so calls made while it is destroyed count as well: one
        // display, one close-all and no third.
        QCOMPARE(int(fake.calls.size()), 2);
        QCOMPARE(fake.calls[1].command, uint32_t(HH_CLOSE_ALL));
        QVERIFY(boxes.empty());
    }
};

QTEST_MAIN(HtmlHelpTest)
#include "html_help_test.moc"
