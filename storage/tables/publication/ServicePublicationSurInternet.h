#pragma once

// What the default tree of the publication options asks of the base's
// publication-options service, and a local form of it that changes the
// loaded table itself when the base has no such service.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"

namespace calvane {

struct IServicePublicationSurInternet : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}");
  // A node whose value, rank and publication are also its defaults, none of
  // them flagged as changed.
  virtual uint32_t Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice,
                         uint8_t ATypeVariable, const std::string& AValeur,
                         uint32_t ARangPublication, bool APublie) = 0;
  // Each sets the current value and its default, and the flag; a row whose
  // value and default already equal the new one with the same flag is left.
  virtual void ModifierValeur(uint32_t ANumero, const std::string& AValeur,
                              bool AValeurModifie) = 0;
  virtual void ModifierRang(uint32_t ANumero, uint32_t ARangPublication, bool ARangModifie) = 0;
  virtual void ModifierPublie(uint32_t ANumero, bool APublie, bool APublieModifie) = 0;
  virtual void Supprimer(uint32_t ANumero) = 0;
};

class TServicePublicationSurInternetLocal : public TObjetInterfacable,
                                            public virtual IServicePublicationSurInternet {
  CALVANE_CLASSE(TServicePublicationSurInternetLocal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePublicationSurInternet)

 public:
  explicit TServicePublicationSurInternetLocal(TXiPublicationSurInternet& ATable)
      : FTable(ATable) {}

  uint32_t Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice,
                 uint8_t ATypeVariable, const std::string& AValeur, uint32_t ARangPublication,
                 bool APublie) override;
  void ModifierValeur(uint32_t ANumero, const std::string& AValeur, bool AValeurModifie) override;
  void ModifierRang(uint32_t ANumero, uint32_t ARangPublication, bool ARangModifie) override;
  void ModifierPublie(uint32_t ANumero, bool APublie, bool APublieModifie) override;
  void Supprimer(uint32_t ANumero) override;

  // One line per change: "Creer n", "Valeur n", "Rang n", "Publie n", "Supprimer n".
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiPublicationSurInternet& FTable;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
