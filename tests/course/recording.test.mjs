// The sample course's syllable recordings share one peak level and end in a short tail, in espeak-ng's own format;
// a lesson line's recording pauses after the speaker's name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
    LabelPauseMs,
    levelSyllable,
    lineSpeechText,
    makeLineRecording,
    makeSyllable,
    readWav,
    speakerLabelSyllables,
    SyllablePeak,
    SyllableTailMs,
} from '../../scripts/course/recording.mjs';

const peakOf = (samples) => samples.reduce((m, s) => Math.max(m, Math.abs(s)), 0);
// Milliseconds after the last sample above 2% of the peak.
function tailMs({ rate, channels, samples }) {
    const peak = peakOf(samples);
    let last = samples.length - 1;
    while (last > 0 && Math.abs(samples[last]) <= peak * 0.02) last--;
    return (((samples.length - 1 - last) / channels) * 1000) / rate;
}

let espeak = true;
try {
    execFileSync('espeak-ng', ['--version']);
} catch {
    espeak = false;
}

// The syllables of the welcome phrase and of 你好, whose raw recordings lie 9 dB apart.
const Syllables = ['ni3', 'hao3', 'huan1', 'ying2', 'shi3', 'yong4', 'tai4', 'sha1', 'li4', 'a1', 'er2', 'zhuang4'];

test('syllables made for the course have one peak and a short tail', { skip: !espeak && 'espeak-ng is not installed' }, async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'syllables-'));
    try {
        const peaks = [];
        for (const name of Syllables) {
            const file = path.join(dir, `${name}.wav`);
            await makeSyllable(file, name);
            const wav = readWav(fs.readFileSync(file));
            assert.equal(wav.rate, 22050, name);
            assert.equal(wav.channels, 1, name);
            const peak = peakOf(wav.samples);
            peaks.push(peak);
            assert.ok(peak < 32767, `${name} clips`);
            const tail = tailMs(wav);
            assert.ok(tail >= SyllableTailMs - 15 && tail <= SyllableTailMs + 5, `${name} ends in ${tail.toFixed(0)} ms of silence`);
        }
        const ratio = Math.max(...peaks) / Math.min(...peaks);
        assert.ok(ratio <= 1.06, `peaks from ${Math.min(...peaks)} to ${Math.max(...peaks)}`);
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
});

test('levelling scales quiet and loud sounds alike and never clips', () => {
    const cases = [
        { name: 'quiet', peak: 3000, sound: 200, silence: 400 },
        { name: 'loud', peak: 32767, sound: 300, silence: 10 },
        { name: 'no tail', peak: 12000, sound: 100, silence: 0 },
    ];
    const rate = 22050;
    for (const c of cases) {
        const frames = Math.round(((c.sound + c.silence) * rate) / 1000);
        const loud = Math.round((c.sound * rate) / 1000);
        const samples = new Int16Array(frames);
        for (let i = 0; i < loud; i++) samples[i] = Math.round(c.peak * Math.sin(i / 3) * (i % 50 === 0 ? 1 : 0.5));
        samples[0] = c.peak;
        const out = levelSyllable({ channels: 1, rate, samples });
        assert.equal(peakOf(out.samples), SyllablePeak, c.name);
        const expected = Math.min(frames, loud + Math.round((SyllableTailMs * rate) / 1000));
        assert.ok(Math.abs(out.samples.length - expected) <= Math.round(rate / 1000) * 2, `${c.name}: ${out.samples.length} frames`);
    }
    const silent = { channels: 1, rate, samples: new Int16Array(100) };
    assert.equal(levelSyllable(silent), silent);
});

test('a speaker named at the start of a line is followed by a pause, nothing else is', () => {
    const pause = `<break time="${LabelPauseMs}ms"/>`;
    const cases = [
        { chinese: '  李明：王老师，您好吗？', pinyin: 'li3 ming2 wang2 lao3 shi1 nin2 hao3 ma0', label: 2 },
        { chinese: '  王老师：我很好，谢谢。', pinyin: 'wang2 lao3 shi1 wo3 hen3 hao3 xie4 xie0', label: 3 },
        { chinese: '安娜：你好！', pinyin: 'an1 na4 ni3 hao3', label: 2 },
        // A colon that ends the line introduces what follows; it names no speaker.
        { chinese: '  我们班有二十个学生：', pinyin: 'wo3 men0 ban1 you3 er4 shi2 ge4 xue2 sheng0', label: 0 },
        { chinese: '你呢？', pinyin: 'ni3 ne0', label: 0 },
        { chinese: '第一课 你好', pinyin: 'di4 yi1 ke4 ni3 hao3', label: 0 },
        { chinese: '我说：好。', pinyin: 'wo3 shuo1 hao3', label: 2 },
        { chinese: '他说, 好：', pinyin: 'ta1 shuo1 hao3', label: 0 },
    ];
    for (const c of cases) {
        assert.equal(speakerLabelSyllables(c.chinese), c.label, c.chinese);
        const syllables = c.pinyin.replace(/0\b/g, '5').split(' ');
        const expected = c.label
            ? [...syllables.slice(0, c.label), pause, ...syllables.slice(c.label)].join(' ')
            : syllables.join(' ');
        assert.equal(lineSpeechText(c.chinese, c.pinyin), expected, c.chinese);
    }
});

// The silences of at least minMs inside a recording (not at its start or end), as [startMs, lengthMs].
function innerSilences({ rate, channels, samples }, minMs) {
    const peak = peakOf(samples);
    const frame = Math.round(rate / 100) * channels; // 10 ms
    const out = [];
    let quiet = 0;
    let heard = false;
    for (let at = 0; at + frame <= samples.length; at += frame) {
        let level = 0;
        for (let i = at; i < at + frame; i++) level = Math.max(level, Math.abs(samples[i]));
        if (level <= peak * 0.02) {
            quiet += 10;
            continue;
        }
        if (heard && quiet >= minMs) out.push([(at / frame) * 10 - quiet, quiet]);
        heard = true;
        quiet = 0;
    }
    return out;
}

test('the recording of a line pauses after the speaker it names', { skip: !espeak && 'espeak-ng is not installed' }, async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lines-'));
    try {
        const pinyin = 'li3 ming2 wang2 lao3 shi1 nin2 hao3 ma0';
        const labelled = path.join(dir, 'labelled.wav');
        const plain = path.join(dir, 'plain.wav');
        await makeLineRecording(labelled, '  李明：王老师，您好吗？', pinyin, 140);
        await makeLineRecording(plain, '  王老师您好吗李明', pinyin, 140);
        const pauses = innerSilences(readWav(fs.readFileSync(labelled)), 300);
        assert.equal(pauses.length, 1, JSON.stringify(pauses));
        const [start, length] = pauses[0];
        assert.ok(length >= LabelPauseMs - 50, `a pause of ${length} ms`);
        // The pause comes after the two syllables of the name, before the seven of the sentence.
        assert.ok(start > 300 && start < 1200, `the pause starts at ${start} ms`);
        assert.deepEqual(innerSilences(readWav(fs.readFileSync(plain)), 300), []);
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
});
