// The stroke samples draw a character's stroke file one point a tick over the grey character, count its strokes,
// start again after the last point and speak the character on their own player; bad stroke files never crash.
#include "ToolFixture.h"

#include "support/CourseTables.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/ui/Clock.h"
#include "tools/Samples.h"
#include "tools/StrokeFile.h"
#include "tools/WriteCharacter.h"

#include <limits>

namespace
{

constexpr quint32 Black = 0x0;

struct Dot {
    float x;
    float y;
};

// A point whose X decodes to 0: the end of a stroke.
constexpr Dot End { 0, 0 };

// A record whose coordinates decode to the dot, through keys that vary with the position.
QByteArray record(const Dot& dot, int i)
{
    StrokePoint p;
    p.XKey = quint8(i % CoordinateKeyCount);
    p.YKey = quint8((i * 7 + 3) % CoordinateKeyCount);
    p.X = dot.x - CoordinateOffsets[p.XKey];
    p.Y = dot.y - CoordinateOffsets[p.YKey];
    return StrokeRecordBytes(p);
}

QByteArray strokeFile(const QList<Dot>& dots)
{
    QByteArray bytes;
    for (int i = 0; i < dots.size(); ++i)
        bytes += record(dots.at(i), i);
    return bytes;
}

// Two strokes, each closed by its end point: five points.
const QList<Dot> TwoStrokes { { 1500, 1200 }, { 1800, 1200 }, End, { 1650, 900 }, End };

} // namespace

class SamplesTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        AddCharacter(QStringLiteral("爸"), { QStringLiteral("b.a4") });
        tools().Command6.click();
        player.clearCommands();
    }

    void writeStrokes(int n, const QByteArray& bytes) { writeFile(QStringLiteral("Characters/%1.zem").arg(n), bytes); }

    static Samples& samples() { return *Windows::Loaded<Samples>(); }

    // Whether a dot of the pen is drawn where the point (in the file's coordinates) is shown.
    static bool dotAt(const Dot& dot)
    {
        const QImage& layer = samples().DrawingLayer();
        const QPointF at = samples().DrawnAt({ dot.x, dot.y });
        const QPoint pixel(TwipsToPixels(at.x()), TwipsToPixels(at.y()));
        return layer.valid(pixel) && layer.pixelColor(pixel).alpha() == 255
            && ToVbColor(layer.pixelColor(pixel)) == Black;
    }

    static bool nothingDrawn()
    {
        const QImage& layer = samples().DrawingLayer();
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (layer.pixelColor(x, y).alpha() != 0)
                    return false;
        return true;
    }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(FireTimer(samples().Timer1));
    }

    QStringList ownCommands() const { return player.commandNames(&samples().MMControl1); }
};

TEST_F(SamplesTest, OpensOnSelectWithTheTwoHundredCharacters)
{
    Samples& s = samples();
    ASSERT_EQ(s.Combo1.ListCount(), 201);
    EXPECT_EQ(s.Combo1.List(0), QStringLiteral("Select"));
    EXPECT_EQ(s.Combo1.List(1), QStringLiteral("1 - 爱"));
    EXPECT_EQ(s.Combo1.List(2), QStringLiteral("2 - 爸"));
    EXPECT_EQ(s.Combo1.List(200), QStringLiteral("200 - 风"));
    EXPECT_EQ(s.Combo1.ListIndex(), 0);
    EXPECT_FALSE(s.Command1.isEnabled());
    EXPECT_TRUE(s.Command3.isEnabled());
    EXPECT_FALSE(s.Command2.isEnabled());
    EXPECT_EQ(s.Command2.Caption(), QStringLiteral("Stop"));
    EXPECT_EQ(s.Label1.Caption(), QString());
    EXPECT_EQ(s.Label2.Caption(), QString());
    EXPECT_EQ(s.Label2.toolTip(), QStringLiteral("Pen strokes"));
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_EQ(s.Timer1.Interval(), 30);
    EXPECT_EQ(CurrentTask, ActivityWriting);
    EXPECT_TRUE(ownCommands().isEmpty());
}

TEST_F(SamplesTest, ArrowsAreEnabledWhereThereIsACharacterToGoTo)
{
    MsgBoxRecorder boxes;
    struct Case {
        int position;
        bool previous;
        bool next;
    };
    const Case cases[]
        = { { 1, false, true }, { 2, true, true }, { 199, true, true }, { 200, true, false }, { 0, false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        samples().Combo1.setListIndex(c.position);
        EXPECT_EQ(samples().Command1.isEnabled(), c.previous);
        EXPECT_EQ(samples().Command3.isEnabled(), c.next);
    }
}

TEST_F(SamplesTest, ArrowsStepThroughTheList)
{
    MsgBoxRecorder boxes;
    Samples& s = samples();
    s.Command3.click();
    EXPECT_EQ(s.Combo1.ListIndex(), 1);
    s.Command3.click();
    EXPECT_EQ(s.Combo1.ListIndex(), 2);
    s.Command1.click();
    EXPECT_EQ(s.Combo1.ListIndex(), 1);
    // Each step chose a character whose file is missing.
    EXPECT_EQ(boxes.boxes.size(), 3);
}

TEST_F(SamplesTest, DrawsOnePointATickCountingTheStrokesAndStartsAgain)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    Samples& s = samples();
    s.Combo1.setListIndex(2);

    EXPECT_EQ(s.Label1.Caption(), QStringLiteral("爸"));
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 2"));
    EXPECT_EQ(s.Command2.Caption(), QStringLiteral("Stop"));
    EXPECT_TRUE(s.Command2.isEnabled());
    EXPECT_TRUE(s.Timer1.Enabled());
    EXPECT_EQ(s.PointCount(), 5);
    EXPECT_EQ(s.StrokeTotal(), 2);
    EXPECT_TRUE(nothingDrawn());

    tick();
    EXPECT_TRUE(dotAt(TwoStrokes[0]));
    EXPECT_FALSE(dotAt(TwoStrokes[1]));
    tick();
    EXPECT_TRUE(dotAt(TwoStrokes[1]));
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 2"));
    tick(); // the end of the first stroke
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("2 / 2"));
    tick();
    EXPECT_TRUE(dotAt(TwoStrokes[3]));
    tick(); // the end of the last stroke leaves the counter at the total
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("2 / 2"));
    EXPECT_EQ(s.PointIndex(), 5);
    player.clearCommands();

    tick(); // past the last point: the drawing starts again, spoken again
    EXPECT_EQ(s.PointIndex(), 0);
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 2"));
    EXPECT_TRUE(nothingDrawn());
    EXPECT_TRUE(s.Timer1.Enabled());
    EXPECT_TRUE(ownCommands().contains(QStringLiteral("Play")));
    tick();
    EXPECT_TRUE(dotAt(TwoStrokes[0]));
}

TEST_F(SamplesTest, TheTimerKeepsThirtyMillisecondsAPoint)
{
    FakeClock clock;
    writeStrokes(2, strokeFile(TwoStrokes));
    samples().Combo1.setListIndex(2);
    clock.Advance(29);
    EXPECT_TRUE(nothingDrawn());
    clock.Advance(1);
    EXPECT_TRUE(dotAt(TwoStrokes[0]));
    clock.Advance(30 * 3);
    EXPECT_EQ(samples().PointIndex(), 4);
}

TEST_F(SamplesTest, DrawsTheDotsOverTheGreyCharacter)
{
    Samples& s = samples();
    EXPECT_EQ(s.Label1.ForeColor(), 0xC0C0C0u);
    EXPECT_EQ(s.DrawWidth(), 11);
    EXPECT_EQ(s.ForeColor(), Black);
    s.show();
    writeStrokes(2, strokeFile(TwoStrokes));
    s.Combo1.setListIndex(2);
    const QImage before = s.grab().toImage();
    tick(5);
    const QImage after = s.grab().toImage();

    // Pixels of the grey character turn black where the strokes pass.
    int covered = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (ToVbColor(before.pixelColor(x, y)) == 0xC0C0C0u && ToVbColor(after.pixelColor(x, y)) == Black)
                ++covered;
    EXPECT_GT(covered, 0) << "no grey pixel is drawn over";
}

TEST_F(SamplesTest, ChoosingTheCharacterShownDoesNotStartItAgain)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    tick(2);
    player.clearCommands();
    s.Combo1.setListIndex(2);
    EXPECT_EQ(s.PointIndex(), 2);
    EXPECT_TRUE(dotAt(TwoStrokes[0]));
    EXPECT_TRUE(ownCommands().isEmpty());
}

TEST_F(SamplesTest, AMissingFileIsNamedAndThePreviousCharacterGoesOn)
{
    MsgBoxRecorder boxes;
    writeStrokes(2, strokeFile(TwoStrokes));
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    tick();
    s.Combo1.setListIndex(3);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Fail to find character file 3.zem"));
    EXPECT_EQ(boxes.boxes[0].style, vbExclamation);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(s.Label1.Caption(), QStringLiteral("爸"));
    EXPECT_TRUE(s.Timer1.Enabled());
    EXPECT_EQ(s.PointIndex(), 1);
    EXPECT_EQ(s.Combo1.ListIndex(), 3);
}

TEST_F(SamplesTest, AFileWithoutAWholeRecordIsEmpty)
{
    for (const int size : { 0, 9 }) {
        SCOPED_TRACE(size);
        MsgBoxRecorder boxes;
        writeStrokes(1, QByteArray(size, '\x01'));
        Samples& s = samples();
        s.Combo1.setListIndex(0);
        s.Combo1.setListIndex(1);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("File 1.zem is empty!"));
        EXPECT_EQ(boxes.boxes[0].style, vbExclamation);
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Warning"));
        EXPECT_FALSE(s.Command2.isEnabled());
        EXPECT_FALSE(s.Timer1.Enabled());
        EXPECT_EQ(s.Label1.Caption(), QStringLiteral("爱"));
    }
}

TEST_F(SamplesTest, AnUnreadableFileIsEmpty)
{
    MsgBoxRecorder boxes;
    writeStrokes(1, strokeFile(TwoStrokes));
    SetFileFault([](const QString& path, FileAccess) { return path.endsWith(QLatin1String("1.zem")); });
    samples().Combo1.setListIndex(1);
    SetFileFault({});
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("File 1.zem is empty!"));
    EXPECT_FALSE(samples().Timer1.Enabled());
}

TEST_F(SamplesTest, ATruncatedTailIsIgnored)
{
    writeStrokes(2, strokeFile({ { 1500, 1200 } }) + QByteArray(5, '\x7f'));
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    EXPECT_EQ(s.PointCount(), 1);
    EXPECT_EQ(s.StrokeTotal(), 0);
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 0"));
    tick();
    EXPECT_TRUE(dotAt({ 1500, 1200 }));
    tick();
    EXPECT_EQ(s.PointIndex(), 0);
}

TEST_F(SamplesTest, AKeyBeyondTheTableEndsAStroke)
{
    QByteArray bytes = strokeFile({ { 1500, 1200 }, { 1600, 1200 }, { 1700, 1200 } });
    bytes[10 + 4] = char(18); // the second point's X key
    bytes[20 + 9] = char(255); // the third point's Y key: Y reads 0
    writeStrokes(2, bytes);
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    EXPECT_EQ(s.StrokeTotal(), 1);
    EXPECT_EQ(s.Points(2).X, 0.0f);
    EXPECT_EQ(s.Points(3).X, 1700.0f);
    EXPECT_EQ(s.Points(3).Y, 0.0f);
    EXPECT_EQ(DecodeCoordinate(-1, 5), 0.0f);
    EXPECT_EQ(DecodeCoordinate(17, 5), 5 + CoordinateOffsets[17]);
}

TEST_F(SamplesTest, PointsThatAreNoNumbersOrFarAwayAreNotDrawn)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const QList<Dot> dots { { nan, 1200 }, { 1500, inf }, { -inf, 1200 }, { 3e38f, 3e38f }, { 1500, 1200 } };
    QByteArray bytes;
    for (int i = 0; i < dots.size(); ++i) {
        StrokePoint p;
        p.XKey = 0;
        p.YKey = 0;
        p.X = dots[i].x;
        p.Y = dots[i].y;
        bytes += StrokeRecordBytes(p);
    }
    writeStrokes(2, bytes);
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    EXPECT_EQ(s.PointCount(), 5);
    EXPECT_EQ(s.StrokeTotal(), 0);
    tick(4);
    EXPECT_TRUE(nothingDrawn());
    tick();
    EXPECT_TRUE(dotAt({ 1500 + CoordinateOffsets[0], 1200 + CoordinateOffsets[0] }));
}

TEST_F(SamplesTest, StopAndStart)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    tick(4);
    s.Command2.click();
    EXPECT_EQ(s.Command2.Caption(), QStringLiteral("Start"));
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_EQ(s.PointIndex(), 0);
    EXPECT_EQ(s.Label2.Caption(), QString());
    EXPECT_TRUE(nothingDrawn());

    player.clearCommands();
    s.Command2.click();
    EXPECT_EQ(s.Command2.Caption(), QStringLiteral("Stop"));
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 2"));
    EXPECT_TRUE(s.Timer1.Enabled());
    EXPECT_TRUE(ownCommands().contains(QStringLiteral("Play")));
    tick();
    EXPECT_TRUE(dotAt(TwoStrokes[0]));
}

TEST_F(SamplesTest, SelectStopsAndClears)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    tick();
    s.Combo1.setListIndex(0);
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_FALSE(s.Command2.isEnabled());
    EXPECT_EQ(s.Label1.Caption(), QString());
    EXPECT_EQ(s.Label2.Caption(), QString());
    EXPECT_TRUE(nothingDrawn());
    // The character can be chosen again.
    s.Combo1.setListIndex(2);
    EXPECT_TRUE(s.Timer1.Enabled());
}

TEST_F(SamplesTest, SpeaksTheFirstReadingOnItsOwnPlayer)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    EXPECT_EQ(s.CharacterPosition(), 1);
    const QList<MMCommandRecord> records = player.commands(&s.MMControl1);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].command, QStringLiteral("Close"));
    EXPECT_EQ(records[1].command, QStringLiteral("Open"));
    EXPECT_EQ(records[1].fileName, AppFolder + QStringLiteral("Phonetic Symbols\\B\\ba4.wav"));
    EXPECT_EQ(records[1].deviceType, QStringLiteral("WaveAudio"));
    EXPECT_EQ(records[2].command, QStringLiteral("Play"));
    EXPECT_TRUE(records[2].notify);
    EXPECT_EQ(PlayingTone, QStringLiteral("4"));
    EXPECT_TRUE(player.commands(shared()).isEmpty());

    // Played to its end, the player is closed; cut off, it is left.
    ASSERT_TRUE(player.finish(&s.MMControl1));
    EXPECT_EQ(ownCommands().last(), QStringLiteral("Close"));
}

TEST_F(SamplesTest, SilentWhileTheSharedPlayerPlays)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    shared()->setFileName(QStringLiteral("x.wav"));
    shared()->Open();
    shared()->Play();
    ASSERT_EQ(shared()->Mode(), mciModePlay);
    samples().Combo1.setListIndex(2);
    EXPECT_TRUE(samples().Timer1.Enabled());
    EXPECT_TRUE(ownCommands().isEmpty());
}

TEST_F(SamplesTest, ACharacterTheCourseDoesNotKnowIsNotSpoken)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    writeStrokes(1, strokeFile(TwoStrokes));
    Samples& s = samples();
    s.Combo1.setListIndex(2);
    player.clearCommands();
    // 爱 is not in the index: the reading of 爸 chosen before is not spoken for it.
    s.Combo1.setListIndex(1);
    EXPECT_EQ(s.CharacterPosition(), 0);
    EXPECT_TRUE(s.Timer1.Enabled());
    EXPECT_TRUE(ownCommands().isEmpty());
    tick(6);
    EXPECT_TRUE(ownCommands().isEmpty());
}

TEST_F(SamplesTest, ClosingThePadClosesTheSamplesAndTheirPlayer)
{
    writeStrokes(2, strokeFile(TwoStrokes));
    samples().Combo1.setListIndex(2);
    const MMControl* own = &samples().MMControl1;
    Windows::Loaded<WriteCharacter>()->Command1.click();
    EXPECT_EQ(Windows::Loaded<Samples>(), nullptr);
    EXPECT_EQ(Windows::Loaded<WriteCharacter>(), nullptr);
    EXPECT_EQ(player.commandNames(own).last(), QStringLiteral("Close"));
    EXPECT_EQ(CurrentTask, ActivityToolClosed);
}
