#include "tools/SyllableTable.h"

#include "core/Module1.h"

const std::vector<SyllableGroup>& SyllableGroups()
{
    static const std::vector<SyllableGroup> groups {
        { u'A', { "|a1101", "|ai1111", "|an1011", "|ang1101", "|ao1111" } },
        { u'B',
            { "b|a1111", "b|ai1111", "b|an1011", "b|ang1011", "b|ao1111", "b|ei1011", "b|en1011", "b|eng1101",
                "b|i1111", "bi|an1011", "bi|ao1111", "bi|e1111", "b|in1001", "b|ing1011", "b|o1111", "b|u1111" } },
        { u'C',
            { "c|a1000", "c|ai1111", "c|an1111", "c|ang1100", "c|ao1111", "c|e0001", "c|en1100", "c|eng1101",
                "ch|a1111", "ch|ai1111", "ch|an1111", "ch|ang1111", "ch|ao1111", "ch|e1011", "ch|en1111", "ch|eng1111",
                "ch|i1111", "ch|ong1111", "ch|ou1111", "ch|u1111", "chu|ai1111", "chu|an1111", "chu|ang1111",
                "chu|i1100", "ch|un1110", "chu|o1001", "c|i1111", "c|ong1100", "c|ou0001", "c|u1101", "cu|an1101",
                "cu|i1011", "c|un1111", "cu|o1111" } },
        { u'D',
            { "d|a1111", "d|ai1011", "d|an1011", "d|ang1011", "d|ao1111", "d|e1100", "d|ei0010", "d|en0001",
                "d|eng1011", "d|i1111", "di|an1011", "di|ao1011", "di|e1100", "d|ing1011", "di|u1000", "d|ong1011",
                "d|ou1011", "d|u1111", "du|an1011", "du|i1001", "d|un1011", "du|o1111" } },
        { u'E', { "|e1111", "|en1001", "|er0111" } },
        { u'F',
            { "f|a1111", "f|an1111", "f|ang1111", "f|ei1111", "f|en1111", "f|eng1111", "f|o0100", "f|ou0010",
                "f|u1111" } },
        { u'G',
            { "g|a1011", "g|ai1011", "g|an1011", "g|ang1011", "g|ao1011", "g|e1111", "g|ei0010", "g|en1011",
                "g|eng1011", "g|ong1011", "g|ou1011", "g|u1011", "gu|a1011", "gu|ai1011", "gu|an1011", "gu|ang1011",
                "gu|i1011", "g|un0011", "gu|o1111" } },
        { u'H',
            { "h|a1001", "h|ai1111", "h|an1111", "h|ang1101", "h|ao1111", "h|e1101", "h|ei1000", "h|en0111",
                "h|eng1101", "h|ong1111", "h|ou0111", "h|u1111", "hu|a1101", "hu|ai0101", "hu|an1111", "hu|ang1111",
                "hu|i1111", "h|un1101", "hu|o1111" } },
        { u'J',
            { "j|i1111", "ji|a1111", "ji|an1011", "ji|ang1011", "ji|ao1111", "ji|e1111", "j|in1011", "j|ing1011",
                "ji|ong0010", "ji|u1011", "j|u1111", "ju|an1011", "ju|e1101", "j|un1001" } },
        { u'K',
            { "k|a1010", "k|ai1011", "k|an1011", "k|ang1101", "k|ao1011", "k|e1111", "k|en0010", "k|eng1000",
                "k|ong1011", "k|ou1011", "k|u1011", "ku|a1011", "ku|ai0011", "ku|an1010", "ku|ang1111", "ku|i1111",
                "k|un1011", "ku|o0001" } },
        { u'L',
            { "l|a1001", "l|ai0101", "l|an0111", "l|ang1111", "l|ao1111", "l|e0001", "l|ei1111", "l|eng0111", "l|i1111",
                "li|a0010", "li|an0111", "li|ang0111", "li|ao1111", "li|e1011", "l|in0111", "l|ing1111", "li|u1111",
                "l|ong1111", "l|ou1111", "l|u1111", "l|v0111", "lu|an0111", "lv|e0001", "l|un1101", "lu|o1111" } },
        { u'M',
            { "m|a1111", "m|ai0111", "m|an1111", "m|ang0110", "m|ao1111", "m|ei0111", "m|en1101", "m|eng1111",
                "m|i1111", "mi|an0111", "mi|ao1111", "mi|e1001", "m|in0110", "m|ing0111", "mi|u0001", "m|o1111",
                "m|ou0110", "m|u0111" } },
        { u'N',
            { "n|a1111", "n|ai0011", "n|an1111", "n|ang1111", "n|ao1111", "n|e0101", "n|ei0011", "n|en0001",
                "n|eng0100", "n|i1111", "ni|an1111", "ni|ang0101", "ni|ao0011", "ni|e1101", "n|in0100", "n|ing0111",
                "ni|u1111", "n|ong0101", "n|u0111", "n|v0010", "nu|an0010", "nv|e0001", "nu|o0101" } },
        { u'O', { "|o1101", "|ou1011" } },
        { u'P',
            { "p|a1101", "p|ai1101", "p|an1101", "p|ang1101", "p|ao1111", "p|ei1101", "p|en1101", "p|eng1111",
                "p|i1111", "pi|an1101", "pi|ao1111", "pi|e1010", "p|in1111", "p|ing1100", "p|o1111", "p|ou1100",
                "p|u1111" } },
        { u'Q',
            { "q|i1111", "qi|a1011", "qi|an1111", "qi|ang1111", "qi|ao1111", "qi|e1111", "q|in1111", "q|ing1111",
                "qi|ong0100", "qi|u1100", "q|u1111", "qu|an1111", "qu|e1101", "q|un0100" } },
        { u'R',
            { "r|an0110", "r|ang1111", "r|ao0111", "r|e0011", "r|en0111", "r|eng1100", "r|i0001", "r|ong0110",
                "r|ou0101", "r|u0111", "ru|an0010", "ru|i0011", "r|un0001", "ru|o0001" } },
        { u'S',
            { "s|a1011", "s|ai1001", "s|an1011", "s|ang1011", "s|ao1011", "s|e0001", "s|en1000", "s|eng1000",
                "sh|a1011", "sh|ai1001", "sh|an1011", "sh|ang1011", "sh|ao1111", "sh|e1111", "sh|ei0100", "sh|en1111",
                "sh|eng1111", "sh|i1111", "sh|ou1111", "sh|u1111", "shu|a1011", "shu|ai1011", "shu|an1001",
                "shu|ang1010", "shu|i0111", "sh|un0011", "shu|o1001", "s|i1011", "s|ong1111", "s|ou1011", "s|u1101",
                "su|an1001", "su|i1111", "s|un1010", "su|o1010" } },
        { u'T',
            { "t|a1011", "t|ai1101", "t|an1111", "t|ang1111", "t|ao1111", "t|e0001", "t|eng0100", "t|i1111",
                "ti|an1110", "ti|ao1111", "ti|e1011", "t|ing1110", "t|ong1111", "t|ou1101", "t|u1111", "tu|an1100",
                "tu|i1111", "t|un1100", "tu|o1111" } },
        { u'W',
            { "w|a1111", "w|ai1011", "w|an1111", "w|ang1111", "w|ei1111", "w|en1111", "w|eng1001", "w|o1011",
                "w|u1111" } },
        { u'X',
            { "x|i1111", "xi|a1101", "xi|an1111", "xi|ang1111", "xi|ao1111", "xi|e1111", "x|in1111", "x|ing1111",
                "xi|ong1100", "xi|u1011", "x|u1111", "xu|an1111", "xu|e1111", "x|un1101" } },
        { u'Y',
            { "y|a1111", "y|an1111", "y|ang1111", "y|ao1111", "y|e1111", "y|i1111", "y|in1111", "y|ing1111", "y|o1000",
                "y|ong1111", "y|ou1111", "y|u1111", "yu|an1111", "yu|e1001", "y|un1111" } },
        { u'Z',
            { "z|a1110", "z|ai1011", "z|an1111", "z|ang1011", "z|ao1111", "z|e0101", "z|ei0100", "z|en0010",
                "z|eng1001", "zh|a1111", "zh|ai1111", "zh|an1011", "zh|ang1011", "zh|ao1111", "zh|e1111", "zh|en1011",
                "zh|eng1011", "zh|i1111", "zh|ong1011", "zh|ou1111", "zh|u1111", "zhu|a1010", "zhu|ai1011",
                "zhu|an1011", "zhu|ang1011", "zhu|i1001", "zh|un1010", "zhu|o1100", "z|i1011", "z|ong1011", "z|ou1011",
                "z|u1110", "zu|an1011", "zu|i1011", "z|un1010", "zu|o1111" } },
    };
    return groups;
}

void FillSyllableTable()
{
    for (const SyllableGroup& group : SyllableGroups()) {
        if (ChartLetter != QString(group.Letter))
            continue;
        ChartCount = qint16(group.Entries.size());
        Array1<QString> table;
        table.reserve(ChartCount);
        for (const char* entry : group.Entries)
            table.append(QString::fromLatin1(entry));
        SyllableTable = table;
        return;
    }
}
