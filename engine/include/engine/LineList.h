#pragma once
#include <cassert>
#include <cstdint>

namespace GameBrixoCore {

// A list of at most ten line indexes (rows or columns of a board), held inline so that finding and
// clearing full lines never touches the heap.
class LineList {
public:
    static constexpr int capacity = 10;

    void push_back(int32_t v) {
        assert(count_ < capacity);
        items_[count_++] = v;
    }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int32_t operator[](int i) const {
        assert(i >= 0 && i < count_);
        return items_[i];
    }
    const int32_t* begin() const { return items_; }
    const int32_t* end() const { return items_ + count_; }

    friend bool operator==(const LineList& a, const LineList& b) {
        if (a.count_ != b.count_) return false;
        for (int i = 0; i < a.count_; ++i)
            if (a.items_[i] != b.items_[i]) return false;
        return true;
    }

private:
    int32_t items_[capacity] = {};
    int count_ = 0;
};

}  // namespace GameBrixoCore
