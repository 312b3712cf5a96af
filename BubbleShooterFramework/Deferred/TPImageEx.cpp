/*
 * Finds a named picture in a downloaded atlas and gives it to the image or particle system on the
 * node. Init translates event keys into file names and DownloadImage uses the keys as they are;
 * both end in Load, which hides the image, fills the shared atlas cache if needed and passes the
 * match to the virtual AssignTexture. The saved colour tells whether the image is hidden at the
 * moment.
 */
#include "BubbleShooterFramework/Deferred/TPImageEx.h"

#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/AtlasLine.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"

namespace Vektal {
namespace {

using Atlas = std::unordered_map<std::string, Sprite>;

/// By the name of the image file.
PerRun<std::unordered_map<std::string, Atlas>> atlases;

// No download manager, an unknown file and a failed read all give the same empty result.
std::optional<std::string> ReadDownloaded(const std::string& fileName) {
    const auto* downloads = Scenes::FindComponent<IDownloadManager>();
    const auto path = downloads != nullptr ? downloads->GetDownloadedFilePath(fileName) : std::nullopt;
    return path ? Files::Read(*path) : std::nullopt;
}

std::optional<Atlas> ReadAtlas(const std::string& imageFile, const std::string& indexFile) {
    const std::optional<std::string> index = ReadDownloaded(indexFile);
    const Sprite page = Sprite::FromImage(ReadDownloaded(imageFile).value_or(""), imageFile);
    if (!index || !page) {
        return std::nullopt;
    }
    Atlas atlas;
    try {
        for (const std::string& text : Strings::Split(*index, '\n')) {
            if (!text.empty()) {
                const AtlasLine line = AtlasLine::Parse(text);
                // Regions are fractions of the page: a left edge of 0.25 on a page 1024 wide
                // becomes 256. If an id occurs twice, the later line wins.
                atlas[line.id] = page.Region(line.region.min * page.Size(), line.region.Size() * page.Size(), line.id);
            }
        }
    } catch (const DataError&) {
        // One malformed line discards the whole atlas. Nothing is cached then, so the next Load
        // reads the files again.
        return std::nullopt;
    }
    return atlas;
}

} // namespace

void TPImageEx::Describe(Fields<TPImageEx>& fields) {
    fields.Add("m_atlasImageKey", &TPImageEx::m_atlasImageKey);
    fields.Add("m_atlasTxtKey", &TPImageEx::m_atlasTxtKey);
    fields.Add("m_imageName", &TPImageEx::m_imageName);
}

// Stores the names without loading; Init or DownloadImage has to follow for the picture to change.
void TPImageEx::SetData(std::string atlasImageKey, std::string atlasKey, std::string imageName) {
    m_atlasImageKey = std::move(atlasImageKey);
    m_atlasTxtKey = std::move(atlasKey);
    m_imageName = std::move(imageName);
}

void TPImageEx::Init() {
    Hide();
    // Calling an empty std::function would throw, so the image just stays hidden while no lookup
    // is set.
    if (m_atlasImageKey.empty() || !EventFileOf) {
        return;
    }
    const std::string image = EventFileOf(m_atlasImageKey);
    if (!image.empty()) {
        Load(image, EventFileOf(m_atlasTxtKey));
    }
}

void TPImageEx::Hide() {
    // Init hides and then Load hides again. Without the test for a saved colour, the second call
    // would save the transparent one as the original.
    if (auto* image = GetComponent<Image>(); image != nullptr && !m_originalColorForImage) {
        m_originalColorForImage = image->GetColor();
        image->SetColor({0, 0, 0, 0});
    }
}

void TPImageEx::ShowOwnPicture() {
    if (auto* image = GetComponent<Image>()) {
        // Taking the colour out of the field marks the image as shown, so that a later Hide can
        // save it afresh.
        Color colour = std::exchange(m_originalColorForImage, std::nullopt).value_or(image->GetColor());
        colour.a = 1;
        image->SetColor(colour);
    }
}

void TPImageEx::Load(const std::string& imageFile, const std::string& indexFile) {
    Hide();
    if (imageFile.empty()) {
        return;
    }
    // The image file alone is the cache key. Once its atlas is in, the index file is no longer
    // looked at and may even be empty.
    if (!atlases->contains(imageFile)) {
        if (indexFile.empty()) {
            Log::Error("Atlas image key or text key is null/empty");
            return;
        }
        std::optional<Atlas> read = ReadAtlas(imageFile, indexFile);
        if (!read) {
            return;
        }
        atlases->emplace(imageFile, std::move(*read));
    }
    const Atlas& atlas = atlases->at(imageFile);
    if (const auto picture = atlas.find(m_imageName); picture != atlas.end()) {
        AssignTexture(picture->second);
    } else {
        Log::Warning("null tpAtlasTexture. Image name not found {}", m_imageName);
    }
}

void TPImageEx::AssignTexture(const Sprite& texture) {
    if (auto* image = GetComponent<Image>()) {
        image->SetSprite(texture);
        // The saved colour returns with its own alpha, unlike in ShowOwnPicture, which forces it
        // to 1.
        image->SetColor(std::exchange(m_originalColorForImage, std::nullopt).value_or(Color()));
    }
}

void TPParticleSystemEx::AssignTexture(const Sprite& texture) {
    if (auto* particles = GetComponent<ParticleSystem>()) {
        particles->SetSprites({texture});
    }
}

} // namespace Vektal
