// Sound effects and the music track, synthesised into 16-bit mono WAV data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ag {

constexpr int kSampleRate = 22050;

/// RIFF/WAVE bytes of 16-bit mono samples at kSampleRate.
std::vector<uint8_t> wav_bytes(const std::vector<float>& samples);

/// One effect by file name ("hut.wav", "whistle.wav", "grunt.wav",
/// "tackle.wav", "ball.wav"); throws for another name.
std::vector<float> sound_effect(const std::string& name);

/// The looping track from the score file; the tail of the last notes is
/// wrapped onto the start so the loop has no seam.
std::vector<float> music_from_score(const std::string& score_path);

}  // namespace ag
