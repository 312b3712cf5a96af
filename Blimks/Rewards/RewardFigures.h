#pragma once

#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

/// How the reward popups show a character or decoration that a reward brings.
namespace RewardFigures {

/// The localised name from the catalogue; empty for an unknown id.
[[nodiscard]] std::string LocalizedName(std::string_view npcId);
/// A character's thumbnail, or a decoration's; empty for an unknown id.
[[nodiscard]] Sprite Thumbnail(std::string_view npcId);
/// Starts making the animated figure under `parent`, on routines of `runner`.
std::shared_ptr<AnimationResourceRequest> Request(Component& runner, const std::string& npcId, Node* parent);
/// Takes the loaded figure, if any, and sets it at the parent's centre in the popup's layer, before the popup's
/// other pictures.
CollectNpcAnimController* Adopt(AnimationResourceRequest& request, const Node& popup);

/// Takes the figure out of the popup into the world, where the camera shows it at the same place and size, so that
/// it stays when the popup closes and can fly onto the placemat.
void ReleaseIntoWorld(CollectNpcAnimController& figure);

} // namespace RewardFigures

} // namespace Vektal
