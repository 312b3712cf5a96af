// The libFuzzer program; scripts/fuzz runs it. BLIMKS_READER names the reader, and its first argument is the corpus.
#include "tests/Driver/HeadlessEngine.h"
#include "tests/Fuzz/Readers.h"

using namespace Vektal;

namespace {
const OutsideReader* reader = nullptr;
[[clang::no_destroy]] std::optional<HeadlessEngine> engine;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    const char* name = std::getenv("BLIMKS_READER");
    for (const OutsideReader& each : OutsideReaders()) {
        if (name == nullptr) {
            fmt::print("{}\n", each.name);
        } else if (each.name == name) {
            reader = &each;
        }
    }
    if (reader == nullptr) {
        std::exit(name == nullptr ? 0 : 1);
    }

    engine.emplace();
    Log::CloseFile();
    Log::SetListener([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Exception) {
            fmt::print(stderr, "{}\n", message);
            std::abort();
        }
    });
    if (const std::filesystem::path corpus = (*argv)[1]; std::filesystem::is_directory(corpus)) {
        int number = 0;
        for (const std::string& sample : reader->samples()) {
            std::ofstream(corpus / fmt::format("sample-{}", ++number), std::ios::binary) << sample;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    reader->read({bytes, size});
    // As in the game, what has ended is freed at the end of a frame. This one takes no time, so the clock stays where
    // the samples were signed.
    engine->Step(0);
    return 0;
}
