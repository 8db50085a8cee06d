/*
 * Tests the resistor colour code window, where values come from colour lists, one per band,
 * instead of typed entries. Picking colours updates four results: the resistance, the tolerance
 * and the nearest E12 and E24 values. Choosing four or five bands refills the lists and resets the
 * colours, so a test picks its colours after the option. The output format applies to the
 * resistance alone and outlives a change of option.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_ResistorColourCodes.h"

namespace {

class TB_ResistorColourCodesTest : public DcCalculatorFixture<TB_ResistorColourCodes> {
protected:
    TB_ResistorColourCodesTest() : DcCalculatorFixture("TB_ResistorColourCodes") {}

    // Bands are counted from 1, as the window numbers its lists.
    ComboBox* band(int n) const { return window->Combo1(n); }
    // Picks the bands' colours by name, first band first.
    void pick(const QStringList& colours)
    {
        for (int n = 1; n <= colours.size(); ++n) {
            // Looked up by name because the position depends on the band: the multiplier and
            // tolerance lists hold other colours than the digit lists.
            const int position = band(n)->findText(colours[n - 1]);
            // A fatal check inside a helper ends only the helper. The calling test goes on and
            // then fails again on its results.
            ASSERT_GE(position, 0) << colours[n - 1].toStdString();
            band(n)->setListIndex(position);
        }
    }
    QStringList shownBands() const
    {
        QStringList shown;
        // Reads the hidden fifth list as well, so a four band window gives an empty last text.
        for (int n = 1; n <= 5; ++n)
            shown << band(n)->text();
        return shown;
    }
    // Resistance, tolerance, E12 and E24 values.
    QStringList results() const { return {result(0), result(1), result(2), result(3)}; }
};

TEST_F(TB_ResistorColourCodesTest, OpensOnFourBandsAllBlackAndBrown)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Resistor Colour Codes."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Four Band Resistor Colour Codes."));
    EXPECT_EQ(window->SSFrame1->caption(), QStringLiteral("Component Type."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Coloured Bands."));
    EXPECT_EQ(window->Label3(0)->caption(), QStringLiteral("Four-Band Resistor"));
    EXPECT_EQ(shownBands(), (QStringList{"Black", "Black", "Black", "Brown", ""}));
    EXPECT_FALSE(band(5)->isVisibleTo(window));
    EXPECT_FALSE(window->Label1(5)->isVisibleTo(window));
    EXPECT_EQ(band(3)->listCount(), 8); // Black to Blue and Gold
    EXPECT_EQ(resultName(0), QStringLiteral("Four Band Resistor Value."));
    // Black, Black, Black is zero ohms, which has no preferred value, so both series stay blank.
    // Brown as the last band means 1%.
    EXPECT_EQ(results(), (QStringList{"0R", "1%", "", ""}));
    EXPECT_EQ(resultName(2), QStringLiteral("Preferred value E12 Series. "));
    // No value buttons exist here; the colour lists are the only input.
    EXPECT_EQ(window->findChildren<CommandButton*>(QStringLiteral("SelectButton")).size(), 0);
    EXPECT_TRUE(window->Label2->caption().startsWith(QStringLiteral("First two bands = numerical values")));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("Orange, White, Yellow  = 390kOhms"));
}

TEST_F(TB_ResistorColourCodesTest, ColourKeyShowsTheValues)
{
    open();
    const QStringList texts = pictureTexts(window);
    EXPECT_EQ(texts.mid(0, 2), (QStringList{"Colour Values.", "Tolerance"}));
    // Two headings, then a colour name and a value text for each of ten digits and four
    // tolerances.
    EXPECT_EQ(texts.size(), 2 + 2 * 14);
    for (const char* shown : {"Black", "White", "= 9", "Silver", "= 10%", "Gold", "= 5%", "= 1%"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(shown))) << shown;
    // The swatches: Orange at the fourth row of the first column; the
    // tolerance column from Brown (1 %, the lists' first tolerance) down to
    // Silver.
    EXPECT_EQ(window->Picture1->point({15, 58}), QColor(190, 140, 0));
    EXPECT_EQ(window->Picture1->point({249, 19}), QColor(126, 64, 56));
    EXPECT_EQ(window->Picture1->point({249, 32}), QColor(255, 0, 0));
    EXPECT_EQ(window->Picture1->point({249, 45}), QColor(215, 90, 0));
    EXPECT_EQ(window->Picture1->point({249, 59}), QColor(221, 219, 219));
}

TEST_F(TB_ResistorColourCodesTest, ReadsTheBands)
{
    // The option is 0 for four bands and 1 for five; the colours run from the first band and must
    // name every band of that option.
    struct Case {
        int option;
        QStringList colours;
        QStringList results; // resistance, tolerance, E12, E24
    };
    const Case cases[] = {
        {0, {"Orange", "White", "Yellow", "Gold"}, {"390k", "5%", "390k", "390k"}},
        // 11 ohms lies midway between 10 and 12: the E12 value is the lower.
        {0, {"Brown", "Brown", "Black", "Silver"}, {"11R", "10%", "10R", "11R"}},
        {0, {"Brown", "Black", "Gold", "Red"}, {"1R", "2%", "1R", "1R"}},
        // Below 1 ohm and above 10 Mohm each decade has its preferred values.
        {0, {"Black", "Green", "Gold", "Brown"}, {"0.50R", "1%", "0.47R", "0.51R"}},
        {0, {"Grey", "Grey", "Blue", "Brown"}, {"88M", "1%", "82M", "91M"}},
        {0, {"Grey", "Red", "Green", "Brown"}, {"8.20M", "1%", "8.20M", "8.20M"}},
        {1, {"Yellow", "Violet", "Black", "Red", "Gold"}, {"47k", "5%", "47k", "47k"}},
        {1, {"White", "White", "White", "Blue", "Brown"}, {"999M", "1%", "1G", "1G"}},
        {1, {"Black", "Black", "Brown", "Silver", "Brown"}, {"0.01R", "1%", "0.01R", "0.01R"}},
        {1, {"Black", "Violet", "Blue", "Silver", "Brown"}, {"0.76R", "1%", "0.82R", "0.75R"}},
        {1, {"Brown", "Black", "Black", "Silver", "Silver"}, {"1R", "10%", "1R", "1R"}},
        {1, {"Red", "Black", "Black", "Black", "Red"}, {"200R", "2%", "180R", "200R"}},
    };
    // Digits times multiplier: Orange, White, Yellow is 39 × 10^4 = 390k, and Gold as multiplier
    // is 0.1, so Brown, Black, Gold is 1R. With five bands there are three digits: Black, Violet,
    // Blue, Silver is 076 × 0.01 = 0.76R, nearer to 0.82 than to 0.68 in E12. A tie goes to the
    // lower value, so 200R gives 180R rather than 220R.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours.join(u',').toStdString());
        // Clicked only when the option changes. Otherwise the previous case's colours remain,
        // which does no harm as pick() sets every band.
        if (window->SelectedOption != c.option)
            window->SelectOption(c.option)->click();
        pick(c.colours);
        EXPECT_EQ(results(), c.results);
    }
}

TEST_F(TB_ResistorColourCodesTest, FiveBandsBringTheFifthList)
{
    open();
    pick({"Orange", "White", "Yellow", "Gold"});
    window->SelectOption(1)->click();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Five Band Resistor Colour Codes."));
    EXPECT_TRUE(band(5)->isVisibleTo(window));
    EXPECT_TRUE(window->Label1(5)->isVisibleTo(window));
    // The colours picked above are gone. The fourth band is now a multiplier starting at Black,
    // and the tolerance has moved to the fifth.
    EXPECT_EQ(shownBands(), (QStringList{"Black", "Black", "Black", "Black", "Brown"}));
    EXPECT_EQ(band(4)->listCount(), 9); // Black to Blue, Gold and Silver
    EXPECT_EQ(resultName(0), QStringLiteral("Five Band Resistor Value."));
    EXPECT_EQ(results(), (QStringList{"0R", "1%", "", ""}));
    EXPECT_TRUE(window->Label2->caption().startsWith(QStringLiteral("Bands 1 to 3 = numerical values")));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("Yellow, Violet, Black, Red  = 47kOhms"));

    window->SelectOption(0)->click();
    EXPECT_FALSE(band(5)->isVisibleTo(window));
    // The hidden list is emptied too, which returns the fifth band to its state on opening.
    EXPECT_EQ(band(5)->listCount(), 0);
}

TEST_F(TB_ResistorColourCodesTest, FormatToggleChangesOnlyTheResistance)
{
    open();
    pick({"Orange", "White", "Yellow", "Gold"});
    window->formatting->click();
    // Only the first text changes; the tolerance and the preferred values have one format.
    EXPECT_EQ(results(), (QStringList{"390000ohms", "5%", "390k", "390k"}));
    // Choosing an option keeps the output format.
    window->SelectOption(1)->click();
    // The mode is shared state outside the window's controls, and -1 selects the plain format. It
    // must survive the option change.
    EXPECT_EQ(NumberFormatMode, -1);
    pick({"Yellow", "Violet", "Black", "Red", "Gold"});
    EXPECT_EQ(result(0), QStringLiteral("47000ohms"));
    window->formatting->click();
    EXPECT_EQ(results(), (QStringList{"47k", "5%", "47k", "47k"}));
}

TEST_F(TB_ResistorColourCodesTest, PreferredValueTexts)
{
    open();
    struct Case {
        double ohms;
        const char* text;
    };
    // Each value is scaled to its prefix with two decimals, dropped for whole numbers: 4700
    // becomes 4.70k, 390000 becomes 390k. A negative value is shown as its size.
    const Case cases[] = {{10, "10R"}, {4700, "4.70k"}, {390000, "390k"}, {1e6, "1M"}, {2.2e9, "2.20G"},
                          {-470, "470R"}, {3.3e12, "3.30T"}};
    for (const Case& c : cases) {
        QString text;
        window->OutputR1(c.ohms, text);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.ohms;
    }
    NumberFormatMode = -1; // the preferred values ignore the output format
    QString text = QStringLiteral("kept");
    // Overwrites "kept" and so sets the text that the next call must leave alone.
    window->OutputR1(4700, text);
    EXPECT_EQ(text, QStringLiteral("4.70k"));
    window->OutputR1(1e300, text);
    EXPECT_EQ(text, QStringLiteral("4.70k")); // beyond the single range: left alone
}

TEST_F(TB_ResistorColourCodesTest, EveryBandChoiceRecalculatesQuickly)
{
    open();
    EXPECT_LT(bestMilliseconds([&] { band(1)->setListIndex(4); }), timeLimit(5.0));
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(1); }), timeLimit(5.0));
    // The option call above has just reset the bands, so this looks at the five band starting
    // state.
    expectNoBrokenNumbers();
}

} // namespace
