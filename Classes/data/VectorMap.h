#ifndef VELKOR_DATA_VECTORMAP_H
#define VELKOR_DATA_VECTORMAP_H

#include <algorithm>
#include <cassert>
#include <map>
#include <vector>

// A keyed record list: records live once, in an ordered map keyed by a unique
// key, and a vector of positions into that map gives the list order that the
// screens page through by index. Map nodes never move, so the positions stay
// valid while other entries come and go; reordering (sort, move to front)
// moves positions only, never records.
//
// The list order is the insertion order, changed only by addValueToFront and
// sortVectovMap. Main thread only; no lock.
template <typename K, typename V>
class VectorMap {
public:
    using Map = std::map<K, V>;
    using Position = typename Map::iterator;

    VectorMap() = default;
    // Positions point into this object's own map, so a copy rebuilds them.
    VectorMap(const VectorMap& other) : m_records(other.m_records) {
        m_order.reserve(other.m_order.size());
        for (auto pos : other.m_order) m_order.push_back(m_records.find(pos->first));
    }
    VectorMap& operator=(const VectorMap& other) {
        if (this != &other) {
            VectorMap copy(other);
            m_records.swap(copy.m_records);
            m_order.swap(copy.m_order);
        }
        return *this;
    }
    ~VectorMap() {
        m_order.clear();
        m_records.clear();
    }

    unsigned size() const { return static_cast<unsigned>(m_order.size()); }

    // Appends a copy under a new key; an existing key keeps its record.
    bool addValue(K key, const V& value) {
        auto [pos, inserted] = m_records.emplace(key, value);
        if (inserted) m_order.push_back(pos);
        return inserted;
    }

    // Puts the key first in the list. When the key is already listed its
    // stored record wins: it is copied back into the caller's record before
    // the entry is re-inserted at the front.
    bool addValueToFront(K key, V& value) {
        auto found = m_records.find(key);
        if (found != m_records.end()) {
            value = found->second;
            delByKey(key);
        }
        auto [pos, inserted] = m_records.emplace(key, value);
        if (inserted) m_order.insert(m_order.begin(), pos);
        return inserted;
    }

    bool getByKey(V** out, K key) {
        auto found = m_records.find(key);
        *out = found == m_records.end() ? nullptr : &found->second;
        return *out != nullptr;
    }

    bool getByKey(V& out, K key) const {
        auto found = m_records.find(key);
        if (found == m_records.end()) return false;
        out = found->second;
        return true;
    }

    // Callers check the index against size() first.
    V* getByIndex(unsigned index) {
        assert(index < m_order.size());
        return &m_order[index]->second;
    }

    V& getByIndex(V& out, unsigned index) const {
        assert(index < m_order.size());
        out = m_order[index]->second;
        return out;
    }

    void updateByKey(K key, const V& value) {
        auto found = m_records.find(key);
        if (found != m_records.end()) found->second = value;
    }

    // Searches the list, not the map: the same walk yields the index to drop.
    bool delByKey(K key) {
        for (auto it = m_order.begin(); it != m_order.end(); ++it) {
            if ((*it)->first == key) {
                m_records.erase(*it);
                m_order.erase(it);
                return true;
            }
        }
        return false;
    }

    // The predicate compares two positions (key and record through ->first
    // and ->second). Unstable, as the list has no secondary order to keep.
    template <typename Less>
    void sortVectovMap(Less less) {
        std::sort(m_order.begin(), m_order.end(), less);
    }

    void clear() {
        m_order.clear();
        m_records.clear();
    }

private:
    Map m_records;
    std::vector<Position> m_order;
};

#endif
