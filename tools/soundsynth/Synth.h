// The building blocks of the game's sounds: oscillators, envelopes, filters and a small room.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Synth {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

struct Buffer {
    std::vector<float> s;
    bool wrap = false;  // loops: what runs past the end comes back at the start, so the seam is silent
    explicit Buffer(double seconds, bool loop = false)
        : s(static_cast<size_t>(seconds * kRate)), wrap(loop) {}
    long Size() const { return static_cast<long>(s.size()); }
    void Add(long i, float v);
    void Mix(const Buffer& other, float gain, double at = 0);
};

// A deterministic noise source: the files come out the same on every build.
struct Noise {
    std::uint32_t state = 0x1234567u;
    float Next();
};

// Sine, triangle, and square and saw with only their first harmonics, which keeps them soft and free of
// aliasing whistles.
enum class Wave { Sine, Triangle, Square, Saw };
double Osc(Wave w, double phase, int harmonics = 8);

double NoteHz(int midi);

using Envelope = std::function<double(double)>;
// Attack, then a smooth decay to silence at `length`.
Envelope Pluck(double attack, double length);
// Attack, hold, linear release: pads and held chords.
Envelope Pad(double attack, double hold, double release);

// One note, with an optional glide of its pitch to `glideTo` over its length.
void Tone(Buffer& b, double start, double length, double hz, Wave w, float gain, const Envelope& env,
          double glideTo = 0);
// Two-operator FM: a sine carrier whose phase a sine at hz × ratio moves by `index`, the index fading with
// the envelope. Bells, electric piano and mallets.
void Fm(Buffer& b, double start, double length, double hz, double ratio, double index, float gain,
        const Envelope& env);
// A struck metal bar: a few inharmonic partials.
void Bell(Buffer& b, double start, double hz, float gain, double length);
void Arpeggio(Buffer& b, double start, const std::vector<int>& notes, double step, float gain, Wave w);

// Noise through a low-pass whose cutoff moves from `fromHz` to `toHz`, swelling and fading.
void Swoosh(Buffer& b, double start, double length, double fromHz, double toHz, float gain, Noise& n);
// A short burst of noise (a tick), low-passed at `toneHz`.
void Tick(Buffer& b, double start, float gain, Noise& n, double length, double toneHz = 6000);
// A drum: a sine that falls from `fromHz` to `toHz` quickly, with a click.
void Thump(Buffer& b, double start, double fromHz, double toHz, double length, float gain, Noise& n);

// In-place filters. A loop buffer is filtered round its seam.
void LowPass(Buffer& b, double cutoffHz);
void HighPass(Buffer& b, double cutoffHz);
// A small room: four damped combs and two all-passes (Schroeder), mixed in at `wet`.
void Room(Buffer& b, float wet, double size = 1.0, double damping = 0.4);
// Fades the first and last milliseconds, so a one-shot never starts or stops with a click.
void EdgeFades(Buffer& b, double seconds = 0.003);
// Soft clipping of a buffer already near full scale: louder on average, its peaks rounded.
void Saturate(Buffer& b, double drive);
// Scales to a peak level.
void Normalize(Buffer& b, float peak);

bool WriteWav(const std::filesystem::path& path, const Buffer& b);

}  // namespace Synth
