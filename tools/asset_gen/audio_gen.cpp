/*
 * Synthesises short mono effects and a loopable music track as float samples, and packs such
 * samples into a 16-bit WAV image. Effects are chosen by file name and built from noise, swept
 * sines and filtered vowels. Music goes through two stages: the text score is parsed and checked
 * bar by bar, then its drums, bass, chords and melody are summed into one buffer. Effects and
 * music both end by scaling to a fixed peak, so the levels inside a voice only set its balance
 * against the others.
 */
#include "audio_gen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "canvas.h"

namespace ag {

static constexpr float kTwoPi = 6.28318531f;
// Float copy of the rate, so that i / kRate with an integer i gives seconds and not a truncated
// integer division.
static constexpr float kRate = static_cast<float>(kSampleRate);

// Builds a 44-byte header followed by two bytes per sample. The RIFF size leaves out its own first
// eight bytes, hence 36 + data: 1000 samples give data 2000, RIFF size 2036 and 2044 bytes in all.
std::vector<uint8_t> wav_bytes(const std::vector<float>& samples) {
    std::vector<uint8_t> out;
    // WAV is little-endian, so the low byte goes first; shifting keeps this true on any host byte
    // order.
    auto put16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    put32(36 + data);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);  // bytes a second
    put16(2);                // bytes a frame
    put16(16);               // bits a sample
    tag("data");
    put32(data);
    for (float s : samples) {
        // Clamping comes before scaling, as a value beyond 1 would otherwise wrap to the opposite
        // sign in 16 bits. Full scale maps to 32767 and -32767.
        int v = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
    }
    return out;
}

// ---------------------------------------------------------------- building blocks

/// Band-pass biquad (constant peak gain), run over a signal in place.
struct Biquad {
    // The x and y fields are the last two inputs and outputs. They carry over between run() calls,
    // so each signal needs its own filter, fed in sample order.
    float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Dividing by a0 here normalises the coefficients, which lets run() skip that term. A larger q
    // gives a narrower band; q must not be zero.
    static Biquad bandpass(float freq, float q) {
        Biquad f;
        float w = kTwoPi * freq / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        f.b0 = alpha / a0;
        f.b1 = 0;
        f.b2 = -alpha / a0;
        f.a1 = -2 * std::cos(w) / a0;
        f.a2 = (1 - alpha) / a0;
        return f;
    }
    float run(float x) {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be shifted first; setting x1 before x2 would lose a sample of
        // history.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// White noise centred on zero. Every caller passes its own fixed seed.
static std::vector<float> noise(int n, uint32_t seed) {
    Lcg rng(seed);
    std::vector<float> v(n);
    for (float& s : v) s = rng.unit() * 2 - 1;
    return v;
}

static int samples_for(float seconds) {
    return static_cast<int>(seconds * kRate);
}

// Scales so that the largest magnitude equals peak. A silent buffer has m at 0 and is left alone,
// which avoids a division by zero.
static void normalise(std::vector<float>& v, float peak) {
    float m = 0;
    for (float s : v) m = std::max(m, std::abs(s));
    if (m > 0)
        for (float& s : v) s *= peak / m;
}

/// A voiced source: band-limited sawtooth whose pitch follows f0(t).
template <class Pitch>
static std::vector<float> glottal(int n, Pitch f0) {
    std::vector<float> v(n);
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        float f = f0(i / kRate);
        // Pitch changes over time, so phase is accumulated step by step rather than computed as f
        // * t. Dropping whole cycles keeps the float precise and changes nothing audible, since k
        // is an integer.
        phase += f / kRate;
        phase -= std::floor(phase);
        // Harmonics stop near 3800 Hz, which limits the bandwidth: 170 Hz gets 22 of them, and a
        // very high pitch still gets one. f0 must stay above zero.
        int harmonics = std::max(1, static_cast<int>(3800.0f / f));
        float s = 0;
        for (int k = 1; k <= harmonics; ++k) s += std::sin(kTwoPi * k * phase) / k;
        v[i] = s * 0.6f;
    }
    return v;
}

/// A vowel: the source through three formant resonators in parallel.
static std::vector<float> formants(const std::vector<float>& src, const float (&freq)[3],
                                   const float (&gain)[3]) {
    // Each resonator sees the same source sample but keeps its own history; the gains then set how
    // strong each formant is in the sum.
    Biquad f[3] = {Biquad::bandpass(freq[0], 5), Biquad::bandpass(freq[1], 6),
                   Biquad::bandpass(freq[2], 8)};
    std::vector<float> out(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        out[i] =
            f[0].run(src[i]) * gain[0] + f[1].run(src[i]) * gain[1] + f[2].run(src[i]) * gain[2];
    return out;
}

// ---------------------------------------------------------------- effects

/// The quarterback's "hut": breath, a short shouted vowel, the stop.
static std::vector<float> hut() {
    // The parts are laid out in seconds: breath 0 to 0.05, vowel 0.03 to 0.20, stop burst 0.225 to
    // 0.255. Breath and vowel overlap, so both are added into out.
    int n = samples_for(0.30f);
    std::vector<float> out(n, 0.0f);
    std::vector<float> nz = noise(n, 11);
    Biquad breath = Biquad::bandpass(1300, 1.0f);
    for (int i = 0; i < samples_for(0.05f); ++i) {
        float t = i / kRate;
        out[i] += breath.run(nz[i]) * std::min(1.0f, t / 0.02f) * 0.9f;
    }
    int v0 = samples_for(0.03f), vn = samples_for(0.17f);
    // The pitch falls from 170 Hz to about 126 Hz over the 0.17 s of the vowel.
    std::vector<float> src = glottal(vn, [](float t) { return 170.0f - 260.0f * t; });
    for (int i = 0; i < vn; ++i) src[i] += nz[v0 + i] * 0.12f;
    std::vector<float> vowel = formants(src, {660, 1150, 2450}, {1.0f, 0.65f, 0.28f});
    for (int i = 0; i < vn; ++i) {
        float t = i / kRate;
        // Rises in 12 ms, holds, then fades over the last 20 ms: at t = 0.16 the factor is 0.5,
        // and it reaches zero as the vowel ends.
        float env = std::min(1.0f, t / 0.012f) *
                    (t > 0.15f ? std::max(0.0f, 1.0f - (t - 0.15f) / 0.02f) : 1.0f);
        out[v0 + i] += vowel[i] * env;
    }
    Biquad burst = Biquad::bandpass(4200, 1.5f);
    int b0 = samples_for(0.225f);
    for (int i = 0; i < samples_for(0.03f) && b0 + i < n; ++i) {
        float t = i / kRate;
        out[b0 + i] += burst.run(nz[i]) * std::exp(-t / 0.008f) * 0.7f;
    }
    normalise(out, 0.8f);
    return out;
}

/// The referee's whistle: a pea whistle, a bright tone warbling as the pea rattles.
static std::vector<float> whistle() {
    int n = samples_for(0.75f);
    std::vector<float> out(n);
    std::vector<float> nz = noise(n, 23);
    Biquad breath = Biquad::bandpass(2900, 6);
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        float t = i / kRate;
        // A 27 Hz warble whose own phase is pushed about at 4.6 Hz, so the rattle is not perfectly
        // even. It stays within -1 to 1, which keeps f between 2760 and 3040 Hz and am between 0.7
        // and 1.
        float trill = std::sin(kTwoPi * 27.0f * t + 0.9f * std::sin(kTwoPi * 4.6f * t));
        float f = 2900.0f + 140.0f * trill;
        phase += f / kRate;
        phase -= std::floor(phase);
        float am = 0.7f + 0.3f * (0.5f + 0.5f * trill);
        float s = std::sin(kTwoPi * phase) + 0.18f * std::sin(2 * kTwoPi * phase);
        // The second factor fades the last 80 ms; its 0.75 must match the length passed to
        // samples_for above, or the sound ends abruptly or turns negative.
        float env = std::min(1.0f, t / 0.015f) * std::min(1.0f, (0.75f - t) / 0.08f);
        out[i] = (s * am + breath.run(nz[i]) * 0.9f) * env;
    }
    normalise(out, 0.7f);
    return out;
}

/// A lineman's grunt: a low, rough vowel.
static std::vector<float> grunt() {
    int n = samples_for(0.38f);
    std::vector<float> src = glottal(n, [](float t) {
        return (108.0f - 50.0f * t) * (1.0f + 0.04f * (value_noise(t * 90.0f, 0, 5) - 0.5f));
    });
    std::vector<float> nz = noise(n, 31);
    for (int i = 0; i < n; ++i) src[i] += nz[i] * 0.25f;
    std::vector<float> out = formants(src, {480, 950, 2300}, {1.0f, 0.55f, 0.15f});
    for (int i = 0; i < n; ++i) {
        float t = i / kRate;
        // Shaping follows the filters, so their ringing is faded too. The decay leaves roughly a
        // tenth of the level at 0.38 s.
        out[i] *= std::min(1.0f, t / 0.025f) * std::exp(-t / 0.16f);
    }
    normalise(out, 0.8f);
    return out;
}

/// A tackle: the thud of two bodies and the crack of pads.
static std::vector<float> tackle() {
    int n = samples_for(0.35f);
    std::vector<float> out(n);
    std::vector<float> nz = noise(n, 47);
    float phase = 0, lp = 0, rumble = 0;
    for (int i = 0; i < n; ++i) {
        float t = i / kRate;
        // The thud drops from 105 Hz towards 45 Hz, most of the way within the first tenth of a
        // second.
        float f = 45.0f + 60.0f * std::exp(-t / 0.05f);
        phase += f / kRate;
        float thud = std::sin(kTwoPi * phase) * std::exp(-t / 0.08f);
        // One-pole low-pass: lp moves 40% of the way to each new noise sample. The rumble below
        // moves only 8%, so the same noise comes out much darker.
        lp += (nz[i] - lp) * 0.4f;
        // A second, weaker crack starts at 45 ms, when the first has faded to about 8%, so the two
        // are heard as separate hits.
        float crack = lp * (std::exp(-t / 0.018f) +
                            (t > 0.045f ? 0.6f * std::exp(-(t - 0.045f) / 0.015f) : 0.0f));
        rumble += (nz[i] - rumble) * 0.08f;
        out[i] = thud * 1.0f + crack * 0.8f + rumble * std::exp(-t / 0.1f) * 0.8f;
    }
    normalise(out, 0.9f);
    return out;
}

/// A kick or a catch: a short thump with the slap of leather.
static std::vector<float> ball() {
    int n = samples_for(0.22f);
    std::vector<float> out(n);
    std::vector<float> nz = noise(n, 53);
    Biquad slap = Biquad::bandpass(900, 1.2f);
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        float t = i / kRate;
        float f = 80.0f + 90.0f * std::exp(-t / 0.03f);
        phase += f / kRate;
        float thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.05f);
        // Two milliseconds of unfiltered noise give the contact a hard edge before the filtered
        // slap builds up.
        float click = t < 0.002f ? nz[i] : 0.0f;
        out[i] = thump + click * 0.8f + slap.run(nz[i]) * std::exp(-t / 0.015f) * 1.4f;
    }
    normalise(out, 0.85f);
    return out;
}

// The name must match exactly, extension included; an unknown one throws instead of giving
// silence.
std::vector<float> sound_effect(const std::string& name) {
    if (name == "hut.wav") return hut();
    if (name == "whistle.wav") return whistle();
    if (name == "grunt.wav") return grunt();
    if (name == "tackle.wav") return tackle();
    if (name == "ball.wav") return ball();
    throw std::runtime_error("no synthesiser for the sound " + name);
}

// ---------------------------------------------------------------- music

static float note_hz(int midi) {
    // Equal temperament around MIDI note 69 at 440 Hz; twelve steps double the frequency, so note
    // 60 is about 261.6 Hz.
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// Turns a letter, an optional # or b and an octave into a MIDI number: "C4" gives 60, "F#4" 66 and
// "Bb3" 58. `where` only serves the error text.
static int parse_note(const std::string& s, const std::string& where) {
    static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
    if (s.empty() || !base.count(s[0])) throw std::runtime_error(where + ": bad note " + s);
    int semi = base.at(s[0]);
    size_t i = 1;
    if (i < s.size() && s[i] == '#') {
        ++semi;
        ++i;
    } else if (i < s.size() && s[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= s.size()) throw std::runtime_error(where + ": note without octave " + s);
    int octave = std::stoi(s.substr(i));
    return 12 * (octave + 1) + semi;
}

struct Score {
    float tempo = 120;
    std::vector<std::pair<int, std::vector<int>>>
        chords;  ///< root (pitch class) and intervals, one a bar
    struct Note {
        int midi;  ///< -1 rest
        float beats;
    };
    std::vector<Note> melody;
    // One character per sixteenth note of a bar; 'x' is a hit and other characters are silent. The
    // fill replaces the snare in every fourth bar.
    std::string kick, snare, hat, fill;
};

static Score read_score(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the music score " + path);
    Score sc;
    std::string line, section;
    int n = 0, bars_in_melody = 0;
    float beats_in_bar = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string where = path + ":" + std::to_string(n);
        // Only a # in the first column starts a comment, so sharps such as F#4 can stand inside a
        // line.
        if (!line.empty() && line[0] == '#') continue;
        std::istringstream ss(line);
        std::string w;
        bool first = true;
        while (ss >> w) {
            // A section name counts only as the first word of a line. Otherwise the words belong
            // to the section already open, so a melody or chord list can run over several lines.
            if (first && (w == "tempo" || w == "chords" || w == "melody" || w == "kick" ||
                          w == "snare" || w == "hat" || w == "fill")) {
                section = w;
                first = false;
                continue;
            }
            first = false;
            if (section == "tempo")
                sc.tempo = std::stof(w);
            else if (section == "kick")
                sc.kick = w;
            else if (section == "snare")
                sc.snare = w;
            else if (section == "hat")
                sc.hat = w;
            else if (section == "fill")
                sc.fill = w;
            else if (section == "chords") {
                size_t colon = w.find(':');
                if (colon == std::string::npos)
                    throw std::runtime_error(where + ": chord needs root:quality");
                // parse_note insists on an octave, so a dummy 0 is appended and removed again by
                // the modulo: "Bb" becomes "Bb0", which is 22, then pitch class 10.
                int root = parse_note(w.substr(0, colon) + "0", where) % 12;
                std::string q = w.substr(colon + 1);
                std::vector<int> iv = q == "min" ? std::vector<int>{0, 3, 7}
                                      : q == "7" ? std::vector<int>{0, 4, 7, 10}
                                                 : std::vector<int>{0, 4, 7};
                if (q != "min" && q != "7" && q != "maj")
                    throw std::runtime_error(where + ": unknown chord quality " + q);
                sc.chords.emplace_back(root, iv);
            } else if (section == "melody") {
                if (w == "|") {
                    // Beats are summed as floats, so lengths such as 0.333 need a small tolerance.
                    if (std::abs(beats_in_bar - 4.0f) > 1e-3f)
                        throw std::runtime_error(where + ": a bar of the melody is not four beats");
                    beats_in_bar = 0;
                    // Bars are counted at the bar line, so the last bar needs its closing "|" as
                    // well for the count to match the chords.
                    ++bars_in_melody;
                    continue;
                }
                size_t colon = w.find(':');
                if (colon == std::string::npos)
                    throw std::runtime_error(where + ": melody notes are note:beats");
                Score::Note note{
                    w.substr(0, colon) == "r" ? -1 : parse_note(w.substr(0, colon), where),
                    std::stof(w.substr(colon + 1))};
                beats_in_bar += note.beats;
                sc.melody.push_back(note);
            }
        }
    }
    // The mixer indexes each pattern from 0 to 15 without checking, so their length is settled
    // here. An absent pattern is empty and fails too.
    for (const std::string* p : {&sc.kick, &sc.snare, &sc.hat, &sc.fill})
        if (p->size() != 16) throw std::runtime_error(path + ": drum patterns have sixteen steps");
    if (sc.chords.empty() || bars_in_melody != static_cast<int>(sc.chords.size()))
        throw std::runtime_error(path +
                                 ": the melody and the chords must have the same number of bars");
    return sc;
}

// Renders every voice into one buffer at its start time, then folds the ring-out back onto the
// beginning. At tempo 120 a beat is 0.5 s, so eight bars make a loop of 16 s.
std::vector<float> music_from_score(const std::string& score_path) {
    Score sc = read_score(score_path);
    const float beat = 60.0f / sc.tempo;
    const int bars = static_cast<int>(sc.chords.size());
    const int total = samples_for(bars * 4 * beat);
    // Two extra seconds let notes near the end of the last bar ring past the loop point.
    const int tail = samples_for(2.0f);
    std::vector<float> mix(total + tail, 0.0f);
    std::vector<float> nz = noise(total + tail, 71);
    // Mixes a voice in from `start`, cutting it at the end of the buffer. The voice receives the
    // time since its own start and the absolute sample index, which the drums use to read the
    // shared noise, so successive hits differ.
    auto add = [&](int start, int len, const std::function<float(float, int)>& voice) {
        for (int i = 0; i < len && start + i < static_cast<int>(mix.size()); ++i)
            mix[start + i] += voice(i / kRate, start + i);
    };
    const float step = beat / 4;

    for (int bar = 0; bar < bars; ++bar) {
        float bar_t = bar * 4 * beat;
        const std::string& snare = (bar % 4 == 3) ? sc.fill : sc.snare;
        for (int s = 0; s < 16; ++s) {
            // Each position is computed from the bar's start time, not by adding up rounded steps,
            // so truncation to whole samples does not build into drift.
            int at = samples_for(bar_t + s * step);
            if (sc.kick[s] == 'x')
                add(at, samples_for(0.3f), [](float t, int) {
                    float f = 45.0f + 70.0f * std::exp(-t / 0.03f);
                    return std::sin(kTwoPi * f * t) * std::exp(-t / 0.09f) * 0.55f;
                });
            if (snare[s] == 'x')
                add(at, samples_for(0.25f), [&](float t, int i) {
                    return (nz[i] * std::exp(-t / 0.06f) * 0.22f +
                            std::sin(kTwoPi * 190.0f * t) * std::exp(-t / 0.04f) * 0.18f);
                });
            if (sc.hat[s] == 'x')
                add(at, samples_for(0.05f), [&](float t, int i) {
                    // Subtracting the previous noise sample removes the low end and leaves a thin
                    // hiss. The max covers index 0, which has no predecessor.
                    return (nz[i] - nz[std::max(0, i - 1)]) * std::exp(-t / 0.012f) * 0.05f;
                });
        }
        // Bass: root, root, fifth, root, plucked.
        int root = sc.chords[bar].first;
        // 36 is a low C and root runs from 0 to 11. For A, root 9, the notes are 45, 45, 52, 45.
        int bass_notes[4] = {36 + root, 36 + root, 36 + root + 7, 36 + root};
        for (int b = 0; b < 4; ++b) {
            float f = note_hz(bass_notes[b]);
            add(samples_for(bar_t + b * beat), samples_for(beat * 0.95f), [f, beat](float t, int) {
                float ph = f * t - std::floor(f * t);
                float saw = 2 * ph - 1;
                // The last factor closes the note over its final 20 ms; beat * 0.95f must agree
                // with the length given to add().
                float env = std::min(1.0f, t / 0.005f) * std::exp(-t / 0.28f) *
                            std::min(1.0f, (beat * 0.95f - t) / 0.02f);
                return (saw * 0.6f + std::sin(kTwoPi * f * t) * 0.8f) * env * 0.16f;
            });
        }
        // Chords: a soft held triad in the middle register.
        for (int iv : sc.chords[bar].second) {
            // Chord tones sit from middle C upwards: A minor gives 69, 72 and 76. A "7" chord adds
            // a fourth voice.
            float f = note_hz(60 + root + iv);
            float len = 4 * beat;
            add(samples_for(bar_t), samples_for(len), [f, len](float t, int) {
                float ph = f * t - std::floor(f * t);
                // Folds the ramp into a triangle: -1 at phase 0, 1 at phase 0.5.
                float tri = 1 - 4 * std::abs(ph - 0.5f);
                float env = std::min(1.0f, t / 0.04f) * std::min(1.0f, (len - t) / 0.06f);
                return tri * env * 0.035f;
            });
        }
    }
    // Melody: a brass-like voice with vibrato.
    float t0 = 0;
    for (const Score::Note& note : sc.melody) {
        float len = note.beats * beat;
        if (note.midi >= 0) {
            float f = note_hz(note.midi);
            // Stopping 20 ms early leaves a gap, so repeated notes are heard as separate.
            float play = len - 0.02f;
            add(samples_for(t0), samples_for(play), [f, play](float t, int) {
                float vib = 1.0f + (t > 0.12f ? 0.004f * std::sin(kTwoPi * 5.5f * t) : 0.0f);
                float ph = f * vib * t;
                float s = 0;
                for (int k = 1; k <= 8; ++k)
                    s += std::sin(kTwoPi * k * ph) / std::pow(static_cast<float>(k), 1.1f);
                // Swells in 25 ms, settles towards 85% of full level, and closes over the last 50
                // ms of the playing time.
                float env = std::min(1.0f, t / 0.025f) * (0.85f + 0.15f * std::exp(-t / 0.1f)) *
                            std::min(1.0f, (play - t) / 0.05f);
                return s * env * 0.10f;
            });
        }
        // Time advances for rests as well, which keeps the melody in step with the bars.
        t0 += len;
    }
    // Wrap the tail onto the start so the loop joins without a click.
    for (int i = 0; i < tail; ++i) mix[i] += mix[total + i];
    // The tail may be cut only once it has been added to the start. What remains is exactly the
    // length of the bars.
    mix.resize(total);
    // Soft clipping rounds off peaks where voices pile up. It runs after the wrap, so the folded
    // samples get the same curve, and before the final scaling, which sets the peak to 0.85.
    for (float& s : mix) s = std::tanh(s * 1.1f);
    normalise(mix, 0.85f);
    return mix;
}

}  // namespace ag
