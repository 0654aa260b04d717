// synthcourse OUT_DIR [--scale X] [--seed N]: writes a full-size synthetic course.
#include "course/synthetic/SyntheticCourse.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString folder;
    double scale = 1.0;
    quint32 seed = 1;
    // An option takes the next argument as its value, and the first non-option argument is the
    // folder. A second folder, an unknown option or an option without a value is a usage error.
    for (int i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args.at(i) == QLatin1String("--scale") && i + 1 < args.size())
            scale = args.at(++i).toDouble(&ok);
        else if (args.at(i) == QLatin1String("--seed") && i + 1 < args.size())
            seed = args.at(++i).toUInt(&ok);
        else if (folder.isEmpty() && !args.at(i).startsWith(QLatin1String("--")))
            folder = args.at(i);
        else
            ok = false;
        // The scale is checked after each argument, so a zero or negative value fails even though
        // it parsed. Usage errors return 2, and a failed write returns 1.
        if (!ok || scale <= 0) {
            std::fprintf(stderr, "usage: synthcourse OUT_DIR [--scale X] [--seed N]\n");
            return 2;
        }
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: synthcourse OUT_DIR [--scale X] [--seed N]\n");
        return 2;
    }
    const SyntheticCourseSummary s = MakeSyntheticCourse(folder, seed, scale);
    // The counts are printed even when writing failed, so a partial run still reports what it
    // wrote.
    std::printf("%d files: %d lesson words, %d vocabulary words, %d example sentences, %d + %d spoken sentences\n",
        s.files, s.lessonWords, s.vocabularyWords, s.exampleSentences, s.categorisedSentences, s.plainSentences);
    if (!s.ok) {
        std::fprintf(stderr, "synthcourse: could not write every file under %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
