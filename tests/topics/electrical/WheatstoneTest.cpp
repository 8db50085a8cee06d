#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "topics/electrical/Wheatstone.h"

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString NegativeNote = QStringLiteral("Negative sense current indicates opposite imbalance.");

class WheatstoneTest : public TopicWindowFixture<Wheatstone> {
protected:
    WheatstoneTest() : TopicWindowFixture(QStringLiteral("Wheatstone")) {}
};

TEST_F(WheatstoneTest, OpensWithItsDefaults)
{
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(shownButtonCaptions(), (QStringList{"Vcc", "R1 and R2", "R3", "Variable R4", "R5"}));
    EXPECT_EQ(shownLabelCaptions(), (QStringList{"10V", "1k", "1.50k", "2.50k", "5k"}));
    EXPECT_EQ(window->caption(), QStringLiteral("MEASUREMENT:   Wheatstone Bridge."));
    EXPECT_EQ(ToolbarFlag4, -1);
    EXPECT_EQ(ToolbarFlag5, 0);
    for (const char* text : {"Vcc = 10V", "Va = 5V", "Vb = 6.25V", "Sense Current = -250\u00B5A", "R3 = 2500 \u00D7"})
        EXPECT_TRUE(picture().contains(QString::fromUtf8(text))) << text;
    const QStringList page = calculations();
    EXPECT_TRUE(page.contains(Times + " 1000 = 5 = 5V")) << page.join(u'|').toStdString();
    EXPECT_TRUE(page.contains(Times + " 2500 = 6.25 = 6.25V"));
    EXPECT_TRUE(page.contains("= (-0.00025) = -250\u00B5A"));
    EXPECT_EQ(page.last(), NegativeNote);
}

class WheatstoneEntryTest : public WheatstoneTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(WheatstoneEntryTest, ShowsTheEnteredValue)
{
    checkEntry(GetParam());
    EXPECT_EQ(calculations().contains(NegativeNote), window->SenseCurrent < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, WheatstoneEntryTest,
    ::testing::Values(
        // Balanced: no sense current.
        EntryCase{0, 2, "2500", "2.50k", {}, {"Va = 5V", "Vb = 5V", "Sense Current = 0A"}},
        // R3 above R4: the current turns round.
        EntryCase{0, 2, "3000", "3k", {}, {"Vb = 4.55V", "Sense Current = 90.91\u00B5A"}},
        // R1 and R2 change together: Va stays at half the supply.
        EntryCase{0, 1, "2000", "2k", {"2000 + 2000"}, {"Va = 5V", "Sense Current = -250\u00B5A", "2000"}},
        EntryCase{0, 0, "0", "1V", {}, {"Vcc = 1V"}, "Input changed.: "},
        // Typed mixes: the junction voltages go into the sense current with
        // the figures its true value needs.
        EntryCase{0, 0, "0.22", "220mV", {"0.11 - 0.1375", "= (-5.5E-06) = -5.50\u00B5A"}, {}, {}, -1, {{1, "1"}}},
        EntryCase{0, 0, "3", "3V", {"1.50 - 1.875", "= (-7.5E-05) = -75\u00B5A"}, {}, {}, -1, {{1, "180"}}},
        // A junction voltage the sense current needs more figures of is
        // restated with them on its own row: one number on the page.
        EntryCase{0, 0, "0.5", "500mV", {Times + " 2500 = 0.4998001 = 499.80mV", "0.25 - 0.4998001"}, {}, {}, -1, {{2, "1"}}}));

TEST_F(WheatstoneTest, SenseCurrentThroughNoResistanceIsUndefined)
{
    checkTyped(TypedCase{0, {{4, zeroInSingle()}}, {"Sense Current = undefined"}, {"= undefined"}});
}

// The direction arrow lies on R5's body, filled in R5's colour: it is drawn
// white so that it shows, with its head at the end the current flows to.
TEST_F(WheatstoneTest, DirectionArrowStandsOutOnR5)
{
    ASSERT_NE(open(0), nullptr);
    // y in pixels of the scaled drawing, so that a probe lies inside the
    // narrow head, 5 pixels back from its tip (y 93 up, y 115 down).
    const auto colourAt = [&](double x, double y) {
        return window->Picture1->image().pixelColor(window->Picture1->toPixel({x + 60, y}).toPoint());
    };
    const double middle = 104 * 1.28;
    const double upperHead = 93 * 1.28 + 5;
    const double lowerHead = 115 * 1.28 - 5;
    const QColor white(Qt::white);
    // At the defaults Vb is above Va: the head points down.
    EXPECT_EQ(colourAt(268, middle), white);
    EXPECT_EQ(colourAt(270, lowerHead), white);
    EXPECT_NE(colourAt(270, upperHead), white);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("3000")));
    EXPECT_EQ(colourAt(268, middle), white);
    EXPECT_EQ(colourAt(270, upperHead), white);
    EXPECT_NE(colourAt(270, lowerHead), white);
}

TEST_F(WheatstoneTest, ReopeningRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("100")));
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(shownLabelCaptions(), (QStringList{"10V", "1k", "1.50k", "2.50k", "5k"}));
}

// R2's and R3's values stay clear of the right-hand wire at any typed value.
TEST_F(WheatstoneTest, ResistorValuesStayClearOfTheSupplyWire)
{
    FitRecording recording;
    for (const auto& [button, typed] : QList<QPair<int, QString>>{{2, "18400"}, {2, "71.5"}, {1, "300000"}, {2, "100.1"}}) {
        SCOPED_TRACE(typed.toStdString());
        ASSERT_NE(open(0), nullptr);
        ASSERT_TRUE(enterValue(window, button, typed));
        EXPECT_EQ(shownFitFindings(window, QStringLiteral("Wheatstone"), 0), QStringList());
    }
}

} // namespace
