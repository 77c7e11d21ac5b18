#pragma once

// Competences across classes, groups and services: which pillars a class or a
// group works on at a stage, which pupils take part in a pillar, and which
// evaluations concern a resource, a service or a pupil. Every operation is a
// read.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TRequetesAutorisation;
class TRequetesEleve;
class TRequetesGroupe;
class TXiCompetence;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationClassePP;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationPersonnelRessource;
class TXiService;
class TXiSousItem;

// What the competence queries read; the base gives them all and they own none.
struct TSourcesCompetence {
  TXiPalier& Paliers;
  TXiPilierDeCompetence& Piliers;
  TXiRelationPalierPilierDeCompetence& PaliersPiliers;
  TXiRelationClassePilierDeCompetence& ClassesPiliers;
  TXiEvaluation& Evaluations;
  TXiEvaluationHistorique& EvaluationsHistoriques;
  TXiRelationEvaluationSousItem& RelationsEvaluations;
  TXiService& Services;
  TXiMatiere& Matieres;
  TXiMetaMatiere& MetaMatieres;
  TRequetesEleve& RequetesEleve;
  TRequetesGroupe& RequetesGroupe;
  TXiRelationPersonnelRessource& PersonnelsRessources;
  TXiRelationElevePilierDeCompetence& ElevesPiliers;
  TXiNiveau& Niveaux;
  TXiCompetence& Competences;
  TXiSousItem& SousItems;
  TXiRelationEvaluationEleve& NiveauxEleves;
  TXiRelationClassePP& ProfsPrincipaux;
  TRequetesAutorisation& Autorisations;
};

class TRequetesCompetence : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCompetence, TRequetesXi)

 public:
  explicit TRequetesCompetence(const TSourcesCompetence& ASources) : FSources(ASources) {}

  // The core pillars at stage P3 for a lower-secondary level, then the
  // upper-secondary stage rows for an upper-secondary one.
  std::vector<uint32_t> ListerRelationsPalierPilierDuNiveau(uint32_t ANiveau);
  // The stage-pillar rows of the (stage, pillar) of the class's rows; empty for class 0.
  TypeEnsembleCardinal ListerRelationsPalierPilierDeLaClasse(uint32_t AClasse);
  // One of the group's classes works on the pillar at the stage.
  bool GroupeAvecRelation(uint32_t AGroupe, uint32_t APilier, uint32_t APalier);
  // The class-pillar rows of the group's classes, class by class.
  std::vector<uint32_t> ListerRelationsDuGroupe(uint32_t AGroupe);
  bool GroupeAvecRelations(uint32_t AGroupe) { return !ListerRelationsDuGroupe(AGroupe).empty(); }
  std::vector<uint32_t> ListerRelationsDuGroupeEtDuPilier(uint32_t AGroupe, uint32_t APilier);
  bool GroupeAvecPilier(uint32_t AGroupe, uint32_t APilier) {
    return !ListerRelationsDuGroupeEtDuPilier(AGroupe, APilier).empty();
  }
  // The stage is "P2" and the pillar "MATH".
  bool EstPalier2PourMATH(uint32_t APalier, uint32_t APilier);
  // The pillar of the meta-subject of the service's subject; 0 for a missing service.
  uint32_t PilierDuService(uint32_t AService);
  // The sub-items of the row's pillar and stage; empty for a missing row.
  std::vector<uint32_t> ListerSousItemsDeLaRelationPalierPilier(uint32_t ARelation);
  // The stage's pillars, in stage order, that the service's class (else one
  // of its group's classes) works on at the stage; with a teacher, only
  // those he has the right on; the language pillar only for a language
  // service.
  std::vector<uint32_t> ListerPiliersDuServiceAuPalier(uint32_t AProfesseur, uint32_t AService,
                                                       uint32_t APalier);
  // The same for the class or group of a staff member, on the pillars he has
  // the right on; the language pillar only when the resource has a subject
  // service of that pillar at the stage. Empty for another genre.
  std::vector<uint32_t> ListerPiliersDeLaRessourceAuPalier(uint32_t APersonnel, uint32_t ARessource,
                                                           uint32_t APalier,
                                                           TypeGenreRessource AGenre);

  // The class's pupils over the year when it works on the pillar at the stage.
  TypeEnsembleCardinal ListerElevesDeLaClassePourPilierEtPalier(uint32_t AClasse, uint32_t APilier,
                                                                uint32_t APalier);
  // The group's pupils over the year whose class over the year works on the
  // pillar at the stage (at any stage).
  TypeEnsembleCardinal ListerElevesDuGroupePourPilierEtPalier(uint32_t AGroupe, uint32_t APilier,
                                                              uint32_t APalier);
  TypeEnsembleCardinal ListerElevesDuGroupePourPilier(uint32_t AGroupe, uint32_t APilier);

  // The service's evaluations, by title, that bear on the stage.
  std::vector<uint32_t> ListerEvaluationsDuServiceAuPalier(uint32_t AService, uint32_t APalier);
  // The author's evaluations of that very resource that bear on the stage.
  std::vector<uint32_t> ListerEvaluationsDeLAuteurSurLaRessourceAuPalier(
      uint32_t AIndividu, TypeGenreIndividuAuteur AGenreIndividu, uint32_t APalier,
      TypeGenreRessource AGenreRessource, uint32_t ARessource);
  // The resource works on one of the evaluation's pillars at its stage; a
  // staff member's evaluation besides needs him linked to the class (to one
  // of the group's classes).
  bool EvaluationConcerneLaRessource(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                     uint32_t ARessource, TypeGenreRessource AGenreRessource);
  bool EvaluationPorteSurLVEA2(TypeGenreEvaluation AGenre, uint32_t AEvaluation);
  // The language-pillar services (with a class) of the pupils of the class
  // over the year, or of the group's pupils whose class works on that pillar
  // (at the stage), first seen first. A class-and-group service is left out
  // (ASansServicesDeClasseEtDeGroupe) or replaced by its group service
  // (AVersServicesDeGroupe).
  std::vector<uint32_t> ListerServicesLVEA2DeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerServicesLVEA2DeLaClasseAuPalier(uint32_t AClasse, uint32_t APalier,
                                                              bool ASansServicesDeClasseEtDeGroupe);
  std::vector<uint32_t> ListerServicesLVEA2DuGroupe(uint32_t AGroupe);
  std::vector<uint32_t> ListerServicesLVEA2DuGroupeAuPalier(uint32_t AGroupe, uint32_t APalier,
                                                            bool AVersServicesDeGroupe);
  // One of those services of the class or group at the stage is a subject service.
  bool RessourceAvecServiceDeMatiereLVE(uint32_t ARessource, uint32_t APalier,
                                        TypeGenreRessource AGenre);

  // Those of the evaluations that no link names any more.
  std::vector<uint32_t> ListerEvaluationsSansRelation(TypeGenreEvaluation AGenre,
                                                      std::span<const uint32_t> AEvaluations);
  bool EvaluationCreeParPersonnel(TypeGenreEvaluation AGenre, uint32_t AEvaluation);
  // The evaluation exists and the service is 0 or its own.
  bool EvaluationDuService(uint32_t AEvaluation, uint32_t AService);
  // The row exists and the service is 0 or of the row's subject.
  bool EvaluationHistoriqueDuService(uint32_t AEvaluationHistorique, uint32_t AService);
  // Of the class (or, with AAvecGroupesDeLaClasse, of a group built on it or
  // its parts) or of the group; false when a service given is not its own.
  bool EvaluationVisiblePourRessource(uint32_t AEvaluation, uint32_t AService,
                                      bool AAvecGroupesDeLaClasse, uint32_t ARessource,
                                      TypeGenreRessource AGenre);
  // The pupil is in the evaluation's class, else in its group, on its date.
  bool EleveConcerneParEvaluation(uint32_t AEvaluation, uint32_t AEleve);
  // The current-year evaluations linked to the item that are visible for
  // the resource, by number.
  std::vector<uint32_t> ListerEvaluationsDuSousItemPourRessource(uint32_t ASousItem,
                                                                 uint32_t AService,
                                                                 bool AAvecGroupesDeLaClasse,
                                                                 uint32_t ARessource,
                                                                 TypeGenreRessource AGenre);
  std::vector<uint32_t> ListerEvaluationsDeLaCompetencePourRessource(uint32_t ACompetence,
                                                                     uint32_t AService,
                                                                     bool AAvecGroupesDeLaClasse,
                                                                     uint32_t ARessource,
                                                                     TypeGenreRessource AGenre);
  // The service's class (else its group's classes) works on one of the
  // pillars at the stage; false when a teacher given does not teach it.
  bool ServiceConcerneParPiliers(uint32_t AService, uint32_t AProfesseur, uint32_t APalier,
                                 std::span<const uint32_t> APiliers);
  // The same through the class or the group's classes the staff member is linked to.
  bool ServiceConcerneParPiliersPourPersonnel(uint32_t AService, uint32_t APersonnel,
                                              uint32_t APalier, std::span<const uint32_t> APiliers);

  // Earlier years: for a link of an earlier year's evaluation, the classes of
  // its pupils over the year that work on the pillar at the stage; the links
  // of the pillar's sub-items, then competences, at the stage that evaluated
  // a pupil of the class, and those pupils' levels on them. By number.
  TypeEnsembleCardinal ListerClassesDeLaRelationHistorique(uint32_t ARelationESI, uint32_t APilier,
                                                           uint32_t APalier);
  TypeEnsembleCardinal ListerRelationsHistoriquesDeLaClasse(uint32_t AClasse, uint32_t APilier,
                                                            uint32_t APalier);
  TypeEnsembleCardinal ListerRelationsEleveHistoriquesDeLaClasse(uint32_t AClasse, uint32_t APilier,
                                                                 uint32_t APalier);

  // Rights. The pupil has results on the pillar; a teacher given besides
  // needs the right on it.
  bool EleveAvecPilier(uint32_t AEleve, uint32_t AIndividu, uint32_t APilier,
                       TypeGenreIndividuAuteur AGenreIndividu);
  // All given, the right on the pillar and to enter evaluations, and one of
  // the service's co-teaching teachers.
  bool ProfesseurPeutEvaluer(uint32_t AProfesseur, uint32_t APilier, uint32_t AService);
  // All given, the right on the pillar, and a main teacher of the class or
  // the right to validate items (competences).
  bool ProfesseurPeutValiderItems(uint32_t AProfesseur, uint32_t APilier, uint32_t AClasse);
  bool ProfesseurPeutValiderCompetences(uint32_t AProfesseur, uint32_t APilier, uint32_t AClasse);
  // All given, the right on the pillar and to enter evaluations, and the
  // author of the evaluation.
  bool PersonnelPeutEvaluer(uint32_t APersonnel, uint32_t AEvaluation, uint32_t APilier);
  bool PersonnelPeutValiderItems(uint32_t APersonnel, uint32_t APilier);
  // A staff member never validates competences.
  bool PersonnelPeutValiderCompetences(uint32_t APersonnel, uint32_t APilier) const;

 private:
  bool ClasseAvecUnDesPiliers(uint32_t AClasse, uint32_t APalier,
                              std::span<const uint32_t> APiliers);
  bool GroupeAvecUnDesPiliers(uint32_t AGroupe, uint32_t APalier,
                              std::span<const uint32_t> APiliers);
  // The current-year evaluations of the links that are visible for the resource.
  std::vector<uint32_t> EvaluationsVisiblesDesRelations(const std::vector<uint32_t>& ARelations,
                                                        uint32_t AService,
                                                        bool AAvecGroupesDeLaClasse,
                                                        uint32_t ARessource,
                                                        TypeGenreRessource AGenre);
  // The earlier years' links of the pillar's items at the stage, each with
  // the pupils of the class it evaluated.
  template <class F>
  void ParcourirRelationsHistoriquesDeLaClasse(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                               F AVisiter);

  TSourcesCompetence FSources;
};

}  // namespace calvane
