#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Vektal {

/// How a stand-in's sign-in answers, and the answers waiting to come. The answer is chosen with `SetAnswer`: `ok`,
/// `fail`, `cancel` or `silent` (never answers). Every answer comes at the next `DeliverPending`, as a real service
/// answers on a later frame.
class StandInAnswers {
public:
    /// False for an unknown answer.
    bool SetAnswer(const std::string& answer);
    /// `reply` runs at the next delivery with the answer chosen now; nothing comes while it is `silent`.
    void Reply(std::function<void(const std::string& answer)> reply);
    /// `call` runs at the next delivery, whatever the answer.
    void Later(std::function<void()> call) { m_pending.push_back(std::move(call)); }
    void DeliverPending();

private:
    std::string m_answer = "ok";
    std::deque<std::function<void()>> m_pending;
};

} // namespace Vektal
