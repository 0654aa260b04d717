// Reads the sample course's sources (course/sample) and checks them; every error names file and line.
import fs from 'node:fs';
import path from 'node:path';
import { dotSyllable, hanziCount } from './pinyin.mjs';

class SourceError extends Error {}

function fail(file, line, message) {
    throw new SourceError(`${file}:${line}: ${message}`);
}

// The lines of a source without its comment lines ("//" at the start), each with its line number.
function sourceLines(file) {
    return fs
        .readFileSync(file, 'utf8')
        .replace(/^\uFEFF/, '')
        .split(/\r?\n/)
        .map((text, i) => ({ text: text.replace(/\s+$/, ''), line: i + 1 }))
        .filter((l) => !l.text.startsWith('//'));
}

// Splits a source into its "[name]" sections.
function sections(file, lines) {
    const out = new Map();
    let current = null;
    for (const l of lines) {
        const m = /^\[([^\]]+)\]$/.exec(l.text);
        if (m) {
            if (out.has(m[1])) fail(file, l.line, `section [${m[1]}] given twice`);
            current = [];
            out.set(m[1], current);
        } else if (current) {
            current.push(l);
        } else if (l.text !== '') {
            fail(file, l.line, 'text before the first section');
        }
    }
    return out;
}

// Tone-numbered pinyin whose syllables match the Chinese characters one to one.
function checkPinyin(file, line, chinese, pinyin) {
    const tokens = pinyin.trim().split(/\s+/).filter((t) => t.length);
    for (const t of tokens) {
        if (!/^[a-z]+[0-4]$/.test(t) || !dotSyllable(t)) fail(file, line, `"${t}" is no tone-numbered syllable`);
    }
    if (tokens.length !== hanziCount(chinese))
        fail(file, line, `${hanziCount(chinese)} characters but ${tokens.length} syllables`);
    return tokens.join(' ');
}

function fields(file, l, count) {
    const parts = l.text.split('\t');
    if (parts.length !== count) fail(file, l.line, `expected ${count} fields separated by tabs, found ${parts.length}`);
    return parts;
}

const readsAsNumber = (s) => /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$/.test(s);

export function readLesson(file, number) {
    const listening = number > 80;
    const parts = sections(file, sourceLines(file));
    for (const name of parts.keys())
        if (!['head', 'title', 'text', 'words', 'questions', 'pictures'].includes(name))
            fail(file, 1, `unknown section [${name}]`);
    const nonEmpty = (name) => (parts.get(name) || []).filter((l) => l.text !== '');

    const head = nonEmpty('head');
    if (head.length !== 1) fail(file, 1, '[head] needs exactly one line');
    const lesson = { number, listening, head: head[0].text, title: null, text: [], words: [], questions: [], pictures: [] };

    if (listening) {
        const title = nonEmpty('title');
        if (title.length !== 1) fail(file, 1, 'a listening lesson needs one [title] line');
        const [chinese, pinyin] = fields(file, title[0], 2);
        lesson.title = { chinese, pinyin: checkPinyin(file, title[0].line, chinese, pinyin) };
    } else if (parts.has('title')) {
        fail(file, 1, 'the title of lessons 1 to 80 is the first line of [text]');
    }

    for (const l of nonEmpty('text')) {
        const [chinese, pinyin] = fields(file, l, 2);
        if (chinese.trim() === '') fail(file, l.line, 'empty text line');
        lesson.text.push({ chinese, pinyin: checkPinyin(file, l.line, chinese, pinyin) });
    }
    if (lesson.text.length === 0) fail(file, 1, 'no [text] lines');

    const wholeText = lesson.text.map((t) => t.chinese).join('');
    for (const l of nonEmpty('words')) {
        const [pinyin, chinese, english] = fields(file, l, 3);
        if (!wholeText.includes(chinese)) fail(file, l.line, `${chinese} does not occur in the text`);
        if (english.trim() === '') fail(file, l.line, 'no English');
        lesson.words.push({ pinyin: checkPinyin(file, l.line, chinese, pinyin), chinese, english });
    }
    if (lesson.words.length < 8) fail(file, 1, 'the vocabulary drill needs at least 8 words');

    let block = [];
    const closeBlock = () => {
        if (block.length === 0) return;
        const [question, ...answers] = block;
        if (answers.length < 2) fail(file, question.line, 'a question needs at least two answers');
        if (!answers.some((a) => a.text.startsWith('#'))) fail(file, question.line, 'no answer is marked right');
        for (const l of block) if (readsAsNumber(l.text)) fail(file, l.line, 'a question or answer may not read as a number');
        lesson.questions.push({ question: question.text, answers: answers.map((a) => a.text) });
        block = [];
    };
    for (const l of parts.get('questions') || []) {
        if (l.text === '') closeBlock();
        else block.push(l);
    }
    closeBlock();
    if (lesson.questions.length === 0) fail(file, 1, 'no [questions]');

    for (const l of nonEmpty('pictures')) {
        const [scene, caption] = fields(file, l, 2);
        lesson.pictures.push({ scene, caption });
    }
    if (listening && lesson.pictures.length === 0) fail(file, 1, 'a listening lesson needs [pictures]');
    if (!listening && lesson.pictures.length) fail(file, 1, 'only listening lessons have pictures');
    return lesson;
}

// lessons/lessonN.txt for every N present.
export function readLessons(dir) {
    const out = [];
    for (const name of fs.readdirSync(dir)) {
        const m = /^lesson(\d+)\.txt$/.exec(name);
        if (!m) continue;
        const number = Number(m[1]);
        if (number < 1 || number > 140) fail(name, 1, 'lessons are numbered 1 to 140');
        out.push(readLesson(path.join(dir, name), number));
    }
    return out.sort((a, b) => a.number - b.number);
}

export function readTitles(file) {
    const lines = fs.readFileSync(file, 'utf8').replace(/\r?\n$/, '').split(/\r?\n/);
    if (lines.length !== 140) fail(file, lines.length, `140 titles expected, found ${lines.length}`);
    lines.forEach((t, i) => {
        if (t.trim() === '') fail(file, i + 1, 'empty title');
    });
    return lines;
}

// One everyday sentence: Chinese TAB pinyin TAB English.
function sentence(file, l) {
    const [chinese, pinyin, english] = fields(file, l, 3);
    if (/[,.?!:;()\/\\]/.test(chinese)) fail(file, l.line, 'use Chinese punctuation in the Chinese');
    return { chinese, pinyin: checkPinyin(file, l.line, chinese, pinyin), english };
}

// Categories 1 to 20 of everyday sentences: [{pinyin, chinese, english}] per category.
export function readSentences(file) {
    const parts = sections(file, sourceLines(file));
    const out = [];
    for (let k = 1; k <= 20; ++k) {
        const lines = (parts.get(String(k)) || []).filter((l) => l.text !== '');
        if (lines.length === 0) fail(file, 1, `category ${k} has no sentences`);
        out.push(lines.map((l) => sentence(file, l)));
    }
    if (parts.size !== 20) fail(file, 1, 'categories are numbered 1 to 20');
    return out;
}

// Everyday sentences outside the categories: [{pinyin, chinese, english}], one a line.
export function readPlainSentences(file) {
    const lines = sourceLines(file).filter((l) => l.text !== '');
    if (lines.length === 0) fail(file, 1, 'no sentences');
    return lines.map((l) => sentence(file, l));
}

// Dialogues ([dialogue] blocks, question first) and the goodbye sentence.
export function readDialogues(file) {
    const lines = sourceLines(file);
    const dialogues = [];
    let goodbye = null;
    let current = null;
    for (const l of lines) {
        if (l.text === '') continue;
        if (l.text === '[dialogue]') {
            current = [];
            dialogues.push(current);
            continue;
        }
        if (l.text === '[goodbye]') {
            current = 'goodbye';
            continue;
        }
        if (!current) fail(file, l.line, 'sentence outside a [dialogue]');
        const [chinese, pinyin, english] = fields(file, l, 3);
        if (chinese.includes('=')) fail(file, l.line, 'the Chinese may not hold "="');
        const sentence = { chinese, pinyin: checkPinyin(file, l.line, chinese, pinyin), english, line: l.line };
        if (current === 'goodbye') goodbye = sentence;
        else current.push(sentence);
    }
    for (const d of dialogues) if (d.length < 2) fail(file, 1, 'a dialogue needs a question and an answer');
    if (!goodbye) fail(file, 1, 'no [goodbye] sentence');
    return { dialogues, goodbye };
}

// Short recordings: {folder: [{name, pinyin}]}.
export function readSounds(file) {
    const parts = sections(file, sourceLines(file));
    const out = {};
    for (const [folder, lines] of parts) {
        out[folder] = lines
            .filter((l) => l.text !== '')
            .map((l) => {
                const [name, pinyin] = fields(file, l, 2);
                for (const t of pinyin.split(' ')) if (!/^[a-z]+[1-4]$/.test(t)) fail(file, l.line, `"${t}" is no syllable`);
                return { name, pinyin };
            });
    }
    return out;
}

// The pinyin chart's syllables: ["zhuang1", ...].
export function readSyllables(file) {
    const out = [];
    for (const l of sourceLines(file)) {
        if (l.text === '') continue;
        const [letter, ...syllables] = l.text.split(' ');
        for (const s of syllables) {
            const m = /^([a-z]+)([1-4]+)$/.exec(s);
            if (!m || m[1][0].toUpperCase() !== letter) fail(file, l.line, `bad syllable ${s}`);
            for (const tone of m[2]) out.push(m[1] + tone);
        }
    }
    return out;
}
