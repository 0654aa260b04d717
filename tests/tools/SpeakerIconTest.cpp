// Every speaker button that reads a row aloud shows the one speaker picture, grey when the button is off.
#include "ToolFixture.h"

#include "support/ImageDigest.h"
#include "support/MsgBoxRecorder.h"

#include "tools/Chat.h"
#include "tools/SpeakerIcon.h"
#include "tools/Spoken.h"

using SpeakerIconTest = ToolFixture;

namespace
{

// One size for every pixmap, so the digests in both tests compare images of the same size.
constexpr QSize Size(18, 18);

QString digest(const QIcon& icon, QIcon::Mode mode)
{
    return ImageDigest(icon.pixmap(Size, mode));
}

} // namespace

TEST_F(SpeakerIconTest, ThePictureIsDrawnAsBefore)
{
    const QIcon icon = SpeakerIcon();
    // The normal and disabled pictures are pinned by their digests, so any change to the drawing
    // shows here.
    EXPECT_EQ(digest(icon, QIcon::Normal), QStringLiteral("18x18:20a5cfa8997ec22007dc6fd77579ce0fde0d1d93"));
    EXPECT_EQ(digest(icon, QIcon::Disabled), QStringLiteral("18x18:3461d394e65122d89e30678e03596d1ab3700c1d"));
}

TEST_F(SpeakerIconTest, TheDialoguesAndTheChatShowTheSamePicture)
{
    // Records any message box raised while the windows load, so that none blocks the test.
    MsgBoxRecorder boxes;
    const QIcon icon = SpeakerIcon();
    Spoken& spoken = Windows::Load<Spoken>();
    Chat& chat = Windows::Load<Chat>();
    // The first and a later row of each window, compared mode by mode with the shared icon.
    const std::pair<const char*, const CommandButton*> buttons[] = {
        { "dialogues row 0", &spoken.Command2(0) },
        { "dialogues row 5", &spoken.Command2(5) },
        { "chat row 0", &chat.Command4(0) },
        { "chat row 11", &chat.Command4(11) },
    };
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled })
            EXPECT_EQ(digest(button->icon(), mode), digest(icon, mode));
    }
}
