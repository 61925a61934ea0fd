#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

/// Carries values from one thread to another, in order. Every reader hears of every send, but only
/// one of them receives the value.
template <typename Message>
class MessageChannel {
public:
    void send(Message message)
    {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(std::move(message));
        ++m_sent;
        m_arrived.notify_all();
    }

    bool messageAvailable() const
    {
        const std::lock_guard lock(m_mutex);
        return !m_messages.empty();
    }

    /// The oldest message, or nothing when none is waiting.
    std::optional<Message> receive()
    {
        const std::lock_guard lock(m_mutex);
        if (m_messages.empty())
            return std::nullopt;
        std::optional<Message> message = std::move(m_messages.front());
        m_messages.pop_front();
        return message;
    }

    /// Waits for the next send that a reader has not heard of, counting them in `heard`, which
    /// starts at 0. Another reader may have received its message by then. False once `stop` is
    /// requested.
    bool waitForMessage(std::uint64_t& heard, const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, stop, [&] { return m_sent > heard; });
        if (stop.stop_requested())
            return false;
        ++heard;
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    std::deque<Message> m_messages;
    std::uint64_t m_sent = 0;
};
