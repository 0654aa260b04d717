// Runs every test inside a QApplication on Qt's offscreen platform.
#include "support/MsgBoxRecorder.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new NoStrayMessageBoxes);
    return RUN_ALL_TESTS();
}
