#include "core/BuildInfo.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "shell/StartOrNot.h"

#include <QApplication>

int main(int argc, char** argv)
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
