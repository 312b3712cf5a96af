/*
 * Looks texts up by id and language in one table, which is joined from the CSV files under "Texts"
 * and from those that AddTable brings later. The chosen language and a revision number are kept
 * beside it. SetLanguage and AddTable first change this state, then raise the revision and advance
 * the layout revision, and raise LanguageChanged last, so that its handlers already find the new
 * texts. Callers that keep a looked-up text can compare revisions to see when it is out of date.
 */
#include "engine/Text/Terms.h"

#include "engine/Core/LayoutRevision.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Csv.h"
#include "engine/Util/Strings.h"

namespace Vektal {
namespace {

struct Table {
    // A file that cannot be read counts as empty. Where two wordings meet, the error only reports
    // it: the later one stands.
    Table() {
        for (const std::string& file : Resources::List("Texts", ".csv")) {
            for (const std::string& id : Join(Csv::Parse(Resources::ReadText(file).value_or("")))) {
                Log::Error("{}: the text \"{}\" already has another wording", file, id);
            }
        }
    }

    /// Gives the ids whose texts it changed.
    std::vector<std::string> Join(const std::vector<Csv::Row>& rows) {
        std::vector<std::string> changed;
        for (std::size_t column = 1; !rows.empty() && column < rows.front().size(); ++column) {
            const std::string language = Strings::Trim(rows.front()[column]);
            const std::size_t index = IndexOf(language);
            if (index == languages.size()) {
                languages.push_back(language);
            }
            for (const Csv::Row& row : std::span(rows).subspan(1)) {
                // The length is tested first: a row that is longer than `column` has a first cell
                // to look at.
                if (column >= row.size() || row.front().empty()) {
                    continue;
                }
                std::vector<std::string>& cells = texts[row.front()];
                // Rows that no later table names keep their shorter length, so a reader must check
                // the index against it.
                cells.resize(languages.size());
                std::string text = Strings::Replace(row[column], "\\n", "\n");
                // An empty cell never erases a wording, but its id is in the table by now, and Has
                // finds it.
                if (text.empty()) {
                    continue;
                }
                if (!cells[index].empty() && cells[index] != text) {
                    changed.push_back(row.front());
                }
                cells[index] = std::move(text);
            }
        }
        return changed;
    }

    [[nodiscard]] std::size_t IndexOf(std::string_view language) const {
        return std::ranges::find(languages, language) - languages.begin();
    }

    // The fallback language holds index 0 from the start, which makes the first cell of each id
    // the one to fall back on.
    std::vector<std::string> languages{std::string(Terms::FallbackLanguage)};
    /// For each id, a cell for each language.
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
};

struct Choice {
    std::string language{Terms::FallbackLanguage};
    int revision = 0;
};

PerRun<Table> table;
PerRun<Choice> choice;

} // namespace

bool Terms::Has(std::string_view id) {
    return table->texts.contains(id);
}

const std::string* Terms::Find(std::string_view id) {
    return Find(id, Language());
}

const std::string* Terms::Find(std::string_view id, std::string_view language) {
    const auto found = table->texts.find(id);
    if (found == table->texts.end()) {
        return nullptr;
    }
    const std::vector<std::string>& cells = found->second;
    const std::size_t index = table->IndexOf(language);
    // With the cells "Yes" and "" for English and a second language, the second reads "Yes" too.
    // The pointer leads into the table, and a later AddTable may invalidate it.
    return index < cells.size() && !cells[index].empty() ? &cells[index] : &cells.front();
}

std::string Terms::Get(std::string_view id, const Parameters& parameters) {
    const std::string* text = Find(id);
    if (text == nullptr) {
        Log::Error("There is no text \"{}\"", id);
        return std::string(id);
    }
    return Fill(*text, parameters);
}

std::string Terms::Fill(std::string_view text, const Parameters& parameters) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t close = text.front() == '{' ? text.find('}') : std::string_view::npos;
        const std::string* value =
            close != std::string_view::npos ? parameters.Find(text.substr(1, close - 1)) : nullptr;
        // Without a value only the '{' is copied and the scan goes on behind it, so "{a{name}"
        // still fills the inner "{name}". Values are not scanned again for braces.
        filled += value != nullptr ? std::string_view(*value) : text.substr(0, 1);
        text.remove_prefix(value != nullptr ? close + 1 : 1);
    }
    return filled;
}

std::vector<std::string> Terms::Ids() {
    std::vector<std::string> ids;
    for (const auto& [id, cells] : table->texts) {
        ids.push_back(id);
    }
    return ids;
}

const std::vector<std::string>& Terms::Languages() {
    return table->languages;
}

const std::string& Terms::Language() {
    return choice->language;
}

void Terms::SetLanguage(std::string language) {
    if (language != choice->language) {
        choice->language = std::move(language);
        ++choice->revision;
        LayoutRevision::Advance();
        LanguageChanged.InvokeSafely();
    }
}

void Terms::AddTable(std::string_view csv, const std::function<bool(std::string_view)>& wanted) {
    std::vector<Csv::Row> rows = Csv::Parse(csv);
    if (wanted && !rows.empty()) {
        const auto isUnwanted = [&](const Csv::Row& row) { return row.empty() || !wanted(row.front()); };
        // The first row names the languages and stays, whatever `wanted` says of it.
        rows.erase(std::remove_if(rows.begin() + 1, rows.end(), isUnwanted), rows.end());
    }
    table->Join(rows);
    ++choice->revision;
    LayoutRevision::Advance();
    LanguageChanged.InvokeSafely();
}

int Terms::Revision() {
    return choice->revision;
}

void ReadValue(const Data& data, TextId& value, const LoadContext& /*context*/) {
    // Checked against the table as it stands now, so a table that brings the id must be added
    // before this data is read.
    if (!data.Text().empty() && !Terms::Has(data.Text())) {
        data.Fail(fmt::format("there is no text \"{}\"", data.Text()));
    }
    value.id = data.Text();
}

} // namespace Vektal
