#include "core/BuildInfo.h"
#include "core/Module1.h"
#include "platform/Services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(BuildInfo::ProductName);
    QApplication::setApplicationVersion(BuildInfo::Version);
    AppFolder = Platform().applicationFolder() + QLatin1Char('/');
    return 0;
}
