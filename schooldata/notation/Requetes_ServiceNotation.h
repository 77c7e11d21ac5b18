#pragma once

// Which grading services a pupil follows, and whether a teacher teaches one
// of them. Holds no data: every answer is read from the service table and
// the pupils' memberships at the call.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TParametresAnnee;
class TRequetesCoefficient;
class TRequetesEleve;
class TXiCoefficientGeneral;
class TXiDevoir;
class TXiRelationDevoirService;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationService;
class TXiService;

class TRequetesServiceNotation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesServiceNotation, TRequetesXi)

 public:
  // Keeps the references for its whole life and owns none.
  TRequetesServiceNotation(TParametresAnnee& AAnnee, TXiService& AServices,
                           TXiRelationPeriodeNotationService& APeriodesServices,
                           TRequetesEleve& AEleves, TXiPeriodeNotation& APeriodes,
                           TXiCoefficientGeneral& ACoefficientsGeneraux,
                           TRequetesCoefficient& ACoefficients, TXiDevoir& ADevoirs,
                           TXiRelationDevoirService& ADevoirsServices);

  // The services of the pupil's classes over the span that have no group,
  // and the class-and-group services of the groups he is in while he is in
  // that class.
  TypeEnsembleCardinal ListerServicesDeLEleve(uint32_t AEleve, TDateTime ADateDebut,
                                              TDateTime ADateFin);
  // The pupils of the service between the dates: of its class, of its group within its class,
  // or of its group's components; none for a missing service.
  TypeEnsembleCardinal ListerElevesDuService(uint32_t AService, TDateTime ADateDebut,
                                             TDateTime ADateFin);
  // True for period 0; a class-and-group service answers for its parent;
  // false without settings for the period.
  bool EstServiceActifSurPeriode(uint32_t APeriode, uint32_t AService);
  // The teacher teaches one of the pupil's services of the year that belong
  // to the class and are graded in the period.
  bool EstProfesseurDUnServiceDeLEleve(uint32_t AProfesseur, uint32_t APeriode, uint32_t AClasse,
                                       uint32_t AEleve);
  // The same for at least one pupil of the class over the year.
  bool EstProfesseurDUnServiceDeClasse(uint32_t AProfesseur, uint32_t APeriode, uint32_t AClasse);

  // The assessment's link to the service of the pupil's one class on its
  // date; false, with 0, when the assessment is missing, the pupil is not in
  // exactly one class then, or no link's service is of that class.
  bool RelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir, uint32_t& ARelation);
  uint32_t NumeroRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir);
  uint32_t ServiceDuDevoirPourEleve(uint32_t AEleve, uint32_t ADevoir);

  // The service whose grades this one takes; without one, the subject
  // service above the first of its sub-services that has a class and a group.
  uint32_t ServiceRattachementEffectif(uint32_t AService);
  // The general weight of the service for a period, a simulation or a
  // coefficient set; a group service takes the first of its class shares
  // that has one. The default weight when none applies.
  uint16_t CoefficientGeneralDuService(uint32_t AService, uint32_t APeriode, uint32_t ASimulation,
                                       uint32_t AJeu);

 private:
  TParametresAnnee& FAnnee;
  TXiService& FServices;
  TXiRelationPeriodeNotationService& FPeriodesServices;
  TRequetesEleve& FEleves;
  TXiPeriodeNotation& FPeriodes;
  TXiCoefficientGeneral& FCoefficientsGeneraux;
  TRequetesCoefficient& FCoefficients;
  TXiDevoir& FDevoirs;
  TXiRelationDevoirService& FDevoirsServices;
};

}  // namespace calvane
