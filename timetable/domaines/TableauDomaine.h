#pragma once

// Small value containers of the engine: a fixed-length array of week sets
// (one per place of a grid or of a day), one 32-bit value per week, 256-bit
// place sets and a sorted set of pairs of cardinals.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TBaseXiMrv;

class TTableauDomaine {
 public:
  explicit TTableauDomaine(size_t ANombreIndices) : FTabDomaines(ANombreIndices) {}

  size_t GetCount() const { return FTabDomaines.size(); }
  const TypeDomaine& GetDomaine(size_t AIndice) const { return FTabDomaines[AIndice]; }
  void SetDomaine(size_t AIndice, const TypeDomaine& AValeur) { FTabDomaines[AIndice] = AValeur; }
  void Vider();
  void Initialiser(const TypeDomaine& AValeurInitiale);
  void Ajouter(int32_t ASemaine, size_t AIndice) { FTabDomaines[AIndice].AjouterSemaine(ASemaine); }
  void Ajouter(const TypeDomaine& ADomaine, size_t AIndice) {
    FTabDomaines[AIndice].AjouterDomaine(ADomaine);
  }
  // The first min(own length, source length) sets.
  void Copier(const TTableauDomaine& ATableauDomaine);

 private:
  std::vector<TypeDomaine> FTabDomaines;
};

enum TypeMinOuMax : uint8_t { MM_ValMin, MM_ValMax };

// One value per week: position s holds week s, position 0 no week.
union TypeValeur {
  int32_t Val;
  uint32_t Ens;
  struct TypeValeur2Mots {
    int16_t Un;
    int16_t Deux;
  } Mots;
};
static_assert(sizeof(TypeValeur) == 4);

class TFixedArrayOfTypeValeur {
 public:
  TFixedArrayOfTypeValeur() {
    for (TypeValeur& valeur : FValeurs) valeur.Val = 0;
  }

  int32_t GetValeurEntiereHebdomadaire(int32_t ASemaine) const {
    return FValeurs[Position(ASemaine)].Val;
  }
  void SetValeurEntiereHebdomadaire(int32_t ASemaine, int32_t AValeur) {
    FValeurs[Position(ASemaine)].Val = AValeur;
  }
  // The minimum (MaxInt for an empty set) or the maximum (-2147483647 for an
  // empty set) over the weeks of the set.
  int32_t GetValeurEntiere(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const;
  void SetValeurEntiere(const TypeDomaine& ADomaine, int32_t AValeur);
  // The value on the weeks of the filter, 0 on the others.
  void Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre);
  // Saturating additions: the infinities absorb.
  void Ajouter(int32_t AValeur, int32_t ASemaine);
  void Ajouter(int32_t AValeur, const TypeDomaine& ADomaine);

 private:
  // Weeks outside 1..52 land on position 0, which holds no week.
  static size_t Position(int32_t ASemaine) {
    return ASemaine >= 1 && ASemaine <= 52 ? static_cast<size_t>(ASemaine) : 0;
  }
  std::array<TypeValeur, 53> FValeurs;
};

// Places 0..255 of a week, one bit each; places above are ignored.
struct TypeEnsemblePlaces {
  std::array<uint32_t, 8> Mots{};

  void Inclure(uint32_t APlace) {
    if (APlace <= 255) Mots[APlace / 32] |= 1u << (APlace % 32);
  }
  bool Contient(uint32_t APlace) const {
    return APlace <= 255 && (Mots[APlace / 32] & (1u << (APlace % 32))) != 0;
  }
  int32_t Nombre() const;
  friend TypeEnsemblePlaces operator+(TypeEnsemblePlaces AGauche,
                                      const TypeEnsemblePlaces& ADroite) {
    for (size_t i = 0; i < AGauche.Mots.size(); ++i) AGauche.Mots[i] |= ADroite.Mots[i];
    return AGauche;
  }
  friend TypeEnsemblePlaces operator-(TypeEnsemblePlaces AGauche,
                                      const TypeEnsemblePlaces& ADroite) {
    for (size_t i = 0; i < AGauche.Mots.size(); ++i) AGauche.Mots[i] &= ~ADroite.Mots[i];
    return AGauche;
  }
  friend bool operator==(const TypeEnsemblePlaces&, const TypeEnsemblePlaces&) = default;
};

struct TypeCardinalCardinal {
  uint32_t Numero1 = 0;
  uint32_t Numero2 = 0;
  friend auto operator<=>(const TypeCardinalCardinal&, const TypeCardinalCardinal&) = default;
};

// Pairs sorted by Numero1 then Numero2, each once.
class TypeEnsembleCardinalCardinal {
 public:
  // False when the pair is already there.
  bool Add(const TypeCardinalCardinal& APaire);
  void Clear() { FItems.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  std::vector<TypeCardinalCardinal> EnTableau() const { return FItems; }

 private:
  std::vector<TypeCardinalCardinal> FItems;
};

// The year's weeks of a frequency: A, B, every week (AB); none for Q.
TypeDomaine DomaineDePeriode(const TBaseXiMrv& ABase, uint32_t APeriode);

}  // namespace calvane
