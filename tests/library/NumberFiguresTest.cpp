#include "library/DrawingState.h"
#include "library/FlowchartSymbols.h"
#include "library/MatrixDrawing.h"
#include "library/Primitives.h"
#include "support/PictureFixture.h"

#include <cmath>

class NumberFiguresTest : public PictureFixture {
protected:
    // The x of the first printed text that equals `text`; -1 when none does.
    double xOf(const QString& text) const
    {
        for (const auto& entry : picture->textLog()) {
            if (entry.text == text)
                return entry.x;
        }
        return -1;
    }

    QVector<ShapeLogEntry> circles() const
    {
        QVector<ShapeLogEntry> result;
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Circle)
                result.append(s);
        return result;
    }
};

// Elements stand in columns 30 apart; a negative one 5 units further left so
// that its minus sign stands out, and 0 counts as not negative.
TEST_F(NumberFiguresTest, MatrixColumnsSetNegativeElementsOut)
{
    const Matrix3 m = {{{-3, 0, 7}, {1, -12, 5}, {8, 8, -1}}};
    DrawMatrix(100, 100, m, Red);
    EXPECT_EQ(printedTexts(),
              QStringList({"-3", "0", "7", "1", "-12", "5", "8", "8", "-1"}));
    EXPECT_DOUBLE_EQ(xOf(QStringLiteral("-3")), 105);
    EXPECT_DOUBLE_EQ(xOf(QStringLiteral("0")), 140);
    EXPECT_DOUBLE_EQ(xOf(QStringLiteral("7")), 170);
    EXPECT_DOUBLE_EQ(xOf(QStringLiteral("-12")), 135);
    // The two brackets: arcs of radius 70 either side.
    const auto arcs = circles();
    ASSERT_EQ(arcs.size(), 2);
    EXPECT_DOUBLE_EQ(arcs[0].from.x(), 150);
    EXPECT_DOUBLE_EQ(arcs[1].from.x(), 135);
    EXPECT_DOUBLE_EQ(arcs[0].radius, 70);
}

// Every symbol lays its pale ground first and prints its caption; the
// display ignores its second text and names the temperature.
TEST_F(NumberFiguresTest, FlowchartSymbolsCarryTheirTextsAndCaptions)
{
    struct Case {
        FlowchartSymbol kind;
        QStringList texts;
    };
    for (const Case& c : {Case{FlowchartSymbol::InputOutput, {"Input", "Temp.", "Input"}},
                          Case{FlowchartSymbol::ComputerProcess, {"Input", "Temp.", "Process"}},
                          Case{FlowchartSymbol::Decision, {"Input", "Temp.", "Decision"}},
                          Case{FlowchartSymbol::VisualDisplay, {"Output", "Temp.", "Input"}}}) {
        picture->cls();
        DrawFlowchartSymbol(240, 100, c.kind, QStringLiteral("Input"), QStringLiteral("Temp."), DarkRed);
        EXPECT_EQ(printedTexts(), c.texts);
        ASSERT_FALSE(shapes().isEmpty());
        EXPECT_EQ(shapes().first().kind, ShapeLogEntry::FilledBox);
        EXPECT_EQ(shapes().first().colour, colourFromCode(flowchartFill()));
    }
}

// A long reading goes a size smaller inside the display.
TEST_F(NumberFiguresTest, TheDisplayFitsALongReading)
{
    DrawFlowchartSymbol(240, 100, FlowchartSymbol::VisualDisplay, QStringLiteral("11.67\u00B0C"), QString(), Blue);
    DrawFlowchartSymbol(240, 200, FlowchartSymbol::VisualDisplay, QStringLiteral("127.40\u00B0F"), QString(), Blue);
    double shortSize = 0;
    double longSize = 0;
    for (const auto& entry : picture->textLog()) {
        if (entry.text.startsWith(u'1'))
            (entry.text.startsWith(QStringLiteral("11")) ? shortSize : longSize) = entry.pointSize;
    }
    EXPECT_EQ(shortSize, 9);
    EXPECT_EQ(longSize, 8);
}
