// A list of records with one current element, the way every world list works:
//  - Add links the new record right after the current element (first when there is none) and makes it
//    current.
//  - A walk is First() then Next() until it returns false; a walk that passed the last record leaves the
//    last record current, so an add after a complete walk appends.
//  - DeleteCurrent makes the previous record current (none at the head); the next Next() then visits the
//    deleted record's successor, so a walk that deletes goes on with the record that followed.
//  - Remember()/Select() bring a walk back to a record after a nested walk of the same list; KeepCurrent
//    does it for a scope.
// Records live in a deque of nodes, so references stay valid until their record is deleted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace rt {

template <class T>
class RecordList {
  public:
    // Names one record for Select(); it goes stale when the record is deleted.
    struct Handle {
        int32_t index = -1;
        uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
    };

    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;
    RecordList(RecordList&&) = default;
    RecordList& operator=(RecordList&&) = default;

    void Clear() {
        nodes_.clear();
        free_ = first_ = last_ = current_ = kNone;
        count_ = 0;
    }

    T& Add(T record) {
        int32_t n = Allocate(std::move(record));
        Node& node = nodes_[n];
        if (current_ == kNone) {
            node.prev = kNone;
            node.next = first_;
            if (first_ != kNone) nodes_[first_].prev = n;
            first_ = n;
            if (last_ == kNone) last_ = n;
        } else {
            Node& cur = nodes_[current_];
            node.prev = current_;
            node.next = cur.next;
            if (cur.next != kNone)
                nodes_[cur.next].prev = n;
            else
                last_ = n;
            cur.next = n;
        }
        current_ = n;
        ++count_;
        return node.value;
    }

    // Walk steps. Each returns whether a record is current afterwards (for Next/Previous: whether it moved).
    bool First() {
        current_ = first_;
        return current_ != kNone;
    }
    bool Last() {
        current_ = last_;
        return current_ != kNone;
    }
    bool Next() {
        int32_t n = current_ == kNone ? first_ : nodes_[current_].next;
        if (n == kNone) return false;  // the last record stays current
        current_ = n;
        return true;
    }
    bool Previous() {
        if (current_ == kNone) return false;
        current_ = nodes_[current_].prev;
        return current_ != kNone;
    }
    // Before the first record: the next Next() visits the first.
    void Rewind() { current_ = kNone; }

    bool HasCurrent() const { return current_ != kNone; }
    T& Current() { return nodes_[current_].value; }
    const T& Current() const { return nodes_[current_].value; }

    void DeleteCurrent() {
        if (current_ == kNone) return;
        int32_t n = current_;
        Node& node = nodes_[n];
        if (node.prev != kNone)
            nodes_[node.prev].next = node.next;
        else
            first_ = node.next;
        if (node.next != kNone)
            nodes_[node.next].prev = node.prev;
        else
            last_ = node.prev;
        current_ = node.prev;
        Release(n);
        --count_;
    }

    Handle Remember() const {
        if (current_ == kNone) return Handle{};
        return Handle{current_, nodes_[current_].generation};
    }
    // Makes the remembered record current again; a stale or empty handle leaves no current record.
    bool Select(Handle h) {
        if (h.index >= 0 && static_cast<size_t>(h.index) < nodes_.size() && nodes_[h.index].live &&
            nodes_[h.index].generation == h.generation) {
            current_ = h.index;
            return true;
        }
        current_ = kNone;
        return false;
    }
    bool IsLive(Handle h) const {
        return h.index >= 0 && static_cast<size_t>(h.index) < nodes_.size() && nodes_[h.index].live &&
               nodes_[h.index].generation == h.generation;
    }

    size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

    // Read-only passes that must not touch the current element (saving, tests). Game walks use First/Next.
    template <class F>
    void ForEachConst(F&& f) const {
        for (int32_t n = first_; n != kNone; n = nodes_[n].next) f(nodes_[n].value);
    }
    // Whether f holds for a record; the walk stops at the first that does.
    template <class F>
    bool AnyConst(F&& f) const {
        for (int32_t n = first_; n != kNone; n = nodes_[n].next)
            if (f(nodes_[n].value)) return true;
        return false;
    }

  private:
    static constexpr int32_t kNone = -1;
    struct Node {
        T value;
        int32_t prev = kNone;
        int32_t next = kNone;
        uint32_t generation = 0;
        bool live = false;
    };

    int32_t Allocate(T&& record) {
        if (free_ != kNone) {
            int32_t n = free_;
            free_ = nodes_[n].next;
            nodes_[n].value = std::move(record);
            nodes_[n].live = true;
            return n;
        }
        nodes_.push_back(Node{std::move(record), kNone, kNone, 0, true});
        return static_cast<int32_t>(nodes_.size() - 1);
    }
    void Release(int32_t n) {
        Node& node = nodes_[n];
        node.live = false;
        ++node.generation;
        node.value = T{};
        node.prev = kNone;
        node.next = free_;
        free_ = n;
    }

    std::deque<Node> nodes_;
    int32_t free_ = kNone;
    int32_t first_ = kNone;
    int32_t last_ = kNone;
    int32_t current_ = kNone;
    size_t count_ = 0;
};

// Restores the list's current element (or its absence) when the scope ends.
template <class T>
class KeepCurrent {
  public:
    explicit KeepCurrent(RecordList<T>& list)
        : list_(list), had_(list.HasCurrent()), handle_(list.Remember()) {}
    ~KeepCurrent() {
        if (had_)
            list_.Select(handle_);
        else
            list_.Rewind();
    }
    KeepCurrent(const KeepCurrent&) = delete;
    KeepCurrent& operator=(const KeepCurrent&) = delete;

  private:
    RecordList<T>& list_;
    bool had_;
    typename RecordList<T>::Handle handle_;
};

}  // namespace rt
