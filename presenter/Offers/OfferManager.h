#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Singleton.h"
#include "presenter/Offers/Offer.h"

namespace Vektal {

/// Runs the two timed offers, the welcome pack and after it the starter pack: opens each one's popup once in a run, and
/// shows its tagged buttons and cards until it is bought or over. The first hub makes it, and it lasts for the run.
/// What it notes in the core player store goes out with the next save.
class OfferManager : public Component, public Singleton<OfferManager> {
public:
    enum class Seen { Over = 1, Running, Never };

    static constexpr std::string_view Over = "Over";

    static void Describe(Fields<OfferManager>& fields);

    void Awake() override;

    /// Picks the offers whose window is open now.
    void LoadOfferData();
    [[nodiscard]] bool OffersLoaded() const { return m_offersLoaded; }
    /// Starts, resumes or ends each of those. For when the map has come to rest.
    void LoadActiveOffers();

    static void DeactivateWelcomeOfferGO();
    static void DeactivateNormalOfferGO();

    [[nodiscard]] static bool CheckBoughtOffer(std::string_view id);
    static void AddOfferToSeenHistory(const Offer& offer, DateTime end);
    /// Only starter packs are ever found.
    [[nodiscard]] static Seen CheckIfOfferWasSeen(const Offer& offer);
    /// "05:59:30", without whole days; or `Over`.
    [[nodiscard]] static std::string TimeLeft(DateTime endingDate);

    /// Not saved. The debug console sets them too.
    bool isWelcomeSeenThisSession = false;
    bool isNormalSeenThisSession = false;

private:
    /// Whether it is running.
    bool LoadWelcomePack(const Offer& offer);
    void LoadStarterPack(const Offer& offer, bool welcomeShown);
    void ShowOffer(const Offer& offer, bool& seenThisSession);

    std::vector<Ref<Offer>> m_offerList;
    std::vector<Ref<Offer>> m_activeOffers;
    bool m_offersLoaded = false;
};

} // namespace Vektal
