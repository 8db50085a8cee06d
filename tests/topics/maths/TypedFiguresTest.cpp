#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"

#include <QRegularExpression>
#include <ostream>

// A typed value with more figures than the display keeps (2.655, 15.125)
// reads with every figure typed wherever its window prints it, on the
// picture and on the page: never as its two-decimal rounding.

namespace {

struct TypedFiguresCase {
    const char* window;
    int subTopic;
    int button;
    const char* typed;
    QList<QPair<int, QString>> typedFirst = {}; // values typed before it: button, text
};

void PrintTo(const TypedFiguresCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic << " button " << c.button << " " << c.typed;
}

// The two-decimal texts of a typed value (2.66 for 2.655, 15.13 for
// 15.125, and the other side of the half) standing as a number of their
// own in a text.
QRegularExpression roundedForms(const QString& typed)
{
    const double value = typed.toDouble();
    const QString up = QString::number(std::round(value * 100) / 100, 'f', 2);
    const QString down = QString::number(std::trunc(value * 100) / 100, 'f', 2);
    const auto number = [](const QString& text) {
        return QStringLiteral("(?<![0-9.])") + QRegularExpression::escape(text) + QStringLiteral("(?![0-9])");
    };
    return QRegularExpression(number(up) + u'|' + number(down));
}

class MathsTypedFiguresTest : public TopicWindowFixture<TopicForm>,
                              public ::testing::WithParamInterface<TypedFiguresCase> {
protected:
    MathsTypedFiguresTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(MathsTypedFiguresTest, PrintsEveryFigureTyped)
{
    const TypedFiguresCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (const auto& [button, typed] : c.typedFirst)
        ASSERT_TRUE(enterValue(window, button, typed)) << button;
    const QString typed = QString::fromUtf8(c.typed);
    ASSERT_TRUE(enterValue(window, c.button, typed));
    const QStringList texts = picture() + calculations();
    const QRegularExpression rounded = roundedForms(typed);
    bool shown = false;
    for (const QString& text : texts) {
        EXPECT_FALSE(rounded.match(text).hasMatch()) << text.toStdString();
        shown = shown || text.contains(typed);
    }
    EXPECT_TRUE(shown) << texts.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, MathsTypedFiguresTest,
                         ::testing::Values(TypedFiguresCase{"AlgebraRules", 0, 1, "0.0012"},
                                           TypedFiguresCase{"AlgebraRules", 0, 0, "2.655"},
                                           TypedFiguresCase{"Algebra0", 0, 0, "2.655"},
                                           TypedFiguresCase{"Algebra0", 4, 0, "2.655"},
                                           TypedFiguresCase{"Algebra0", 4, 1, "15.125"},
                                           TypedFiguresCase{"Algebra0", 5, 0, "2.655"},
                                           TypedFiguresCase{"Algebra0", 5, 1, "15.125"},
                                           TypedFiguresCase{"Algebra1", 0, 0, "2.655"},
                                           TypedFiguresCase{"Algebra1", 0, 1, "2.655"},
                                           TypedFiguresCase{"Graphing", 0, 0, "2.655"},
                                           TypedFiguresCase{"Graphing", 3, 0, "15.125"},
                                           TypedFiguresCase{"Graphing", 3, 1, "2.655"},
                                           TypedFiguresCase{"Graphing", 7, 0, "2.655"},
                                           TypedFiguresCase{"SlopeTranslation", 0, 0, "2.655"},
                                           TypedFiguresCase{"SlopeTranslation", 3, 0, "2.655"},
                                           TypedFiguresCase{"MathematicalRules", 5, 0, "2.655"},
                                           TypedFiguresCase{"MathematicalRules", 5, 1, "15.125"},
                                           TypedFiguresCase{"NumberSystems", 5, 0, "2.655"},
                                           TypedFiguresCase{"NumberSystems", 10, 0, "2.655"},
                                           TypedFiguresCase{"NumberSystems", 10, 1, "2.655"},
                                           TypedFiguresCase{"CircleAngles", 0, 0, "2.655"},
                                           TypedFiguresCase{"CircleAngles", 1, 0, "15.125"},
                                           TypedFiguresCase{"CircleAngles", 2, 1, "2.655"},
                                           TypedFiguresCase{"CircleAngles", 12, 0, "2.655"},
                                           TypedFiguresCase{"CurvesAngleConversion", 1, 2, "2.655"},
                                           TypedFiguresCase{"CurvesAngleConversion", 4, 0, "15.125"},
                                           TypedFiguresCase{"CurvesAngleConversion", 5, 0, "2.655"},
                                           TypedFiguresCase{"CurvesAngleConversion", 0, 1, "2.655"},
                                           TypedFiguresCase{"CurvesAngleConversion", 2, 0, "15.125"},
                                           TypedFiguresCase{"CurvesAngleConversion", 3, 0, "2.655"},
                                           TypedFiguresCase{"DataAnalysis", 8, 0, "2.655"},
                                           TypedFiguresCase{"DataAnalysis", 8, 1, "15.125"},
                                           TypedFiguresCase{"DataAnalysis", 9, 1, "0.355"},
                                           TypedFiguresCase{"Roots", 0, 0, "2.655"},
                                           TypedFiguresCase{"Roots", 1, 0, "2.655"},
                                           TypedFiguresCase{"Roots", 2, 0, "3.565"},
                                           TypedFiguresCase{"PowersIndices", 0, 0, "2.655"},
                                           TypedFiguresCase{"Percentages", 2, 0, "2.655"},
                                           TypedFiguresCase{"Simplifying", 0, 0, "2.655"},
                                           TypedFiguresCase{"TriangleRatios", 1, 0, "2.655"},
                                           TypedFiguresCase{"TriangleRatios", 7, 0, "3.7985"},
                                           TypedFiguresCase{"TriangleRatios", 7, 1, "22.59403"},
                                           TypedFiguresCase{"Vectors", 1, 0, "2.655"}));

} // namespace
