// A table of zeros, one for every 16-bit number, whose pages cost nothing
// until they are written: a session touches few of a large world's numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

template <class T>
class ZeroTable {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  static constexpr size_t kSize = size_t{1} << 16;

  // Allocated zeros, as calloc gives them: from pages the system has not
  // handed out yet where the table is large.
  ZeroTable() : p_(static_cast<T*>(std::calloc(kSize, sizeof(T)))) {
    if (!p_) throw std::bad_alloc();
  }

  T& operator[](int16_t v) { return p_.get()[static_cast<uint16_t>(v)]; }
  const T& operator[](int16_t v) const { return p_.get()[static_cast<uint16_t>(v)]; }

 private:
  struct Free {
    void operator()(T* p) const { std::free(p); }
  };
  std::unique_ptr<T, Free> p_;
};
