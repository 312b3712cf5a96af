#pragma once

#include "engine/Util/DateTime.h"

namespace Vektal {

/// A record of hearts, as the heart timer reads and writes it. Setting a value saves nothing and tells nobody.
class IHeart {
public:
    virtual ~IHeart() = default;

    /// Those that time refills, up to the limit.
    [[nodiscard]] virtual int Hearts() const = 0;
    virtual void SetHearts(int hearts) = 0;
    /// Those held above the limit. They are spent first.
    [[nodiscard]] virtual int ExtraHearts() const = 0;
    virtual void SetExtraHearts(int hearts) = 0;
    /// The moment from which the next heart is counted.
    [[nodiscard]] virtual DateTimeOffset GetHeartReplenishStartTime() const = 0;
    virtual void SetHeartReplenishStartTime(DateTimeOffset time) = 0;
    /// In the past when no unlimited period runs.
    [[nodiscard]] virtual DateTimeOffset GetUnlimitedHeartsEndTime() const = 0;
    virtual void SetUnlimitedHeartsEndTime(DateTimeOffset time) = 0;
};

} // namespace Vektal
