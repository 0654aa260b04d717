/*
 * Hands web and mailto addresses to the platform's URL opener; when it reports failure, an
 * information box names the address so it can be copied by hand.
 */
#include "platform/ui/AddressOpener.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/Services.h"

#include <QUrl>

void OpenWebAddress(const QString& address)
{
    if (!Platform().openUrl(QUrl(address)))
        MsgBox(QStringLiteral("No web browser could open the address ") + address
                + QStringLiteral(". Copy it into your browser, please."),
            vbInformation, QStringLiteral("Notice"));
}

void StartMailTo(const QString& addresses)
{
    // The addresses follow "mailto:" unchanged.
    if (!Platform().openUrl(QUrl(QStringLiteral("mailto:") + addresses)))
        MsgBox(QStringLiteral("No mail program could start a message to ") + addresses
                + QStringLiteral(". Copy the address into your mail program, please."),
            vbInformation, QStringLiteral("Notice"));
}
