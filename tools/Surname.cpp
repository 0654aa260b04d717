#include "tools/Surname.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Sound.h"
#include "platform/base/Paths.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"

#include <QHeaderView>

namespace
{

// Surname, dotted pinyin, famous bearers (names separated by "、"; empty where none is given).
const char* const Surnames[][3] = {
    { "赵", "zh.ao4", "赵云、赵匡胤" },
    { "钱", "qi.an2", "钱学森" },
    { "孙", "s.un1", "孙武、孙中山" },
    { "李", "l.i3", "李白、李时珍" },
    { "周", "zh.ou1", "周瑜、周恩来" },
    { "吴", "w.u2", "吴承恩" },
    { "郑", "zh.eng4", "郑和" },
    { "王", "w.ang2", "王羲之、王安石" },
    { "冯", "f.eng2", "冯梦龙" },
    { "陈", "ch.en2", "陈胜" },
    { "褚", "zh.u3", "褚遂良" },
    { "卫", "w.ei4", "卫青" },
    { "蒋", "ji.ang3", "" },
    { "沈", "sh.en3", "沈括" },
    { "韩", "h.an2", "韩信、韩愈" },
    { "杨", "y.ang2", "杨万里" },
    { "朱", "zh.u1", "朱熹、朱元璋" },
    { "秦", "q.in2", "秦观" },
    { "许", "x.u3", "许慎" },
    { "何", "h.e2", "" },
    { "吕", "l.v3", "吕布" },
    { "施", "sh.i1", "施耐庵" },
    { "张", "zh.ang1", "张骞、张衡" },
    { "孔", "k.ong3", "孔子" },
    { "曹", "c.ao2", "曹操、曹雪芹" },
    { "严", "y.an2", "" },
    { "华", "hu.a4", "华佗" },
    { "金", "j.in1", "" },
    { "魏", "w.ei4", "魏征" },
    { "陶", "t.ao2", "陶渊明" },
    { "姜", "ji.ang1", "姜子牙" },
    { "戚", "q.i4", "戚继光" },
    { "谢", "xi.e4", "谢灵运" },
    { "邹", "z.ou1", "" },
    { "窦", "d.ou4", "" },
    { "章", "zh.ang1", "" },
    { "苏", "s.u1", "苏轼" },
    { "潘", "p.an1", "" },
    { "葛", "g.e3", "葛洪" },
    { "范", "f.an4", "范仲淹" },
    { "彭", "p.eng2", "" },
    { "鲁", "l.u3", "" },
    { "韦", "w.ei3", "" },
    { "昌", "ch.ang1", "" },
    { "马", "m.a3", "马致远" },
    { "苗", "mi.ao2", "" },
    { "方", "f.ang1", "" },
    { "任", "r.en2", "" },
    { "袁", "yu.an2", "袁枚" },
    { "柳", "li.u3", "柳宗元" },
    { "史", "sh.i3", "" },
    { "唐", "t.ang2", "唐寅" },
    { "费", "f.ei4", "" },
    { "廉", "li.an2", "廉颇" },
    { "岑", "c.en2", "岑参" },
    { "薛", "xu.e1", "" },
    { "雷", "l.ei2", "" },
    { "贺", "h.e4", "贺知章" },
    { "倪", "n.i2", "倪瓒" },
    { "汤", "t.ang1", "汤显祖" },
    { "罗", "lu.o2", "罗贯中" },
    { "毕", "b.i4", "毕昇" },
    { "傅", "f.u4", "" },
    { "齐", "q.i2", "齐白石" },
    { "康", "k.ang1", "康有为" },
    { "伍", "w.u3", "伍子胥" },
    { "余", "y.u2", "" },
    { "元", "yu.an2", "元稹" },
    { "顾", "g.u4", "顾恺之" },
    { "孟", "m.eng4", "孟子、孟浩然" },
    { "黄", "hu.ang2", "黄庭坚" },
    { "穆", "m.u4", "" },
    { "萧", "xi.ao1", "萧何" },
    { "尹", "y.in3", "" },
    { "姚", "y.ao2", "" },
    { "邵", "sh.ao4", "邵雍" },
    { "汪", "w.ang1", "" },
    { "毛", "m.ao2", "" },
    { "狄", "d.i2", "狄仁杰" },
    { "贝", "b.ei4", "" },
    { "臧", "z.ang1", "" },
    { "伏", "f.u2", "" },
    { "成", "ch.eng2", "" },
    { "戴", "d.ai4", "戴震" },
    { "宋", "s.ong4", "宋应星" },
    { "茅", "m.ao2", "" },
    { "庞", "p.ang2", "庞统" },
    { "熊", "xi.ong2", "" },
    { "纪", "j.i4", "纪昀" },
    { "舒", "sh.u1", "" },
    { "屈", "q.u1", "屈原" },
    { "项", "xi.ang4", "项羽" },
    { "祝", "zh.u4", "祝允明" },
    { "董", "d.ong3", "董仲舒" },
    { "梁", "li.ang2", "梁启超" },
    { "杜", "d.u4", "杜甫、杜牧" },
    { "阮", "ru.an3", "阮籍" },
    { "蓝", "l.an2", "" },
    { "闵", "m.in3", "" },
    { "贾", "ji.a3", "贾谊" },
    { "路", "l.u4", "" },
    { "江", "ji.ang1", "" },
    { "童", "t.ong2", "" },
    { "颜", "y.an2", "颜真卿" },
    { "郭", "gu.o1", "郭守敬" },
    { "梅", "m.ei2", "梅兰芳" },
    { "林", "l.in2", "林则徐" },
    { "徐", "x.u2", "徐光启、徐霞客" },
    { "邱", "qi.u1", "" },
    { "骆", "lu.o4", "骆宾王" },
    { "高", "g.ao1", "高适" },
    { "夏", "xi.a4", "" },
    { "蔡", "c.ai4", "蔡伦" },
    { "田", "ti.an2", "" },
    { "樊", "f.an2", "樊哙" },
    { "胡", "h.u2", "" },
    { "霍", "hu.o4", "霍去病" },
    { "万", "w.an4", "" },
    { "柯", "k.e1", "" },
    { "管", "gu.an3", "管仲" },
    { "卢", "l.u2", "卢照邻" },
    { "莫", "m.o4", "" },
    { "裘", "qi.u2", "" },
    { "解", "xi.e4", "解缙" },
    { "丁", "d.ing1", "" },
    { "邓", "d.eng4", "" },
    { "洪", "h.ong2", "洪昇" },
    { "包", "b.ao1", "包拯" },
    { "左", "zu.o3", "左丘明" },
    { "石", "sh.i2", "" },
    { "崔", "cu.i1", "崔颢" },
    { "龚", "g.ong1", "龚自珍" },
    { "程", "ch.eng2", "程颐" },
    { "邢", "x.ing2", "" },
    { "陆", "l.u4", "陆游" },
    { "荣", "r.ong2", "" },
    { "翁", "w.eng1", "" },
    { "岳", "yu.e4", "岳飞" },
    { "于", "y.u2", "于谦" },
    { "曲", "q.u3", "" },
    { "易", "y.i4", "" },
    { "白", "b.ai2", "白居易" },
    { "欧", ".ou1", "" },
    { "仇", "qi.u2", "仇英" },
    { "祖", "z.u3", "祖冲之" },
    { "武", "w.u3", "武则天" },
    { "符", "f.u4", "" },
    { "刘", "li.u2", "刘邦、刘备" },
    { "詹", "zh.an1", "詹天佑" },
    { "龙", "l.ong2", "" },
    { "叶", "y.e4", "" },
    { "黎", "l.i2", "" },
    { "赖", "l.ai4", "" },
    { "卓", "zhu.o2", "卓文君" },
    { "屠", "t.u2", "" },
    { "蒙", "m.eng2", "蒙恬" },
    { "乔", "qi.ao2", "" },
    { "阳", "y.ang2", "" },
    { "闻", "w.en2", "闻一多" },
    { "谭", "t.an2", "谭嗣同" },
    { "申", "sh.en1", "" },
    { "牛", "ni.u2", "" },
    { "尚", "sh.ang4", "" },
    { "农", "n.ong2", "" },
    { "温", "w.en1", "温庭筠" },
    { "柴", "ch.ai2", "" },
    { "连", "li.an2", "" },
    { "向", "xi.ang4", "" },
    { "古", "g.u3", "" },
    { "廖", "li.ao4", "" },
    { "文", "w.en2", "文天祥" },
    { "禄", "l.u4", "" },
    { "巩", "g.ong3", "" },
    { "聂", "ni.e4", "聂耳" },
    { "辛", "x.in1", "辛弃疾" },
    { "那", "n.a4", "" },
    { "曾", "z.eng1", "曾巩" },
    { "关", "gu.an1", "关羽、关汉卿" },
    { "谷", "g.u3", "" },
    { "司马", "s.i1 m.a3", "司马迁、司马光" },
    { "上官", "sh.ang4 gu.an1", "上官婉儿" },
    { "欧阳", ".ou1 y.ang2", "欧阳修" },
    { "夏侯", "xi.a4 h.ou2", "夏侯惇" },
    { "诸葛", "zh.u1 g.e3", "诸葛亮" },
    { "东方", "d.ong1 f.ang1", "东方朔" },
    { "尉迟", "y.u4 ch.i2", "尉迟恭" },
    { "公孙", "g.ong1 s.un1", "公孙龙" },
    { "令狐", "l.ing4 h.u2", "令狐楚" },
    { "司徒", "s.i1 t.u2", "" },
};

} // namespace

Surname::Surname()
    : Form(QStringLiteral("Surname"))
{
    setupControls();
}

void Surname::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Chinese surnames"));

    ListView1.Move(330, 300, 7500, 5220);
    // The rows large enough to read the characters of the names; the headers as in the other lists.
    ListView1.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
    ListView1.header()->setFont(font());
    ListView1.ItemClick = [this](int Index) { ListView1_ItemClick(Index); };
    ListView1.ColumnClick = [this](int Column) { ListView1_ColumnClick(Column); };

    Label2(0).setCaption(QStringLiteral("Writing:"));
    Label2(0).Move(8160, 300, 2000, 255);
    Label1.setFont(QStringLiteral("SimSun"), 48);
    Label1.Move(8160, 660, 3000, 1140);
    Label1.setForeColor(0xC00000);
    Label2(1).setCaption(QStringLiteral("Phonetic symbol:"));
    Label2(1).Move(8160, 2040, 2000, 255);
    Label3.setFont(QStringLiteral("Times New Roman"), 21.75);
    Label3.Move(8160, 2400, 3000, 540);
    Label3.setForeColor(0xC00000);

    Label4.setWordWrap(true);
    Label4.Move(8160, 3360, 3060, 1500);
    Label4.setCaption(
        QStringLiteral("Chinese have more than 400 surnames, of which the majority consist of one Chinese character "
                       "and the rest consist of two Chinese characters."));

    Command1.setCaption(QStringLiteral("Close"));
    Command1.Move(330, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Surname::AddSurname(const QString& surname, const QString& pinyin, const QString& bearers)
{
    ++SurnameCount;
    SurnameTable.append({ surname, pinyin, bearers });
}

QString Surname::IndexText(int n)
{
    return PadIndex(qint16(n));
}

void Surname::Form_Load()
{
    SurnameCount = 0;
    SurnameTable.clear();
    for (const auto& row : Surnames)
        AddSurname(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]), QString::fromUtf8(row[2]));

    ListView1.AddColumn(QStringLiteral("Index"), 910);
    ListView1.AddColumn(QStringLiteral("Surname 姓"), 1690);
    ListView1.AddColumn(QStringLiteral("Pinyin 拼音"), 1885);
    ListView1.AddColumn(QStringLiteral("Celebrity 名人"), 2665);

    QList<QStringList> rows;
    for (int i = 1; i <= SurnameCount; ++i) {
        const SurnameRow& row = SurnameTable(i);
        rows.append({ IndexText(i), row.Surname, ToneMarks(row.Pinyin), row.Bearers });
    }
    ListView1.AddItems(rows);
    ListView1.setSortKey(0);
    ListView1.setSortOrder(ListView::lvwAscending);
    ListView1.setSorted(true);

    SurnameKeys.clear();
    for (int i = 1; i <= SurnameCount; ++i)
        SurnameKeys.append(StripPunct(SurnameTable(i).Pinyin));
    SurnameTable.clear();

    if (!FileExists(AppFolder + SyllableRecording(QStringLiteral("za1"))))
        Timer1.setEnabled(true);
}

void Surname::Timer1_Timer()
{
    Timer1.setEnabled(false);
    MsgBox(QStringLiteral("Fail to find enough sound file."), vbInformation, QStringLiteral("Notice"));
}

void Surname::ListView1_ItemClick(int Index)
{
    if (Index < 0 || Index >= ListView1.ItemCount())
        return;
    bool number = false;
    const int k = ListView1.ItemText(Index, 0).trimmed().toInt(&number);
    if (!number || k < 1 || k > SurnameKeys.size())
        return;
    const QString key = SurnameKeys(k);
    const QString surname = ListView1.ItemText(Index, 1);

    if (surname.size() == 1) {
        PlayingTone = key.right(1);
        PlaySound(AppFolder + WithBackslashes(SyllableRecording(key)), 0);
    } else {
        QueueSyllables(key);
    }
    StopWithWindow(*this);

    Label1.setCaption(surname);
    Label3.setCaption(ListView1.ItemText(Index, 2));
}

void Surname::ListView1_ColumnClick(int Column)
{
    ListView1.setSortKey(Column);
    ListView1.setSortOrder(
        ListView1.SortOrder() == ListView::lvwAscending ? ListView::lvwDescending : ListView::lvwAscending);
    ListView1.setSorted(true);
}

void Surname::Command1_Click()
{
    Windows::Unload(this);
}

void Surname::Form_Unload(int& Cancel)
{
    StopWindowSound(*this);
    Timer1.setEnabled(false);
    CurrentTask = ActivityToolClosed;
    HideDictionary();
    ShowToolsMenu();
}
