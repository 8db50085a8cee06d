#include "support/FiguresFit.h"

#include "topics/maths/CircleAngles.h"
#include "topics/maths/CurvesAngleConversion.h"
#include "topics/maths/DataAnalysis.h"
#include "topics/maths/Fractions.h"
#include "topics/maths/Graphing.h"
#include "topics/maths/NumberSystems.h"
#include "topics/maths/Percentages.h"
#include "topics/maths/Ratio.h"
#include "topics/maths/SlopeTranslation.h"
#include "topics/maths/TriangleRatios.h"
#include "topics/maths/Vectors.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The sine's drawn peak is capped: at 0 degrees, where the marked
// amplitude is nothing, the curve stays in the picture, under the "+y"
// label and clear of the notes below it.
class SineFit : public FiguresFit<CurvesAngleConversion> {
protected:
    SineFit() : FiguresFit(QStringLiteral("CurvesAngleConversion")) {}
};

TEST_F(SineFit, AtEveryAngle)
{
    checkFitsAtEach(0, 1, {"0", "180", "90", "360", "50", "45", "60", "130"});
}

// The cosine falls from its peak through the room right of the y axis at
// any marked angle: its texts stay clear of it.
TEST_F(SineFit, CosineClearOfItsTextsAtEveryAngle)
{
    for (const char* angle : {"73.5", "60", "37", "488", "7000"}) {
        const QStringList found = findingsAfter(2, {{1, QString::fromUtf8(angle)}});
        EXPECT_TRUE(found.isEmpty()) << angle << ": " << found.join(u'\n').toStdString();
    }
}

// Two combined curves cross the axis where their amplitudes and phase put
// them: the angle marks stand where none runs through them.
TEST_F(SineFit, CombinedMarksClearOfTheCurves)
{
    const QList<QPair<int, QString>> cases[] = {
        {{0, "8.796"}, {2, "90"}, {1, "7.1"}}, {{0, "3"}, {2, "80"}, {1, "9"}}, {{0, "10"}, {2, "60"}, {1, "2"}},
        {{0, "0.5"}, {2, "30"}, {1, "10"}},
        // Amplitudes typed with many figures: the values' column prints
        // smaller, inside the picture.
        {{0, "0.0100000000001"}, {2, "30"}, {1, "10"}}, {{0, "1.23456789012345"}, {2, "30.1234567890123"}, {1, "10"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = findingsAfter(1, entries);
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ", " << entries[1].second.toStdString()
                                     << ", " << entries[2].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// The subtraction's bars end in ticks down past the number line: its "0"
// stands where none runs through it.
// A window's fit check with every finding after the entries, one-letter
// texts and overlapping texts too.
template <class Window>
class EveryFindingFit : public FiguresFit<Window> {
protected:
    explicit EveryFindingFit(const QString& name) : FiguresFit<Window>(name), m_windowName(name) {}

    QStringList everyFinding(int subTopic, const typename FiguresFit<Window>::Entries& entries)
    {
        FitRecording recording;
        if (this->open(subTopic) == nullptr)
            return {QStringLiteral("sub-topic does not open")};
        for (const auto& [button, typed] : entries)
            EXPECT_TRUE(this->enterValue(this->window, button, typed)) << typed.toStdString();
        TourStop stop;
        stop.window = this->window;
        stop.windowName = m_windowName;
        stop.subTopic = subTopic;
        QStringList found;
        for (const FitFinding& finding : fitFindings(stop))
            found << describeFinding(finding);
        return found;
    }

    // Entries typed on a sub-topic after which no text may be crossed,
    // overlapped or outside.
    struct ClearCase {
        int subTopic;
        typename FiguresFit<Window>::Entries entries;
    };
    void expectEveryCaseClear(std::initializer_list<ClearCase> cases)
    {
        for (const ClearCase& c : cases) {
            const QStringList found = everyFinding(c.subTopic, c.entries);
            EXPECT_TRUE(found.isEmpty()) << c.subTopic << ": " << c.entries[0].second.toStdString() << ": "
                                         << found.join(u'\n').toStdString();
        }
    }

private:
    QString m_windowName;
};

class SignedBarsFit : public EveryFindingFit<NumberSystems> {
protected:
    SignedBarsFit() : EveryFindingFit(QStringLiteral("NumberSystems")) {}
};

// The sum over the common denominator of long fractions stands clear of
// the examples beside it.
class FractionSumFit : public EveryFindingFit<Fractions> {
protected:
    FractionSumFit() : EveryFindingFit(QStringLiteral("Fractions")) {}
};

TEST_F(FractionSumFit, CommonDenominatorClearOfTheExamples)
{
    const QList<QPair<int, QString>> cases[] = {
        {{0, "0.01"}, {2, "0.01"}, {1, "0.02621"}, {3, "0.03816"}},
        {{1, "9973"}, {3, "9967"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = everyFinding(2, entries);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

// Start and end angles close together keep their names apart.
class CircleNamesFit : public EveryFindingFit<CircleAngles> {
protected:
    CircleNamesFit() : EveryFindingFit(QStringLiteral("CircleAngles")) {}
};

TEST_F(CircleNamesFit, StartAndEndNamesApart)
{
    const QList<QPair<int, QString>> cases[] = {
        {{1, "4000"}, {0, "2.1"}}, {{0, "0.1"}, {1, "500"}}, {{0, "3"}, {1, "6.5"}}, {{1, "46"}}, {{1, "6.1"}, {0, "50"}},
    };
    for (const int subTopic : {10, 11}) {
        for (const auto& entries : cases) {
            const QStringList found = everyFinding(subTopic, entries).filter(QStringLiteral("End angle."));
            EXPECT_TRUE(found.isEmpty()) << subTopic << ": " << entries[0].second.toStdString() << ": "
                                         << found.join(u'\n').toStdString();
        }
    }
}

// The angles' names and symbols stand clear of the chords, radii, marks
// and each other at any angles typed, and a long area stays on the page.
TEST_F(CircleNamesFit, AngleNamesClearAtMixedAngles)
{
    expectEveryCaseClear({
        {10, {{1, "60"}}},   {10, {{0, "10"}}}, {10, {{1, "5"}, {0, "0.1"}}}, {10, {{0, "300"}}},
        {10, {{1, "40"}}},   {11, {{0, "70"}, {1, "250"}}}, {9, {{0, "87.92"}}}, {9, {{0, "10"}}},
        {9, {{0, "13"}}},    {9, {{0, "18"}}},  {1, {{0, "9604"}}},
    });
}

TEST_F(SignedBarsFit, ZeroClearOfTheTicks)
{
    const QList<QPair<int, QString>> cases[] = {
        {{0, "8570"}, {1, "6.082"}}, {{0, "0"}}, {{1, "0"}}, {{1, "-130"}}, {{0, "5"}, {1, "5"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = everyFinding(6, entries).filter(QStringLiteral("\"0\""));
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// The bars' values stand clear of the ticks that come down past their
// rows, and a bar too short to hold its name has it beyond its end.
TEST_F(SignedBarsFit, ValuesAndNamesClearOfTheirLines)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
    } cases[] = {
        {6, {{0, "40"}}},   {6, {{0, "33"}}},          {6, {{1, "10"}}},         {6, {{0, "-7.5"}, {1, "2"}}},
        {6, {{1, "-61"}}},  {5, {{0, "557"}, {1, "0.24"}}}, {5, {{0, "-0.5"}, {1, "830"}}}, {5, {{0, "3"}, {1, "-2.9"}}},
        {5, {{0, "2.6195"}}}, {5, {{0, "-2.6195"}}},
    };
    for (const auto& c : cases) {
        const QStringList found = everyFinding(c.subTopic, c.entries).filter(QStringLiteral("crossed"));
        EXPECT_TRUE(found.isEmpty()) << c.subTopic << ": " << c.entries[0].second.toStdString() << ": "
                                     << found.join(u'\n').toStdString();
    }
}

// A product of 0 is shorter than the numbers multiplied: the sign stands
// left of them all.
TEST_F(SignedBarsFit, MultiplicationSignLeftOfTheNumbers)
{
    const QList<QPair<int, QString>> cases[] = {{{0, "0"}}, {{1, "0"}}, {{0, "0"}, {1, "9999"}}, {{0, "7"}, {1, "0"}}};
    for (const auto& entries : cases) {
        const QStringList found = everyFinding(2, entries).filter(QStringLiteral("overlap"));
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// Terms and a common difference of many figures keep the sequence's
// terms apart and its values inside the picture.
TEST_F(SignedBarsFit, SequenceTermsApartAtLongValues)
{
    const QList<QPair<int, QString>> cases[] = {
        {{1, "0.6"}, {2, "0.1907"}, {0, "-0.0679"}}, {{1, "0.01138"}}, {{0, "-12.345"}, {1, "0.0789"}, {2, "8"}},
        {{0, "99.99"}, {1, "-0.0123"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = everyFinding(10, entries).filter(QRegularExpression(QStringLiteral("overlap|outside")));
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// A right-angled triangle with a long opposite side, or sides of 31
// digits, stays in the picture.
class RatioTriangleFit : public FiguresFit<TriangleRatios> {
protected:
    RatioTriangleFit() : FiguresFit(QStringLiteral("TriangleRatios")) {}
};

TEST_F(RatioTriangleFit, AtTheRangeEnds)
{
    checkFiguresStayIn({{2, {{0, "1"}, {1, "52.5"}}}, {2, {{1, huge()}}}, {3, {{0, "50"}}}, {3, {{0, huge()}}}});
}

// The squares on a long flat triangle's sides stay clear of the sides'
// names, and of the hypotenuse's value above them at every size.
TEST_F(RatioTriangleFit, SquaresClearOfTheNamesAtMixedSides)
{
    const QList<QPair<int, QString>> cases[] = {
        {{0, "10"}, {1, "52"}}, {{0, "14"}, {1, "40"}}, {{0, "8"}, {1, "60"}}, {{0, "50"}, {1, "9"}}, {{0, "30"}, {1, "30"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = findingsAfter(0, entries);
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ", " << entries[1].second.toStdString()
                                     << ": " << found.join(u'\n').toStdString();
    }
    for (const auto& entries : cases) {
        const QStringList found = findingsMaximisedAfter(0, entries);
        EXPECT_TRUE(found.isEmpty()) << "maximised " << entries[0].second.toStdString() << ", "
                                     << entries[1].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// The tangents' angle names stand clear of the figure and of each other at
// any angle, C stays left of the texts beside the figure, and an angle of a
// degree draws its mark, not a whole circle.
class TangentAnglesFit : public EveryFindingFit<TriangleRatios> {
protected:
    TangentAnglesFit() : EveryFindingFit(QStringLiteral("TriangleRatios")) {}
};

TEST_F(TangentAnglesFit, NamesClearAtAnyAngle)
{
    expectEveryCaseClear({
        {7, {{1, "7.67"}}}, {7, {{1, "0.4"}}},  {7, {{1, "3"}}},  {7, {{1, "600"}, {0, "0.7"}}},
        {7, {{1, "44.07"}, {0, "870"}}}, {7, {{1, "50"}}}, {7, {{1, "75"}, {0, "64.8"}}}, {6, {{1, "1"}}},
    });
}

// A part far larger than the others keeps its column under the heading
// and its value inside its column; large sums and rates keep the interest
// table's values clear of each other and of the rounding note.
class RatioColumnsFit : public FiguresFit<Ratio> {
protected:
    RatioColumnsFit() : FiguresFit(QStringLiteral("Ratio")) {}
};

// The check above does not see a column's colour under its name, so the
// columns and names are also read from the drawing: every column's top
// inside the picture and every name's ink inside its column's width.
TEST_F(RatioColumnsFit, AtMixedParts)
{
    const QList<QPair<int, QString>> cases[] = {
        {{1, "900"}, {2, "30"}, {3, "2"}},
        {{0, "5000"}, {1, "1500"}, {2, "60"}, {3, "1"}},
        {{1, "1"}, {2, "1"}, {3, "2000"}},
        {{1, "999999"}, {2, "88888"}, {3, "7"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = findingsAfter(1, entries);
        EXPECT_TRUE(found.isEmpty()) << entries.back().second.toStdString() << ": " << found.join(u'\n').toStdString();
        window->Picture1->setShapeRecording(true);
        window->results();
        QList<QRectF> columns;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::FilledBox && shape.colour != QColor(Qt::black))
                columns << QRectF(shape.from, shape.to).normalized();
        window->Picture1->setShapeRecording(false);
        ASSERT_EQ(columns.size(), 3);
        for (const QRectF& column : columns)
            EXPECT_GE(column.top(), 0) << entries.back().second.toStdString();
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            static const QRegularExpression caption(QStringLiteral("^(\\d+( parts)?|parts)$"));
            if (!caption.match(text.text.trimmed()).hasMatch())
                continue;
            for (const QRectF& column : columns)
                if (text.ink.center().x() > column.left() && text.ink.center().x() < column.right())
                    EXPECT_TRUE(text.ink.left() >= column.left() && text.ink.right() <= column.right())
                        << text.text.toStdString() << " out of its column at " << entries.back().second.toStdString();
        }
    }
}

class InterestTableFit : public FiguresFit<Percentages> {
protected:
    InterestTableFit() : FiguresFit(QStringLiteral("Percentages")) {}
};

// Each year's interest starts right of the longest principal before it,
// and the rounding note stands below the table, clear of its rows.
TEST_F(InterestTableFit, AtLargeSumsAndRates)
{
    const QList<QPair<int, QString>> cases[] = {
        {{0, "888888"}, {1, "4.7"}},
        {{0, "77777"}, {1, "2.5"}, {2, "8"}},
        {{1, "88888"}},
        {{0, "999999"}, {1, "99999"}, {2, "4"}},
        {{0, "99999.99"}, {1, "3.3"}, {2, "8"}},
    };
    for (const auto& entries : cases) {
        // The table's picture; the calculations page has its own long line.
        const QStringList found = findingsAfter(5, entries).filter(QStringLiteral("Picture1"));
        EXPECT_TRUE(found.isEmpty()) << entries.back().second.toStdString() << ": " << found.join(u'\n').toStdString();
        double principalsRight = 0;
        double interestLeft = 1e9;
        double rowsBottom = 0;
        double noteTop = 1e9;
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            if (text.text.startsWith(QStringLiteral("Principal year."))) {
                principalsRight = std::max(principalsRight, text.ink.right());
                rowsBottom = std::max(rowsBottom, text.ink.bottom());
            }
            if (text.text.startsWith(QStringLiteral("interest year."))) {
                interestLeft = std::min(interestLeft, text.ink.left());
                rowsBottom = std::max(rowsBottom, text.ink.bottom());
            }
            if (text.text.contains(QStringLiteral("rounded to the")) || text.text.contains(QStringLiteral("1p more")))
                noteTop = std::min(noteTop, text.ink.top());
        }
        EXPECT_LT(principalsRight, interestLeft) << entries.back().second.toStdString();
        if (noteTop < 1e9)
            EXPECT_GT(noteTop, rowsBottom) << entries.back().second.toStdString();
    }
}

// Reliability factors typed to many figures keep the product's worked row
// on the calculations page.
TEST_F(InterestTableFit, ProductRowOnThePageAtLongFactors)
{
    const QList<QPair<int, QString>> cases[] = {
        {{1, "0.001001"}, {2, "0.001"}, {0, "0.00101"}},
        {{0, "0.0123"}, {1, "0.00457"}, {2, "0.000891"}, {3, "0.0333"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = findingsAfter(8, entries);
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// Points at the ends of the map keep their letters off the map's frame.
class BearingsFit : public FiguresFit<Vectors> {
protected:
    BearingsFit() : FiguresFit(QStringLiteral("Vectors")) {}
};

TEST_F(BearingsFit, LettersClearOfTheFrameAtTheMapsEnds)
{
    const QList<QPair<int, QString>> cases[] = {
        {{0, "240"}, {1, "120"}, {2, "-240"}, {3, "-120"}},
        {{0, "-240"}, {1, "-120"}, {2, "240"}, {3, "120"}},
        {{0, "0"}, {1, "120"}, {2, "240"}, {3, "0"}},
        {{0, "-240"}, {1, "0"}, {2, "0"}, {3, "-120"}},
    };
    for (const auto& entries : cases) {
        EXPECT_TRUE(findingsAfter(0, entries).isEmpty());
        // The points' letters are one letter long: the check above passes
        // over them, so they are read here with every finding.
        TourStop stop;
        stop.window = window;
        stop.windowName = QStringLiteral("Vectors");
        stop.subTopic = 0;
        FitRecording recording;
        window->results();
        const QStringList letters =
            shownFitFindings(stop).filter(QRegularExpression(QStringLiteral("crossed: \"[ABC]\"")));
        EXPECT_TRUE(letters.isEmpty()) << entries[0].second.toStdString() << ", " << entries[1].second.toStdString()
                                       << ": " << letters.join(u'\n').toStdString();
    }
}

// Vectors far apart in length stay within the axes, clear of the direction
// marks, and their names and O stand clear of the lines and arrowheads.
class ParallelogramFit : public FiguresFit<Vectors> {
protected:
    ParallelogramFit() : FiguresFit(QStringLiteral("Vectors")) {}
};

TEST_F(ParallelogramFit, NamesAndMarksClearAtLengthsFarApart)
{
    const QList<QPair<int, QString>> cases[] = {
        {{2, "2500"}},
        {{0, "0.02"}, {1, "250"}, {2, "700"}, {3, "-5"}},
        {{0, "10"}},
        {{0, "4"}, {1, "0.32"}},
        {{1, "3.4"}},
        {{0, "900"}, {1, "-90"}},
        {{0, "40"}, {1, "125"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = findingsAfter(1, entries);
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// A long numerator or denominator keeps the multiplication's colour key
// off its value.
class FractionKeyFit : public FiguresFit<Fractions> {
protected:
    FractionKeyFit() : FiguresFit(QStringLiteral("Fractions")) {}
};

TEST_F(FractionKeyFit, KeyClearOfLongValues)
{
    checkFitsAtEach(4, 0, {"208", "5555", "123456"});
    checkFitsAtEach(4, 1, {"307", "99999"});
}

// A denominator of 0: the message stands clear of the examples beside it,
// and the division's answer under its question clear of the rule below.
TEST_F(FractionKeyFit, ZeroDenominatorTextsClear)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
    } cases[] = {
        {2, {{1, "0"}}}, {2, {{3, "0"}}}, {3, {{3, "0"}}}, {3, {{1, "0"}, {2, "7"}}},
        {5, {{2, "0"}}}, {5, {{3, "0"}}}, {5, {{0, "1234"}, {2, "0"}}},
    };
    for (const auto& c : cases) {
        FitRecording recording;
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(enterValue(window, button, typed));
        TourStop stop;
        stop.window = window;
        stop.windowName = QStringLiteral("Fractions");
        stop.subTopic = c.subTopic;
        const QStringList found = shownFitFindings(stop);
        EXPECT_TRUE(found.isEmpty()) << c.subTopic << ": " << found.join(u'\n').toStdString();
    }
}

// A box plot of no spread, or of very little, keeps its five labels apart,
// and a polygon that reaches every value early stays under its title.
class BoxPlotFit : public FiguresFit<DataAnalysis> {
protected:
    BoxPlotFit() : FiguresFit(QStringLiteral("DataAnalysis")) {}
};

TEST_F(BoxPlotFit, LabelsApartAtNarrowRanges)
{
    checkFitsAtEach(7, 0, {"0", "1", "2", "3", "999"});
}

// A moving average over many weeks closes its rows up: the last week,
// its sum and the average stay on the picture, clear of each other.
TEST_F(BoxPlotFit, MovingAverageRowsInsideAtManyWeeks)
{
    const QList<QPair<int, QString>> cases[] = {
        {{0, "50"}}, {{0, "26"}}, {{0, "37"}, {1, "9"}}, {{0, "50"}, {1, "40"}}, {{0, "24"}},
    };
    for (const auto& entries : cases) {
        FitRecording recording;
        ASSERT_NE(open(11), nullptr);
        for (const auto& [button, typed] : entries)
            ASSERT_TRUE(enterValue(window, button, typed));
        TourStop stop;
        stop.window = window;
        stop.windowName = QStringLiteral("DataAnalysis");
        stop.subTopic = 11;
        const QStringList found = shownFitFindings(stop);
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// The gradient lines stop at the grid's edge.
class GradientLineFit : public FiguresFit<Graphing> {
protected:
    GradientLineFit() : FiguresFit(QStringLiteral("Graphing")) {}
};

TEST_F(GradientLineFit, AtTheGridsEdges)
{
    checkFiguresStayIn({{7, {{1, "12"}}}, {7, {{0, "-12"}, {1, "-12"}}}, {8, {{1, "12"}, {3, "-12"}}}});
}

// The rise's dimension beside a line that crosses the x axis keeps its
// label clear of the axis's "-x", however many figures the rise has.
TEST_F(GradientLineFit, RiseClearOfTheAxisName)
{
    const QList<QPair<int, QString>> cases[] = {
        {{1, "-0.11"}}, {{1, "-2.5"}}, {{0, "1"}, {1, "-0.1"}}, {{0, "0.041"}, {1, "-0.012"}}, {{1, "-0.0375"}, {3, "2.01"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = findingsAfter(8, entries).filter(QStringLiteral("\"-x\""));
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// The two points' coordinates stand clear of the line through them, their
// projections and dimensions, the curve and each other.
TEST_F(GradientLineFit, CoordinatesClearOfTheLines)
{
    const QList<QPair<int, QString>> cases[] = {
        {{1, "-0.045"}}, {{1, "-0.0379"}, {0, "0.02"}, {2, "5.36"}}, {{2, "0.0371"}, {1, "-0.5"}},
        {{2, "0.03"}, {1, "-0.59"}}, {{2, "0.4"}},
    };
    for (const auto& entries : cases) {
        const QStringList found = findingsAfter(8, entries).filter(QStringLiteral("\"("));
        EXPECT_TRUE(found.isEmpty()) << entries[0].second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// A flat gradient triangle keeps its corners' letters apart.
class GradientTriangleFit : public EveryFindingFit<SlopeTranslation> {
protected:
    GradientTriangleFit() : EveryFindingFit(QStringLiteral("SlopeTranslation")) {}
};

TEST_F(GradientTriangleFit, CornerLettersApartWhenFlat)
{
    const QList<QPair<int, QString>> cases[] = {{{0, "640"}}, {{1, "0.5"}}, {{0, "90"}, {1, "3"}}, {{1, "0"}}};
    for (const int subTopic : {0, 1}) {
        for (const auto& entries : cases) {
            const QStringList found = everyFinding(subTopic, entries).filter(QStringLiteral("\"C\""));
            EXPECT_TRUE(found.isEmpty()) << subTopic << ": " << entries[0].second.toStdString() << ": "
                                         << found.join(u'\n').toStdString();
        }
    }
}

// A falling triangle hangs clear of the texts under it, its distance's name
// clear of A and B, and the angle's symbol and B stand clear of the sides,
// the mark and the height's dimension, however narrow or flat the triangle.
TEST_F(GradientTriangleFit, TextsClearAtAnySides)
{
    expectEveryCaseClear({
        {1, {{0, "30"}, {1, "614"}}}, {1, {{0, "0.22"}}}, {1, {{1, "796"}}}, {1, {{0, "46.6"}, {1, "22"}}},
        {0, {{0, "0.5"}}},            {0, {{0, "80"}}},   {0, {{0, "0.25"}, {1, "2"}}}, {0, {{1, "8000"}}},
    });
}

// A point's label on the grid stands clear of the axes' names, the
// quadrants' letters and the line through the points; a mirrored box's
// corner label clear of the start box's label and the other boxes.
class GridLabelsFit : public EveryFindingFit<SlopeTranslation> {
protected:
    GridLabelsFit() : EveryFindingFit(QStringLiteral("SlopeTranslation")) {}
};

TEST_F(GridLabelsFit, LabelsClearOfNamesLinesAndEachOther)
{
    expectEveryCaseClear({
        {2, {{0, "70"}, {1, "-0.0426"}}}, {2, {{0, "190"}, {1, "-900"}}}, {3, {{0, "0.01"}, {2, "-12"}, {3, "230"}}},
        {5, {{0, "-0.3"}}},               {5, {{1, "-0.06"}, {0, "-0.01"}}}, {5, {{1, "-0.02"}, {0, "-0.3"}}},
        {5, {{2, "3"}}},                  {5, {{0, "-0.01"}}},
    });
}

// Boxes translated or mirrored beyond the grid: the grid closes up so that
// they stay in the picture.
class BoxGridFit : public FiguresFit<SlopeTranslation> {
protected:
    BoxGridFit() : FiguresFit(QStringLiteral("SlopeTranslation")) {}
};

TEST_F(BoxGridFit, BoxesBeyondTheGrid)
{
    checkFiguresStayIn({
        {4, {{0, "12"}, {1, "12"}, {3, "5"}, {4, "8"}, {5, "8"}}},
        {4, {{0, "-12"}, {1, "-12"}, {3, "5"}, {4, "-8"}, {5, "-8"}}},
        {5, {{0, "-12"}, {1, "-12"}, {2, "5"}, {3, "5"}}},
        {5, {{0, "12"}, {1, "12"}, {2, "5"}, {3, "5"}}},
    });
}

} // namespace
