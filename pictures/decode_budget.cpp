// SPDX-License-Identifier: GPL-3.0-or-later
#include "decode_budget.h"

#include "picture_decoder.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace velturine
{

namespace
{

// How often a decode waiting for its share looks whether it was cancelled.
constexpr std::chrono::milliseconds kCancelLook(20);

} // namespace

DecodeBudget::Share::Share(Share &&other) noexcept
    : m_budget(other.m_budget), m_bytes(other.m_bytes)
{
    other.m_budget = nullptr;
}

DecodeBudget::Share &DecodeBudget::Share::operator=(Share &&other) noexcept
{
    if (this != &other) {
        if (m_budget)
            m_budget->giveBack(m_bytes);
        m_budget = std::exchange(other.m_budget, nullptr);
        m_bytes = other.m_bytes;
    }
    return *this;
}

DecodeBudget::Share::~Share()
{
    if (m_budget)
        m_budget->giveBack(m_bytes);
}

DecodeBudget &DecodeBudget::shared()
{
    // Never destroyed: a decode on a thread still running as the program
    // ends gives its share back to it.
    static auto *budget = new DecodeBudget(PictureDecoder::kMaxDecodedBytes);
    return *budget;
}

std::optional<DecodeBudget::Share> DecodeBudget::take(qint64 bytes, const std::atomic<bool> *cancel)
{
    bytes = std::max<qint64>(bytes, 0);
    std::unique_lock lock(m_mutex);
    const std::uint64_t ticket = m_nextTicket++;
    m_queue.push_back(ticket);
    const auto admitted = [&] {
        return m_queue.front() == ticket && (m_used == 0 || m_used + bytes <= m_bytes);
    };
    const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    while (!admitted()) {
        if (cancelled()) {
            m_queue.erase(std::find(m_queue.begin(), m_queue.end(), ticket));
            // The next in line may fit now.
            m_changed.notify_all();
            return std::nullopt;
        }
        m_changed.wait_for(lock, kCancelLook);
    }
    m_queue.pop_front();
    m_used += bytes;
    // The next in line may fit beside this one.
    m_changed.notify_all();
    return Share(*this, bytes);
}

void DecodeBudget::giveBack(qint64 bytes)
{
    std::lock_guard lock(m_mutex);
    m_used -= bytes;
    m_changed.notify_all();
}

qint64 DecodeBudget::inUse() const
{
    std::lock_guard lock(m_mutex);
    return m_used;
}

int DecodeBudget::waiting() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_queue.size());
}

} // namespace velturine
