#pragma once

#include "engine/Core/Math.h"

#include <memory>
#include <string>

namespace Vektal {

class Data;
struct Bitmap;
struct LoadContext;
struct Texture;

/// A handle to a picture, cheap to copy and compare; no pixels are loaded until it is drawn. An empty one draws as
/// plain colour. As a field it is written as its id ("Icons/Coin"), which must exist.
class Sprite {
public:
    Sprite() = default;
    /// Empty if there is no such picture.
    [[nodiscard]] static Sprite Find(std::string_view id);
    /// The same, but a missing picture is logged as an error.
    [[nodiscard]] static Sprite Get(std::string_view id);
    /// The whole of a page of the built atlases, by the name that their index gives it; empty if no picture lies on
    /// it. It shares its pixels with the pictures on it.
    [[nodiscard]] static Sprite Page(std::string_view name);
    /// From the bytes of a PNG or JPEG file; empty if they are neither. Its pixels go with its last handle.
    [[nodiscard]] static Sprite FromImage(std::string_view bytes, std::string id = {}, Vec2 pivot = Vec2(0.5f));
    [[nodiscard]] static Sprite FromBitmap(Bitmap bitmap, std::string id = {}, Vec2 pivot = Vec2(0.5f));
    /// A part of this one, in its pixels from the top left.
    [[nodiscard]] Sprite Region(Vec2 topLeft, Vec2 size, std::string id = {}, Vec2 pivot = Vec2(0.5f)) const;

    explicit operator bool() const { return m_info != nullptr; }
    bool operator==(const Sprite&) const = default;

    [[nodiscard]] const std::string& Id() const { return GetInfo().id; }
    /// In reference pixels; zero when empty.
    [[nodiscard]] Vec2 Size() const { return GetInfo().size; }
    /// In fractions of its size, from the bottom left.
    [[nodiscard]] Vec2 Pivot() const { return GetInfo().pivot; }
    /// In reference pixels around the pivot.
    [[nodiscard]] Rect Bounds() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
    /// The nine-slice border in reference pixels: left, top, right, bottom.
    [[nodiscard]] Vec4 Border() const { return GetInfo().border; }
    [[nodiscard]] bool HasBorder() const { return Border() != Vec4(0); }

    /// Its pixels, read afresh.
    [[nodiscard]] Bitmap ToBitmap() const;
    [[nodiscard]] const Texture* GetTexture() const { return GetInfo().texture.get(); }
    /// From a point in fractions of the sprite, y up, to texture coordinates.
    [[nodiscard]] Vec2 TexturePoint(Vec2 point) const { return GetInfo().uvOrigin + point * GetInfo().uvSpan; }

private:
    struct Info {
        std::string id;
        std::shared_ptr<const Texture> texture;
        Vec2 uvOrigin{0, 1};
        Vec2 uvSpan{1, -1};
        Vec2 size{0};
        Vec2 pivot{0.5f};
        Vec4 border{0};
    };
    struct Catalog;
    static Catalog& TheCatalog();

    explicit Sprite(Info info) : m_info(std::make_shared<const Info>(std::move(info))) {}
    [[nodiscard]] const Info& GetInfo() const { return m_info ? *m_info : NoInfo; }

    static const Info NoInfo;
    std::shared_ptr<const Info> m_info;
};

void ReadValue(const Data& data, Sprite& value, const LoadContext& context);

} // namespace Vektal
