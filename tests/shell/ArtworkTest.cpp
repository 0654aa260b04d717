// The drawn pictures stay pixel for pixel as they were drawn when they were made.
#include "support/ImageDigest.h"

#include "shell/HeadingPicture.h"
#include "shell/LanguageSettingPictures.h"
#include "shell/MenuPictures.h"

#include <QFontInfo>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The font that stood in for the program's font when the digests were taken: another
// font draws other letters, and the digests then say nothing.
const QString DigestFont = QStringLiteral("Liberation Sans");

// Each entry pairs the name that SCOPED_TRACE shows on a failure with a function that draws the
// picture anew on every call, and the digest string that ImageDigest must give back for it,
// compared as a whole.
struct Drawing {
    const char* name;
    std::function<QPixmap()> draw;
    const char* digest;
};

// The number passed to each picture function picks one picture of its family, so every picture has
// its own row and digest, and a new picture needs a new row.
const Drawing Drawings[] = {
    { "control panel", [] { return LanguageSettingPicture(1); }, "548x429:0db4eda7ab7528dc4be599cb8c5891d25cb84315" },
    { "languages tab", [] { return LanguageSettingPicture(2); }, "404x485:b358571a5c20247b62c815a3f72f1646284d51d4" },
    { "advanced tab", [] { return LanguageSettingPicture(3); }, "404x485:28c5a11edd090fccf6c210950d5be535a1ca519b" },
    { "menu artwork", [] { return MenuArtwork(); }, "770x578:e3d767b0cd7205b4ac541f13517bd1b4dd2c0726" },
    { "hover 1", [] { return MenuItemHoverPicture(1); }, "210x72:6e444b4f68dd4bb4f19261db0caa4e0a3df347e2" },
    { "hover 2", [] { return MenuItemHoverPicture(2); }, "210x72:b200cc0d78cc7642525d3ff1d6b5b4c04a338899" },
    { "hover 3", [] { return MenuItemHoverPicture(3); }, "210x72:0399efb7b94bff9bad0a1d20ca0f2d083028e08b" },
    { "hover 4", [] { return MenuItemHoverPicture(4); }, "210x72:233a2a0de9d4cbec1741255a57014d6dae807fc6" },
    { "hover 5", [] { return MenuItemHoverPicture(5); }, "200x72:4a29f3d8d9289fa1459b264f64d9340861fd0d05" },
    { "selected 1", [] { return MenuItemSelectedPicture(1); }, "210x72:28c34f0185f7d0a63bcdbca4f0ff9ad8c71f9b35" },
    { "selected 2", [] { return MenuItemSelectedPicture(2); }, "210x72:45ea686e5c02cdfec5603d318275e24e3bd62639" },
    { "selected 3", [] { return MenuItemSelectedPicture(3); }, "210x72:ea55f0511c2ca183d486e54292138a8cbd9f2ef1" },
    { "selected 4", [] { return MenuItemSelectedPicture(4); }, "210x72:78d7324db13f9ccb6e5d8d8bdfa317317aeb1edf" },
    { "reading heading", [] { return HeadingPicture(); }, "770x370:aecf70c68fea05b8bb77dc626334733e27aa7051" },
};

} // namespace

TEST(ArtworkTest, EachPictureIsDrawnAsBefore)
{
    // QFontInfo reports the family the font system actually settled on for the requested name, so
    // a machine that substitutes some other family skips the test instead of failing on every
    // digest.
    const QString font = QFontInfo(QFont(QStringLiteral("Microsoft Sans Serif"))).family();
    if (font != DigestFont)
        GTEST_SKIP() << "the pictures' letters come from " << font.toStdString() << ", not "
                     << DigestFont.toStdString();
    for (const Drawing& drawing : Drawings) {
        SCOPED_TRACE(drawing.name);
        // EXPECT_EQ rather than ASSERT_EQ lets one run report every changed picture under its
        // trace name, and comparing std::string makes gtest print both digests.
        EXPECT_EQ(ImageDigest(drawing.draw()).toStdString(), drawing.digest);
    }
}
