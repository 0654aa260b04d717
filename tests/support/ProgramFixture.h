#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/DatagramSocket.h"
#include "platform/ui/Form.h"

// A clean program for each test: program-wide state reset, no window loaded, real
// services and random generator, and an empty temporary folder as AppFolder. Sockets
// are fakes (a test that talks on loopback drops them), and the chat binds 127.0.0.1.
class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Full path of a file under AppFolder (relative path with "/" or "\").
    QString path(const QString& relative) const;
    // Writes bytes to a file under AppFolder, making its folders.
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;
    bool exists(const QString& relative) const;
    // Every file under AppFolder, relative paths, sorted.
    QStringList allFiles() const;

    // A window outside the registry that owns the links a test registers in place of
    // the program's windows (made on first use, destroyed at the end of the test).
    Form& linkOwner();

    QTemporaryDir m_dir;
    std::unique_ptr<FakeDatagramSockets> fakeSockets;

private:
    std::unique_ptr<Form> m_linkOwner;
};
