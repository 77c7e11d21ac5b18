#pragma once

// A record made new where it lies, as `AValeur = T{}` leaves it: its members destroyed and made
// again in place. The assignment made a new record, moved each of its members in (every text
// and list) and destroyed the emptied one: a read does it to its scratch rows for every row it
// converts, and a pupil's rows hold dozens of texts.

#include <memory>
#include <type_traits>

namespace calvane {

template <class T>
void RemettreANeuf(T& AValeur) {
  // A polymorphic object may be of a derived class, which its own destructor would end whole;
  // a record whose making may throw would be left destroyed.
  if constexpr (std::is_nothrow_default_constructible_v<T> && !std::is_polymorphic_v<T>) {
    std::destroy_at(&AValeur);
    std::construct_at(&AValeur);
  } else {
    AValeur = T{};
  }
}

}  // namespace calvane
