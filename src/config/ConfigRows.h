#pragma once
// The rows of one table in table order. The table owns them; readers see read-only pointers that
// stay valid until the table is next initialised.

#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class Config;

template <class T>
class ConfigRows {
public:
    using const_iterator = typename std::vector<const T*>::const_iterator;

    ConfigRows() = default;
    ConfigRows(const ConfigRows&) = delete;
    ConfigRows& operator=(const ConfigRows&) = delete;

    const_iterator begin() const { return view_.begin(); }
    const_iterator end() const { return view_.end(); }
    std::size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    // The row at a position; null beyond the last row.
    const T* operator[](std::size_t index) const { return index < view_.size() ? view_[index] : nullptr; }
    const T* front() const { return view_.empty() ? nullptr : view_.front(); }
    const T* back() const { return view_.empty() ? nullptr : view_.back(); }
    const std::vector<const T*>& list() const { return view_; }

private:
    friend class Config<T>;

    // Rows are made in blocks, one per init or update, so a table of many rows costs one heap
    // block. A row an update replaces stays in its block until the next init.
    using Block = std::unique_ptr<T[]>;

    // Takes a block of `count` rows in place of every row. Allocates before it changes anything,
    // so a failure leaves the old rows.
    void replace(Block block, std::size_t count) {
        std::vector<const T*> view;
        view.reserve(count);
        for (std::size_t i = 0; i < count; ++i) view.push_back(&block[i]);
        std::vector<Block> blocks;
        blocks.push_back(std::move(block));
        blocks_.swap(blocks);
        view_.swap(view);
    }

    // Keeps a block of rows that `view` (the new table order) refers to, beside the earlier blocks.
    void merge(Block block, std::vector<const T*>& view) {
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(std::move(block));
        view_.swap(view);
    }

    std::vector<Block> blocks_;
    std::vector<const T*> view_;
};
