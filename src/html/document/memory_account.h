#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace tovrik::html {

// What all documents and pictures of one process may hold together. Whoever takes memory from it
// gives the same amount back when that memory is freed, so that it always counts what is held now.
class MemoryAccount {
public:
    virtual ~MemoryAccount() = default;

    // Takes the bytes, or nothing and false when they would pass the bound.
    virtual bool Take(std::int64_t bytes) = 0;
    // For memory that is held already, bound or not, such as that of widgets waiting to be freed:
    // the next takes find that much less.
    virtual void Hold(std::int64_t bytes) = 0;
    virtual void GiveBack(std::int64_t bytes) = 0;
};

using MemoryAccountPtr = std::shared_ptr<MemoryAccount>;

// A share of an account, given back whole when it goes. Without an account every take succeeds.
class MemoryCharge {
public:
    explicit MemoryCharge(MemoryAccountPtr account = nullptr) : Account(std::move(account)) {}
    ~MemoryCharge() { GiveBackAll(); }

    MemoryCharge(MemoryCharge&& other) noexcept
        : Account(std::move(other.Account)), Bytes(std::exchange(other.Bytes, 0)) {}
    MemoryCharge& operator=(MemoryCharge&& other) noexcept {
        if (this != &other) {
            GiveBackAll();
            Account = std::move(other.Account);
            Bytes = std::exchange(other.Bytes, 0);
        }
        return *this;
    }

    bool Take(std::int64_t bytes) {
        if (Account != nullptr && !Account->Take(bytes)) {
            return false;
        }
        Bytes += bytes;
        return true;
    }

    void Hold(std::int64_t bytes) {
        if (Account != nullptr) {
            Account->Hold(bytes);
        }
        Bytes += bytes;
    }

    // Of what it holds.
    void GiveBack(std::int64_t bytes) {
        if (Account != nullptr) {
            Account->GiveBack(bytes);
        }
        Bytes -= bytes;
    }

    void GiveBackAll() {
        if (Account != nullptr && Bytes != 0) {
            Account->GiveBack(Bytes);
        }
        Bytes = 0;
    }

    std::int64_t Held() const { return Bytes; }

private:
    MemoryAccountPtr Account;
    std::int64_t Bytes = 0;
};

}  // namespace tovrik::html
