#pragma once

#include "engine/Render/Bitmap.h"

#include <span>

namespace Vektal {

class Camera;
class Node;
class Sprite;

/// Of a frame drawn: the draw calls and triangles that it is made of, and the share of the screen that it drew anew.
/// Where the frame before drew the same into a part of the screen, that part is kept as it was, and only the calls
/// that touch the rest are made.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    float redrawn = 1;
    /// Atlas pages that the frame waited for, to be decoded or to go up whole, before it could draw.
    int pagesWaitedFor = 0;
};

/// Of the last frame drawn, how many times over its draw calls fill the screen, and how much of that is of pictures and
/// glyphs, as the other is plain colour.
struct FrameFill {
    double screens = 0;
    double textured = 0;
};

/// Draws the scenes as they stand. Without a window, the first call makes a GL context that needs no display; it throws
/// `GraphicsError` if there is no GL at all.
namespace Rendering {

/// Into the window's back buffer, bars included.
FrameStats DrawToWindow();
/// Into a buffer of the screen's size, and waits until it is done.
FrameStats DrawOffscreen();
/// The same, anew only where the frame differs from the one before as ever, but a frame that the game does not see:
/// `IsDrawing` does not count it, and it asks for no page ahead. For checking how frames are drawn without changing
/// how the game runs.
FrameStats DrawAside();
/// The screen, or only what one camera shows. `Capture().Save("shot.png")` is a screenshot. It is always whole.
[[nodiscard]] Bitmap Capture(const Camera* only = nullptr);
/// What the frames drawn off the screen have left in its buffer, drawn anew where they changed and kept elsewhere:
/// the same as `Capture` would draw, within a step of a channel. For comparing the two.
[[nodiscard]] Bitmap Drawn();
/// The last frame drawn off the screen drawn again, all of it, with the pictures as they are on the GPU: it takes no
/// page further, as one that is there without its full-size level, nor asks for any ahead, so that it shows what that
/// frame, drawn anew only where it changed, should have left, and the frames after it go on as if it had not been
/// drawn. For holding `Drawn` to it.
[[nodiscard]] Bitmap DrawnAgainWhole();

/// Builds ahead, after a frame has been drawn, what the GL makes the first time a frame draws with each shader setup
/// (a program and a way of sampling its pictures), which costs a software renderer 5 to 12 ms a setup: so that no frame
/// in sight pays for it. For the moment after the first frame, while the boot screen stays up. Does nothing before a
/// frame has been drawn, and nothing once every setup of that frame's target has been.
void PrepareSetups();
/// How many times a frame drew with a setup that its target had not drawn with, and so built it as it drew.
[[nodiscard]] int SetupsBuiltInFrames();

/// Counted when asked, from what the last frame drew, within what it drew anew.
[[nodiscard]] FrameFill LastFill();

/// Whether a frame leaves out what an opaque rectangle drawn later hides, and samples a picture from one level where
/// the GPU would choose that one for every pixel of a draw call, which it does unless told otherwise. The picture is
/// the same either way.
void SetHidingUnseen(bool hiding);

/// Whether a frame draws anew only where it differs from the one before, keeping the rest of the screen as that one
/// left it, which it does unless told otherwise. Off, every frame draws all of the screen, as for measuring what that
/// costs.
void SetKeepingUnchanged(bool keeping);

/// Whether frames are being drawn: one was in this engine frame or the one before. Without a window they may not be.
[[nodiscard]] bool IsDrawing();

/// What patient frames do with what the cover hides: leave it out, as a black screen over a scene whose new parts
/// bring their own pages, or draw it, so that the pages of all that comes into sight as the cover goes come up too,
/// as behind a scene change's cover.
enum class Beneath { LeftOut, Drawn };
/// While patient, frames wait for no atlas page: those missing load in the background, and what would be drawn with
/// them is left out meanwhile. For the frames in which something covers the whole screen.
void SetPatient(bool patient, Beneath beneath = Beneath::LeftOut);
[[nodiscard]] bool IsPatient();
/// Has the frames from now on load the atlas pages that the renderers below `node` show, shown or hidden, in the
/// background, a few rows a frame, so that the frame that first shows them need not wait for them. Returns how many of
/// them are not on the GPU yet; none unless frames are being drawn, since then there is nothing to load ahead of. Those
/// that are there already are not idle in this frame, so that one that is asked for each frame is kept.
std::size_t Prefetch(const Node& node);
/// The same for the atlas pages of those sprites, as for what a scroll is about to bring into sight.
std::size_t Prefetch(std::span<const Sprite> sprites);
/// Begins to decode, on other threads, the atlas pages that the renderers below `node` show, shown or hidden, so that
/// the first frame that draws them finds them decoded. It needs no window, nor a frame drawn: it is for the first
/// scene, read asleep, whose pictures then decode while the window opens and the services start.
void DecodeAhead(const Node& node);
/// Keeps the pages on the GPU from growing idle in the next frame drawn, as while a scroll moves.
void HoldPages();
/// Drops what `Prefetch` asked for the node and has not loaded yet, once it is no longer awaited.
void StopPrefetch(const Node& node);
void StopPrefetch(std::span<const Sprite> sprites);
/// The atlas pages that the last frame drawn wanted and did not have yet, while patient, and those asked for by
/// `Prefetch` that are not on the GPU yet.
[[nodiscard]] std::size_t PagesLoading();
/// Waits until what the frames have handed to other threads is done: the pages being decoded, ahead of the first frame
/// or for the frames since, and the room made ready for the next. What the next frames do with them then goes by frames
/// alone and not by how busy the machine is, as a test needs.
void AwaitLoading();
/// See `GpuTextures::HoldDecoding`.
void HoldDecoding(bool held);
/// The atlas pages that frames wanted or that `Prefetch` asked for whose decoding, on other threads, has not finished
/// yet; none unless frames are being drawn.
[[nodiscard]] std::size_t PagesDecoding();

} // namespace Rendering
} // namespace Vektal
