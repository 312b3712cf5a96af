/*
 * Asks the user for a file to open or save and hands the chosen path to a callback. Both kinds of
 * request set the wanted extensions and go through Open, which lists the current folder by way of
 * Enter. Clicks on rows either enter a folder or fill in the name field, and Confirm turns that
 * name into a path. The current folder is shared by all choosers, so the next request starts where
 * the last one ended.
 */
#include "tools/LevelEditor/Panels/FileChooser.h"

#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Resources.h"
#include "engine/Input/Input.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {

namespace fs = std::filesystem;

// Empty until a folder is first needed; Folder() then fills in the default.
PerRun<fs::path> s_folder;

/// Shorter names first, so that level_9 comes before level_10.
void SortByName(std::vector<fs::path>& paths) {
    // Names of equal length fall back to the order of their paths.
    std::ranges::sort(paths, {}, [](const fs::path& path) { return std::pair(path.stem().string().size(), path); });
}

std::vector<fs::path> ListFolders(const fs::path& parent) {
    std::vector<fs::path> folders;
    std::error_code error;
    // The forms that take an error code do not throw on a folder that cannot be read: the loop
    // ends, and what was found so far is returned.
    for (fs::directory_iterator entry(parent, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (Files::FolderExists(entry->path()) && !entry->path().filename().string().starts_with('.')) {
            folders.push_back(entry->path());
        }
    }
    // A directory is walked in no set order, so the list is sorted for a steady display.
    std::ranges::sort(folders);
    return folders;
}

} // namespace

void FileChooser::Describe(Fields<FileChooser>& fields) {
    fields.Add("m_folderLabel", &FileChooser::m_folderLabel);
    fields.Add("m_confirmLabel", &FileChooser::m_confirmLabel);
    fields.Add("m_warning", &FileChooser::m_warning);
    fields.Add("m_nameField", &FileChooser::m_nameField);
    fields.Add("m_rows", &FileChooser::m_rows);
    fields.Add("m_fileRowPrefab", &FileChooser::m_fileRowPrefab);
    fields.Add("m_folderRowPrefab", &FileChooser::m_folderRowPrefab);
    fields.Method("Confirm", &FileChooser::Confirm);
    fields.Method("Close", &FileChooser::Close);
}

fs::path FileChooser::Folder() {
    if (s_folder->empty()) {
        SetFolder(Resources::ShareFolder() / "Resources" / LevelLoader::Instance()->ResourcesPath());
    }
    return *s_folder;
}

void FileChooser::SetFolder(const fs::path& folder) {
    std::error_code error;
    // Resolving matters for the ".." row: the parent_path of "a/b/.." is "a/b", not the folder
    // above "a". A path that cannot be resolved is kept as given.
    const fs::path resolved = fs::canonical(folder, error);
    *s_folder = error ? folder : resolved;
}

void FileChooser::Update() {
    if (Input::GetKeyDown(Key::Escape)) {
        Close();
    }
}

void FileChooser::AskToOpen(std::vector<std::string> extensions, Answer answer) {
    m_extensions = std::move(extensions);
    m_isSaving = false;
    Open("Open", "", std::move(answer));
}

void FileChooser::AskToSave(std::string extension, const std::string& name, Answer answer) {
    m_extensions = {std::move(extension)};
    m_isSaving = true;
    Open("Save", name, std::move(answer));
}

void FileChooser::Open(const std::string& verb, const std::string& name, Answer answer) {
    m_answer = std::move(answer);
    // Forgotten on each request, so that a warning shown during an earlier one does not count as
    // consent now.
    m_fileToReplace.clear();
    GetNode()->SetActive(true);
    m_confirmLabel->SetText(verb);
    Enter(Folder());
    // Set after Enter, which fills in no name itself.
    m_nameField->SetText(name);
    m_nameField->Activate();
}

void FileChooser::Enter(const fs::path& folder) {
    SetFolder(folder);
    m_folderLabel->SetText(Folder().string());
    m_warning->SetText("");
    for (Node* row : m_rows->Children()) {
        // Hidden at once, so that the layout of this frame already leaves them out.
        row->SetActive(false);
        Destroy(row);
    }
    m_rows->SetAnchoredPosition(Vec2(0));

    // At the root this leads back to the root, as its parent_path is itself.
    AddRow(m_folderRowPrefab, "..", [this] { Enter(Folder().parent_path()); });
    for (const fs::path& inner : ListFolders(Folder())) {
        AddRow(m_folderRowPrefab, inner.filename(), [this, inner] { Enter(inner); });
    }
    std::vector<fs::path> files = Files::List(Folder());
    std::erase_if(files, [this](const fs::path& file) { return !IsWanted(file); });
    SortByName(files);
    for (const fs::path& file : files) {
        // The name is captured by value, because the loop variable is gone when the click comes.
        AddRow(m_fileRowPrefab, file.filename(), [this, name = file.filename().string()] {
            // A second click takes it.
            if (m_nameField->GetText() == name) {
                Confirm();
            } else {
                m_nameField->SetText(name);
            }
        });
    }
}

void FileChooser::AddRow(Prefab prefab, const std::string& label, std::function<void()> onClick) {
    auto* row = Instantiate<Button>(prefab, m_rows);
    row->GetComponentInChildren<Text>()->SetText(label);
    row->ClickEvent.Add(this, std::move(onClick));
}

bool FileChooser::IsWanted(const fs::path& file) const {
    // Compares the whole extension with its dot, and case counts: ".json" does not match ".JSON".
    return std::ranges::count(m_extensions, file.extension().string()) > 0;
}

void FileChooser::Confirm() {
    const std::string name = Strings::Trim(m_nameField->GetText());
    if (name.empty()) {
        m_warning->SetText("Type a name, or pick one from the list.");
        return;
    }
    // Joining lets the user type a relative path such as "..", and an absolute path replaces the
    // folder altogether.
    fs::path file = Folder() / name;
    // A folder's name is a way to move there, not an answer, so the chooser stays open.
    if (Files::FolderExists(file)) {
        Enter(file);
        m_nameField->SetText("");
        return;
    }
    // A saved file thus ends in the wanted extension: "notes.txt" becomes "notes.txt.json" for
    // ".json". When opening, an existing file of another kind is taken as named. The extension is
    // appended, not swapped in, so "v1.2" keeps its ".2".
    if (!IsWanted(file) && (m_isSaving || !Files::Exists(file))) {
        file += m_extensions.front();
    }
    // The first attempt stores the path and warns; the second finds the same path stored and goes
    // on. If the name changes to another existing file in between, the warning comes again for
    // that one.
    if (m_isSaving && Files::Exists(file) && std::exchange(m_fileToReplace, file) != file) {
        m_warning->SetText(fmt::format("{} exists. Save again to replace it.", file.filename().string()));
        return;
    }
    Close();
    m_answer(file);
}

} // namespace Vektal
