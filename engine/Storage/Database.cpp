#include "engine/Storage/Database.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Files.h"

#include <sqlite3.h>

namespace Vektal {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const unsigned char* text = sqlite3_column_text(statement, column);
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
    std::error_code reportedByTheOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByTheOpen);
    Opened opened = Open(file);
    if (opened == Opened::Damaged) {
        m_connection.reset();
        opened = Files::SetAside(file) ? Open(file) : Opened::Unavailable;
    }
    m_onDisk = opened == Opened::Sound;
    if (!m_onDisk) {
        Log::Error("Cannot open {}: nothing stored there will outlast this run", file.string());
        Open(":memory:");
    }
}

Database::Opened Database::Open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    m_connection.reset(connection);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    try {
        Run(Engine::Options().simulated ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
        Run("PRAGMA journal_mode = WAL");
        return Run("PRAGMA quick_check").at(0).Text(0) == "ok" ? Opened::Sound : Opened::Damaged;
    } catch (const DatabaseError&) {
        const int code = sqlite3_errcode(connection);
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Opened::Damaged : Opened::Unavailable;
    }
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
    for (size_t i = 0; i < parameters.size() && status == SQLITE_OK; ++i) {
        status = Bind(statement, static_cast<int>(i) + 1, parameters[i]);
    }
    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                row.columns.push_back(ReadColumn(statement, column));
            }
        }
    }
    if (status != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errmsg(m_connection.get()));
    }
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so this one's result is of no interest.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Flush() {
    Run("PRAGMA wal_checkpoint(PASSIVE)");
}

} // namespace Vektal
