// The two music loops. Each is a whole number of bars written into a looping buffer, so notes and echoes
// that run past the end sound again at the start and the seam cannot be heard. The game plays music at a
// tenth of the master volume, so the loops are mixed full.
#include <cmath>
#include <initializer_list>

#include "Sounds.h"

using namespace Synth;

namespace {

struct Song {
    double beat;  // seconds
    int bars;
    double Bar(int bar) const { return bar * 4 * beat; }
    double Seconds() const { return bars * 4 * beat; }
};

// The parts together in one room, then made loud: softly clipped near full scale.
Buffer MixDown(std::initializer_list<const Buffer*> parts, float room, double roomSize) {
    Buffer mix((*parts.begin())->s.size() / static_cast<double>(kRate), true);
    for (const Buffer* part : parts) mix.Mix(*part, 1);
    Room(mix, room, roomSize);
    Normalize(mix, 1.0f);
    Saturate(mix, 1.6);
    Normalize(mix, 0.9f);
    return mix;
}

// A rest is 0.
void Melody(Buffer& b, const Song& song, const int* notes, int count, double step, int fromBar,
            const std::function<void(Buffer&, double, double, int)>& voice) {
    for (int i = 0; i < count; ++i)
        if (notes[i]) voice(b, song.Bar(fromBar) + i * step, step, notes[i]);
}

// Lobby: unhurried, 96 beats a minute, Cmaj7, Am7, Dm7, G7 on electric piano and bass, a shaker, and a
// bell tune in the second half.
Buffer Lobby() {
    const Song song{60.0 / 96, 8};
    Buffer keys(song.Seconds(), true), bass(song.Seconds(), true), shaker(song.Seconds(), true),
        tune(song.Seconds(), true);
    const int chords[4][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {62, 65, 69, 72}, {55, 59, 62, 65}};
    const int roots[4] = {48, 45, 50, 43};
    Noise n;
    for (int bar = 0; bar < song.bars; ++bar) {
        const int c = bar % 4;
        const double t0 = song.Bar(bar);
        // keys on 1 and on the "and" of 2, the second softer
        for (auto [at, gain] : {std::pair{0.0, 0.09f}, std::pair{1.5, 0.06f}})
            for (int note : chords[c])
                Fm(keys, t0 + at * song.beat, 2.2 * song.beat, NoteHz(note), 1, 0.9, gain,
                   Pluck(0.004, 2.2 * song.beat));
        // bass: root, fifth, and a step toward the next root
        const int next = roots[(c + 1) % 4];
        const int line[4] = {roots[c], roots[c] + 7, roots[c] + 12, next + (next > roots[c] ? -1 : 1)};
        for (int k = 0; k < 4; ++k)
            Tone(bass, t0 + k * song.beat, song.beat * 0.95, NoteHz(line[k]), Wave::Triangle,
                 k ? 0.22f : 0.28f, Pluck(0.01, song.beat * 0.95));
        for (int k = 0; k < 8; ++k)
            Tick(shaker, t0 + k * song.beat / 2, k % 2 ? 0.12f : 0.07f, n, 0.05, 9000);
    }
    const int melody[32] = {76, 0, 79, 0, 83, 81, 79, 0,  76, 0, 72, 0, 74, 76, 72, 0,
                            77, 0, 81, 0, 84, 83, 81, 77, 79, 0, 0,  0, 74, 0,  71, 0};
    Melody(tune, song, melody, 32, song.beat / 2, 4, [](Buffer& b, double at, double step, int note) {
        Bell(b, at, NoteHz(note + 12), 0.07f, step * 3);
        Tone(b, at, step * 1.8, NoteHz(note), Wave::Sine, 0.09f, Pluck(0.015, step * 1.8));
    });
    for (int bar : {0, 2}) Bell(tune, song.Bar(bar) + 3 * song.beat, NoteHz(88), 0.05f, 1.2);
    LowPass(keys, 5000);
    LowPass(bass, 1200);
    HighPass(shaker, 5000);
    return MixDown({&keys, &bass, &shaker, &tune}, 0.35f, 1.2);
}

// Machine: brighter and on the move, 120 beats a minute in F: F, Dm, Bb, C with a kick, claps, hats, a
// bouncing bass, a plucked arpeggio and a lead tune.
Buffer Machine() {
    const Song song{0.5, 8};
    Buffer drums(song.Seconds(), true), bass(song.Seconds(), true), arp(song.Seconds(), true),
        lead(song.Seconds(), true);
    const int chords[4][3] = {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}};
    const int roots[4] = {41, 38, 46, 48};
    Noise n;
    for (int bar = 0; bar < song.bars; ++bar) {
        const int c = bar % 4;
        const double t0 = song.Bar(bar);
        for (int k = 0; k < 4; ++k) {
            const double t = t0 + k * song.beat;
            if (k % 2 == 0) Thump(drums, t, 130, 48, 0.25, 0.5f, n);
            if (k % 2 == 1) {
                Tick(drums, t, 0.35f, n, 0.1, 2200);
                Tick(drums, t + 0.012, 0.25f, n, 0.08, 2600);
            }
            Tick(drums, t + song.beat / 2, 0.12f, n, 0.03, 10000);
        }
        for (int k = 0; k < 8; ++k) {
            const int note = roots[c] + (k % 2 ? 12 : 0);
            Tone(bass, t0 + k * song.beat / 2, song.beat * 0.45, NoteHz(note), Wave::Saw, 0.16f,
                 Pluck(0.005, song.beat * 0.45));
        }
        for (int k = 0; k < 16; ++k) {
            const int note = chords[c][k % 3] + (k % 6 >= 3 ? 12 : 0);
            Fm(arp, t0 + k * song.beat / 4, 0.2, NoteHz(note), 3, 0.7, 0.045f, Pluck(0.002, 0.2));
        }
    }
    const int melody[64] = {72, 0, 69, 72, 77, 0, 76, 72, 74, 0, 69, 74, 77, 0,  74, 72,
                            70, 0, 74, 77, 82, 0, 81, 77, 79, 0, 76, 72, 79, 81, 79, 76,
                            72, 0, 69, 72, 77, 0, 76, 72, 74, 0, 69, 74, 77, 0,  74, 72,
                            70, 0, 74, 77, 82, 0, 81, 77, 72, 0, 76, 0,  79, 0,  84, 0};
    Melody(lead, song, melody, 64, song.beat / 2, 0, [](Buffer& b, double at, double step, int note) {
        Tone(b, at, step * 1.6, NoteHz(note), Wave::Square, 0.05f, Pluck(0.006, step * 1.6));
        Tone(b, at, step * 1.6, NoteHz(note), Wave::Sine, 0.07f, Pluck(0.006, step * 1.6));
    });
    HighPass(drums, 40);
    LowPass(bass, 900);
    LowPass(arp, 6000);
    LowPass(lead, 4500);
    Room(lead, 0.3f, 0.9);
    Room(arp, 0.25f, 0.9);
    return MixDown({&drums, &bass, &arp, &lead}, 0.12f, 0.8);
}

}  // namespace

std::vector<SoundRecipe> MusicRecipes() {
    return {
        {"music_lobby", Lobby},
        {"music_machine", Machine},
    };
}
