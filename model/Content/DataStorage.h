#pragma once

#include <string>
#include <vector>

namespace Vektal {

/// The listing of a cloud storage folder.
struct DataStorage {
    /// A sub-folder.
    struct Prefixes {
        template <class Visit>
        void Members(Visit& visit) {
            visit("prefix", prefix);
        }

        std::string prefix;
    };

    /// A file; its name includes its folder.
    struct Items {
        template <class Visit>
        void Members(Visit& visit) {
            visit("name", name);
            visit("bucket", bucket);
        }

        std::string name;
        std::string bucket;
    };

    template <class Visit>
    void Members(Visit& visit) {
        visit("prefixes", prefixes);
        visit("items", items);
    }

    std::vector<Prefixes> prefixes;
    std::vector<Items> items;
};

} // namespace Vektal
