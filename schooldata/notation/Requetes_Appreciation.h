#pragma once

// Report-card appraisals: a pupil's appraisals of a service, whether a
// service's family holds any, and the appraisal texts a class's template
// shows. Main thread only.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"

namespace calvane {

class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiBulletin;
class TXiRelationPeriodeNotationClasse;
class TXiService;

class TRequetesAppreciation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAppreciation, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesAppreciation(TXiAppreciation& AAppreciations,
                        TXiRelationPeriodeNotationClasse& ARelations, TXiBulletin& ABulletins,
                        TXiAppreciationAnnuelle& AAnnuelles, TXiService& AServices)
      : FAppreciations(AAppreciations),
        FRelations(ARelations),
        FBulletins(ABulletins),
        FAnnuelles(AAnnuelles),
        FServices(AServices) {}

  // The pupil's appraisals of the service and, when asked, of its
  // sub-subject services.
  void AppreciationsDeLEleveSurService(uint32_t AEleve, uint32_t AService, bool AAvecSousServices,
                                       TypeEnsembleCardinal& AListe);
  void AppreciationsAnnuellesDeLEleveSurService(uint32_t AEleve, uint32_t AService,
                                                bool AAvecSousServices,
                                                TypeEnsembleCardinal& AListe);
  // True when the service's subject-level service or one of its children has
  // an appraisal or a yearly appraisal.
  bool ServiceAvecAppreciations(uint32_t AService);
  // The teacher appraisals (columns 1 to 3) and the general ones (attendance,
  // autonomy, overall) that the class's template for the period shows, each
  // after one blank.
  std::string TexteAppreciationsDuService(uint32_t AService, uint32_t AEleve, uint32_t AClasse,
                                          uint32_t APeriode, bool AAvecSousServices);
  std::string TexteAppreciationsGenerales(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode);

 private:
  TXiAppreciation& FAppreciations;
  TXiRelationPeriodeNotationClasse& FRelations;
  TXiBulletin& FBulletins;
  TXiAppreciationAnnuelle& FAnnuelles;
  TXiService& FServices;
};

}  // namespace calvane
