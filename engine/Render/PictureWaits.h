#pragma once

#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class Node;

/// Lets frames be drawn until none of them lacks a picture that it wants (`Rendering::PagesLoading`), or for at most
/// that many. Where no frames are drawn there is nothing to wait for, and it ends at once.
Routine AwaitPictures(int mostFrames);
/// The same for the pictures of what is below `node`, shown or hidden, which is then first shown without waiting for
/// a page; pages that others bring in ahead are not waited for. It ends at once if they are all on the GPU.
Routine AwaitPicturesOf(Ref<const Node> node, int mostFrames);

} // namespace Vektal
