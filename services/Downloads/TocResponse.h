#pragma once

#include "engine/Core/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vektal {

/// One content file, as the table of contents lists it.
struct TocElement {
    template <class Visit>
    void Members(Visit& visit) {
        visit("fileName", fileName);
        visit("lastModifiedOn", lastModifiedOn);
        visit("VersionedCDNURL", VersionedCDNURL);
    }

    /// Despite its name, the bare file name: what features ask for, and what the cached copy is called.
    std::string CDNURL;
    /// The object's path in cloud storage. On the wire it is the bare name.
    std::string fileName;
    /// The file's version, in seconds since 1970.
    int64_t lastModifiedOn = 0;
    std::string VersionedCDNURL;
};

/// The listed files by their bare names.
using Manifest = OrderedMap<std::string, TocElement>;

/// The content network's table of contents.
struct TocResponse {
    /// Leaves out a name's second row, and every name that is not a bare file name: those become paths on the device.
    [[nodiscard]] Manifest ToManifest() const;

    std::vector<TocElement> TOC;
};

} // namespace Vektal
