#include "app/Boot/BootstrapInit.h"
#include "app/Boot/ServiceInitializer.h"
#include "engine/Core/Registry.h"

#include <clocale>

namespace Vektal {
namespace {

/// Our own formatting knows no locale, but the C libraries' does, and some of them set it from the environment.
void FixCulture() {
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}

} // namespace

void RegisterBoot(Registry& registry) {
    registry.Add<BootstrapInit>();
    registry.beforeFirstScene.push_back(&FixCulture);
    registry.beforeFirstScene.push_back(&ServiceInitializer::Initialize);
    registry.afterFirstScene.push_back(&ServiceInitializer::InitializeAfterFirstScene);
}

} // namespace Vektal
