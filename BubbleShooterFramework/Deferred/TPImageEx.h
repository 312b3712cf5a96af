#pragma once

#include "engine/Core/Node.h"
#include "engine/Render/Sprite.h"

#include <functional>
#include <string>

namespace Vektal {

/// Shows one picture of a downloaded atlas in the image on its node, which is transparent until then, and stays so if
/// the files are not there. An atlas is a PNG and an index in the format of "sprites.tsv"; it is read once in a run.
class TPImageEx : public Component {
public:
    static void Describe(Fields<TPImageEx>& fields);

    void Awake() override { Init(); }

    void SetData(std::string atlasImageKey, std::string atlasKey, std::string imageName);
    /// Takes the two keys for those of the minimap event's files.
    void Init();
    /// The content file that the active or upcoming minimap event names under a key, or empty; set by its manager.
    static inline std::function<std::string(const std::string&)> EventFileOf;
    /// Takes the two keys for file names.
    void DownloadImage() { Load(m_atlasImageKey, m_atlasTxtKey); }
    /// Gives up on a download: the image shows its own picture in its own colour, fully opaque.
    void ShowOwnPicture();

protected:
    virtual void AssignTexture(const Sprite& texture);

private:
    void Hide();
    void Load(const std::string& imageFile, const std::string& indexFile);

    std::string m_atlasImageKey;
    std::string m_atlasTxtKey;
    std::string m_imageName;
    /// Set while the image is hidden.
    std::optional<Color> m_originalColorForImage;
};

/// Gives the picture to the particle system on its node instead.
class TPParticleSystemEx : public TPImageEx {
protected:
    void AssignTexture(const Sprite& texture) override;
};

} // namespace Vektal
