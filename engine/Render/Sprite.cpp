/*
 * Finds pictures by id in a text table, and makes others from image bytes, bitmaps or parts of
 * existing ones. A lookup parses the table line once and keeps the resulting handle; the pictures
 * of one atlas page share one texture, which names its file but loads nothing yet. All the handles
 * point to immutable info, so copying one shares it, and a part cut from a sprite keeps the same
 * texture with narrower coordinates.
 */
#include "engine/Render/Sprite.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"
#include "engine/Render/AtlasLine.h"
#include "engine/Render/Texture.h"

namespace Vektal {

// What an empty handle answers with: size zero and no texture, so the getters need no null check.
const Sprite::Info Sprite::NoInfo;

/// The table that the art build writes beside the atlases. A line is parsed when its sprite is first asked for.
struct Sprite::Catalog {
    Catalog() : table(Resources::ReadText("Atlases/sprites.tsv").value_or("")) {
        for (std::string_view rest = table; !rest.empty();) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // The last line may lack a newline: with 3 characters left and a line of 3, removing 4
            // would overrun, so the smaller number is taken.
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            // Key and line are views into `table`, which must stay unchanged as long as the
            // entries do. If an id occurs twice, the later line wins.
            entries[line.substr(0, line.find('\t'))].line = line;
        }
    }

    Sprite Find(std::string_view id) {
        const auto found = entries.find(id);
        if (found == entries.end()) {
            return {};
        }
        // Handles are equal only if they share their info, so keeping the parsed sprite also makes
        // two lookups of one id compare equal.
        if (!found->second.sprite) {
            found->second.sprite = Parse(found->second.line);
        }
        return found->second.sprite;
    }

    Sprite Parse(std::string_view line) {
        const AtlasLine read = AtlasLine::Parse(line);
        // Sprite coordinates run up and texture coordinates run down, hence the negative span. A
        // region from (0.25, 0.5) to (0.5, 0.75) gives origin (0.25, 0.75) and span (0.25, -0.25),
        // so the sprite's top left (0, 1) lands on (0.25, 0.5).
        return Sprite(Info{.id = read.id,
                           .texture = PageTexture(read),
                           .uvOrigin = {read.region.min.x, read.region.max.y},
                           .uvSpan = read.region.Size() * Vec2(1, -1),
                           .size = read.size,
                           .pivot = read.pivot,
                           .border = read.border});
    }

    std::shared_ptr<Texture>& PageTexture(const AtlasLine& read) {
        std::shared_ptr<Texture>& texture = pages[read.page];
        // The first picture asked for on a page settles `repeats` and `still` for the whole page.
        if (!texture) {
            texture = std::make_shared<Texture>();
            texture->resource = fmt::format("Atlases/{}.png", read.page);
            texture->repeats = read.tile;
            texture->still = read.still;
        }
        return texture;
    }

    Sprite Page(std::string_view name) {
        for (const auto& [id, entry] : entries) {
            const std::size_t tab = entry.line.find('\t');
            if (entry.line.substr(tab + 1, entry.line.find('\t', tab + 1) - tab - 1) == name) {
                const AtlasLine read = AtlasLine::Parse(entry.line);
                // The page's size follows from any picture on it: one 64 wide that covers a
                // quarter of the width means a page 256 wide.
                return Sprite(
                    Info{.id = read.page, .texture = PageTexture(read), .size = read.size / read.region.Size()});
            }
        }
        return {};
    }

    struct Entry {
        std::string_view line;
        Sprite sprite;
    };

    std::string table;
    std::unordered_map<std::string_view, Entry> entries;
    std::map<std::string, std::shared_ptr<Texture>> pages;
};

Sprite::Catalog& Sprite::TheCatalog() {
    static PerRun<Catalog> catalog;
    return *catalog;
}

Sprite Sprite::Find(std::string_view id) {
    return TheCatalog().Find(id);
}

Sprite Sprite::Page(std::string_view name) {
    return TheCatalog().Page(name);
}

Sprite Sprite::Get(std::string_view id) {
    Sprite sprite = Find(id);
    if (!sprite) {
        Log::Error("There is no sprite \"{}\"", id);
    }
    return sprite;
}

Sprite Sprite::FromImage(std::string_view bytes, std::string id, Vec2 pivot) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap), std::move(id), pivot) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string id, Vec2 pivot) {
    // Read before the bitmap is moved away.
    const Vec2 size(bitmap.width, bitmap.height);
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(bitmap);
    return Sprite(Info{.id = std::move(id), .texture = std::move(texture), .size = size, .pivot = pivot});
}

Sprite Sprite::Region(Vec2 topLeft, Vec2 size, std::string id, Vec2 pivot) const {
    if (!m_info) {
        return {};
    }
    // From y down to y up: in a sprite 100 high, a part 20 high that starts 10 below the top has
    // its bottom at 70.
    const Vec2 bottomLeft(topLeft.x, Size().y - topLeft.y - size.y);
    return Sprite(Info{.id = std::move(id),
                       .texture = m_info->texture,
                       .uvOrigin = TexturePoint(bottomLeft / Size()),
                       .uvSpan = m_info->uvSpan * size / Size(),
                       .size = size,
                       .pivot = pivot});
}

Bitmap Sprite::ToBitmap() const {
    if (!m_info) {
        return {};
    }
    const Bitmap page = m_info->texture->Load();
    const Vec2 pageSize(page.width, page.height);
    // The page's real pixel size is used, which may differ from the reference size. The crop
    // starts at the sprite's top left; rounding removes the error of the fractions, and the span's
    // negative height needs `abs`.
    const glm::ivec2 corner = glm::round(TexturePoint({0, 1}) * pageSize);
    const glm::ivec2 size = glm::round(glm::abs(m_info->uvSpan) * pageSize);
    return page.Cropped(corner.x, corner.y, size.x, size.y);
}

void ReadValue(const Data& data, Sprite& value, const LoadContext& /*context*/) {
    value = data.Text().empty() ? Sprite() : Sprite::Find(data.Text());
    if (!value && !data.Text().empty()) {
        data.Fail(fmt::format("there is no sprite \"{}\"", data.Text()));
    }
}

} // namespace Vektal
