#pragma once

// Fixed-capacity strings of wire and file records. TypeChaineCourte<N>: a
// 16-bit count of UTF-16 units then exactly N UTF-16 units, unused ones zero
// (2 + 2N bytes, little-endian on the wire). TypeChaineCourteAnsi<N>: a length
// byte then N bytes in the ANSI code page (Windows-1252), unused ones zero.
// Storing a longer text keeps its first N characters; reading a record whose
// length exceeds its capacity raises Exception.
//
// Both kinds declare their comparer (as texts, ignoring case, by the user's
// locale), serialiser (the text as one string of the formatter, cut to the
// capacity when read back) and text form (the text itself), so that row
// records holding them are indexed, serialised and shown as texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerializer.h"

namespace calvane {

template <int32_t N>
struct TComparerChaineCourte;
template <int32_t N>
struct TSerialisateurChaineCourte;
template <int32_t N>
class TStringReprChaineCourte;
template <int32_t N>
struct TComparerChaineCourteAnsi;
template <int32_t N>
struct TSerialisateurChaineCourteAnsi;
template <int32_t N>
class TStringReprChaineCourteAnsi;

template <int32_t N>
struct TypeChaineCourte {
  static_assert(N > 0 && N <= 65535);
  uint16_t FLongueur;
  char16_t FCaracteres[N];

  operator std::string() const;

  using DefaultComparer = TComparerChaineCourte<N>;
  using DefaultSerializer = TSerialisateurChaineCourte<N>;
  using DefaultStringRepr = TStringReprChaineCourte<N>;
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

  using DefaultComparer = TComparerChaineCourteAnsi<N>;
  using DefaultSerializer = TSerialisateurChaineCourteAnsi<N>;
  using DefaultStringRepr = TStringReprChaineCourteAnsi<N>;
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

// The untyped forms of the declarations below. The comparisons and text forms
// raise Exception for a length above the capacity; a failed read leaves the
// string as it was.
int32_t ComparerChaineCourte(const void* AContenu1, const void* AContenu2, int32_t ACapacite);
int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, uint16_t& ALongueur,
                               char16_t* ACaracteres, int32_t ACapacite,
                               IFormatterTypesSimples& AFormateur);
int32_t ComparerChaineCourteAnsi(const void* AContenu1, const void* AContenu2, int32_t ACapacite);
int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, uint8_t& ALongueur,
                                   char* ACaracteres, int32_t ACapacite,
                                   IFormatterTypesSimples& AFormateur);

template <int32_t N>
struct TComparerChaineCourte : TComparerDecl {
  static int32_t ComparerChaineCourte(const void* AContenu1, const void* AContenu2) {
    return calvane::ComparerChaineCourte(AContenu1, AContenu2, N);
  }
  static TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
};

template <int32_t N>
struct TSerialisateurChaineCourte : TSerializerDecl {
  static int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                        IFormatterTypesSimples& AFormateur) {
    auto& chaine = *static_cast<TypeChaineCourte<N>*>(AContenu);
    return calvane::SerialiserChaineCourte(AMode, chaine.FLongueur, chaine.FCaracteres, N,
                                           AFormateur);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};
using TSerialisateurChaineCourte128 = TSerialisateurChaineCourte<128>;
using TSerialisateurChaineCourte200 = TSerialisateurChaineCourte<200>;
using TSerialisateurChaineCourte255 = TSerialisateurChaineCourte<255>;

template <int32_t N>
class TStringReprChaineCourte : public TStringReprDecl {
 public:
  std::string ToStringRepr(const void* AContenu) const override {
    return ChaineCourteVersChaine(*static_cast<const TypeChaineCourte<N>*>(AContenu));
  }
  // Always succeeds: a longer text keeps its first N characters.
  bool FromStrinRepr(void* AContenu, const std::string& ARepr) const override {
    *static_cast<TypeChaineCourte<N>*>(AContenu) = ChaineVersChaineCourte<N>(ARepr);
    return true;
  }
};
using TStringReprChaineCourte128 = TStringReprChaineCourte<128>;
using TStringReprChaineCourte200 = TStringReprChaineCourte<200>;
using TStringReprChaineCourte255 = TStringReprChaineCourte<255>;

template <int32_t N>
struct TComparerChaineCourteAnsi : TComparerDecl {
  static int32_t ComparerChaineCourte(const void* AContenu1, const void* AContenu2) {
    return calvane::ComparerChaineCourteAnsi(AContenu1, AContenu2, N);
  }
  static TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
};

template <int32_t N>
struct TSerialisateurChaineCourteAnsi : TSerializerDecl {
  static int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                        IFormatterTypesSimples& AFormateur) {
    auto& chaine = *static_cast<TypeChaineCourteAnsi<N>*>(AContenu);
    return calvane::SerialiserChaineCourteAnsi(AMode, chaine.FLongueur, chaine.FCaracteres, N,
                                               AFormateur);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};

template <int32_t N>
class TStringReprChaineCourteAnsi : public TStringReprDecl {
 public:
  std::string ToStringRepr(const void* AContenu) const override {
    return ChaineCourteAnsiVersChaine(*static_cast<const TypeChaineCourteAnsi<N>*>(AContenu));
  }
  bool FromStrinRepr(void* AContenu, const std::string& ARepr) const override {
    *static_cast<TypeChaineCourteAnsi<N>*>(AContenu) = ChaineVersChaineCourteAnsi<N>(ARepr);
    return true;
  }
};

}  // namespace calvane
