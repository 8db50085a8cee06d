#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"

#include <ostream>

// Worked lines at typed values and after actions: money worked from the
// typed decimal in whole pennies and rounded once, a formula bracketed as it
// is worked, and a quotient that has no value said so.

namespace {

struct MathsWorkedCase {
    const char* window;
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    QList<int> pressed;                 // action buttons pressed after the entries
    QStringList drawn;                  // parts of the drawing's texts joined by " | "
    QStringList absent = {};            // parts the drawing may not show
};

void PrintTo(const MathsWorkedCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic;
    for (const auto& [button, typed] : c.entries)
        *out << " button " << button << " " << typed.toStdString();
}

class MathsWorkedTest : public TopicWindowFixture<TopicForm>, public ::testing::WithParamInterface<MathsWorkedCase> {
protected:
    MathsWorkedTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(MathsWorkedTest, ShowsTheTrueValue)
{
    const MathsWorkedCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterValue(window, button, typed)) << button;
    for (int action : c.pressed)
        ASSERT_TRUE(pressActionButton(window, action)) << action;
    const QString drawing = picture().join(QStringLiteral(" | "));
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.toStdString();
    for (const QString& text : c.absent)
        EXPECT_FALSE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.toStdString();
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MathsWorkedTest,
    ::testing::Values(
        // 15% of 200.30 is 30.045: the end value rounds from 170.255 to
        // 170.26, and the year's depreciation, like the total, is the
        // printed values apart, 30.04, as a student subtracting them gets
        // it (its own rounding to 30.05 left the row a penny short of
        // £170.26).
        MathsWorkedCase{"Percentages", 7, {{0, "200.30"}, {1, "15"}, {2, "1"}}, {},
                        {"Depreciation year. 1.  =  \u00A330.04", "\u00A3170.26 = \u00A330.04"},
                        {"Depreciation year. 1.  =  \u00A330.05"}},
        // A depreciation above 100% leaves a debt, written with its minus
        // sign before the pound sign; the total works its subtraction out.
        MathsWorkedCase{"Percentages", 7, {{1, "250"}}, {},
                        {"Value year. 2.          -\u00A31500", "Depreciation year. 2.  =  -\u00A33750",
                         "Value end of year  5. = \u00A31000 - (-\u00A37593.75) = \u00A38593.75"},
                        {"\u00A3(-"}},
        // The lower band's tax is worked from the typed band in pennies.
        MathsWorkedCase{"PersonalFinance", 5, {{2, "15"}, {3, "200.30"}}, {}, {"\u00D7 lower tax rate = \u00A330.05"},
                        {"= \u00A330.04"}},
        // The subtraction is bracketed as it is worked.
        MathsWorkedCase{"NumberSystems", 11, {{0, "100"}}, {}, {"\u00B0C = (\u00B0F - 32) \u00D7"},
                        {"\u00B0C = \u00B0F - 32"}},
        // Half of 50 - 48.1 from the decimals typed, not the singles' 0.9500008.
        MathsWorkedCase{"CircleAngles", 10, {{1, "48.1"}}, {}, {"=  0.95\u00B0"}, {"0.9500008"}},
        // The percentage increase from the measurements as typed, in full:
        // 999.8995 / 0.1005, not the printed difference 999.9 (994925.37%)
        // nor a single's 994925.40.
        MathsWorkedCase{"Percentages", 2, {{0, "0.1005"}, {1, "1000"}}, {}, {"999.8995", "= 994924.88%"},
                        {"994925.40", "994925.37"}},
        // No throws since the reset: 0 / 0 has no value.
        MathsWorkedCase{"DataAnalysis", 5, {}, {0, 1}, {"Throws =  0", "Success =  0", " = undefined"}}));

} // namespace
