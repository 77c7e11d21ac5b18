#pragma once

// One integer per week 1..52 and lists of them, for the overlap analyser's
// counts per week.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TVecteurSemaineInteger {
 public:
  enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

  void Vider() { FTab.fill(0); }
  // 0 outside 1..52.
  int32_t GetValeur(int32_t AIndice) const {
    return AIndice >= 1 && AIndice <= 52 ? FTab[static_cast<size_t>(AIndice - 1)] : 0;
  }
  // On the weeks of the filter: v := v op the source's value of the same week.
  void OpererVecteur(TypeOperation AOperation, const TVecteurSemaineInteger& ASource,
                     const TypeDomaine& AFiltreIndices);
  void OpererScalaire(TypeOperation AOperation, int32_t AValeur, const TypeDomaine& AFiltreIndices);
  void Ajouter(const TVecteurSemaineInteger& ASource) {
    OpererVecteur(opAjouter, ASource, TypeDomaine::Plein());
  }
  void Incrementer(const TypeDomaine& AIndices, int32_t AValeur) {
    OpererScalaire(opAjouter, AValeur, AIndices);
  }
  void Decrementer(const TypeDomaine& AIndices, int32_t AValeur) {
    OpererScalaire(opSoustraire, AValeur, AIndices);
  }
  void Multiplier(int32_t AVal) { OpererScalaire(opMultiplier, AVal, TypeDomaine::Plein()); }
  // The weeks whose value is strictly above the threshold.
  TypeDomaine OuEstPlusGrand(int32_t ASeuil) const;
  TypeDomaine OuEstPlusGrand(const TVecteurSemaineInteger& ASeuils) const;

 private:
  static int32_t Operer(TypeOperation AOperation, int32_t AValeur, int32_t AOperande);
  std::array<int32_t, 52> FTab{};
};

class TListeVecteursSemaineInteger {
 public:
  explicit TListeVecteursSemaineInteger(size_t ANbVecteurs);

  TVecteurSemaineInteger& GetVecteur(size_t AN) { return *FVecteurs[AN]; }
  size_t NbVecteurs() const { return FVecteurs.size(); }
  // Vector by vector, over the vectors both lists hold.
  void Ajouter(const TListeVecteursSemaineInteger& ASource);
  void Decrementer(const TypeDomaine& AIndices, int32_t AValeur);
  void Multiplier(int32_t AVal);

 private:
  std::vector<std::unique_ptr<TVecteurSemaineInteger>> FVecteurs;
};

}  // namespace calvane
