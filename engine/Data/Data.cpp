#include "engine/Data/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace Vektal {

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

class DataParser {
public:
    explicit DataParser(std::string fileName) : m_file(std::make_shared<std::string>(std::move(fileName))) {}

    [[nodiscard]] Data Parse(std::string_view yaml) const {
        try {
            return Convert(YAML::Load(std::string(yaml)), 0);
        } catch (const YAML::Exception& error) {
            throw DataError(fmt::format("{}:{}: {}", *m_file, error.mark.line + 1, error.msg));
        }
    }

private:
    /// An alias can point at its own ancestor.
    static constexpr int MaxDepth = 100;

    [[nodiscard]] Data Convert(const YAML::Node& node, int depth) const {
        static std::uint64_t lastIdentity = 0;
        Data data = node.IsScalar() ? Data(node.Scalar()) : Data();
        data.m_identity = ++lastIdentity;
        data.m_file = m_file;
        data.m_line = node.Mark().line + 1;
        if (depth > MaxDepth) {
            data.Fail("nested too deeply");
        }
        if (node.IsSequence()) {
            data.m_kind = Data::Kind::List;
            for (const auto& item : node) {
                data.m_items.push_back(Convert(item, depth + 1));
            }
        } else if (node.IsMap()) {
            data.m_kind = Data::Kind::Map;
            for (const auto& pair : node) {
                Data entry = Convert(pair.second, depth + 1);
                entry.m_key = pair.first.Scalar();
                entry.m_line = pair.first.Mark().line + 1;
                if (data.Find(entry.m_key) != nullptr) {
                    entry.Fail(fmt::format("'{}' is written twice", entry.m_key));
                }
                data.m_items.push_back(std::move(entry));
            }
        }
        return data;
    }

    std::shared_ptr<const std::string> m_file;
};

Data::Data(std::string text) : m_kind(Kind::Scalar), m_number(ParseWhole<double>(text)), m_text(std::move(text)) {}

Data Data::Parse(std::string_view yaml, std::string fileName) {
    return DataParser(std::move(fileName)).Parse(yaml);
}

const std::string& Data::Text() const {
    if (!IsScalar() && !IsNull()) {
        Fail("expected a text");
    }
    return m_text;
}

double Data::Number() const {
    if (!m_number) {
        Fail("expected a number");
    }
    return *m_number;
}

long long Data::Integer() const {
    const auto value = ParseWhole<long long>(m_text);
    if (!value) {
        Fail("expected a whole number");
    }
    return *value;
}

bool Data::Bool() const {
    if (m_text != "true" && m_text != "false") {
        Fail("expected true or false");
    }
    return m_text == "true";
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return m_items;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return m_items;
}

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

void Data::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Where(), problem));
}

Data Data::KeyAsData() const {
    Data key(m_key);
    key.m_file = m_file;
    key.m_line = m_line;
    return key;
}

} // namespace Vektal
