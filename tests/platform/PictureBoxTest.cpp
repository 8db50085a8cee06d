#include "platform/PictureBox.h"
#include <gtest/gtest.h>

TEST(PictureBox, Placeholder)
{
    PictureBox box;
    box.setPixelSize(100, 50);
    EXPECT_EQ(box.image().width(), 100);
}
