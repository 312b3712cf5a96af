/*
 * Turns YAML text into a tree of `Data` values and reads them back as texts, numbers, lists and
 * maps. `DataParser` pulls one event at a time through `Next`, and `Node` recurses over them,
 * stamping each value with file, line and identity through `Made`. Finished anchored values are
 * kept by name and copied wherever an alias uses them. Errors in the text and wrong kinds asked
 * for later both end in `Data::Fail`, which throws with the place; only the parser's own errors
 * are thrown from `Next`.
 */
#include "engine/Data/Data.h"

#include <fmt/core.h>
#include <yaml.h>

#include <charconv>
#include <map>

namespace Vektal {

namespace {

// The number has to fill the whole text: "12px" stops `from_chars` early and gives nothing, as do
// an empty text, a leading space and a value out of range.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

/// Builds `Data` from the parser's events as they come, without a document tree in between.
class DataParser {
public:
    explicit DataParser(std::string fileName) : m_file(std::make_shared<std::string>(std::move(fileName))) {
        yaml_parser_initialize(&m_parser);
    }
    // The parser and the event own memory that the destructor frees, so a copy would free it
    // twice.
    DataParser(const DataParser&) = delete;
    DataParser& operator=(const DataParser&) = delete;
    ~DataParser() {
        yaml_event_delete(&m_event);
        yaml_parser_delete(&m_parser);
    }

    [[nodiscard]] Data Parse(std::string_view yaml) {
        // Only a view is kept, for counting lines in `Next`; the text has to outlive the parse.
        m_text = yaml;
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char*>(yaml.data()), yaml.size());
        Next(); // the stream's start
        // Only the first document counts; an empty text is a null.
        if (Next() == YAML_STREAM_END_EVENT) {
            return Made(Data(), -1);
        }
        Next();
        return Node(0);
    }

private:
    /// Each level of nesting is a call deeper; a file nested further is refused rather than allowed to end the stack.
    static constexpr int MaxDepth = 100;

    // Frees the event before it, so whatever points into `m_event`, such as an anchor's name, is
    // gone after this call. On failure the event is zeroed, which leaves the destructor nothing to
    // free.
    yaml_event_type_t Next() {
        yaml_event_delete(&m_event);
        if (yaml_parser_parse(&m_parser, &m_event) == 0) {
            m_event = {};
            const yaml_mark_t& mark = m_parser.problem_mark;
            // At the end of a text without a last line break the parser counts one line too many.
            const auto line =
                mark.index < m_text.size() ? static_cast<long>(mark.line) + 1 : std::ranges::count(m_text, '\n') + 1;
            throw DataError(
                fmt::format("{}:{}: {}", *m_file, line, m_parser.problem != nullptr ? m_parser.problem : "unreadable"),
                DataFault::Unreadable, *m_file, static_cast<int>(line));
        }
        return m_event.type;
    }

    static std::uint64_t NewIdentity() {
        static std::uint64_t lastIdentity = 0;
        return ++lastIdentity;
    }

    // Lines come from the parser counted from 0 and are stored from 1; the -1 passed for an empty
    // text is stored as 0. The count in `m_made` is what tells `Anchored` how large a value is.
    Data Made(Data data, long line) {
        ++m_made;
        data.m_identity = NewIdentity();
        data.m_file = m_file;
        data.m_line = static_cast<int>(line) + 1;
        return data;
    }

    static std::string_view Anchor(const unsigned char* anchor) {
        return anchor != nullptr ? reinterpret_cast<const char*>(anchor) : std::string_view();
    }

    /// The node whose first event is the current one; leaves its last event current.
    Data Node(int depth) {
        // Taken before the children are read, because each `Next` overwrites the event.
        const long line = static_cast<long>(m_event.start_mark.line);
        const size_t madeBefore = m_made;
        if (depth > MaxDepth) {
            Made(Data(), line).Fail(DataFault::NestedTooDeeply, "nested too deeply");
        }
        switch (m_event.type) {
        case YAML_ALIAS_EVENT: {
            const auto found = m_anchors.find(Anchor(m_event.data.alias.anchor));
            if (found == m_anchors.end()) {
                Made(Data(), line).Fail(DataFault::UndefinedAnchor, "the referenced anchor is not defined");
            }
            // Aliases of aliases grow as powers: a few lines could ask for more than the machine has.
            m_copied += found->second.values;
            // Checked before the copy is made, so the memory is never asked for. An anchored list
            // of 1,000 values can be used 100 times; the 101st use brings the total to 101,000 and
            // throws.
            if (m_copied > Data::MostCopiedValues) {
                Made(Data(), line)
                    .Fail(DataFault::TooManyCopies,
                          fmt::format("its aliases would repeat more than {} values", Data::MostCopiedValues));
            }
            // Each use is a value of its own, as though it had been written out again.
            Data copy = found->second.data;
            // Only the identities are new. The lines stay those of the anchored text, so an error
            // inside a copy points to where the value was written.
            Renumber(copy);
            // Counts the copy in full, so that an anchor around it knows its true size: a list of
            // two aliases to a three-value anchor holds seven values.
            m_made += found->second.values;
            return copy;
        }
        case YAML_SCALAR_EVENT: {
            const auto& scalar = m_event.data.scalar;
            std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
            // Only a plain, untagged scalar can be null; a quoted "null" or "~" stays a text.
            const bool null = scalar.style == YAML_PLAIN_SCALAR_STYLE && scalar.tag == nullptr &&
                              (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL");
            return Anchored(Anchor(scalar.anchor), Made(null ? Data() : Data(std::move(text)), line), madeBefore);
        }
        case YAML_SEQUENCE_START_EVENT: {
            // Copied to a string of its own, since reading the items frees the event that holds
            // the name.
            const std::string anchor(Anchor(m_event.data.sequence_start.anchor));
            Data list = Made(Data(), line);
            list.m_kind = Data::Kind::List;
            while (Next() != YAML_SEQUENCE_END_EVENT) {
                list.m_items.push_back(Node(depth + 1));
            }
            // The anchor is stored only once its items are complete. An alias inside the list
            // therefore can't refer to the list itself, and no value can contain itself.
            return Anchored(anchor, std::move(list), madeBefore);
        }
        case YAML_MAPPING_START_EVENT: {
            const std::string anchor(Anchor(m_event.data.mapping_start.anchor));
            Data map = Made(Data(), line);
            map.m_kind = Data::Kind::Map;
            while (Next() != YAML_MAPPING_END_EVENT) {
                // `Node` stops on the key's last event, so one more `Next` is needed to reach the
                // first event of the value.
                const Data key = Node(depth + 1);
                Next();
                Data entry = Node(depth + 1);
                // A key that is not a plain value reads as an empty one.
                entry.m_key = key.IsScalar() ? key.m_text : std::string();
                // A value that starts below its key is reported at the key's line.
                entry.m_line = key.m_line;
                // Tested before the entry is added, or it would find itself. Keys that are not
                // plain values all read alike, so a second one in the same map counts as written
                // twice.
                if (map.Find(entry.m_key) != nullptr) {
                    entry.Fail(DataFault::WrittenTwice, fmt::format("'{}' is written twice", entry.m_key), entry.m_key);
                }
                map.m_items.push_back(std::move(entry));
            }
            return Anchored(anchor, std::move(map), madeBefore);
        }
        default:
            Made(Data(), line).Fail(DataFault::Unreadable, "expected a value");
        }
    }

    // An anchor defined again replaces the earlier one for the aliases that follow; copies already
    // made keep the old value.
    Data Anchored(std::string_view anchor, Data data, size_t madeBefore) {
        if (!anchor.empty()) {
            m_anchors.insert_or_assign(std::string(anchor), Kept{data, m_made - madeBefore});
        }
        return data;
    }

    static void Renumber(Data& data) {
        data.m_identity = NewIdentity();
        for (Data& item : data.m_items) {
            Renumber(item);
        }
    }

    std::shared_ptr<const std::string> m_file;
    std::string_view m_text;
    yaml_parser_t m_parser{};
    yaml_event_t m_event{};
    struct Kept {
        Data data;
        /// How many it holds, itself among them.
        size_t values;
    };
    std::map<std::string, Kept, std::less<>> m_anchors;
    size_t m_made = 0;
    /// Of the values made by aliases.
    size_t m_copied = 0;
};

// Members are initialized in the order of their declaration, so `m_number` is parsed before
// `m_text` takes the string. Declaring `m_text` first would leave `m_number` to parse a moved-from
// text. Quotes make no difference here: "12" in quotes is a number too.
Data::Data(std::string text) : m_kind(Kind::Scalar), m_number(ParseWhole<double>(text)), m_text(std::move(text)) {}

Data Data::Parse(std::string_view yaml, std::string fileName) {
    return DataParser(std::move(fileName)).Parse(yaml);
}

const std::string& Data::Text() const {
    if (!IsScalar() && !IsNull()) {
        Fail(DataFault::WrongKind, "expected a text");
    }
    return m_text;
}

double Data::Number() const {
    if (!m_number) {
        Fail(DataFault::WrongKind, "expected a number");
    }
    return *m_number;
}

// Parsed from the text rather than taken from `m_number`, so large values keep every digit, and
// "3.0" or "1e3" is refused though `Number` accepts it. Lists, maps and nulls have no text and
// fail as well.
long long Data::Integer() const {
    const auto value = ParseWhole<long long>(m_text);
    if (!value) {
        Fail(DataFault::WrongKind, "expected a whole number");
    }
    return *value;
}

bool Data::Bool() const {
    if (m_text != "true" && m_text != "false") {
        Fail(DataFault::WrongKind, "expected true or false");
    }
    return m_text == "true";
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) {
        Fail(DataFault::WrongKind, "expected a list");
    }
    return m_items;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) {
        Fail(DataFault::WrongKind, "expected a map");
    }
    return m_items;
}

// Going through `Entries` makes a null find nothing and a scalar or list throw. The pointer leads
// into `m_items` and lasts only as long as this value does, unchanged.
const Data* Data::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Data::m_key);
    return found != m_items.end() ? &*found : nullptr;
}

const Data& Data::At(std::string_view key) const {
    const Data* entry = Find(key);
    if (entry == nullptr) {
        Fail(fmt::format("'{}' is missing", key));
    }
    return *entry;
}

std::string Data::Where() const {
    return m_file ? fmt::format("{}:{}", *m_file, m_line) : "(made in code)";
}

void Data::Fail(DataFault fault, std::string_view problem, std::string subject) const {
    throw DataError(fmt::format("{}: {}", Where(), problem), fault, m_file ? *m_file : std::string(), m_line,
                    std::move(subject));
}

// Built from the text, so a key such as 12 can be read with `Number`. It has the entry's place for
// errors, but its identity stays 0.
Data Data::KeyAsData() const {
    Data key(m_key);
    key.m_file = m_file;
    key.m_line = m_line;
    return key;
}

} // namespace Vektal
