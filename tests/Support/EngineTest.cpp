/*
 * Drives an engine frame by frame for one test. The constructor sets the options and lets
 * `Restart` make the engine; the waits then step it in frames of 1/60 s of game time. Meanwhile
 * each logged line passes through `OnLog`, which keeps it for `Logged` and fails the test on an
 * error that no allowed text matches.
 */
#include "tests/Support/EngineTest.h"

#include "tests/Support/ChallengeNotices.h"

#include "engine/Core/Registry.h"
#include "engine/Data/Resources.h"

namespace Vektal {

EngineTest::EngineTest() : m_registry(std::make_unique<Registry>(AllFeatures())) {
    // Set before `Restart` makes the first engine, so that messages from its construction are
    // heard too.
    m_outerListener = Log::SetListener([this](LogLevel level, std::string_view message) { OnLog(level, message); });
    m_options.UseProfile(Profile());
    m_options.extraResourceFolders = {Resources::ShareFolder() / "tests/Resources"};
    m_options.seed = 1;
    m_options.simulated = true;
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes while the listener still stands, so errors logged during its shutdown still
    // count.
    m_engine.reset();
    Log::SetListener(std::move(m_outerListener));
}

void EngineTest::Boot(const std::string& scene) {
    m_engine->Boot(scene);
    MarkChallengeNoticesSeen();
}

void EngineTest::Restart() {
    // Without this, `make_unique` would build the new engine on the profile while the old one
    // still ran.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(*m_registry, m_options);
}

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_engine->Step(FrameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds tests
    // it once and runs nothing.
    for (auto frames = std::lround(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

Node* EngineTest::Build(std::string yaml, Node* parent) {
    const std::string path = fmt::format("Test{}", ++m_builtPrefabs);
    Resources::AddText(path + ".prefab.yaml", std::move(yaml));
    return Instantiate(Prefab::Load(path), parent);
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(m_log, [&](const auto& line) { return line.find(text) != line.npos; }));
}

void EngineTest::RegisterType(const TypeInfo& type) {
    m_registry->AddAs(type.name, type);
}

void EngineTest::OnLog(LogLevel level, std::string_view message) {
    m_log.emplace_back(message);
    const auto allows = [&](const std::string& text) { return message.find(text) != message.npos; };
    if (level >= LogLevel::Error && std::ranges::none_of(m_allowedErrors, allows)) {
        ADD_FAILURE() << "logged: " << message;
    }
}

} // namespace Vektal
