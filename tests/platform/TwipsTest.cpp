// Twips convert at 15 a pixel and colours read &HBBGGRR with blue in the high byte.
#include "platform/ui/Twips.h"
#include "platform/base/Rounding.h"

#include <gtest/gtest.h>

TEST(Twips, ConvertAtFifteenToAPixel)
{
    EXPECT_EQ(TwipsToPixels(4920), 328);
    EXPECT_EQ(TwipsToPixels(-345), -23);
    EXPECT_EQ(PixelsToTwips(1024), 15360);
}

TEST(Twips, ColoursReadBlueGreenRed)
{
    EXPECT_EQ(VbColor(0xFF), QColor(255, 0, 0));
    EXPECT_EQ(VbColor(0xFFFF), QColor(255, 255, 0));
    EXPECT_EQ(VbColor(0xC0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(ToVbColor(QColor(128, 128, 128)), 0x808080u);
}

TEST(Rounding, HalfGoesToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(306.5), 306);
    EXPECT_EQ(RoundHalfEven(307.5), 308);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(2.4), 2);
}
