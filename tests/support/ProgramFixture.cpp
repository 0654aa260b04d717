#include "support/ProgramFixture.h"

#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/base/Journal.h"
#include "platform/base/Random.h"
#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ResetProgramState();
    Windows::Reset();
    ResetPlatformServices();
    Platform().chatAddress = [] { return QHostAddress(QHostAddress::LocalHost); };
    fakeSockets = std::make_unique<FakeDatagramSockets>();
    SetRandomSource({});
    StopJournal();
    SetFileFault({});
    AppFolder = m_dir.path() + QLatin1Char('/');
}

void ProgramFixture::TearDown()
{
    Windows::Reset();
    m_linkOwner.reset();
    fakeSockets.reset();
    ResetPlatformServices();
    SetRandomSource({});
    StopJournal();
    SetFileFault({});
    ResetProgramState();
}

Form& ProgramFixture::linkOwner()
{
    if (!m_linkOwner)
        m_linkOwner = std::make_unique<Form>(QStringLiteral("LinkOwner"));
    return *m_linkOwner;
}

QString ProgramFixture::path(const QString& relative) const
{
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return m_dir.path() + QLatin1Char('/') + r;
}

void ProgramFixture::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ProgramFixture::readFile(const QString& relative) const
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool ProgramFixture::exists(const QString& relative) const
{
    return QFileInfo::exists(path(relative));
}

QStringList ProgramFixture::allFiles() const
{
    QStringList files;
    QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(m_dir.path()).relativeFilePath(it.next()));
    files.sort();
    return files;
}
