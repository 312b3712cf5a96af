/*
 * Plays clips through the SDL audio driver named in the environment, and checks play state and
 * count without a device or with a dummy one, and loudness with one that records to disk. The
 * fixture sets the variables before it restarts the engine, so that the device opened then follows
 * them. PeakHeard turns such a recording into one number.
 */
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/Core/Time.h"
#include "engine/Data/Data.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace Vektal {
namespace {

class AudioTest : public EngineTest {
protected:
    // The environment belongs to the process, so a driver left set would reach later tests as
    // well.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource* Source(const std::string& fields) {
        return Build("AudioSource: " + fields)->GetComponent<AudioSource>();
    }

    void RestartWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        m_options.simulated = false;
        Restart();
    }

    /// The loudest sample that the mixer puts out in the first moments of a source's playing.
    int PeakHeard(const std::string& fields) {
        constexpr std::uintmax_t enoughBytes = 100'000;
        const auto recording = Profile() / "heard.raw";
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        RestartWithDriver("disk");
        Source(fields)->Play();
        // Taken after Play, so the wait is for bytes beyond those already recorded, which may hold
        // silence from before.
        const auto bytesAtStart = file_size(recording);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Without a device nothing would make the file grow, so the wait ends at once.
        while (AudioDevice::Current() != nullptr && file_size(recording) < bytesAtStart + enoughBytes) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ADD_FAILURE() << "the mixer wrote " << file_size(recording) - bytesAtStart << " bytes in 10 s, not "
                              << enoughBytes;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream file(recording, std::ios::binary);
        int peak = 0;
        for (std::array<char, 2> bytes{}; file.read(bytes.data(), bytes.size());) {
            // The abs is taken as an int, so a sample of -32768 gives 32768 and does not overflow.
            peak = std::max(peak, std::abs(std::bit_cast<std::int16_t>(bytes)));
        }
        // Closed now, or it would still be writing when the next recording starts.
        RestartWithDriver("none");
        return peak;
    }
};

TEST_F(AudioTest, AnUnknownSoundFailsTheLoad) {
    EXPECT_THAT([&] { Source("{clip: Common/Buton}"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(":1: there is no sound \"Common/Buton\"")));
    EXPECT_FALSE(Source("{clip: ~}")->Clip());
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthWithOrWithoutADevice) {
    for (const char* driver : {"", "none", "dummy"}) {
        SCOPED_TRACE(driver);
        if (*driver != '\0') {
            RestartWithDriver(driver);
        }
        EXPECT_EQ(AudioDevice::Current() != nullptr, driver == std::string_view("dummy"));
        // A source must play on while scaled time stands still.
        Time::SetScale(0);
        AudioSource* once = Source("{clip: Super/Loop, playOnEnable: true}");
        AudioSource* looping = Source("{clip: Super/Loop, playOnEnable: true, loop: true}");
        ASSERT_FLOAT_EQ(once->Clip().Length(), 2);

        // Two seconds are 120 frames of a sixtieth: after 118 the clip still plays, after 122 it
        // is over.
        RunFrames(118);
        EXPECT_TRUE(once->IsPlaying());
        RunFrames(4);
        EXPECT_FALSE(once->IsPlaying());
        EXPECT_TRUE(looping->IsPlaying());
        looping->GetNode()->SetActive(false);
        looping->Play();
        EXPECT_FALSE(looping->IsPlaying());
        // One for each playOnEnable. Neither looping nor the Play on an inactive node adds to it.
        EXPECT_EQ(PlayedSounds::Count("Super/Loop"), 2);
    }
}

TEST_F(AudioTest, EffectsAndMusicReachTheDeviceAtTheirVolume) {
    constexpr int audible = 1000;
    EXPECT_GT(PeakHeard("{clip: Shooter/Pop}"), audible);
    EXPECT_GT(PeakHeard("{clip: Music/Title, loop: true}"), audible);
    EXPECT_EQ(PeakHeard("{clip: Shooter/Pop, volume: 0}"), 0);
    EXPECT_EQ(PeakHeard("{clip: Music/Title, volume: 0}"), 0);
}

} // namespace
} // namespace Vektal
