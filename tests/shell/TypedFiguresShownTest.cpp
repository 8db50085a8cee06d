// Every figure typed, shown: the text of a value label after an entry (in
// the label's own format, where the value in use is the number typed) and
// the value-entry window's formatted value of a number in exponent form.

#include "InputFormTestSupport.h"

#include "library/NumberFormat.h"
#include "library/UnitFormat.h"
#include "shell/ValueButtons.h"

namespace {

using TypedFiguresShownTest = InputFormFixture;

TEST_F(TypedFiguresShownTest, ALabelShowsEveryFigureTypedWhereItHoldsTheNumberTyped)
{
    struct Case {
        const char* kind;
        const char* typed;      // in the value-entry window
        double value;           // the value in use, as the window holds it
        void (*format)(double, QString&);
        TypedFigures figures;
        LabelValue shown;
        const char* label;
    };
    const Case cases[] = {
        // Every figure typed, units and prefixes kept (the format alone
        // gives 1.01V, 2.66R, 1.23M).
        {"Voltage.", "1.005", 1.005, FormatVoltage, TypedFigures::All, LabelValue::Entered, "1.005V"},
        {"Resistance.", "1234567.89", 1234567.89, FormatResistance, TypedFigures::All, LabelValue::Entered,
         "1.23456789M"},
        {"Resistance.", "4.7", 4.7, FormatResistance, TypedFigures::All, LabelValue::Entered, "4.70R"},
        // Taken as its size; held in farads from microfarads typed.
        {"Resistance.", "-2.655", 2.655, FormatResistance, TypedFigures::All, LabelValue::Entered, "2.655R"},
        {"Capacitance.", "4.7125", 4.7125e-6, FormatCapacitance, TypedFigures::All, LabelValue::Entered,
         "4.7125\u00B5F"},
        // Seconds shown in minutes: 100 s is 1.6666... minutes, which no
        // number of figures shows as typed, so the seconds typed; 100.5 s
        // goes into minutes evenly.
        {"Time.", "100", 100, FormatTime, TypedFigures::All, LabelValue::Entered, "100s"},
        {"Time.", "100.5", 100.5, FormatTime, TypedFigures::All, LabelValue::Entered, "1.675mins"},
        // A value the window put in place of the one typed: its format's own.
        {"Voltage.", "3.1416", 3.14159265, FormatVoltage, TypedFigures::All, LabelValue::Entered, "3.14V"},
        // A value kept, the entry refused: every figure it holds.
        {"Voltage.", "1234567890123456", 2.655, FormatVoltage, TypedFigures::All, LabelValue::Kept, "2.655V"},
        // Money worked in whole pennies shows them.
        {"Money.", "2.655", 2.655, FormatCurrency, TypedFigures::Shown, LabelValue::Entered, "\u00A32.66"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InputForm* form = open(QString::fromLatin1(c.kind));
        ASSERT_NE(form, nullptr);
        form->typeText(QString::fromLatin1(c.typed));
        EXPECT_EQ(enteredLabelText(c.value, c.format, c.figures, c.shown), QString::fromUtf8(c.label));
        form->pressCancel();
        deliverDeferredDeletes();
    }
}

// An exponent-form number previews in the scientific pattern with every
// figure typed, two decimals at the least.
TEST_F(TypedFiguresShownTest, AnExponentNumberPreviewsWithEveryFigureTyped)
{
    const struct {
        const char* typed;
        const char* preview;
    } cases[] = {{"2.555E3", "2.555E+03"},   {"2E3", "2.00E+03"},        {"-1.23456E-7", "-1.23456E-07"},
                 {"2.5E3", "2.50E+03"},      {"9.999E-12", "9.999E-12"}};
    for (const auto& c : cases) {
        RunningValue value = LeadingNumber(QString::fromLatin1(c.typed));
        const auto preview = formatEnteredValue(QStringLiteral("Exponent No."), value, QString::fromLatin1(c.typed), {});
        ASSERT_TRUE(preview.has_value()) << c.typed;
        EXPECT_EQ(*preview, QString::fromLatin1(c.preview)) << c.typed;
    }
}

} // namespace
