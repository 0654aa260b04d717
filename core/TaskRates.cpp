#include "core/TaskRates.h"

#include "core/Module1.h"

int RatePercent(int right, int total)
{
    if (total <= 0)
        return 0;
    const long long scaled = 100LL * right;
    const long long q = scaled / total;
    const long long r = scaled % total;
    // Exactly half way goes to the even neighbour.
    if (2 * r > total || (2 * r == total && q % 2 != 0))
        return int(q + 1);
    return int(q);
}

int ShownRate(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    long long value = 0;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9') && value < 100000) {
        value = value * 10 + text.at(i).digitValue();
        ++i;
    }
    return int(value);
}

QString PassText(int task)
{
    switch (task) {
    case 2:
        return QStringLiteral("You have finished task 2. Let's go on to do task 3.");
    case 3:
        return QStringLiteral("You have finished task 3. Let's go on to do task 4.");
    case 4:
        return QStringLiteral("You have finished task 4. Let's  go on to do task 5.");
    case 5:
        return QStringLiteral("You have finished task 5. Let's go on to do task 6.");
    case 6:
        return QStringLiteral("You have finished task 6. Let's go on to do task 7.");
    case 7:
        return QStringLiteral("Great! You have finished studying lesson ") + QString::number(OpenLesson)
            + QStringLiteral(". Let's do the next lesson tomorrow.\r\n"
                             "As long as you keep doing one lesson per day, your Chinese will make a great "
                             "progress soon!");
    }
    return QString();
}

QString FailText(int task)
{
    switch (task) {
    case 2:
        return QStringLiteral("Your correctness rate hasn't reached 80%. Do task 2 again, please.");
    case 3:
        return QStringLiteral("Your correctness rate hasn't reached 80%. Do task 3 again, please.");
    case 4:
        return QStringLiteral("Your correctness rate hasn't reached 80%. Do task 4 again, please.");
    case 5:
        return QStringLiteral("Your correctness rate hasn't reached 80%. Do task 5 again, please");
    case 7:
        return QStringLiteral("You haven't correctly answer all the questions. Do task 7 again, please");
    }
    return QString();
}

QString LeaveText(int task)
{
    switch (task) {
    case 1:
        return QStringLiteral("You haven't finished task 1 yet. Let's finish task 1 now, otherwise you are unable to "
                              "do the next task.");
    case 2:
        return QStringLiteral("You haven't finished task 2 yet. Let's finish task 2 now, otherwise you are unable to "
                              "do the next task.");
    case 3:
        return QStringLiteral("You haven't finished task 3 yet. Let's finish task 3 now, otherwise you are unable to "
                              "do the next task.");
    case 4:
        return QStringLiteral("You haven't finished task 4 yet. Let's finish task 4 now, otherwise you are unable to "
                              "do the next task.");
    case 5:
        return QStringLiteral("You haven't finished task 5 yet. Let's finish task 5 now, otherwise you are unable to "
                              "do the next task.");
    case 6:
        return QStringLiteral("You haven't finished task 6 yet. Let's finish task 6 now, otherwise you are unable to "
                              "do the next lesson.");
    case 7:
        return QStringLiteral("You haven't finished task 7 yet. Let's finish task 7 now, otherwise you are unable to "
                              "do the next lesson.");
    }
    return QString();
}
