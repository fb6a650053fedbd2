// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window. Data flow: every way in (a swatch click, the keyboard, a typed value, a
// marking, a part picked from a measurement, the band-count selector, a step) sets the next
// reading on m_reading, once; showReading then paints the bands that changed (and arranges the
// drawing for another band count), stores the reading's BandState and calls Ergebnis, which
// evaluates the state (model/evaluate.h) and copies the texts into the labels. Help requests, from
// the help button or F1, arrive at HH, which asks the help module to show the help file.

#include "model/band_names.h"
#include "model/colour_table.h"
#include "model/evaluate.h"
#include "model/measurement.h"
#include "model/smd_marking.h"
#include "model/user_locale.h"
#include "model/value_entry.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/locale_info.h"
#include "platform/panel.h"
#include "platform/radio_group.h"
#include "platform/speed_button.h"
#include "ui/band_window.h"
#include "ui/swatch_handlers.h"
#include "ui/window_reading.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tavrel {

using platform::Label;
using platform::Panel;
using platform::RadioGroup;
using platform::SpeedButton;

/** The band, annotation and ohm-sign positions as designed, saved before anything moves. */
struct SlotPositions
{
    int TopD3 = 0;
    int TopD4 = 0;
    int TopD5 = 0;
    int TopE3 = 0;
    int TopE4 = 0;
    int TopE5 = 0;
    int LeftME = 0;
    int LeftOhm = 0;
};

/** Command ids of the entries the window adds to its window menu. */
enum MenuCommand : unsigned {
    MenuSeparator = 0xF200,
    MenuAttribution = 0xF201,
    MenuWebAddress = 0xF202,
    MenuCopy = 0xF203,
    MenuMeasurement = 0xF204,
    MenuSmdMarking = 0xF205,
    MenuZoomIn = 0xF210,
    MenuZoomOut = 0xF211,
    MenuActualSize = 0xF212,
    MenuHelp = 0xF220,
};

/** Help topics by help context. */
inline constexpr std::array<const char *, 5> HelpTopics { "", "intro.htm", "farbtabelle.htm",
                                                          "farbbaender.htm", "6bandCode.htm" };

class MeasurementPopup;
class ValueEntryField;

class TForm1 : public platform::Form, public BandWindow
{
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    QWidget *widget() override { return this; }
    Label *swatch(Row row, Colour colour) const override;
    /** The band panel a row paints. */
    Panel *band(Row row) const;
    WindowReading &reading() override { return m_reading; }
    /** The band count shown: the band-count selector's item index. */
    BandCountMode bandCountMode() const override;
    Panel *resultPanel() const override { return Panel3; }
    Label *prefixLabel() const override { return Label_ME; }
    bool inDrawingOrResult(const QWidget *widget) const override;
    Label *bandField(Row row) const override;

    const BandState &bandState() const override { return m_bandState; }
    const SlotPositions &slotPositions() const { return m_slots; }
    QString langCode() const { return LangCode; }
    QString helpNotFoundText() const { return HelpNotFoundText; }
    /** The lines that explain the current reading: the result panel's tooltip and description. */
    QString readingDetails() const { return m_readingDetails; }

    /** Puts the reading's lines on the clipboard (Ctrl+C, "Copy" in the window menu). */
    void copyReading();

    /** Opens the value field for a measured resistance (Ctrl+M, the window menu). */
    void openMeasurementField();
    /**
     * Checks a measured resistance against the bands shown: the answer joins the details until
     * the bands change, and the popup shows it.
     */
    void enterMeasurement(MeterReading measured) override;
    void endMeasurement() override;
    /** The popup of the last measurement; nullptr before the first. */
    MeasurementPopup *measurementPopup() const { return m_measurementPopup; }

    /** Opens the value field for an SMD marking (Ctrl+D, the window menu). */
    void openMarkingField();
    /**
     * Sets the bands of a marking's most likely reading, in one step; its readings head the
     * details until the bands change.
     */
    void enterMarking(const Marking &marking) override;
    std::string_view decimalSeparator() const override { return m_locale.decimalMark; }

    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);
    void RadioGroup1Click(QObject *Sender);
    void SpeedButton1Click(QObject *Sender);
    void Ergebnis(QObject *Sender);
    bool HH(uint16_t Command, intptr_t Data, bool &CallHelp);

#define TAVREL_DECLARE_SWATCH_HANDLER(row, suffix)                                                 \
    void Label##row##_##suffix##Click(QObject *Sender);
    TAVREL_SWATCHES(TAVREL_DECLARE_SWATCH_HANDLER)
#undef TAVREL_DECLARE_SWATCH_HANDLER

signals:
    /** Ergebnis has put a result into the labels. */
    void resultShown();

private:
    void createControls();
    void createDrawing();
    void createAnnotations();
    void createSelector();
    void createRows();
    void createSwatches();
    Panel *rowPanel(Row row) const;
    void createResultPanel();
    void createOhmSign();
    void createHelpButton();
    void createCopyCommands();
    void extendWindowMenu();
    void chooseLanguage();
    void installHelp();
    void describeControls();
    void appendCopyEntry();
    void appendMeasurementEntry();
    void appendZoomEntries();
    void appendMarkingEntry();
    void appendHelpEntry();
    void appendKeyEntry(MenuCommand id, std::string_view text, Qt::Key key, void (TForm1::*open)());
    void SaveSlotPositions();
    void selectSwatch(Row row, Colour colour, QObject *Sender);
    /** Paints the reading: all of it without before, else what differs from before. */
    void showReading(const ChosenBands *before, QObject *Sender);
    void arrangeBands(BandCountMode mode);
    Language language() const;
    void describeBand(Row row);
    void describeReading();
    void nameResult(const ResultTexts &r);

    // Resistor drawing
    Panel *Panel5;
    Panel *Panel1;
    Panel *Panel2;
    Panel *Panel_D1;
    Panel *Panel_D2;
    Panel *Panel_D3;
    Panel *Panel_D4;
    Panel *Panel_D5;
    Panel *Panel_D6;
    // Band annotations
    Label *Label_E1;
    Label *Label_E2;
    Label *Label_E3;
    Label *Label_E4;
    Label *Label_E5;
    Label *Label_E6;
    RadioGroup *RadioGroup1;
    // Selection rows
    Panel *Panel_C1;
    Panel *Panel_C2;
    Panel *Panel_C3;
    Panel *Panel_C4;
    Panel *Panel_C5;
    Panel *Panel_C6;
    // Result panel
    Panel *Panel3;
    Label *Label_R;
    Label *Label_ME;
    Label *Label_Ohm;
    Label *Label_T;
    Label *Label3;
    Label *Label_TC;
    Label *Label4;
    SpeedButton *SpeedButton1;

    std::array<std::array<Label *, ColourCount>, RowCount> m_swatches {};
    WindowReading m_reading;
    // Derived from m_reading, kept for Ergebnis and the handlers as the design names it.
    BandState m_bandState;
    SlotPositions m_slots;
    UserLocale m_locale;
    QString LangCode;
    QString HelpNotFoundText;
    QString m_readingDetails;
    ValueEntryField *m_valueEntry = nullptr;
    MeasurementPopup *m_measurementPopup = nullptr;
    // The bands it was checked against: another reading drops it.
    struct Measurement
    {
        MeasurementAnswer answer;
        BandState state;
        BandCountMode mode;
    };
    std::optional<Measurement> m_measurement;
    // The readings of the marking that set the bands shown: another reading drops them.
    struct MarkingNote
    {
        std::vector<std::string> lines;
        BandState state;
        BandCountMode mode;
    };
    std::optional<MarkingNote> m_marking;
};

} // namespace tavrel
