/*
 * Renders notes and noise as samples added into a float buffer, reshapes that buffer in place, and
 * writes it out as 16-bit WAV. The generators turn seconds into sample indices and go through
 * Buffer::Add, so they layer in any order and leave bounds or looping to the buffer. The filters,
 * room, fades and level steps rewrite what is already there, so their order matters: the room and
 * the filters change the peak, so the final Normalize comes after them. A Noise passed to several
 * calls carries its state on, which gives successive ticks different noise.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Synth {

void Buffer::Add(long i, float v) {
    if (wrap) {
        long n = Size();
        // % keeps the sign of i, so the second n brings negatives into range: with n = 44100, -1
        // lands on 44099 and 44110 on 10. The buffer must not be empty, as n is the divisor.
        s[static_cast<size_t>(((i % n) + n) % n)] += v;
    } else if (i >= 0 && i < Size()) {
        s[static_cast<size_t>(i)] += v;
    }
}

void Buffer::Mix(const Buffer& other, float gain, double at) {
    long first = static_cast<long>(at * kRate);
    for (long i = 0; i < other.Size(); ++i) Add(first + i, gain * other.s[static_cast<size_t>(i)]);
}

float Noise::Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and give -1 up to just below 1. CoinShower needs that
    // open end to keep its table index at 7 or less.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Phase counts cycles, not radians. For triangle and square `harmonics` counts odd partials, so 8
// reaches the 15th; for saw it reaches the 8th.
double Osc(Wave w, double phase, int harmonics) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle: {
            double v = 0, sign = 1;
            for (int k = 1; k <= 2 * harmonics; k += 2, sign = -sign)
                v += sign * std::sin(kTwoPi * k * p) / (k * k);
            return v * 8 / (kPi * kPi);
        }
        case Wave::Square: {
            double v = 0;
            for (int k = 1; k <= 2 * harmonics; k += 2) v += std::sin(kTwoPi * k * p) / k;
            return v * 4 / kPi * 0.8;
        }
        case Wave::Saw: {
            double v = 0;
            for (int k = 1; k <= harmonics; ++k) v += std::sin(kTwoPi * k * p) / k;
            return v * 2 / kPi * 0.8;
        }
    }
    return 0;
}

// Equal temperament around note 69 = 440 Hz; 12 notes double it, so 81 gives 880 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Envelope Pluck(double attack, double length) {
    return [attack, length](double t) {
        if (t < 0 || t > length) return 0.0;
        if (t < attack) return t / attack;
        double u = (t - attack) / (length - attack);
        // The exponential alone would stop at about 0.007; the factor 1 - u takes it to exactly 0.
        // The attack must be shorter than the length.
        return std::exp(-5.0 * u) * (1.0 - u);
    };
}

Envelope Pad(double attack, double hold, double release) {
    return [=](double t) {
        if (t < 0) return 0.0;
        if (t < attack) return t / attack;
        if (t < attack + hold) return 1.0;
        double r = (t - attack - hold) / release;
        // The release is a squared curve: halfway through it the level is 0.25. Tone stops at its
        // own length, so a longer envelope is cut there.
        return r < 1 ? (1 - r) * (1 - r) : 0.0;
    };
}

void Tone(Buffer& b, double start, double length, double hz, Wave w, float gain, const Envelope& env,
          double glideTo) {
    long first = static_cast<long>(start * kRate);
    // The higher end of a glide sets the partial count. At 440 Hz 9000 / 440 is clamped to 12, so
    // a square's top partial is 23 × 440 = 10120 Hz; at 1760 Hz it is 5, topping out at 15840 Hz.
    long count = static_cast<long>(length * kRate);
    // fewer harmonics for high notes, so nothing passes half the sample rate
    int harmonics = std::clamp(static_cast<int>(9000.0 / std::max(hz, glideTo)), 1, 12);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = glideTo > 0 ? hz + (glideTo - hz) * (t / length) : hz;
        // Phase is summed sample by sample because the pitch may move; computing it as f × t would
        // bend a glide to the wrong pitch.
        phase += f / kRate;
        b.Add(first + i, static_cast<float>(gain * env(t) * Osc(w, phase, harmonics)));
    }
}

void Fm(Buffer& b, double start, double length, double hz, double ratio, double index, float gain,
        const Envelope& env) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double e = env(t);
        // The index is in radians and scaled by the envelope, so a note grows duller as it fades:
        // index 2 at level 0.5 swings the phase by 1.
        double mod = index * e * std::sin(kTwoPi * hz * ratio * t);
        b.Add(first + i, static_cast<float>(gain * e * std::sin(kTwoPi * hz * t + mod)));
    }
}

void Bell(Buffer& b, double start, double hz, float gain, double length) {
    Tone(b, start, length, hz, Wave::Sine, gain, Pluck(0.002, length));
    // Higher partials are weaker and die sooner: a 440 Hz bell of 1 s adds 1214 Hz for 0.6 s and
    // 2376 Hz for 0.3 s.
    Tone(b, start, length * 0.6, hz * 2.76, Wave::Sine, gain * 0.3f, Pluck(0.002, length * 0.6));
    Tone(b, start, length * 0.3, hz * 5.4, Wave::Sine, gain * 0.12f, Pluck(0.002, length * 0.3));
}

void Arpeggio(Buffer& b, double start, const std::vector<int>& notes, double step, float gain, Wave w) {
    for (size_t i = 0; i < notes.size(); ++i) {
        // Each note lasts two and a half steps, so it overlaps the next two.
        double len = step * 2.5;
        Tone(b, start + static_cast<double>(i) * step, len, NoteHz(notes[i]), w, gain, Pluck(0.005, len));
    }
}

void Swoosh(Buffer& b, double start, double length, double fromHz, double toHz, float gain, Noise& n) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    double y1 = 0, y2 = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / count;
        // The sweep moves by equal ratios, as pitch is heard: 300 to 7000 Hz passes about 1449 Hz
        // halfway. Both ends must be above zero.
        double cutoff = fromHz * std::pow(toHz / fromHz, t);
        double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
        y1 += a * (n.Next() - y1);
        y2 += a * (y1 - y2);
        // t stays below 1, so the sine is never negative and the fractional power is defined.
        b.Add(first + i, static_cast<float>(gain * std::pow(std::sin(kPi * t), 1.5) * y2 * 1.8));
    }
}

void Tick(Buffer& b, double start, float gain, Noise& n, double length, double toneHz) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    double a = 1.0 - std::exp(-kTwoPi * toneHz / kRate);
    double y = 0;
    for (long i = 0; i < count; ++i) {
        double e = 1.0 - static_cast<double>(i) / count;
        y += a * (n.Next() - y);
        // The cubed fade is down to an eighth by the middle, which keeps even a longer tick crisp.
        b.Add(first + i, static_cast<float>(gain * e * e * e * y * 2));
    }
}

void Thump(Buffer& b, double start, double fromHz, double toHz, double length, float gain, Noise& n) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        // After 25 ms about 37% of the drop remains: 140 to 60 Hz has reached roughly 89 Hz.
        double f = toHz + (fromHz - toHz) * std::exp(-t * 40);
        phase += f / kRate;
        // The 1 ms ramp starts the drum from zero; the decay ends near 0.0025.
        double e = std::exp(-t * 6 / length) * std::min(1.0, t / 0.001);
        b.Add(first + i, static_cast<float>(gain * e * std::sin(kTwoPi * phase)));
    }
    Tick(b, start, gain * 0.3f, n, 0.004, 3000);
}

namespace {
// Runs a stateful filter over the samples; round a loop's seam twice so its state is settled at the start.
template <class F>
void Filter(Buffer& b, F step) {
    // This pass discards its results, so the second still reads unfiltered samples; only the state
    // captured by `step` carries over.
    if (b.wrap)
        for (float v : b.s) step(v);
    for (float& v : b.s) v = step(v);
}
}  // namespace

void LowPass(Buffer& b, double cutoffHz) {
    // For a positive cutoff a lies between 0 and 1, so the filter cannot run away. Two equal
    // stages in series make the slope steeper than one.
    double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate);
    double y1 = 0, y2 = 0;
    Filter(b, [&](float x) {
        y1 += a * (x - y1);
        y2 += a * (y1 - y2);
        return static_cast<float>(y2);
    });
}

void HighPass(Buffer& b, double cutoffHz) {
    double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate);
    double low = 0;
    Filter(b, [&](float x) {
        low += a * (x - low);
        // What the low-pass follows is subtracted, so a constant offset fades to zero.
        return static_cast<float>(x - low);
    });
}

void Room(Buffer& b, float wet, double size, double damping) {
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float low = 0;
        float Step(float x, float feedback, float damp) {
            float out = line[at];
            low = out * (1 - damp) + low * damp;
            // Damping filters only what is fed back, so each trip round the line loses more
            // treble.
            line[at] = x + low * feedback;
            at = (at + 1) % line.size();
            return out;
        }
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
        float Step(float x) {
            float delayed = line[at];
            float out = -x + delayed;
            line[at] = x + delayed * 0.5f;
            at = (at + 1) % line.size();
            return out;
        }
    };
    // Size stretches the delays: 29.7 ms is 1309 samples at size 1. It must leave every line at
    // least one sample long, since the length is a divisor in Step.
    auto samples = [size](double ms) { return static_cast<size_t>(ms * size * kRate / 1000.0); };
    std::vector<Comb> combs;
    for (double ms : {29.7, 37.1, 41.1, 43.7}) combs.push_back({std::vector<float>(samples(ms)), 0, 0});
    std::vector<AllPass> passes;
    for (double ms : {5.0, 1.7}) passes.push_back({std::vector<float>(samples(ms)), 0});
    // The cap on size holds feedback to 0.87 at most; at 1 or more the echoes would not die away.
    const float feedback = static_cast<float>(0.72 + 0.1 * std::min(size, 1.5));
    const float damp = static_cast<float>(damping);
    std::vector<float> dry = b.s;
    auto step = [&](float x) {
        float sum = 0;
        for (auto& c : combs) sum += c.Step(x * 0.25f, feedback, damp);
        for (auto& p : passes) sum = p.Step(sum);
        return sum;
    };
    // A one-shot gets its tail only as far as the buffer reaches; a loop's tail comes round to its start.
    if (b.wrap)
        for (float v : dry) step(v);
    // The echoes are added on top of the full dry sound, so the peak can rise and levels are set
    // afterwards.
    for (size_t i = 0; i < b.s.size(); ++i) b.s[i] = dry[i] + wet * step(dry[i]);
}

void EdgeFades(Buffer& b, double seconds) {
    // Half the length is the limit, so the two ramps cannot overlap in a very short buffer. Loops
    // skip this in Finish, as it would put a dip at the seam.
    long n = std::min(static_cast<long>(seconds * kRate), b.Size() / 2);
    for (long i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        b.s[static_cast<size_t>(i)] *= g;
        b.s[static_cast<size_t>(b.Size() - 1 - i)] *= g;
    }
}

void Saturate(Buffer& b, double drive) {
    const double norm = std::tanh(drive);
    // Dividing by tanh(drive) keeps ±1 at ±1 while quieter samples rise: with drive 1.6, 0.5
    // becomes about 0.72.
    for (float& v : b.s) v = static_cast<float>(std::tanh(drive * v) / norm);
}

void Normalize(Buffer& b, float peak) {
    float top = 0;
    for (float v : b.s) top = std::max(top, std::abs(v));
    // Silence is left as it is, which avoids dividing by zero.
    if (top <= 0) return;
    for (float& v : b.s) v *= peak / top;
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
    std::vector<std::int16_t> pcm(b.s.size());
    for (size_t i = 0; i < b.s.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b.s[i], -1.0f, 1.0f) * 32767.0f));
    std::ofstream out(path, std::ios::binary);
    // Values go out in the machine's byte order, and WAV wants little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t data = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    out.write(reinterpret_cast<const char*>(pcm.data()), data);
    // A failed open or write leaves the stream failed, so one test here covers the steps above.
    return static_cast<bool>(out);
}

}  // namespace Synth
