#include "core/BuildInfo.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "shell/StartOrNot.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(BuildInfo::ProductName);
    QApplication::setApplicationVersion(BuildInfo::Version);
    // The program ends through the main menu's exit or the start-up window's cancel.
    QApplication::setQuitOnLastWindowClosed(false);
    Form::SubstituteDesignFonts();
    // The task and tool windows are stacked by their outer heights before they are first shown.
    Form::LearnFrameMargins();
    // For the tests that run the program on a machine whose fonts show Chinese: the start-up warning shows.
    if (qEnvironmentVariableIsSet("TESSALY_FAIL_DISPLAY_CHECK"))
        Platform().displayCheck = [] { return false; };

    Windows::Load<StartOrNot>();
    const int result = app.exec();
    Windows::UnloadAll();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const int result = runProgram(argc, argv);
    // Qt 6.4's sound output closes its PulseAudio connections from the exit handlers while their threads still run:
    // a message from the server arriving then (any program's sound changes the sink) crashes the program as it ends.
    // Once the application is gone nothing is left to do, so the process ends here, before those handlers.
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    _exit(result);
}
