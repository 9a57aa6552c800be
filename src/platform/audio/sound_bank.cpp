/*
 * Probes the disk for a sound's numbered files and keeps the answer, even an empty one, so each
 * sound is looked up once per bank.
 */
#include "platform/audio/sound_bank.h"

#include <filesystem>
#include <utility>

#include "platform/audio/sound_format.h"

namespace quenvald {
namespace {

std::vector<SoundFile> FindVariants(const std::string& folder, AudioClip clip) {
    using namespace SoundFormat;
    std::vector<SoundFile> variants;
    for (int variant = 0;; ++variant) {
        std::string path = VariantFile(folder + "/" + clip.Path(), variant);
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(path, missing);
        // The first missing number ends the list, so a gap hides every later variant. A file with
        // no samples after its header counts as missing.
        if (missing || bytes <= HeaderBytes) return variants;
        const double seconds = static_cast<double>(bytes - HeaderBytes) / (SampleRate * BytesPerSample);
        variants.push_back({clip, std::move(path), seconds});
    }
}

}  // namespace

SoundBank::SoundBank(std::string folder) : _folder(std::move(folder)) {}

const std::vector<SoundFile>& SoundBank::Variants(AudioClip clip) {
    const auto [entry, isNew] = _variants.try_emplace(clip.Id().Index());
    if (isNew) entry->second = FindVariants(_folder, clip);
    // An unordered_map never moves its elements, so this reference stays good while other sounds
    // are added.
    return entry->second;
}

}  // namespace quenvald
