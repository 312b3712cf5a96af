#pragma once

#include "engine/Data/Fields.h"
#include "model/Hub/HubScriptableObject.h"

#include <map>

namespace Vektal {

/// A row of one of the hub's lists. It lasts for the run. Each kind names its table in `ListName`, so that a
/// `Ref` to one is written in data as the row's `dataName`.
class BaseData : public DataAsset {
public:
    static void Describe(Fields<BaseData>& fields);

    /// What its list finds it by.
    [[nodiscard]] virtual std::string IndexKey() const { return dataName; }

    std::string id;
    std::string dataName;
};

/// A row that its list finds by number.
class IndexedData : public BaseData {
public:
    static void Describe(Fields<IndexedData>& fields);

    [[nodiscard]] std::string IndexKey() const override { return std::to_string(index); }

    int index = 0;
};

/// A table of rows in their authored order, with an index by key that is built once.
template <class Row>
class HubList : public HubScriptableObject {
public:
    static void Describe(Fields<HubList>& fields) { fields.Add("Items", &HubList::Items); }
    /// The row of the built-in table that `name` names; blames the data if there is none.
    static Row* Resolve(const Data& name) {
        Row* row = dynamic_cast<HubList&>(LoadBuiltIn(Row::ListName)).FindByName(name.Text());
        if (row == nullptr) {
            name.Fail(fmt::format("{} has no '{}'", Row::ListName, name.Text()));
        }
        return row;
    }

    void OnLoaded(const Data& source) override {
        for (const Ref<Row>& row : Items) {
            if (!m_itemsDictionary.emplace(row->IndexKey(), row).second) {
                source.Fail(fmt::format("the key '{}' is listed twice", row->IndexKey()));
            }
        }
    }

    /// Null if no row has that key.
    [[nodiscard]] Row* Find(std::string_view key) const {
        const auto found = m_itemsDictionary.find(key);
        return found != m_itemsDictionary.end() ? found->second : nullptr;
    }

    std::vector<Ref<Row>> Items;

protected:
    /// Throws if the list lacks its "Default" row too.
    [[nodiscard]] Row* FindOrDefault(std::string_view key) const {
        Row* row = Find(key);
        if (row == nullptr) {
            row = FindByName("Default");
        }
        if (row == nullptr) {
            throw DataError(fmt::format("{} has neither '{}' nor a default", Row::ListName, key));
        }
        return row;
    }

private:
    [[nodiscard]] Row* FindByName(std::string_view name) const {
        const auto found = std::ranges::find_if(Items, [&](const Ref<Row>& row) { return row->dataName == name; });
        return found != Items.end() ? found->Get() : nullptr;
    }

    std::map<std::string, Row*, std::less<>> m_itemsDictionary;
};

/// The name of a row in its table, or a row written in place.
template <class T>
    requires std::derived_from<T, BaseData>
void ReadValue(const Data& data, Ref<T>& value, const LoadContext& /*context*/) {
    if (data.IsNull()) {
        value = nullptr;
    } else if (data.IsMap()) {
        value = &dynamic_cast<T&>(Detail::ReadAsset(data, &TypeOf<T>()));
    } else {
        value = HubList<T>::Resolve(data);
    }
}

namespace ListTools {

template <class List>
void RemoveNullItems(List& list) {
    std::erase_if(list, [](const auto& item) { return item == nullptr; });
}

} // namespace ListTools

} // namespace Vektal
