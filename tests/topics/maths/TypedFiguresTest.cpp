/*
 * Runs one shared check over a table of mathematics windows: a decimal is typed into one of a
 * window's value buttons, and the printed value must keep every figure typed. The check itself is
 * inherited from the support fixture, so this code supplies only a suite name, one parameterised
 * test and the rows. GoogleTest turns each row into a test of its own, which reaches the check as
 * the fixture's parameter.
 */
#include "support/TypedFiguresCheck.h"

// The mathematics windows print a typed value with every figure typed.

namespace {

// The empty subclass gives these rows a suite of their own. GoogleTest ties tests and
// instantiations together by suite name, so the name must stay unique within a test program:
// another fixture class of the same name would clash with it.
class MathsTypedFiguresTest : public TypedFiguresTest {};

TEST_P(MathsTypedFiguresTest, PrintsEveryFigureTyped)
{
    // No case is passed because the inherited check takes it from the fixture. A fatal assertion
    // inside a helper leaves only that helper, so a statement added after this call would still
    // run unless the call is wrapped in ASSERT_NO_FATAL_FAILURE.
    checkEveryFigureTyped();
}

// A row names the window, the sub-topic, the value button and the text typed there, the numbers
// counting from 0; a list of pairs adds entries for other buttons. The typed values have more than
// two decimals, so that a display of two would lose a figure: 2.655 would end as 2.65 or 2.66, and
// 0.0012 would come down to 0.00. In the hour's journey 10.005 miles give 10.005 m.p.h., which
// reads 10.01 at two decimals. Tests are numbered by their row's position, so a row inserted in
// the middle renumbers those after it.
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
                                           // An hour's journey: the speed is the miles' size.
                                           TypedFiguresCase{"Graphing", 9, 3, "10.005", {{2, "0"}},
                                                            {"= 10.01 m.p.h."}},
                                           TypedFiguresCase{"Graphing", 9, 3, "10.005",
                                                            {{0, "1000"}, {1, "1000"}, {2, "0"}}},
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
