#include "library/TextFitting.h"

#include <gtest/gtest.h>

// Columns side by side: each at its x while there is room, pushed on by a
// wide neighbour, moved left when the last would pass the right edge, and
// refused when they cannot fit at all.
TEST(FitColumns, ColumnsKeepTheirPlacesOrMoveJustEnough)
{
    using Starts = QVector<int16_t>;
    const struct {
        const char* what;
        Starts wanted;
        Starts widths;
        std::optional<Starts> starts;
    } cases[] = {
        {"room for all", {10, 150, 350}, {100, 150, 100}, Starts{10, 150, 350}},
        {"a wide column pushes the next on", {10, 150, 350}, {100, 210, 100}, Starts{10, 150, 368}},
        {"the last would pass the edge: moved left", {10, 150, 350}, {100, 150, 180}, Starts{10, 150, 330}},
        {"moving left closes up to the gaps", {10, 150, 350}, {130, 200, 160}, Starts{4, 142, 350}},
        {"no room at all", {10, 150, 350}, {200, 200, 200}, std::nullopt},
        {"a column never starts before the left edge", {0}, {50}, Starts{2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitColumns(c.wanted, c.widths, 8, 2, 510), c.starts) << c.what;
    }
}
