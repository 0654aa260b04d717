/*
 * Writes a whole made-up course into a folder from one seed. The constructor builds the character
 * pool: the listed common characters with their readings, second readings kept aside, then up to
 * 2600 more from the unified block with random readings. make() then writes, in a fixed order, the
 * 140 lesson titles, each lesson's words, text and questions, 20 vocabulary files and 31
 * spoken-sentence files, all drawn from one splitmix64 generator. write() joins each file's lines
 * and enciphers them through EncodeDataFile with a second, separately seeded generator.
 */
#include "course/synthetic/SyntheticCourse.h"

#include "core/CourseLayout.h"
#include "course/maker/DataFileEncoder.h"
#include "course/maker/PinyinSpelling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <vector>

namespace
{

// Common characters with one reading each, in rough order of frequency.
const char16_t* const CommonCharacters
    = u"的de0 一yi1 是shi4 不bu4 了le0 在zai4 人ren2 有you3 我wo3 他ta1 这zhe4 个ge4 们men0 中zhong1 来lai2 "
      u"上shang4 大da4 为wei4 和he2 国guo2 地di4 到dao4 以yi3 说shuo1 时shi2 要yao4 就jiu4 出chu1 会hui4 可ke3 "
      u"也ye3 你ni3 对dui4 生sheng1 能neng2 而er2 子zi3 那na4 得de2 于yu2 着zhe0 下xia4 自zi4 之zhi1 年nian2 "
      u"过guo4 发fa1 后hou4 作zuo4 里li3 用yong4 道dao4 行xing2 所suo3 然ran2 家jia1 种zhong3 事shi4 成cheng2 "
      u"方fang1 多duo1 经jing1 么me0 去qu4 法fa3 学xue2 如ru2 都dou1 同tong2 现xian4 当dang1 没mei2 动dong4 "
      u"面mian4 起qi3 看kan4 定ding4 天tian1 分fen1 还hai2 进jin4 好hao3 小xiao3 部bu4 其qi2 些xie1 主zhu3 "
      u"样yang4 理li3 心xin1 她ta1 本ben3 前qian2 开kai1 但dan4 因yin1 只zhi3 从cong2 想xiang3 实shi2 日ri4 "
      u"者zhe3 意yi4 无wu2 力li4 它ta1 与yu3 长chang2 把ba3 机ji1 十shi2 民min2 第di4 公gong1 此ci3 已yi3 "
      u"工gong1 使shi3 情qing2 明ming2 性xing4 知zhi1 全quan2 三san1 又you4 关guan1 点dian3 正zheng4 业ye4 "
      u"外wai4 将jiang1 两liang3 高gao1 间jian1 由you2 问wen4 很hen3 最zui4 重zhong4 并bing4 物wu4 手shou3 "
      u"应ying1 向xiang4 头tou2 文wen2 体ti3 相xiang1 见jian4 被bei4 利li4 什shen2 二er4 等deng3 产chan3 "
      u"或huo4 新xin1 己ji3 身shen1 果guo3 加jia1 西xi1 月yue4 话hua4 合he2 回hui2 特te4 代dai4 内nei4 "
      u"信xin4 表biao3 化hua4 老lao3 给gei3 世shi4 位wei4 次ci4 度du4 门men2 任ren4 常chang2 先xian1 海hai3 "
      u"通tong1 教jiao1 儿er2 原yuan2 东dong1 声sheng1 提ti2 立li4 及ji2 比bi3 员yuan2 水shui3 名ming2 真zhen1 "
      u"处chu4 走zou3 各ge4 入ru4 几ji3 口kou3 认ren4 条tiao2 平ping2 气qi4 题ti2 活huo2 更geng4 别bie2 "
      u"打da3 女nv3 变bian4 四si4 总zong3 何he2 电dian4 数shu4 安an1 少shao3 报bao4 才cai2 结jie2 反fan3 "
      u"受shou4 目mu4 太tai4 量liang4 再zai4 感gan3 建jian4 做zuo4 接jie1 必bi4 场chang3 件jian4 计ji4 "
      u"期qi1 市shi4 直zhi2 命ming4 山shan1 金jin1 书shu1 非fei1 听ting1 白bai2 却que4 达da2 光guang1 "
      u"放fang4 强qiang2 即ji2 像xiang4 难nan2 且qie3 思si1 王wang2 完wan2 色se4 路lu4 记ji4 南nan2 品pin3 "
      u"住zhu4 告gao4 类lei4 求qiu2 北bei3 边bian1 死si3 张zhang1 该gai1 交jiao1 万wan4 取qu3 拉la1 望wang4 "
      u"觉jue2 带dai4 笑xiao4 飞fei1 风feng1 步bu4 改gai3 收shou1 根gen1 干gan4 言yan2 车che1 亲qin1 "
      u"林lin2 服fu2 快kuai4 办ban4 往wang3 元yuan2 英ying1 近jin4 失shi1 转zhuan3 夫fu1 令ling4 准zhun3 "
      u"布bu4 始shi3 怎zen3 呢ne0 远yuan3 叫jiao4 台tai2 单dan1 影ying3 字zi4 爱ai4 流liu2 花hua1 城cheng2 "
      u"石shi2 百bai3 需xu1 价jia4 华hua2 离li2 病bing4 息xi1 九jiu3 写xie3 早zao3 曾ceng2 八ba1 找zhao3 "
      u"吗ma0 吧ba0 李li3 谈tan2 吃chi1 图tu2 念nian4 六liu4 医yi1 局ju2 号hao4 考kao3 青qing1 红hong2 "
      u"选xuan3 半ban4 房fang2 黑hei1 七qi1 孩hai2 星xing1 够gou4 音yin1 跟gen1 站zhan4 黄huang2 河he2 "
      u"米mi3 客ke4 父fu4 母mu3 送song4 钱qian2 男nan2 坐zuo4 船chuan2 脸lian3 乐le4 刚gang1 毛mao2 球qiu2 "
      u"怕pa4 苦ku3 晚wan3 试shi4 拿na2 谁shei2 哪na3 微wei1 急ji2 药yao4 夜ye4 喜xi3 食shi2 习xi2 雨yu3 "
      u"冷leng3 累lei4 饭fan4 睡shui4 茶cha2 狗gou3 鱼yu2 鸟niao3 猫mao1 菜cai4 肉rou4 酒jiu3 汤tang1 "
      u"面mian4 包bao1 票piao4 店dian4 街jie1 桥qiao2 楼lou2 床chuang2 桌zhuo1 椅yi3 窗chuang1 灯deng1 "
      u"衣yi1 鞋xie2 帽mao4 伞san3 笔bi3 纸zhi3 课ke4 词ci2 句ju4 读du2 讲jiang3 唱chang4 跳tiao4 跑pao3 "
      u"游you2 玩wan2 买mai3 卖mai4 借jie4 还huan2 开kai1 关guan1 坏huai4 新xin1 旧jiu4 忙mang2 慢man4 "
      u"早zao3 午wu3 周zhou1 春chun1 夏xia4 秋qiu1 冬dong1 热re4 暖nuan3 凉liang2 雪xue3 云yun2 岁sui4 "
      u"姐jie3 妹mei4 哥ge1 弟di4 爸ba4 妈ma1 爷ye2 奶nai3 朋peng2 友you3 同tong2 师shi1 班ban1 校xiao4 "
      u"懂dong3 错cuo4 对dui4 请qing3 谢xie4 欢huan1 迎ying2 再zai4 您nin2 贵gui4 姓xing4 叫jiao4 认ren4 "
      u"识shi2 馆guan3 园yuan2 院yuan4 场chang3 站zhan4 机ji1 票piao4 京jing1 海hai3 湖hu2 江jiang1 "
      u"左zuo3 右you4 旁pang2 边bian1 附fu4 远yuan3 近jin4 路lu4 走zou3 骑qi2 坐zuo4 等deng3 到dao4 "
      u"点dian3 刻ke4 钟zhong1 分fen1 秒miao3 昨zuo2 明ming2 今jin1 每mei3 常chang2 总zong3 刚gang1 "
      u"洗xi3 澡zao3 穿chuan1 戴dai4 换huan4 舒shu1 服fu5 漂piao4 亮liang4 帅shuai4 胖pang4 瘦shou4 "
      u"高gao1 矮ai3 短duan3 长chang2 绿lv4 蓝lan2 紫zi3 灰hui1 旅lv3 律lv4 女nv3 去qu4 句ju4 学xue2 "
      u"啊a0 阿a1 爱ai4 安an1 按an4 饿e4 儿er2 耳er3 欧ou1 藕ou3 哦o2 嗯en4";

// Second readings of some common characters.
const char16_t* const SecondReadings
    = u"行hang2 长zhang3 了liao3 还huan2 重chong2 好hao4 为wei2 都du1 地de0 着zhao2 觉jiao4 得de0 看kan1 "
      u"传zhuan4 数shu3 便pian2 乐yue4 和he4 发fa4 中zhong4 教jiao4 会kuai4 少shao4 只zhi1 种zhong4 子zi0";

// Drawn uniformly, one entry at a time, for English meanings, sentence glosses and the English
// half of lesson titles.
const char* const Nouns[] = {
    "book",
    "teacher",
    "student",
    "friend",
    "school",
    "family",
    "house",
    "room",
    "door",
    "window",
    "table",
    "chair",
    "bed",
    "lamp",
    "car",
    "bus",
    "train",
    "plane",
    "ticket",
    "station",
    "street",
    "city",
    "country",
    "village",
    "river",
    "lake",
    "sea",
    "mountain",
    "tree",
    "flower",
    "grass",
    "bird",
    "fish",
    "dog",
    "cat",
    "horse",
    "cow",
    "sheep",
    "rice",
    "noodles",
    "tea",
    "water",
    "coffee",
    "milk",
    "bread",
    "meat",
    "vegetable",
    "fruit",
    "apple",
    "egg",
    "shop",
    "market",
    "bank",
    "hospital",
    "doctor",
    "nurse",
    "hotel",
    "restaurant",
    "kitchen",
    "garden",
    "park",
    "library",
    "museum",
    "cinema",
    "film",
    "music",
    "song",
    "dance",
    "game",
    "sport",
    "ball",
    "letter",
    "newspaper",
    "magazine",
    "word",
    "sentence",
    "question",
    "answer",
    "lesson",
    "class",
    "time",
    "year",
    "month",
    "week",
    "day",
    "morning",
    "evening",
    "night",
    "spring",
    "summer",
    "autumn",
    "winter",
    "weather",
    "rain",
    "snow",
    "wind",
    "sun",
    "moon",
    "star",
    "sky",
    "clothes",
    "shoe",
    "hat",
    "umbrella",
    "pen",
    "paper",
    "money",
    "price",
    "gift",
    "photo",
    "phone",
    "computer",
    "office",
    "company",
    "work",
    "job",
    "holiday",
    "party",
    "birthday",
    "meal",
    "mother",
    "father",
    "sister",
    "brother",
    "son",
    "daughter",
    "child",
    "husband",
    "wife",
    "neighbour",
    "body",
    "head",
    "hand",
    "foot",
    "eye",
    "ear",
    "mouth",
    "heart",
    "health",
    "medicine",
    "road",
    "bridge",
    "building",
    "floor",
    "corner",
    "side",
    "east",
    "west",
    "south",
    "north",
    "idea",
    "matter",
    "reason",
    "method",
    "plan",
    "chance",
    "problem",
    "example",
    "story",
    "history",
};

const char* const Verbs[] = {
    "go",
    "come",
    "see",
    "look",
    "listen",
    "speak",
    "say",
    "read",
    "write",
    "learn",
    "study",
    "teach",
    "ask",
    "answer",
    "eat",
    "drink",
    "sleep",
    "wake up",
    "walk",
    "run",
    "sit",
    "stand",
    "buy",
    "sell",
    "give",
    "take",
    "bring",
    "open",
    "close",
    "wait",
    "help",
    "like",
    "love",
    "want",
    "need",
    "know",
    "think",
    "believe",
    "remember",
    "forget",
    "begin",
    "finish",
    "work",
    "rest",
    "play",
    "sing",
    "swim",
    "travel",
    "visit",
    "meet",
    "call",
    "send",
    "receive",
    "borrow",
    "return",
    "change",
    "prepare",
    "cook",
    "wash",
    "clean",
    "understand",
    "explain",
    "introduce",
    "practise",
    "use",
    "try",
    "decide",
    "arrive",
    "leave",
    "live",
};

const char* const Adjectives[] = {
    "good",
    "bad",
    "big",
    "small",
    "new",
    "old",
    "long",
    "short",
    "tall",
    "low",
    "hot",
    "cold",
    "warm",
    "cool",
    "fast",
    "slow",
    "early",
    "late",
    "busy",
    "free",
    "happy",
    "sad",
    "tired",
    "hungry",
    "easy",
    "difficult",
    "cheap",
    "expensive",
    "near",
    "far",
    "clean",
    "dirty",
    "quiet",
    "noisy",
    "beautiful",
    "young",
    "healthy",
    "kind",
    "careful",
    "important",
};

// Added to about one English meaning in twenty.
const char* const Notes[] = { "(measure word)", "(colloquial)", "(formal)", "(literary)", "(polite)" };

// splitmix64: the same sequence on every platform and compiler.
class Rng
{
public:
    explicit Rng(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 next()
    {
        // Each call advances the state by a fixed step, which wraps around in 64 bits, and then
        // mixes the result; the same seed always gives the same sequence.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int below(int n) { return n <= 1 ? 0 : int(next() % quint64(n)); }
    // from to to, both included.
    int between(int from, int to) { return from + below(to - from + 1); }
    // Keeps the top 53 bits and scales them by 2^-53, so the result lies in [0, 1) and never
    // reaches 1.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }
    // 0 to n - 1, small values more often (common characters come first in the pool).
    int skewed(int n) { return qBound(0, int(double(n) * std::pow(unit(), 1.6)), n - 1); }

private:
    quint64 m_state;
};

// One character with one reading. A character with two readings has its first in the pool and its
// second in m_second.
struct Hanzi {
    QChar ch;
    QString syllable; // without tone, ü written v
    int tone = 0; // 0 neutral, 1 to 4
};

// A word or sentence as the files hold it: three lines, pinyin first, then Chinese, then English.
struct Word {
    QString pinyin;
    QString chinese;
    QString english;
};

QString capitalised(QString s)
{
    // Only the first code unit is upper-cased.
    if (!s.isEmpty())
        s[0] = s.at(0).toUpper();
    return s;
}

class CourseMaker
{
public:
    // The course generator and the encoder's generator start separately from the seed, so the
    // encoder's draws do not shift the course content, and the reverse.
    CourseMaker(const QString& folder, quint32 seed, double scale)
        : m_folder(QDir(folder).absolutePath() + QLatin1Char('/'))
        , m_rng(quint64(seed) * 0x2545F4914F6CDD1DULL + 1)
        , m_scale(scale > 0 ? scale : 1.0)
        , m_encoderRandom(seed)
    {
        // The pool's random draws come first in the sequence, before anything make() draws.
        makePool();
    }

    SyntheticCourseSummary make()
    {
        m_summary.ok = true;
        makeTitles();
        // The titles must exist before the lessons, because makeLesson reads m_titles.
        for (int lesson = 1; lesson <= 140; ++lesson)
            makeLesson(lesson);
        for (int file = 1; file <= 20; ++file)
            makeVocabularyFile(file);
        // Categorised and plain spoken files are counted separately in the summary.
        for (int k = 1; k <= 20; ++k)
            makeSpokenFile(SpokenCategoryFile(k), m_summary.categorisedSentences);
        for (int i = 1; i <= 11; ++i)
            makeSpokenFile(SpokenPlainFile(i), m_summary.plainSentences);
        return m_summary;
    }

private:
    void parseReadings(const char16_t* text, bool second)
    {
        // Each token is a character, its toneless syllable and one tone digit: "中zhong1" gives 中,
        // "zhong" and 1.
        const QStringList tokens = QString::fromUtf16(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& token : tokens) {
            Hanzi h;
            h.ch = token.at(0);
            QString rest = token.mid(1);
            const int digit = rest.back().digitValue();
            rest.chop(1);
            h.syllable = rest;
            // The digit 5 stands for the neutral tone and is stored as 0, as in "服fu5".
            h.tone = digit == 5 ? 0 : digit;
            if (second) {
                // A later second reading for the same character replaces an earlier one; second
                // readings never enter the pool or the syllable list.
                m_second.insert(h.ch, h);
            } else if (!m_seen.contains(h.ch)) {
                m_seen.insert(h.ch);
                m_pool.push_back(h);
                // Collects each distinct toneless syllable of the common characters, to be given
                // at random to the extra characters.
                if (!m_syllables.contains(h.syllable))
                    m_syllables.append(h.syllable);
            }
        }
    }

    // The common characters first, then characters of the unified block with a made-up
    // reading each, so that the vocabulary meets some 3,000 characters.
    void makePool()
    {
        parseReadings(CommonCharacters, false);
        parseReadings(SecondReadings, true);
        // The common characters form the front of the pool; pick(true) draws only from these first
        // m_commonCount entries.
        m_commonCount = int(m_pool.size());
        const int extra = 2600;
        // The block runs from U+4E00 to U+9FA5, 20902 code points.
        const int block = 0x9FA5 - 0x4E00 + 1;
        // The walk starts at a random place in the block and steps by 7, wrapping around. It skips
        // characters already in the pool and stops at 2600 added or after one step per code point.
        const int start = m_rng.below(block);
        for (int i = 0, added = 0; added < extra && i < block; ++i) {
            const QChar c(char16_t(0x4E00 + (start + i * 7) % block));
            if (m_seen.contains(c))
                continue;
            m_seen.insert(c);
            Hanzi h;
            h.ch = c;
            h.syllable = m_syllables.at(m_rng.below(int(m_syllables.size())));
            // Extra characters get tones 1 to 4, never the neutral tone.
            h.tone = m_rng.between(1, 4);
            m_pool.push_back(h);
            ++added;
        }
    }

    const Hanzi& pick(bool commonOnly)
    {
        const int n = commonOnly ? m_commonCount : int(m_pool.size());
        // skewed raises unit() to the power 1.6, which favours the front of the pool: with n 500,
        // a draw of 0.5 becomes 0.33 and picks index 164.
        const Hanzi& h = m_pool.at(std::size_t(m_rng.skewed(n)));
        // In 8 draws out of 100, a character with a second reading comes back with that reading
        // instead.
        if (m_rng.chance(0.08)) {
            auto it = m_second.constFind(h.ch);
            if (it != m_second.constEnd())
                return *it;
        }
        return h;
    }

    static QString numbered(const Hanzi& h)
    {
        const QString syllable = h.syllable + QString::number(h.tone);
        // "zhong" with tone 2 becomes "zh.ong2", and tone 0 gives forms like "m.a0". If
        // DotSyllable rejects the syllable, the plain numbered form is kept.
        return DotSyllable(syllable).value_or(syllable);
    }

    QString englishMeaning()
    {
        QStringList meanings;
        // Six times in ten there is one meaning, otherwise two or three are drawn. A repeated
        // meaning is dropped, so fewer may come out.
        const int count = m_rng.chance(0.6) ? 1 : m_rng.between(2, 3);
        for (int i = 0; i < count; ++i) {
            QString meaning;
            const int kind = m_rng.below(3);
            if (kind == 0)
                meaning = QString::fromLatin1(Nouns[m_rng.below(int(std::size(Nouns)))]);
            else if (kind == 1)
                meaning = QStringLiteral("to ") + QString::fromLatin1(Verbs[m_rng.below(int(std::size(Verbs)))]);
            else
                meaning = QString::fromLatin1(Adjectives[m_rng.below(int(std::size(Adjectives)))]);
            if (!meanings.contains(meaning))
                meanings << meaning;
        }
        QString english = meanings.join(QStringLiteral("; "));
        if (m_rng.chance(0.05))
            english += QLatin1Char(' ') + QString::fromLatin1(Notes[m_rng.below(int(std::size(Notes)))]);
        return english;
    }

    // A word of one to four characters. A few keep the odd forms of real word lists:
    // syllables written together, a last syllable without its tone digit, a word
    // ending in a question or exclamation mark.
    Word makeWord(bool commonOnly)
    {
        const double r = m_rng.unit();
        // The length is 1 with chance 0.2, 2 with 0.6, 3 with 0.12 and 4 with 0.08.
        const int length = r < 0.2 ? 1 : r < 0.8 ? 2 : r < 0.92 ? 3 : 4;
        QStringList syllables;
        Word w;
        for (int i = 0; i < length; ++i) {
            const Hanzi& h = pick(commonOnly);
            w.chinese += h.ch;
            syllables << numbered(h);
        }
        // numbered() always ends in the tone digit, so chop(1) removes exactly that digit.
        if (length > 1 && m_rng.chance(0.01))
            syllables.last().chop(1);
        // About 3 words in 100 that have more than one syllable are written with the syllables run
        // together.
        const QString separator = length > 1 && m_rng.chance(0.03) ? QString() : QStringLiteral(" ");
        w.pinyin = syllables.join(separator);
        // Appends a fullwidth question mark (U+FF1F) or exclamation mark (U+FF01), half the time
        // each.
        if (m_rng.chance(0.02))
            w.chinese += m_rng.chance(0.5) ? QChar(0xFF1F) : QChar(0xFF01);
        w.english = englishMeaning();
        return w;
    }

    // A sentence of words, with its pinyin (syllables between blanks) and English.
    Word makeSentence(const std::vector<Word>& words, bool commonOnly)
    {
        Word s;
        QStringList pinyin;
        QStringList english;
        // Seven sentences in ten have one clause, the rest two, and each clause has two to five
        // slots.
        const int clauses = m_rng.chance(0.7) ? 1 : 2;
        for (int c = 0; c < clauses; ++c) {
            const int count = m_rng.between(2, 5);
            for (int i = 0; i < count; ++i) {
                // Half the slots take a whole lesson word when words are given. A word ending in a
                // fullwidth ？ or ！ is skipped, and the slot then adds nothing at all, its English
                // noun included.
                if (!words.empty() && m_rng.chance(0.5)) {
                    const Word& w = words.at(std::size_t(m_rng.below(int(words.size()))));
                    QString chinese = w.chinese;
                    if (!chinese.isEmpty() && (chinese.back() == QChar(0xFF1F) || chinese.back() == QChar(0xFF01)))
                        continue;
                    s.chinese += chinese;
                    pinyin << w.pinyin;
                } else {
                    const Hanzi& h = pick(commonOnly);
                    s.chinese += h.ch;
                    pinyin << numbered(h);
                }
                // The English is one random noun per filled slot, unrelated to the Chinese.
                english << QString::fromLatin1(Nouns[m_rng.below(int(std::size(Nouns)))]);
            }
            // Clauses are joined by a fullwidth comma (U+FF0C). The last clause ends in 。 four
            // times in five, otherwise in a fullwidth ？.
            s.chinese += c + 1 < clauses ? QChar(0xFF0C) : (m_rng.chance(0.8) ? QChar(0x3002) : QChar(0xFF1F));
        }
        s.pinyin = pinyin.join(QLatin1Char(' '));
        // If every slot was skipped, the English is just ".".
        s.english = capitalised(english.join(QLatin1Char(' '))) + QLatin1Char('.');
        return s;
    }

    QString chineseTitle()
    {
        QString title;
        const int length = m_rng.between(2, 4);
        for (int i = 0; i < length; ++i)
            title += pick(true).ch;
        return title;
    }

    void makeTitles()
    {
        QStringList lines;
        for (int lesson = 1; lesson <= 140; ++lesson) {
            const QString english = capitalised(QString::fromLatin1(Nouns[m_rng.below(int(std::size(Nouns)))]));
            // A title is an English noun, a blank and two to four common characters; the lesson
            // text takes the part after the last blank.
            m_titles << english + QLatin1Char(' ') + chineseTitle();
        }
        write(LessonTitlesFile(), m_titles, "RT");
    }

    void makeLesson(int lesson)
    {
        std::vector<Word> words;
        // A lesson has 15 to 40 words, all built from common characters, which its text and
        // questions then reuse.
        const int wordCount = m_rng.between(15, 40);
        QStringList wordLines;
        for (int i = 0; i < wordCount; ++i) {
            words.push_back(makeWord(true));
            wordLines << words.back().pinyin << words.back().chinese << words.back().english;
        }
        write(LessonWordsFile(lesson), wordLines, "RW");
        m_summary.lessonWords += wordCount;

        // Line 1 is not read; lessons 81-140 have their title on line 2.
        QStringList text;
        text << QStringLiteral("Lesson %1").arg(lesson);
        // For lesson 5 the second line is "第5课 " followed by the Chinese part of its title; from
        // lesson 81 on, the whole title is used.
        if (lesson > 80)
            text << m_titles.at(lesson - 1);
        else
            text << QStringLiteral("第%1课 ").arg(lesson) + m_titles.at(lesson - 1).section(QLatin1Char(' '), -1);
        // The body has 10 to 30 lines. A paragraph break is never the first or last body line and
        // takes the place of a sentence.
        const int lines = m_rng.between(10, 30);
        for (int i = 0; i < lines; ++i) {
            // A paragraph break now and then (an empty line inside the text).
            if (i > 0 && i + 1 < lines && m_rng.chance(0.05))
                text << QString();
            else
                text << makeSentence(words, true).chinese;
        }
        // Counts the body lines, breaks included. For lessons up to 80 the second line counts as
        // well: lesson 5 with 12 body lines counts 13, while lesson 90 counts 12.
        m_summary.exampleSentences += int(text.size()) - (lesson > 80 ? 2 : 1);
        write(LessonTextFile(lesson), text, "RT");

        QStringList questions;
        const int questionCount = m_rng.between(3, 5);
        // Each question block is its number, the question, three or four answers and an empty
        // line.
        for (int q = 1; q <= questionCount; ++q) {
            questions << QString::number(q);
            QString question = makeSentence(words, true).chinese;
            // Removes the sentence's closing punctuation before the fullwidth question mark is
            // added.
            question.chop(1);
            questions << question + QChar(0xFF1F);
            const int answers = m_rng.between(3, 4);
            const int right = m_rng.below(answers);
            for (int a = 0; a < answers; ++a) {
                QString answer = makeSentence(words, true).chinese;
                // The right answer, chosen at random among them, is marked with a leading "#".
                questions << (a == right ? QStringLiteral("#") + answer : answer);
            }
            questions << QString();
        }
        write(LessonQuestionsFile(lesson), questions, "RQ");
    }

    void makeVocabularyFile(int file)
    {
        // A file keeps to 32,767 lines, as the reader keeps no more.
        const int entries = qMin(int(std::lround(m_rng.between(900, 1100) * m_scale)), 32767 / 3);
        // With scale 2 and a draw of 1000 there are 2000 entries. The cap of 32767 / 3 = 10922
        // entries keeps a file at 32766 lines or fewer.
        QStringList lines;
        lines.reserve(entries * 3);
        for (int i = 0; i < entries; ++i) {
            // Vocabulary words are drawn from the whole pool, extra characters included.
            const Word w = makeWord(false);
            lines << w.pinyin << w.chinese << w.english;
        }
        write(VocabularyFile(file), lines, "VO");
        m_summary.vocabularyWords += entries;
    }

    void makeSpokenFile(const QString& relative, int& count)
    {
        const int sentences = m_rng.between(80, 120);
        QStringList lines;
        for (int i = 0; i < sentences; ++i) {
            // No lesson words are passed, so every slot of a spoken sentence is a single common
            // character.
            const Word s = makeSentence({}, true);
            lines << s.pinyin << s.chinese << s.english;
        }
        write(relative, lines, "SP");
        count += sentences;
    }

    void write(const QString& relative, const QStringList& lines, const char* tag);

    QString m_folder;
    Rng m_rng;
    double m_scale;
    MakerRandom m_encoderRandom;
    std::vector<Hanzi> m_pool;
    // The number of pool entries that came from the common list.
    int m_commonCount = 0;
    // Every character already in the pool, so neither the common list nor the block walk adds one
    // twice.
    QSet<QChar> m_seen;
    QHash<QChar, Hanzi> m_second;
    // The distinct toneless syllables of the common characters, in first-seen order.
    QStringList m_syllables;
    QStringList m_titles;
    // Counts and ok flag, filled as the files are written; make() returns a copy.
    SyntheticCourseSummary m_summary;
};

} // namespace

void CourseMaker::write(const QString& relative, const QStringList& lines, const char* tag)
{
    const QString path = m_folder + relative;
    // m_folder ends in '/', so joining it with relative gives the full path. If the parent folder
    // cannot be made, ok is cleared and the file is not counted, but later files are still tried.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        m_summary.ok = false;
        return;
    }
    // The final '\n' gives the last line its CR LF as well.
    const QByteArray bytes
        = EncodeDataFile(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), QString::fromLatin1(tag), m_encoderRandom);
    QFile file(path);
    // A file that cannot be opened, or that takes fewer bytes than given, clears ok and is not
    // counted in files.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        m_summary.ok = false;
        return;
    }
    ++m_summary.files;
}

// Builds the pool, then writes the whole course and returns its summary.
SyntheticCourseSummary MakeSyntheticCourse(const QString& folder, quint32 seed, double scale)
{
    CourseMaker maker(folder, seed, scale);
    return maker.make();
}
