#pragma once

// What the conversion of the companies' responsible persons asks of the
// tutor and contact-details services: asked of the base's services when the
// base lists them, otherwise done on the loaded tables themselves. Each
// change is recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"

namespace calvane {

class TServicesMaitreDeStageLocaux {
 public:
  TServicesMaitreDeStageLocaux(TXiMaitreDeStage& AMaitres, TXiCoordonnees& ACoordonnees,
                               TBaseXi* ABase = nullptr)
      : FMaitres(AMaitres), FCoordonnees(ACoordonnees), FBase(ABase) {}

  // A tutor with its own contact row made from ACoordonnees; raises when the
  // service answers a number that names no tutor. Made on the tables, it
  // gets its product and ENT login accounts when the base has the accounts
  // table and its configuration: a tutor cannot be written without them.
  uint32_t CreerAvecInfosCompletAuthDefaut(const std::string& ANom, const std::string& APrenoms,
                                           uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                           uint32_t ANumeroEntreprise, bool ADestinataireBulletin,
                                           bool ADestinataireLettre, bool AEstMaitreDeStage,
                                           bool AEstResponsableEntreprise,
                                           const TypeCoordonnees& ACoordonnees);
  void ModifierEstMaitreDeStage(uint32_t ANumeroMaitre, bool AValeur);
  void ModifierEstResponsableEntreprise(uint32_t ANumeroMaitre, bool AValeur);
  // Replaces the contact row's fields; a tutor without one gets a new row
  // (the contact service only rewrites an existing row).
  void ModifierCoordonneesSurModele(uint32_t ANumeroMaitre, const TypeCoordonnees& ACoordonnees);

  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiMaitreDeStage& FMaitres;
  TXiCoordonnees& FCoordonnees;
  TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
