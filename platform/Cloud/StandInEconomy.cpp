/*
 * Each call begins with `Call`, which checks the service and the player and hands back an
 * `Account`. That joins the catalogue, read from the content, with the player's amounts in the
 * `holdings` table. A row exists only for an amount that has been changed; until then the
 * catalogue's initial amount holds. Purchases and increments write through `Account::Change`,
 * which refuses to go below zero.
 */
#include "platform/Cloud/StandInEconomy.h"

#include "engine/Core/OrderedMap.h"
#include "engine/Util/JsonRecord.h"
#include "platform/Cloud/StandInGameServices.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {
namespace {

using Amounts = OrderedMap<std::string, int>;

// Describes a currency or an item. `initial` is what a player has before the first change.
struct Holding {
    std::string name;
    int initial = 0;

    // Pairs each JSON member with the field that `FromJson` fills; the names must match those in
    // the content.
    template <class Visit>
    void Members(Visit& visit) {
        visit("name", name);
        visit("initial", initial);
    }
};

// `costs` and `rewards` map an id to an amount, and the id may be that of a currency or of an
// item.
struct Offer {
    Amounts costs;
    Amounts rewards;
    std::optional<Json> customData;

    template <class Visit>
    void Members(Visit& visit) {
        visit("costs", costs);
        visit("rewards", rewards);
        visit("customData", customData);
    }
};

struct Catalogue {
    OrderedMap<std::string, Holding> currencies;
    OrderedMap<std::string, Holding> items;
    OrderedMap<std::string, Offer> purchases;

    template <class Visit>
    void Members(Visit& visit) {
        visit("currencies", currencies);
        visit("items", items);
        visit("purchases", purchases);
    }
};

std::vector<EconomyDefinition> Definitions(const OrderedMap<std::string, Holding>& holdings) {
    std::vector<EconomyDefinition> definitions;
    for (const auto& [id, holding] : holdings) {
        definitions.push_back({id, holding.name});
    }
    return definitions;
}

std::vector<PurchaseItemQuantity> Quantities(const Amounts& amounts) {
    std::vector<PurchaseItemQuantity> quantities;
    for (const auto& [id, amount] : amounts) {
        quantities.push_back({id, amount});
    }
    return quantities;
}

} // namespace

/// The signed-in player's holdings, for the length of one call. Currencies and items alike are amounts.
class StandInEconomy::Account {
public:
    // The catalogue is read again for each account, and so for each call.
    explicit Account(std::string playerId) : m_playerId(std::move(playerId)) {
        FromJson(StandInData::Content().Joined("economy"), catalogue);
    }

    int64_t Amount(const std::string& id) const {
        const auto rows =
            StandInData::Tables().Run("SELECT amount FROM holdings WHERE player = ? AND id = ?", {m_playerId, id});
        // A stored row wins, even one of 0. Without it, currencies are looked through before
        // items, so an id found in both starts with the currency's amount.
        return rows.empty() ? catalogue.currencies.GetOr(id, catalogue.items.GetOr(id)).initial : rows[0].Integer(0);
    }

    // The whole new amount is stored, not the difference. With an initial 100 and no row, a change
    // of 25 writes 125, and the initial amount no longer counts. With 30 held, a change of -50
    // would give -20, so it throws and writes nothing.
    void Change(const std::string& id, int64_t by) const {
        const int64_t amount = Amount(id) + by;
        if (amount < 0) {
            throw ServiceError("The costs are not met", CostsNotMetCode);
        }
        StandInData::Tables().Run("REPLACE INTO holdings VALUES (?, ?, ?)", {m_playerId, id, amount});
    }

    Catalogue catalogue;

private:
    std::string m_playerId;
};

// Holdings from earlier runs are kept. The primary key is what lets `REPLACE` overwrite a player's
// row for an id instead of adding a second one.
StandInEconomy::StandInEconomy() {
    StandInData::Tables().Run(
        "CREATE TABLE IF NOT EXISTS holdings (player TEXT, id TEXT, amount INTEGER, PRIMARY KEY (player, id))");
}

Task<StandInEconomy::Account> StandInEconomy::Call() {
    const std::string playerId = co_await StandInAuthentication::CallAsPlayer(Service::Economy);
    // The exchange clears the limit as it is read, so just one call fails. It comes after the
    // check of service and player, so a call that fails there does not use it up.
    if (const auto seconds = std::exchange(m_retryAfterSeconds, std::nullopt)) {
        throw RateLimitError(*seconds);
    }
    co_return Account(playerId);
}

Task<EconomyConfiguration> StandInEconomy::SyncConfiguration() {
    // The catalogue is taken out of a temporary account, which is gone after this line.
    const Catalogue catalogue = (co_await Call()).catalogue;
    EconomyConfiguration configuration{Definitions(catalogue.currencies), Definitions(catalogue.items)};
    for (const auto& [id, offer] : catalogue.purchases) {
        configuration.virtualPurchases.push_back(
            {id, Quantities(offer.costs), Quantities(offer.rewards),
             offer.customData ? std::optional(ToJsonText(*offer.customData)) : std::nullopt});
    }
    co_return configuration;
}

Task<std::vector<PlayerBalance>> StandInEconomy::GetBalances(int itemsPerFetch) {
    const Account account = co_await Call();
    std::vector<PlayerBalance> balances;
    for (const std::string& id : account.catalogue.currencies.Keys()) {
        // The limit counts currencies in catalogue order, including those with a balance of 0.
        if (std::ssize(balances) < itemsPerFetch) {
            balances.push_back({id, account.Amount(id)});
        }
    }
    co_return balances;
}

Task<std::vector<PlayersInventoryItem>> StandInEconomy::GetInventory(int itemsPerFetch) {
    const Account account = co_await Call();
    std::vector<PlayersInventoryItem> items;
    for (const std::string& id : account.catalogue.items.Keys()) {
        const int64_t copies = account.Amount(id);
        // Only amounts are stored, so copies are numbered afresh: 3 of "hat" give "hat-1" to
        // "hat-3", and after one is spent "hat-3" is missing. The limit is shared by all items,
        // not counted for each.
        for (int64_t copy = 1; copy <= copies && std::ssize(items) < itemsPerFetch; ++copy) {
            items.push_back({id + "-" + std::to_string(copy), id});
        }
    }
    co_return items;
}

Task<MakeVirtualPurchaseResult> StandInEconomy::MakeVirtualPurchase(std::string purchaseId) {
    const Account account = co_await Call();
    // Points into the account's catalogue, so the account must outlive its use.
    const Offer* offer = account.catalogue.purchases.Find(purchaseId);
    if (offer == nullptr) {
        throw ServiceError("There is no such purchase");
    }
    // One transaction holds the whole purchase, so that a second cost that cannot be met does not
    // leave the first one paid. Costs come first: a reward in the same currency cannot help to
    // pay.
    StandInData::Tables().Transaction([&] {
        for (const auto& [id, amount] : offer->costs) {
            // Widened before the sign is turned, as the lowest `int` has no positive counterpart.
            account.Change(id, -int64_t{amount});
        }
        for (const auto& [id, amount] : offer->rewards) {
            account.Change(id, amount);
        }
    });
    co_return MakeVirtualPurchaseResult{Quantities(offer->costs), Quantities(offer->rewards)};
}

Task<PlayerBalance> StandInEconomy::IncrementBalance(std::string currencyId, int amount) {
    const Account account = co_await Call();
    // `Change` would accept any id and store a row for it. Items are turned away here too.
    if (!account.catalogue.currencies.contains(currencyId)) {
        throw ServiceError("There is no such currency");
    }
    // A negative amount takes away, and fails with `CostsNotMetCode` if the balance would drop
    // below zero.
    account.Change(currencyId, amount);
    co_return PlayerBalance{currencyId, account.Amount(currencyId)};
}

} // namespace Vektal
