/*
 * Offers each file or level to a list of format loaders in turn and returns the first result.
 * `Instance` holds the shared list, which has the FlatBuffers format alone.
 */
#include "BubbleShooterFramework/Levels/LevelLoader.h"

#include "BubbleShooterFramework/Levels/FlatBuffersLoader.h"

namespace Vektal {

namespace {

/// Anything shorter is only a root offset.
constexpr std::size_t SmallestFile = 5;

// An attempt fails by returning an empty result or by throwing a `std::exception`; either way the
// next loader gets its turn. When all have failed, the caller receives a null pointer or an empty
// optional.
template <class Attempt>
auto FirstSuccess(const std::vector<std::shared_ptr<const ILevelLoader>>& loaders, Attempt attempt) {
    for (const auto& loader : loaders) {
        try {
            if (auto result = attempt(*loader)) {
                return result;
            }
        } catch (const std::exception& error) {
            Log::Warning("A level loader failed: {}", error.what());
        }
    }
    return std::invoke_result_t<Attempt, const ILevelLoader&>();
}

} // namespace

const LevelLoader* LevelLoader::Instance() {
    // Built at the first call and kept until the program ends.
    static const LevelLoader instance({std::make_shared<FlatBuffersLoader>()});
    return &instance;
}

LevelDataPtr LevelLoader::TryLoad(std::string_view bytes) const {
    return FirstSuccess(m_implementations, [&](const ILevelLoader& loader) { return loader.TryLoad(bytes); });
}

std::optional<std::string> LevelLoader::TryToBytes(const ILevelData& level) const {
    return FirstSuccess(m_implementations, [&](const ILevelLoader& loader) {
        const auto bytes = loader.TryToBytes(level);
        // Too short an output counts as a failure, so that the next loader is tried.
        return bytes && bytes->size() >= SmallestFile ? bytes : std::nullopt;
    });
}

std::string LevelLoader::OfFirst(std::string (ILevelLoader::*text)() const) const {
    return m_implementations.empty() ? std::string() : (*m_implementations.front().*text)();
}

} // namespace Vektal
