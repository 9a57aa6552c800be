// synth RECIPE STEM: turns a recipe into STEM.wav, and its further variants into STEM.2.wav and so on.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "synth/render.h"

namespace quenvald::synth {
namespace {

using namespace SoundFormat;

std::string WavBytes(const Samples& sound) {
    constexpr int FormatBytes = 16;
    constexpr int Uncompressed = 1;
    constexpr int Channels = 1;
    const std::size_t dataBytes = sound.size() * BytesPerSample;

    std::string bytes = "RIFF";
    const auto put = [&bytes](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };
    put(HeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(FormatBytes, 4);
    put(Uncompressed, 2);
    put(Channels, 2);
    put(SampleRate, 4);
    put(std::uint64_t{SampleRate} * BytesPerSample, 4);
    put(BytesPerSample, 2);
    put(std::uint64_t{BytesPerSample} * 8, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const float sample : sound)
        put(std::lround(sample * INT16_MAX), BytesPerSample);
    return bytes;
}

void WriteWav(const std::string& path, const Samples& sound) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << WavBytes(sound) << std::flush)) throw std::runtime_error("cannot write " + path);
}

void Synthesise(const std::string& recipePath, const std::string& stem) {
    std::ifstream text(recipePath);
    if (!text) throw std::runtime_error("cannot be read");
    const Recipe recipe = ReadRecipe(text);
    const int variants = static_cast<int>(recipe.variants.size());

    // The game would go on playing variants that the recipe no longer has.
    int stale = variants;
    while (std::filesystem::remove(VariantFile(stem, stale)))
        ++stale;

    // The build judges by the first variant's file, so that one is written last.
    for (int variant = variants - 1; variant >= 0; --variant) {
        WriteWav(VariantFile(stem, variant), Render(recipe, variant));
    }
}

}  // namespace
}  // namespace quenvald::synth

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: synth RECIPE STEM\n");
        return 2;
    }
    try {
        quenvald::synth::Synthesise(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}: error: {}\n", argv[1], fault.what());
        return 1;
    }
}
