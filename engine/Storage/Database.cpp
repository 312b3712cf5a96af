#include "engine/Storage/Database.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Storage/FileDescriptor.h"
#include "engine/Storage/Files.h"

#include <sqlite3.h>

#include <cerrno>

namespace Vektal {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;
// In a database file's header, the versions of the format to write and to read: 1 for a rollback journal, 2 for WAL.
constexpr sqlite3_int64 HeaderSize = 100;
constexpr size_t WriteVersionOffset = 18;
constexpr size_t ReadVersionOffset = 19;
constexpr unsigned char RollbackJournal = 1;

std::filesystem::path Journal(const std::filesystem::path& file) {
    return std::filesystem::path(file) += "-wal";
}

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

bool HoldsSomething(const std::filesystem::path& file) {
    std::error_code error;
    return Files::Exists(file) && std::filesystem::file_size(file, error) > 0 && !error;
}

bool Readable(const std::filesystem::path& file) {
    const FileDescriptor opened(file, O_RDONLY);
    return opened.IsOpen() || errno != EACCES;
}

} // namespace

Database::Database() : m_connection(nullptr, sqlite3_close) {}

Database::Database(const std::filesystem::path& file, std::vector<const char*> schema)
    : m_connection(nullptr, sqlite3_close),
      m_file(file),
      m_copy(std::filesystem::path(file) += ".previous"),
      m_schema(std::move(schema)) {
    std::error_code reportedByTheOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByTheOpen);
    const Opened opened = OpenOrRestore(file);
    m_onDisk = opened == Opened::Sound;
    if (!m_onDisk) {
        Log::Error("Cannot open {}: nothing stored there will outlast this run", file.string());
        Open(":memory:");
        for (const char* statement : m_schema) {
            Run(statement);
        }
    }
}

Database::Opened Database::OpenOrRestore(const std::filesystem::path& file) {
    if (Files::Present(file)) {
        // An empty file would open as an empty database; but this one was never left without its table.
        Opened opened = HoldsSomething(file) ? Open(file) : Opened::Damaged;
        // One that this user may not read is as good as damaged to them: what it held can only come from the copy.
        if (opened == Opened::Unavailable && !Readable(file)) {
            opened = Opened::Damaged;
        }
        if (opened != Opened::Damaged) {
            return opened;
        }
        m_connection.reset();
        const auto aside = Files::SetAside(file);
        if (!aside) {
            return Opened::Unavailable;
        }
        // The journal holds the latest of what was set aside, and belongs with it.
        if (Files::Present(Journal(file))) {
            Files::Rename(Journal(file), Journal(*aside));
        }
        m_lost = true;
    }
    // Without their file the journal and its index describe nothing that is there.
    for (const std::filesystem::path& leftover : {Journal(file), std::filesystem::path(file) += "-shm"}) {
        if (Files::Present(leftover)) {
            Files::Delete(leftover);
        }
    }
    // An empty copy holds nothing to restore: standing in, it would pass for the player's progress.
    if (Files::Exists(m_copy) && !HoldsSomething(m_copy)) {
        Files::SetAside(m_copy);
        m_lost = true;
    }
    if (Files::Exists(m_copy)) {
        if (!Files::Copy(m_copy, file)) {
            return Opened::Unavailable;
        }
        const Opened opened = Open(file);
        if (opened != Opened::Damaged) {
            m_restored = opened == Opened::Sound;
            m_lost = m_lost && !m_restored;
            return opened;
        }
        m_connection.reset();
        Files::Delete(file);
        Files::SetAside(m_copy);
        m_lost = true;
    }
    return Open(file);
}

Database::Opened Database::Open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    m_connection.reset(connection);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    try {
        Run(Engine::Options().simulated ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
        Run("PRAGMA journal_mode = WAL");
        if (Run("PRAGMA quick_check").at(0).Text(0) != "ok") {
            return Opened::Damaged;
        }
        for (const char* statement : m_schema) {
            Run(statement);
        }
        return Opened::Sound;
    } catch (const DatabaseError&) {
        // Those that the disk, the rights or another program cause; any other is the file's own doing, such as a
        // schema or a format that makes no sense.
        switch (sqlite3_errcode(connection) & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return Opened::Unavailable;
        default:
            return Opened::Damaged;
        }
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

std::unique_ptr<Database> Database::OpenCopy() const {
    if (!Files::Exists(m_copy)) {
        return nullptr;
    }
    std::unique_ptr<Database> copy(new Database());
    sqlite3* connection = nullptr;
    sqlite3_open_v2(m_copy.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    copy->m_connection.reset(connection);
    return copy;
}

void Database::Reconnect() {
    if (m_onDisk && sqlite3_db_readonly(m_connection.get(), "main") == 1) {
        auto readOnly = std::move(m_connection);
        if (Open(m_file) != Opened::Sound || sqlite3_db_readonly(m_connection.get(), "main") == 1) {
            m_connection = std::move(readOnly);
        }
    }
}

bool Database::KeepCopy() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(m_connection.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!m_onDisk || !bytes || size < HeaderSize) {
        return false;
    }
    // The copy is one file: its header says that it keeps no journal beside it, as the main file's says it does.
    bytes.get()[WriteVersionOffset] = bytes.get()[ReadVersionOffset] = RollbackJournal;
    return Files::Write(m_copy,
                        std::string_view(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)));
}

} // namespace Vektal
