// Runs every test inside a QApplication on Qt's offscreen platform.
#include "platform/MediaBackend.h"
#include "support/MsgBoxRecorder.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    // No test opens a sound device: real media controls keep time silently.
    SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Silent));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new NoStrayMessageBoxes);
    return RUN_ALL_TESTS();
}
