/*
 * Walks the sound folder and checks the samples of each file for loudness, centring and smooth
 * ends, then has the real device play some of them. Music has to loop without a seam, effects to
 * begin and end at zero.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/app/build_info.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_format.h"

namespace quenvald {
namespace {

namespace fs = std::filesystem;

std::vector<std::int16_t> ReadSamples(const fs::path& path) {
    // The file must be at least as long as its header, since this subtraction is unsigned.
    const std::uintmax_t bytes = fs::file_size(path) - SoundFormat::HeaderBytes;
    std::vector<std::int16_t> samples(bytes / SoundFormat::BytesPerSample);
    std::ifstream(path, std::ios::binary)
        .seekg(SoundFormat::HeaderBytes)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
    return samples;
}

TEST(SoundFilesTest, EverySoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    std::size_t effectSamples = 0;
    for (const auto& entry : fs::recursive_directory_iterator(BuildInfo::SoundFolder())) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path());
        const std::vector<std::int16_t> samples = ReadSamples(entry.path());
        ASSERT_GT(samples.size(), 2u);

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating happens in int, so even -32768 has a positive counterpart.
        const double peak = std::max<int>(highest, -lowest);
        EXPECT_GT(peak, 0.03 * INT16_MAX);
        EXPECT_LT(peak, 0.9 * INT16_MAX);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.005 * peak);

        // Music loops, so its first sample is compared with a straight line through the last two:
        // after 10 and 12, 14 is expected.
        if (entry.path().parent_path().filename() == "music") {
            // Across the seam, the wave goes on as it was going.
            EXPECT_NEAR(samples.front(), 2 * samples.back() - samples[samples.size() - 2], 0.01 * peak);
        } else {
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
            effectSamples += samples.size();
        }
    }
    // The device keeps every effect in memory.
    EXPECT_GT(effectSamples, 0u);
    // Counted as four-byte floats, so the effects together must stay under 3.75 million samples.
    EXPECT_LT(effectSamples * sizeof(float), 15'000'000u);
}

// Either would fail the test by logging an error.
TEST(SoundFilesTest, TheRealDeviceReadsThemAndPlaysOnWithoutAnOutput) {
    SoundBank bank(BuildInfo::SoundFolder());
    for (const char* driver : {"dummy", "missing"}) {
        // Has to be set before the device is opened. The second name belongs to no driver, so
        // there is no output to open.
        setenv("SDL_AUDIODRIVER", driver, 1);
        const std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice();
        device->Play(0, bank.Variants("weapon/hit").at(2), 1, false);
        device->Play(AudioDevice::MusicChannel, bank.Variants("music/run").at(0), 1, true);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace quenvald
