#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

// A vector whose copies share their elements until one of them is written: a copy
// costs a pointer, and only the copy that is written duplicates the elements (once).
// The const members read; `write` gives the vector for writing, its own from then on.
// As with Qt's shared containers, one object is not written by two threads at once.
template <typename T> class CopyOnWriteVector {
public:
    std::size_t size() const { return m_data ? m_data->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t i) const { return (*m_data)[i]; }
    const T& at(std::size_t i) const {
        if (!m_data || i >= m_data->size())
            throw std::out_of_range("CopyOnWriteVector: no such element");
        return (*m_data)[i];
    }
    const T& back() const { return read().back(); }
    const std::vector<T>& read() const {
        static const std::vector<T> leer;
        return m_data ? *m_data : leer;
    }

    std::vector<T>& write() {
        if (!m_data) {
            m_data = std::make_shared<std::vector<T>>();
        } else if (m_data.use_count() > 1) {
            m_data = std::make_shared<std::vector<T>>(*m_data);
        } else {
            // The last other owner let go on another thread: its reads come first.
            std::atomic_thread_fence(std::memory_order_acquire);
        }
        return *m_data;
    }
    // Empty, without duplicating what another copy still holds.
    void reset() { m_data.reset(); }
    // Whether another copy shares the elements.
    bool shared() const { return m_data && m_data.use_count() > 1; }
    // The elements as they are now, without keeping them: gone once no copy holds them.
    std::weak_ptr<const std::vector<T>> watch() const { return m_data; }

private:
    std::shared_ptr<std::vector<T>> m_data;
};
