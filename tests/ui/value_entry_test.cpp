// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a value and stepping with "+", "-" and the wheel, driven with real key and wheel
// events: typed values give exactly the bands, drawing and pixels of the equivalent clicks;
// what is dropped or refused changes nothing.

#include "model/band_count.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>

namespace tavrel {

// QCOMPARE's words for a band state that differs.
char *toString(const BandState &s)
{
    // The two texts go into one arg call, so both are filled in together and a percent sign in the
    // tolerance text cannot be taken for the marker of the coefficient. QCOMPARE finds this
    // function through the namespace of BandState, and frees the returned buffer itself.
    return QTest::toString(
        QStringLiteral("%1 %2 %3 x %4 \"%5\" \"%6\"")
            .arg(s.Digit1)
            .arg(s.Digit2)
            .arg(s.Digit3)
            .arg(double(s.Multiplier))
            .arg(QString::fromStdString(s.ToleranceText), QString::fromStdString(s.TempCoText)));
}

} // namespace tavrel

using namespace tavrel;
using namespace tavrel::test;

using Clicks = QList<std::pair<Row, Colour>>;
// Clicks needs its alias here: the comma inside the pair would split the macro's argument in two.
// The declarations let addColumn and QFETCH carry both types through the data tables.
Q_DECLARE_METATYPE(Clicks)
Q_DECLARE_METATYPE(BandSetting)

namespace {

// What a window shows after some input: its controls, its pixels and its state.
struct Seen
{
    // One line of text for a control, as snapshot writes it, so a failed comparison names the
    // control that differs.
    QStringList controls;
    QImage pixels;
    BandState state;
    // -1 is a radio group's index for no selection, so a Seen that was not filled in does not pass
    // for a real band count.
    int mode = -1;
};

// Reads the window without sending it any input. The result holds its own copies, so it can still
// be compared after restart() has destroyed the window it came from.
Seen seen(TForm1 *form)
{
    // The refusal popup is a window of its own; hidden, where it last stood shows nowhere.
    QStringList controls = snapshot(form);
    // Only the hidden popup's line goes. A visible popup keeps its line, so a message open on one
    // side of a comparison and not on the other still counts as a difference.
    controls.removeIf([](const QString &line) {
        return line.startsWith(QLatin1String("ValueEntryMessage ")) && line.endsWith("hidden");
    });
    // The window is drawn into an image rather than copied off the screen, so other windows lying
    // over it do not matter. The popup, being a window of its own, is not in the picture.
    return { controls, form->grab().toImage(), form->bandState(),
             control<RadioGroup>(form, "RadioGroup1")->itemIndex() };
}

// Compares the band count first and the pixels last, so the first failure is the most telling one.
// A failed check leaves only this function: the test is marked as failed, but the caller runs on
// to its next line.
void compare(const Seen &actual, const Seen &expected)
{
    QCOMPARE(actual.mode, expected.mode);
    QCOMPARE(actual.state, expected.state);
    QCOMPARE(actual.controls, expected.controls);
    // Failing here says only that some pixel differs, but by now mode, state and control texts are
    // known to agree, which leaves the drawing as the cause.
    QVERIFY(actual.pixels == expected.pixels);
}

// Keys go where the user's keys go: to the window's focused control.
QWidget *focused(TForm1 *form)
{
    // focusWidget() is the child that holds the focus within this window, even while the window is
    // not the active one. It is null when no child has it, and then the window itself gets the
    // key.
    QWidget *w = form->focusWidget();
    return w ? w : form;
}

// Sends the text one key at a time. Only Latin-1 characters can be typed this way, since
// toLatin1() gives 0 for the others.
void type(TForm1 *form, const QString &text)
{
    // The focus is looked up again for every character, because the first key may open the value
    // field and move the focus there. With "4k7" the "4" goes to the control focused before, and
    // "k" and "7" to the field.
    for (QChar c : text)
        QTest::keyClick(focused(form), c.toLatin1());
}

// For keys that are no plain character, such as Return and Esc, and for those with a modifier. It
// finds its target as type() does, so Return after a typed value reaches the open field.
void press(TForm1 *form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(focused(form), key, modifiers);
}

// Turns the wheel over the middle of a widget. The angle is in eighths of a degree, as Qt counts
// it: 120 is one notch of a common mouse, positive is away from the user.
void wheel(QWidget *widget, int angle)
{
    const QPoint at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), {}, { 0, angle }, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    // sendEvent handles the event before it returns, so the event may live on the stack and the
    // caller can check the result on its next line.
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function, and for every row of a data
// table, so no row sees the bands or the focus another one left. A test that needs a second fresh
// window within one row calls restart().
class ValueEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedValueActsLikeClicks_data();
    void typedValueActsLikeClicks();
    void settingBandsActsLikeClicks_data();
    void settingBandsActsLikeClicks();
    void droppedOrRefusedChangesNothing_data();
    void droppedOrRefusedChangesNothing();
    void clickElsewhereClosesAndChangesNothing();
    void stepping_data();
    void stepping();
    void otherKeysKeepTheirMeaning();
    void keysReachTheWindowAfterEnterWithoutFocusedControl();
    void fieldIsNamed();
    void pasteOpensTheField();
    void oldPrefixHiddenWhileOpen();
    void powerRatingSetsTheBandsWithANote();
    void refusalStaysOnScreen_data();
    void refusalStaysOnScreen();
    void bandFieldsTakeWhatIsTypedThere_data();
    void bandFieldsTakeWhatIsTypedThere();
    void bandFieldTakesOneEntry_data();
    void bandFieldTakesOneEntry();
    void zeroOhmLinkKeepsNoTolerance_data();
    void zeroOhmLinkKeepsNoTolerance();

private:
    // Gives a fresh window in the middle of a test. Pointers to the old form or its controls are
    // dangling afterwards; keep values such as a Seen or a BandState instead.
    void restart();
    TForm1 *form() const { return m_window->form; }
    // Looked up by object name at each call rather than stored, so it follows restart() to the new
    // window.
    QLineEdit *field() const { return form()->findChild<QLineEdit *>("ValueEntryField"); }
    // The message is a child of the field but a window of its own, so it can be visible while the
    // field is hidden. The tests rely on this when a note stays after the field has closed.
    QLabel *message() const { return field()->findChild<QLabel *>("ValueEntryMessage"); }
    std::unique_ptr<Window> m_window;
};

void ValueEntryTest::init()
{
    m_window = std::make_unique<Window>();
    m_window->form->show();
    // Focus moves only in an active window, so a test that typed before this point could lose its
    // first keys. If the wait fails in the init() that Qt Test calls, the test body is not run.
    QVERIFY(QTest::qWaitForWindowActive(m_window->form));
}

void ValueEntryTest::cleanup()
{
    // The old window goes before restart() builds the next one, so two never exist side by side
    // and compete for the focus.
    m_window.reset();
}

void ValueEntryTest::restart()
{
    cleanup();
    init();
}

void ValueEntryTest::typedValueActsLikeClicks_data()
{
    // "mode" is the band count before typing and "clickedMode" the one the entry must lead to.
    // Where they differ, the row checks that the value, tolerance or coefficient brought its own
    // band count along.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("clickedMode");
    QTest::addColumn<Clicks>("clicks");

    using enum Colour;
    // Yellow 4, violet 7 and red times 100 make 4700, so the letter stands both for the prefix and
    // for the decimal mark.
    QTest::newRow("4k7") << int(FourBands) << "4k7" << int(FourBands)
                         << Clicks { { Row::Digit1, Yellow },
                                     { Row::Digit2, Violet },
                                     { Row::Multiplier, Red } };
    // The comma can only be a decimal mark here, with one digit after it. "1,000" without a prefix
    // could be either and is refused in droppedOrRefusedChangesNothing.
    QTest::newRow("4,7k") << int(FourBands) << "4,7k" << int(FourBands)
                          << Clicks { { Row::Digit1, Yellow },
                                      { Row::Digit2, Violet },
                                      { Row::Multiplier, Red } };
    // Three significant digits do not fit the two digit bands of 4-band parts: 4, 7, 5 and black
    // times 1 need the third digit of 5 bands.
    QTest::newRow("475R switches to 5 bands") << int(FourBands) << "475R" << int(FiveBands)
                                              << Clicks { { Row::Digit1, Yellow },
                                                          { Row::Digit2, Violet },
                                                          { Row::Digit3, Green },
                                                          { Row::Multiplier, Black } };
    // Below 10 the multiplier becomes a fraction: 47 times 0.1, gold, is 4.7.
    QTest::newRow("4.7R") << int(FourBands) << "4.7R" << int(FourBands)
                          << Clicks { { Row::Digit1, Yellow },
                                      { Row::Digit2, Violet },
                                      { Row::Multiplier, Gold } };
    // The zeros at the end are not counted as significant, so 4.700k is 47 times 100 and stays in
    // 4 bands.
    QTest::newRow("4.700k mark before prefix is decimal")
        << int(FourBands) << "4.700k" << int(FourBands)
        << Clicks { { Row::Digit1, Yellow }, { Row::Digit2, Violet }, { Row::Multiplier, Red } };
    // A leading R is the decimal mark: 0.22 is 22 times 0.01, silver.
    QTest::newRow("R22") << int(FourBands) << "R22" << int(FourBands)
                         << Clicks { { Row::Digit1, Red },
                                     { Row::Digit2, Red },
                                     { Row::Multiplier, Silver } };
    // 0.01 is the smallest step of the silver multiplier, so it can only be written as 01 times
    // 0.01. Requiring a first digit other than 0 would lose this value.
    QTest::newRow("0.01 with a black first digit")
        << int(FourBands) << "0.01" << int(FourBands)
        << Clicks { { Row::Digit1, Black }, { Row::Digit2, Brown }, { Row::Multiplier, Silver } };
    // The current band count is kept when it can show the value, so 1M fills all three digits: 100
    // times 10 k, yellow, instead of 10 times 100 k.
    QTest::newRow("1M in 6 bands") << int(SixBands) << "1M" << int(SixBands)
                                   << Clicks { { Row::Digit1, Brown },
                                               { Row::Digit2, Black },
                                               { Row::Digit3, Black },
                                               { Row::Multiplier, Yellow } };
    QTest::newRow("2.2 k in 3 bands")
        << int(ThreeBands) << "2.2 k" << int(ThreeBands)
        << Clicks { { Row::Digit1, Red }, { Row::Digit2, Red }, { Row::Multiplier, Red } };
    // A letter at the end is the tolerance code, here F for 1 %, brown. The K in the middle is the
    // prefix.
    QTest::newRow("4K7F sets the tolerance") << int(FourBands) << "4K7F" << int(FourBands)
                                             << Clicks { { Row::Digit1, Yellow },
                                                         { Row::Digit2, Violet },
                                                         { Row::Multiplier, Red },
                                                         { Row::Tolerance, Brown } };
    // The first K is the prefix and the last one the code for 10 %. Three bands have no tolerance
    // band, so silver needs the fourth.
    QTest::newRow("4K7K from 3 bands") << int(ThreeBands) << "4K7K" << int(FourBands)
                                       << Clicks { { Row::Digit1, Yellow },
                                                   { Row::Digit2, Violet },
                                                   { Row::Multiplier, Red },
                                                   { Row::Tolerance, Silver } };
    // The last M is the code for 20 %, which is shown by leaving the tolerance band out. 1M0 then
    // becomes 10 times 100 k, green, on 3 bands, even from 5.
    QTest::newRow("1M0M is 3 bands")
        << int(FiveBands) << "1M0M" << int(ThreeBands)
        << Clicks { { Row::Digit1, Brown }, { Row::Digit2, Black }, { Row::Multiplier, Green } };
    // Only 6 bands carry a coefficient, so 50 ppm, red, decides the count. The value then takes
    // three digits: 220 times 1.
    QTest::newRow("coefficient switches to 6 bands")
        << int(FourBands) << "220R 1% 50ppm" << int(SixBands)
        << Clicks { { Row::Digit1, Red },       { Row::Digit2, Red },      { Row::Digit3, Black },
                    { Row::Multiplier, Black }, { Row::Tolerance, Brown }, { Row::TempCo, Red } };
    // With two digits this would be 10 times 10 G, and no multiplier colour goes beyond white, 1
    // G. The third digit makes it 100 times 1 G.
    QTest::newRow("100G switches to 5 bands") << int(FourBands) << "100G" << int(FiveBands)
                                              << Clicks { { Row::Digit1, Brown },
                                                          { Row::Digit2, Black },
                                                          { Row::Digit3, Black },
                                                          { Row::Multiplier, White } };
}

void ValueEntryTest::typedValueActsLikeClicks()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(int, clickedMode);
    QFETCH(Clicks, clicks);

    // A tolerance chosen first must stay.
    clickSwatch(form(), Row::Tolerance, Colour::Gold);
    // The window starts with 4 bands, so those rows make no switch at all, and the gold tolerance
    // was chosen while its band was showing.
    if (mode != FourBands)
        selectBands(form(), mode);
    type(form(), typed);
    QVERIFY(field()->isVisible());
    // The key that opened the field must be its first character as well; an opening key that was
    // swallowed would leave "k7" of "4k7".
    QCOMPARE(field()->text(), typed);
    press(form(), Qt::Key_Return);
    QVERIFY(!field()->isVisible());
    const Seen typedSeen = seen(form());

    // The second half makes the same part by mouse in a new window. In the old one the typed bands
    // would already be there, and a click that did nothing would go unnoticed.
    restart();
    clickSwatch(form(), Row::Tolerance, Colour::Gold);
    if (mode != FourBands)
        selectBands(form(), mode);
    if (clickedMode != mode) {
        // The band-count switch by keyboard leaves the focus where it was.
        QWidget *focus = form()->focusWidget();
        // Choosing a count through the selector may move the focus, and a focus mark is part of
        // the compared pixels, so the focus is put back after it.
        selectBands(form(), clickedMode);
        if (focus)
            focus->setFocus();
    }
    for (const auto &[row, colour] : clicks)
        clickSwatch(form(), row, colour);
    compare(typedSeen, seen(form()));
}

// The window's one way to set bands, which the value field uses: the clicks a user would make.
void ValueEntryTest::settingBandsActsLikeClicks_data()
{
    QTest::addColumn<BandSetting>("setting");
    QTest::addColumn<Clicks>("clicks");

    using enum Colour;
    // A BandSetting is written as digits, multiplier, band count, tolerance, coefficient. This row
    // gives a colour for each of the six bands: 475 times 100, 10 %.
    QTest::newRow("all six bands")
        << BandSetting { { Yellow, Violet, Green }, Red, SixBands, Silver, Blue }
        << Clicks { { Row::Digit1, Yellow },  { Row::Digit2, Violet },    { Row::Digit3, Green },
                    { Row::Multiplier, Red }, { Row::Tolerance, Silver }, { Row::TempCo, Blue } };
    // Empty braces mean that no colour is given. The violet tolerance and coefficient from before
    // must then remain, as nobody clicked them.
    QTest::newRow("no tolerance or coefficient leaves them")
        << BandSetting { { Brown, Black, Red }, Orange, SixBands, {}, {} }
        << Clicks { { Row::Digit1, Brown },
                    { Row::Digit2, Black },
                    { Row::Digit3, Red },
                    { Row::Multiplier, Orange } };
    // Green and yellow are given for the third digit and the coefficient, which 4 bands do not
    // show. Both rows must stay violet beneath, to reappear unchanged when 6 bands are chosen.
    QTest::newRow("rows that 4 bands hide stay as they are")
        << BandSetting { { Red, Red, Green }, Brown, FourBands, Gold, Yellow }
        << Clicks { { Row::Digit1, Red },
                    { Row::Digit2, Red },
                    { Row::Multiplier, Brown },
                    { Row::Tolerance, Gold } };
    QTest::newRow("3 bands set no tolerance")
        << BandSetting { { Red, Red, Green }, Brown, ThreeBands, Gold, {} }
        << Clicks { { Row::Digit1, Red }, { Row::Digit2, Red }, { Row::Multiplier, Brown } };
    // Black is no tolerance colour, so that row has nothing to click and keeps its violet. The
    // rest is still set: 82 times 0.1 is 8.2.
    QTest::newRow("a colour the row does not offer is left out")
        << BandSetting { { Grey, Red, Black }, Gold, FourBands, Black, {} }
        << Clicks { { Row::Digit1, Grey }, { Row::Digit2, Red }, { Row::Multiplier, Gold } };
}

void ValueEntryTest::settingBandsActsLikeClicks()
{
    QFETCH(BandSetting, setting);
    QFETCH(Clicks, clicks);

    // What was there before: every band chosen once in 6 bands, then the start's 4 bands.
    const auto before = [this] {
        selectBands(form(), SixBands);
        // Violet is used in none of the rows' settings for these three bands, so a band that was
        // wrongly written, or wrongly left alone, shows up as a difference.
        for (Row row : { Row::Digit3, Row::Tolerance, Row::TempCo })
            clickSwatch(form(), row, Colour::Violet);
        selectBands(form(), FourBands);
    };
    before();
    // The setting is applied to the current reading, not to an empty one, which is how bands it
    // leaves out keep their colours.
    form()->reading().set(form()->reading().value().withSetting(setting), nullptr);
    const Seen set = seen(form());

    restart();
    // The new window needs the same history. Without it the hidden rows would differ from the
    // start, whatever the setting did.
    before();
    if (setting.bandCountMode != FourBands)
        selectBands(form(), setting.bandCountMode);
    for (const auto &[row, colour] : clicks)
        clickSwatch(form(), row, colour);
    const Seen clicked = seen(form());
    compare(set, clicked);
    // Checked on its own so that a coefficient hidden by 3 or 4 bands is compared here too,
    // whatever the equality of BandState looks at.
    QCOMPARE(set.state.TempCoText, clicked.state.TempCoText);
}

void ValueEntryTest::droppedOrRefusedChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    // An empty refusal means that the key simply closes the field. Otherwise it is the exact
    // wording the popup must show.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("Esc") << "4k7" << int(Qt::Key_Escape) << QString();
    // Read as a decimal this is 1, read with a separator it is 1000. The entry is refused rather
    // than guessed, and the message offers both in a form that is clear.
    QTest::newRow("thousands separator")
        << "1,000" << int(Qt::Key_Return)
        << "1,000: decimal mark or thousands separator? Type 1R or 1k";
    // The small k at the end is not taken as the 10 % code, unlike the capital in "4K7K". The row
    // also covers Enter on the keypad, where the others use Return.
    QTest::newRow("two RKM letters")
        << "4k7k" << int(Qt::Key_Enter) << "Not a value; try 470, 4.7k, 4k7 or R22";
    // The largest value is 999 times 1 G, with three digits and a white multiplier, so 1000 G is
    // just past the end.
    QTest::newRow("above the bands")
        << "1T" << int(Qt::Key_Return)
        << QStringLiteral("Too large for the bands, which show at most 999 G\u03A9");
    // Whether the point is a decimal mark or a separator, the digits 4752 remain, and no band
    // count has room for four.
    QTest::newRow("four digits either way")
        << "4.752k" << int(Qt::Key_Return) << "4.752k: more than three significant digits";
    QTest::newRow("tolerance no band shows")
        << "4k7 3%" << int(Qt::Key_Return)
        << "No tolerance band for 3% (0.05/0.1/0.25/0.5/1/2/5/10/20 %)";
    // Quoted as typed, never read as markup.
    QTest::newRow("markup typed") << "4k7 <b>x</b>" << int(Qt::Key_Return)
                                  << "<b>x</b> is not a value, tolerance or coefficient";
}

void ValueEntryTest::droppedOrRefusedChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, refusal);

    // A click first, so that the state to be kept is not the one a new window starts with. An
    // entry that reset the window would otherwise pass.
    clickSwatch(form(), Row::Digit1, Colour::Green);
    const Seen before = seen(form());
    type(form(), typed);
    press(form(), Qt::Key(key));
    // A refused entry keeps the field open for correction, so it takes a further key to close it.
    // Only then can the window be compared with its earlier picture.
    if (!refusal.isEmpty()) {
        QVERIFY(field()->isVisible());
        QVERIFY(message()->isVisible());
        QCOMPARE(shownText(message()->text()), refusal);
        // The reason is also the field's description, because a screen reader stays with the
        // focused field and may not read a popup.
        QCOMPARE(field()->accessibleDescription(), refusal);
        // Editing hides the reason, also from screen readers; Esc then drops the field.
        press(form(), Qt::Key_Backspace);
        QVERIFY(!message()->isVisible());
        QCOMPARE(field()->accessibleDescription(), QString());
        press(form(), Qt::Key_Escape);
    }
    QVERIFY(!field()->isVisible());
    compare(seen(form()), before);
}

void ValueEntryTest::clickElsewhereClosesAndChangesNothing()
{
    const Seen before = seen(form());
    type(form(), QStringLiteral("4k7"));
    // The click is spent on closing the field: it neither enters 4k7 nor reaches the red swatch
    // beneath it. The comparison with the earlier picture covers both.
    clickSwatch(form(), Row::Digit1, Colour::Red);
    QVERIFY(!field()->isVisible());
    compare(seen(form()), before);
}

void ValueEntryTest::stepping_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Clicks>("from");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value"); // the result value and prefix afterwards

    using enum Colour;
    // 4.7k, the start of most rows. In E24 its neighbours are 4.3k and 5.1k.
    const Clicks k47 { { Row::Digit1, Yellow }, { Row::Digit2, Violet }, { Row::Multiplier, Red } };
    QTest::newRow("+ in the series") << int(FourBands) << k47 << "+"
                                     << "5.1k";
    QTest::newRow("- in the series") << int(FourBands) << k47 << "-"
                                     << "4.3k";
    // 4.4k lies between two E24 values. Stepping goes to the next one in its direction, 4.7k up
    // and 4.3k down, not to the nearest one and then a step further.
    QTest::newRow("keypad + from outside")
        << int(FourBands)
        << Clicks { { Row::Digit1, Yellow }, { Row::Digit2, Yellow }, { Row::Multiplier, Red } }
        << "keypad+"
        << "4.7k";
    QTest::newRow("keypad - from outside")
        << int(FourBands)
        << Clicks { { Row::Digit1, Yellow }, { Row::Digit2, Yellow }, { Row::Multiplier, Red } }
        << "keypad-"
        << "4.3k";
    // A wider tolerance steps through a coarser series: after 4.7 comes 5.6 in E12, where E24 has
    // 5.1 between.
    QTest::newRow("tolerance 10 % steps E12")
        << int(FourBands) << (k47 + Clicks { { Row::Tolerance, Silver } }) << "+"
        << "5.6k";
    // Three bands stand for 20 %, which goes with E6: 4.7 is followed by 6.8.
    QTest::newRow("3 bands step E6") << int(ThreeBands) << k47 << "+"
                                     << "6.8k";
    // From 475 the next E24 value down is 470, where E96 would give 464. It is shown with 5 bands,
    // as 4, 7, 0 times 1, and not moved to 4.
    QTest::newRow("5 bands keep three digits") << int(FiveBands)
                                               << Clicks { { Row::Digit1, Yellow },
                                                           { Row::Digit2, Violet },
                                                           { Row::Digit3, Green },
                                                           { Row::Multiplier, Black } }
                                               << "-"
                                               << "470";
    // 91 times 1 G is the last E24 value two digits can show. Stepping up stops there and does not
    // switch to 5 bands for 100G.
    QTest::newRow("top end") << int(FourBands)
                             << Clicks { { Row::Digit1, White },
                                         { Row::Digit2, Brown },
                                         { Row::Multiplier, White } }
                             << "+"
                             << "91G";
    // Nothing that the bands can show lies between 0.01 and zero, so stepping down stays put.
    QTest::newRow("bottom end") << int(FourBands)
                                << Clicks { { Row::Digit1, Black },
                                            { Row::Digit2, Brown },
                                            { Row::Multiplier, Silver } }
                                << "-"
                                << "0.01";
    QTest::newRow("wheel up over the drawing") << int(FourBands) << k47 << "wheel+ Panel_D1"
                                               << "5.1k";
    QTest::newRow("wheel down over the result") << int(FourBands) << k47 << "wheel- Label_R"
                                                << "4.3k";
    // 60 is half of the 120 that make a notch. Fine-grained wheels send such parts, and one alone
    // must not step.
    QTest::newRow("half a notch does nothing") << int(FourBands) << k47 << "wheel+60 Panel3"
                                               << "4.7k";
    QTest::newRow("wheel over the swatches does nothing")
        << int(FourBands) << k47 << "wheel+ Panel_C1"
        << "4.7k";
}

void ValueEntryTest::stepping()
{
    QFETCH(int, mode);
    QFETCH(Clicks, from);
    QFETCH(QString, input);
    QFETCH(QString, value);

    if (mode != FourBands)
        selectBands(form(), mode);
    for (const auto &[row, colour] : from)
        clickSwatch(form(), row, colour);
    const BandState before = form()->bandState();

    // The input column is a small language: a sign is typed, "keypad" adds the keypad modifier,
    // and "wheel" is followed by the name of the widget under the pointer.
    if (input == QLatin1String("+") || input == QLatin1String("-"))
        type(form(), input);
    else if (input == QLatin1String("keypad+"))
        press(form(), Qt::Key_Plus, Qt::KeypadModifier);
    else if (input == QLatin1String("keypad-"))
        press(form(), Qt::Key_Minus, Qt::KeypadModifier);
    else {
        // "wheel+" and "wheel-" mean one full notch. Any other angle is read from the text after
        // the fifth character: "wheel+60" leaves "+60", which toInt reads as 60.
        const QStringList parts = input.split(QLatin1Char(' '));
        const int angle = parts[0] == QLatin1String("wheel+") ? 120
            : parts[0] == QLatin1String("wheel-")             ? -120
                                                              : parts[0].mid(5).toInt();
        wheel(form()->findChild<QWidget *>(parts[1]), angle);
    }

    // Number and prefix are separate labels, so "5.1" and "k" are joined before comparing. This
    // also catches a prefix that was not updated with the number.
    QCOMPARE(control<Label>(form(), "Label_R")->text() + control<Label>(form(), "Label_ME")->text(),
             value);
    QCOMPARE(control<RadioGroup>(form(), "RadioGroup1")->itemIndex(), mode);
    // "+" and "-" are commands here and must not open the field as the first character of a value.
    QVERIFY(!field()->isVisible());
    QCOMPARE(form()->bandState().ToleranceText, before.ToleranceText);
    // A third digit the band count does not read is left as it was.
    if (info(bandCountFromIndex(mode)).significantDigits < 3)
        QCOMPARE(form()->bandState().Digit3, before.Digit3);
}

void ValueEntryTest::otherKeysKeepTheirMeaning()
{
    // The band-count selector's arrow keys still move its selection.
    QRadioButton *four = control<RadioGroup>(form(), "RadioGroup1")->button(FourBands);
    // Focus goes to the button of the chosen count, since arrow keys in a radio group move on from
    // the focused button: right of 4 bands is 5.
    four->setFocus();
    press(form(), Qt::Key_Right);
    QCOMPARE(control<RadioGroup>(form(), "RadioGroup1")->itemIndex(), int(FiveBands));
    // A digit with Ctrl or Alt is a shortcut, not a value.
    press(form(), Qt::Key_4, Qt::ControlModifier);
    press(form(), Qt::Key_4, Qt::AltModifier);
    QVERIFY(!field()->isVisible());
    // A typed key opens the field whatever control has the focus, and Esc gives it back.
    QWidget *focus = form()->focusWidget();
    type(form(), QStringLiteral("R"));
    QVERIFY(field()->hasFocus());
    press(form(), Qt::Key_Escape);
    // Without the focus coming back, the next arrow key would no longer reach the selector the
    // user was working with.
    QCOMPARE(form()->focusWidget(), focus);
}

// As on a bare X server without a window manager: no control has the focus and Qt does not
// count the window as active. The closed field must not keep swallowing the keys.
void ValueEntryTest::keysReachTheWindowAfterEnterWithoutFocusedControl()
{
    // With no focused child, the helpers send each key to the window itself, so this test depends
    // on the window passing them on.
    if (QWidget *w = form()->focusWidget())
        w->clearFocus();
    QApplication::setActiveWindow(nullptr);
    type(form(), QStringLiteral("4k7"));
    press(form(), Qt::Key_Return);
    // If the closed field still took the keys, this "+" would vanish into it and the value would
    // stay 4.7k instead of stepping to 5.1k.
    type(form(), QStringLiteral("+"));
    QCOMPARE(control<Label>(form(), "Label_R")->text() + control<Label>(form(), "Label_ME")->text(),
             QStringLiteral("5.1k"));
    QVERIFY(!field()->hasFocus());
}

void ValueEntryTest::fieldIsNamed()
{
    QCOMPARE(field()->accessibleName(), QStringLiteral("Resistance value"));
    // A closed field is hidden, not removed, so it can be found and asked for its name before
    // anything is typed.
    QVERIFY(!field()->isVisible());
}

// A pasted spreadsheet cell, line end and all, reads as typed; the field opens with it.
void ValueEntryTest::pasteOpensTheField()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("4K7J\n"));
    press(form(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(field()->isVisible());
    // The line end is gone already when the field opens, not just when the entry is read.
    QCOMPARE(field()->text(), QStringLiteral("4K7J"));
    press(form(), Qt::Key_Return);
    QCOMPARE(control<Label>(form(), "Label_R")->text() + control<Label>(form(), "Label_ME")->text(),
             QStringLiteral("4.7k"));
    QCOMPARE(form()->bandState().ToleranceText, std::string("5"));

    // Nothing to paste opens nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral(" \n"));
    press(form(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!field()->isVisible());
}

// "4,000" beside the k of the value before would read as 4,000 kΩ.
void ValueEntryTest::oldPrefixHiddenWhileOpen()
{
    clickSwatch(form(), Row::Digit1, Colour::Yellow);
    clickSwatch(form(), Row::Digit2, Colour::Violet);
    clickSwatch(form(), Row::Multiplier, Colour::Red);
    const Seen before = seen(form());
    type(form(), QStringLiteral("4,000"));
    // Only the prefix is hidden. The ohm sign stays, as it is right for what is being typed
    // whatever the old prefix was.
    QVERIFY(!control<Label>(form(), "Label_ME")->isVisible());
    QVERIFY(control<Label>(form(), "Label_Ohm")->isVisible());
    press(form(), Qt::Key_Escape);
    // Esc brings the prefix back with the old value. The comparison after it makes sure that
    // nothing else was left hidden.
    QVERIFY(control<Label>(form(), "Label_ME")->isVisible());
    compare(seen(form()), before);
}

void ValueEntryTest::refusalStaysOnScreen_data()
{
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("right edge") << false;
    QTest::newRow("field at the bottom right") << true;
}

void ValueEntryTest::refusalStaysOnScreen()
{
    QFETCH(bool, atBottom);
    const QRect room = form()->screen()->availableGeometry();
    // The field is opened before the window is moved, so that its place can be measured, but
    // Return waits until afterwards: the popup has to be placed for the new position.
    type(form(), QStringLiteral("4k7k"));
    const QRect frame = form()->frameGeometry();
    // The distance from the top of the window's frame to the lower edge of the field. It stays the
    // same when the window moves, so it can be used to work out where to move it.
    const int fieldBottom = field()->mapToGlobal(QPoint(0, field()->height())).y() - frame.y();
    // QRect's right() and bottom() are the last pixel inside, hence the + 1. On a screen 1920 wide
    // right() is 1919, and a frame of 800 goes to 1120 and ends flush. At the bottom it is the
    // field that ends flush, with the rest of the window hanging below the screen.
    form()->move(room.right() + 1 - frame.width(),
                 atBottom ? room.bottom() + 1 - fieldBottom : room.top() + 100);
    press(form(), Qt::Key_Return);
    QVERIFY(message()->isVisible());
    QVERIFY(room.contains(message()->frameGeometry()));
    // Being on screen is not enough. With no room beneath the field, a popup merely pushed upwards
    // would cover the text the user has to correct.
    QVERIFY(!message()->frameGeometry().intersects(
        QRect(field()->mapToGlobal(QPoint(0, 0)), field()->size())));
}

// No band marks the power: the value's bands are set and a note says why the power is not.
void ValueEntryTest::powerRatingSetsTheBandsWithANote()
{
    type(form(), QStringLiteral("4k7 1/4W"));
    press(form(), Qt::Key_Return);
    // The entry is accepted, so the field closes as usual, yet the message shows. In a refusal
    // both stay open.
    QVERIFY(!field()->isVisible());
    const BandState typed = form()->bandState();
    QVERIFY(message()->isVisible());
    QCOMPARE(shownText(message()->text()),
             QStringLiteral("1/4W left out: no band marks the power rating"));

    // A new window for the plain "4k7": its bands must equal those of the entry with the power
    // rating, and no note may appear for it.
    restart();
    type(form(), QStringLiteral("4k7"));
    press(form(), Qt::Key_Return);
    QCOMPARE(typed, form()->bandState());
    QVERIFY(!message()->isVisible());
}

// The same keys mean different things here than in the window: "2" is 2 % and "J" is 5 %, where a
// bare "2" elsewhere is a resistance.
void ValueEntryTest::bandFieldsTakeWhatIsTypedThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value"); // the result afterwards, value and prefix
    QTest::addColumn<QString>("shown"); // the field's text afterwards
    QTest::addColumn<int>("modeAfter");

    // From 4k7 (yellow violet red): the value stays, the field's own text changes.
    QTest::newRow("per cent") << "Label_T" << int(FourBands) << "2"
                              << "4.7k"
                              << "2" << int(FourBands);
    QTest::newRow("with unit") << "Label_T" << int(FourBands) << "2%"
                               << "4.7k"
                               << "2" << int(FourBands);
    QTest::newRow("letter") << "Label_T" << int(FourBands) << "J"
                            << "4.7k"
                            << "5" << int(FourBands);
    // Three bands show no tolerance, so entering one adds the fourth band. The value keeps its two
    // digits.
    QTest::newRow("tolerance band from 3 bands") << "Label_T" << int(ThreeBands) << "1"
                                                 << "4.7k"
                                                 << "1" << int(FourBands);
    QTest::newRow("ppm/K") << "Label_TC" << int(SixBands) << "50"
                           << "4.7k"
                           << "50" << int(SixBands);
    // The coefficient exists only with 6 bands, so the count jumps from 4 to 6 and 4.7k is
    // rewritten with three digits as 470 times 10.
    QTest::newRow("ppm/K from 4 bands") << "Label_TC" << int(FourBands) << "50ppm"
                                        << "4.7k"
                                        << "50" << int(SixBands);
}

// A click on the tolerance or coefficient field aims the keys at it: what is typed there is a
// tolerance or a coefficient, never a value (2 made the part 2 Ω).
void ValueEntryTest::bandFieldsTakeWhatIsTypedThere()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(int, modeAfter);

    selectBands(form(), mode);
    type(form(), QStringLiteral("4k7"));
    press(form(), Qt::Key_Return);
    auto *label = control<Label>(form(), name);
    // The frame is drawn in the parent around the label, so the parent's picture must change on
    // focus while the label's own must not.
    QWidget *panel = label->parentWidget();
    const QImage unfocused = panel->grab().toImage();
    const QImage text = label->grab().toImage();
    click(label);
    QVERIFY(label->hasFocus());
    // It shows that it takes the keys, with a frame around it that leaves its text as it was.
    QVERIFY(panel->grab().toImage() != unfocused);
    QCOMPARE(label->grab().toImage(), text);
    // The spy starts after 4k7 was entered, so it counts only what the second entry causes.
    QSignalSpy results(form(), &TForm1::resultShown);
    type(form(), typed);
    QVERIFY(field()->isVisible());
    QCOMPARE(field()->text(), typed);
    press(form(), Qt::Key_Return);
    // One entry gives one result, even when it changes the band count as well as the tolerance.
    // Two would mean that a state halfway between was shown.
    QCOMPARE(results.count(), 1);
    QVERIFY(!field()->isVisible());
    QCOMPARE(control<Label>(form(), "Label_R")->text() + control<Label>(form(), "Label_ME")->text(),
             value);
    QCOMPARE(label->text(), shown);
    QCOMPARE(form()->bandCountMode(), modeAfter);
}

void ValueEntryTest::bandFieldTakesOneEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    // May be empty: then the field was clicked and left with Esc, which must release the keys even
    // though no entry was opened.
    QTest::addColumn<QString>("typed"); // at the field, before the entry ends
    QTest::addColumn<int>("ending");

    QTest::newRow("tolerance entered") << "Label_T" << int(FourBands) << "J" << int(Qt::Key_Return);
    QTest::newRow("tolerance dropped") << "Label_T" << int(FourBands) << "2" << int(Qt::Key_Escape);
    QTest::newRow("tolerance left untyped")
        << "Label_T" << int(FourBands) << "" << int(Qt::Key_Escape);
    QTest::newRow("coefficient entered")
        << "Label_TC" << int(SixBands) << "50" << int(Qt::Key_Return);
    QTest::newRow("coefficient dropped")
        << "Label_TC" << int(SixBands) << "5" << int(Qt::Key_Escape);
}

// One click aims one entry at the field: done or dropped, the keys go back to where a typed key
// is a value, and the window's shortcuts work again; every later value landed in the field.
void ValueEntryTest::bandFieldTakesOneEntry()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(int, ending);

    selectBands(form(), mode);
    auto *label = control<Label>(form(), name);
    click(label);
    type(form(), typed);
    press(form(), Qt::Key(ending));
    QVERIFY(!field()->isVisible());
    // This holds for every ending. If the label kept the focus, the "10k" that follows would be
    // read as a tolerance or coefficient and refused.
    QVERIFY(!label->hasFocus());

    type(form(), QStringLiteral("10k"));
    press(form(), Qt::Key_Return);
    QVERIFY(!message()->isVisible());
    QCOMPARE(control<Label>(form(), "Label_R")->text() + control<Label>(form(), "Label_ME")->text(),
             QStringLiteral("10k"));
    // Emptied first, so that text left by an earlier copy cannot satisfy the check. Ctrl+C has to
    // reach the window and not the label or the closed field.
    QGuiApplication::clipboard()->clear();
    press(form(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("10")));

    // A new click aims the keys at the field again.
    click(label);
    // Giving the keys back must not switch the label off for good: it can be aimed at as often as
    // it is clicked.
    QVERIFY(label->hasFocus());
}

void ValueEntryTest::zeroOhmLinkKeepsNoTolerance_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("before"); // "D:" enters an SMD marking, "" clicks 1 % and 50 ppm/K
    QTest::addColumn<QString>("link");

    // 01C is an EIA-96 marking: code 01 is 100 and C is times 100, so 10k at 1 %. That 1 % must
    // not carry over to the link marked 000.
    QTest::newRow("marking after a 1 % marking") << int(FourBands) << "D:01C"
                                                 << "D:000";
    QTest::newRow("0R on 6 bands") << int(SixBands) << ""
                                   << "0R";
    QTest::newRow("0 on 3 bands") << int(ThreeBands) << ""
                                  << "0";
}

// A zero-ohm link, typed or from a marking, shows no tolerance or coefficient, neither its
// count's nor one left from the part before.
void ValueEntryTest::zeroOhmLinkKeepsNoTolerance()
{
    QFETCH(int, mode);
    QFETCH(QString, before);
    QFETCH(QString, link);

    selectBands(form(), mode);
    // Ctrl+D switches to markings before the text is typed, and the "D:" itself is cut off:
    // "D:000" becomes Ctrl+D, "000", Return.
    const auto enter = [this](const QString &text) {
        if (text.startsWith(QLatin1String("D:")))
            press(form(), Qt::Key_D, Qt::ControlModifier);
        type(form(), text.mid(text.startsWith(QLatin1String("D:")) ? 2 : 0));
        press(form(), Qt::Key_Return);
    };
    if (before.isEmpty()) {
        clickSwatch(form(), Row::Tolerance, Colour::Brown);
        clickSwatch(form(), Row::TempCo, Colour::Red);
    } else {
        enter(before);
    }
    enter(link);
    QVERIFY(!message()->isVisible());
    // This comes before the empty labels, as it proves the link was read. A refused entry could
    // otherwise leave labels that happen to be empty.
    QCOMPARE(control<Label>(form(), "Label_R")->text(), QStringLiteral("0"));
    QCOMPARE(control<Label>(form(), "Label_T")->text(), QString());
    QCOMPARE(control<Label>(form(), "Label_TC")->text(), QString());
    // Three bands would say 20 % by their count alone, so a link entered there has to leave that
    // mode.
    QVERIFY(form()->bandCountMode() != ThreeBands);
    QVERIFY(form()->readingDetails().contains(QLatin1String("zero-ohm link")));
}

// Supplies main() with a QApplication, which the widgets and the clipboard need. The include after
// it brings in the moc code for the class, needed here because Q_OBJECT is used in a source file
// and not in a header.
QTEST_MAIN(ValueEntryTest)
#include "value_entry_test.moc"
