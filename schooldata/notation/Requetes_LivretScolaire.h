#pragma once

// Which teachings, services and pupils appear in a school booklet: the
// teachings of a course of study, those a teacher covers in a class, the
// courses of study of a class and whether a pupil has booklet data under a
// kind of teaching. Every operation is a read.

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TParametresAnnee;
class TParametresImpression;
class TRequetesAppreciation;
class TRequetesDevoir;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiAppreciationAnnuelle;
class TXiClasse;
class TXiCorrespondanceLivretScolaire;
class TXiEleve;
class TXiEnseignementLivretScolaire;
class TXiEvaluationLivretScolaire;
class TXiItemLivretScolaire;
class TXiMetaMatiere;
class TXiNiveau;
class TXiPeriodeNotation;
class TXiService;
struct IParametresConfiguration;

// What the booklet queries read; the base gives them all and they own none.
struct TSourcesLivretScolaire {
  TXiEnseignementLivretScolaire& Enseignements;
  TXiCorrespondanceLivretScolaire& Correspondances;
  TXiItemLivretScolaire& Items;
  TXiEvaluationLivretScolaire& Evaluations;
  TXiAppreciationAnnuelle& AppreciationsAnnuelles;
  TXiEleve& Eleves;
  TXiClasse& Classes;
  TXiNiveau& Niveaux;
  TXiMetaMatiere& MetaMatieres;
  TXiService& Services;
  TXiPeriodeNotation& PeriodesNotation;
  TParametresAnnee& Annee;
  const IParametresConfiguration& Configuration;
  TParametresImpression& Impression;
  TRequetesEleve& RequetesEleve;
  TRequetesGroupe& RequetesGroupe;
  TRequetesServiceNotation& ServicesNotation;
  TRequetesAppreciation& Appreciations;
  TRequetesDevoir& Devoirs;
};

class TRequetesLivretScolaire : public TRequetesXi {
  CALVANE_CLASSE(TRequetesLivretScolaire, TRequetesXi)

 public:
  explicit TRequetesLivretScolaire(const TSourcesLivretScolaire& ASources) : FSources(ASources) {}

  // The configuration lists the teachings of the other disciplines.
  bool AvecAutresDisciplines() const;
  // Kind by kind from EnsCommun to EnsLVFacultative, then EnsAutres when
  // AvecAutresDisciplines, the teachings of that kind by rank.
  void EnseignementsDeFiliere(uint32_t AFiliere, std::vector<uint32_t>& AListe);
  // The teachings of the class's courses of study fed by one of the teacher's
  // services in the class (co-taught ones included).
  void EnseignementsDuProfesseurDansClasse(uint32_t AClasse, uint32_t AProfesseur,
                                           TypeEnsembleCardinal& AListe);
  // Whether the pupil's booklet shows the service: one of its attached or
  // sub-subject services is shown; else its marks (or, as the print options
  // of the services say, their absence or special codes), its appraisals
  // unless the options do without, and a non-zero weight in every official
  // period unless the options keep weightless services.
  bool ServiceAfficheDansLivret(uint32_t AService, uint32_t AEleve, uint32_t AClasse);
  // The pupil's services of the booklet line, by his arrival in each
  // service's class (0 without a link: first); equal dates by number.
  void ServicesDeLEleveOrdonnes(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                uint32_t AEleve, std::vector<uint32_t>& AListe);
  // A teaching of the kind has a correspondence for the pupil, or is an
  // item-evaluated one that he was evaluated on or has a yearly appraisal for.
  bool EleveADonneesDansGenre(uint32_t AFiliere, TypeGenreEnseignement AGenre, uint32_t AEleve,
                              uint32_t AClasse);
  // The courses of study of the class's pupils over the year, most frequent first.
  void NumerosFilieresDansLaClasse(uint32_t AClasse, std::vector<uint32_t>& AListe);
  // The line's correspondences whose pupil is of the course of study, by pupil.
  void CorrespondancesDeFiliere(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                uint32_t AFiliere, std::vector<uint32_t>& AListe);

 private:
  // A service is examined once per question, so that a loop of attached
  // services ends.
  bool ServiceAfficheDansLivret(uint32_t AService, uint32_t AEleve, uint32_t AClasse,
                                std::set<uint32_t>& AVisites);
  // Step by step: the marks, the services whose appraisals count.
  bool NotesAffichees(uint32_t AService, uint32_t AEleve);
  std::vector<uint32_t> ServicesPourAppreciations(uint32_t AService, uint32_t AClasse);

  TSourcesLivretScolaire FSources;
};

}  // namespace calvane
