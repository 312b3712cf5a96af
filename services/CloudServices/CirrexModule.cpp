/*
 * Keeps the modules in one list, in the order they were made, and looks them up by their exact
 * class.
 */
#include "services/CloudServices/CirrexModule.h"

#include "engine/Core/PerRun.h"

namespace Vektal {
namespace {

PerRun<std::vector<std::unique_ptr<CirrexModule>>> modules;

} // namespace

void CirrexModule::LogoutProcess() {
    for (const auto& module : *modules) {
        module->OnLogout();
    }
}

CirrexModule* CirrexModule::Find(const std::type_info& type) {
    for (const auto& entry : *modules) {
        if (CirrexModule& module = *entry; typeid(module) == type) {
            return &module;
        }
    }
    return nullptr;
}

CirrexModule& CirrexModule::Add(std::unique_ptr<CirrexModule> module) {
    // Init runs before the module is listed, so one that throws here is not kept.
    module->Init();
    return *modules->emplace_back(std::move(module));
}

} // namespace Vektal
