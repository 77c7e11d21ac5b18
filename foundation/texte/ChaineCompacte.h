#pragma once

// A text held by a stored row: UTF-8 bytes in N bytes of the record (16, or 8 for the fields
// that are most often empty), where a std::string takes 32. Up to N - 1 bytes lie in the record
// itself, followed by a zero: the last byte holds N - 1 minus the length, which is that zero
// when N - 1 bytes are held. A longer text is on the heap and the last byte is kHorsPlace: in 16
// bytes the record keeps its address and length; in 8 the address alone, in the first seven
// bytes (a user-space address has its top byte zero), the length lying before the bytes.
//
// Read where a std::string was: it converts to std::string_view and to std::string, compares
// with any text, and is assigned from any text. Its description (InfoType.h) is a text's, read
// and written through its own access functions.

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace calvane {

template <size_t N>
class TChaineCompacteDe {
  static_assert(N == 8 || N == 16);
  static_assert(N == 16 || std::endian::native == std::endian::little,
                "the last byte of 8 is the top byte of the address");

 public:
  static constexpr size_t kCapaciteEnPlace = N - 1;

  TChaineCompacteDe() noexcept { Vider(); }
  TChaineCompacteDe(std::string_view ATexte) {  // NOLINT(google-explicit-constructor)
    Initialiser(ATexte.data(), ATexte.size());
  }
  TChaineCompacteDe(const std::string& ATexte)  // NOLINT(google-explicit-constructor)
      : TChaineCompacteDe(std::string_view(ATexte)) {}
  TChaineCompacteDe(const char* ATexte)  // NOLINT(google-explicit-constructor)
      : TChaineCompacteDe(std::string_view(ATexte)) {}
  TChaineCompacteDe(const TChaineCompacteDe& AAutre) : TChaineCompacteDe(AAutre.Vue()) {}
  TChaineCompacteDe(TChaineCompacteDe&& AAutre) noexcept {
    std::memcpy(FOctets, AAutre.FOctets, sizeof FOctets);
    AAutre.Vider();
  }
  ~TChaineCompacteDe() { Liberer(); }

  TChaineCompacteDe& operator=(const TChaineCompacteDe& AAutre) {
    if (this != &AAutre) assign(AAutre.data(), AAutre.size());
    return *this;
  }
  TChaineCompacteDe& operator=(TChaineCompacteDe&& AAutre) noexcept {
    if (this != &AAutre) {
      Liberer();
      std::memcpy(FOctets, AAutre.FOctets, sizeof FOctets);
      AAutre.Vider();
    }
    return *this;
  }
  TChaineCompacteDe& operator=(std::string_view ATexte) {
    assign(ATexte.data(), ATexte.size());
    return *this;
  }
  TChaineCompacteDe& operator=(const std::string& ATexte) {
    return *this = std::string_view(ATexte);
  }
  TChaineCompacteDe& operator=(const char* ATexte) { return *this = std::string_view(ATexte); }

  // ATexte may lie inside this text's own bytes.
  void assign(const char* ATexte, size_t ALongueur) {
    if (ALongueur > kCapaciteEnPlace) return AssignerHorsPlace(ATexte, ALongueur);
    char octets[sizeof FOctets] = {};
    if (ALongueur > 0) std::memcpy(octets, ATexte, ALongueur);
    octets[kCapaciteEnPlace] = static_cast<char>(kCapaciteEnPlace - ALongueur);
    Liberer();
    std::memcpy(FOctets, octets, sizeof FOctets);
  }
  TChaineCompacteDe& operator+=(std::string_view ATexte) {
    std::string texte(Vue());
    texte.append(ATexte);
    return *this = texte;
  }
  void clear() noexcept {
    Liberer();
    Vider();
  }

  bool empty() const noexcept { return size() == 0; }
  size_t size() const noexcept {
    return EnPlace() ? kCapaciteEnPlace - static_cast<uint8_t>(FOctets[kCapaciteEnPlace])
                     : TailleHorsPlace();
  }
  size_t length() const noexcept { return size(); }
  const char* data() const noexcept { return EnPlace() ? FOctets : DonneesHorsPlace(); }
  const char* c_str() const noexcept { return data(); }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }
  char operator[](size_t AIndice) const noexcept { return data()[AIndice]; }

  std::string_view Vue() const noexcept { return {data(), size()}; }
  std::string str() const { return std::string(Vue()); }
  operator std::string_view() const noexcept { return Vue(); }  // NOLINT
  operator std::string() const { return str(); }                // NOLINT

  // Whether the text lies in the record itself (up to kCapaciteEnPlace bytes).
  bool EnPlace() const noexcept {
    return static_cast<uint8_t>(FOctets[kCapaciteEnPlace]) != kHorsPlace;
  }

  // Against any text (std::string, std::string_view, a literal) as its bytes; written as
  // templates so that a std::string is not taken for a stored text to be made.
  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend bool operator==(const TChaineCompacteDe& AGauche, const T& ADroite) noexcept {
    return AGauche.Vue() == std::string_view(ADroite);
  }
  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend std::strong_ordering operator<=>(const TChaineCompacteDe& AGauche,
                                          const T& ADroite) noexcept {
    return AGauche.Vue() <=> std::string_view(ADroite);
  }
  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend std::string operator+(const TChaineCompacteDe& AGauche, const T& ADroite) {
    std::string texte(AGauche.Vue());
    return texte.append(std::string_view(ADroite));
  }
  template <class T>
  requires(std::is_convertible_v<const T&, std::string_view> &&
           !std::is_same_v<T, TChaineCompacteDe>) friend std::string
  operator+(const T& AGauche, const TChaineCompacteDe& ADroite) {
    std::string texte(std::string_view{AGauche});
    return texte.append(ADroite.Vue());
  }

 private:
  static constexpr uint8_t kHorsPlace = 0x80;

  void Vider() noexcept {
    std::memset(FOctets, 0, sizeof FOctets);
    FOctets[kCapaciteEnPlace] = static_cast<char>(kCapaciteEnPlace);
  }
  void Initialiser(const char* ATexte, size_t ALongueur);
  void AssignerHorsPlace(const char* ATexte, size_t ALongueur);
  void Liberer() noexcept {
    if (!EnPlace()) delete[](DonneesHorsPlace() - kAvantDonnees);
  }
  // In 8 bytes the length lies on the heap, before the text's bytes.
  static constexpr size_t kAvantDonnees = N == 8 ? sizeof(uint32_t) : 0;
  static constexpr uint64_t kMasqueAdresse = (uint64_t{1} << 56) - 1;
  char* DonneesHorsPlace() const noexcept {
    if constexpr (N == 8) {
      uint64_t mot;
      std::memcpy(&mot, FOctets, sizeof mot);
      return reinterpret_cast<char*>(static_cast<uintptr_t>(mot & kMasqueAdresse)) + kAvantDonnees;
    } else {
      char* donnees;
      std::memcpy(&donnees, FOctets, sizeof donnees);
      return donnees;
    }
  }
  size_t TailleHorsPlace() const noexcept {
    uint32_t taille;
    std::memcpy(&taille, N == 8 ? DonneesHorsPlace() - kAvantDonnees : FOctets + sizeof(char*),
                sizeof taille);
    return taille;
  }

  alignas(char*) char FOctets[N];
};

extern template class TChaineCompacteDe<16>;
extern template class TChaineCompacteDe<8>;

using TChaineCompacte = TChaineCompacteDe<16>;
// A field that most rows leave empty: empty at no cost, out of place past 7 bytes.
using TChaineRare = TChaineCompacteDe<8>;
static_assert(sizeof(TChaineCompacte) == 16);
static_assert(sizeof(TChaineRare) == 8);

}  // namespace calvane
