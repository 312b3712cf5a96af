#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

/// Which rule of a text a `DataError` found broken, for a reader that tells a player in their own words rather than
/// in the message's.
enum class DataFault {
    Other,
    /// It is not written as YAML is: the parser gave up on it.
    Unreadable,
    NestedTooDeeply,
    /// An alias names an anchor that was not defined.
    UndefinedAnchor,
    /// Its aliases would repeat more than `Data::MostCopiedValues` values.
    TooManyCopies,
    /// A map's key is written twice; the error's `subject` is the key.
    WrittenTwice,
    /// A value is not of the kind that its reader asked for.
    WrongKind,
};

/// Something is wrong in a scene, prefab or asset. The message starts with the file and line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
    DataError(const std::string& message, DataFault fault, std::string file, int line, std::string subject = {})
        : std::runtime_error(message), fault(fault), file(std::move(file)), line(line), subject(std::move(subject)) {}

    DataFault fault = DataFault::Other;
    /// Where in a text it was found, for an error that a text's reader raised: the name that the text was parsed
    /// under, and its line from 1.
    std::string file;
    int line = 0;
    /// What the fault names, as the key that is written twice.
    std::string subject;
};

/// A parsed YAML value that remembers where it was written. Every accessor throws `DataError` on the wrong kind.
class Data {
public:
    /// A file whose aliases would repeat more values than this, all told, is refused.
    static constexpr size_t MostCopiedValues = 100'000;

    Data() = default;
    /// A scalar made in code.
    explicit Data(std::string text);
    static Data Parse(std::string_view yaml, std::string fileName);

    [[nodiscard]] bool IsNull() const { return m_kind == Kind::Null; }
    [[nodiscard]] bool IsScalar() const { return m_kind == Kind::Scalar; }
    [[nodiscard]] bool IsNumber() const { return m_number.has_value(); }
    [[nodiscard]] bool IsList() const { return m_kind == Kind::List; }
    [[nodiscard]] bool IsMap() const { return m_kind == Kind::Map; }

    /// Null reads as an empty text, list or map.
    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] long long Integer() const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] const std::vector<Data>& Items() const;
    /// A map's values, in order; each knows its `Key`.
    [[nodiscard]] const std::vector<Data>& Entries() const;
    [[nodiscard]] const std::string& Key() const { return m_key; }
    [[nodiscard]] const Data* Find(std::string_view key) const;
    [[nodiscard]] const Data& At(std::string_view key) const;

    /// Differs between any two parsed values, and is the same for a value and its copies.
    [[nodiscard]] std::uint64_t Identity() const { return m_identity; }
    /// "Popups/Exit.prefab.yaml:12".
    [[nodiscard]] std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const { Fail(DataFault::Other, problem); }
    [[noreturn]] void Fail(DataFault fault, std::string_view problem, std::string subject = {}) const;
    /// This entry's key as a scalar of its own, for maps whose keys are not plain text.
    [[nodiscard]] Data KeyAsData() const;

private:
    friend class DataParser;
    enum class Kind { Null, Scalar, List, Map };

    Kind m_kind = Kind::Null;
    int m_line = 0;
    std::uint64_t m_identity = 0;
    std::optional<double> m_number;
    std::string m_text;
    std::string m_key;
    std::vector<Data> m_items;
    std::shared_ptr<const std::string> m_file;
};

} // namespace Vektal
