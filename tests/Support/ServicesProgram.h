#pragma once

#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"

#include <gtest/gtest.h>

#include <csignal>

// What runs a program of this build where the machine cannot, as qemu runs those built for another processor.
#ifndef BLIMKS_EMULATOR
#define BLIMKS_EMULATOR ""
#endif

namespace Vektal {

/// A running blimks-services, stopped with this object.
class ServicesProgram {
public:
    ServicesProgram(const std::filesystem::path& data, const std::string& arguments)
        : m_output(popen(fmt::format("echo $$; exec {} '{}' --data '{}' {}", BLIMKS_EMULATOR,
                                     (Resources::ShareFolder() / "../bin/blimks-services").string(), data.string(),
                                     arguments)
                             .c_str(),
                         "r"),
                   pclose),
          m_process(std::stoi(ReadLine())),
          m_url(Strings::Replace(ReadLine(), "Listening on ", "")) {}
    ~ServicesProgram() {
        kill(m_process, SIGTERM);
        EXPECT_EQ(pclose(m_output.release()), 0);
    }

    const std::string& Url() const { return m_url; }

    /// Gives the game under test the machine's time, as a phone keeps it: the server refuses requests signed at a time
    /// far from its own, and a simulated run keeps a clock of its own.
    static void SetTheClockRight() {
        Clock::SetUtcNow(DateTime::FromUnixSeconds(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count()));
    }

private:
    std::string ReadLine() {
        std::array<char, 256> line{};
        return fgets(line.data(), line.size(), m_output.get()) != nullptr ? Strings::Trim(line.data()) : "";
    }

    std::unique_ptr<FILE, int (*)(FILE*)> m_output;
    pid_t m_process;
    std::string m_url;
};

} // namespace Vektal
