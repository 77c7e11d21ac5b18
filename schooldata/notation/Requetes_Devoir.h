#pragma once

// Which assessments a service, a group or a pupil's grades have, walking the
// sub-subject and attached services, and the assessments before or after a
// date.

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationDevoirService;
class TXiRelationPeriodeNotationClasse;
class TXiService;

class TRequetesDevoir : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDevoir, TRequetesXi)

 public:
  // The options of the walk over a service.
  static constexpr uint8_t kAvecSousMatieres = 1;
  static constexpr uint8_t kAvecRattaches = 2;
  static constexpr uint8_t kSansPeriodesCloturees = 4;
  // Asks ListerDevoirsDeLEleveAvecNote for every numeric grade.
  static constexpr uint16_t kToutesNotesNumeriques = 0x7FFF;

  // Keeps every reference for its whole life and owns none.
  TRequetesDevoir(TXiDevoir& ADevoirs, TXiNoteDEleve& ANotes,
                  TXiRelationPeriodeNotationClasse& APeriodesClasses,
                  TXiRelationDevoirService& ARelations, TXiService& AServices)
      : FDevoirs(ADevoirs),
        FNotes(ANotes),
        FPeriodesClasses(APeriodesClasses),
        FRelations(ARelations),
        FServices(AServices) {}

  // The assessments of the service (a group service: of its shares), with
  // the options' sub-subject and attached services; with teachers, only
  // services one of them teaches count. Sorted.
  std::vector<uint32_t> ListerDevoirs(uint32_t AService, uint8_t AOptions,
                                      const std::vector<uint32_t>& AProfesseurs = {});
  // The same walk answering the assessment-service links.
  std::vector<uint32_t> ListerRelationsDevoir(uint32_t AService, uint8_t AOptions,
                                              const std::vector<uint32_t>& AProfesseurs = {});
  // Of every service of the group, its class shares included. Sorted.
  std::vector<uint32_t> ListerDevoirsDeGroupe(uint32_t AGroupe);
  bool ServiceSansDevoir(uint32_t AService);
  // Dated strictly before the date, oldest first; strictly after, newest first.
  std::vector<uint32_t> ListerDevoirsAvantDate(TDateTime ADate);
  std::vector<uint32_t> ListerDevoirsApresDate(TDateTime ADate);
  // The pupil's assessments in the service (a class-and-group service: its
  // parent) whose grade is ANote, or numeric for kToutesNotesNumeriques. Sorted.
  std::vector<uint32_t> ListerDevoirsDeLEleveAvecNote(uint16_t ANote, uint32_t AService,
                                                      uint32_t AEleve);
  // The service's assessments that are an APSA of the brevet. Sorted.
  std::vector<uint32_t> ListerDevoirsAPSA(uint32_t AService);

 private:
  // Adds the assessments (or links) of the walk to AResultat; a service is
  // walked once, so that a loop of links between services ends.
  void Parcourir(uint32_t AService, uint8_t AOptions, const std::vector<uint32_t>& AProfesseurs,
                 bool ARelations, std::set<uint32_t>& AResultat, std::set<uint32_t>& AVisites);

  TXiDevoir& FDevoirs;
  TXiNoteDEleve& FNotes;
  TXiRelationPeriodeNotationClasse& FPeriodesClasses;
  TXiRelationDevoirService& FRelations;
  TXiService& FServices;
};

}  // namespace calvane
