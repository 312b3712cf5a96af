#pragma once

#include <stdexcept>
#include <string>

namespace Vektal {

/// What the task of an outside service fails with.
class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const std::string& message, int code = 0) : runtime_error(message), m_code(code) {}

    /// The service's own number for the failure; 0 when it gave none, or did not answer.
    int Code() const { return m_code; }

private:
    int m_code;
};

/// The service wants to be left alone for a while.
class RateLimitError : public ServiceError {
public:
    explicit RateLimitError(int retryAfterSeconds)
        : ServiceError("Too many requests"), m_retryAfterSeconds(retryAfterSeconds) {}

    int RetryAfterSeconds() const { return m_retryAfterSeconds; }

private:
    int m_retryAfterSeconds;
};

} // namespace Vektal
