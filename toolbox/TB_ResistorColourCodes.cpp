/*
 * Reads a resistor's value and tolerance from coloured bands chosen in lists, and names the
 * nearest E12 and E24 preferred values. A choice in a list reaches Combo1_Click, which turns the
 * list position into a band value through a table and calls Proc_1. Proc_1 has the resistance
 * computed first, then writes the tolerance and the preferred values, which depend on it. The
 * selected option decides what the third and fourth bands mean, so it must be set before the lists
 * are filled or a band is read.
 */
#include "toolbox/TB_ResistorColourCodes.h"

#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Colors.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/PreferredValues.h"

#include <QFont>
#include <cmath>
#include <limits>
#include <optional>

using calculator::place;
using platform::rgb;

namespace {

constexpr int FourBands = 0;
constexpr int DesignHeight = 5595; // twips

// One entry of the colour key: a swatch with its name and value beside it.
// Positions in twips; the swatch keeps the fraction of a pixel, the texts
// stand at whole pixels.
struct KeyEntry {
    const char* name;
    const char* value;
    int32_t colour;
    int swatchLeft, swatchTop; // twips
    int nameX, valueX, textY;  // pixels
    // Drawn over the filled swatch when set. Grey, White-like Silver and similar pale fills can be
    // given an edge this way.
    std::optional<int32_t> outline = std::nullopt;
    int outlineTop = 0;        // twips, when the outline stands apart
};

constexpr double SwatchWidth = 100.0 / 15; // pixels
constexpr double SwatchHeight = 8;

double pixelsOf(int twips)
{
    // Dividing by 15.0 and not 15 keeps the fraction: 200 twips is 13.33 pixels, not 13.
    return static_cast<double>(twips / 15.0);
}

void printKeyText(int x, int y, const char* text)
{
    PrintText(x, y, QString::fromLatin1(text), Black, 7, 0);
}

void drawKeyEntry(const KeyEntry& entry)
{
    const double left = pixelsOf(entry.swatchLeft);
    const double top = pixelsOf(entry.swatchTop);
    DrawLine(0, left, top, 0, SwatchWidth, SwatchHeight, entry.colour, QStringLiteral("BF"));
    if (entry.outline) {
        // An outlineTop of 0 means the outline lies on the swatch itself. Silver sets 800 against
        // a swatch top of 840, so its outline sits 40 twips, or 2.67 pixels, higher.
        const double outlineTop = entry.outlineTop ? pixelsOf(entry.outlineTop) : top;
        DrawLine(0, left, outlineTop, 0, SwatchWidth, SwatchHeight, *entry.outline, QStringLiteral("B"));
    }
    printKeyText(entry.nameX, entry.textY, entry.name);
    printKeyText(entry.valueX, entry.textY, entry.value);
}

// The entries a band list offers, in the order of its table.
QStringList digitEntries()
{
    return TB_ResistorColourCodes::ColourNames;
}

QStringList multiplierEntries(bool fiveBands)
{
    // Black to Blue take positions 0 to 6, Gold 7 and Silver 8. Combo1_Click uses the position as
    // an index into MultiplierExponents, so names and table must keep the same order.
    QStringList entries = TB_ResistorColourCodes::ColourNames.mid(0, 7);
    entries << QStringLiteral("Gold");
    if (fiveBands)
        entries << QStringLiteral("Silver");
    return entries;
}

QStringList toleranceEntries()
{
    // The order has to match ToleranceValues, which is read by list position.
    return {QStringLiteral("Brown"), QStringLiteral("Red"), QStringLiteral("Gold"), QStringLiteral("Silver")};
}

// The table value of a list position, or nothing outside the table.
template <size_t N>
std::optional<int16_t> tableValue(const std::array<int16_t, N>& table, int position)
{
    // A list with nothing selected reports -1, and the cast to size_t below would turn that into a
    // huge index, so the range is checked first.
    if (position < 0 || position >= static_cast<int>(N))
        return std::nullopt;
    return table[static_cast<size_t>(position)];
}

} // namespace

const QStringList TB_ResistorColourCodes::ColourNames = {
    QStringLiteral("Black"),  QStringLiteral("Brown"),  QStringLiteral("Red"),  QStringLiteral("Orange"),
    QStringLiteral("Yellow"), QStringLiteral("Green"),  QStringLiteral("Blue"), QStringLiteral("Violet"),
    QStringLiteral("Grey"),   QStringLiteral("White")};

TB_ResistorColourCodes::TB_ResistorColourCodes()
    : ToolboxForm(QStringLiteral("TB_ResistorColourCodes"), QStringLiteral("Resistor Colour Codes."), 2)
{
    placeControls();
    // Connected after the lists exist and before onLoad fills them, so that the first entries set
    // there already pass through Combo1_Click.
    Combo1.connectEach(&ComboBox::clicked, this, [this](int index) { Combo1_Click(index); });
}

void TB_ResistorColourCodes::placeControls()
{
    // No value buttons: the bands are chosen from lists.
    delete Frame3D3;
    // The pointer outlives the deleted widget, so it is cleared at once; a later test for null
    // then sees that the frame is gone. The same holds for Panel3D3.
    Frame3D3 = nullptr;
    delete Panel3D3;
    Panel3D3 = nullptr;

    place(Frame3D1, {120, 0, 5895, 2055});
    calculator::placePicture(Picture1, {120, 240, 5655, 1695});
    Picture1->setForeColour(Qt::white);
    Label2 = new Label(Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    place(Label2, {1440, 1080, 4215, 735});
    Label2->setFont(QFont(QStringLiteral("Arial"), 7)); // the explanation fits the key's free corner

    place(Panel3D2, {120, 2160, 5895, 615});
    place(TestInputBox, {120, 120, 4455, 375});
    place(TestInput, {4680, 120, 1095, 375});

    // The options sit in their own frame; Frame3D2 holds the band lists.
    SSFrame1 = Frame3D2;
    // From here on the option buttons' frame is known as SSFrame1, and the positions of the two
    // buttons below are relative to it.
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setCaption(QStringLiteral("Component Type."));
    place(SSFrame1, {6120, 0, 1815, 2775});
    place(SelectOption(0), {240, 480, 255, 255});
    place(SelectOption(1), {240, 1200, 255, 255});
    const char* optionTexts[] = {"Four-Band Resistor", "Five-Band Resistor"};
    for (int index = 0; index < 2; ++index) {
        auto* text = new Label(QString::fromLatin1(optionTexts[index]), SSFrame1);
        place(text, {600, index == 0 ? 480 : 1080, 1095, 615});
        Label3.add(index, text);
    }

    // Must come after SSFrame1 has taken over the old frame, because this call points Frame3D2 at
    // a new one.
    placeBandLists();
    placeResults();
}

void TB_ResistorColourCodes::placeBandLists()
{
    Frame3D2 = new Frame(QStringLiteral("Coloured Bands."), this);
    Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
    place(Frame3D2, {120, 2880, 7815, 975});
    const char* names[] = {"First Band", "Second Band", "Third Band", "Fourth Band", "Fifth Band"};
    for (int band = 1; band <= 5; ++band) {
        // Columns are 1440 twips apart, so the fifth starts at 6120 and ends at 7455, inside the
        // frame's width of 7815.
        const int left = 360 + 1440 * (band - 1);
        auto* name = new Label(QString::fromLatin1(names[band - 1]), Frame3D2);
        place(name, {left, 240, 1335, 255});
        Label1.add(band, name);
        auto* list = new ComboBox(Frame3D2);
        place(list, {left, 480, 1335, 315});
        // The lists are keyed 1 to 5 like the bands themselves, and Combo1_Click receives this key
        // as its index.
        Combo1.add(band, list);
    }
}

void TB_ResistorColourCodes::placeResults()
{
    place(Panel3D1, {120, 3960, 7815, 1575});
    place(formatting, {3240, 120, 255, 135});
    place(Resultsbox(0), {120, 120, 2895, 255});
    place(Resultvalue(0), {120, 360, 3495, 375});
    // Row 1 takes the tolerance, row 2 the E12 value and row 3 the E24 value; Proc_1,
    // ShowPreferredValues and Combo1_Click address them by these numbers.
    calculator::addResultRow(*this, 1, {120, 840, 2895, 255}, {120, 1080, 3495, 375}, QStringLiteral("Tolerance"));
    calculator::addResultRow(*this, 2, {3840, 120, 2895, 255}, {3840, 360, 3855, 375},
                             QStringLiteral("Preferred value E12 Series. "));
    calculator::addResultRow(*this, 3, {3840, 840, 2895, 255}, {3840, 1080, 3855, 375},
                             QStringLiteral("Preferred value E24 Series. "));
}

// ---- Load and options ---------------------------------------------------------

void TB_ResistorColourCodes::onLoad()
{
    // The frame's load sets up option 0 and draws the colour key; the band
    // lists follow.
    ToolboxForm::onLoad();
    // The result area reaches down to the design height: the whole of it is
    // client area, below the title bar.
    calculator::fitClientHeight(*this, DesignHeight);
    const double saved = static_cast<double>(roundHalfEven(TextSizeIncrease));
    // Held at 0 while the captions and lists are set up, and put back at the end. An early return
    // in between would leave it at 0.
    TextSizeIncrease = 0;
    SetupBandOption();
    CurrentPicture = Picture1;
    FillBandLists();
    SelectOption.ifPresent(0, [](OptionButton* choice) { choice->setFocus(); });
    TextSizeIncrease = saved;
}

void TB_ResistorColourCodes::onQueryUnload(bool& /*cancel*/)
{
    HideToolbarWhenNoTopics();
}

ToolboxOption TB_ResistorColourCodes::option(int index) const
{
    if (index == FourBands)
        return {QStringLiteral("Four Band Resistor Colour Codes."), QStringLiteral("Orange, White, Yellow  = 390kOhms"), {}, {}};
    return {QStringLiteral("Five Band Resistor Colour Codes."), QStringLiteral("Yellow, Violet, Black, Red  = 47kOhms"), {}, {}};
}

void TB_ResistorColourCodes::drawFormula(int /*option*/)
{
    // The key is the same for four and five bands, so the option is not needed.
    drawColourKey();
}

void TB_ResistorColourCodes::drawColourKey()
{
    // Text rows follow a pitch of 200 twips rounded to whole pixels: 13.33, 26.67 and 40 become
    // 13, 27 and 40. A new row has to keep swatch and text in step by hand.
    static const KeyEntry entries[] = {
        {"Black", " = 0", rgb(0, 0, 0), 200, 240, 30, 70, 13},
        {"Brown", " = 1", rgb(126, 64, 56), 200, 440, 30, 70, 27},
        {"Red", " = 2", rgb(255, 0, 0), 200, 640, 30, 70, 40},
        {"Orange", " = 3", rgb(190, 140, 0), 200, 840, 30, 70, 53},
        {"Yellow", " = 4", rgb(255, 255, 56), 200, 1040, 30, 70, 67},
        {"Green", " = 5", rgb(0, 255, 0), 200, 1240, 30, 70, 80},
        {"Blue", " = 6", rgb(0, 0, 255), 2200, 240, 163, 197, 13},
        {"Violet", " = 7", rgb(175, 18, 175), 2200, 440, 163, 197, 27},
        {"Grey", " = 8", rgb(180, 181, 184), 2200, 640, 163, 197, 40, DarkGrey},
        {"White", " = 9", rgb(255, 255, 255), 2200, 840, 163, 197, 53},
        {"Brown", " = 1%", rgb(126, 64, 56), 3700, 240, 263, 303, 13},
        {"Red", " = 2%", rgb(255, 0, 0), 3700, 440, 263, 303, 27},
        {"Gold", " = 5%", rgb(215, 90, 0), 3700, 640, 263, 303, 40},
        {"Silver", " = 10%", rgb(221, 219, 219), 3700, 840, 263, 303, 53, White, 800},
    };
    printKeyText(80, 1, "Colour Values.");
    printKeyText(263, 1, "Tolerance");
    for (const KeyEntry& entry : entries)
        drawKeyEntry(entry);
}

void TB_ResistorColourCodes::SetupBandOption()
{
    // TestInput has been first in the tab order since the set-up at load.
    const bool fiveBands = SelectedOption != FourBands;
    const ToolboxOption chosen = option(SelectedOption);
    Frame3D1->setCaption(chosen.title);
    // The fifth band's name and list are hidden for a four-band resistor, not removed, so
    // switching back only shows them again.
    Label1.ifPresent(5, [&](Label* name) { name->setVisible(fiveBands); });
    Combo1.ifPresent(5, [&](ComboBox* list) { list->setVisible(fiveBands); });
    ExampleText = chosen.example;
    Label2->setCaption(fiveBands
        ? QStringLiteral("Bands 1 to 3 = numerical values, fourth = multiplier or number of noughts. For values "
                         "< 10ohms. Fourth band is gold, multiplier = 0.1 or silver, multiplier = 0.01.")
        : QStringLiteral("First two bands = numerical values, third = multiplier or number of noughts. For values "
                         "< 10ohms third band is coloured gold = multiplier of 0.1. Fourth band = tolerance."));
    ActiveInputLabel = TestInputBox;
    CurrentPicture = Picture1;
}

void TB_ResistorColourCodes::FillBandLists()
{
    // The fifth list is emptied too, and stays empty with four bands because only four lists are
    // built below.
    Combo1.forEach([](int, ComboBox* list) { list->clear(); });
    const bool fiveBands = SelectedOption != FourBands;
    // Two or three digit lists plus multiplier and tolerance make four or five lists, which is the
    // number of bands of the option.
    const int digitBands = fiveBands ? 3 : 2;
    QVector<QStringList> lists;
    for (int band = 1; band <= digitBands; ++band)
        lists << digitEntries();
    lists << multiplierEntries(fiveBands) << toleranceEntries();
    // The items are added to the lists first and selected in a second loop, so a selection that
    // triggers a computation finds the lists already filled.
    for (int band = 1; band <= lists.size(); ++band)
        Combo1.ifPresent(band, [&](ComboBox* list) { list->addItems(lists[band - 1]); });
    // Each list set to its first entry takes that entry as a choice does.
    for (int band = 1; band <= lists.size(); ++band)
        Combo1.ifPresent(band, [](ComboBox* list) { list->setListIndex(0); });
}

void TB_ResistorColourCodes::clearInputs()
{
    BandValue1 = BandValue2 = BandValue3 = BandValue4 = BandValue5 = 0;
}

void TB_ResistorColourCodes::optionChosen(int index)
{
    clearInputs();
    // Set before the calls below, since SetupBandOption, FillBandLists and Combo1_Click all read
    // SelectedOption to tell four bands from five.
    SelectedOption = static_cast<int16_t>(index);
    SetupBandOption();
    FillBandLists();
    Proc_1();
}

void TB_ResistorColourCodes::Combo1_Click(int index)
{
    const bool fiveBands = SelectedOption != FourBands;
    const int position = Combo1(index) ? Combo1(index)->listIndex() : -1;
    // A position outside the table leaves the field as it was, so a list without a selection does
    // not reset its band.
    auto take = [&](int16_t& field, std::optional<int16_t> value) {
        if (value)
            field = *value;
    };
    switch (index) {
    case 1: take(BandValue1, tableValue(DigitValues, position)); break;
    case 2: take(BandValue2, tableValue(DigitValues, position)); break;
    // With four bands the third is the multiplier and the fourth the tolerance; with five the
    // third is another digit and both meanings move along by one. computeResult and Proc_1 make
    // the same distinction.
    case 3:
        take(BandValue3, fiveBands ? tableValue(DigitValues, position) : tableValue(MultiplierExponents, position));
        break;
    case 4:
        take(BandValue4, fiveBands ? tableValue(MultiplierExponents, position) : tableValue(ToleranceValues, position));
        break;
    case 5:
        if (fiveBands)
            take(BandValue5, tableValue(ToleranceValues, position));
        break;
    default: break;
    }
    // ShowPreferredValues returns without writing when the resistance is 0, so the old E12 and E24
    // texts are removed here; otherwise they would stay beside a value of 0.
    calculator::clearCaptions(Resultvalue, 2, 3);
    Proc_1();
}

QString TB_ResistorColourCodes::takeValue(int /*index*/, double /*value*/)
{
    return {}; // the bands are chosen from lists, never entered
}

// ---- Results ----------------------------------------------------------------

ToolboxResult TB_ResistorColourCodes::computeResult()
{
    const bool fiveBands = SelectedOption != FourBands;
    // By the key's values, Orange and White give 39 with four bands, and Yellow, Violet and Black
    // give 470 with five.
    const double digits = fiveBands ? 100.0 * BandValue1 + 10.0 * BandValue2 + BandValue3
                                    : 10.0 * BandValue1 + BandValue2;
    const int16_t exponent = fiveBands ? BandValue4 : BandValue3;
    // Kept in a member because ShowPreferredValues works from it afterwards. Yellow as multiplier
    // makes 39 x 10^4 = 390000 ohms; a negative exponent gives values below 10 ohms, as 10 x 10^-1
    // = 1 ohm.
    ResistorValue = digits * std::pow(10.0, exponent);
    return {fiveBands ? QStringLiteral("Five Band Resistor Value.") : QStringLiteral("Four Band Resistor Value."),
            calculator::formattedOrEmpty(ResistorValue, FormatResistance)};
}

void TB_ResistorColourCodes::Proc_1()
{
    // Has to run first: computeResult sets ResistorValue, and the preferred values below would
    // otherwise belong to the previous bands.
    ToolboxForm::Proc_1(); // the resistance
    const int16_t tolerance = SelectedOption != FourBands ? BandValue5 : BandValue4;
    Resultvalue.ifPresent(1, [&](Label* label) {
        label->setCaption(TrimBlanks(FormatNumber(tolerance, 0)) + QStringLiteral("%"));
    });
    ShowPreferredValues();
}

void TB_ResistorColourCodes::ShowPreferredValues()
{
    const double v = ResistorValue;
    // A resistance of 0 has no nearest preferred value, so the two labels are left as they are.
    if (v == 0)
        return;
    // The bands reach from 0.01 ohm to 999 Mohm: every decade has its
    // nearest preferred value.
    QString e12, e24;
    if (const auto nearest = preferred::nearestValue(v, preferred::Series::E12))
        OutputR1(*nearest, e12);
    if (const auto nearest = preferred::nearestValue(v, preferred::Series::E24))
        OutputR1(*nearest, e24);
    // If no nearest value was found the string is still empty, and writing it clears the label.
    Resultvalue.ifPresent(2, [&](Label* label) { label->setCaption(e12); });
    Resultvalue.ifPresent(3, [&](Label* label) { label->setCaption(e24); });
}

void TB_ResistorColourCodes::OutputR1(double value, QString& text) const
{
    // Scales the value to a unit letter and returns the text through the parameter. The steps are
    // separate tests, not alternatives, but below 1e15 the first match brings the value under 1000
    // and the later ones do not apply: 390000 becomes 390 with k, and 470 keeps R.
    double v = std::fabs(value);
    QString letter = QStringLiteral("R");
    if (v >= 1e12) {
        v *= 1e-12;
        letter = QStringLiteral("T");
    }
    if (v >= 1e9) {
        v *= 1e-9;
        letter = QStringLiteral("G");
    }
    if (v >= 1e6) {
        v *= 1e-6;
        letter = QStringLiteral("M");
    }
    if (v >= 1e3) {
        v *= 1e-3;
        letter = QStringLiteral("k");
    }
    // A value that is not finite, or is still beyond the float range, leaves the caller's text
    // untouched, so the label shows nothing.
    if (!std::isfinite(v) || v > static_cast<double>(std::numeric_limits<float>::max()))
        return;
    text = FormatNumber(static_cast<double>(v), 0) + letter;
    // Leading blanks are taken off after the letter is added, so the text starts with its first
    // digit.
    while (text.startsWith(u' '))
        text.remove(0, 1);
}
