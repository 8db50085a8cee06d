#include "toolbox/TB_PrefRvalues.h"

#include "library/BaseTextSize.h"
#include "library/TextFitting.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Colors.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/PreferredValues.h"

#include <algorithm>
#include <cmath>

using calculator::place;

namespace {

constexpr int DesignWidth = 8010; // twips
constexpr int DesignHeight = 5595;
constexpr int PictureWidth = 7455; // twips, also the drawing area's scale
constexpr int PictureHeight = 2655;

constexpr double SmallestValue = 1;         // ohms
constexpr double LargestValue = 9.1e6;

// A table value: ohms with two decimals below 1k, then k and M with as many
// digits as the value needs (1.20R, 1.2k, 12k, 1.2M).
QString tableText(double ohms)
{
    if (ohms < 1e3)
        return FormatNumber(static_cast<double>(ohms), 0) + QStringLiteral("R");
    if (ohms < 1e6)
        return ShortText(ohms * 1e-3) + QStringLiteral("k");
    return ShortText(ohms * 1e-6) + QStringLiteral("M");
}

constexpr int16_t TableSize = 7;
constexpr int ColumnPitch = 490;   // twips from one value column to the next
constexpr int ColumnGap = 45;      // twips kept clear between two values

// The top of the row of values times 10 to the power given, in twips.
constexpr int rowY(int power)
{
    return 600 + 250 * power;
}

void printTableText(int x, int y, const QString& text, int32_t colour, int16_t sizeCode = TableSize)
{
    PrintText(x, y, text, colour, sizeCode, 0);
}

// The size the values take: the table's own, or one smaller where our font
// runs the widest value (1.20R) into the next column.
int16_t valueSizeCode(const QStringList& values)
{
    return WidestText(values, TableSize, false) + ColumnGap > ColumnPitch ? int16_t(TableSize - 1) : TableSize;
}

} // namespace

TB_PrefRvalues::TB_PrefRvalues()
    : ToolboxForm(QStringLiteral("TB_PrefRvalues"), QStringLiteral("E12 and E24  Series Preferred Resistor Values."), 2)
{
    placeControls();
    connect(RvalueButton, &CommandButton::clicked, this, &TB_PrefRvalues::RvalueButton_Click);
    connect(Inputlabel, &Label::changed, this, &TB_PrefRvalues::Inputlabel_Change);
}

void TB_PrefRvalues::placeControls()
{
    place(Frame3D1, {120, 120, 7815, 3015});
    calculator::placePicture(Picture1, {120, 240, PictureWidth, PictureHeight});
    Picture1->setScale(0, 0, PictureWidth, PictureHeight);

    place(Panel3D1, {120, 3240, 2535, 975});
    place(Resultsbox(0), {120, 120, 1935, 255});
    place(Resultvalue(0), {120, 360, 2055, 375});
    place(formatting, {2160, 120, 255, 135});

    // One value button and one value label of its own in place of the
    // frame's pairs.
    SelectButton.forEach([](int, CommandButton* button) { delete button; });
    InputLabel.forEach([](int, Label* label) { delete label; });
    Frame3D3->setCaption(QStringLiteral("Input Value."));
    place(Frame3D3, {2760, 3240, 2895, 975});
    RvalueButton = new CommandButton(QStringLiteral("Resistor Value"), Frame3D3);
    RvalueButton->setObjectName(QStringLiteral("RvalueButton"));
    place(RvalueButton, {120, 360, 1455, 435});
    Inputlabel = calculator::whiteLabel(Frame3D3);
    Inputlabel->setObjectName(QStringLiteral("Inputlabel"));
    place(Inputlabel, {1680, 360, 1095, 375});

    Frame3D2->setCaption(QStringLiteral("Series."));
    place(Frame3D2, {5760, 3240, 2175, 975});
    place(SelectOption(0), {360, 360, 735, 255});
    SelectOption(0)->setCaption(QStringLiteral("E12"));
    place(SelectOption(1), {1200, 360, 735, 255});
    SelectOption(1)->setCaption(QStringLiteral("E24"));

    // No example strip: the panel stays empty, and the example controls are
    // tiny labels without a function.
    delete TestInput;
    TestInput = nullptr;
    place(Panel3D2, {120, 4320, 7815, 1215});
    TestInputBox->setParent(this);
    place(TestInputBox, {0, 0, 135, 135});
    TestInputBox->show();
    Testinput = new Label(this);
    Testinput->setObjectName(QStringLiteral("Testinput"));
    place(Testinput, {240, 0, 615, 135});
    delete Panel3D3;
    Panel3D3 = nullptr;

    // An invisible value button lends its empty caption to the value-entry
    // window.
    auto* captionButton = new CommandButton(this);
    place(captionButton, {840, 4560, 1815, 375});
    captionButton->setVisible(false);
    SelectButton.add(0, captionButton);
}

void TB_PrefRvalues::onLoad()
{
    InputSuppressed = -1;
    useFixedFrame();
    setWidthTwips(DesignWidth);
    setHeightTwips(DesignHeight);
    showForm();
    ActiveTopicForm = this;
    ActiveInputLabel = TestInputBox;
    CurrentPicture = Picture1;
    clearInputs();
    SelectOption.ifPresent(0, [](OptionButton* choice) { choice->setFocus(); });
    DrawE12Table();
}

ToolboxOption TB_PrefRvalues::option(int index) const
{
    if (index == 0)
        return {QStringLiteral("E12 Series of Preferred Values."), {}, {}, {}};
    return {QStringLiteral("Additional Values for E24 Series."), {}, {}, {}};
}

// ---- Tables -----------------------------------------------------------------

void TB_PrefRvalues::DrawE12Table()
{
    drawTable(0);
}

void TB_PrefRvalues::DrawE24Table()
{
    drawTable(1);
}

void TB_PrefRvalues::drawTable(int option)
{
    CurrentPicture = Picture1;
    setBusyPointer(true);
    const BaseTextSizeScope baseTextSize; // the table's 8 point, whatever the zoom
    drawFormula(option);
    Proc_1();
    setBusyPointer(false);
}

void TB_PrefRvalues::drawFormula(int option)
{
    TextOffsetX = 0; // the table is drawn in twips as they stand
    TextScaleY = 1;
    Frame3D1->setCaption(this->option(option).title);
    Picture1->cls(); // forgets the texts of the previous table
    DrawLine(0, 1, 1, 0, 7095, 2655, platform::ButtonFaceColour, QStringLiteral("BF"));

    printTableText(150, option == 0 ? 140 : 40, QStringLiteral("Base"), Blue);
    printTableText(150, 300, QStringLiteral("values bv."), Blue);
    // Each row's label stands level with the values it names: the base
    // values are bv × 10 to the power 0.
    for (int power = 0; power <= 6; ++power) {
        const int y = rowY(power);
        printTableText(150, y, QStringLiteral("bv × 10"), Blue);
        // The exponent, raised, after the "10" even where the font runs wider
        // than the place kept for it.
        const double exponentX = std::max(710.0, Picture1->currentX());
        printTableText(static_cast<int>(std::ceil(exponentX)), y - 30, FormatNumber(static_cast<double>(power), 0), Blue);
    }

    const int first = option == 0 ? 1 : 2;
    QStringList values;
    for (int decade = 0; decade <= 6; ++decade) {
        for (int column = 0; column < 12; ++column) {
            const double base = preferred::SeriesValues[static_cast<size_t>(first + 2 * column)];
            values << tableText(std::pow(10.0, decade) * base);
        }
    }
    const int16_t sizeCode = valueSizeCode(values);
    for (int decade = 0; decade <= 6; ++decade) {
        for (int column = 0; column < 12; ++column) {
            printTableText(1000 + ColumnPitch * column, rowY(decade), values[decade * 12 + column],
                           decade == 0 ? Blue : Black, sizeCode);
        }
    }
}

// ---- Values and result ------------------------------------------------------------

void TB_PrefRvalues::optionChosen(int index)
{
    SelectedOption = static_cast<int16_t>(index);
    if (index == 0)
        DrawE12Table();
    else
        DrawE24Table();
}

void TB_PrefRvalues::RvalueButton_Click()
{
    InputSuppressed = -1;
    ActiveInputLabel = Inputlabel;
    OpenValueInput(QStringLiteral("Resistance."), 0);
    InputSuppressed = 0;
}

void TB_PrefRvalues::Inputlabel_Change()
{
    // The handler's own rewrite of the label is no new entry.
    if (InputSuppressed != 0 || m_takingValue)
        return;
    m_takingValue = true;
    const QString text = takeValue(0, std::fabs(LeadingNumber(InputValueText())));
    Inputlabel->setCaption(text);
    m_takingValue = false;
    Proc_1();
}

QString TB_PrefRvalues::takeValue(int /*index*/, double value)
{
    EnteredResistance = value;
    if (!calculator::formatted(EnteredResistance, FormatResistance))
        return Inputlabel->caption();
    return enteredLabelText(EnteredResistance, FormatResistance, TypedFigures::All);
}

void TB_PrefRvalues::Proc_1()
{
    if (EnteredResistance == 0) {
        // Nothing entered yet: the result keeps what it shows.
        InputSuppressed = -1;
        return;
    }
    ToolboxForm::Proc_1();
}

ToolboxResult TB_PrefRvalues::computeResult()
{
    const double ohms = std::clamp(EnteredResistance, SmallestValue, LargestValue);
    const bool e12 = SelectedOption == 0;
    const auto nearest = preferred::nearestValue(ohms, e12 ? preferred::Series::E12 : preferred::Series::E24);
    return {QStringLiteral("Preferred ") + (e12 ? QStringLiteral("E12") : QStringLiteral("E24"))
                + QStringLiteral(" series."),
            nearest ? calculator::formattedOrEmpty(*nearest, FormatResistance) : QString()};
}
