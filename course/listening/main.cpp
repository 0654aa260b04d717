// courselistening: joins the sentence recordings of a listening lesson into its MP3 and writes the
// sentence timings (8-byte records: start and end in ms, little-endian int32) that cut it up again.
//   courselistening OUT.mp3 OUT-TIMINGS.zem GAP-MS SENTENCE1.wav SENTENCE2.wav ...
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// Prints the message to stderr after the tool's name and returns 1, so each failure in main ends
// with exit status 1.
int fail(const std::string& message)
{
    std::fprintf(stderr, "courselistening: %s\n", message.c_str());
    return 1;
}

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved
};

// Sizes the buffer from the header's frame count, then cuts it to the frames actually read, so a
// short read leaves no trailing zeros. On failure, error holds libsndfile's message and sound is
// not touched.
bool readSound(const std::string& path, Sound& sound, std::string& error)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = "cannot read " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    sound.samples.resize(size_t(info.frames) * size_t(info.channels));
    const sf_count_t got = sf_readf_float(file, sound.samples.data(), info.frames);
    sound.samples.resize(size_t(got) * size_t(info.channels));
    sf_close(file);
    return true;
}

// Frames of a file as a decoder reports them.
sf_count_t frameCount(const std::string& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return -1;
    // Count what really decodes: the header's figure may leave out the encoder's padding.
    std::vector<float> buffer(4096 * size_t(info.channels));
    sf_count_t frames = 0;
    for (sf_count_t got; (got = sf_readf_float(file, buffer.data(), 4096)) > 0;)
        frames += got;
    sf_close(file);
    return frames;
}

// Multiplies in sf_count_t before dividing and truncates toward zero: 22050 frames at 44100 Hz
// give 500 ms, and 44 frames give 0 ms.
int32_t milliseconds(sf_count_t frames, int rate)
{
    return int32_t(frames * 1000 / rate);
}

// Writes the lowest byte first whatever the host's byte order: 1000 (0x3E8) becomes E8 03 00 00.
void putInt32(std::string& out, int32_t value)
{
    const auto v = uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(char((v >> shift) & 0xFF));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return fail("usage: courselistening OUT.mp3 OUT-TIMINGS.zem GAP-MS SENTENCE.wav...");
    const std::string mp3Path = argv[1];
    const std::string timingPath = argv[2];
    // atoi gives 0 for a gap that is not a number, which joins the sentences with no silence.
    const int gapMs = std::atoi(argv[3]);

    Sound whole;
    std::vector<std::pair<sf_count_t, sf_count_t>> spans; // frames
    for (int i = 4; i < argc; ++i) {
        Sound sentence;
        std::string error;
        if (!readSound(argv[i], sentence, error))
            return fail(error);
        // The first sentence fixes the rate and channel count; later ones must match, because
        // their samples are appended as they are.
        if (whole.rate == 0) {
            whole.rate = sentence.rate;
            whole.channels = sentence.channels;
        } else if (sentence.rate != whole.rate || sentence.channels != whole.channels) {
            return fail(std::string("sample format differs in ") + argv[i]);
        }
        // Silence goes before every sentence, the first one included, in whole frames: 44100 Hz,
        // 500 ms and 2 channels give 22050 frames, which is 44100 floats.
        const size_t gap = size_t(whole.rate) * size_t(gapMs) / 1000 * size_t(whole.channels);
        whole.samples.insert(whole.samples.end(), gap, 0.0f);
        // A span runs from the sentence's first frame to just past its last, leaving out the
        // silence before it.
        const sf_count_t start = sf_count_t(whole.samples.size() / size_t(whole.channels));
        whole.samples.insert(whole.samples.end(), sentence.samples.begin(), sentence.samples.end());
        spans.emplace_back(start, sf_count_t(whole.samples.size() / size_t(whole.channels)));
    }
    const size_t tail = size_t(whole.rate) * size_t(gapMs) / 1000 * size_t(whole.channels);
    whole.samples.insert(whole.samples.end(), tail, 0.0f);
    const sf_count_t written = sf_count_t(whole.samples.size() / size_t(whole.channels));

    SF_INFO info {};
    info.samplerate = whole.rate;
    info.channels = whole.channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* out = sf_open(mp3Path.c_str(), SFM_WRITE, &info);
    if (!out)
        return fail("cannot write " + mp3Path + ": " + sf_strerror(nullptr));
    // written counts frames, not floats; writing fewer frames is a failure.
    if (sf_writef_float(out, whole.samples.data(), written) != written) {
        sf_close(out);
        return fail("cannot write " + mp3Path);
    }
    sf_close(out);

    // A decoder that does not drop the encoder's delay hears everything that much later.
    const sf_count_t decoded = frameCount(mp3Path);
    // frameCount returns -1 when the file cannot be opened and 0 when nothing decodes; both stop
    // here.
    if (decoded <= 0)
        return fail("cannot read back " + mp3Path);
    // Decoded frames beyond those written count as encoder delay and shift every span, capped at
    // two layer III frames of 1152 samples. With 100000 frames written, 101105 decoded give a
    // delay of 1105, and 105000 decoded give 2304.
    const sf_count_t delay = decoded > written ? std::min<sf_count_t>(decoded - written, 2 * 1152) : 0;
    const int32_t length = milliseconds(decoded, whole.rate);

    std::string records;
    for (const auto& [start, end] : spans) {
        const int32_t startMs = milliseconds(start + delay, whole.rate);
        const int32_t endMs = milliseconds(end + delay, whole.rate);
        // Each sentence needs a positive length in ms and must end within the decoded length, so
        // an empty sentence file fails here.
        if (!(0 <= startMs && startMs < endMs && endMs <= length))
            return fail("a sentence falls outside the recording of " + mp3Path);
        putInt32(records, startMs);
        putInt32(records, endMs);
    }
    // All records are built and checked before this open, so a failure above leaves any existing
    // timing file as it was.
    std::ofstream timings(timingPath, std::ios::binary | std::ios::trunc);
    timings.write(records.data(), std::streamsize(records.size()));
    if (!timings)
        return fail("cannot write " + timingPath);
    std::printf("%s: %d ms, %zu sentences\n", mp3Path.c_str(), int(length), spans.size());
    return 0;
}
