#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// A process-wide reference to loaded bases: an array with one element per rank (Infos -2), or
// one reference to the base of the rank Infos.
struct TypeGlobaleXi {
  static constexpr int32_t KTableau = -2;
  int32_t Infos = KTableau;
  TBaseXi** Reference = nullptr;
  std::vector<TBaseXi*>* Tableau = nullptr;
};

// Points the registered references at the base of a rank when it is loaded or unloaded. The
// references are declared by the registration step of a subclass, run by Initialiser.
class TMajGlobalesTablesXi : public TObjetInterfacable {
  CALVANE_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)

 public:
  // Runs the registration step.
  void Initialiser() { EnregistrerGlobales(); }

  void AjouterGlobale(int32_t ARang, TBaseXi** AReference);
  void AjouterTableauGlobales(std::vector<TBaseXi*>* ATableau);
  // Every array gets ABaseXi as its element ARang (growing as needed), every reference of the
  // rank ARang gets it; the others are left alone. Null clears.
  void AffecterGlobales(int32_t ARang, TBaseXi* ABaseXi);

  const std::vector<TypeGlobaleXi>& Globales() const { return FGlobales; }

 protected:
  virtual void EnregistrerGlobales() {}

 private:
  std::vector<TypeGlobaleXi> FGlobales;
};

}  // namespace calvane
