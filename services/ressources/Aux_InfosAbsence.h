#pragma once

// The course occurrences under one resource absence: which course, in which week, from which
// week place and for how many places, and which absent resources it concerns. Reads the base
// only. The occurrences are gathered on first use and reflect the base at that moment: one
// object per absence and per use. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "services/ressources/Type_AbsenceRessource.h"

namespace calvane {

class TBaseXiMrv;

// One occurrence of a course under the absence.
class TInfosCoursSurAbsence {
 public:
  TInfosCoursSurAbsence(uint32_t APlace, uint8_t ASemaine, uint32_t ADuree)
      : FPlace(APlace), FDuree(ADuree), FSemaine(ASemaine) {}
  void AjouterRessource(const TypeGenreRessourceEtNumero& ARessource) {
    FRessources.Ajouter(ARessource);
  }

  // The first week place (compact week) and the length in places.
  uint32_t FPlace;
  uint32_t FDuree;
  uint8_t FSemaine;
  TypeEnsembleGenreRessourceEtNumero FRessources;
};

struct TypeInfoCoursSousAbsence {
  uint32_t NumeroCours = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint8_t Semaine = 0;
  TypeEnsembleGenreRessourceEtNumero RessourcesAbs;
};

class TInfosAbsences {
 public:
  // A true answer stops the walk. The course of the occurrence is CoursCourant().
  using TypeProcedureParcoursCoursAbsenceObject = std::function<bool(
      void* AParametre, const TInfosCoursSurAbsence& AInfosCours, uint32_t ANumeroAbsence)>;

  // Keeps the base for its whole life and owns nothing of it; gathers nothing yet.
  TInfosAbsences(TBaseXiMrv& ABaseXiMrv, uint32_t ANumeroAbsence,
                 bool APrendreEnComptePrioriteAbsences,
                 TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence);

  // Raises EExceptionArticleInexistant for a missing absence. APlaceMin, APLaceMax: year
  // places the occurrence must reach, 0 for no bound. Answers the last callback's answer.
  bool ParcourirCours(const TypeProcedureParcoursCoursAbsenceObject& AFaireCeQuIlFaut,
                      void* AParametre, TypeEnsembleStatut AStatutsDuCours,
                      bool AIgnorerCoursHistorises, uint32_t APlaceMin, uint32_t APLaceMax);
  std::vector<TypeInfoCoursSousAbsence> InfosCoursSousAbsence(TypeEnsembleStatut AStatutsDuCours,
                                                              bool AIgnorerCoursHistorises,
                                                              uint32_t APlaceMin,
                                                              uint32_t APLaceMax);
  // The course of the occurrence being handed to the callback; 0 outside a walk.
  uint32_t CoursCourant() const { return FCoursCourant; }

 private:
  void Construire();
  void EnregistrerOccurrence(uint32_t ACours, const TypeCours& ACoursLu,
                             const TypeGenreRessourceEtNumero& ARessource, uint32_t ADebut,
                             uint32_t AFin);
  void AjouterOccurrence(uint32_t ACours, uint32_t APlace, uint8_t ASemaine, uint32_t ADuree,
                         const TypeGenreRessourceEtNumero& ARessource, bool AFusionner);

  TBaseXiMrv& FBaseXiMrv;
  uint32_t FNumeroAbsence;
  bool FPrendreEnComptePrioriteAbsences;
  TypeOptionsParcoursAbsenceRessource FOptionsCoursSurAbsence;
  bool FConstruit = false;
  uint32_t FCoursCourant = 0;
  // Course number to its occurrences, in the order they were found.
  std::multimap<uint32_t, std::unique_ptr<TInfosCoursSurAbsence>> FInfosCoursNumeroSurAbsence;
};

}  // namespace calvane
