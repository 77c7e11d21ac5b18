#pragma once

// A text held by a stored row: UTF-8 bytes in 16 bytes of the record, where a std::string takes
// 32. Up to 15 bytes lie in the record itself, followed by a zero: the last byte holds 15 minus
// the length, which is that zero when 15 bytes are held. A longer text is on the heap, the
// record keeping its address and length, and the last byte kHorsPlace.
//
// Read where a std::string was: it converts to std::string_view and to std::string, compares
// with any text, and is assigned from any text. Its description (InfoType.h) is a text's, read
// and written through its own access functions.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace calvane {

class TChaineCompacte {
 public:
  static constexpr size_t kCapaciteEnPlace = 15;

  TChaineCompacte() noexcept { Vider(); }
  TChaineCompacte(std::string_view ATexte) {  // NOLINT(google-explicit-constructor)
    Initialiser(ATexte.data(), ATexte.size());
  }
  TChaineCompacte(const std::string& ATexte)  // NOLINT(google-explicit-constructor)
      : TChaineCompacte(std::string_view(ATexte)) {}
  TChaineCompacte(const char* ATexte)  // NOLINT(google-explicit-constructor)
      : TChaineCompacte(std::string_view(ATexte)) {}
  TChaineCompacte(const TChaineCompacte& AAutre) : TChaineCompacte(AAutre.Vue()) {}
  TChaineCompacte(TChaineCompacte&& AAutre) noexcept {
    std::memcpy(FOctets, AAutre.FOctets, sizeof FOctets);
    AAutre.Vider();
  }
  ~TChaineCompacte() { Liberer(); }

  TChaineCompacte& operator=(const TChaineCompacte& AAutre) {
    if (this != &AAutre) assign(AAutre.data(), AAutre.size());
    return *this;
  }
  TChaineCompacte& operator=(TChaineCompacte&& AAutre) noexcept {
    if (this != &AAutre) {
      Liberer();
      std::memcpy(FOctets, AAutre.FOctets, sizeof FOctets);
      AAutre.Vider();
    }
    return *this;
  }
  TChaineCompacte& operator=(std::string_view ATexte) {
    assign(ATexte.data(), ATexte.size());
    return *this;
  }
  TChaineCompacte& operator=(const std::string& ATexte) { return *this = std::string_view(ATexte); }
  TChaineCompacte& operator=(const char* ATexte) { return *this = std::string_view(ATexte); }

  // ATexte may lie inside this text's own bytes.
  void assign(const char* ATexte, size_t ALongueur) {
    if (ALongueur > kCapaciteEnPlace) return AssignerHorsPlace(ATexte, ALongueur);
    char octets[sizeof FOctets] = {};
    if (ALongueur > 0) std::memcpy(octets, ATexte, ALongueur);
    octets[kCapaciteEnPlace] = static_cast<char>(kCapaciteEnPlace - ALongueur);
    Liberer();
    std::memcpy(FOctets, octets, sizeof FOctets);
  }
  TChaineCompacte& operator+=(std::string_view ATexte) {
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
  // templates so that a std::string is not taken for a TChaineCompacte to be made.
  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend bool operator==(const TChaineCompacte& AGauche, const T& ADroite) noexcept {
    return AGauche.Vue() == std::string_view(ADroite);
  }
  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend std::strong_ordering operator<=>(const TChaineCompacte& AGauche,
                                          const T& ADroite) noexcept {
    return AGauche.Vue() <=> std::string_view(ADroite);
  }
  template <class T>
  requires std::is_convertible_v<const T&, std::string_view>
  friend std::string operator+(const TChaineCompacte& AGauche, const T& ADroite) {
    std::string texte(AGauche.Vue());
    return texte.append(std::string_view(ADroite));
  }
  template <class T>
  requires(std::is_convertible_v<const T&, std::string_view> &&
           !std::is_same_v<T, TChaineCompacte>) friend std::string
  operator+(const T& AGauche, const TChaineCompacte& ADroite) {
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
    if (!EnPlace()) delete[] DonneesHorsPlace();
  }
  char* DonneesHorsPlace() const noexcept {
    char* donnees;
    std::memcpy(&donnees, FOctets, sizeof donnees);
    return donnees;
  }
  size_t TailleHorsPlace() const noexcept {
    uint32_t taille;
    std::memcpy(&taille, FOctets + sizeof(char*), sizeof taille);
    return taille;
  }

  alignas(char*) char FOctets[16];
};
static_assert(sizeof(TChaineCompacte) == 16);

}  // namespace calvane
