#pragma once

#include <cstdint>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

struct TComparerDuree;

// A duration in days (1.0 = 24 hours), on the scale of date-times so that a
// date-time plus a duration is a date-time. May be negative; a quiet NaN means
// no valid duration; the infinities are valid values.
struct TypeDuree {
  double FValeur = 0;

  using DefaultComparer = TComparerDuree;

  TypeDuree() = default;
  explicit TypeDuree(double AJours) : FValeur(AJours) {}
  explicit operator double() const { return FValeur; }

  static TypeDuree Minutes(double AMinutes) { return TypeDuree(AMinutes / 1440); }
  static TypeDuree Heures(double AHeures) { return TypeDuree(AHeures / 24); }
  static TypeDuree NaN();

  bool EstNAN() const;
  bool EstInfinie() const;
  // -1, 0 or 1 under the tolerance max(1e-12, 1e-12 x the smaller magnitude).
  int32_t ComparerAvec(TypeDuree ADuree) const { return ComparerAvec(ADuree.FValeur); }
  int32_t ComparerAvec(double AValeur) const;
  void Inc(TypeDuree ADuree) { FValeur += ADuree.FValeur; }
  void Dec(TypeDuree ADuree) { FValeur -= ADuree.FValeur; }

  // Conversions to and from counts of units, AUnitesParJour units a day
  // (1440 for minutes, 86400 for seconds, 2400 for hundredths of an hour).
  double EnUnites(double AUnitesParJour) const { return AUnitesParJour * FValeur; }
  // Nearest integer, halves upward.
  int32_t EnNombreDUnites(double AUnitesParJour) const;
  void DeUnites(double AUnitesParJour, double AValeur) { FValeur = AValeur / AUnitesParJour; }
  void DeNombreDUnites(double AUnitesParJour, int32_t ANombre) {
    FValeur = ANombre / AUnitesParJour;
  }
  // The minute grid onto the hundredth-of-an-hour grid (1 min -> 0.02 h,
  // 2 min -> 0.03 h, 3 min -> 0.05 h) and back, exact inverses.
  TypeDuree ConvertirMinutesEnCentiemes() const;
  TypeDuree ConvertirCentiemesEnMinutes() const;
  int32_t NombreCentiemesDHeure() const;

  friend TypeDuree operator+(TypeDuree AGauche, TypeDuree ADroite) {
    return TypeDuree(AGauche.FValeur + ADroite.FValeur);
  }
  friend TypeDuree operator-(TypeDuree AGauche, TypeDuree ADroite) {
    return TypeDuree(AGauche.FValeur - ADroite.FValeur);
  }
  friend TypeDuree operator-(TypeDuree ADuree) { return TypeDuree(-ADuree.FValeur); }
  friend TypeDuree operator*(TypeDuree ADuree, double AFacteur) {
    return TypeDuree(ADuree.FValeur * AFacteur);
  }
  friend TypeDuree operator*(double AFacteur, TypeDuree ADuree) {
    return TypeDuree(ADuree.FValeur * AFacteur);
  }
  friend double operator/(TypeDuree AGauche, TypeDuree ADroite) {
    return AGauche.FValeur / ADroite.FValeur;
  }
  friend TypeDuree operator/(TypeDuree ADuree, double ADiviseur) {
    return TypeDuree(ADuree.FValeur / ADiviseur);
  }
  friend TypeDuree operator/(double ADividende, TypeDuree ADuree) {
    return TypeDuree(ADividende / ADuree.FValeur);
  }
  // Integer part of ADividende / ADiviseur; 2147483647 when ADiviseur is exactly zero.
  static int32_t Div(TypeDuree ADividende, TypeDuree ADiviseur);

  friend bool operator==(TypeDuree AGauche, TypeDuree ADroite) {
    return AGauche.ComparerAvec(ADroite) == 0;
  }
  friend bool operator==(TypeDuree AGauche, double ADroite) {
    return AGauche.ComparerAvec(ADroite) == 0;
  }
  friend auto operator<=>(TypeDuree AGauche, TypeDuree ADroite) {
    return AGauche.ComparerAvec(ADroite) <=> 0;
  }
  friend auto operator<=>(TypeDuree AGauche, double ADroite) {
    return AGauche.ComparerAvec(ADroite) <=> 0;
  }
};

// A date-time moved by the duration.
inline TDateTime operator+(TDateTime ADate, TypeDuree ADuree) {
  return ADate + ADuree.FValeur;
}

// The comparer declared for durations.
struct TComparerDuree : TComparerDecl {
  // 0 for identical bit patterns, otherwise the tolerant comparison.
  static int32_t ComparerDurees(const TypeDuree& ADuree1, const TypeDuree& ADuree2);
  static int32_t ComparerDurees(const void* AContenu1, const void* AContenu2);
  static TComparateur_ GetComparateur() {
    return static_cast<int32_t (*)(const void*, const void*)>(&ComparerDurees);
  }
};

// The one description of a duration for every unit: eight opaque bytes carrying
// the comparer, whether or not a unit also describes records.
template <>
struct TDescriptionType<TypeDuree> {
  static const TInfoType& Info() {
    static const TInfoType info = [] {
      TInfoType i{"TypeDuree", TypeGenre::tkRecord};
      i.Taille = sizeof(TypeDuree);
      i.Attributs = AttributsDe<TypeDuree>();
      return i;
    }();
    return info;
  }
};

}  // namespace calvane
