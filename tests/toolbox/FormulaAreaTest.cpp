#include "DcCalculatorFixture.h"

#include "toolbox/TB_OhmsLaw.h"
#include "toolbox/TB_PrefRvalues.h"

#include <QPalette>

// The calculators' drawing areas as a user sees them beside the window:
// the window's own colour, and texts at the size the calculator sets
// whatever zoom step the topic windows have.

class PrefRvaluesAreaTest : public DcCalculatorFixture<TB_PrefRvalues> {
protected:
    PrefRvaluesAreaTest() : DcCalculatorFixture("TB_PrefRvalues") {}
};

// The labels are 8 point and the values 8 point, or 7 where our font runs
// the widest value into the next column; the zoom step changes neither.
TEST_F(PrefRvaluesAreaTest, TableIsEightPointAtEveryZoomStep)
{
    constexpr double FirstValueColumn = 1000; // twips
    QList<double> sizesAtStepZero;
    for (double step : {0.0, 2.0, 3.0}) {
        SCOPED_TRACE(step);
        TextSizeIncrease = step;
        ASSERT_NE(open(), nullptr);
        window->SelectOption(1)->click();
        window->SelectOption(0)->click();
        ASSERT_FALSE(window->Picture1->textLog().isEmpty());
        QList<double> sizes;
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            sizes << text.pointSize;
            if (text.x < FirstValueColumn)
                EXPECT_EQ(text.pointSize, 8.0) << text.text.toStdString();
            else
                EXPECT_TRUE(text.pointSize == 8.0 || text.pointSize == 7.0) << text.text.toStdString();
        }
        if (step == 0.0)
            sizesAtStepZero = sizes;
        EXPECT_EQ(sizes, sizesAtStepZero);
        EXPECT_EQ(TextSizeIncrease, step) << "the zoom step is given back";
        registry().unload(QStringLiteral("TB_PrefRvalues"));
        processEvents();
    }
}

class OhmsLawAreaTest : public DcCalculatorFixture<TB_OhmsLaw> {
protected:
    OhmsLawAreaTest() : DcCalculatorFixture("TB_OhmsLaw") {}
};

TEST_F(OhmsLawAreaTest, FormulaAreaHasTheWindowsColour)
{
    ASSERT_NE(open(), nullptr);
    const QColor window = this->window->palette().color(QPalette::Window);
    EXPECT_EQ(this->window->Picture1->backColour(), window);
    // The set-up's box in the button-face colour covers the corner.
    EXPECT_EQ(this->window->Picture1->image().pixelColor(2, 2), window);
}
