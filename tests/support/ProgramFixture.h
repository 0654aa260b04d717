#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Form.h"

// A clean program for each test: program-wide state reset, no window loaded, real
// services and random generator, and an empty temporary folder as AppFolder.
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

private:
    std::unique_ptr<Form> m_linkOwner;
};
