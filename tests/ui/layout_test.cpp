// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls against the design: name, parent, place, size,
// visibility, colour and font of every control, as built and in the 4-band start
// look; the swatch captions; the annotations that grow to the left.

#include "platform/fonts.h"
#include "window_fixture.h"

#include <QIcon>
#include <QSet>

using namespace tavrel;
using namespace tavrel::test;
using platform::designFont;
using platform::FontFace;

namespace {

// How a control's place is given: a fixed rectangle, or an auto-size label whose
// top-left (or top and right edge) is fixed and whose size follows its text.
enum Anchor { FixedRect, AutoLeft, AutoRight };

// An annotation's right edge must stay left of the resistor body.
constexpr int BodyLeft = 92;

} // namespace

// Checks the window in two states. A bare TForm1 gives the places of the design, while m_window
// has been through the start-up sequence and shows the 4-band look. One table holds both places of
// a control, and checkControl() compares either of them. The remaining tests look at single
// controls, mostly in m_window.
class LayoutTest : public QObject
{
    Q_OBJECT

    // The silver captions follow the language: ctest starts every window test in C.UTF-8.
private slots:
    // Qt Test runs init() and cleanup() around each data row, not just each test function, so a
    // text changed in one row cannot reach the next.
    void init();
    void cleanup();

    // designLayout and startLayout share the table and differ in the columns they fetch: "design"
    // here, "start" and "shownAtStart" there. A control added to the window needs one row for
    // both.
    void designLayout_data() { controlTable(); }
    void designLayout();
    void startLayout_data() { controlTable(); }
    void startLayout();

    void window();
    void rowsHoldTheirSwatches();
    void swatches_data();
    void swatches();
    void designCaptionsOfSilverAndGold();
    void ohmSignIsAnOmega();
    void bandCountSelector();
    void helpButton();
    void rightAlignedAnnotationsGrowLeft_data();
    void rightAlignedAnnotationsGrowLeft();

private:
    static void controlTable();
    // Returns nullptr for an unknown name, where the fixture's control() stops the program. It
    // also hides that function inside the class, so tests that want the typed one write
    // test::control.
    QWidget *control(const QString &name) const;
    std::unique_ptr<Window> m_window;
};

void LayoutTest::init()
{
    // Window's constructor creates the form but does not show it. A test that depends on
    // visibility has to call show() itself.
    m_window = std::make_unique<Window>();
}

void LayoutTest::cleanup()
{
    // Without this, the next init() would build its Window before the assignment destroyed the old
    // one, and two Application objects would exist at once.
    m_window.reset();
}

QWidget *LayoutTest::control(const QString &name) const
{
    return m_window->form->findChild<QWidget *>(name);
}

// Every control but the swatches (they have their own table): where the design puts
// it, where the 4-band start look has it, its fill and its font.
void LayoutTest::controlTable()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QRect>("design"); // AutoRight: x is the right edge
    QTest::addColumn<QRect>("start");
    // The design state has no such column, because designLayout() expects each control in the
    // table to be visible.
    QTest::addColumn<bool>("shownAtStart");
    QTest::addColumn<QColor>("colour"); // invalid: the control has no fill of its own
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("symbolFace");

    const QColor black(0, 0, 0);
    const QColor grey(128, 128, 128);
    const QColor body(217, 219, 200);
    const QString form = QStringLiteral("Form1");
    // The object name serves as the data tag, and the tests find the control by that tag. A
    // misspelt name therefore fails as a missing control.
    const auto row = [](const char *name, const QString &parent, Anchor anchor, QRect design,
                        QRect start, bool shown, QColor colour, int fontHeight = 11,
                        bool symbol = false) {
        QTest::newRow(name) << parent << int(anchor) << design << start << shown << colour
                            << fontHeight << symbol;
    };
    const QString panel1 = QStringLiteral("Panel1");
    const QString panel3 = QStringLiteral("Panel3");

    row("Panel5", form, FixedRect, { 114, 7, 5, 37 }, { 114, 7, 5, 37 }, true, grey);
    row("Panel1", form, FixedRect, { 92, 45, 50, 142 }, { 92, 45, 50, 142 }, true, body);
    row("Panel2", form, FixedRect, { 114, 188, 5, 37 }, { 114, 188, 5, 37 }, true, grey);
    row("Panel_D1", panel1, FixedRect, { 0, 15, 50, 12 }, { 0, 15, 50, 12 }, true, black);
    row("Panel_D2", panel1, FixedRect, { 0, 35, 50, 12 }, { 0, 35, 50, 12 }, true, black);
    row("Panel_D3", panel1, FixedRect, { 0, 55, 50, 12 }, { 0, 55, 50, 12 }, false, black);
    // With the third digit hidden, row 4 moves up to the third place (75 to 55) and row 5 to the
    // fourth (95 to 75). Panel_D3 keeps its design top while hidden, so both it and Panel_D4 are
    // at 55 at start. The annotations and selection rows below shift by the same 20 pixels.
    row("Panel_D4", panel1, FixedRect, { 0, 75, 50, 12 }, { 0, 55, 50, 12 }, true, black);
    row("Panel_D5", panel1, FixedRect, { 0, 95, 50, 12 }, { 0, 75, 50, 12 }, true, OliveRgb);
    row("Panel_D6", panel1, FixedRect, { 0, 115, 50, 12 }, { 0, 115, 50, 12 }, false, OliveRgb);

    row("Label_E1", form, FixedRect, { 74, 60, 12, 12 }, { 74, 60, 12, 12 }, true, WhiteRgb);
    row("Label_E2", form, FixedRect, { 74, 80, 12, 12 }, { 74, 80, 12, 12 }, true, WhiteRgb);
    row("Label_E3", form, FixedRect, { 74, 100, 12, 12 }, { 74, 100, 12, 12 }, false, WhiteRgb);
    // For the AutoRight rows only x and y of the rectangle count: 87 is the right edge and 120 the
    // top. The zero width and height are placeholders that are not compared.
    row("Label_E4", form, AutoRight, { 87, 120, 0, 0 }, { 87, 100, 0, 0 }, true, WhiteRgb);
    row("Label_E5", form, AutoRight, { 85, 140, 0, 0 }, { 85, 120, 0, 0 }, true, WhiteRgb);
    row("Label_E6", form, AutoRight, { 85, 160, 0, 0 }, { 85, 160, 0, 0 }, false, WhiteRgb);

    // The empty braces make an invalid QColor, which checkControl() demands for a control that is
    // neither a Panel nor a Label.
    row("RadioGroup1", form, FixedRect, { 149, 8, 180, 37 }, { 149, 8, 180, 37 }, true, {});

    // The widths follow from the swatches: ten of 12 pixels make 120, silver and gold add 30 each
    // for 180, and the nine colours of row 6 take 108.
    row("Panel_C1", form, FixedRect, { 149, 60, 120, 20 }, { 149, 60, 120, 20 }, true, WindowRgb);
    row("Panel_C2", form, FixedRect, { 149, 80, 120, 20 }, { 149, 80, 120, 20 }, true, WindowRgb);
    row("Panel_C3", form, FixedRect, { 149, 100, 120, 20 }, { 149, 100, 120, 20 }, false,
        WindowRgb);
    row("Panel_C4", form, FixedRect, { 149, 120, 180, 20 }, { 149, 100, 180, 20 }, true, WindowRgb);
    row("Panel_C5", form, FixedRect, { 149, 140, 180, 20 }, { 149, 120, 180, 20 }, true, WindowRgb);
    row("Panel_C6", form, FixedRect, { 149, 160, 108, 20 }, { 149, 160, 108, 20 }, false,
        WindowRgb);

    row("Panel3", form, FixedRect, { 149, 185, 180, 62 }, { 149, 185, 180, 62 }, true, WindowRgb);
    row("Label_R", panel3, FixedRect, { 44, 7, 60, 20 }, { 44, 7, 60, 20 }, true, WhiteRgb, 16);
    // Label_ME spans 108 to 121, and 121 is where the ohm sign stands in the design. At start the
    // sign moves to 108 and lies over this label, which is still shown.
    row("Label_ME", panel3, FixedRect, { 108, 7, 13, 20 }, { 108, 7, 13, 20 }, true, WindowRgb, 16);
    // Closed up to the number at start: no prefix.
    row("Label_Ohm", panel3, AutoLeft, { 121, 4, 0, 0 }, { 108, 4, 0, 0 }, true, WindowRgb, 19,
        true);
    row("Label_T", panel3, FixedRect, { 8, 39, 43, 16 }, { 8, 39, 43, 16 }, true, WhiteRgb, 13);
    row("Label3", panel3, AutoLeft, { 54, 39, 0, 0 }, { 54, 39, 0, 0 }, true, WindowRgb, 13);
    row("Label_TC", panel3, FixedRect, { 85, 39, 43, 16 }, { 85, 39, 43, 16 }, true, WhiteRgb, 13);
    row("Label4", panel3, AutoLeft, { 129, 39, 0, 0 }, { 129, 39, 0, 0 }, true, WindowRgb, 13);

    row("SpeedButton1", form, FixedRect, { 43, 208, 25, 25 }, { 43, 208, 25, 25 }, true, {});
}

// Takes the rest of the expectations from the current data row, so it can only be called from a
// test that uses controlTable(). A failed check returns from this function alone, not from the
// test, which is why both callers make it their last step.
static void checkControl(QWidget *w, QRect expected, bool shown)
{
    QFETCH(QString, parent);
    QFETCH(int, anchor);
    QFETCH(QColor, colour);
    QFETCH(int, fontHeight);
    QFETCH(bool, symbolFace);

    // Has to come first, as the checks below dereference w.
    QVERIFY2(w, "no control of that name");
    QCOMPARE(w->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(w->parentWidget());
    QCOMPARE(w->parentWidget()->objectName(), parent);

    // The auto-size labels are held only to their fixed corner or edge. Their size depends on the
    // font metrics of the machine, so it just has to be positive.
    switch (Anchor(anchor)) {
    case FixedRect:
        QCOMPARE(w->geometry(), expected);
        break;
    case AutoLeft:
        QCOMPARE(w->pos(), expected.topLeft());
        QVERIFY(w->width() > 0 && w->height() > 0);
        break;
    case AutoRight:
        // x plus width is the edge just past the last pixel. QRect::right() would give one less
        // and not match the table.
        QCOMPARE(w->x() + w->width(), expected.x());
        QCOMPARE(w->y(), expected.y());
        QVERIFY(w->width() > 0 && w->height() > 0);
        break;
    }
    // isVisible() is true only if the parents are visible too, so the caller must have shown the
    // window before.
    QCOMPARE(w->isVisible(), shown);

    if (const auto *panel = qobject_cast<const Panel *>(w))
        QCOMPARE(panel->color(), colour);
    else if (const auto *label = qobject_cast<const Label *>(w))
        QCOMPARE(label->background(), colour);
    else
        QVERIFY(!colour.isValid());

    if (symbolFace) {
        // The ohm sign keeps its height whichever face draws the omega.
        QCOMPARE(w->font().pixelSize(), designFont(FontFace::Symbol, fontHeight).pixelSize());
    } else {
        // The design's face and size; whether other faces may stand behind it for characters
        // it lacks is the control's own choice.
        const QFont designed = designFont(FontFace::Window, fontHeight);
        // QFont's comparison includes the style strategy. Giving this copy the design's strategy
        // takes it out of the comparison and leaves the control's own font alone.
        QFont font = w->font();
        font.setStyleStrategy(designed.styleStrategy());
        QCOMPARE(font, designed);
    }
}

void LayoutTest::designLayout()
{
    QFETCH(QRect, design);
    // The window as its constructor builds it, before OnCreate changes anything.
    TForm1 built;
    built.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built));
    // Searched from the local form, since control() would find the control of the same name in
    // m_window. All is expected visible, because the switch to 4 bands has not hidden any row yet.
    checkControl(built.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag())), design,
                 true);
}

void LayoutTest::startLayout()
{
    QFETCH(QRect, start);
    QFETCH(bool, shownAtStart);
    QVERIFY(m_window->show());
    checkControl(control(QString::fromLatin1(QTest::currentDataTag())), start, shownAtStart);
}

void LayoutTest::window()
{
    TForm1 *form = m_window->form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Tavrel"));
    QCOMPARE(m_window->app.mainForm(), form);
    // Client area exact and not resizable.
    QCOMPARE(form->size(), QSize(334, 253));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), QSize(334, 253));
    QCOMPARE(form->maximumSize(), QSize(334, 253));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(form->color(), WindowRgb);
    QCOMPARE(form->palette().color(QPalette::Window), WindowRgb);
    QCOMPARE(form->helpContext(), 1);
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));

    // Nothing in the window but the controls of the design and their parts.
    QCOMPARE(form->findChildren<Panel *>().size(), 16);
    // The sum is 59 swatches, six annotations and the seven labels in Panel3. The 16 panels are
    // Panel1, 2, 3 and 5, six bands and six selection rows. findChildren() searches the whole
    // tree, so a Panel or Label added at any depth changes these counts.
    QCOMPARE(form->findChildren<Label *>().size(), 59 + 6 + 7);
}

void LayoutTest::rowsHoldTheirSwatches()
{
    const TForm1 *form = m_window->form;
    // Sets make the order of creation irrelevant. Rows count from 1 and the array from 0, so row 5
    // is expected[4].
    std::array<QSet<QString>, RowCount> expected;
    for (const Swatch &s : designSwatches())
        expected[size_t(s.row) - 1].insert(s.name);

    for (size_t r = 0; r < RowCount; ++r) {
        QSet<QString> held;
        // Direct children only: a swatch placed on the wrong panel, or nested deeper, shows up as
        // a difference.
        for (const Label *l :
             rowPanel(form, Row(r + 1))->findChildren<Label *>(Qt::FindDirectChildrenOnly))
            held.insert(l->objectName());
        QCOMPARE(held, expected[r]);
    }
    // These two check the hand-written table itself: of twelve colours, row 5 leaves out four and
    // row 6 three.
    QCOMPARE(expected[4].size(), 8);
    QCOMPARE(expected[5].size(), 9);
    // Colours a row does not offer have no swatch.
    QVERIFY(!form->swatch(Row::Tolerance, Colour::Black));
    QVERIFY(!form->swatch(Row::Tolerance, Colour::White));
    QVERIFY(!form->swatch(Row::TempCo, Colour::White));
    QVERIFY(!form->swatch(Row::TempCo, Colour::Gold));
    QVERIFY(!form->swatch(Row::Digit1, Colour::Silver));
}

void LayoutTest::swatches_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<Colour>("colour");
    for (const Swatch &s : designSwatches())
        QTest::newRow(qPrintable(s.name)) << s.row << s.colour;
}

void LayoutTest::swatches()
{
    QFETCH(Row, row);
    QFETCH(Colour, colour);
    const TForm1 *form = m_window->form;
    const Label *swatch = form->swatch(row, colour);
    QVERIFY(swatch);
    QCOMPARE(swatch->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(swatch->parentWidget()->objectName(), QStringLiteral("Panel_C%1").arg(int(row)));
    QCOMPARE(swatch->background(), rgb(colour));
    QVERIFY(!swatch->autoSize());
    // The mask drops the vertical part of the alignment, which is not tested here.
    QCOMPARE(swatch->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const int c = int(colour);
    if (colour == Colour::Silver || colour == Colour::Gold) {
        // Silver starts after ten columns of 12 pixels, at 120, and gold ends at 180, the full
        // width of the row. Both return early, because the checks below hold for the small squares
        // only.
        QCOMPARE(swatch->geometry(), QRect(colour == Colour::Silver ? 120 : 150, 0, 30, 13));
        // The start-up language is English here (C.UTF-8); gold keeps its design blanks.
        QCOMPARE(swatch->text(),
                 colour == Colour::Silver ? QStringLiteral("silver") : QStringLiteral(" gold "));
        QCOMPARE(swatch->textColor(), QColor(Qt::black));
        return;
    }

    // The colour's number fixes its column, also where a row leaves colours out. Green is 5 and
    // sits at x 60 in each row that has it; row 5 has no black, so its first swatch, brown, starts
    // at 12 and not at 0.
    QCOMPARE(swatch->geometry(), QRect(12 * c, 0, 12, 12));
    // Relies on Row's values rising from top to bottom: tolerance and coefficient swatches carry
    // no digit.
    if (row >= Row::Tolerance) {
        QCOMPARE(swatch->text(), QString());
        return;
    }
    QCOMPARE(swatch->text(), QString::number(c));
    // Dark swatches carry white digits; yellow, green and white the window text colour.
    const bool light =
        colour == Colour::Yellow || colour == Colour::Green || colour == Colour::White;
    QCOMPARE(swatch->textColor(), light ? QColor(Qt::black) : QColor(Qt::white));
}

void LayoutTest::designCaptionsOfSilverAndGold()
{
    // Built directly, without the start-up sequence, so the captions are still those of the
    // design: " silber " here, where swatches() finds "silver". Row 6 has neither colour, so two
    // rows cover them all.
    const TForm1 built;
    for (Row row : { Row::Multiplier, Row::Tolerance }) {
        QCOMPARE(built.swatch(row, Colour::Silver)->text(), QStringLiteral(" silber "));
        QCOMPARE(built.swatch(row, Colour::Gold)->text(), QStringLiteral(" gold "));
    }
}

void LayoutTest::ohmSignIsAnOmega()
{
    const Label *ohm = test::control<Label>(m_window->form, "Label_Ohm");
    // Two forms are accepted, depending on the face the label ended up with: a "W" in a face that
    // draws it as an omega, or the real character U+03A9 in a face that contains it.
    if (ohm->text() == QLatin1String("W")) {
        QVERIFY2(platform::drawsOmegaForW(ohm->font()), "\"W\" in a face that draws a W");
    } else {
        QCOMPARE(ohm->text(), QString(QChar(0x03A9)));
        QVERIFY(QFontMetrics(ohm->font()).inFont(QChar(0x03A9)));
    }
    // Stacked above the prefix, which it overlaps while closed up.
    QCOMPARE(test::control<Panel>(m_window->form, "Panel3")->childAt(QPoint(110, 10)), ohm);
}

void LayoutTest::bandCountSelector()
{
    const RadioGroup *group = test::control<RadioGroup>(m_window->form, "RadioGroup1");
    QCOMPARE(group->caption(),
             QStringLiteral(" III -------- IIII -------- IIIII ------- IIIIII  "));
    QCOMPARE(group->count(), 4);
    const QStringList items { QStringLiteral("3"), QStringLiteral("4 "), QStringLiteral("5"),
                              QStringLiteral("6 ") };
    for (int i = 0; i < 4; ++i) {
        // The trailing blanks of "4 " and "6 " are part of the captions and compared exactly.
        QCOMPARE(group->button(i)->text(), items[i]);
        QCOMPARE(group->button(i)->font(), designFont(FontFace::Window, 11));
        QVERIFY(group->rect().contains(group->button(i)->geometry()));
    }
    // Four columns, left to right.
    for (int i = 1; i < 4; ++i)
        QVERIFY(group->button(i)->x() > group->button(i - 1)->x());
    // Index 1 means 4 bands, as the items start at 3.
    QCOMPARE(group->itemIndex(), 1);

    const TForm1 built;
    // The form as constructed stands at 6 bands, which is why designLayout() finds all rows shown.
    // The start-up sequence makes the change to 4.
    QCOMPARE(test::control<RadioGroup>(&built, "RadioGroup1")->itemIndex(), 3);
}

void LayoutTest::helpButton()
{
    const SpeedButton *button = test::control<SpeedButton>(m_window->form, "SpeedButton1");
    // Reached by Tab, never focused (and so never drawn focused) by a click.
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    QVERIFY(!button->icon().isNull());
    // Asking for pixmaps goes further than isNull() on the icon: an image must really come out, in
    // the normal and in the disabled look.
    QVERIFY(!button->icon().pixmap(QSize(16, 16), QIcon::Normal).isNull());
    QVERIFY(!button->icon().pixmap(QSize(16, 16), QIcon::Disabled).isNull());
}

void LayoutTest::rightAlignedAnnotationsGrowLeft_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<QString>("text");

    // The right edges repeat those of the AutoRight rows in controlTable(): 87 for row 4, 85 for
    // rows 5 and 6.
    QTest::newRow("E4 long multiplier") << "Label_E4" << 87 << " x 1,000,000,000 ";
    QTest::newRow("E4 short multiplier") << "Label_E4" << 87 << " x 1 ";
    QTest::newRow("E5 longest tolerance") << "Label_E5" << 85 << " 0.05 % ";
    QTest::newRow("E6 longest coefficient") << "Label_E6" << 85 << " 250 ppm/K ";
    // A multiplier text never belongs in row 6. It is used here as a text wider than the row's own
    // longest one.
    QTest::newRow("E6 wide text") << "Label_E6" << 85 << " x 1,000,000,000 ";
}

void LayoutTest::rightAlignedAnnotationsGrowLeft()
{
    QFETCH(QString, label);
    QFETCH(int, rightEdge);
    QFETCH(QString, text);

    auto *l = m_window->form->findChild<Label *>(label);
    QVERIFY(l);
    const int top = l->y();
    // The width with the start text, kept as the upper limit for the single blank set at the end.
    const int narrow = l->width();

    l->setText(text);
    // The window is not shown in this test, so the label must already have moved to the left when
    // setText() returns.
    QCOMPARE(l->x() + l->width(), rightEdge);
    QCOMPARE(l->y(), top);
    QVERIFY(QFontMetrics(l->font()).horizontalAdvance(text) <= l->width());
    // The text may neither run off the window on the left nor touch the resistor on the right.
    // Edges of 87 and 85 leave 5 and 7 pixels before BodyLeft at 92.
    QVERIFY(l->x() >= 0);
    QVERIFY(l->x() + l->width() < BodyLeft);

    // Shrinking back keeps the edge as well.
    l->setText(QStringLiteral(" "));
    QCOMPARE(l->x() + l->width(), rightEdge);
    QVERIFY(l->width() <= narrow);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
