#include "engine/Render/Bitmap.h"

#include "engine/Storage/Files.h"

#include <SDL_image.h>
#include <png.h>

namespace Vektal {
namespace {

constexpr int MaxSide = 8192;
constexpr std::size_t PngSignatureBytes = 8;
constexpr float ChannelMax = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Runs one of SDL_image's savers into memory.
std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    // No encoding is larger than the pixels by more than its headers.
    constexpr std::size_t headerRoom = 4096;
    std::string bytes(bitmap.pixels.size() * 2 + headerRoom, '\0');
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 0,
                                                             bitmap.width * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || save(surface.get(), stream.get()) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

/// libpng straight into the pixels, which saves the image library's surface, its conversion of pictures without alpha
/// and a copy: a good share of the time that an atlas page takes to load.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    if (image.width > MaxSide || image.height > MaxSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.size() >= PngSignatureBytes &&
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, PngSignatureBytes) == 0) {
        return DecodePng(bytes);
    }
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream || IMG_isJPG(stream.get()) == 0) {
        return std::nullopt;
    }
    Surface surface(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    if (!surface || surface->w > MaxSide || surface->h > MaxSide) {
        return std::nullopt;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return Bitmap{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->pitch) * surface->h}};
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [&](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

void Bitmap::Save(const std::filesystem::path& file) const {
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    if (!Files::Write(std::filesystem::absolute(file), jpeg ? EncodeJpeg() : EncodePng())) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

Bitmap Bitmap::Cropped(int left, int top, int newWidth, int newHeight) const {
    left = std::clamp(left, 0, width);
    top = std::clamp(top, 0, height);
    Bitmap part{std::clamp(newWidth, 0, width - left), std::clamp(newHeight, 0, height - top), {}};
    for (std::ptrdiff_t y = top; y < top + part.height; ++y) {
        const auto row = pixels.begin() + (y * width + left) * Channels;
        part.pixels.insert(part.pixels.end(), row, row + std::ptrdiff_t{part.width} * Channels);
    }
    return part;
}

Color Bitmap::At(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * Channels;
    const auto channel = [&](std::size_t index) { return static_cast<float>(pixels.at(first + index)) / ChannelMax; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace Vektal
