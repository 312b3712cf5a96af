/*
 * Turns the listed rows into a map keyed by bare file name, logging and skipping unusable rows so
 * that one of them does not cost the rest.
 */
#include "services/Downloads/TocResponse.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Strings.h"

namespace Vektal {

Manifest TocResponse::ToManifest() const {
    Manifest manifest;
    for (const TocElement& row : TOC) {
        // The slash needs its own test: "a/b" stays inside a folder and is still no bare name.
        if (Strings::Contains(row.CDNURL, "/") || !Files::Inside({}, row.CDNURL)) {
            Log::Warning("The table of contents lists \"{}\", which is no file name", row.CDNURL);
        } else if (manifest.contains(row.CDNURL)) {
            Log::Warning("The table of contents lists \"{}\" twice", row.CDNURL);
        } else {
            manifest[row.CDNURL] = row;
        }
    }
    return manifest;
}

} // namespace Vektal
