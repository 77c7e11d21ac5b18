#pragma once

#include <memory>
#include <vector>

#include "foundation/collections/CustomArray.h"

namespace calvane {

class TArrayOfCardinal;

class TArrayOfCardinal_ : public TTableauValeurs<TMethodesCardinal, IParametreCardinal> {
  CALVANE_OBJET_SERIALISABLE(TArrayOfCardinal_, TCustomArray)

 public:
  explicit TArrayOfCardinal_(int32_t ATaille = 0, int32_t AIncrement = 100)
      : TTableauValeurs(ATaille, AIncrement) {}
  // A forward search from 0 with the array's own mode.
  bool Contient(uint32_t AValeur) const {
    int32_t indice = 0;
    return Chercher(AValeur, indice);
  }
  void Assigner(const TArrayOfCardinal& AAutre);
  void AjouterTableau(const TArrayOfCardinal& AAutre);
  void EnleverTableau(const TArrayOfCardinal& AAutre);

 protected:
  int32_t TailleMinimaleElement() const override { return 4; }
};

class TArrayOfCardinal : public TArrayOfCardinal_ {
  CALVANE_OBJET_SERIALISABLE(TArrayOfCardinal, TArrayOfCardinal_)

 public:
  using TArrayOfCardinal_::TArrayOfCardinal_;
  std::unique_ptr<TArrayOfCardinal> Cloner() const;
};

// An array of article numbers.
class TArrayOfNumero : public TArrayOfCardinal {
  CALVANE_OBJET_SERIALISABLE(TArrayOfNumero, TArrayOfCardinal)

 public:
  TArrayOfNumero() = default;
  TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie) {
    SetDoublonsAutorises(ADoublonsAutorises);
    SetToujoursTrie(AToujoursTrie);
  }
  std::vector<uint32_t> EnTableau() const { return std::vector<uint32_t>(begin(), end()); }
};

// Start-up step of the arrays: their classes become creatable by name.
void EnregistrerArrays();

}  // namespace calvane
