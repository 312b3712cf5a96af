#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Vektal {

class DatabaseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An open SQLite file. A commit outlives a crash of the program; `Flush` makes it outlive a power cut too.
class Database {
public:
    using Value = std::variant<int64_t, double, std::string>;

    /// The columns of one result. Reading one as the wrong type throws.
    struct Row {
        std::vector<Value> columns;

        int64_t Integer(size_t column) const { return std::get<int64_t>(columns.at(column)); }
        double Real(size_t column) const { return std::get<double>(columns.at(column)); }
        const std::string& Text(size_t column) const { return std::get<std::string>(columns.at(column)); }
    };

    /// A damaged file, or a folder in its place, is set aside. Then, or when there is no file, the copy that `KeepCopy`
    /// made last stands in for it if it is sound; else the file is begun anew. Where no file can be kept, the data
    /// lives in memory for this run. `schema` makes what the file must hold and reads it once: a file in which one of
    /// those statements fails, such as one whose table has lost a column, is damaged too.
    explicit Database(const std::filesystem::path& file, std::vector<const char*> schema = {});

    bool IsOnDisk() const { return m_onDisk; }
    /// Whether the copy stood in for a file that was missing or damaged.
    bool WasRestored() const { return m_restored; }
    /// Whether a damaged file was begun anew, with no sound copy to stand in for it.
    bool WasLost() const { return m_lost; }
    /// Replaces the copy, "<file>.previous", with all that the database holds now. False when it cannot be written.
    bool KeepCopy();
    /// The copy, opened only to be read; none when there is none.
    [[nodiscard]] std::unique_ptr<Database> OpenCopy() const;
    /// After a failed write: a file that could only be opened for reading, such as one that was immutable then, is
    /// opened again, so that the next write may succeed.
    void Reconnect();

    /// Runs one statement, with a "?" for each parameter. Throws DatabaseError.
    std::vector<Row> Run(const char* sql, const std::vector<Value>& parameters = {});
    /// Keeps all that `work` does or, if it throws, none of it.
    void Transaction(const std::function<void()>& work);
    void Flush();

private:
    Database();

    enum class Opened { Sound, Damaged, Unavailable };
    /// The file, else its copy, else a new file.
    Opened OpenOrRestore(const std::filesystem::path& file);
    Opened Open(const std::filesystem::path& file);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::filesystem::path m_file;
    std::filesystem::path m_copy;
    bool m_onDisk = false;
    bool m_restored = false;
    bool m_lost = false;
    std::vector<const char*> m_schema;
};

} // namespace Vektal
