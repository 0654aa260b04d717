#include "core/BuildInfo.h"
#include "platform/Windows.h"
#include "shell/StartOrNot.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(BuildInfo::ProductName);
    QApplication::setApplicationVersion(BuildInfo::Version);
    // The program ends through the main menu's exit or the start-up window's cancel.
    QApplication::setQuitOnLastWindowClosed(false);

    Windows::Load<StartOrNot>();
    const int result = app.exec();
    Windows::UnloadAll();
    return result;
}
