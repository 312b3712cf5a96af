#pragma once

#include "model/Village/NpcPlacematData.h"

#include <memory>
#include <string>
#include <vector>

namespace Vektal {

class BlimksPlayerData;

/// One record's placements and the location that it shows: the player's own village, or a friend's. The models read
/// and write the record in place, on every access, and never save it.
class IPlacematModel {
public:
    virtual ~IPlacematModel() = default;

    /// The record's placement list; null without a record.
    [[nodiscard]] virtual std::vector<NpcPlacematData>* Npcs() const = 0;
    /// Ignored without a record.
    virtual void SetNpcs(std::vector<NpcPlacematData> npcs) = 0;
    /// Empty without a record.
    [[nodiscard]] virtual std::string LocationId() const = 0;
    virtual void SetLocationId(std::string locationId) = 0;
    /// Whether the player may pick up, move and store this village's items.
    [[nodiscard]] virtual bool PickUpAndStorageAllowed() const = 0;
    /// Null without a record.
    [[nodiscard]] virtual BlimksPlayerData* PlayerData() const = 0;
    [[nodiscard]] virtual std::string DumpDebugString() const = 0;

    /// The placement list with its flags; null without a record.
    [[nodiscard]] PlacematPlayerData* Placemat() const;
};

/// The live record of the save service: the player's own village.
class LocalPlayerPlacematModel final : public IPlacematModel {
public:
    [[nodiscard]] std::vector<NpcPlacematData>* Npcs() const override;
    void SetNpcs(std::vector<NpcPlacematData> npcs) override;
    [[nodiscard]] std::string LocationId() const override;
    void SetLocationId(std::string locationId) override;
    [[nodiscard]] bool PickUpAndStorageAllowed() const override { return true; }
    [[nodiscard]] BlimksPlayerData* PlayerData() const override;
    [[nodiscard]] std::string DumpDebugString() const override { return "LocalPlayerPlacematModel\n"; }
};

/// A record handed in from outside, as a friend's village is.
class CachedPlacematModel final : public IPlacematModel {
public:
    CachedPlacematModel(std::shared_ptr<BlimksPlayerData> pData, bool allowPickingUpAndStoring)
        : m_playerData(std::move(pData)), m_pickUpAndStorageAllowed(allowPickingUpAndStoring) {}

    [[nodiscard]] std::vector<NpcPlacematData>* Npcs() const override;
    void SetNpcs(std::vector<NpcPlacematData> npcs) override;
    [[nodiscard]] std::string LocationId() const override;
    void SetLocationId(std::string locationId) override;
    [[nodiscard]] bool PickUpAndStorageAllowed() const override { return m_pickUpAndStorageAllowed; }
    void SetPickUpAndStorageAllowed(bool allowed) { m_pickUpAndStorageAllowed = allowed; }
    [[nodiscard]] BlimksPlayerData* PlayerData() const override { return m_playerData.get(); }
    void SetPlayerData(std::shared_ptr<BlimksPlayerData> pData) { m_playerData = std::move(pData); }
    [[nodiscard]] std::string DumpDebugString() const override { return "CachedPlacematModel\n"; }

private:
    std::shared_ptr<BlimksPlayerData> m_playerData;
    bool m_pickUpAndStorageAllowed;
};

} // namespace Vektal
