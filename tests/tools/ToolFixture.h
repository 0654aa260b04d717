#pragma once

#include "support/ShellFixture.h"

#include "core/Module1.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin4.h"

#include <QByteArray>
#include <QStringList>
#include <array>

// The backdrop, the main menu, the dictionary and the tools menu as the learner has them
// before opening a tool.
class ToolFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Windows::Load<Background>().Timer1.setEnabled(false);
        Begin& menu = Windows::Load<Begin>();
        menu.Timer1.setEnabled(false);
        menu.Show();
        Windows::Load<Dictionary>();
        Windows::Load<Begin4>().Show(&menu);
    }

    static Background& backdrop() { return *Windows::Loaded<Background>(); }
    static Begin4& tools() { return *Windows::Loaded<Begin4>(); }
    static Dictionary& dictionary() { return *Windows::Loaded<Dictionary>(); }
    MMControl* shared() const { return &backdrop().MMControl1; }

    // A settings record naming the chat's tutor: its address and port.
    static QByteArray settingsBytes(std::array<qint16, 4> octets, qint16 port)
    {
        QByteArray bytes;
        for (const qint16 field : { qint16(0), octets[0], octets[1], octets[2], octets[3], port }) {
            bytes.append(char(field & 0xFF));
            bytes.append(char((field >> 8) & 0xFF));
        }
        return bytes;
    }

    // The recordings the shared player opened, relative to the program's folder.
    QStringList spokenFiles() const
    {
        QStringList out;
        for (const auto& c : player.commands(shared()))
            if (c.command == QLatin1String("Open"))
                out.append(c.fileName.mid(AppFolder.size()));
        return out;
    }

    // What the dictionary shows: its search box, then the Chinese of each row found.
    static QStringList dictionaryShows()
    {
        QStringList shown { dictionary().Combo1.Text() };
        for (int i = 0; i < dictionary().ListView1.ItemCount(); ++i)
            shown.append(dictionary().ListView1.ItemText(i, 1));
        return shown;
    }
};
