// A list that holds its first N elements in itself. The game's state after
// a boot-time reset holds one or two mobiles or items in most rooms,
// mobiles and containers: a heap block for each cost more time and memory
// than the elements themselves.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <class T, size_t N>
class SmallList {
  static_assert(std::is_trivially_copyable_v<T> && N > 0);

 public:
  // Provided, so that a const object holding an empty list needs no initialiser.
  SmallList() noexcept {}
  SmallList(const SmallList& other) { copy(other); }
  SmallList(SmallList&& other) noexcept { take(other); }
  SmallList& operator=(const SmallList& other) {
    if (this != &other) {
      release();
      copy(other);
    }
    return *this;
  }
  SmallList& operator=(SmallList&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  ~SmallList() { release(); }

  void push_back(const T& value) {
    if (size_ == capacity_) grow();
    data()[size_++] = value;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }

 private:
  bool on_heap() const { return capacity_ > N; }
  T* data() { return on_heap() ? heap_ : here_; }
  const T* data() const { return on_heap() ? heap_ : here_; }

  void grow() {
    const uint32_t capacity = 2 * capacity_;
    T* more = new T[capacity];
    std::copy(begin(), end(), more);
    release();
    heap_ = more;
    capacity_ = capacity;
  }
  void release() {
    if (on_heap()) delete[] heap_;
    capacity_ = N;
  }
  void copy(const SmallList& other) {
    if (other.on_heap()) {
      heap_ = new T[other.capacity_];
      capacity_ = other.capacity_;
    }
    std::copy(other.begin(), other.end(), data());
    size_ = other.size_;
  }
  void take(SmallList& other) {
    if (other.on_heap())
      heap_ = other.heap_;
    else
      std::copy(other.here_, other.here_ + other.size_, here_);
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.capacity_ = N;
    other.size_ = 0;
  }

  union {
    T here_[N] = {};
    T* heap_;
  };
  uint32_t size_ = 0;
  uint32_t capacity_ = N;
};
