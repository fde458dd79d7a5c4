#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dressup {

// A map that walks its entries in insertion order, as the catalogue loaders need.
template <class Key, class Value>
class OrderedMap {
public:
    bool Contains(const Key& key) const { return index_.contains(key); }
    // Inserts or replaces; a replaced entry keeps its place.
    void Set(const Key& key, Value value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted)
            entries_.emplace_back(key, std::move(value));
        else
            entries_[it->second].second = std::move(value);
    }
    // The value, or a default-constructed one (null for pointers) when absent.
    Value Get(const Key& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? Value{} : entries_[it->second].second;
    }
    void Remove(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<Key, Value>> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace dressup
