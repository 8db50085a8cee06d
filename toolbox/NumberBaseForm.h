#pragma once

#include "library/NumberBase.h"
#include "toolbox/OptionTable.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

// What the number-base calculators share: the digit table they fill when
// they load, their code tables, and the widths of their binary rows.
namespace numberbase {

// A heading over a column of a code table.
struct Heading {
    int16_t x;
    const char* text;
    int32_t colour;
};

// One column pair of a code table: the values first..last, one per row from
// the top row down, each as its decimal number and as its code.  A number
// x with numberEnds set is where the number ends (right aligned), else
// where it starts.
struct CodeColumn {
    int first, last;
    int16_t numberX;
    bool numberEnds;
    int16_t codeX;
    int32_t numberColour, codeColour;
};

// What a code table shows beside each number: the four binary digits of
// the value (printed with the barred-text printer) or its digit in base 16
// (also base 8 for 0 to 7).
enum class Code { FourBits, Digit };

// Draws a code table, not bold, size code 8.  Rows stand 175 twips apart
// from firstRowTwips down; the headings stand at headingY.
void drawCodeTable(std::initializer_list<Heading> headings, int16_t headingY, int firstRowTwips,
                   std::initializer_list<CodeColumn> columns, Code code);

// The row width of binary digit strings that hold every magnitude given up
// to 255 in 8 digits, else in 16.
int16_t binaryWidth(std::initializer_list<double> magnitudes);

// The plain decimal text of a stored number, as the binary helpers read it.
QString decimalText(double value);

// The rounded display of a converted number, worked in double precision:
// from 1 up two decimals, none for a whole number (43555.94, 255), so that a
// large number keeps the digits of its fraction; below 1 the library's
// rounded display (0.25, 0.062).
QString decimalResultText(double value);

} // namespace numberbase

// A number-base calculator: fills HexDigitTable as it loads, before its
// first option is set up.
template <class Window>
class NumberBaseForm : public OptionTableForm<Window> {
public:
    using OptionTableForm<Window>::OptionTableForm;

protected:
    void onLoad() override
    {
        FillHexDigitTable();
        OptionTableForm<Window>::onLoad();
    }
};
