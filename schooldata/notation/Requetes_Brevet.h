#pragma once

// The subjects of a pupil under a meta-subject, as the end-of-cycle exam sheet
// lists them, and whether the pupil follows a subject this year.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"

namespace calvane {

class TParametresAnnee;
class TRequetesServiceNotation;
class TXiMatiere;
class TXiRelationMetaMatiereEleve;
class TXiService;

class TRequetesBrevet : public TRequetesXi {
  CALVANE_CLASSE(TRequetesBrevet, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesBrevet(TXiRelationMetaMatiereEleve& AMetaMatieresEleves,
                  TRequetesServiceNotation& AServicesNotation, TParametresAnnee& AAnnee,
                  TXiMatiere& AMatieres, TXiService& AServices)
      : FMetaMatieresEleves(AMetaMatieresEleves),
        FServicesNotation(AServicesNotation),
        FAnnee(AAnnee),
        FMatieres(AMatieres),
        FServices(AServices) {}

  // The subjects through which the pupil is linked to the meta-subject; with
  // AUniquementSuivies, only those he follows this year.
  void MatieresDeLaMetaMatiere(uint32_t AMetaMatiere, uint32_t AEleve, bool AUniquementSuivies,
                               TypeEnsembleCardinal& AMatieres);
  // One of the pupil's services of the school year is a subject service of AMatiere.
  bool EleveSuitLaMatiere(uint32_t AMatiere, uint32_t AEleve);

  TXiMatiere& Matieres() const { return FMatieres; }

 private:
  TXiRelationMetaMatiereEleve& FMetaMatieresEleves;
  TRequetesServiceNotation& FServicesNotation;
  TParametresAnnee& FAnnee;
  TXiMatiere& FMatieres;
  TXiService& FServices;
};

}  // namespace calvane
