#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Vektal {

class BaseLocalizer;
class Image;
struct Ftue;

/// Fills a tutorial popup from its record: texts into its named text slots, templates under its named anchors and
/// pictures into its named image slots, and the scrim if the record wants it. A name that the popup lacks, or a path
/// that names nothing, leaves the slot as it was. Hidden, the popup goes back to its defaults.
class FtueInitializer : public Component {
public:
    /// What a text slot shows until a record fills it.
    static constexpr std::string_view MissingKey = "MISSING";

    struct FITextElement {
        static void Describe(Fields<FITextElement>& fields);
        std::string name;
        Ref<BaseLocalizer> localizer;
    };
    struct FIPlacement {
        static void Describe(Fields<FIPlacement>& fields);
        std::string name;
        Ref<Node> transform;
    };
    struct FIImage {
        static void Describe(Fields<FIImage>& fields);
        std::string name;
        Ref<Image> image;
        Sprite defaultImage;
    };

    static void Describe(Fields<FtueInitializer>& fields);

    void Awake() override;
    void OnDisable() override;

    void Initialize(const Ftue& ftue);
    /// Shows the picture at that path in the image slot; nothing when there is no such slot or picture.
    void ShowPicture(std::string_view slot, const std::string& path);
    /// Whether the record sets that image slot itself.
    [[nodiscard]] static bool SetsPicture(const Ftue& ftue, std::string_view slot);

    /// For tests: the key that a text slot shows now, or empty if there is no such slot.
    [[nodiscard]] std::string TextKeyOf(std::string_view slot) const;
    /// For tests: the id of the picture that an image slot shows now, or empty if there is no such slot.
    [[nodiscard]] std::string PictureOf(std::string_view slot) const;

private:
    void AssignReferences();
    void ResetToDefaults();

    std::vector<FITextElement> m_textList;
    std::vector<FIPlacement> m_placementList;
    std::vector<FIImage> m_imageList;
    Ref<Image> m_scrim;

    std::map<std::string, Ref<BaseLocalizer>, std::less<>> m_texts;
    std::map<std::string, Ref<Node>, std::less<>> m_placements;
    std::map<std::string, Ref<Image>, std::less<>> m_images;
    std::map<std::string, Sprite, std::less<>> m_imageDefaults;
    bool m_referencesAssigned = false;
};

/// The button of the in-level super fill's tutorial: it buys the fill as the meter's own offer does, which costs
/// nothing while that tutorial shows.
class FtueSuperFillButton : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();
};

} // namespace Vektal
