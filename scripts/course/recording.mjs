// The syllable recordings as the course plays them: espeak-ng's speech brought to one peak level, with the silence
// it leaves after the syllable cut to a short tail, in the format espeak-ng writes (16-bit PCM WAV).
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import { promisify } from 'node:util';
import { hanziCount } from './pinyin.mjs';

export const Voice = 'cmn-latn-pinyin';
export const SyllableSpeed = 150;
export const SyllablePeak = 26000; // about 2 dB below full scale
export const SyllableTailMs = 50;
// Below this share of the peak a sample counts as silence.
const SilenceShare = 0.02;
const FadeMs = 10;

// The PCM format and samples of a WAV file's bytes; throws on anything but 16-bit PCM.
export function readWav(bytes) {
    if (bytes.toString('latin1', 0, 4) !== 'RIFF' || bytes.toString('latin1', 8, 12) !== 'WAVE')
        throw new Error('not a WAV file');
    let format = null;
    for (let at = 12; at + 8 <= bytes.length; ) {
        const id = bytes.toString('latin1', at, at + 4);
        const size = bytes.readUInt32LE(at + 4);
        const body = at + 8;
        if (id === 'fmt ') {
            format = {
                tag: bytes.readUInt16LE(body),
                channels: bytes.readUInt16LE(body + 2),
                rate: bytes.readUInt32LE(body + 4),
                bits: bytes.readUInt16LE(body + 14),
            };
        } else if (id === 'data') {
            if (!format || format.tag !== 1 || format.bits !== 16) throw new Error('not a 16-bit PCM WAV file');
            const end = Math.min(bytes.length, body + size);
            const samples = new Int16Array((end - body) >> 1);
            for (let i = 0; i < samples.length; i++) samples[i] = bytes.readInt16LE(body + 2 * i);
            return { channels: format.channels, rate: format.rate, samples };
        }
        at = body + size + (size & 1);
    }
    throw new Error('a WAV file without data');
}

export function writeWav({ channels, rate, samples }) {
    const data = samples.length * 2;
    const bytes = Buffer.alloc(44 + data);
    bytes.write('RIFF', 0, 'latin1');
    bytes.writeUInt32LE(36 + data, 4);
    bytes.write('WAVEfmt ', 8, 'latin1');
    bytes.writeUInt32LE(16, 16);
    bytes.writeUInt16LE(1, 20);
    bytes.writeUInt16LE(channels, 22);
    bytes.writeUInt32LE(rate, 24);
    bytes.writeUInt32LE(rate * channels * 2, 28);
    bytes.writeUInt16LE(channels * 2, 32);
    bytes.writeUInt16LE(16, 34);
    bytes.write('data', 36, 'latin1');
    bytes.writeUInt32LE(data, 40);
    for (let i = 0; i < samples.length; i++) bytes.writeInt16LE(samples[i], 44 + 2 * i);
    return bytes;
}

// The sound scaled to SyllablePeak, ending SyllableTailMs after its last sample above the silence level, the last
// FadeMs of that tail faded out so the cut makes no click. A silent recording stays as it is.
export function levelSyllable(wav) {
    const { channels, rate, samples } = wav;
    let peak = 0;
    for (const s of samples) peak = Math.max(peak, Math.abs(s));
    if (peak === 0) return wav;
    const frames = samples.length / channels;
    let last = 0; // frames up to the last one above the silence level
    for (let f = frames - 1; f >= 0 && last === 0; f--)
        for (let c = 0; c < channels; c++) if (Math.abs(samples[f * channels + c]) > peak * SilenceShare) last = f + 1;
    const kept = Math.min(frames, last + Math.round((rate * SyllableTailMs) / 1000));
    const fade = Math.min(kept, Math.round((rate * FadeMs) / 1000));
    const gain = SyllablePeak / peak;
    const out = new Int16Array(kept * channels);
    for (let f = 0; f < kept; f++) {
        const edge = f >= kept - fade ? (kept - f) / fade : 1;
        for (let c = 0; c < channels; c++) {
            const v = Math.round(samples[f * channels + c] * gain * edge);
            out[f * channels + c] = Math.max(-32768, Math.min(32767, v));
        }
    }
    return { channels, rate, samples: out };
}

// Brings a recording file to the course's level and tail, in place.
export function levelSyllableFile(file) {
    fs.writeFileSync(file, writeWav(levelSyllable(readWav(fs.readFileSync(file)))));
}

// A lesson line that starts with a speaker's name ("李明：……") is said with this pause after the name.
export const LabelPauseMs = 500;

// The number of syllables of the speaker's name a lesson line starts with, 0 when it names none: the
// characters before a full-width colon at the start of the line, with more to say after it.
export function speakerLabelSyllables(chinese) {
    const m = /^\s*(\p{Script=Han}+)：(?=.*\p{Script=Han})/u.exec(chinese);
    return m ? hanziCount(m[1]) : 0;
}

// What espeak-ng is given for a lesson line (SSML, neutral tone written 5): its pinyin, with a pause after
// the speaker's name.
export function lineSpeechText(chinese, pinyin) {
    const syllables = pinyin
        .trim()
        .split(/\s+/)
        .map((s) => s.replace(/0$/, '5'));
    const label = speakerLabelSyllables(chinese);
    if (label === 0 || label >= syllables.length) return syllables.join(' ');
    return `${syllables.slice(0, label).join(' ')} <break time="${LabelPauseMs}ms"/> ${syllables.slice(label).join(' ')}`;
}

// A lesson line's recording, spoken by espeak-ng at the given speed.
export async function makeLineRecording(file, chinese, pinyin, speed) {
    await promisify(execFile)('espeak-ng', ['-m', '-v', Voice, '-s', String(speed), '-w', file, lineSpeechText(chinese, pinyin)]);
}

// One syllable's recording (name as "ni3"): spoken by espeak-ng, then levelled.
export async function makeSyllable(file, name) {
    await promisify(execFile)('espeak-ng', ['-v', Voice, '-s', String(SyllableSpeed), '-w', file, name]);
    levelSyllableFile(file);
}
