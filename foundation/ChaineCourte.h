#pragma once

// Fixed-capacity strings of wire and file records. TypeChaineCourte<N>: a
// 16-bit count of UTF-16 units then exactly N UTF-16 units, unused ones zero
// (2 + 2N bytes, little-endian on the wire). TypeChaineCourteAnsi<N>: a length
// byte then N bytes in the ANSI code page (Windows-1252), unused ones zero.
// Storing a longer text keeps its first N characters; reading a record whose
// length exceeds its capacity raises Exception.

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

template <int32_t N>
struct TypeChaineCourte {
  static_assert(N > 0 && N <= 65535);
  uint16_t FLongueur;
  char16_t FCaracteres[N];

  operator std::string() const;
};

using TypeChaineCourte128 = TypeChaineCourte<128>;
using TypeChaineCourte200 = TypeChaineCourte<200>;
using TypeChaineCourte255 = TypeChaineCourte<255>;
static_assert(sizeof(TypeChaineCourte255) == 512);

template <int32_t N>
struct TypeChaineCourteAnsi {
  static_assert(N > 0 && N <= 255);
  uint8_t FLongueur;
  char FCaracteres[N];
};

using TypeChaineCourte31Ansi = TypeChaineCourteAnsi<31>;
using TypeChaineCourte50Ansi = TypeChaineCourteAnsi<50>;
using TypeChaineCourte255Ansi = TypeChaineCourteAnsi<255>;
static_assert(sizeof(TypeChaineCourte255Ansi) == 256);

// The untyped forms on which the templates stand.
std::string ChaineCourteVersChaine(uint16_t ALongueur, const char16_t* ACaracteres,
                                   int32_t ACapacite);
void ChaineVersChaineCourte(std::string_view ATexte, uint16_t& ALongueur, char16_t* ACaracteres,
                            int32_t ACapacite);
std::string ChaineCourteAnsiVersChaine(uint8_t ALongueur, const char* ACaracteres,
                                       int32_t ACapacite);
void ChaineVersChaineCourteAnsi(std::string_view ATexte, uint8_t& ALongueur, char* ACaracteres,
                                int32_t ACapacite);

template <int32_t N>
std::string ChaineCourteVersChaine(const TypeChaineCourte<N>& AChaine) {
  return ChaineCourteVersChaine(AChaine.FLongueur, AChaine.FCaracteres, N);
}

template <int32_t N>
TypeChaineCourte<N> ChaineVersChaineCourte(std::string_view ATexte) {
  TypeChaineCourte<N> resultat;
  ChaineVersChaineCourte(ATexte, resultat.FLongueur, resultat.FCaracteres, N);
  return resultat;
}

template <int32_t N>
TypeChaineCourte<N>::operator std::string() const {
  return ChaineCourteVersChaine(*this);
}

template <int32_t N>
std::string ChaineCourteAnsiVersChaine(const TypeChaineCourteAnsi<N>& AChaine) {
  return ChaineCourteAnsiVersChaine(AChaine.FLongueur, AChaine.FCaracteres, N);
}

template <int32_t N>
TypeChaineCourteAnsi<N> ChaineVersChaineCourteAnsi(std::string_view ATexte) {
  TypeChaineCourteAnsi<N> resultat;
  ChaineVersChaineCourteAnsi(ATexte, resultat.FLongueur, resultat.FCaracteres, N);
  return resultat;
}

}  // namespace calvane
