#pragma once

#include <boost/describe/enumerators.hpp>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace calvane {

// Raises ERangeError with the standard range-check message.
[[noreturn]] void LeverErreurIntervalle();

namespace detail {

template <class E>
concept ElementEnsemble = std::is_enum_v<E> ||(std::is_integral_v<E> && !std::is_same_v<E, bool>);

// Default bounds: those of an enumeration described with BOOST_DESCRIBE_ENUM, or
// the whole range of a one-byte integer.
template <class E, bool Max, template <class...> class L, class... D>
constexpr E BorneEnumeres(L<D...>*) {
  static_assert(sizeof...(D) > 0, "an enumeration needs enumerators");
  const E valeurs[] = {D::value...};
  E borne = valeurs[0];
  for (E v : valeurs)
    if (Max ? v > borne : v < borne) borne = v;
  return borne;
}

template <class E, bool Max>
constexpr E BorneParDefaut() {
  if constexpr (boost::describe::has_describe_enumerators<E>::value)
    return BorneEnumeres<E, Max>(static_cast<boost::describe::describe_enumerators<E>*>(nullptr));
  else if constexpr (std::is_integral_v<E> && sizeof(E) == 1)
    return Max ? E(255) : E(0);
  else
    static_assert(sizeof(E) == 0,
                  "give the bounds of the set: the element type has no description");
}

}  // namespace detail

// A set of the elements Min..Max of E (an enumeration or an integer type, the
// ordinals within 0..255), with the memory and wire layout the peers share: the
// bytes from the one holding element Min (Min div 8) to the one holding element
// Max (Max div 8), element v being bit (v mod 8) of byte (v div 8 - Min div 8).
// The bits of the first and last bytes that stand for no element are always zero.
template <detail::ElementEnsemble E, E Min = detail::BorneParDefaut<E, false>(),
          E Max = detail::BorneParDefaut<E, true>()>
class TEnsemble {
 public:
  using Element = E;
  static constexpr int32_t kMin = static_cast<int32_t>(Min);
  static constexpr int32_t kMax = static_cast<int32_t>(Max);
  static_assert(0 <= kMin && kMin <= kMax && kMax <= 255, "set bounds within 0..255");
  // The number of bytes, and the ordinal of bit 0 of the first byte.
  static constexpr size_t kTaille = static_cast<size_t>(kMax / 8 - kMin / 8 + 1);
  static constexpr int32_t kBase = kMin / 8 * 8;

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> AElements) {
    for (E e : AElements) Inclure(e);
  }

  // An element outside Min..Max raises ERangeError.
  constexpr TEnsemble& Inclure(E AElement) {
    const int32_t v = Ordinal(AElement);
    if (v < kMin || v > kMax) LeverErreurIntervalle();
    FOctets[Octet(v)] = static_cast<uint8_t>(FOctets[Octet(v)] | Bit(v));
    return *this;
  }
  constexpr TEnsemble& Exclure(E AElement) {
    const int32_t v = Ordinal(AElement);
    if (v >= kMin && v <= kMax)
      FOctets[Octet(v)] = static_cast<uint8_t>(FOctets[Octet(v)] & ~Bit(v));
    return *this;
  }
  constexpr bool Contient(E AElement) const {
    const int32_t v = Ordinal(AElement);
    return v >= kMin && v <= kMax && (FOctets[Octet(v)] & Bit(v)) != 0;
  }

  constexpr bool Vide() const {
    for (uint8_t o : FOctets)
      if (o) return false;
    return true;
  }
  constexpr int32_t Nombre() const {
    int32_t n = 0;
    for (uint8_t o : FOctets)
      for (; o; o = static_cast<uint8_t>(o & (o - 1))) ++n;
    return n;
  }

  constexpr TEnsemble& operator+=(const TEnsemble& ADroite) {
    for (size_t i = 0; i < kTaille; ++i)
      FOctets[i] = static_cast<uint8_t>(FOctets[i] | ADroite.FOctets[i]);
    return *this;
  }
  constexpr TEnsemble& operator-=(const TEnsemble& ADroite) {
    for (size_t i = 0; i < kTaille; ++i)
      FOctets[i] = static_cast<uint8_t>(FOctets[i] & ~ADroite.FOctets[i]);
    return *this;
  }
  constexpr TEnsemble& operator*=(const TEnsemble& ADroite) {
    for (size_t i = 0; i < kTaille; ++i)
      FOctets[i] = static_cast<uint8_t>(FOctets[i] & ADroite.FOctets[i]);
    return *this;
  }
  // Union, difference, intersection.
  friend constexpr TEnsemble operator+(TEnsemble AGauche, const TEnsemble& ADroite) {
    return AGauche += ADroite;
  }
  friend constexpr TEnsemble operator-(TEnsemble AGauche, const TEnsemble& ADroite) {
    return AGauche -= ADroite;
  }
  friend constexpr TEnsemble operator*(TEnsemble AGauche, const TEnsemble& ADroite) {
    return AGauche *= ADroite;
  }

  friend constexpr bool operator==(const TEnsemble&, const TEnsemble&) = default;
  // Subset and superset.
  friend constexpr bool operator<=(const TEnsemble& AGauche, const TEnsemble& ADroite) {
    for (size_t i = 0; i < kTaille; ++i)
      if (AGauche.FOctets[i] & ~ADroite.FOctets[i]) return false;
    return true;
  }
  friend constexpr bool operator>=(const TEnsemble& AGauche, const TEnsemble& ADroite) {
    return ADroite <= AGauche;
  }

  // The wire layout.
  constexpr std::span<const uint8_t, kTaille> Octets() const {
    return std::span<const uint8_t, kTaille>(FOctets);
  }
  // True when no bit outside Min..Max is set.
  static constexpr bool OctetsValides(std::span<const uint8_t, kTaille> AOctets) {
    return (AOctets[0] & kHorsBornesPremier) == 0 &&
           (AOctets[kTaille - 1] & kHorsBornesDernier) == 0;
  }
  // The set of these bytes; bits outside Min..Max are dropped (check them first
  // with OctetsValides where they must be refused).
  static constexpr TEnsemble DepuisOctets(std::span<const uint8_t, kTaille> AOctets) {
    TEnsemble e;
    for (size_t i = 0; i < kTaille; ++i) e.FOctets[i] = AOctets[i];
    e.FOctets[0] = static_cast<uint8_t>(e.FOctets[0] & ~kHorsBornesPremier);
    e.FOctets[kTaille - 1] = static_cast<uint8_t>(e.FOctets[kTaille - 1] & ~kHorsBornesDernier);
    return e;
  }

  // The members in ascending order.
  class Iterateur {
   public:
    using value_type = E;
    using difference_type = std::ptrdiff_t;

    constexpr Iterateur() = default;
    constexpr E operator*() const { return static_cast<E>(FOrdinal); }
    constexpr Iterateur& operator++() {
      FOrdinal = FEnsemble->Suivant(FOrdinal + 1);
      return *this;
    }
    constexpr Iterateur operator++(int) {
      Iterateur avant = *this;
      ++*this;
      return avant;
    }
    friend constexpr bool operator==(const Iterateur& AGauche, const Iterateur& ADroite) {
      return AGauche.FOrdinal == ADroite.FOrdinal;
    }

   private:
    friend class TEnsemble;
    constexpr Iterateur(const TEnsemble* AEnsemble, int32_t AOrdinal)
        : FEnsemble(AEnsemble), FOrdinal(AOrdinal) {}
    const TEnsemble* FEnsemble = nullptr;
    int32_t FOrdinal = kMax + 1;
  };
  constexpr Iterateur begin() const { return Iterateur(this, Suivant(kMin)); }
  constexpr Iterateur end() const { return Iterateur(this, kMax + 1); }

 private:
  static constexpr uint8_t kHorsBornesPremier = static_cast<uint8_t>((1u << (kMin % 8)) - 1);
  static constexpr uint8_t kHorsBornesDernier = static_cast<uint8_t>(~((2u << (kMax % 8)) - 1));

  static constexpr int32_t Ordinal(E AElement) { return static_cast<int32_t>(AElement); }
  static constexpr size_t Octet(int32_t AValeur) {
    return static_cast<size_t>((AValeur - kBase) / 8);
  }
  static constexpr uint8_t Bit(int32_t AValeur) {
    return static_cast<uint8_t>(1u << (AValeur % 8));
  }

  // The first member from ordinal v on; kMax + 1 when there is none.
  constexpr int32_t Suivant(int32_t AValeur) const {
    for (; AValeur <= kMax; ++AValeur)
      if (FOctets[Octet(AValeur)] & Bit(AValeur)) return AValeur;
    return kMax + 1;
  }

  uint8_t FOctets[kTaille] = {};
};

}  // namespace calvane
