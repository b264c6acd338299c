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

    // Takes the rows in. Allocates before it changes anything, so a failure leaves the old rows.
    void replace(std::vector<std::unique_ptr<T>>& rows) {
        std::vector<const T*> view;
        view.reserve(rows.size());
        for (const auto& row : rows) view.push_back(row.get());
        owned_.swap(rows);
        view_.swap(view);
    }

    std::vector<std::unique_ptr<T>> owned_;
    std::vector<const T*> view_;
};
