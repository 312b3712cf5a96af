#pragma once

#include "engine/Text/Text.h"

// Components that keep their node in the current language. A label with a fixed text needs none of them: give its
// `Text` an `id`.
namespace Vektal {

/// Refreshes when it starts, and whenever the language or the texts change.
class LanguageFollower : public Component {
public:
    void Start() override;

protected:
    virtual void OnLanguageChanged() { RefreshText(); }
    virtual void RefreshText() = 0;
    /// Writes to its node's `Text`, or warns that there is none.
    void Write(std::string_view text) const;
};

/// Shows the text of one id.
class BaseLocalizer : public LanguageFollower {
public:
    static void Describe(Fields<BaseLocalizer>& fields);

    [[nodiscard]] const std::string& Id() const { return m_id.id; }
    /// Refreshes at once.
    void SetId(std::string id);
    [[nodiscard]] Text* GetText() const { return GetComponent<Text>(); }

private:
    TextId m_id;
};

class UITextLocalizer : public BaseLocalizer {
public:
    static void Describe(Fields<UITextLocalizer>& fields);

    /// Raised after the body of the consent popup has been written afresh, links and all.
    static inline Event<> ConsentBodyWrittenEvent;

protected:
    void RefreshText() override;

private:
    bool m_allCaps = false;
};

/// Puts the text in place of "{0}" in its format.
class StringFormattedUITextLocalizer : public BaseLocalizer {
public:
    static void Describe(Fields<StringFormattedUITextLocalizer>& fields);

    [[nodiscard]] const std::string& GetFormat() const { return m_format; }
    void SetFormat(std::string format);

protected:
    void RefreshText() override;

private:
    bool m_allCaps = false;
    std::string m_format = "{0}";
};

/// For a text in the world.
class TextMeshLocalizer : public BaseLocalizer {
protected:
    void RefreshText() override;
};

/// Fills the places "{0}", "{1}" and so on of the text with its fields.
class TextWithFieldLocalizer : public BaseLocalizer {
public:
    static void Describe(Fields<TextWithFieldLocalizer>& fields);

    /// They show from the next `SetId` or `PushRefresh`.
    void SetFields(std::vector<std::string> fields) { m_fields = std::move(fields); }
    void PushRefresh() { RefreshText(); }

protected:
    void RefreshText() override;

private:
    std::vector<std::string> m_fields;
};

/// Activates the node of the current language, or else the first, and deactivates the others.
class SceneObjectLocalizer : public BaseLocalizer {
public:
    struct LocalizedImage {
        static void Describe(Fields<LocalizedImage>& fields);

        std::string language;
        Ref<Node> gameObjectToUse;
    };

    static void Describe(Fields<SceneObjectLocalizer>& fields);

protected:
    void RefreshText() override;

private:
    std::vector<LocalizedImage> m_localizedImages;
};

/// Shows a number with the language's separators.
class UINumericLocalizer : public LanguageFollower {
public:
    static void Describe(Fields<UINumericLocalizer>& fields);

    [[nodiscard]] float Number() const { return m_number; }
    void SetNumber(float number);
    [[nodiscard]] int NumberOfDecimalPlaces() const { return m_numberOfDecimalPlaces; }
    void SetNumberOfDecimalPlaces(int places);

protected:
    void RefreshText() override;

private:
    float m_number = 0;
    int m_numberOfDecimalPlaces = 0;
};

/// The switch that a developer's menu reads.
class LocalizationDebugMenu : public Component {
public:
    static void Describe(Fields<LocalizationDebugMenu>& fields);

    void Show() { m_isOn = true; }
    [[nodiscard]] bool IsOn() const { return m_isOn; }

private:
    bool m_isOn = false;
};

} // namespace Vektal
