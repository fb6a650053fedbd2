// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Tavrel_Unit1.h"

#include "help/HtmlHlp.h"
#include "model/band_count.h"
#include "model/reading.h"
#include "model/user_language.h"
#include "platform/application.h"
#include "platform/executable.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/key_names.h"
#include "platform/zoom_setting.h"
#include "ui/from_utf8.h"
#include "ui/measurement_popup.h"
#include "ui/swatch_keys.h"
#include "ui/value_entry_field.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolTip>

#include <algorithm>
#include <span>
#include <string_view>

namespace tavrel {

using platform::designFont;
using platform::FontFace;

namespace {

constexpr QSize ClientSize(334, 253);
const QColor WindowColour(198, 197, 187);
const QColor BodyColour(217, 219, 200);
const QColor White(255, 255, 255);

QColor toQColor(Rgb c)
{
    return { c.r, c.g, c.b };
}

constexpr Colour swatchColour(std::string_view suffix)
{
    if (suffix == "silver")
        return Colour::Silver;
    if (suffix == "gold")
        return Colour::Gold;
    return static_cast<Colour>(suffix.front() - '0');
}

QString swatchName(Row row, Colour colour)
{
    const ColourInfo &i = info(colour);
    const QString suffix = i.digit >= 0
        ? QString::number(i.digit)
        : QString::fromLatin1(i.name.data(), qsizetype(i.name.size()));
    return QStringLiteral("Label%1_%2").arg(int(row)).arg(suffix);
}

using SwatchHandler = void (TForm1::*)(QObject *);

struct NamedHandler
{
    std::string_view name;
    SwatchHandler handler;
};

#define TAVREL_NAMED_HANDLER(row, suffix)                                                          \
    NamedHandler { "Label" #row "_" #suffix, &TForm1::Label##row##_##suffix##Click },
constexpr NamedHandler SwatchHandlers[] = { TAVREL_SWATCHES(TAVREL_NAMED_HANDLER) };
#undef TAVREL_NAMED_HANDLER

constexpr bool namesSwatch(std::string_view name, Row row, const ColourInfo &colour)
{
    constexpr std::string_view prefix = "Label";
    if (!name.starts_with(prefix) || name.size() < prefix.size() + 3)
        return false;
    name.remove_prefix(prefix.size());
    if (name[0] != char('0' + int(row)) || name[1] != '_')
        return false;
    name.remove_prefix(2);
    return colour.digit >= 0 ? name.size() == 1 && name[0] == char('0' + colour.digit)
                             : name == colour.name;
}

// The entry of the handler list named after a swatch, or nullptr. An entry, not its member
// pointer: the compile-time check below may compare only the former with nullptr.
constexpr const NamedHandler *namedHandler(Row row, const ColourInfo &colour)
{
    for (const NamedHandler &h : SwatchHandlers) {
        if (namesSwatch(h.name, row, colour))
            return &h;
    }
    return nullptr;
}

constexpr bool everySwatchHasAHandler()
{
    for (int r = 1; r <= RowCount; ++r) {
        for (const ColourInfo &colour : Palette) {
            if (offers(Row(r), colour.colour) && !namedHandler(Row(r), colour))
                return false;
        }
    }
    return true;
}
static_assert(everySwatchHasAHandler(),
              "a swatch the colour tables offer has no handler in TAVREL_SWATCHES");

// Of the places a band can take, top down, SlotPositions keeps the design tops of the third to
// the fifth; in every band count the others show their own band, which never moves.
constexpr size_t FirstSavedPlace = 2;
constexpr size_t SavedPlaceCount = 3;

constexpr bool unsavedPlacesKeepTheirBand()
{
    for (const BandCountInfo &b : BandCounts) {
        for (size_t place = 0; place < b.rows.size(); ++place) {
            const bool saved =
                place >= FirstSavedPlace && place - FirstSavedPlace < SavedPlaceCount;
            if (!saved && b.rows[place] != Row(place + 1))
                return false;
        }
    }
    return true;
}
static_assert(unsavedPlacesKeepTheirBand(),
              "a band count moves a band to a place whose top the window does not keep");

// What a control says to those who cannot tell its colour: as tooltip and to screen readers.
void describe(QWidget *control, const std::string &text)
{
    const QString name = fromUtf8(text);
    control->setToolTip(name);
    control->setAccessibleName(name);
}

Label::Design labelDesign(const QString &name, QRect geometry, Qt::Alignment alignment,
                          QColor background, QFont font = {}, Label::Size size = Label::Size::Fixed)
{
    Label::Design d;
    d.name = name;
    d.geometry = geometry;
    d.size = size;
    d.alignment = alignment;
    d.background = background;
    d.font = std::move(font);
    return d;
}

Label *resultLabel(Panel *panel, const char *name, QRect geometry, Qt::Alignment alignment,
                   QColor background, const QFont &font, Label::Size size, const QString &text = {})
{
    Label::Design d = labelDesign(QLatin1String(name), geometry, alignment, background, font, size);
    d.text = text;
    return new Label(panel, d);
}

} // namespace

#define TAVREL_DEFINE_SWATCH_HANDLER(row, suffix)                                                  \
    void TForm1::Label##row##_##suffix##Click(QObject *Sender)                                     \
    {                                                                                              \
        selectSwatch(Row(row), swatchColour(#suffix), Sender);                                     \
    }
TAVREL_SWATCHES(TAVREL_DEFINE_SWATCH_HANDLER)
#undef TAVREL_DEFINE_SWATCH_HANDLER

TForm1::TForm1()
    : Form(QStringLiteral("Form1"), ClientSize, WindowColour),
      m_locale(userLocale(platform::environmentVariable))
{
    setWindowTitle(platform::Application::instance() ? platform::Application::instance()->title()
                                                     : QStringLiteral("Tavrel"));
    setWindowIcon(platform::scaledIcon(QStringLiteral(":/tavrel/icon.bmp")));
    setHelpContext(1);
    createControls();
    connect(&m_reading, &WindowReading::changed, this,
            [this](const ChosenBands &before, QObject *sender) { showReading(&before, sender); });
    setOnCreate([this](QObject *sender) { FormCreate(sender); });
    setOnClose([this](QObject *sender) { FormClose(sender); });
}

void TForm1::createControls()
{
    createDrawing();
    createAnnotations();
    createSelector();
    createRows();
    createResultPanel();
    createHelpButton();
    createCopyCommands();
}

void TForm1::createDrawing()
{
    const QColor leadGrey = toQColor(LeadGrey);
    const QColor black = toQColor(info(Colour::Black).rgb);
    const QColor olive = toQColor(Olive);

    Panel5 = new Panel(this, QStringLiteral("Panel5"), { 114, 7, 5, 37 }, leadGrey);
    Panel1 = new Panel(this, QStringLiteral("Panel1"), { 92, 45, 50, 142 }, BodyColour);
    Panel2 = new Panel(this, QStringLiteral("Panel2"), { 114, 188, 5, 37 }, leadGrey);
    Panel_D1 = new Panel(Panel1, QStringLiteral("Panel_D1"), { 0, 15, 50, 12 }, black);
    Panel_D2 = new Panel(Panel1, QStringLiteral("Panel_D2"), { 0, 35, 50, 12 }, black);
    Panel_D3 = new Panel(Panel1, QStringLiteral("Panel_D3"), { 0, 55, 50, 12 }, black);
    Panel_D4 = new Panel(Panel1, QStringLiteral("Panel_D4"), { 0, 75, 50, 12 }, black);
    Panel_D5 = new Panel(Panel1, QStringLiteral("Panel_D5"), { 0, 95, 50, 12 }, olive);
    Panel_D6 = new Panel(Panel1, QStringLiteral("Panel_D6"), { 0, 115, 50, 12 }, olive);
    // Pressed by an assistive tool, a band says what a pointer resting on it would show.
    for (Panel *b : { Panel_D1, Panel_D2, Panel_D3, Panel_D4, Panel_D5, Panel_D6 })
        connect(b, &Panel::pressed, b,
                [b] { QToolTip::showText(b->mapToGlobal(b->rect().center()), b->toolTip(), b); });
}

void TForm1::createAnnotations()
{
    const auto annotation = [this](const char *name, QRect geometry, Label::Size size,
                                   Qt::Alignment alignment) {
        return new Label(this,
                         labelDesign(QLatin1String(name), geometry, alignment, White, {}, size));
    };
    Label_E1 = annotation("Label_E1", { 74, 60, 12, 12 }, Label::Size::Fixed, Qt::AlignHCenter);
    Label_E2 = annotation("Label_E2", { 74, 80, 12, 12 }, Label::Size::Fixed, Qt::AlignHCenter);
    Label_E3 = annotation("Label_E3", { 74, 100, 12, 12 }, Label::Size::Fixed, Qt::AlignHCenter);
    Label_E4 = annotation("Label_E4", { 84, 120, 0, 0 }, Label::Size::Auto, Qt::AlignRight);
    Label_E5 = annotation("Label_E5", { 82, 140, 0, 0 }, Label::Size::Auto, Qt::AlignRight);
    Label_E6 = annotation("Label_E6", { 82, 160, 0, 0 }, Label::Size::Auto, Qt::AlignRight);
}

void TForm1::createSelector()
{
    RadioGroup1 = new RadioGroup(
        this, QStringLiteral("RadioGroup1"), { 149, 8, 180, 37 },
        QStringLiteral(" III -------- IIII -------- IIIII ------- IIIIII  "), 4,
        { QStringLiteral("3"), QStringLiteral("4 "), QStringLiteral("5"), QStringLiteral("6 ") });
    RadioGroup1->setItemIndex(3);
    connect(RadioGroup1, &RadioGroup::clicked, this, [this] { RadioGroup1Click(RadioGroup1); });
}

void TForm1::createRows()
{
    Panel_C1 = new Panel(this, QStringLiteral("Panel_C1"), { 149, 60, 120, 20 }, WindowColour);
    Panel_C2 = new Panel(this, QStringLiteral("Panel_C2"), { 149, 80, 120, 20 }, WindowColour);
    Panel_C3 = new Panel(this, QStringLiteral("Panel_C3"), { 149, 100, 120, 20 }, WindowColour);
    Panel_C4 = new Panel(this, QStringLiteral("Panel_C4"), { 149, 120, 180, 20 }, WindowColour);
    Panel_C5 = new Panel(this, QStringLiteral("Panel_C5"), { 149, 140, 180, 20 }, WindowColour);
    Panel_C6 = new Panel(this, QStringLiteral("Panel_C6"), { 149, 160, 108, 20 }, WindowColour);
    createSwatches();
    new SwatchKeys(*this);
}

// One swatch for every colour a row offers, named after row and colour, bound to the
// handler of the same name.
void TForm1::createSwatches()
{
    for (int r = 1; r <= RowCount; ++r) {
        const Row row = Row(r);
        for (const ColourInfo &colour : Palette) {
            if (!offers(row, colour.colour))
                continue;
            Label::Design d;
            d.name = swatchName(row, colour.colour);
            d.alignment = Qt::AlignHCenter;
            d.background = toQColor(colour.rgb);
            if (colour.digit >= 0) {
                d.geometry = { 12 * colour.digit, 0, 12, 12 };
                if (row <= Row::Multiplier)
                    d.text = QString::number(colour.digit);
                d.textColor = colour.caption == CaptionColour::White ? Qt::white : Qt::black;
            } else {
                d.geometry = { colour.colour == Colour::Silver ? 120 : 150, 0, 30, 13 };
                // As designed, in German; FormCreate puts silver in the user's language.
                d.text = QLatin1Char(' ') + fromUtf8(colourName(colour.colour, Language::German)) +
                    QLatin1Char(' ');
            }
            auto *label = new Label(rowPanel(row), d);
            m_swatches[size_t(r - 1)][size_t(colour.colour)] = label;

            const SwatchHandler handler = namedHandler(row, colour)->handler;
            connect(label, &Label::clicked, this,
                    [this, handler, label] { (this->*handler)(label); });
        }
    }
}

void TForm1::createResultPanel()
{
    Panel3 = new Panel(this, QStringLiteral("Panel3"), { 149, 185, 180, 62 }, WindowColour,
                       Panel::Bevel::RaisedOuterLoweredInner);
    // The panel writes digits, the locale's decimal point (".", "," or U+066B), prefix letters,
    // " %" and " ppm/K", all of which the window face has: no other face need stand behind
    // it, and Qt then spares the start a search of every face for fallbacks.
    QFont font13 = designFont(FontFace::Window, 13);
    QFont font16 = designFont(FontFace::Window, 16);
    font13.setStyleStrategy(QFont::NoFontMerging);
    font16.setStyleStrategy(QFont::NoFontMerging);
    Label_R = resultLabel(Panel3, "Label_R", { 44, 7, 60, 20 }, Qt::AlignHCenter, White, font16,
                          Label::Size::Fixed);
    Label_ME = resultLabel(Panel3, "Label_ME", { 108, 7, 13, 20 }, Qt::AlignRight, WindowColour,
                           font16, Label::Size::Fixed);
    createOhmSign();
    Label_T = resultLabel(Panel3, "Label_T", { 8, 39, 43, 16 }, Qt::AlignHCenter, White, font13,
                          Label::Size::Fixed);
    Label3 = resultLabel(Panel3, "Label3", { 54, 39, 0, 0 }, Qt::AlignRight, WindowColour, font13,
                         Label::Size::Auto, QStringLiteral(" %"));
    Label_TC = resultLabel(Panel3, "Label_TC", { 85, 39, 43, 16 }, Qt::AlignHCenter, White, font13,
                           Label::Size::Fixed);
    Label4 = resultLabel(Panel3, "Label4", { 129, 39, 0, 0 }, Qt::AlignRight, WindowColour, font13,
                         Label::Size::Auto, QStringLiteral(" ppm/K"));
}

// The ohm sign is "W" in the symbol face; where no such face answers, a real omega.
void TForm1::createOhmSign()
{
    const QFont symbol = designFont(FontFace::Symbol, 19);
    const bool symbolOmega = platform::drawsOmegaForW(symbol);
    QFont ohmFont = symbol;
    if (!symbolOmega) {
        ohmFont = designFont(FontFace::Window, 19);
        ohmFont.setStyleStrategy(QFont::PreferDefault);
    }
    Label_Ohm =
        resultLabel(Panel3, "Label_Ohm", { 121, 4, 0, 0 }, Qt::AlignRight, WindowColour, ohmFont,
                    Label::Size::Auto, symbolOmega ? QStringLiteral("W") : QString(QChar(0x03A9)));
    Label_Ohm->raise();
    // Whatever letter draws it, a screen reader reads the sign itself.
    Label_Ohm->setAccessibleName(QString(QChar(0x03A9)));
}

void TForm1::createHelpButton()
{
    SpeedButton1 = new SpeedButton(this, QStringLiteral("SpeedButton1"), { 43, 208, 25, 25 },
                                   QStringLiteral(":/tavrel/help_glyph.bmp"), toQColor(Olive));
    connect(SpeedButton1, &SpeedButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

// "Copy" in the window menu and its shortcut Ctrl+C, anywhere in the window; FormCreate adds
// the entry in the user's language.
void TForm1::createCopyCommands()
{
    connect(this, &Form::systemCommand, this, [this](unsigned id) {
        if (id == MenuCopy)
            copyReading();
    });
}

Label *TForm1::swatch(Row row, Colour colour) const
{
    const auto r = size_t(row) - 1;
    return r < m_swatches.size() ? m_swatches[r][size_t(colour)] : nullptr;
}

Panel *TForm1::band(Row row) const
{
    const std::array<Panel *, RowCount> bands { Panel_D1, Panel_D2, Panel_D3,
                                                Panel_D4, Panel_D5, Panel_D6 };
    return bands[size_t(row) - 1];
}

Panel *TForm1::rowPanel(Row row) const
{
    const std::array<Panel *, RowCount> rows { Panel_C1, Panel_C2, Panel_C3,
                                               Panel_C4, Panel_C5, Panel_C6 };
    return rows[size_t(row) - 1];
}

BandCountMode TForm1::bandCountMode() const
{
    return m_reading.value().mode;
}

Label *TForm1::bandField(Row row) const
{
    return row == Row::Tolerance ? Label_T : row == Row::TempCo ? Label_TC : nullptr;
}

bool TForm1::inDrawingOrResult(const QWidget *widget) const
{
    for (const QWidget *area :
         std::initializer_list<const QWidget *> { Panel5, Panel1, Panel2, Panel3 }) {
        if (widget == area || area->isAncestorOf(widget))
            return true;
    }
    return false;
}

void TForm1::selectSwatch(Row row, Colour colour, QObject *Sender)
{
    m_reading.set(m_reading.value().withSwatch(row, colour), Sender);
}

// As a swatch click does: the band painted, the band state stored, Ergebnis; for a value,
// a marking or a part, every band at once and Ergebnis once.
void TForm1::showReading(const ChosenBands *before, QObject *Sender)
{
    const ChosenBands &now = m_reading.value();
    if (!before || before->mode != now.mode) {
        RadioGroup1->setItemIndex(now.mode);
        arrangeBands(now.mode);
    }
    for (int r = 1; r <= RowCount; ++r) {
        const Row row = Row(r);
        if (before && before->colour(row) == now.colour(row))
            continue;
        const std::optional<Colour> colour = now.colour(row);
        band(row)->setColor(toQColor(colour ? info(*colour).rgb : Olive));
        describeBand(row);
    }
    m_bandState = now.state();
    Ergebnis(Sender);
}

// The one rule for the window's language, by the user's LangCode: the catalogues know theirs.
Language TForm1::language() const
{
    return languageOf(LangCode.toStdString());
}

// A band's tooltip and accessible name follow its colour; the texts come from the model.
void TForm1::describeBand(Row row)
{
    describe(band(row),
             bandDescription(row, m_reading.value().colour(row), language(), m_locale.decimalMark,
                             m_locale.thousandsMark));
}

void TForm1::SaveSlotPositions()
{
    m_slots.TopD3 = Panel_D3->designGeometry().y();
    m_slots.TopD4 = Panel_D4->designGeometry().y();
    m_slots.TopD5 = Panel_D5->designGeometry().y();
    m_slots.TopE3 = Label_E3->designGeometry().y();
    m_slots.TopE4 = Label_E4->designGeometry().y();
    m_slots.TopE5 = Label_E5->designGeometry().y();
    m_slots.LeftME = Label_ME->designGeometry().x();
    m_slots.LeftOhm = Label_Ohm->designGeometry().x();
}

void TForm1::Ergebnis(QObject *)
{
    const ResultTexts r = EvaluateResult(m_bandState, m_reading.value().mode, m_locale.decimalMark,
                                         m_locale.thousandsMark);
    Label_E1->setText(fromUtf8(r.Annotation1));
    Label_E2->setText(fromUtf8(r.Annotation2));
    Label_E3->setText(fromUtf8(r.Annotation3));
    Label_E4->setText(fromUtf8(r.Annotation4));
    Label_E5->setText(fromUtf8(r.Annotation5));
    Label_E6->setText(fromUtf8(r.Annotation6));
    Label_R->setText(fromUtf8(r.ValueText));
    Label_ME->setText(fromUtf8(r.PrefixText));
    Label_T->setText(fromUtf8(r.ToleranceShown));
    Label_TC->setText(fromUtf8(r.TempCoShown));

    if (r.PrefixShown) {
        Label_ME->setDesignLeft(m_slots.LeftME);
        Label_Ohm->setDesignLeft(m_slots.LeftOhm);
    } else {
        Label_Ohm->setDesignLeft(m_slots.LeftME);
    }
    nameResult(r);
    describeReading();
    emit resultShown();
}

// What the reading means, from the state just shown: hover the result panel, ask a
// screen reader, or copy it.
void TForm1::describeReading()
{
    std::vector<std::string> lines = m_reading.value().chosen
        ? readingLines(m_bandState, bandCountMode(), language(), m_locale.decimalMark,
                       m_locale.thousandsMark)
        : std::vector<std::string> { std::string(texts(language()).meter.noBandChosen) };
    if (m_measurement &&
        (m_measurement->state != m_bandState || m_measurement->mode != bandCountMode()))
        m_measurement.reset();
    if (m_marking && (m_marking->state != m_bandState || m_marking->mode != bandCountMode()))
        m_marking.reset();
    if (m_marking)
        lines.insert(lines.begin(), m_marking->lines.begin(), m_marking->lines.end());
    if (m_measurement) {
        for (std::string &line : measurementLines(m_measurement->answer, language(),
                                                  m_locale.decimalMark, m_locale.thousandsMark))
            lines.push_back(std::move(line));
    }
    std::string joined;
    for (const std::string &line : lines) {
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    const QString details = fromUtf8(joined);
    if (details == m_readingDetails)
        return;
    m_readingDetails = details;
    Panel3->setToolTip(platform::richTextInWindowFace(details));
    Panel3->setAccessibleDescription(details);
}

// The result panel is named by its result, "Result: 4.7 kΩ ±5 %": a name change is what screen
// readers announce, a description change they do not.
void TForm1::nameResult(const ResultTexts &r)
{
    Panel3->setAccessibleName(fromUtf8(texts(language()).result) + QStringLiteral(": ") +
                              fromUtf8(valueLine(r, m_locale.decimalMark)));
}

// Ends with a line end, so the lines paste into a parts list as whole lines.
void TForm1::copyReading()
{
    QGuiApplication::clipboard()->setText(m_readingDetails + QLatin1Char('\n'));
}

void TForm1::openMeasurementField()
{
    m_valueEntry->openMeasurement();
}

void TForm1::enterMeasurement(MeterReading measured)
{
    const BandCountMode mode = bandCountMode();
    m_measurement =
        Measurement { m_reading.value().chosen ? checkMeasurement(m_bandState, mode, measured)
                                               : checkMeasurementAtStart(mode, measured),
                      m_bandState, mode };
    const MeasurementAnswer &answer = m_measurement->answer;
    describeReading();

    // The lines list the parts that fit, or else the standard parts, after two lines of their own.
    std::vector<BandSetting> choices;
    if (!answer.fits.empty()) {
        for (const PartReading &r : answer.fits)
            choices.push_back(r.bands);
    } else {
        for (const StandardPart &p : answer.standardParts)
            choices.push_back(p.reading.bands);
    }
    // The popup holds the keys, but what it does not use is typed into the measurement's field,
    // which stays open under it: the next reading typed is answered as one.
    const auto passOn = [this](const QKeyEvent &key) {
        QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                        ushort(key.count()));
        QWidget *field = m_valueEntry->lineEdit();
        QCoreApplication::sendEvent(field->isVisible()  ? field
                                        : focusWidget() ? focusWidget()
                                                        : this,
                                    &again);
    };
    if (!m_measurementPopup)
        m_measurementPopup = new MeasurementPopup(
            this, language(),
            [this](const BandSetting &setting) {
                m_valueEntry->close();
                m_reading.set(m_reading.value().withSetting(setting), m_measurementPopup);
            },
            passOn, [this] { copyReading(); }, [this] { m_valueEntry->close(); });
    m_measurementPopup->setZoom(zoom());
    m_measurementPopup->showAnswer(
        measurementLines(answer, language(), m_locale.decimalMark, m_locale.thousandsMark), 2,
        std::move(choices), QRect(Panel3->mapToGlobal(QPoint(0, 0)), Panel3->size()));
}

// The value field ends an open measurement through the window: closed here, while the window
// is whole, rather than as its widgets are torn down beneath it.
TForm1::~TForm1()
{
    if (m_valueEntry)
        m_valueEntry->close();
}

void TForm1::endMeasurement()
{
    if (m_measurementPopup)
        m_measurementPopup->close();
}

void TForm1::openMarkingField()
{
    m_valueEntry->openMarking();
}

void TForm1::enterMarking(const Marking &marking)
{
    const MarkingReading &likely = marking.found[0];
    const ChosenBands next =
        likely.bands ? m_reading.value().withSetting(*likely.bands) : m_reading.value();
    // Noted first, so the one Ergebnis of the new bands lists the marking's readings.
    m_marking = MarkingNote { markingSummary(marking, language(), m_locale.decimalMark),
                              next.state(), next.mode };
    if (likely.bands)
        m_reading.set(next, m_valueEntry);
    else
        describeReading();
}

void TForm1::RadioGroup1Click(QObject *Sender)
{
    const int index = RadioGroup1->itemIndex();
    if (!isBandCountIndex(index))
        return;
    m_reading.set(m_reading.value().withCount(BandCountMode(index)), Sender);
}

void TForm1::arrangeBands(BandCountMode mode)
{
    const std::span<const Row> shown = info(mode).rows;

    // The bands shown take the design's places from the top down, so the drawing has no gaps.
    const std::array<int, SavedPlaceCount> bandTops { m_slots.TopD3, m_slots.TopD4, m_slots.TopD5 };
    const std::array<int, SavedPlaceCount> slotTops { m_slots.TopE3, m_slots.TopE4, m_slots.TopE5 };
    // The same rule for the bands, their annotations and their selection rows, in that order,
    // in design pixels.
    const auto arrange = [shown](const auto &controls,
                                 const std::array<int, SavedPlaceCount> &tops) {
        for (size_t r = 0; r < RowCount; ++r) {
            auto *control = controls[r];
            const auto place =
                size_t(std::find(shown.begin(), shown.end(), Row(r + 1)) - shown.begin());
            const bool visible = place < shown.size();
            // A hidden control stays where it was.
            if (visible && place >= FirstSavedPlace && place - FirstSavedPlace < SavedPlaceCount)
                control->setDesignTop(tops[place - FirstSavedPlace]);
            control->setVisible(visible);
        }
    };
    arrange(std::array { Panel_D1, Panel_D2, Panel_D3, Panel_D4, Panel_D5, Panel_D6 }, bandTops);
    arrange(std::array { Label_E1, Label_E2, Label_E3, Label_E4, Label_E5, Label_E6 }, slotTops);
    arrange(std::array { Panel_C1, Panel_C2, Panel_C3, Panel_C4, Panel_C5, Panel_C6 }, slotTops);
}

void TForm1::SpeedButton1Click(QObject *)
{
    bool callHelp = true;
    HH(0, 0, callHelp);
}

bool TForm1::HH(uint16_t Command, intptr_t Data, bool &CallHelp)
{
    auto *app = platform::Application::instance();
    const QString helpFile = app->helpFile();
    const char *topic = nullptr;
    HelpWindow window = 0;

    if (Command == 0 && Data == 0) {
        topic = HelpTopics[0];
        window =
            CallHtmlHelp(app->handle(), QFile::encodeName(helpFile).constData(), HH_DISPLAY_TOC, 0);
    } else if (Command == platform::HELP_CONTEXT && Data > 0 &&
               Data < intptr_t(HelpTopics.size())) {
        // Contexts outside the topic table make no call at all.
        topic = HelpTopics[size_t(Data)];
        const QString address = QStringLiteral("%1::/%2").arg(helpFile, QLatin1String(topic));
        window = CallHtmlHelp(app->handle(), QFile::encodeName(address).constData(),
                              HH_DISPLAY_TOPIC, 0);
    }

    if (topic && window == 0)
        app->messageBox(QStringLiteral("%1::/%2").arg(helpFile, QLatin1String(topic)),
                        HelpNotFoundText);
    CallHelp = false;
    return topic != nullptr;
}

void TForm1::FormCreate(QObject *)
{
    SaveSlotPositions();
    Label_Ohm->setDesignLeft(m_slots.LeftME);
    // Decided before the window menu grows: its entries are in the user's language too.
    chooseLanguage();
    extendWindowMenu();

    showReading(nullptr, this);

    installHelp();
    describeControls();
    appendCopyEntry();

    m_valueEntry = new ValueEntryField(*this, language());
    appendMeasurementEntry();
    appendMarkingEntry();
    appendZoomEntries();
    appendHelpEntry();
    // Last, so the design is laid out first and a start at the design's size costs nothing more.
    setZoom(platform::savedZoom());
}

void TForm1::chooseLanguage()
{
    LangCode = QString::fromStdString(langCodeOf(userLangId(platform::environmentVariable)));
    const Texts &text = texts(language());
    setSystemMenuTexts(fromUtf8(text.minimize), fromUtf8(text.close));
    platform::nameModifierKeys(
        { fromUtf8(text.keys.ctrl), fromUtf8(text.keys.shift), fromUtf8(text.keys.alt) });
    const QString silver = fromUtf8(text.colours.silver);
    swatch(Row::Multiplier, Colour::Silver)->setText(silver);
    swatch(Row::Tolerance, Colour::Silver)->setText(silver);
}

void TForm1::extendWindowMenu()
{
    const Texts &text = texts(language());
    platform::appendMenu(systemMenu(), platform::MF_SEPARATOR, MenuSeparator);
    platform::appendMenu(systemMenu(), platform::MF_STRING, MenuAttribution,
                         fromUtf8(text.attribution));
    platform::appendMenu(systemMenu(), platform::MF_STRING, MenuWebAddress,
                         fromUtf8(text.webAddress));
}

void TForm1::installHelp()
{
    const Texts &text = texts(language());
    HelpNotFoundText = fromUtf8(text.helpNotFound);
    // The button shows only a glyph; screen readers need a word for it.
    SpeedButton1->setAccessibleName(fromUtf8(text.helpButton));
    const QString helpName = fromUtf8(text.helpFile);
    // Never a bare file name: that would read a help file from the working directory.
    const QString dir = platform::programDir();
    auto *app = platform::Application::instance();
    app->setHelpFile(dir.isEmpty() ? QString() : dir + helpName);
    app->setOnHelp([this](uint16_t command, intptr_t context, bool &callHelp) {
        return HH(command, context, callHelp);
    });
}

// A colour is all a swatch or band shows: name it, in the language just chosen.
void TForm1::describeControls()
{
    for (int r = 1; r <= RowCount; ++r) {
        for (const ColourInfo &c : Palette) {
            if (Label *s = swatch(Row(r), c.colour))
                describe(s,
                         swatchDescription(Row(r), c.colour, language(), m_locale.decimalMark,
                                           m_locale.thousandsMark));
        }
        describeBand(Row(r));
    }
    describeReading();
}

void TForm1::appendCopyEntry()
{
    systemMenu()->addSeparator();
    // The key is the entry's shortcut, not part of its text, so screen readers read the name alone.
    // The window carries the entry too, so the key works while the menu is closed; a control that
    // copies for itself (a text field) keeps Ctrl+C.
    addAction(platform::appendMenu(systemMenu(), platform::MF_STRING, MenuCopy,
                                   fromUtf8(texts(language()).copy), QKeySequence::Copy));
}

// The entry's shortcut works with the menu closed too, as the window holds the entry as well.
void TForm1::appendKeyEntry(MenuCommand id, std::string_view text, Qt::Key key,
                            void (TForm1::*open)())
{
    QAction *entry = platform::appendMenu(systemMenu(), platform::MF_STRING, id, fromUtf8(text),
                                          QKeySequence(Qt::CTRL | key));
    entry->setShortcutContext(Qt::WindowShortcut);
    addAction(entry);
    connect(entry, &QAction::triggered, this, open);
}

void TForm1::appendMeasurementEntry()
{
    appendKeyEntry(MenuMeasurement, texts(language()).checkMeasurement, Qt::Key_M,
                   &TForm1::openMeasurementField);
}

void TForm1::appendMarkingEntry()
{
    appendKeyEntry(MenuSmdMarking, texts(language()).smd.readMarking, Qt::Key_D,
                   &TForm1::openMarkingField);
}

// Zoom in, zoom out and actual size, with their keys, which work with the menu closed too.
// A zoom the user chooses is kept for the next start.
void TForm1::appendZoomEntries()
{
    const Texts &text = texts(language());
    systemMenu()->addSeparator();
    struct Entry
    {
        unsigned id;
        const Text &name;
        QList<QKeySequence> keys;
    };
    // Ctrl+= is Ctrl+Plus without Shift on keyboards that shift the plus; the keypad's plus
    // and minus match their plain keys.
    const Entry entries[] = {
        { MenuZoomIn,
          text.zoomIn,
          { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) } },
        { MenuZoomOut, text.zoomOut, { QKeySequence(Qt::CTRL | Qt::Key_Minus) } },
        { MenuActualSize, text.actualSize, { QKeySequence(Qt::CTRL | Qt::Key_0) } },
    };
    for (const Entry &e : entries) {
        QAction *entry =
            platform::appendMenu(systemMenu(), platform::MF_STRING, e.id, fromUtf8(e.name));
        entry->setShortcuts(e.keys);
        entry->setShortcutContext(Qt::WindowShortcut);
        addAction(entry);
        const unsigned id = e.id;
        connect(entry, &QAction::triggered, this, [this, id] {
            const platform::Zoom wanted = id == MenuZoomIn ? zoom().larger()
                : id == MenuZoomOut                        ? zoom().smaller()
                                                           : platform::Zoom();
            const platform::Zoom before = zoom();
            if (setZoom(wanted) != before)
                platform::saveZoom(zoom());
        });
    }
}

// F1 in the menu's words: the entry asks for the window's help context as the key does. The
// window's own F1 already works with the menu closed, so only the menu holds the entry.
void TForm1::appendHelpEntry()
{
    systemMenu()->addSeparator();
    QAction *entry =
        platform::appendMenu(systemMenu(), platform::MF_STRING, MenuHelp,
                             fromUtf8(texts(language()).help), QKeySequence(Qt::Key_F1));
    connect(entry, &QAction::triggered, this, [this] {
        platform::Application::instance()->helpCommand(platform::HELP_CONTEXT, helpContext());
    });
}

void TForm1::FormClose(QObject *)
{
    CallHtmlHelp(0, nullptr, HH_CLOSE_ALL, 0);
}

} // namespace tavrel
