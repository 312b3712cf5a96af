/*
 * Holds all preferences in memory and writes each change through to an SQLite table. Reads are
 * answered from m_values, except GetKeptString, which looks into the database's copy. Set, Delete
 * and DeleteAll alter the map first, note the keys in m_unwritten, and let WriteChanges bring the
 * table in line within one transaction. When that fails the keys stay noted, so a later change or
 * Save tries them again. Save also flushes the database and renews its copy; the free functions at
 * the end forward to the one Store.
 */
#include "engine/Storage/Preferences.h"

#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Database.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/SaveHealth.h"

#include <map>
#include <set>

namespace Vektal::Preferences {
namespace {

constexpr std::string_view FileName = "Preferences.db";

/// All entries in memory, and the file behind them. Opened by the first use in a run.
class Store {
public:
    // The `value` column has no declared type, so SQLite keeps integers, reals and texts as they
    // were bound, which the typed reads rely on. The SELECT with LIMIT 0 fetches nothing, but
    // fails if a column is missing, which makes the database treat the file as damaged.
    Store()
        : m_database(Files::DataFolder() / FileName,
                     {"CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)",
                      "SELECT key, value FROM preferences LIMIT 0"}) {
        for (const Database::Row& row : m_database.Run("SELECT key, value FROM preferences")) {
            m_values.emplace(row.Text(0), row.columns[1]);
        }
        if (m_database.WasRestored()) {
            SaveHealth::Restored(FileName);
        } else if (m_database.WasLost()) {
            SaveHealth::Lost(FileName);
        }
    }

    bool Has(std::string_view key) const { return m_values.contains(key); }

    // Opens the copy afresh on each call and bypasses m_values. A missing copy, a missing key, a
    // value that is not text and a failed read all give none; only the last is logged.
    std::optional<std::string> Kept(std::string_view key) const {
        try {
            const auto copy = m_database.OpenCopy();
            const auto rows = copy ? copy->Run("SELECT value FROM preferences WHERE key = ?", {std::string(key)})
                                   : std::vector<Database::Row>{};
            if (!rows.empty()) {
                if (const auto* text = std::get_if<std::string>(&rows[0].columns[0])) {
                    return *text;
                }
            }
        } catch (const DatabaseError& error) {
            Log::Warning("Cannot read the copy of the preferences: {}", error.what());
        }
        return std::nullopt;
    }

    std::optional<std::string> Stored(std::string_view key) const {
        const auto found = m_values.find(key);
        if (found == m_values.end()) {
            return std::nullopt;
        }
        return std::visit(
            []<class Value>(const Value& value) {
                if constexpr (std::is_same_v<Value, std::string>) {
                    return value;
                } else {
                    // Numbers are written in their shortest exact form: 7 gives "7", but 0.1f,
                    // stored as a double, gives "0.10000000149011612".
                    return fmt::format("{}", value);
                }
            },
            found->second);
    }

    std::vector<std::string> KeysStartingWith(std::string_view prefix) const {
        std::vector<std::string> keys;
        // The map is sorted, so keys sharing a prefix lie side by side: for "ab" among "aa", "ab",
        // "abc", "b", the loop starts at "ab" and stops at "b". An empty prefix gives every key.
        for (auto entry = m_values.lower_bound(prefix); entry != m_values.end() && entry->first.starts_with(prefix);
             ++entry) {
            keys.push_back(entry->first);
        }
        return keys;
    }

    template <class Stored>
    Stored Get(std::string_view key, Stored fallback) const {
        const auto found = m_values.find(key);
        // The type must match exactly: a key set as an integer gives the fallback when read as a
        // double, with no conversion.
        const Stored* value = found == m_values.end() ? nullptr : std::get_if<Stored>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, const Database::Value& value) {
        const auto [entry, added] = m_values.try_emplace(std::string(key), value);
        // Setting an equal value writes nothing, not even a retry of an earlier failed write.
        // Variants of different types are unequal, so going from integer 1 to real 1.0 is written.
        if (added || entry->second != value) {
            entry->second = value;
            m_unwritten.insert(entry->first);
            WriteChanges();
        }
    }

    void Delete(std::string_view key) {
        if (m_values.erase(std::string(key)) > 0) {
            // The key is gone from the map but noted here, which is how WriteUnwritten knows to
            // delete its row.
            m_unwritten.emplace(key);
            WriteChanges();
        }
    }

    void DeleteAll() {
        // The map is emptied before the write, so each of the old keys is found missing and its
        // row deleted.
        for (const auto& [key, value] : std::exchange(m_values, {})) {
            m_unwritten.insert(key);
        }
        WriteChanges();
    }

    /// Then keeps a copy of the whole, if anything has changed since the last.
    bool Save() {
        // The order counts: Flush can only secure what has been committed. A database living in
        // memory passes the first two steps, so IsOnDisk has the last word.
        const bool saved = WriteChanges() && Attempt([this] { m_database.Flush(); }) && m_database.IsOnDisk();
        Report(saved);
        // The flag falls only once a copy has been made; if that fails, the next successful Save
        // tries again, and the result of this one is unaffected.
        m_changedSinceCopy = m_changedSinceCopy && !(saved && m_database.KeepCopy());
        return saved;
    }

private:
    static bool Attempt(const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const DatabaseError& error) {
            Log::Warning("Cannot write the preferences: {}", error.what());
            return false;
        }
    }

    bool WriteChanges() {
        if (m_unwritten.empty()) {
            return true;
        }
        const bool written = Attempt([this] {
            // Thrown inside Attempt, the injected failure takes the same path as a real one from
            // SQLite.
            if (Files::TakeInjectedFailure()) {
                throw DatabaseError("the disk is full");
            }
            m_database.Transaction([this] { WriteUnwritten(); });
            // Reached only after the commit; a throw before it leaves the keys noted for the next
            // attempt.
            m_unwritten.clear();
            m_changedSinceCopy = true;
        });
        if (!written) {
            // Only prepares the next attempt by reopening a read-only file; nothing is written
            // again here.
            m_database.Reconnect();
        }
        // Writes to a database in memory succeed, yet are reported as failed, since they will not
        // outlast the run.
        Report(written && m_database.IsOnDisk());
        return written;
    }

    static void Report(bool written) {
        if (written) {
            SaveHealth::Written(FileName);
        } else {
            SaveHealth::WriteFailed(FileName);
        }
    }

    void WriteUnwritten() {
        // Only the key was noted, so a key changed several times since the last successful write
        // is written once, with its latest value.
        for (const std::string& key : m_unwritten) {
            if (const auto found = m_values.find(key); found != m_values.end()) {
                m_database.Run("REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
            } else {
                m_database.Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
    }

    Database m_database;
    // What the game reads, even while the file lags behind. std::less<> allows lookups by
    // string_view without building a string.
    std::map<std::string, Database::Value, std::less<>> m_values;
    // Keys whose rows may differ from m_values. A key absent from the map stands for a deletion.
    std::set<std::string> m_unwritten;
    bool m_changedSinceCopy = false;
};
PerRun<Store> s_store;

} // namespace

bool HasKey(std::string_view key) {
    return s_store->Has(key);
}

int GetInt(std::string_view key, int defaultValue) {
    return static_cast<int>(s_store->Get<int64_t>(key, defaultValue));
}

float GetFloat(std::string_view key, float defaultValue) {
    return static_cast<float>(s_store->Get<double>(key, defaultValue));
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return s_store->Get(key, std::string(defaultValue));
}

std::optional<std::string> GetStored(std::string_view key) {
    return s_store->Stored(key);
}

std::vector<std::string> KeysStartingWith(std::string_view prefix) {
    return s_store->KeysStartingWith(prefix);
}

std::optional<std::string> GetKeptString(std::string_view key) {
    return s_store->Kept(key);
}

void SetInt(std::string_view key, int value) {
    s_store->Set(key, int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    // Every float fits a double exactly, so GetFloat's cast back gives the very value that was
    // set.
    s_store->Set(key, double{value});
}

void SetString(std::string_view key, std::string_view value) {
    s_store->Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    s_store->Delete(key);
}

void DeleteAll() {
    s_store->DeleteAll();
}

bool Save() {
    return s_store->Save();
}

} // namespace Vektal::Preferences
