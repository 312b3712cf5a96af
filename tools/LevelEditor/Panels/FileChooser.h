#pragma once

#include "engine/Core/Node.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

class InputField;
class Text;

/// Asks for a file with a folder's list and a name field. It starts in the folder of the built-in levels, and stays
/// wherever it was last for the rest of the run.
class FileChooser : public Component {
public:
    using Answer = std::function<void(const std::filesystem::path&)>;

    static void Describe(Fields<FileChooser>& fields);
    [[nodiscard]] static std::filesystem::path Folder();
    static void SetFolder(const std::filesystem::path& folder);

    void Update() override;

    /// Neither answers when it is cancelled. A name without an extension gets the first.
    void AskToOpen(std::vector<std::string> extensions, Answer answer);
    /// Replacing a file takes a second confirmation.
    void AskToSave(std::string extension, const std::string& name, Answer answer);
    [[nodiscard]] bool IsOpen() const { return GetNode()->IsActiveSelf(); }

private:
    void Open(const std::string& verb, const std::string& name, Answer answer);
    void Enter(const std::filesystem::path& folder);
    void AddRow(Prefab prefab, const std::string& label, std::function<void()> onClick);
    [[nodiscard]] bool IsWanted(const std::filesystem::path& file) const;
    void Confirm();
    void Close() { GetNode()->SetActive(false); }

    Ref<Text> m_folderLabel;
    Ref<Text> m_confirmLabel;
    Ref<Text> m_warning;
    Ref<InputField> m_nameField;
    Ref<Node> m_rows;
    Prefab m_fileRowPrefab;
    Prefab m_folderRowPrefab;

    std::vector<std::string> m_extensions;
    bool m_isSaving = false;
    std::filesystem::path m_fileToReplace;
    Answer m_answer;
};

} // namespace Vektal
