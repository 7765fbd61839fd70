// Writes the game's sound effects and its music loop as 16-bit mono WAV files.
// Everything is made from oscillators and noise here, so the sounds are ours and need no download.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

struct Buffer {
    std::vector<float> s;
    bool wrap = false;  // loops: what runs past the end comes back at the start, so the seam is silent
    explicit Buffer(double seconds, bool loop = false)
        : s(static_cast<size_t>(seconds * kRate)), wrap(loop) {}
    void Add(long i, float v) {
        if (wrap) {
            long n = static_cast<long>(s.size());
            s[static_cast<size_t>(((i % n) + n) % n)] += v;
        } else if (i >= 0 && i < static_cast<long>(s.size())) {
            s[static_cast<size_t>(i)] += v;
        }
    }
};

// A deterministic noise source: the files come out the same on every build.
struct Noise {
    std::uint32_t state = 0x1234567u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

enum class Wave { Sine, Triangle, Square, Saw };

double Osc(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return 4.0 * std::abs(p - 0.5) - 1.0;
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Saw:
            return 2.0 * p - 1.0;
    }
    return 0;
}

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Attack, then exponential decay to silence over `length`.
double Pluck(double t, double attack, double length) {
    if (t < 0 || t > length) return 0;
    if (t < attack) return t / attack;
    return std::exp(-5.0 * (t - attack) / (length - attack)) * (1.0 - (t - attack) / (length - attack));
}

// Attack, hold, linear release: pads and held chords.
double Pad(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1;
    double r = (t - attack - hold) / release;
    return r < 1 ? 1 - r : 0;
}

void Tone(Buffer& b, double start, double length, double hz, Wave w, float gain,
          const std::function<double(double)>& env, double glideTo = 0) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = glideTo > 0 ? hz + (glideTo - hz) * (t / length) : hz;
        phase += f / kRate;
        b.Add(first + i, static_cast<float>(gain * env(t) * Osc(w, phase)));
    }
}

// Noise through a one-pole low-pass whose cutoff moves from `fromHz` to `toHz`.
void Swoosh(Buffer& b, double start, double length, double fromHz, double toHz, float gain, Noise& n) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    double y = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / count;
        double cutoff = fromHz + (toHz - fromHz) * t;
        double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
        y += a * (n.Next() - y);
        b.Add(first + i, static_cast<float>(gain * std::sin(3.14159265 * t) * y));
    }
}

void Click(Buffer& b, double start, float gain, Noise& n, double length = 0.006) {
    long first = static_cast<long>(start * kRate);
    long count = static_cast<long>(length * kRate);
    for (long i = 0; i < count; ++i) {
        double e = 1.0 - static_cast<double>(i) / count;
        b.Add(first + i, static_cast<float>(gain * e * e * n.Next()));
    }
}

void Bell(Buffer& b, double start, double hz, float gain, double length) {
    auto env = [length](double t) { return Pluck(t, 0.002, length); };
    Tone(b, start, length, hz, Wave::Sine, gain, env);
    Tone(b, start, length * 0.6, hz * 2.76, Wave::Sine, gain * 0.35f, env);
    Tone(b, start, length * 0.3, hz * 5.4, Wave::Sine, gain * 0.15f, env);
}

void Arpeggio(Buffer& b, double start, const std::vector<int>& notes, double step, float gain, Wave w) {
    for (size_t i = 0; i < notes.size(); ++i) {
        double len = step * 2.5;
        Tone(b, start + static_cast<double>(i) * step, len, NoteHz(notes[i]), w, gain,
             [len](double t) { return Pluck(t, 0.005, len); });
    }
}

Buffer ButtonClick() {
    Buffer b(0.06);
    Noise n;
    Click(b, 0, 0.5f, n, 0.004);
    Tone(b, 0, 0.05, 1800, Wave::Sine, 0.4f, [](double t) { return Pluck(t, 0.001, 0.05); });
    return b;
}

Buffer Coin() {
    Buffer b(0.5);
    Bell(b, 0.0, NoteHz(88), 0.35f, 0.12);  // E6
    Bell(b, 0.07, NoteHz(93), 0.4f, 0.42);  // A6
    return b;
}

Buffer ReelStop() {
    Buffer b(0.16);
    Noise n;
    Click(b, 0, 0.6f, n, 0.01);
    Tone(
        b, 0, 0.15, 140, Wave::Sine, 0.7f, [](double t) { return Pluck(t, 0.002, 0.15); }, 60);
    return b;
}

// A soft click as a reel lands in the check scene: a muffled tick over a short low knock.
Buffer ReelClick() {
    Buffer b(0.09);
    Noise n;
    Click(b, 0, 0.25f, n, 0.003);
    Tone(b, 0, 0.04, 900, Wave::Sine, 0.18f, [](double t) { return Pluck(t, 0.001, 0.04); });
    Tone(
        b, 0, 0.08, 180, Wave::Sine, 0.35f, [](double t) { return Pluck(t, 0.002, 0.08); }, 110);
    return b;
}

Buffer SpinLoop() {
    // One second exactly: 16 ticks and a 110 Hz hum with a whole number of cycles, so it loops without a
    // seam.
    Buffer b(1.0, true);
    Noise n;
    for (int i = 0; i < 16; ++i) Click(b, i / 16.0, 0.25f, n, 0.012);
    Tone(b, 0, 1.0, 110, Wave::Triangle, 0.18f,
         [](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * 4 * t); });
    Tone(b, 0, 1.0, 220, Wave::Sine, 0.06f, [](double) { return 1.0; });
    return b;
}

Buffer WinSmall() {
    Buffer b(0.8);
    Arpeggio(b, 0, {72, 76, 79, 84}, 0.09, 0.3f, Wave::Triangle);
    return b;
}

Buffer WinBig() {
    Buffer b(2.2);
    Arpeggio(b, 0, {60, 64, 67, 72, 76, 79, 84}, 0.1, 0.25f, Wave::Triangle);
    for (int note : {72, 76, 79, 84}) {
        Tone(b, 0.75, 1.4, NoteHz(note), Wave::Square, 0.06f,
             [](double t) { return Pad(t, 0.02, 0.8, 0.55); });
        Tone(b, 0.75, 1.4, NoteHz(note), Wave::Sine, 0.12f, [](double t) { return Pad(t, 0.02, 0.8, 0.55); });
    }
    for (int i = 0; i < 6; ++i) Bell(b, 0.8 + i * 0.18, NoteHz(96 + (i % 2) * 3), 0.12f, 0.3);
    return b;
}

Buffer WinFreeSpin() {
    Buffer b(0.9);
    Tone(
        b, 0, 0.5, 400, Wave::Triangle, 0.25f, [](double t) { return Pad(t, 0.02, 0.4, 0.08); }, 1600);
    for (int i = 0; i < 4; ++i) Bell(b, 0.45 + i * 0.08, NoteHz(91 + i * 2), 0.15f, 0.35);
    return b;
}

Buffer Lose() {
    Buffer b(0.6);
    Tone(b, 0, 0.25, NoteHz(67), Wave::Triangle, 0.3f, [](double t) { return Pluck(t, 0.01, 0.25); });
    Tone(
        b, 0.2, 0.4, NoteHz(62), Wave::Triangle, 0.3f, [](double t) { return Pluck(t, 0.01, 0.4); },
        NoteHz(60));
    return b;
}

Buffer BonusGame() {
    Buffer b(1.4);
    for (int i = 0; i < 8; ++i) {
        int note = (i % 2) ? 79 : 76;
        Tone(b, i * 0.06, 0.08, NoteHz(note), Wave::Square, 0.08f,
             [](double t) { return Pluck(t, 0.003, 0.08); });
    }
    for (int note : {67, 72, 76, 79})
        Tone(b, 0.5, 0.9, NoteHz(note), Wave::Triangle, 0.15f,
             [](double t) { return Pad(t, 0.02, 0.4, 0.45); });
    return b;
}

Buffer WindowSwoosh(bool opening) {
    Buffer b(0.28);
    Noise n;
    Swoosh(b, 0, 0.28, opening ? 300 : 4000, opening ? 4000 : 300, 0.6f, n);
    return b;
}

// Sixteen seconds at 120 beats a minute: C, A minor, F, G, twice, with bass, pad and a small tune.
Buffer MusicLoop() {
    Buffer b(16.0, true);
    const double beat = 0.5;
    const int roots[4] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int tune[32] = {72, 74, 76, 79, 76, 74, 72, 0, 69, 72, 74, 76, 74, 72, 69, 0,
                          65, 69, 72, 74, 72, 69, 65, 0, 67, 71, 74, 79, 77, 74, 71, 0};
    for (int bar = 0; bar < 8; ++bar) {
        double t0 = bar * 4 * beat;
        int c = bar % 4;
        for (int k = 0; k < 4; ++k) {
            int note = roots[c] + (k % 2 ? 7 : 0);
            Tone(b, t0 + k * beat, beat, NoteHz(note), Wave::Triangle, 0.22f,
                 [beat](double t) { return Pluck(t, 0.01, beat); });
        }
        for (int note : chords[c])
            Tone(b, t0, 4 * beat, NoteHz(note), Wave::Sine, 0.05f,
                 [beat](double t) { return Pad(t, 0.3, 3 * beat, 0.7); });
        for (int k = 0; k < 8; ++k) {
            int note = tune[(bar % 4) * 8 + k];
            if (bar >= 4 && note) note += (k % 4 == 3) ? 12 : 0;
            if (!note) continue;
            double len = beat * 0.9;
            Tone(b, t0 + k * beat * 0.5, len, NoteHz(note), Wave::Square, 0.035f,
                 [len](double t) { return Pluck(t, 0.01, len); });
            Tone(b, t0 + k * beat * 0.5, len, NoteHz(note), Wave::Sine, 0.08f,
                 [len](double t) { return Pluck(t, 0.01, len); });
        }
    }
    return b;
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
    float peak = 0;
    for (float v : b.s) peak = std::max(peak, std::abs(v));
    float scale = peak > 0.95f ? 0.95f / peak : 1.0f;
    std::vector<std::int16_t> pcm(b.s.size());
    for (size_t i = 0; i < b.s.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b.s[i] * scale, -1.0f, 1.0f) * 32767.0f));
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t data = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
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
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::map<std::string, std::function<Buffer()>> sounds = {
        {"button_click", ButtonClick},
        {"coin", Coin},
        {"reel_stop", ReelStop},
        {"reel_click", ReelClick},
        {"spin_loop", SpinLoop},
        {"win_small", WinSmall},
        {"win_big", WinBig},
        {"win_free_spin", WinFreeSpin},
        {"lose", Lose},
        {"bonus_game", BonusGame},
        {"window_open", [] { return WindowSwoosh(true); }},
        {"window_close", [] { return WindowSwoosh(false); }},
        {"music_loop", MusicLoop},
    };
    for (auto& [name, make] : sounds) {
        if (!WriteWav(dir / (name + ".wav"), make())) {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", (dir / (name + ".wav")).c_str());
            return 1;
        }
    }
    return 0;
}
