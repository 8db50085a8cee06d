#include "library/Primitives.h"
#include "library/PenCommands.h"
#include "support/PictureFixture.h"

class PrimitivesTest : public PictureFixture {};

TEST_F(PrimitivesTest, Placeholder)
{
    DrawLine(0, 10, 10, -1, 100, 10, Red);
    EXPECT_EQ(pixel(50, 10), QColor(255, 0, 0));
}
