/*
 * Draws three sub-topics of NumberSystems: a flowchart that converts a temperature, with a
 * thermometer beside it; the sum of two 3 x 3 sales tables; and the product of a 3 x 2 and a 2 x 3
 * matrix. The drawing methods read the temperature, its scale flag and the matrices from the form
 * and assign to none of them, so results are worked out again at each drawing. The two matrix
 * methods finish the main drawing first and then open a CalculationsPage, on which they write the
 * same figures as worked sums.
 */
#include "topics/maths/NumberSystems.h"

#include "library/DrawingState.h"
#include "library/FlowchartSymbols.h"
#include "library/MatrixDrawing.h"
#include "library/PenCommands.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");

} // namespace

// ---- Sub-topic 11: the temperature-conversion flowchart ------------------------------

namespace {

const QString Degree = QStringLiteral("\u00B0");

// The value must already be in the scale that celsius names, since nothing is converted here.
// FormatTemperature fills text through its second argument and takes the scale as -1 or 0, the
// same convention as CelsiusInput.
QString temperatureText(double degrees, bool celsius)
{
    QString text;
    FormatTemperature(degrees, text, celsius ? -1 : 0);
    return text;
}

} // namespace

// Both branches are always drawn; CelsiusInput decides only which one is highlighted, which
// formula stands below and which scale the result is in. The thermometer gets degrees Celsius in
// either case. With 53 entered as Fahrenheit, celsius is (53 - 32) x 5 / 9, about 11.67, and
// converted is the same value; with 20 entered as Celsius, converted is 20 x 9 / 5 + 32 = 68.
void NumberSystems::DrawTemperatureFlowchart()
{
    setCaption(subTopicCaption());
    const bool celsiusInput = CelsiusInput != 0;
    // Single precision, as the flowchart's own steps would work it.
    const double celsius = celsiusInput ? Temperature : (Temperature - 32) * (5.0 / 9.0);
    const double converted = celsiusInput ? Temperature * (9.0 / 5.0) + 32 : celsius;
    // The result is in the scale opposite to the input, hence the negated flag.
    const QString result = temperatureText(converted, !celsiusInput);
    // The branch that converts the input is highlighted.
    const int32_t left = celsiusInput ? DarkGrey : Blue;
    const int32_t right = celsiusInput ? Blue : DarkGrey;

    // The filled box has to come first: drawn later it would cover its own outline and the chart.
    DrawLine(0, 10, 15, 0, 470, 295, flowchartFill(), QStringLiteral("BF"));
    DrawLine(0, 10, 15, 0, 470, 295, Black, QStringLiteral("B"));
    // One pen path makes all the connecting lines. From (240, 30) it goes down 47 to y = 77, left
    // to x = 90, down 153 to y = 230 and back to x = 240, drops a 45 long tail to the result and
    // returns, then runs right to x = 390, up to y = 77 and left to close. The symbols and arrows
    // below use these same coordinates, so moving one means moving the others.
    DrawCommands(240, 30, QStringLiteral("c8 d47 l150 d153 r150 nd45 r150 u153 l150"));

    DrawFlowchartSymbol(240, 20, FlowchartSymbol::InputOutput, QStringLiteral("Input"), QStringLiteral("Temp."),
                        DarkGreen);
    DrawFlowchartSymbol(240, 55, FlowchartSymbol::Decision, QStringLiteral("Input "), Degree + QStringLiteral("C"),
                        Red);
    struct Process {
        int x;
        int y;
        const char* text1;
        QString text2;
    };
    // The left column (x = 90) undoes Fahrenheit, the right column (x = 390) builds it, and the
    // order from top to bottom is the order of working. Left: 53 - 32 = 21, 21 x 5 = 105, 105 / 9
    // = 11.67. Right: 20 x 9 = 180, 180 / 5 = 36, 36 + 32 = 68.
    const Process processes[] = {{90, 110, "Subtract", QStringLiteral("- 32")},
                                 {90, 160, "Multiply", Times + QStringLiteral(" 5")},
                                 {90, 210, "Divide", Divide + QStringLiteral(" 9")},
                                 {390, 110, "Multiply", Times + QStringLiteral(" 9")},
                                 {390, 160, "Divide", Divide + QStringLiteral(" 5")},
                                 {390, 210, "Add", QStringLiteral("+ 32")}};
    for (const Process& process : processes)
        DrawFlowchartSymbol(process.x, process.y, FlowchartSymbol::ComputerProcess,
                            QString::fromUtf8(process.text1), process.text2, DarkRed);
    label(180, 65, QStringLiteral("NO"), Red);
    label(280, 65, QStringLiteral("YES"), Red);
    DrawArrowLeft(160, 77, left, 8);
    DrawArrowRight(200, 230, left, 8);
    DrawArrowRight(320, 77, right, 8);
    DrawArrowLeft(280, 230, right, 8);
    // The branches have joined again here, so this arrow is highlighted whichever one was taken.
    DrawArrowDown(240, 245, Blue, 8);
    DrawFlowchartSymbol(240, 270, FlowchartSymbol::VisualDisplay, result, QString(), DarkBlue);
    for (int y : {110, 160, 210}) {
        DrawArrowDown(90, y, left, 8);
        DrawArrowDown(390, y, right, 8);
    }

    drawThermometer(celsius);

    // The formula goes under the branch in use, right for Celsius input and left for Fahrenheit.
    // fraction returns the x at which it ended, and the rest of the line is placed 10 beyond that.
    if (celsiusInput) {
        const int16_t end = fraction(280, 265, Degree + QStringLiteral("F = ") + Degree + QStringLiteral("C ") + Times,
                                     DarkYellow, false, QStringLiteral("9"), QStringLiteral("5"), true, 7);
        label(end + 10, 265, QStringLiteral("+ 32 = ") + result, DarkYellow, true, 7);
    } else {
        const int16_t end =
            fraction(25, 265, Degree + QStringLiteral("C = (") + Degree + QStringLiteral("F - 32) ") + Times,
                     DarkMagenta, false, QStringLiteral("5"), QStringLiteral("9"), true, 7);
        label(end + 10, 265, QStringLiteral(" = ") + result, DarkMagenta, true, 7);
    }
}

// A thermometer with its Celsius scale on the left and its Fahrenheit scale
// on the right, and the temperature as a red column from 0 degrees C.
void NumberSystems::drawThermometer(double celsius)
{
    DrawLine(0, 582, 25, 0, 0, 260, Black);
    double fahrenheit = 212;
    // i counts degrees down from the top: the mark for i = 0 is at y = 25 (100 C, 212 F) and the
    // one for i = 100 at y = 275 (0 C, 32 F). Ten Celsius degrees are 18 Fahrenheit degrees, so
    // the right-hand figure drops by 18 a step. The labels sit 5 above their marks.
    for (int i = 0; i <= 100; i += 10) {
        DrawLine(0, 570, 2.5 * i + 25, 0, 25, 0, Black);
        const int16_t y = whole(2.5 * i + 20);
        rightAligned(563, y, plain(100 - i) + Degree + QStringLiteral("C"), DarkMagenta, 8, false);
        rightAligned(635, y, FormatNumber(fahrenheit, 0) + Degree + QStringLiteral("F"), DarkYellow, 8, false);
        fahrenheit -= 18;
    }
    // The scale runs from 0 to 100 degrees C; the column stays on it.
    const double shown = std::clamp(celsius, 0.0, 100.0);
    // Uses the same 2.5 per degree as the marks, so the column's top meets the scale: 11.67 C
    // gives y = 245.8. The -1 makes the last pair an end point, the 0 C mark, and not an offset.
    // At 0 C or below the column has no height.
    DrawLine(15, 582, 2.5 * (100 - shown) + 25, -1, 582, 275, Red);
}

// ---- Sub-topics 12 and 13: matrices ------------------------------------------------

void NumberSystems::DrawSalesTable(Int16 x, Int16 y, const Matrix3& sales, const QString& title)
{
    // The box holds a heading row and three item rows, each 20 high. The first column is 65 wide,
    // and the day columns begin at x + 65, x + 100 and x + 135.
    DrawLine(0, x, y, 0, 175, 80, Black, QStringLiteral("B"));
    DrawLine(0, x, y + 20, 0, 175, 0, Black);
    PrintTextCentred(x + 82, y + 5, QStringLiteral("Mon"), DarkRed, 8, -1);
    PrintTextCentred(x + 117, y + 5, QStringLiteral("Tues"), DarkRed, 8, -1);
    PrintTextCentred(x + 155, y + 5, QStringLiteral("Wed"), DarkRed, 8, -1);
    label(x + 10, y + 5, title, DarkBlue, true);
    const char* items[] = {"A", "B", "C"};
    // i serves twice, as the column whose left rule is drawn and as the row being filled, which
    // works only because there are as many days as items. For i = 2 the rule is at x + 100 and row
    // B at y + 45. Counting from 1 suits the positions, so the array indexes take 1 off.
    for (int i = 1; i <= 3; ++i) {
        DrawLine(0, x + 35 * i + 30, y, 0, 0, 80, Black);
        label(x + 30, y + 20 * i + 5, QString::fromUtf8(items[i - 1]), DarkBlue, true);
        for (int j = 1; j <= 3; ++j)
            rightAligned(x + 36 * j + 50, y + 20 * i + 5,
                         QString::number(sales[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]),
                         Black, 8);
    }
}

void NumberSystems::DrawMatrixAddition()
{
    setCaption(subTopicCaption());
    label(130, 5, QStringLiteral("Sales figures for two shops over three days."), Black, true, 8, 1);
    label(490, 5, QStringLiteral("Totals for both shops."), Black, true, 8, 1);
    label(165, 130, QStringLiteral("Matrix A"), Red, true, 10);
    label(310, 130, QStringLiteral("Matrix B"), Blue, true, 10);
    label(460, 130, QStringLiteral("Matrix Total C"), DarkRed, true, 10);

    // Summed once, so that the matrix, the totals table and the worked lines agree. Two int16_t
    // values add as int, hence the cast back; with entries of 0 to 8 a total is at most 16.
    Matrix3 total{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j)
            total[i][j] = static_cast<int16_t>(SalesA[i][j] + SalesB[i][j]);
    }
    DrawMatrix(150, 195, SalesA, Red);
    label(265, 188, QStringLiteral("+"), Black, true, 10);
    DrawMatrix(300, 195, SalesB, Blue);
    label(415, 188, QStringLiteral(" = "), Black, true, 10);
    DrawMatrix(455, 195, total, DarkRed);

    DrawSalesTable(60, 30, SalesA, QStringLiteral("Shop 1."));
    label(242, 68, QStringLiteral("+"), Black, true, 10);
    DrawSalesTable(260, 30, SalesB, QStringLiteral("Shop 2."));
    label(442, 68, QStringLiteral("="), Black, true, 10);
    DrawSalesTable(460, 30, total, QStringLiteral("Total"));

    label(20, 243, QStringLiteral("Matrices with the same number of rows and"), DarkGreen, true);
    label(20, 256, QStringLiteral("columns can be added row for row and column"), DarkGreen, true);
    label(20, 269, QStringLiteral("for column. Unless otherwise stated."), DarkGreen, true);
    label(20, 282, QStringLiteral("Add each row and column position for matrix A"), DarkGreen, true);
    label(20, 295, QStringLiteral("to matrix B to obtain matrix C"), DarkGreen, true);

    // page must stay a named object: an unnamed one would be destroyed at the end of this
    // statement, before the calcText calls that follow. Positions start afresh near the top left
    // from here on.
    CalculationsPage page(*this, 148);
    calcText(10, 15, QStringLiteral("For example, adding:"));
    const char* positions[] = {"Top left matrix positions.  ", "Middle matrix positions.    ",
                               "Lower right matrix positions.    "};
    // Walks the main diagonal, so one index picks the top left, middle and lower right entries,
    // written at y = 40, 65 and 90.
    for (std::size_t i = 0; i < 3; ++i)
        calcText(10, static_cast<int>(40 + 25 * i),
                 QString::fromUtf8(positions[i]) + FormatNumber(SalesA[i][i], 0) + QStringLiteral(" + ")
                     + FormatNumber(SalesB[i][i], 0) + QStringLiteral(" = ") + FormatNumber(total[i][i], 0));
}

void NumberSystems::DrawMatrixMultiplication()
{
    setCaption(subTopicCaption());
    label(450, 55, QStringLiteral("Matrix identifiers (rows, columns)"), Blue);
    label(10, 140, QStringLiteral("Resultant"), Black, false, 8, 1);
    label(10, 155, QStringLiteral("Rows"), Black, false, 8, 1);
    label(300, 100, QStringLiteral("Resultant Columns"), Black, false, 8, 1);
    DrawLine(0, 70, 120, 0, 585, 70, Black, QStringLiteral("B"));
    DrawLine(0, 262, 120, 0, 0, 70, Black);
    DrawLine(0, 455, 120, 0, 0, 70, Black);
    constexpr int ColumnX[] = {75, 270, 465};
    // Counts from 1 because r and c are printed as matrix identifiers. For r = 2, c = 3 the cell
    // reads a(2, 1) × b(1, 3) + a(2, 2) × b(2, 3).
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString rc = QString::number(r);
            const QString cc = QString::number(c);
            label(ColumnX[c - 1], 110 + 20 * r,
                  QStringLiteral("a(") + rc + QStringLiteral(", 1) ") + Times + QStringLiteral(" b(1, ") + cc
                      + QStringLiteral(") + a(") + rc + QStringLiteral(", 2) ") + Times + QStringLiteral(" b(2, ")
                      + cc + QStringLiteral(")"),
                  Black, false, 6);
        }
    }

    // Unlike the printed identifiers, a and b count from 0, and neither checks its range: a takes
    // rows 0 to 2 and columns 0 to 1, b rows 0 to 1 and columns 0 to 2.
    const auto a = [this](int r, int c) {
        return FactorA[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    const auto b = [this](int r, int c) {
        return FactorB[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    const auto number = [](int value) { return FormatNumber(static_cast<double>(value), 0); };

    // The curved brackets are arcs of large circles. An arc around 180 degrees is a left bracket,
    // here reaching x = 100 - 70 = 30; one from 330 through 0 to 30 degrees is a right bracket,
    // reaching x = 5 + 70 = 75. The centres therefore lie on the far side of the figures.
    DrawCircle(0, 100, 60, 70, DarkBlue, 150 * RadiansPerDegree, 210 * RadiansPerDegree);
    for (int r = 0; r < 3; ++r)
        label(40, 37 + 16 * r, number(a(r, 0)) + QStringLiteral(" ") + number(a(r, 1)), DarkBlue, false, 7);
    DrawCircle(0, 5, 60, 70, DarkBlue, 330 * RadiansPerDegree, 30 * RadiansPerDegree);
    label(30, 15, QStringLiteral("Matrix A"), DarkBlue, false, 7);
    label(95, 50, QStringLiteral(" ") + Times + QStringLiteral(" "), Black, true, 10);

    // Matrix B has only two rows, so its arcs span 40 degrees in place of 60.
    DrawCircle(0, 190, 60, 70, Red, 160 * RadiansPerDegree, 200 * RadiansPerDegree);
    for (int r = 0; r < 2; ++r)
        label(130, 43 + 20 * r,
              number(b(r, 0)) + QStringLiteral(" ") + number(b(r, 1)) + QStringLiteral(" ") + number(b(r, 2)), Red,
              false, 7);
    DrawCircle(0, 100, 60, 70, Red, 340 * RadiansPerDegree, 20 * RadiansPerDegree);
    label(130, 15, QStringLiteral("Matrix B"), Red, false, 7);
    label(195, 50, QStringLiteral(" = "), Black, true, 10);

    DrawCircle(0, 290, 58, 60, DarkGreen, 150 * RadiansPerDegree, 210 * RadiansPerDegree);
    // Each entry is row r of A times column c of B: a row 2 3 and a column 4 5 give 2 x 4 + 3 x 5
    // = 23. The largest possible entry is 8 x 8 + 8 x 8 = 128.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            label(250 + 50 * c, 37 + 16 * r, number(a(r, 0) * b(0, c) + a(r, 1) * b(1, c)), DarkGreen, false, 6);
    }
    DrawCircle(0, 320, 58, 60, DarkGreen, 330 * RadiansPerDegree, 30 * RadiansPerDegree);
    // The title shifts right by 2 for each unit of TextSizeIncrease.
    label(whole(260 + 2 * TextSizeIncrease), 15, QStringLiteral("Resultant Matrix "), DarkGreen, false, 7);

    // A product needs as many columns in the first matrix as rows in the
    // second.
    label(20, 260,
          QStringLiteral("The two matrices can be multiplied as the number of columns in A equals the number of rows "
                         "in B."),
          DarkYellow, true);
    label(20, 275, QStringLiteral("The multiplication of matrices is not commutative."), DarkYellow, true);
    label(20, 290,
          QStringLiteral("The result can be determined by following the layout rows and columns in the table."),
          DarkYellow, true);

    CalculationsPage page(*this, 148);
    DrawCircle(0, 70, 48, 60, Blue, 150 * RadiansPerDegree, 210 * RadiansPerDegree);
    constexpr int PageX[] = {40, 140, 240};
    // Writes out the two products behind each resultant entry, in the same row and column order as
    // the matrix above, leaving the sums themselves to that matrix.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            calcText(PageX[c], 27 + 16 * r,
                     number(a(r, 0)) + QStringLiteral(" ") + Times + QStringLiteral(" ") + number(b(0, c))
                         + QStringLiteral(" + ") + number(a(r, 1)) + QStringLiteral(" ") + Times + QStringLiteral(" ")
                         + number(b(1, c)));
    }
    DrawCircle(0, 270, 48, 60, Blue, 330 * RadiansPerDegree, 30 * RadiansPerDegree);
    calcText(40, 100, QStringLiteral("Showing how the resulting matrix figures are calculated."));
}
