// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer module as the program uses it: loaded with dlopen by absolute path,
// driven only through HtmlHelpA, then unloaded while the application still runs.

#include "help/api/html_help_api.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <dlfcn.h>

#include <algorithm>

using namespace tavrel;

// Judges the help viewer by what its windows show: requests go through the one entry point, and
// the returned handle, a widget pointer, lets a test look up the parts inside. The slots run in
// declared order and lean on one another. The first loads the module, the next opens the shared
// window, the close-all test needs windows left by earlier ones, and the unload test comes last
// because it takes the module away. One help file path keeps one window, so a test that needs a
// fresh window first copies the fixture to a new path.
class HtmlHelpModuleTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the others and skips them all if it fails, so they may take the
    // module and m_chm as given.
    void initTestCase();
    void contentsOpenTheWindow();
    void topics_data();
    void topics();
    void failures_data();
    void failures();
    void missingTopicLeavesTheWindowAlone();
    void directoryContainingTheSeparator();
    void resourcesStayInsideTheFile();
    void linksAndHistory();
    void keyboard();
    void accessKeys_data();
    void accessKeys();
    void indexTab();
    void missingIndex();
    void searchTab();
    void findInTopic();
    void zoom();
    void besideTheOwner_data();
    void besideTheOwner();
    void iconOfTheOwner();
    void strayOwnerHandle();
    void realHelpFiles_data();
    void realHelpFiles();
    void closeAllDeletesAtOnce();
    void unloadDeletesWhatIsLeft();

private:
    // Passes the owner as a plain integer handle. An empty QByteArray still yields a pointer to an
    // empty string, so a null address has to be sent through m_htmlHelp directly.
    HelpWindow call(const QByteArray &address, std::uint32_t command, QWidget *owner = nullptr)
    {
        return m_htmlHelp(reinterpret_cast<HelpWindow>(owner), address.constData(), command, 0);
    }
    // The cast back works because the module runs in this process and its handle is the QWidget
    // pointer itself.
    static QWidget *widget(HelpWindow handle) { return reinterpret_cast<QWidget *>(handle); }
    // Searches all descendants and takes the first browser, so it relies on a help window having
    // just one.
    static QTextBrowser *browserOf(HelpWindow handle)
    {
        return widget(handle)->findChild<QTextBrowser *>();
    }
    static QTreeWidget *treeOf(HelpWindow handle)
    {
        return widget(handle)->findChild<QTreeWidget *>();
    }
    static QString shownText(HelpWindow handle) { return browserOf(handle)->toPlainText(); }
    // Finds a part by type and object name. It gives null when either does not match, so the
    // object names are part of what the module must keep.
    template<typename T> static T *part(HelpWindow handle, const char *name)
    {
        return widget(handle)->findChild<T *>(QLatin1String(name));
    }
    // Leaves out hidden rows, so a list that filters by hiding is read the way the user sees it;
    // count() would include the hidden ones.
    static QStringList shownItems(const QListWidget *list)
    {
        QStringList items;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->isHidden())
                items << list->item(row)->text();
        }
        return items;
    }
    // Focus into the window, then a key as the user presses it.
    static void press(HelpWindow handle, int key, Qt::KeyboardModifiers modifiers = {})
    {
        // The focus may be nowhere or in another window, for example one left by an earlier test.
        // The key then goes to the help window itself.
        QWidget *target = QApplication::focusWidget();
        if (!target || target->window() != widget(handle))
            target = widget(handle);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    HelpWindow shownFresh(const QString &name, const QByteArray &source = {});
    QByteArray copyOfFixture(const QString &relativePath);
    bool load();

    void *m_module = nullptr;
    HtmlHelpFunction m_htmlHelp = nullptr;
    // Holds all the copies of help files the tests make. The folder is deleted with the test
    // object, after the last slot.
    QTemporaryDir m_dir;
    // The shared copy's path in the file system's encoding, ready to have "::/topic" appended.
    QByteArray m_chm;
    // The window of m_chm, set by contentsOpenTheWindow and set again after close-all has deleted
    // it. Tests compare later handles with it.
    HelpWindow m_window = 0;
};

// A copy of a help file in a place of its own, so it gets a new window; shown and active.
HelpWindow HtmlHelpModuleTest::shownFresh(const QString &name, const QByteArray &source)
{
    const QString target = m_dir.filePath(name);
    // Names may contain folders, as in "index/tiny.chm", and QFile::copy does not create them.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to overwrite an existing file, so an older copy has to go first.
    QFile::remove(target);
    QFile::copy(source.isEmpty() ? QStringLiteral(TAVREL_TINY_CHM) : QString::fromUtf8(source),
                target);
    const HelpWindow handle = call(QFile::encodeName(target), HH_DISPLAY_TOC);
    if (handle) {
        // The focus widget, which press() goes by, belongs to the active window, so keys reach
        // this window reliably only once it is active.
        widget(handle)->activateWindow();
        // Returning 0 on a timeout lets the caller's check of the handle report it, the same as a
        // window that never opened.
        if (!QTest::qWaitForWindowActive(widget(handle)))
            return 0;
    }
    return handle;
}

bool HtmlHelpModuleTest::load()
{
    // RTLD_NOW resolves every symbol here, so a missing one fails the load and not some later
    // call. RTLD_LOCAL keeps the module's symbols from serving other libraries.
    m_module = dlopen(TAVREL_HELPVIEWER_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!m_module)
        return false;
    m_htmlHelp = reinterpret_cast<HtmlHelpFunction>(dlsym(m_module, HtmlHelpEntryName));
    return m_htmlHelp != nullptr;
}

// Gives the encoded path of the new copy, or an empty array if copying failed. It only makes the
// file; opening a window is left to the caller.
QByteArray HtmlHelpModuleTest::copyOfFixture(const QString &relativePath)
{
    const QString target = m_dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    if (!QFile::copy(QStringLiteral(TAVREL_TINY_CHM), target))
        return {};
    return QFile::encodeName(target);
}

void HtmlHelpModuleTest::initTestCase()
{
    // Checked first because the copies made below and in later tests all go into this folder.
    QVERIFY(m_dir.isValid());
    QVERIFY2(load(), dlerror());
    m_chm = copyOfFixture(QStringLiteral("tiny.chm"));
    QVERIFY(!m_chm.isEmpty());
}

void HtmlHelpModuleTest::contentsOpenTheWindow()
{
    m_window = call(m_chm, HH_DISPLAY_TOC);
    QVERIFY(m_window);
    QWidget *window = widget(m_window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), nullptr);
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose)); // help never keeps the program alive
    QCOMPARE(window->windowTitle(), QStringLiteral("Tiny Test Help"));

    // The iterator visits each item before its children, so nested entries appear in one flat
    // list: "Farbbänder" comes right after its heading "Colours & codes".
    QStringList items;
    for (QTreeWidgetItemIterator it(treeOf(m_window)); *it; ++it)
        items << (*it)->text(0);
    QCOMPARE(items,
             QStringList({ "Introduction", "Colours & codes", "Farbbänder", "Declared", "Deep" }));
    // A contents request names no topic, yet the page beside the tree is filled with the
    // introduction.
    QVERIFY(shownText(m_window).contains(QStringLiteral("Grüße aus der Hilfe.")));

    // Asking again for the same file has to return the window already open, not a second one.
    QCOMPARE(call(m_chm, HH_DISPLAY_TOC), m_window);
}

void HtmlHelpModuleTest::topics_data()
{
    // The columns are the address part after "::/", a piece of text the page must show, and the
    // contents item that must end up selected.
    QTest::addColumn<QByteArray>("topic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("item");
    QTest::newRow("utf-8") << QByteArray("intro.htm") << "Grüße aus der Hilfe."
                           << "Introduction";
    // Right after another page, so a stale selection in the contents cannot pass for it.
    QTest::newRow("windows spelling") << QByteArray("SUB\\DEEP.HTM") << "A topic in a folder."
                                      << "Deep";
    // This page does not state its encoding. The umlaut and the euro sign come out right only if
    // the viewer falls back to windows-1252.
    QTest::newRow("undeclared windows-1252") << QByteArray("latin1.htm") << "Farbbänder kosten 3 €."
                                             << "Farbbänder";
    QTest::newRow("declared iso-8859-1") << QByteArray("declared.htm") << "Declared: 5 µF, 2 €"
                                         << "Declared";
    // The anchor must not keep the page from matching its contents item, so "Deep" is still
    // expected. The text check covers the whole page and says nothing of the scroll position.
    QTest::newRow("folder and anchor") << QByteArray("sub/deep.htm#part2") << "Second part."
                                       << "Deep";
}

void HtmlHelpModuleTest::topics()
{
    QFETCH(QByteArray, topic);
    QFETCH(QString, text);
    QFETCH(QString, item);
    // Builds an address such as "…/tiny.chm::/intro.htm": file, separator, topic.
    const HelpWindow handle = call(m_chm + "::/" + topic, HH_DISPLAY_TOPIC);
    QCOMPARE(handle, m_window);
    QVERIFY2(shownText(handle).contains(text), qPrintable(shownText(handle)));
    // Asserted on its own because the next line dereferences the item, and currentItem() is null
    // when nothing is selected.
    QVERIFY(treeOf(handle)->currentItem());
    QCOMPARE(treeOf(handle)->currentItem()->text(0), item);
}

void HtmlHelpModuleTest::failures_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<uint>("command");
    // The folder of damaged help files that the archive tests use as well.
    const QByteArray damaged = QByteArrayLiteral(TAVREL_DAMAGED_DIR) + '/';
    const QByteArray dir = QFile::encodeName(m_dir.path());
    QTest::newRow("missing file") << dir + "/nope.chm" << uint(HH_DISPLAY_TOC);
    QTest::newRow("missing file, topic") << dir + "/nope.chm::/intro.htm" << uint(HH_DISPLAY_TOPIC);
    QTest::newRow("missing topic") << m_chm + "::/nope.htm" << uint(HH_DISPLAY_TOPIC);
    QTest::newRow("folder as topic") << m_chm + "::/sub" << uint(HH_DISPLAY_TOPIC);
    QTest::newRow("folder as file") << dir << uint(HH_DISPLAY_TOC);
    // A contents request takes only a file; with a topic attached it is refused, although both the
    // file and the topic exist.
    QTest::newRow("contents of a topic address") << m_chm + "::/intro.htm" << uint(HH_DISPLAY_TOC);
    QTest::newRow("empty address") << QByteArray() << uint(HH_DISPLAY_TOC);
    QTest::newRow("only a topic") << QByteArray("::/intro.htm") << uint(HH_DISPLAY_TOPIC);
    // A command that is neither display nor close, sent with a good file, so only the command can
    // be the cause of the failure.
    QTest::newRow("unknown command") << m_chm << 2u;
    QTest::newRow("truncated header") << damaged + "trunc_header.chm" << uint(HH_DISPLAY_TOC);
    // The archive itself still opens here, but its contents file does not read back intact. The
    // viewer has to refuse at that point and show no window.
    QTest::newRow("truncated content") << damaged + "trunc_content.chm" << uint(HH_DISPLAY_TOC);
    // This copy opens as an archive too, but the introduction cannot be read intact, so both the
    // contents request and the direct topic request fail.
    QTest::newRow("index loop") << damaged + "pmgi_loop.chm" << uint(HH_DISPLAY_TOC);
    QTest::newRow("index loop, topic")
        << damaged + "pmgi_loop.chm::/intro.htm" << uint(HH_DISPLAY_TOPIC);
}

void HtmlHelpModuleTest::failures()
{
    QFETCH(QByteArray, address);
    QFETCH(uint, command);
    // Counted per row, since windows from earlier tests stay open; only a change during this call
    // matters.
    const qsizetype windows = QApplication::topLevelWidgets().size();
    QCOMPARE(call(address, command), HelpWindow(0));
    QCOMPARE(QApplication::topLevelWidgets().size(), windows); // nothing half-made left over
    // The same command with a null address and no owner must also fail and not crash.
    QCOMPARE(m_htmlHelp(0, nullptr, command, 0), HelpWindow(0));
}

void HtmlHelpModuleTest::missingTopicLeavesTheWindowAlone()
{
    // Puts a known page on show first, so the last check can tell that the failed request changed
    // nothing.
    QVERIFY(call(m_chm + "::/latin1.htm", HH_DISPLAY_TOPIC));
    QCOMPARE(call(m_chm + "::/nope.htm", HH_DISPLAY_TOPIC), HelpWindow(0));
    QVERIFY(widget(m_window)->isVisible());
    QVERIFY(shownText(m_window).contains(QStringLiteral("Farbbänder")));
}

void HtmlHelpModuleTest::directoryContainingTheSeparator()
{
    // The folder name itself contains "::/". Cutting the address at its first separator would
    // leave a file named "odd", which does not exist.
    const QByteArray odd = copyOfFixture(QStringLiteral("odd::/x/tiny.chm"));
    QVERIFY(odd.contains("::/x/"));
    const HelpWindow handle = call(odd + "::/declared.htm", HH_DISPLAY_TOPIC);
    QVERIFY(handle);
    QVERIFY(handle != m_window); // another file, another window
    QVERIFY(shownText(handle).contains(QStringLiteral("Declared")));
    // Here the only "::/" belongs to the path, so the whole address must be taken as a file.
    QCOMPARE(call(odd, HH_DISPLAY_TOC), handle);
    // A trailing "::/" with no topic behind it is accepted and leads to the same window.
    QCOMPARE(call(odd + "::/", HH_DISPLAY_TOPIC), handle);
}

// Qt reads a resource from disk itself when loadResource() answers with nothing, and loads
// an image by its name when the answer is no image. The working directory holds files the
// pages name but the help file lacks: none of them may show up.
void HtmlHelpModuleTest::resourcesStayInsideTheFile()
{
    QTemporaryDir planted;
    QImage bait(5, 5, QImage::Format_RGB32);
    bait.fill(Qt::red);
    QVERIFY(bait.save(planted.filePath(QStringLiteral("evil.png"))));
    QFile css(planted.filePath(QStringLiteral("evil.css")));
    QVERIFY(css.open(QIODevice::WriteOnly));
    css.write("p { color: red }");
    css.close();
    // The working directory belongs to the whole process, so the old one is kept and put back at
    // the end of the test.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(planted.path()));

    const HelpWindow handle = call(m_chm + "::/intro.htm", HH_DISPLAY_TOPIC);
    QVERIFY(handle);
    QTextBrowser *browser = browserOf(handle);
    QTextDocument *document = browser->document();
    document->documentLayout()->documentSize();
    browser->grab(); // lays out and paints, so every image is fetched

    // Asks the document, not the file, and so sees the image that was really used for drawing.
    // Anything that is no image would convert to an empty size.
    const auto imageSize = [&](const QString &name) {
        return qvariant_cast<QImage>(document->resource(QTextDocument::ImageResource, QUrl(name)))
            .size();
    };
    QCOMPARE(imageSize(QStringLiteral("img/dot.png")), QSize(3, 2));
    QCOMPARE(imageSize(QStringLiteral("evil.png")), QSize(1, 1));
    QCOMPARE(imageSize(QStringLiteral("/etc/evil.png")), QSize(1, 1));
    // Shows that the file's own style sheet does get through, so the refusals around it are not
    // simply a blanket no.
    QVERIFY(document->resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("style.css")))
                .toString()
                .contains(QStringLiteral("#123456")));
    QCOMPARE(document->resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("evil.css")))
                 .toString(),
             QString());

    // Ways of naming something outside the help file: a local file, a climb with "..", a web
    // address, and Qt's built-in resources in both spellings.
    const QList<QUrl> outside = {
        QUrl::fromLocalFile(planted.filePath(QStringLiteral("evil.png"))),
        QUrl(QStringLiteral("file:///etc/passwd")),
        QUrl(QStringLiteral("../../../../../../etc/passwd")),
        QUrl(QStringLiteral("https://example.invalid/evil.png")),
        QUrl(QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/file-16.png")),
        QUrl(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png")),
    };
    for (const QUrl &url : outside) {
        for (int type :
             { int(QTextDocument::HtmlResource), int(QTextDocument::ImageResource),
               int(QTextDocument::StyleSheetResource), int(QTextDocument::UserResource) }) {
            const QVariant answer = browser->loadResource(type, url);
            // A null answer would make Qt go on and fetch the resource by itself, so even a
            // refusal must answer with a value.
            QVERIFY2(!answer.isNull(), qPrintable(url.toString()));
            // Lines of a Unix password file begin like this, so finding it would mean that the
            // real file was read.
            QVERIFY(!answer.toString().contains(QStringLiteral("root:")));
            if (type == QTextDocument::ImageResource)
                QCOMPARE(qvariant_cast<QImage>(answer).size(), QSize(1, 1));
        }
    }
    QVERIFY(QDir::setCurrent(previous));
}

void HtmlHelpModuleTest::linksAndHistory()
{
    const HelpWindow handle = call(m_chm + "::/intro.htm", HH_DISPLAY_TOPIC);
    QTextBrowser *browser = browserOf(handle);
    const auto shows = [&](const char *text) {
        return browser->toPlainText().contains(QString::fromUtf8(text));
    };

    // The signal is what a click on a link sends, so the test needs no pixel position for the
    // link.
    emit browser->anchorClicked(QUrl(QStringLiteral("sub/deep.htm#part2")));
    QVERIFY(shows("A topic in a folder."));
    QCOMPARE(treeOf(handle)->currentItem()->text(0), QStringLiteral("Deep"));
    emit browser->anchorClicked(QUrl(QStringLiteral("../intro.htm"))); // relative to sub/
    QVERIFY(shows("Grüße"));
    // None of these leads to a page in the file: a missing topic, a script, a local file, a
    // foreign scheme. The current page has to stay.
    for (const char *nowhere :
         { "missing.htm", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.invalid/" }) {
        emit browser->anchorClicked(QUrl(QString::fromLatin1(nowhere)));
        QVERIFY2(shows("Grüße"), nowhere);
    }
    // The file named in such a link need not be the open one: "whatever.chm" does not exist, and
    // the topic is still taken from the current file.
    emit browser->anchorClicked(QUrl(QStringLiteral("ms-its:whatever.chm::/latin1.htm")));
    QVERIFY(shows("Farbbänder"));

    // The pages shown were intro, deep, intro, latin1. Two steps back therefore reach deep and one
    // forward reaches intro again. Had the refused links left entries in the history, the second
    // step back would not arrive at deep.
    browser->backward();
    QVERIFY(shows("Grüße"));
    browser->backward();
    QVERIFY(shows("A topic in a folder."));
    browser->forward();
    QVERIFY(shows("Grüße"));
    // The keyboard way back has to act on the same history as backward().
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(shows("A topic in a folder."));
    // Resolved against the page now on show, "sub/deep.htm", so ".." leads to the root where
    // "declared.htm" lies.
    browser->setSource(QUrl(QStringLiteral("../declared.htm"))); // from sub/deep.htm
    QVERIFY(shows("Declared"));
}

void HtmlHelpModuleTest::keyboard()
{
    const HelpWindow handle = call(m_chm, HH_DISPLAY_TOC);
    QWidget *window = widget(handle);
    QTreeWidget *tree = treeOf(handle);
    // Focus changes take effect only in the active window, so the checks of focusWidget() below
    // need this first.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), browserOf(handle));

    // The item sits under a heading, so the search has to be recursive; a flat one would look at
    // the top level alone.
    const QList<QTreeWidgetItem *> latin =
        tree->findItems(QStringLiteral("Farbbänder"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(latin.size(), 1);
    tree->setFocus();
    tree->setCurrentItem(latin.first());
    // Selecting the item in code is followed by Return, the key that opens the chosen entry.
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(shownText(handle).contains(QStringLiteral("Farbbänder kosten")));

    // Tells hidden from deleted: the pointer turns null only if the window is destroyed.
    const QPointer<QWidget> alive(window);
    QTest::keyClick(tree, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(alive);
    // Escape merely hides the window, so the next request must bring back the same one with the
    // same handle.
    QCOMPARE(call(m_chm, HH_DISPLAY_TOC), handle);
    QVERIFY(window->isVisible());
}

// The tabs' access keys as help viewers have them, in the user's language.
void HtmlHelpModuleTest::accessKeys_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QStringList>("tabs");
    // One key per tab, in tab order; the test uses the same index for tabs, keys and focus fields.
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("English") << QByteArray("C.UTF-8")
                             << QStringList { "&Contents", "I&ndex", "&Search" }
                             << QList<int> { Qt::Key_C, Qt::Key_N, Qt::Key_S };
    QTest::newRow("German") << QByteArray("de_DE.UTF-8")
                            << QStringList { "&Inhalt", "I&ndex", "&Suchen" }
                            << QList<int> { Qt::Key_I, Qt::Key_N, Qt::Key_S };
}

void HtmlHelpModuleTest::accessKeys()
{
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, tabs);
    QFETCH(QList<int>, keys);
    const QByteArray before = qgetenv("LC_ALL");
    // Set before the window is made, since that is when the language has to be found, and put back
    // straight after so later tests keep their own.
    qputenv("LC_ALL", locale);
    // The row's name is part of the path. Each row thus opens a window of its own, where a shared
    // path would bring back the first row's window and its language.
    const HelpWindow handle =
        shownFresh(QStringLiteral("keys/%1/tiny.chm").arg(QLatin1String(QTest::currentDataTag())));
    qputenv("LC_ALL", before);
    QVERIFY(handle);
    auto *navigation = part<QTabWidget>(handle, "navigation");
    QVERIFY(navigation);
    QStringList shown;
    for (int i = 0; i < navigation->count(); ++i)
        shown << navigation->tabText(i);
    QCOMPARE(shown, tabs);
    // Backwards, so that each key has to move to its tab; each tab's field takes the focus.
    const char *fields[] = { "contents", "keyword", "searchWords" };
    // With three tabs this goes 2, 1, 0. Starting at the front would prove little if the first tab
    // is already the current one.
    for (int i = navigation->count() - 1; i >= 0; --i) {
        press(handle, keys[i], Qt::AltModifier);
        QCOMPARE(navigation->currentIndex(), i);
        // Retries for a while, because the focus may arrive only after further events have been
        // handled.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QLatin1String(fields[i]));
        // What a screen reader names it: the words of the tab, without the access key's mark.
        QCOMPARE(navigation->widget(i)->accessibleName(), QString(tabs[i]).remove(u'&'));
        QVERIFY(!QApplication::focusWidget()->accessibleName().isEmpty());
    }
}

void HtmlHelpModuleTest::indexTab()
{
    const HelpWindow handle = shownFresh(QStringLiteral("index/tiny.chm"));
    QVERIFY(handle);
    auto *keywords = part<QListWidget>(handle, "keywords");
    QVERIFY(keywords);
    QCOMPARE(keywords->count(), 0); // read when the tab is first shown, not before
    press(handle, Qt::Key_N, Qt::AltModifier);
    // Sorted as the language sorts: Ä with A, the sub-keyword under its keyword.
    QCOMPARE(shownItems(keywords),
             QStringList({ "Äpfel", "Bands", "Bands, declared", "colour codes", "Zwiebel" }));

    auto *field = part<QLineEdit>(handle, "keyword");
    // The typed letters may match anywhere in a keyword: "dec" stands in the middle of "Bands,
    // declared" and in none of the others.
    QTest::keyClicks(field, QStringLiteral("dec"));
    QCOMPARE(shownItems(keywords), QStringList { "Bands, declared" });
    // With the list narrowed to one keyword, Return in the field opens it without any selection in
    // the list.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY2(shownText(handle).contains(QStringLiteral("Declared: 5 µF")),
             qPrintable(shownText(handle)));

    field->clear();
    // Plain "ap" finds "Äpfel", so matching ignores both the accent and the letter case.
    QTest::keyClicks(field, QStringLiteral("ap"));
    QCOMPARE(shownItems(keywords), QStringList { "Äpfel" });
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(shownText(handle).contains(QStringLiteral("Grüße aus der Hilfe.")));

    // A keyword with two topics offers both, titled as the index titles them.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("codes"));
    QTest::keyClick(field, Qt::Key_Return);
    QMenu *offer = nullptr;
    // The menu may turn up only after more events, hence the retry. The extra parentheses mark the
    // assignment inside the condition as intended.
    QTRY_VERIFY((offer = widget(handle)->findChild<QMenu *>(QStringLiteral("keywordTopics"))));
    QTRY_VERIFY(offer->isVisible());
    QStringList titles;
    for (const QAction *a : offer->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({ "Latin page", "Deep" }));
    // Choosing through the action needs no mouse position but does not close the menu, so the next
    // line closes it.
    offer->actions().at(1)->trigger();
    offer->close();
    QVERIFY(shownText(handle).contains(QStringLiteral("Second part.")));

    // A double click opens a keyword as Enter does.
    field->clear();
    // value(0) gives null when nothing was found, where first() on an empty list would be
    // undefined; the check below catches it.
    QListWidgetItem *zwiebel =
        keywords->findItems(QStringLiteral("Zwiebel"), Qt::MatchExactly).value(0);
    QVERIFY(zwiebel);
    // The list sends this signal when an item is activated, so the handler is reached without
    // placing a real double click.
    emit keywords->itemActivated(zwiebel);
    QVERIFY(shownText(handle).contains(QStringLiteral("Farbbänder kosten 3 €.")));
}

// A file without an index says so in the tab; its contents and topics work as before.
void HtmlHelpModuleTest::missingIndex()
{
    const HelpWindow handle =
        shownFresh(QStringLiteral("noindex/noindex.chm"), QByteArray(TAVREL_NOINDEX_CHM));
    QVERIFY(handle);
    press(handle, Qt::Key_N, Qt::AltModifier);
    auto *message = part<QLabel>(handle, "indexMessage");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("This help file has no index."));
    // The message takes the list's place; an empty list beside it would look like a filter without
    // matches.
    QVERIFY(!part<QListWidget>(handle, "keywords")->isVisible());
    QVERIFY(shownText(handle).contains(QStringLiteral("Grüße aus der Hilfe.")));
    QCOMPARE(treeOf(handle)->topLevelItemCount(), 2);
}

void HtmlHelpModuleTest::searchTab()
{
    const HelpWindow handle = shownFresh(QStringLiteral("search/tiny.chm"));
    QVERIFY(handle);
    // Starts from another page, so that opening the search result has to change the topic and
    // cannot pass by accident.
    call(QFile::encodeName(m_dir.filePath(QStringLiteral("search/tiny.chm"))) + "::/latin1.htm",
         HH_DISPLAY_TOPIC);
    press(handle, Qt::Key_S, Qt::AltModifier);
    auto *field = part<QLineEdit>(handle, "searchWords");
    auto *results = part<QListWidget>(handle, "searchResults");
    QCOMPARE(QApplication::focusWidget(), field);

    // Every word, accents and case folded.
    QTest::keyClicks(field, QStringLiteral("STRASSE 4k7 ohm"));
    // "Intro" is the page's own title; the contents tree calls the same page "Introduction". It is
    // the only page with all three words, and "STRASSE" matches "Straße" because ß folds to ss.
    QCOMPARE(shownItems(results), QStringList { "Intro" });
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(shownText(handle).contains(QStringLiteral("Die Straße misst 4k7 Ohm.")));
    // One mark per word found, in text order. Each holds the page's own spelling and not the typed
    // one, which shows that folding did not shift the positions.
    QStringList marked;
    for (const QTextEdit::ExtraSelection &mark : browserOf(handle)->extraSelections())
        marked << mark.cursor.selectedText();
    QCOMPARE(marked, QStringList({ "Straße", "4k7", "Ohm" }));

    field->clear();
    QTest::keyClicks(field, QStringLiteral("part"));
    QCOMPARE(shownItems(results), QStringList { "Deep" }); // no <title>: its contents name
    field->clear();
    QTest::keyClicks(field, QStringLiteral("nowhere"));
    // No page matches, so the list is empty and the message label tells the user so.
    QVERIFY(shownItems(results).isEmpty());
    QVERIFY(part<QLabel>(handle, "searchMessage")->isVisible());
    QVERIFY(browserOf(handle)->extraSelections().size() == 3); // the topic keeps its marks

    // Another topic drops them.
    call(QFile::encodeName(m_dir.filePath(QStringLiteral("search/tiny.chm"))) + "::/latin1.htm",
         HH_DISPLAY_TOPIC);
    QVERIFY(browserOf(handle)->extraSelections().isEmpty());
}

void HtmlHelpModuleTest::findInTopic()
{
    const HelpWindow handle = shownFresh(QStringLiteral("find/tiny.chm"));
    QVERIFY(handle);
    QTextBrowser *browser = browserOf(handle);
    // The shortcut has to work while the reader is in the page, not only from the navigation side.
    browser->setFocus();
    press(handle, Qt::Key_F, Qt::ControlModifier);
    auto *field = part<QLineEdit>(handle, "findInTopic");
    QVERIFY(field->isVisible());
    QCOMPARE(QApplication::focusWidget(), field);
    // The match is selected while typing, without Return, and the selection covers "Straße"
    // although seven letters were typed for its six.
    QTest::keyClicks(field, QStringLiteral("STRASSE"));
    QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("Straße"));

    // F3 and Shift+F3 go from match to match and round.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("hilfe"));
    const int first = browser->textCursor().selectionStart();
    press(handle, Qt::Key_F3);
    QCOMPARE(browser->textCursor().selectionStart(), first); // the only one: round to itself
    // The field now reads "hilfex", which the page does not contain, so the status label must say
    // something.
    QTest::keyClicks(field, QStringLiteral("x"));
    QVERIFY(!part<QLabel>(handle, "findStatus")->text().isEmpty());

    // Escape closes the field first, the window only after.
    press(handle, Qt::Key_Escape);
    // The first Escape only puts the search field away. Hiding the window on the same key press
    // would lose the page the user is searching.
    QVERIFY(!field->isVisible());
    QVERIFY(widget(handle)->isVisible());
}

// The help opens at its owner's zoom and follows it; its own keys zoom it alone.
void HtmlHelpModuleTest::zoom()
{
    QWidget owner;
    owner.resize(200, 150);
    // This dynamic property is how an owner tells the viewer its zoom. It is set before the
    // request so that the window can open at that size.
    owner.setProperty("tavrelZoomPercent", 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QByteArray file = copyOfFixture(QStringLiteral("zoom/tiny.chm"));
    const HelpWindow handle = call(file, HH_DISPLAY_TOC, &owner);
    QVERIFY(handle);
    // The application font is the 100 percent base; at 200 percent every size below must be
    // exactly double.
    const qreal plain = QApplication::font().pointSizeF();
    const auto textSize = [&] { return browserOf(handle)->font().pointSizeF(); };
    QCOMPARE(textSize(), plain * 2);
    QCOMPARE(treeOf(handle)->font().pointSizeF(), plain * 2);
    QCOMPARE(part<QTabWidget>(handle, "navigation")->tabBar()->font().pointSizeF(), plain * 2);
    const QSize zoomedSize = widget(handle)->size();
    // Zoomed up, the window must exceed its plain 790 by 540 in at least one direction, unless it
    // already fills the whole screen.
    QVERIFY2(zoomedSize.width() > 790 || zoomedSize.height() > 540 ||
                 zoomedSize == QGuiApplication::primaryScreen()->availableSize(),
             qPrintable(QStringLiteral("%1x%2").arg(zoomedSize.width()).arg(zoomedSize.height())));

    // Only the property changes and no event loop turns before the checks, so the help window has
    // to follow at once.
    owner.setProperty("tavrelZoomPercent", 100);
    QCOMPARE(textSize(), plain);
    QCOMPARE(widget(handle)->size(),
             QSize(790, 540).boundedTo(QGuiApplication::primaryScreen()->availableSize()));

    widget(handle)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget(handle)));
    press(handle, Qt::Key_Plus, Qt::ControlModifier);
    // One step up goes from 100 to 125 percent, hence the factor 1.25.
    QCOMPARE(textSize(), plain * 1.25);
    // Ctrl+0 undoes the window's own zoom; the owner stands at 100 percent here, so the plain size
    // returns.
    press(handle, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(textSize(), plain);
    QCOMPARE(owner.property("tavrelZoomPercent").toInt(), 100); // the owner's own is its own
}

// Owners placed on the offscreen screen: the help window goes where it hides none of the
// owner or, without the room for that, to the screen's edge.
void HtmlHelpModuleTest::besideTheOwner_data()
{
    QTest::addColumn<QSize>("ownerSize"); // invalid: no owner
    QTest::addColumn<Qt::Alignment>("ownerPlace"); // in the screen's free area
    QTest::addColumn<QString>("side");
    // Two owner sizes steer the cases: with the small one the help fits to its left or right,
    // while the larger one pushes it above, below or to the screen's edge.
    const QSize small(200, 150);
    const QSize form(334, 253);
    QTest::newRow("room on the right")
        << small << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) << "right";
    QTest::newRow("room on the left")
        << small << Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter) << "left";
    QTest::newRow("room below") << form << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) << "below";
    QTest::newRow("room above") << form << Qt::Alignment(Qt::AlignLeft | Qt::AlignBottom)
                                << "above";
    QTest::newRow("no room: screen edge on the roomier side")
        << form << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) << "edge";
    // The main window keeps its swatches on the right.
    QTest::newRow("no room, as little either side: over the owner's left")
        << form << Qt::Alignment(Qt::AlignCenter) << "left edge";
    QTest::newRow("no owner: centred on the screen") << QSize() << Qt::Alignment() << "centre";
}

void HtmlHelpModuleTest::besideTheOwner()
{
    QFETCH(QSize, ownerSize);
    QFETCH(Qt::Alignment, ownerPlace);
    QFETCH(QString, side);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    if (ownerSize.isValid()) {
        owner.resize(ownerSize);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // The frame, not the client area, lies where the alignment says.
        const QSize frame = owner.frameGeometry().size();
        // move() places the frame, so the rectangle is worked out with the frame's size. Using the
        // client size would let the title bar or border stick out of the free area.
        owner.move(QStyle::alignedRect(Qt::LeftToRight, ownerPlace, frame, available).topLeft());
        // A window system may move the window a little later, and the help is placed by where the
        // owner really is, so wait for that.
        QTRY_VERIFY(available.contains(owner.frameGeometry()));
    }
    // Only the part of the row's name before a colon goes into the path: "no owner: centred on the
    // screen" becomes "no owner". These parts differ between all rows, so each row gets its own
    // file and a newly placed window.
    const QByteArray file =
        copyOfFixture(QStringLiteral("beside/%1/tiny.chm")
                          .arg(QString::fromLatin1(QTest::currentDataTag()).section(':', 0, 0)));
    const HelpWindow handle = call(file, HH_DISPLAY_TOC, ownerSize.isValid() ? &owner : nullptr);
    QVERIFY(handle);
    const QRect help = widget(handle)->frameGeometry();
    const QRect beside = owner.frameGeometry();
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Every failure message carries all three rectangles, because a wrong position cannot be
    // understood from a bare false.
    const QString where =
        QStringLiteral("help at %1 beside %2 on %3").arg(text(help), text(beside), text(available));
    QVERIFY2(available.contains(help), qPrintable(where));
    // The size at 100 percent. The viewer may shrink below it to fit, but must not exceed it.
    const QSize preferred(790, 540);
    QVERIFY2(widget(handle)->width() <= preferred.width() &&
                 widget(handle)->height() <= preferred.height(),
             qPrintable(where));

    if (side == QLatin1String("centre")) {
        QCOMPARE(widget(handle)->size(), preferred.boundedTo(available.size()));
        // Unshown, the window has no frame yet to centre exactly.
        QVERIFY2((help.center() - available.center()).manhattanLength() <= 8, qPrintable(where));
        return;
    }
    if (side == QLatin1String("left edge")) {
        QCOMPARE(help.left(), available.left());
        // The help lies over the owner's left part but ends before its right edge, so the right
        // part stays in view.
        QVERIFY2(help.right() < beside.right(), qPrintable(where));
        return;
    }
    if (side == QLatin1String("edge")) {
        // At the left, the owner leaves more room on the right, too little all the same.
        QCOMPARE(help.right(), available.right());
        // Pushed against the right edge of the screen, the help still leaves the owner's left part
        // uncovered.
        QVERIFY2(help.left() > beside.left(), qPrintable(where));
        return;
    }
    QVERIFY2(!help.intersects(beside), qPrintable(where));
    // Shrunk to the room if need be, but not below what still reads.
    QVERIFY2(help.width() >= 480 && help.height() >= 320, qPrintable(where));
    // Lined up with the owner, as far as the screen lets it.
    const int top = std::min(beside.top(), available.bottom() + 1 - help.height());
    const int left = std::min(beside.left(), available.right() + 1 - help.width());
    if (side == QLatin1String("right"))
        QVERIFY2(help.left() > beside.right() && help.top() == top, qPrintable(where));
    else if (side == QLatin1String("left"))
        QVERIFY2(help.right() < beside.left() && help.top() == top, qPrintable(where));
    else if (side == QLatin1String("below"))
        QVERIFY2(help.top() > beside.bottom() && help.left() == left, qPrintable(where));
    else
        QVERIFY2(help.bottom() < beside.top() && help.left() == left, qPrintable(where));
}

// The program's icon reaches the help window through the owner it passes.
void HtmlHelpModuleTest::iconOfTheOwner()
{
    QWidget owner;
    QPixmap mark(32, 32);
    mark.fill(QColor(0x80, 0, 0));
    // Set on the owner window and not on the application, so the help window can get it only
    // through the handle passed.
    owner.setWindowIcon(QIcon(mark));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const HelpWindow handle =
        call(copyOfFixture(QStringLiteral("icon/tiny.chm")), HH_DISPLAY_TOC, &owner);
    QVERIFY(handle);
    // Compares the pixels, since the icon may well be a different object with the same picture.
    QCOMPARE(widget(handle)->windowIcon().pixmap(32).toImage(), mark.toImage());
}

// A handle that is no widget is never dereferenced.
void HtmlHelpModuleTest::strayOwnerHandle()
{
    // The number is no widget's address, so following it would crash. The request must still open
    // a window, as if no owner had been given.
    const HelpWindow stray =
        m_htmlHelp(HelpWindow(0x1234), copyOfFixture(QStringLiteral("stray/tiny.chm")).constData(),
                   HH_DISPLAY_TOC, 0);
    QVERIFY(stray);
}

void HtmlHelpModuleTest::realHelpFiles_data()
{
    QTest::addColumn<QString>("file");
    // The topics reached only by browsing are named in their page's language.
    QTest::addColumn<QStringList>("browsed");
    QTest::newRow("English") << QStringLiteral("tavrel_e.chm")
                             << QStringList { "reading.htm", "keyboard.htm", "which_part.htm",
                                              "smd.htm" };
    QTest::newRow("German") << QStringLiteral("tavrel_g.chm")
                            << QStringList { "ablesen.htm", "tastatur.htm", "bauteil.htm",
                                             "smd.htm" };
}

void HtmlHelpModuleTest::realHelpFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, browsed);
    const QString path = QDir(QStringLiteral(TAVREL_RUNTIME_DIR)).filePath(file);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" was not built")));
    const QByteArray address = QFile::encodeName(path);
    // Opens the built file in place and not as a copy; all topics below have to come up in this
    // one window.
    const HelpWindow handle = call(address, HH_DISPLAY_TOC);
    QVERIFY(handle);
    QStringList topics;
    for (QTreeWidgetItemIterator it(treeOf(handle)); *it; ++it) {
        // Each tree item keeps its target in the user role. Headings have none and are skipped.
        // The anchor and a leading slash are removed, so "/intro.htm#top" compares equal to
        // "intro.htm".
        const QString local = (*it)->data(0, Qt::UserRole).toString();
        if (!local.isEmpty())
            topics << local.section(QLatin1Char('#'), 0, 0)
                          .remove(QRegularExpression(QStringLiteral("^/")));
    }
    const QStringList contextTopics { "intro.htm", "farbtabelle.htm", "farbbaender.htm",
                                      "6bandCode.htm" };
    for (const QString &topic : contextTopics + browsed) {
        QVERIFY2(topics.contains(topic), qPrintable(topic));
        QCOMPARE(call(address + "::/" + topic.toUtf8(), HH_DISPLAY_TOPIC), handle);
        // Markup does not count here, so a page consisting of tags and little else would fail.
        QVERIFY2(shownText(handle).trimmed().size() > 100, qPrintable(topic));
        // The topics' look is in a style sheet of their own inside the file: the heading's
        // colour shows it was found there and applied.
        const QTextDocument *document = browserOf(handle)->document();
        // Walks the text blocks to the first top-level heading. If there is none the loop ends on
        // an invalid block, which the next check reports before the block is used.
        QTextBlock heading = document->begin();
        while (heading.isValid() && heading.blockFormat().headingLevel() != 1)
            heading = heading.next();
        QVERIFY2(heading.isValid(), qPrintable(topic));
        QCOMPARE(heading.begin().fragment().charFormat().foreground().color(), QColor(0x80, 0, 0));
    }
}

void HtmlHelpModuleTest::closeAllDeletesAtOnce()
{
    QList<QPointer<QWidget>> windows;
    // Windows with a text browser inside are the help windows; the pointers are guarded so that
    // deletion shows up as null.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->findChild<QTextBrowser *>())
            windows << w;
    }
    // Earlier tests leave windows open under several paths. Without this floor the loop below
    // could pass on an empty list.
    QVERIFY(windows.size() >= 4);
    QCOMPARE(m_htmlHelp(0, nullptr, HH_CLOSE_ALL, 0), HelpWindow(0));
    for (const QPointer<QWidget> &w : windows)
        QVERIFY(w.isNull()); // deleted now, not at the next turn of an event loop
    // Once more with nothing left to close, which must be harmless.
    QCOMPARE(m_htmlHelp(0, nullptr, HH_CLOSE_ALL, 0), HelpWindow(0));

    // Also gives m_window a live window again: the old one is gone, and the unload test needs an
    // open one to lose.
    m_window = call(m_chm, HH_DISPLAY_TOC); // help still works afterwards
    QVERIFY(m_window);
}

// The safety net: a window still open when the module goes is deleted on the way out, and
// the module really leaves (nothing of Qt holds on to it).
void HtmlHelpModuleTest::unloadDeletesWhatIsLeft()
{
    // The guarded pointer belongs to Qt and not to the module, so it can still be asked after the
    // module has gone.
    const QPointer<QWidget> left = widget(m_window);
    QVERIFY(left);
    QCOMPARE(dlclose(m_module), 0);
    QVERIFY(left.isNull());
    // With RTLD_NOLOAD the call only asks whether the library is still in memory; null means that
    // dlclose really removed it.
    QCOMPARE(dlopen(TAVREL_HELPVIEWER_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
    // Lets pending events run now that the code is gone. A leftover timer or callback into the
    // module would crash here and not in some later test.
    QTest::qWait(20);

    // Loading again also fetches the entry point anew; the old function pointer went stale with
    // the unload.
    QVERIFY(load()); // and it comes back, works, and goes cleanly the ordinary way
    QVERIFY(call(m_chm + "::/sub/deep.htm", HH_DISPLAY_TOPIC));
    // The ordinary order is to close all windows first and unload after, so here the unload finds
    // nothing left to delete.
    QCOMPARE(m_htmlHelp(0, nullptr, HH_CLOSE_ALL, 0), HelpWindow(0));
    QCOMPARE(dlclose(m_module), 0);
    QCOMPARE(dlopen(TAVREL_HELPVIEWER_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
    m_module = nullptr;
}

QTEST_MAIN(HtmlHelpModuleTest)
#include "html_help_module_test.moc"
