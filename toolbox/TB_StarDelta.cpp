/*
 * Works out three resistances from three others, in either direction, and shows them in three
 * result rows. SelectedOption steers each step: which formulas are drawn, which three members
 * takeValue fills, and which conversion computeResult runs. Both conversions store their results
 * in the members that the opposite direction reads as inputs. The finished rows pass through
 * m_rows, because computeResult can hand back only one of them and Proc_1 shows the others
 * afterwards.
 */
#include "toolbox/TB_StarDelta.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/UnitFormat.h"
#include "platform/PictureBox.h"
#include "toolbox/CalculatorLayout.h"

#include <QFont>
#include <array>

namespace {

// One formula of a figure: name = numerator / denominator.
struct FractionLine {
    int x, y;
    const char* name;
    const char* numerator;
    const char* denominator;
};

void printFractions(const std::array<FractionLine, 3>& lines)
{
    for (const FractionLine& line : lines) {
        PrintFraction(line.x, line.y, 8, QString::fromUtf8(line.name), Black, -1, QString::fromUtf8(line.numerator),
                      QString::fromUtf8(line.denominator), -1);
    }
}

// The three results, empty while one of the inputs is 0.
QList<ToolboxResult> resultRows(const std::array<const char*, 3>& names, const std::array<double, 3>& results,
                                bool inputMissing)
{
    QList<ToolboxResult> rows;
    // The names are filled in even while the values are blank. One missing input blanks all three
    // values, including any that could be computed without it.
    for (size_t i = 0; i < names.size(); ++i) {
        rows.append({QString::fromLatin1(names[i]),
                     inputMissing ? QString() : calculator::formattedOrEmpty(results[i], FormatResistance)});
    }
    return rows;
}

} // namespace

TB_StarDelta::TB_StarDelta()
    : ToolboxForm(QStringLiteral("TB_StarDelta"), QStringLiteral("Star and Delta Resistor Networks."), 2)
{
    placeControls();
}

void TB_StarDelta::placeControls()
{
    using calculator::place;
    place(Frame3D1, {120, 0, 5295, 2055});
    calculator::placePicture(Picture1, {120, 240, 5055, 1695});
    place(Panel3D2, {120, 2160, 7815, 615});
    place(TestInputBox, {120, 120, 6375, 375});
    TestInputBox->setFont(QFont(QStringLiteral("Comic Sans MS"), 8, QFont::Bold));

    place(Panel3D1, {120, 2880, 3495, 2295});
    // Rectangles are left, top, width and height in twips, 15 to a pixel. Rows 1 and 2 extend the
    // result row 0 that the window already has.
    calculator::addResultRow(*this, 1, {120, 840, 3135, 255}, {120, 1080, 3255, 375});
    calculator::addResultRow(*this, 2, {120, 1560, 3135, 255}, {120, 1800, 3255, 375});

    place(Frame3D3, {3720, 2880, 4215, 2295});
    for (int index = 0; index < 2; ++index) {
        place(SelectButton(index), {120, 360 + 480 * index, 1815, 375});
        place(InputLabel(index), {2160, 360 + 480 * index, 1695, 375});
    }
    // Value row 2 joins rows 0 and 1, since each network needs three inputs.
    calculator::addValueRow(*this, Frame3D3, 2, {120, 1320, 1815, 375}, {2160, 1320, 1695, 375});

    place(Frame3D2, {5520, 0, 2415, 2055});
    Frame3D2->setCaption(QStringLiteral("Conversion."));
    place(SelectOption(0), {240, 600, 1935, 375});
    SelectOption(0)->setCaption(QStringLiteral("Star to Delta"));
    place(SelectOption(1), {240, 1320, 1815, 375});
    SelectOption(1)->setCaption(QStringLiteral("Delta to Star"));
    place(Panel3D3, {120, 5280, 7815, 255});
}

ToolboxOption TB_StarDelta::option(int index) const
{
    const QStringList kinds(3, QStringLiteral("Resistance."));
    if (index == 0) {
        return {QStringLiteral("Star to Delta Conversion."),
                QStringLiteral("R1 = 1.2kOhms : R2 = 7.2kOhms : R3 = 12.5kOhms"),
                {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")}, kinds};
    }
    return {QStringLiteral("Delta to Star Conversion."), QStringLiteral("Ra = 1.5kOhms : Rb = 5kOhms : Rc = 10kOhms"),
            {QStringLiteral("Ra"), QStringLiteral("Rb"), QStringLiteral("Rc")}, kinds};
}

void TB_StarDelta::drawFormula(int option)
{
    static const char* const Products = "R1 × R2 + R1 × R3 + R2 × R3";
    static const char* const Sum = "Ra + Rb + Rc";
    Picture1->cls(); // as the set-up's filled box, and forgets the texts printed before
    if (option == 0) {
        // Each divisor must match the one starToDelta uses for the same result: Ra goes with R2,
        // Rb with R1 and Rc with R3.
        printFractions({{{80, 26, "Ra", Products, "R2"}, {80, 59, "Rb", Products, "R1"}, {80, 90, "Rc", Products, "R3"}}});
    } else {
        printFractions({{{120, 26, "R1", "Ra × Rc", Sum}, {120, 59, "R2", "Rb × Rc", Sum}, {120, 90, "R3", "Ra × Rb", Sum}}});
    }
}

void TB_StarDelta::clearInputs()
{
    // Both networks are cleared together, because the results of one direction would otherwise
    // remain as inputs of the other.
    R1 = R2 = R3 = Ra = Rb = Rc = 0;
}

void TB_StarDelta::optionChosen(int index)
{
    // The extra rows are emptied before the base class acts, so that anything it displays for the
    // new option is not wiped again.
    calculator::clearCaptions(InputLabel, 2, 2);
    calculator::clearCaptions(Resultvalue, 1, 2);
    ToolboxForm::optionChosen(index);
}

QString TB_StarDelta::takeValue(int index, double value)
{
    // The same three buttons feed the star under option 0 and the delta otherwise. An index
    // outside 0 to 2 stores nothing and gives an empty text.
    const std::array<double*, 3> fed = SelectedOption == 0 ? std::array<double*, 3>{&R1, &R2, &R3}
                                                            : std::array<double*, 3>{&Ra, &Rb, &Rc};
    if (index < 0 || index > 2)
        return {};
    *fed[static_cast<size_t>(index)] = value;
    return calculator::valueLabelText(*this, index, value, FormatResistance);
}

QList<ToolboxResult> TB_StarDelta::starToDelta()
{
    // With R1 = 1.2k, R2 = 7.2k and R3 = 12.5k the sum of products is 113.64 million, which gives
    // Ra = 15.78k, Rb = 94.7k and Rc = 9.09k.
    const double sum = R1 * R2 + R1 * R3 + R2 * R3;
    // A result whose divisor is 0 keeps its stored value (and is not shown).
    if (R2 != 0)
        Ra = sum / R2;
    if (R1 != 0)
        Rb = sum / R1;
    if (R3 != 0)
        Rc = sum / R3;
    return resultRows({"Ra", "Rb", "Rc "}, {Ra, Rb, Rc}, R1 == 0 || R2 == 0 || R3 == 0);
}

QList<ToolboxResult> TB_StarDelta::deltaToStar()
{
    const double total = Ra + Rb + Rc;
    // Guards the divisions while nothing is entered. With Ra = 1.5k, Rb = 5k and Rc = 10k the
    // total is 16.5k, so R1 is about 909 ohms, R2 3.03k and R3 455 ohms.
    if (total != 0) {
        R1 = Ra * Rc / total;
        R2 = Rb * Rc / total;
        R3 = Ra * Rb / total;
    }
    return resultRows({"R1", "R2", "R3"}, {R1, R2, R3}, Ra == 0 || Rb == 0 || Rc == 0);
}

ToolboxResult TB_StarDelta::computeResult()
{
    m_rows = SelectedOption == 0 ? starToDelta() : deltaToStar();
    return m_rows.value(0);
}

void TB_StarDelta::Proc_1()
{
    // The base class goes first, because m_rows is refilled by computeResult during the
    // calculation; showing the rows earlier would display the previous results. Display starts at
    // row 1, as row 0 is the one computeResult returns.
    ToolboxForm::Proc_1();
    calculator::showResults(*this, m_rows, 1);
}
