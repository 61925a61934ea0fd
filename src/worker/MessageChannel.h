#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

/// Carries values from one thread to another, in order.
template <typename Message>
class MessageChannel {
public:
    void send(Message message)
    {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(std::move(message));
        m_arrived.notify_one();
    }

    bool messageAvailable() const
    {
        const std::lock_guard lock(m_mutex);
        return !m_messages.empty();
    }

    /// Waits for the oldest message. Nothing once `stop` is requested.
    std::optional<Message> receive(const std::stop_token& stop = {})
    {
        std::unique_lock lock(m_mutex);
        m_arrived.wait(lock, stop, [this] { return !m_messages.empty(); });
        if (stop.stop_requested())
            return std::nullopt;
        std::optional<Message> message = std::move(m_messages.front());
        m_messages.pop_front();
        return message;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    std::deque<Message> m_messages;
};
