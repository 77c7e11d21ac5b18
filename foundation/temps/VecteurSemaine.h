/*
 * Keeps a number for each school week and combines it with another vector or a scalar on the weeks
 * a TypeDomaine selects. Week s is stored at index s - 1, and the filtered loops ask Contient
 * before touching a cell. The named operations go through OpererVecteur or OpererScalaire, which
 * share Operer for the calculation. The OuEst queries go the other way, from values to a set of
 * weeks. TListeVecteursSemaine holds several such vectors and lends them by reference.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// One number per school week (1 to 52), all 0 at creation, with element-wise
// and scalar operations restricted to a set of weeks, visited in increasing
// order. Arithmetic wraps like the type's machine arithmetic.
template <class T>
class TVecteurSemaine {
 public:
  enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };
  static constexpr int32_t kNombreSemaines = 52;

  void Vider() { FTab.fill(T{}); }
  // Weeks 1..52 only (the low seven bits of the byte).
  T GetValeur(uint8_t AIndice) const { return FTab[(AIndice & 0x7F) - 1]; }
  // The mask drops the top bit, so 131 (0x83) addresses week 3, stored at index 2. The masked
  // value must be from 1 to 52, as nothing checks it here.
  void SetValeur(uint8_t AIndice, T AValeur) { FTab[(AIndice & 0x7F) - 1] = AValeur; }
  void SetValeurs(const TypeDomaine& AIndices, T AValeur) {
    for (int32_t s = 1; s <= kNombreSemaines; ++s)
      if (AIndices.Contient(s)) FTab[s - 1] = AValeur;
  }

  // Each week reads and writes only its own cell, so ASource may be this same vector. A start
  // below 1 merely passes over weeks that Contient refuses, and one above 52 does nothing.
  void OpererVecteur(TypeOperation AOperation, const TVecteurSemaine& ASource,
                     const TypeDomaine& AFiltreIndices, int32_t APremiereSemaine = 1) {
    for (int32_t s = APremiereSemaine; s <= kNombreSemaines; ++s)
      if (AFiltreIndices.Contient(s))
        FTab[s - 1] = Operer(AOperation, FTab[s - 1], ASource.FTab[s - 1]);
  }
  void OpererScalaire(TypeOperation AOperation, T AValeur, const TypeDomaine& AFiltreIndices,
                      int32_t APremiereSemaine = 1) {
    // A shortcut only: the loop would change nothing for an empty set.
    if (AFiltreIndices.EstVide()) return;
    for (int32_t s = APremiereSemaine; s <= kNombreSemaines; ++s)
      if (AFiltreIndices.Contient(s)) FTab[s - 1] = Operer(AOperation, FTab[s - 1], AValeur);
  }
  void Ajouter(const TVecteurSemaine& ASource, const TypeDomaine& AIndices) {
    OpererVecteur(opAjouter, ASource, AIndices);
  }
  void Soustraire(const TVecteurSemaine& ASource, const TypeDomaine& AIndices) {
    OpererVecteur(opSoustraire, ASource, AIndices);
  }
  void GarderMin(T AVal, const TypeDomaine& AIndices) { OpererScalaire(opMin, AVal, AIndices); }
  void GarderMax(T AVal, const TypeDomaine& AIndices) { OpererScalaire(opMax, AVal, AIndices); }

  // True with the common value of the weeks (0 for an empty set); false as
  // soon as two weeks differ.
  bool ValeurHomogene(const TypeDomaine& AIndices, T& AVal) const {
    if (AIndices.EstVide()) {
      AVal = T{};
      return true;
    }
    bool premiere = true;
    T valeur{};
    for (int32_t s = 1; s <= kNombreSemaines; ++s) {
      if (!AIndices.Contient(s)) continue;
      // The first selected week gives the reference value. The flag is needed because 0 is a
      // legitimate value and cannot mean "none yet".
      if (premiere) {
        valeur = FTab[s - 1];
        premiere = false;
      } else if (FTab[s - 1] != valeur) {
        return false;
      }
    }
    if (premiere) return false;
    // AVal is written only once the weeks agree: with 5, 5, 7 the method returns false and the
    // caller's value is left alone.
    AVal = valeur;
    return true;
  }
  // Looks at all 52 weeks without a filter; a week equal to the threshold is left out.
  TypeDomaine OuEstPlusGrand(T ASeuil) const {
    TypeDomaine domaine;
    for (int32_t s = 1; s <= kNombreSemaines; ++s)
      if (FTab[s - 1] > ASeuil) domaine.AjouterSemaine(s);
    return domaine;
  }
  TypeDomaine OuEstEgal(T AVal) const {
    TypeDomaine domaine;
    for (int32_t s = 1; s <= kNombreSemaines; ++s)
      if (FTab[s - 1] == AVal) domaine.AjouterSemaine(s);
    return domaine;
  }

 private:
  // The arithmetic goes through the unsigned type because signed overflow is undefined. With
  // 32-bit unsigned values, 2 minus 5 gives 4294967293. T must be an integer type, as
  // make_unsigned_t accepts no floating type.
  static T Operer(TypeOperation AOperation, T AGauche, T ADroite) {
    using U = std::make_unsigned_t<T>;
    switch (AOperation) {
      case opAjouter:
        return static_cast<T>(static_cast<U>(AGauche) + static_cast<U>(ADroite));
      case opSoustraire:
        return static_cast<T>(static_cast<U>(AGauche) - static_cast<U>(ADroite));
      case opMultiplier:
        return static_cast<T>(static_cast<U>(AGauche) * static_cast<U>(ADroite));
      case opMin:
        return ADroite < AGauche ? ADroite : AGauche;
      case opMax:
        return ADroite > AGauche ? ADroite : AGauche;
    }
    // A value outside the enumeration leaves the cell as it was.
    return AGauche;
  }

  std::array<T, kNombreSemaines> FTab{};
};

// A fixed number of week vectors.
template <class T>
class TListeVecteursSemaine {
 public:
  // A negative count gives an empty list; converted directly to size_t it would become a huge
  // size.
  explicit TListeVecteursSemaine(int32_t ANbVecteurs)
      : FVecteurs(static_cast<size_t>(ANbVecteurs > 0 ? ANbVecteurs : 0)) {}
  // Indices start at 0, unlike weeks. A negative one converts to a huge size_t, so at() throws
  // std::out_of_range for it as for one past the end.
  TVecteurSemaine<T>& GetVecteur(int32_t AIndice) {
    return FVecteurs.at(static_cast<size_t>(AIndice));
  }
  int32_t Nombre() const { return static_cast<int32_t>(FVecteurs.size()); }

 private:
  std::vector<TVecteurSemaine<T>> FVecteurs;
};

using TVecteurSemaineCardinal = TVecteurSemaine<uint32_t>;
using TVecteursSemaineCardinal = TListeVecteursSemaine<uint32_t>;

}  // namespace calvane
