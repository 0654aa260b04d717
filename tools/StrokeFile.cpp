/*
 * Converts between the 10-byte point records of the stroke files and StrokePoint values. It also
 * turns a key and a stored value into a coordinate by adding that key's entry of
 * CoordinateOffsets. Floats travel as their 32-bit patterns through memcpy and Qt's little-endian
 * helpers, so the files read the same on any host byte order.
 */
#include "tools/StrokeFile.h"

#include <QtEndian>
#include <cstring>

// Our own values; the sample course's stroke files are made with them.
const std::array<float, CoordinateKeyCount> CoordinateOffsets = {
    -731.5f,
    418.25f,
    1287.0f,
    -96.75f,
    2044.5f,
    -1503.25f,
    57.125f,
    903.5f,
    -2210.0f,
    1666.75f,
    -348.5f,
    2479.25f,
    171.0f,
    -1129.625f,
    744.5f,
    -5.25f,
    1398.0f,
    -1877.5f,
};

float DecodeCoordinate(int key, float stored)
{
    if (key < 0 || key >= CoordinateKeyCount)
        return 0;
    return stored + CoordinateOffsets[std::size_t(key)];
}

namespace
{

float floatAt(const char* p)
{
    // The four bytes are read as an unsigned integer and their bits copied into the float, with no
    // pointer cast and at any alignment.
    const quint32 bits = qFromLittleEndian<quint32>(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void putFloat(char* p, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, p);
}

} // namespace

StrokePoint StrokeRecordAt(const QByteArray& bytes, int i)
{
    // Record i starts at byte i * 10, so record 3 starts at byte 30: X in bytes 0 to 3, its key at
    // 4, Y in 5 to 8 and its key at 9.
    const char* p = bytes.constData() + qsizetype(i) * StrokeRecordSize;
    StrokePoint point;
    point.X = floatAt(p);
    point.XKey = quint8(p[4]);
    point.Y = floatAt(p + 5);
    point.YKey = quint8(p[9]);
    return point;
}

QByteArray StrokeRecordBytes(const StrokePoint& point)
{
    QByteArray bytes(StrokeRecordSize, '\0');
    putFloat(bytes.data(), point.X);
    bytes[4] = char(point.XKey);
    putFloat(bytes.data() + 5, point.Y);
    bytes[9] = char(point.YKey);
    return bytes;
}

QString SampleCharacters()
{
    return QStringLiteral(
        "爱爸妈早晨扫地田方拿起抹布擦桌子笑了也晚上灯在下看报送杯热茶爷和小树我的家门口有棵冬天到给穿暖衣裳不冷夏撑"
        "开绿色伞大鸟鱼飞来只对那是机条游去海底潜水艇比尾巴谁长短好像把猴兔松鼠弯扁最公鸡鸭孔雀影前后个黑狗常跟着左"
        "右朋友陪秋气凉叶黄片从落空么蓝高群雁往南会儿排成人字啊神奇塔江边座星说多离们这近月亮美就盏明宫问什广播电视"
        "它很能让彩世界坐船梦里向太见球山平原还岛屿洋中国河万城自己您带泳吗溪深过几学鹰想风");
}
