#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"

#include <QRegularExpression>
#include <ostream>

// A worked line prints the pi it is worked with, so that a calculator given
// the printed factors gives the printed result: "pi" where the window works
// with pi in full (2 x 3.142 x 1000 x 1E-06 under 1 gives 159.13, not the
// 159.15 printed), 3.14 only where the window itself works with 2 x 3.14.

namespace {

struct WorkedPiCase {
    const char* window;
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    QString workedLine;                 // part of the page's texts that names the pi
    bool roundedPi = false;             // the window works with 2 x 3.14
    bool pressAction = false;           // the action button pressed before the entries
};

void PrintTo(const WorkedPiCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic;
    for (const auto& [button, typed] : c.entries)
        *out << " button " << button << " " << typed.toStdString();
}

class WorkedPiTest : public TopicWindowFixture<TopicForm>, public ::testing::WithParamInterface<WorkedPiCase> {
protected:
    WorkedPiTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(WorkedPiTest, WorkedLinesPrintThePiTheyAreWorkedWith)
{
    const WorkedPiCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    if (c.pressAction)
        ASSERT_TRUE(pressActionButton(window, 0));
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterValue(window, button, typed)) << button;
    const QString page = calculations().join(QStringLiteral(" | "));
    EXPECT_TRUE(page.contains(c.workedLine)) << c.workedLine.toStdString() << "\n in " << page.toStdString();
    // 3.14 or 3.142 printed as a number, not as the start of 3.1416 or 314.
    static const QRegularExpression roundedPi(QStringLiteral("(^|[^\\d.])3\\.142?(?![\\d])"));
    EXPECT_EQ(page.contains(roundedPi), c.roundedPi) << page.toStdString();
}

const QString Times = QStringLiteral(" \u00D7 ");

INSTANTIATE_TEST_SUITE_P(
    Windows, WorkedPiTest,
    ::testing::Values(
        WorkedPiCase{"Inductors", 0, {}, "XL = 2" + Times + "pi" + Times + "10000" + Times + "0.25 = 15.71k"},
        WorkedPiCase{"Inductors", 0, {{0, "1"}}, "XL = 2" + Times + "pi" + Times + "10000" + Times + "1 = 62.83k"},
        WorkedPiCase{"Capacitors", 0, {}, "2" + Times + "pi" + Times + "1000" + Times + "1E-06 | = 159.15R"},
        WorkedPiCase{"ComplexNumbers", 6, {}, "2" + Times + "pi" + Times + "12" + Times + "0.00035 | = 37.89"},
        WorkedPiCase{"ComplexNumbers", 7, {}, "5.40 | 2" + Times + "pi" + Times + "12 | = 0.07162 = 71.62mH"},
        WorkedPiCase{"ComplexNumbers", 7, {{3, "-5.4"}}, "2" + Times + "pi" + Times + "12" + Times},
        WorkedPiCase{"Impedance", 0, {}, "w = 2" + Times + "pi" + Times + "50 = 314.16"},
        WorkedPiCase{"Impedance", 1, {}, "w = 2" + Times + "pi" + Times + "50 = 314.16"},
        WorkedPiCase{"ComponentTesting", 1, {}, "2 \u00D7 pi \u00D7 1000 \u00D7 "},
        WorkedPiCase{"Oscillators", 1, {}, "2" + Times + "pi"},
        WorkedPiCase{"Oscillators", 2, {}, "2" + Times + "pi" + Times + "2500" + Times + "1E-07"},
        WorkedPiCase{"Oscillators", 3, {}, "2" + Times + "pi" + Times + "2500" + Times + "1E-07 | = 636.62Hz"},
        // The Wien network driven off resonance; Xc carries the figures
        // the impedances' rows need.
        WorkedPiCase{.window = "Oscillators",
                     .subTopic = 3,
                     .entries = {{1, "1000"}},
                     .workedLine = "2" + Times + "pi" + Times + "1000" + Times + "1E-07 | = 1.59155k",
                     .pressAction = true},
        WorkedPiCase{"Impedance", 2, {}, "w = 2" + Times + "pi" + Times + "50 = 314.16 |"},
        WorkedPiCase{"TransistorTheory", 7, {}, "w = 2 \u00D7 pi \u00D7 3000 = 18849.56"}));

} // namespace
