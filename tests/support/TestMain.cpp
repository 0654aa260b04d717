// Runs every test inside a QApplication on Qt's offscreen platform.
#include "platform/ui/Form.h"
#include "platform/ui/MediaBackend.h"
#include "support/MsgBoxRecorder.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' options in a sanitized build, read before main: every report fails the test program, and the
// file in tests/sanitizers leaves each known leak of a library, with its reason.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:strict_init_order=1:check_initialization_order=1";
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" TESSALY_SANITIZERS_DIR "/lsan.supp:print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
#endif

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    // The windows are drawn and measured in the fonts the program picks.
    Form::SubstituteDesignFonts();
    // No test opens a sound device: real media controls keep time silently.
    SetMediaBackendFactory(DecodingBackendFactory(SoundOutputKind::Silent));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new NoStrayMessageBoxes);
    return RUN_ALL_TESTS();
}
