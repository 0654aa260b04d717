// Tone-numbered pinyin as the course files write it.

// "zhuang1" -> "zhu.ang1", "lu:e4" -> "lv.e4", "ma5" -> "m.a0"; null for a token that is no syllable.
export function dotSyllable(token) {
    const m = /^([a-zA-Z:]+)([0-5])$/.exec(token);
    if (!m) return null;
    const letters = m[1].toLowerCase().replace(/u:/g, 'v');
    if (!/^[a-z]+$/.test(letters)) return null;
    const tone = m[2] === '5' ? '0' : m[2];
    let at = letters.indexOf('a');
    if (at < 0) at = letters.indexOf('e');
    if (at < 0) at = letters.indexOf('ou');
    if (at < 0) {
        for (let i = letters.length - 1; i >= 0; --i) {
            if ('iouv'.includes(letters[i])) {
                at = i;
                break;
            }
        }
    }
    if (at < 0) return null;
    return letters.slice(0, at) + '.' + letters.slice(at) + tone;
}

// Blank-separated syllables -> dotted form, or null when a token is no syllable.
export function dotPinyin(pinyin) {
    const out = [];
    for (const token of pinyin.trim().split(/\s+/)) {
        const dotted = dotSyllable(token);
        if (!dotted) return null;
        out.push(dotted);
    }
    return out.join(' ');
}

// The sound form of one syllable: no dot, neutral tone 0.
export function plainSyllable(token) {
    const dotted = dotSyllable(token);
    return dotted ? dotted.replace('.', '') : null;
}

// Counts the Chinese characters of a text (the ones that carry a syllable).
export function hanziCount(text) {
    return [...text].filter((c) => /\p{Script=Han}/u.test(c)).length;
}

// Recording name of a dialogue sentence: the initials of its English words.
export function soundName(english) {
    let name = english.length ? english[0] : '';
    let count = 1;
    for (let i = 0; i < english.length && count < 5; ++i) {
        if (english[i] !== ' ') continue;
        const c = i + 1 < english.length ? english[i + 1] : '';
        if ('. ,?!'.includes(c) && c !== '') continue;
        name += c;
        count += 1;
    }
    return (name + '.wav').toLowerCase();
}
