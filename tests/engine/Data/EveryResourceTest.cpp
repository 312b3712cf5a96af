/*
 * Loads each .yaml resource as its suffix demands: assets through LoadAsset, prefabs and scenes by
 * building their nodes. Other .yaml files are passed over, and a failure is recorded with its
 * file's name so that the rest still get their turn.
 */
#include "engine/Data/NodeBuilder.h"
#include "engine/Data/Resources.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using EveryResource = EngineTest;

TEST_F(EveryResource, Loads) {
    constexpr std::string_view assetSuffix = ".asset.yaml";
    for (const std::string& file : Resources::List("", ".yaml")) {
        try {
            if (file.ends_with(assetSuffix)) {
                Resources::LoadAsset(file.substr(0, file.size() - assetSuffix.size()));
            } else if (file.ends_with(".prefab.yaml") || file.ends_with(".scene.yaml")) {
                NodeBuilder::BuildFile(file, file);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << file << " does not load: " << error.what();
        }
    }
}

} // namespace
} // namespace Vektal
