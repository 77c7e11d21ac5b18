#pragma once

// What the conversion of the companies' responsible persons asks of the
// tutor and contact-details services, done on the loaded tables themselves:
// those services are not in this program yet. Each change is recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"

namespace calvane {

class TServicesMaitreDeStageLocaux {
 public:
  TServicesMaitreDeStageLocaux(TXiMaitreDeStage& AMaitres, TXiCoordonnees& ACoordonnees)
      : FMaitres(AMaitres), FCoordonnees(ACoordonnees) {}

  // A tutor with its own contact row made from ACoordonnees.
  uint32_t CreerAvecInfosCompletAuthDefaut(const std::string& ANom, const std::string& APrenoms,
                                           uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                           uint32_t ANumeroEntreprise, bool ADestinataireBulletin,
                                           bool ADestinataireLettre, bool AEstMaitreDeStage,
                                           bool AEstResponsableEntreprise,
                                           const TypeCoordonnees& ACoordonnees);
  void ModifierEstMaitreDeStage(uint32_t ANumeroMaitre, bool AValeur);
  void ModifierEstResponsableEntreprise(uint32_t ANumeroMaitre, bool AValeur);
  // Replaces the contact row's fields; a tutor without one gets a new row.
  void ModifierCoordonneesSurModele(uint32_t ANumeroMaitre, const TypeCoordonnees& ACoordonnees);

  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiMaitreDeStage& FMaitres;
  TXiCoordonnees& FCoordonnees;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
