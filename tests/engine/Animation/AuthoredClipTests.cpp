#include "engine/Animation/Animator.h"
#include "engine/Animation/ClipPlayer.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using AuthoredClipTest = EngineTest;

// A clip finds its nodes only when it is played, so loading alone would not show a misspelt one.
TEST_F(AuthoredClipTest, EveryClipInAPrefabFindsWhatItAnimates) {
    constexpr std::string_view suffix = ".prefab.yaml";
    for (const std::string& file : Resources::List("", suffix)) {
        try {
            Node* root = Prefab::Load(file.substr(0, file.size() - suffix.size())).Template();
            for (const Animator* animator : root->GetComponentsInChildren<Animator>(true)) {
                animator->CheckClips();
            }
            for (const ClipPlayer* player : root->GetComponentsInChildren<ClipPlayer>(true)) {
                if (player->Clip() != nullptr) {
                    ClipRunner::Check(*player->GetNode(), *player->Clip());
                }
            }
        } catch (const DataError& error) {
            ADD_FAILURE() << file << ": " << error.what();
        }
    }
}

} // namespace
} // namespace Vektal
