// The sample course's syllable recordings share one peak level and end in a short tail, in espeak-ng's own format.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { levelSyllable, makeSyllable, readWav, SyllablePeak, SyllableTailMs } from '../../scripts/course/recording.mjs';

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
