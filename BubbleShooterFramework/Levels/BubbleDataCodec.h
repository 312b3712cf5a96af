#pragma once

#include "BubbleShooterFramework/Levels/BubbleTypeBubbleDataPair.h"

#include <flatbuffers/flatbuffers.h>

namespace Vektal {

namespace FlatBuffers {
struct BubbleData;
}

/// Between a bubble's property bag and its table in a level file, where several keys share one field.
namespace BubbleDataCodec {

/// The bag holds every key; "item" and "npcId" only if the bubble has an item.
BubbleTypeBubbleDataPair Read(const FlatBuffers::BubbleData& bubble);
/// None if a value is of a kind that its key cannot take. Keys that the file has no field for are left out.
std::optional<flatbuffers::Offset<FlatBuffers::BubbleData>> Write(flatbuffers::FlatBufferBuilder& builder,
                                                                  const BubbleTypeBubbleDataPair& bubble);
bool IsStoredKey(std::string_view key);

} // namespace BubbleDataCodec
} // namespace Vektal
