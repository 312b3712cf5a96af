#pragma once

#include "engine/Core/Singleton.h"
#include "engine/Util/DateTime.h"
#include "model/Village/BlimkDatabase.h"

#include <functional>

namespace Vektal {

class BlimksPlayerData;
class BlimksSaveService;

/// A character of a location that asks for a decoration.
struct DecorationRequestChoice {
    std::string locationId;
    std::string blimkId;
    std::string requestDecorId;
};

/// The order in which decorations are asked for: available ones first, then by the level that opens them, then by
/// their sort index. Missing records come last.
struct DecorationsSorter {
    bool operator()(const DecorationData* a, const DecorationData* b) const;
};

/// Lets the village's characters ask for decorations, and keeps their requests in the collection record, at most one
/// for each character. A request is made, then fulfilled when its decoration is placed, then removed when its reward
/// is paid. The timed requests follow the locations' goals: the key character of each unfinished location asks for a
/// mandatory decoration that is not there yet. Made at start-up; it lasts for the run.
class BlimksRequestService : public Component, public Singleton<BlimksRequestService> {
public:
    /// The elder, whom a tutorial's request leaves out unless it asks for everyone.
    static constexpr const char* ElderBlimkId = "TovikBlimk";
    /// Where a character that a tutorial's request brings out of another location stands.
    static constexpr int2 BroughtInTile{25, 13};

    static void Describe(Fields<BlimksRequestService>& fields);
    /// Also drops the open requests for decorations that may no longer be asked for.
    static void CreateInstance(BlimksSaveService* saveService);

    /// None when no request may be made now. Otherwise each unfinished location's key character has asked, and the
    /// answer is the request to show: the shown location's if it made one, else the first; empty if none was made.
    std::optional<DecorationRequestChoice> TryRunBlimkDecorationRequest();
    /// When the next timed request may come.
    [[nodiscard]] DateTimeOffset GetCooldownTime(DateTimeOffset lastRequestTime, int blimkberryAmount) const;
    /// Draws the chance of a request, once the request tutorial has been shown.
    [[nodiscard]] bool IsValidToRequest() const;

    /// The tutorial's own request, made as it stands.
    bool ForceFTUEBlimkDecorationRequest(const std::string& locationId, const std::string& blimkId,
                                         const std::string& decoId);
    /// A request made at once, by a character of the shown location if it can, for the first decoration that may be
    /// asked for. None when no character or decoration is found.
    std::optional<DecorationRequestChoice> ForceBlimkDecorationRequest(const std::string& locationId,
                                                                       bool forceAllBlimks);
    /// Who asks in a forced request. It may bring a character out of another location or of storage.
    std::optional<std::string> ForceBlimkRequestSelection(const std::string& currentLocationId, bool forceAllBlimks);
    /// The decorations that may be asked for, in the order in which they are; none if there are none.
    [[nodiscard]] std::optional<std::vector<const DecorationData*>>
    TryToMakeDecorationRequestList(const std::string& blimkId, const std::string& locationId) const;
    [[nodiscard]] std::optional<std::string>
    TryGetDecorationRequestFromDecorationList(const std::string& currentLocationId, const std::string& themeId,
                                              const std::vector<const DecorationData*>& list) const;

    // The requests in the record
    /// Nothing if the character has one already.
    void AddBlimkDecorRequest(const std::string& blimkId, const std::string& requestDecorNpcId,
                              const std::string& locationId);
    void RemoveBlimkDecorRequest(const std::string& blimkId);
    /// The decoration has been placed. The copy's unique id plays no part.
    void FulfillBlimkDecorRequest(const std::string& blimkId, std::string_view uniqueDecorNpcId = {});
    [[nodiscard]] bool HasBlimkDecorRequest(std::string_view blimkId) const;
    [[nodiscard]] std::optional<std::string> TryGetBlimkDecorRequest(std::string_view blimkId) const;
    [[nodiscard]] bool HasFulfilledBlimkDecorRequest(std::string_view blimkId) const;
    /// The first character, fulfilled or not, that asks for it.
    [[nodiscard]] std::optional<std::string> TryGetBlimkNpcIdByDecorRequest(std::string_view requestDecorId) const;
    [[nodiscard]] bool IsDecorRequestNotFulfilled(std::string_view requestDecorId) const;
    [[nodiscard]] int BlimkRequestCountOnLocation(std::string_view locationId) const;
    /// The locations whose goal has not been rewarded, in the record's order.
    [[nodiscard]] std::vector<std::string> SelectLocationsNoCompleted() const;
    static std::vector<const DecorationData*>&
    OrderDecorationRequestSelectionBySortIndex(std::vector<const DecorationData*>& list);

    // An older way of choosing who asks, which the game no longer takes.
    std::optional<DecorationRequestChoice> TryRunBlimkDecorationRequestDeprecated();
    std::optional<std::string> TryBlimkRequestSelection(const std::string& currentLocationId, bool onlyCurrentLocation);
    [[nodiscard]] std::string GetMainBlimkOfLocation(const std::string& locationId,
                                                     const std::vector<std::string>& candidates) const;
    /// The first location whose goal has not been rewarded, or empty.
    [[nodiscard]] std::string SelectLocationNoCompleted(const std::string& currentLocation) const;
    [[nodiscard]] std::optional<DecorationRequestChoice> TryGetBlimkFirstRequest() const;

private:
    [[nodiscard]] BlimksPlayerData* Record() const;
    [[nodiscard]] const BlimkDatabase* Catalogue() const;
    [[nodiscard]] int NextLevelNumber() const;
    void RemoveUnrequestableRequests();
    /// The character's request in that location for the first decoration that it may ask for there, made at once as
    /// the tutorial's is. None when there is no such decoration.
    std::optional<DecorationRequestChoice> RequestFirstDecoration(const std::string& blimkId,
                                                                  const std::string& locationId);
    /// Whether the record may hold one more request, as a tutorial's selection counts them.
    [[nodiscard]] bool AnotherRequestAllowed() const;
    [[nodiscard]] bool HasRoomForRequest(std::string_view locationId) const;
    /// A location other than the shown one, drawn at random among those that have room for a request and whose
    /// candidates are `usable`.
    [[nodiscard]] std::optional<std::string>
    DrawOtherLocation(const OrderedMap<std::string, std::vector<std::string>>& candidates,
                      std::string_view currentLocationId,
                      const std::function<bool(const std::vector<std::string>&)>& usable) const;
    /// The first mandatory decoration of the location that is not placed there, in request order; empty if none.
    [[nodiscard]] std::string MissingMandatoryDecoration(const std::string& locationId) const;
    void Save() const;
    /// The drawer's tab badges count requests: they are recomputed when one comes or goes.
    static void RefreshDrawerBadges();

    Ref<BlimkDatabase> m_blimkDatabase;
    Ref<BlimksSaveService> m_saveService;
};

} // namespace Vektal
