// The game's effects. Levels are set per sound so that they sit together: clicks soft, wins bright, the
// reels' hum low under everything.
#include <cmath>

#include "Sounds.h"

using namespace Synth;

namespace {

Buffer Finish(Buffer b, float peak, float room = 0) {
    if (room > 0) Room(b, room);
    if (!b.wrap) EdgeFades(b);
    Normalize(b, peak);
    return b;
}

Buffer ButtonClick() {
    Buffer b(0.06);
    Noise n;
    Tick(b, 0, 0.4f, n, 0.004, 4000);
    Fm(b, 0, 0.045, 1400, 2, 1.5, 0.5f, Pluck(0.001, 0.045));
    return Finish(b, 0.5f);
}

// Two quick rising blips: a switch flipped.
Buffer ButtonToggle() {
    Buffer b(0.16);
    Fm(b, 0, 0.06, NoteHz(83), 2, 1.0, 0.5f, Pluck(0.002, 0.06));
    Fm(b, 0.055, 0.09, NoteHz(88), 2, 1.0, 0.5f, Pluck(0.002, 0.09));
    return Finish(b, 0.5f, 0.1f);
}

Buffer Coin() {
    Buffer b(0.6);
    Bell(b, 0.0, NoteHz(88), 0.35f, 0.14);   // E6
    Bell(b, 0.07, NoteHz(93), 0.4f, 0.45);   // A6
    Bell(b, 0.07, NoteHz(105), 0.06f, 0.3);  // a glint an octave up
    return Finish(b, 0.6f, 0.12f);
}

// A reel landing, five times a spin, so it stays short and soft: a muffled tick, a small wooden knock and
// a low bump under them.
Buffer ReelStop() {
    Buffer b(0.12);
    Noise n;
    Tick(b, 0, 0.35f, n, 0.006, 2500);
    Fm(b, 0, 0.045, 900, 1.5, 1.5, 0.2f, Pluck(0.001, 0.045));
    Tone(b, 0, 0.1, 180, Wave::Sine, 0.45f, Pluck(0.002, 0.1), 110);
    return Finish(b, 0.55f);
}

// One second exactly: a ratchet of 16 soft ticks over a whirr and a 110 Hz hum with a whole number of
// cycles, so it loops without a seam.
Buffer SpinLoop() {
    Buffer b(1.0, true);
    Noise n;
    for (int i = 0; i < 16; ++i) Tick(b, i / 16.0, i % 4 == 0 ? 0.4f : 0.28f, n, 0.016, 3200);
    Buffer whirr(1.0, true);
    for (auto& v : whirr.s) v = n.Next();
    LowPass(whirr, 700);
    b.Mix(whirr, 0.35f);
    Tone(b, 0, 1.0, 110, Wave::Triangle, 0.14f,
         [](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * 4 * t); });
    Tone(b, 0, 1.0, 220, Wave::Sine, 0.05f, [](double) { return 1.0; });
    return Finish(b, 0.35f);
}

// A line pays: a quick major arpeggio on electric piano, a bell on top.
Buffer WinLine() {
    Buffer b(1.0);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Fm(b, i * 0.08, 0.5, NoteHz(notes[i]), 1, 1.2, 0.3f, Pluck(0.004, 0.5));
    Bell(b, 0.32, NoteHz(96), 0.12f, 0.5);
    return Finish(b, 0.7f, 0.2f);
}

// A soft brass voice: a few harmonics of a saw swelling in and dying away.
void Brass(Buffer& b, double start, double length, int note, float gain) {
    Tone(b, start, length, NoteHz(note), Wave::Saw, gain, Pad(0.03, length * 0.6, length * 0.4));
    Tone(b, start, length, NoteHz(note) * 1.003, Wave::Saw, gain * 0.6f,
         Pad(0.04, length * 0.6, length * 0.4));
}

void Chord(Buffer& b, double start, double length, const std::vector<int>& notes, float gain) {
    for (int note : notes) Brass(b, start, length, note, gain);
}

// Bells falling like coins, at fixed pseudo-random times and notes of the major pentatonic.
void CoinShower(Buffer& b, double from, double to, int count, float gain) {
    const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
    Noise n;
    for (int i = 0; i < count; ++i) {
        double t = from + (to - from) * (i + 0.5f * (n.Next() + 1)) / count;
        int note = scale[static_cast<int>((n.Next() + 1) * 3.999f)];
        Bell(b, t, NoteHz(note), gain * (0.6f + 0.2f * n.Next()), 0.35);
    }
}

Buffer WinBig() {
    Buffer b(2.8);
    Noise n;
    // da-da-da daaa
    for (int i = 0; i < 3; ++i) {
        Chord(b, i * 0.14, 0.12, {67, 71, 74}, 0.07f);
        Thump(b, i * 0.14, 140, 60, 0.15, 0.3f, n);
    }
    Chord(b, 0.42, 1.9, {60, 64, 67, 72}, 0.07f);
    Thump(b, 0.42, 120, 45, 0.6, 0.5f, n);
    Arpeggio(b, 0.42, {72, 76, 79, 84, 88}, 0.07, 0.12f, Wave::Triangle);
    CoinShower(b, 0.8, 2.2, 12, 0.12f);
    LowPass(b, 8000);
    return Finish(b, 0.85f, 0.25f);
}

// The biggest win: a rising sweep, a fanfare over four chords, a long coin shower and a held chord.
Buffer Jackpot() {
    Buffer b(4.2);
    Noise n;
    Tone(b, 0, 0.8, 220, Wave::Triangle, 0.18f, Pad(0.05, 0.6, 0.15), 1760);
    Swoosh(b, 0, 0.8, 300, 7000, 0.25f, n);
    const double stab[] = {0.8, 1.05, 1.3, 1.55};
    const std::vector<int> chords[] = {{60, 64, 67}, {60, 64, 67}, {65, 69, 72}, {67, 71, 74}};
    for (int i = 0; i < 4; ++i) {
        Chord(b, stab[i], 0.22, chords[i], 0.07f);
        Thump(b, stab[i], 140, 55, 0.2, 0.35f, n);
    }
    Chord(b, 1.8, 2.2, {60, 64, 67, 72, 76}, 0.065f);
    Thump(b, 1.8, 120, 40, 0.9, 0.6f, n);
    Arpeggio(b, 1.8, {72, 76, 79, 84, 88, 91, 96}, 0.06, 0.1f, Wave::Triangle);
    CoinShower(b, 0.9, 3.7, 28, 0.12f);
    LowPass(b, 8500);
    return Finish(b, 0.9f, 0.3f);
}

Buffer WinFreeSpin() {
    Buffer b(1.3);
    Noise n;
    Swoosh(b, 0, 0.5, 400, 6000, 0.3f, n);
    Tone(b, 0, 0.5, 500, Wave::Triangle, 0.18f, Pad(0.02, 0.4, 0.08), 1500);
    for (int i = 0; i < 4; ++i) Bell(b, 0.45 + i * 0.08, NoteHz(91 + i * 2 + (i > 1)), 0.15f, 0.45);
    return Finish(b, 0.7f, 0.25f);
}

// A spin that pays nothing: two soft falling notes, a shrug rather than a scolding.
Buffer Lose() {
    Buffer b(0.75);
    Fm(b, 0, 0.28, NoteHz(67), 1, 0.8, 0.3f, Pluck(0.01, 0.28));
    Buffer low(0.5);
    Tone(low, 0, 0.45, NoteHz(62), Wave::Triangle, 0.3f, Pluck(0.01, 0.45), NoteHz(61));
    LowPass(low, 2000);
    b.Mix(low, 1.0f, 0.2);
    return Finish(b, 0.5f, 0.15f);
}

// A bonus begins: a playful mallet figure, then a bright chord.
Buffer BonusGame() {
    Buffer b(1.7);
    const int figure[] = {76, 79, 76, 79, 81, 79, 84, 88};
    for (int i = 0; i < 8; ++i) Fm(b, i * 0.065, 0.18, NoteHz(figure[i]), 4, 0.6, 0.22f, Pluck(0.001, 0.18));
    for (int note : {67, 72, 76, 79})
        Tone(b, 0.55, 1.1, NoteHz(note), Wave::Triangle, 0.12f, Pad(0.02, 0.45, 0.6));
    Bell(b, 0.55, NoteHz(96), 0.12f, 0.8);
    return Finish(b, 0.75f, 0.25f);
}

// A window slides in (a rising breath and a small blip at the end) or out (the reverse).
Buffer WindowSound(bool opening) {
    Buffer b(0.3);
    Noise n;
    Swoosh(b, 0, 0.26, opening ? 300 : 3500, opening ? 3500 : 300, 0.5f, n);
    Fm(b, opening ? 0.2 : 0.0, 0.08, NoteHz(opening ? 81 : 76), 2, 0.8, 0.12f, Pluck(0.002, 0.08));
    return Finish(b, 0.45f, 0.1f);
}

}  // namespace

std::vector<SoundRecipe> EffectRecipes() {
    return {
        {"button_click", ButtonClick},
        {"button_toggle", ButtonToggle},
        {"coin", Coin},
        {"reel_stop", ReelStop},
        {"spin_loop", SpinLoop},
        {"win_line", WinLine},
        {"win_big", WinBig},
        {"jackpot", Jackpot},
        {"win_free_spin", WinFreeSpin},
        {"lose", Lose},
        {"bonus_game", BonusGame},
        {"window_open", [] { return WindowSound(true); }},
        {"window_close", [] { return WindowSound(false); }},
    };
}
