/*
 * Turns picture files into RGBA bytes and back, and reworks those bytes on the CPU. `Decode` sends
 * PNG data to libpng and JPEG data to SDL_image, and both paths end in rows without gaps, which
 * the index arithmetic of the other methods relies on. The two encoders share one helper that
 * writes into memory, and `Save` chooses between them by the file's extension. `Cropped` and
 * `Halved` return new bitmaps, while `Premultiply` changes its own pixels.
 */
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
    // The memory stream cannot grow, so all its room is set aside first: 100 by 100 pixels are
    // 40,000 bytes and get 84,096.
    std::string bytes(bitmap.pixels.size() * 2 + headerRoom, '\0');
    // SDL wants writable pixels and the bitmap is const, hence a copy. The surface only borrows
    // it, so it must be declared before the surface and outlive it.
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 0,
                                                             bitmap.width * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || save(surface.get(), stream.get()) != 0) {
        throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
    }
    // The saver stops just past its last byte, so the stream's position is the encoded length and
    // the rest is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

/// libpng straight into the pixels, which saves the image library's surface, its conversion of pictures without alpha
/// and a copy: a good share of the time that an atlas page takes to load.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{};
    // libpng refuses an image without its version, and expects the other members to start at zero.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    // Checked before the pixels are allocated, so a huge size in the header costs no memory.
    // Leaving here skips `png_image_finish_read`, which would have released libpng's state, so it
    // is freed by hand.
    if (image.width > MaxSide || image.height > MaxSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Makes libpng convert grey, palette and alpha-less pictures to four channels.
    // `PNG_IMAGE_SIZE` depends on the format, so this must come before the resize.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for rows without gaps. libpng frees its own state here, on failure
    // too.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The length is tested first because `png_sig_cmp` reads all eight bytes.
    if (bytes.size() >= PngSignatureBytes &&
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, PngSignatureBytes) == 0) {
        return DecodePng(bytes);
    }
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The test puts the stream back where it was, so the load below still starts at the first
    // byte.
    if (!stream || IMG_isJPG(stream.get()) == 0) {
        return std::nullopt;
    }
    // The 0 leaves the closing to `stream`, which would otherwise close it a second time.
    Surface surface(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    if (!surface || surface->w > MaxSide || surface->h > MaxSide) {
        return std::nullopt;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted surface is made before `reset` frees the old one. If the conversion fails,
        // `surface` becomes null, which the next test catches.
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
    // The 0 keeps the saver from closing the stream, since `Encode` still asks for its position
    // and closes it itself.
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

// The part is cut to what the picture has: in a width of 100, a `left` of 90 with a `newWidth` of
// 20 gives 10 columns. A negative `left` becomes 0 without narrowing the part. If nothing remains,
// the result has no pixels.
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

Bitmap Bitmap::Halved() const {
    // Each new pixel samples the old ones bilinearly at its centre, with weights in 256ths.
    struct Tap {
        // The two neighbouring old pixels on one axis; `weight` is the share of the second, from 0
        // to 256.
        int first;
        int second;
        int weight;
    };
    constexpr int One = 256;
    const auto taps = [](int from, int to) {
        std::vector<Tap> result(to);
        for (int i = 0; i < to; ++i) {
            // The new pixel's centre in old pixel indices. From 5 to 2, the first lands at 0.5 *
            // 2.5 - 0.5 = 0.75, which is pixels 0 and 1 with weight 192. The clamps keep a side of
            // one pixel on index 0.
            const double place = std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
            const int first = static_cast<int>(place);
            result[i] = {first, std::min(first + 1, from - 1), static_cast<int>(std::lround((place - first) * One))};
        }
        return result;
    };
    Bitmap half{std::max(1, width / 2), std::max(1, height / 2), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * Channels);
    const std::vector<Tap> columns = taps(width, half.width);
    const std::vector<Tap> rows = taps(height, half.height);
    std::uint8_t* out = half.pixels.data();
    for (const Tap& row : rows) {
        const std::uint8_t* above = &pixels[static_cast<std::size_t>(row.first) * width * Channels];
        const std::uint8_t* below = &pixels[static_cast<std::size_t>(row.second) * width * Channels];
        for (const Tap& column : columns) {
            const std::size_t left = static_cast<std::size_t>(column.first) * Channels;
            const std::size_t right = static_cast<std::size_t>(column.second) * Channels;
            for (std::size_t channel = 0; channel < Channels; ++channel) {
                const int top = above[left + channel] * (One - column.weight) + above[right + channel] * column.weight;
                const int bottom =
                    below[left + channel] * (One - column.weight) + below[right + channel] * column.weight;
                // Both passes together scale by 65,536, so the sum is at most 255 * 65,536 and
                // fits an int. Dividing once at the end, with half added, rounds to the nearest
                // value.
                const int sum = top * (One - row.weight) + bottom * row.weight;
                *out++ = static_cast<std::uint8_t>((sum + One * One / 2) / (One * One));
            }
        }
    }
    return half;
}

void Bitmap::Premultiply() {
    // Most pictures that cover the screen have no alpha, and nothing to do.
    bool opaque = true;
    for (std::size_t alpha = Channels - 1; alpha < pixels.size() && opaque; alpha += Channels) {
        opaque = pixels[alpha] == std::numeric_limits<std::uint8_t>::max();
    }
    if (opaque) {
        return;
    }
    // SDL does this for one format only, but all that matters is that alpha is the last byte in both.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const int pitch = width * Channels;
    // In memory this format is blue, green, red, alpha. Red and blue trade names, but both are
    // multiplied alike, in place.
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                         pixels.data(), pitch);
}

Color Bitmap::At(int x, int y) const {
    // `x` must stay below the width: only an index outside the whole vector throws, and an `x`
    // equal to the width reads from the next row.
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * Channels;
    const auto channel = [&](std::size_t index) { return static_cast<float>(pixels.at(first + index)) / ChannelMax; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace Vektal
