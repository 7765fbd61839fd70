#pragma once
#include <memory>
#include <string>

namespace Tarvo {

// A sound file (WAV) known by its path and length. The samples are loaded by the audio output when it first
// plays the clip, so clips exist and report their length with no sound device.
class AudioClip {
public:
    // `name` is a file under assets/sounds/ without ".wav" ("coin"), or a path to a file.
    // nullptr (logged) when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    float Length() const { return length_; }  // seconds

    AudioClip(std::string name, std::string path, float length)
        : name_(std::move(name)), path_(std::move(path)), length_(length) {}

private:
    std::string name_, path_;
    float length_;
};

}  // namespace Tarvo
