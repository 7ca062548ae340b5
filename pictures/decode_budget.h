// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace velturine
{

/// The memory that the pictures decoding at the same time may take between
/// them. A decode takes its share before it reads any pixel and gives it back
/// when it ends; one that does not fit waits until enough is given back, in
/// the order they asked, so that several decodes at once never hold more than
/// one alone may. A decode alone may take the whole budget, and more: the
/// bounds of a single decode are PictureDecoder's to keep.
class DecodeBudget
{
  public:
    /// A decode's share of the budget, given back when it goes.
    class Share
    {
      public:
        Share(Share &&other) noexcept;
        Share &operator=(Share &&other) noexcept;
        Share(const Share &) = delete;
        Share &operator=(const Share &) = delete;
        ~Share();

      private:
        friend class DecodeBudget;
        Share(DecodeBudget &budget, qint64 bytes) : m_budget(&budget), m_bytes(bytes) {}
        DecodeBudget *m_budget;
        qint64 m_bytes;
    };

    /// A budget of `bytes`.
    explicit DecodeBudget(qint64 bytes) : m_bytes(bytes) {}
    DecodeBudget(const DecodeBudget &) = delete;
    DecodeBudget &operator=(const DecodeBudget &) = delete;

    /// The budget every picture decode of the program shares.
    static DecodeBudget &shared();

    /// Waits until `bytes` fit beside the shares taken (or none is taken)
    /// and every decode that asked earlier has its share, then takes it;
    /// nothing when `cancel` is set meanwhile.
    std::optional<Share> take(qint64 bytes, const std::atomic<bool> *cancel = nullptr);

    /// The bytes the shares taken hold between them.
    qint64 inUse() const;
    /// The decodes waiting for their share.
    int waiting() const;

  private:
    void giveBack(qint64 bytes);

    const qint64 m_bytes;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_used = 0;
    // The tickets of the decodes waiting, first come first.
    std::deque<std::uint64_t> m_queue;
    std::uint64_t m_nextTicket = 0;
};

} // namespace velturine
