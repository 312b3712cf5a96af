#include "platform/StandIns/StandInAnswers.h"

namespace Vektal {

bool StandInAnswers::SetAnswer(const std::string& answer) {
    if (answer != "ok" && answer != "fail" && answer != "cancel" && answer != "silent") {
        return false;
    }
    m_answer = answer;
    return true;
}

void StandInAnswers::Reply(std::function<void(const std::string& answer)> reply) {
    if (m_answer == "silent") {
        return;
    }
    Later([answer = m_answer, reply = std::move(reply)] { reply(answer); });
}

void StandInAnswers::DeliverPending() {
    // An answer may ask for another; that one waits for the next delivery.
    for (auto due = std::exchange(m_pending, {}); !due.empty(); due.pop_front()) {
        due.front()();
    }
}

} // namespace Vektal
