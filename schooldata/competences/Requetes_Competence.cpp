/*
 * Answers questions that cross several competence tables: which piliers, pupils, services and
 * evaluations go together, and who may evaluate or validate. The methods read the tables and query
 * objects held in FSources and build a new list or set for the caller. Many answers rest on one
 * test, whether ClassesPiliers links a class, a pilier and a palier; a group is judged through its
 * classes or its pupils. A number of 0 means no row, no class or no filter, depending on the
 * parameter, so zero tests come before lookups where 0 could mislead.
 */
#include "schooldata/competences/Requetes_Competence.h"

#include <algorithm>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/Requetes_Autorisation.h"

namespace calvane {

// The two tests are independent, not an if and its else: a level that passed both would get the
// relations of palier 3 first, then those of the lycée. A level that passes neither gives an empty
// list.
std::vector<uint32_t> TRequetesCompetence::ListerRelationsPalierPilierDuNiveau(uint32_t ANiveau) {
  std::vector<uint32_t> relations;
  if (FSources.Niveaux.EstNiveauCollege(ANiveau))
    relations = FSources.PaliersPiliers.ListerRelationsDuSoclePalier3();
  if (FSources.Niveaux.EstNiveauLycee(ANiveau))
    for (uint32_t relation : FSources.PaliersPiliers.ListerRelationsDuLycee())
      relations.push_back(relation);
  return relations;
}

TypeEnsembleCardinal TRequetesCompetence::ListerRelationsPalierPilierDeLaClasse(uint32_t AClasse) {
  TypeEnsembleCardinal relations;
  if (AClasse == 0) return relations;
  auto& paliersPiliers = FSources.PaliersPiliers;
  // Joins two tables by hand: for each row of the class, the palier-pilier rows are scanned and
  // kept when both numbers agree. A class row for palier 3 and pilier 12 keeps the relation (3,
  // 12), but not (3, 14) or (2, 12). The cost is the product of the two row counts.
  for (uint32_t numero : FSources.ClassesPiliers.ListerRelationsDeLaClasse(AClasse)) {
    const TypeRelationClassePilierDeCompetence& ligne = FSources.ClassesPiliers.Donnees(numero);
    for (uint32_t relation : paliersPiliers.ListeNumeros()) {
      const TypeRelationPalierPilierDeCompetence& palierPilier = paliersPiliers.Donnees(relation);
      if (palierPilier.NumeroPalier == ligne.NumeroPalier &&
          palierPilier.NumeroPilierDeCompetence == ligne.NumeroPilierDeCompetence)
        relations.Add(relation);
    }
  }
  return relations;
}

// A group is linked as soon as one of its classes is, and the search stops there. A group without
// classes answers false.
bool TRequetesCompetence::GroupeAvecRelation(uint32_t AGroupe, uint32_t APilier, uint32_t APalier) {
  for (uint32_t classe : FSources.RequetesGroupe.ClassesDeGroupe(AGroupe))
    if (FSources.ClassesPiliers.ChercherRelation(classe, APilier, APalier) != 0) return true;
  return false;
}

// Joins the lists of the classes end to end, in the order ClassesDeGroupe gives them, without
// looking for repeats.
std::vector<uint32_t> TRequetesCompetence::ListerRelationsDuGroupe(uint32_t AGroupe) {
  std::vector<uint32_t> relations;
  for (uint32_t classe : FSources.RequetesGroupe.ClassesDeGroupe(AGroupe))
    for (uint32_t relation : FSources.ClassesPiliers.ListerRelationsDeLaClasse(classe))
      relations.push_back(relation);
  return relations;
}

// Same walk as ListerRelationsDuGroupe, narrowed to one pilier by the table itself; the palier
// plays no part.
std::vector<uint32_t> TRequetesCompetence::ListerRelationsDuGroupeEtDuPilier(uint32_t AGroupe,
                                                                             uint32_t APilier) {
  std::vector<uint32_t> relations;
  for (uint32_t classe : FSources.RequetesGroupe.ClassesDeGroupe(AGroupe))
    for (uint32_t relation :
         FSources.ClassesPiliers.ListerRelationsDeLaClasseEtDuPilier(classe, APilier))
      relations.push_back(relation);
  return relations;
}

bool TRequetesCompetence::EstPalier2PourMATH(uint32_t APalier, uint32_t APilier) {
  // The zero test comes first so that a palier of 0 cannot match an answer of 0 from the lookup by
  // code.
  return APalier != 0 && APalier == FSources.Paliers.ChercherParCode("P2") &&
         FSources.Piliers.EstPilierMATH(APilier);
}

// Follows a chain of numbers: service to subject, subject to meta-subject, meta-subject to pilier.
// An unknown service, a missing meta-subject and a meta-subject whose pilier is 0 all give 0, so a
// caller cannot tell them apart.
uint32_t TRequetesCompetence::PilierDuService(uint32_t AService) {
  if (!FSources.Services.ArticleExiste(AService)) return 0;
  const uint32_t metaMatiere =
      FSources.Matieres.NumeroMetaMatiere(FSources.Services.GetMatiere(AService));
  return FSources.MetaMatieres.ArticleExiste(metaMatiere)
             ? FSources.MetaMatieres.Donnees(metaMatiere).NumeroPilierDeCompetence
             : 0;
}

std::vector<uint32_t> TRequetesCompetence::ListerSousItemsDeLaRelationPalierPilier(
    uint32_t ARelation) {
  // Tested before Donnees reads the row; an unknown relation gives an empty list.
  if (!FSources.PaliersPiliers.ArticleExiste(ARelation)) return {};
  const TypeRelationPalierPilierDeCompetence& relation = FSources.PaliersPiliers.Donnees(ARelation);
  return FSources.SousItems.ListerSousItemsDuPilierEtDuPalier(relation.NumeroPilierDeCompetence,
                                                              relation.NumeroPalier);
}

std::vector<uint32_t> TRequetesCompetence::ListerPiliersDuServiceAuPalier(uint32_t AProfesseur,
                                                                          uint32_t AService,
                                                                          uint32_t APalier) {
  std::vector<uint32_t> piliers;
  auto& services = FSources.Services;
  for (uint32_t pilier : FSources.PaliersPiliers.ListerPiliersDuPalier(APalier)) {
    // A professor number of 0 means no filter by authorisation.
    if (AProfesseur != 0 &&
        !FSources.Autorisations.ProfesseurAutorisePourPilier(AProfesseur, pilier))
      continue;
    // An unknown service drops the pilier in each turn of the loop, so the result is then empty.
    if (!services.ArticleExiste(AService)) continue;
    const uint32_t classe = services.GetClasse(AService);
    // A service with a class is judged by that class alone. Its group is looked at only when the
    // class is 0, and one linked class of the group is then enough.
    bool garde = classe != 0
                     ? FSources.ClassesPiliers.ChercherRelation(classe, pilier, APalier) != 0
                     : GroupeAvecRelation(services.GetGroupe(AService), pilier, APalier);
    // For the LVEA2 pilier the link is not enough: EstServiceDeLVE must also accept the service.
    // Testing garde first matters, because the assignment would otherwise let back in a pilier
    // already refused.
    if (garde && FSources.Piliers.EstPilierLVEA2(pilier))
      garde = services.EstServiceDeLVE(AService);
    if (garde) piliers.push_back(pilier);
  }
  return piliers;
}

std::vector<uint32_t> TRequetesCompetence::ListerPiliersDeLaRessourceAuPalier(
    uint32_t APersonnel, uint32_t ARessource, uint32_t APalier, TypeGenreRessource AGenre) {
  std::vector<uint32_t> piliers;
  for (uint32_t pilier : FSources.PaliersPiliers.ListerPiliersDuPalier(APalier)) {
    // Unlike the professor number in ListerPiliersDuServiceAuPalier, a staff number of 0 does not
    // skip this test.
    if (!FSources.Autorisations.PersonnelAutorisePourPilier(APersonnel, pilier)) continue;
    // Starts false, so a resource that is neither a group nor a class keeps no pilier.
    bool garde = false;
    if (AGenre == TypeGenreRessource::Groupe)
      garde = GroupeAvecRelation(ARessource, pilier, APalier);
    else if (AGenre == TypeGenreRessource::Classe)
      garde = FSources.ClassesPiliers.ChercherRelation(ARessource, pilier, APalier) != 0;
    // This check walks the pupils and their services, so it runs only for the LVEA2 pilier and
    // once the link is established.
    if (garde && FSources.Piliers.EstPilierLVEA2(pilier))
      garde = RessourceAvecServiceDeMatiereLVE(ARessource, APalier, AGenre);
    if (garde) piliers.push_back(pilier);
  }
  return piliers;
}

TypeEnsembleCardinal TRequetesCompetence::ListerElevesDeLaClassePourPilierEtPalier(
    uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
  // All or nothing: the link belongs to the class, so without it no pupil is returned, and with it
  // the class's pupils are returned with no further test.
  if (FSources.ClassesPiliers.ChercherRelation(AClasse, APilier, APalier) == 0) return {};
  return FSources.RequetesEleve.ElevesDontClasseSurAnnee(AClasse);
}

TypeEnsembleCardinal TRequetesCompetence::ListerElevesDuGroupePourPilierEtPalier(uint32_t AGroupe,
                                                                                 uint32_t APilier,
                                                                                 uint32_t APalier) {
  TypeEnsembleCardinal eleves;
  for (uint32_t eleve :
       FSources.RequetesEleve.ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, AGroupe, 0)) {
    // The pupil's own class decides, not the group. In a group drawn from classes 7 and 8 where
    // only 8 is linked to the pilier and palier, the pupils of 8 are kept and those of 7 left out,
    // although GroupeAvecRelation answers true for the group as a whole.
    const uint32_t classe = FSources.RequetesEleve.ClasseDEleveSurAnnee(eleve);
    if (FSources.ClassesPiliers.ChercherRelation(classe, APilier, APalier) != 0) eleves.Add(eleve);
  }
  return eleves;
}

// Wider than ListerElevesDuGroupePourPilierEtPalier: ClasseAvecPilier receives the class and the
// pilier only, so the palier does not count.
TypeEnsembleCardinal TRequetesCompetence::ListerElevesDuGroupePourPilier(uint32_t AGroupe,
                                                                         uint32_t APilier) {
  TypeEnsembleCardinal eleves;
  for (uint32_t eleve :
       FSources.RequetesEleve.ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, AGroupe, 0))
    if (FSources.ClassesPiliers.ClasseAvecPilier(FSources.RequetesEleve.ClasseDEleveSurAnnee(eleve),
                                                 APilier))
      eleves.Add(eleve);
  return eleves;
}

std::vector<uint32_t> TRequetesCompetence::ListerEvaluationsDuServiceAuPalier(uint32_t AService,
                                                                              uint32_t APalier) {
  std::vector<uint32_t> evaluations;
  // The genre goes with the number: tGE_Evaluation makes the relations be read for a row of
  // Evaluations, not of EvaluationsHistoriques.
  for (uint32_t evaluation : FSources.Evaluations.ListerEvaluationsDuService(AService))
    if (FSources.RelationsEvaluations.EvaluationPorteSurLePalier(tGE_Evaluation, evaluation,
                                                                 APalier))
      evaluations.push_back(evaluation);
  return evaluations;
}

std::vector<uint32_t> TRequetesCompetence::ListerEvaluationsDeLAuteurSurLaRessourceAuPalier(
    uint32_t AIndividu, TypeGenreIndividuAuteur AGenreIndividu, uint32_t APalier,
    TypeGenreRessource AGenreRessource, uint32_t ARessource) {
  std::vector<uint32_t> evaluations;
  for (uint32_t evaluation :
       FSources.Evaluations.ListerEvaluationsDeLAuteur(AGenreIndividu, AIndividu)) {
    const TypeEvaluation& ligne = FSources.Evaluations.Donnees(evaluation);
    // Genre and number are compared together: on the number alone, an evaluation of group 5 would
    // pass for one of class 5. The tests on the row come before the palier test, which has to ask
    // another table.
    if (ligne.GenreRessource == AGenreRessource && ligne.NumeroRessource == ARessource &&
        FSources.RelationsEvaluations.EvaluationPorteSurLePalier(tGE_Evaluation, evaluation,
                                                                 APalier))
      evaluations.push_back(evaluation);
  }
  return evaluations;
}

// Decides in two stages. An evaluation created by staff is refused unless its author is attached
// to the class or group; one created by someone else skips that test. The resource must then be
// linked, at the evaluation's palier, to at least one of the evaluation's piliers, so an
// evaluation without piliers answers false.
bool TRequetesCompetence::EvaluationConcerneLaRessource(TypeGenreEvaluation AGenre,
                                                        uint32_t AEvaluation, uint32_t ARessource,
                                                        TypeGenreRessource AGenreRessource) {
  if (AEvaluation == 0 || ARessource == 0) return false;
  // Stays 0 when the row is not found. It is used only when parPersonnel is true.
  uint32_t auteur = 0;
  if (AGenre == tGE_EvaluationHistorique) {
    if (FSources.EvaluationsHistoriques.ArticleExiste(AEvaluation))
      auteur = FSources.EvaluationsHistoriques.Donnees(AEvaluation).NumeroIndividu;
  } else if (FSources.Evaluations.ArticleExiste(AEvaluation)) {
    auteur = FSources.Evaluations.Donnees(AEvaluation).NumeroIndividu;
  }
  const std::vector<uint32_t> piliers =
      FSources.RelationsEvaluations.ListerPiliersDeLEvaluation(AGenre, AEvaluation);
  const uint32_t palier = FSources.RelationsEvaluations.PalierDeLEvaluation(AGenre, AEvaluation);
  const bool parPersonnel = EvaluationCreeParPersonnel(AGenre, AEvaluation);
  if (AGenreRessource == TypeGenreRessource::Classe) {
    if (parPersonnel && !FSources.PersonnelsRessources.EstPersonnelDeClasse(auteur, ARessource))
      return false;
    return ClasseAvecUnDesPiliers(ARessource, palier, piliers);
  }
  // A resource genre other than Classe arrives here, and its number is read as that of a group.
  if (parPersonnel && !FSources.RequetesGroupe.EstGroupeDePersonnel(auteur, ARessource))
    return false;
  return GroupeAvecUnDesPiliers(ARessource, palier, piliers);
}

bool TRequetesCompetence::EvaluationPorteSurLVEA2(TypeGenreEvaluation AGenre,
                                                  uint32_t AEvaluation) {
  const uint32_t langue = FSources.Piliers.PilierLVEA2();
  const std::vector<uint32_t> piliers =
      FSources.RelationsEvaluations.ListerPiliersDeLEvaluation(AGenre, AEvaluation);
  // Without the test against 0, a missing LVEA2 pilier would match a 0 among the evaluation's
  // piliers.
  return langue != 0 && std::find(piliers.begin(), piliers.end(), langue) != piliers.end();
}

namespace {

// Keeps the order of first arrival and drops 0, so a caller can pass the result of a lookup
// without testing it. The search is linear: each addition compares with the services already kept.
void AjouterServiceCompetenceUneFois(std::vector<uint32_t>& AServices, uint32_t AService) {
  if (AService != 0 && std::find(AServices.begin(), AServices.end(), AService) == AServices.end())
    AServices.push_back(AService);
}

}  // namespace

// Services are read pupil by pupil, so one shared by 25 pupils is met 25 times and kept once.
std::vector<uint32_t> TRequetesCompetence::ListerServicesLVEA2DeLaClasse(uint32_t AClasse) {
  std::vector<uint32_t> services;
  for (uint32_t eleve : FSources.RequetesEleve.ElevesDontClasseSurAnnee(AClasse))
    for (uint32_t service : FSources.ElevesPiliers.ListerServicesLVEA2DeLEleve(eleve))
      AjouterServiceCompetenceUneFois(services, service);
  return services;
}

// With ASansServicesDeClasseEtDeGroupe set, services that EstUnServiceDeClasseEtDeGroupe accepts
// are left out before the test for repeats; when it is false, that question is not even asked.
std::vector<uint32_t> TRequetesCompetence::ListerServicesLVEA2DeLaClasseAuPalier(
    uint32_t AClasse, uint32_t APalier, bool ASansServicesDeClasseEtDeGroupe) {
  std::vector<uint32_t> services;
  for (uint32_t eleve : FSources.RequetesEleve.ElevesDontClasseSurAnnee(AClasse))
    for (uint32_t service :
         FSources.ElevesPiliers.ListerServicesLVEA2DeLEleveAuPalier(eleve, APalier))
      if (!ASansServicesDeClasseEtDeGroupe ||
          !FSources.Services.EstUnServiceDeClasseEtDeGroupe(service))
        AjouterServiceCompetenceUneFois(services, service);
  return services;
}

// The pupils are filtered first, so a pupil of the group whose own class lacks the LVEA2 pilier
// brings no service.
std::vector<uint32_t> TRequetesCompetence::ListerServicesLVEA2DuGroupe(uint32_t AGroupe) {
  std::vector<uint32_t> services;
  for (uint32_t eleve : ListerElevesDuGroupePourPilier(AGroupe, FSources.Piliers.PilierLVEA2()))
    for (uint32_t service : FSources.ElevesPiliers.ListerServicesLVEA2DeLEleve(eleve))
      AjouterServiceCompetenceUneFois(services, service);
  return services;
}

// With AVersServicesDeGroupe set, a class-and-group service is replaced by its group service
// before the test for repeats. If services 40 and 41 both lead to group service 90, the result
// holds 90 once; replacing them after the test would give it twice. A replacement of 0 adds
// nothing.
std::vector<uint32_t> TRequetesCompetence::ListerServicesLVEA2DuGroupeAuPalier(
    uint32_t AGroupe, uint32_t APalier, bool AVersServicesDeGroupe) {
  std::vector<uint32_t> services;
  for (uint32_t eleve :
       ListerElevesDuGroupePourPilierEtPalier(AGroupe, FSources.Piliers.PilierLVEA2(), APalier))
    for (uint32_t service :
         FSources.ElevesPiliers.ListerServicesLVEA2DeLEleveAuPalier(eleve, APalier))
      AjouterServiceCompetenceUneFois(
          services,
          AVersServicesDeGroupe && FSources.Services.EstUnServiceDeClasseEtDeGroupe(service)
              ? FSources.Services.ServiceDeGroupeCorrespondant(service)
              : service);
  return services;
}

// Both lists are asked for with the flag at false, so class-and-group services are neither left
// out nor replaced. Another resource genre leaves the list empty and gives false.
bool TRequetesCompetence::RessourceAvecServiceDeMatiereLVE(uint32_t ARessource, uint32_t APalier,
                                                           TypeGenreRessource AGenre) {
  std::vector<uint32_t> services;
  if (AGenre == TypeGenreRessource::Groupe)
    services = ListerServicesLVEA2DuGroupeAuPalier(ARessource, APalier, false);
  else if (AGenre == TypeGenreRessource::Classe)
    services = ListerServicesLVEA2DeLaClasseAuPalier(ARessource, APalier, false);
  for (uint32_t service : services)
    if (FSources.Services.EstUnServiceDeMatiere(service)) return true;
  return false;
}

// Keeps the order received, and an evaluation given twice without relations comes out twice.
std::vector<uint32_t> TRequetesCompetence::ListerEvaluationsSansRelation(
    TypeGenreEvaluation AGenre, std::span<const uint32_t> AEvaluations) {
  std::vector<uint32_t> evaluations;
  for (uint32_t evaluation : AEvaluations)
    if (FSources.RelationsEvaluations.ListerRelationsDeLEvaluation(AGenre, evaluation).empty())
      evaluations.push_back(evaluation);
  return evaluations;
}

// A number has a meaning only with its genre, which picks the table to ask.
bool TRequetesCompetence::EvaluationCreeParPersonnel(TypeGenreEvaluation AGenre,
                                                     uint32_t AEvaluation) {
  return AGenre == tGE_EvaluationHistorique
             ? FSources.EvaluationsHistoriques.EstCreeParPersonnel(AEvaluation)
             : FSources.Evaluations.EstCreeParPersonnel(AEvaluation);
}

// A service of 0 accepts whatever service the evaluation has, but the evaluation must still exist.
// The existence test has to stay first, since Donnees reads the row.
bool TRequetesCompetence::EvaluationDuService(uint32_t AEvaluation, uint32_t AService) {
  return FSources.Evaluations.ArticleExiste(AEvaluation) &&
         (AService == 0 || FSources.Evaluations.Donnees(AEvaluation).NumeroService == AService);
}

// Historical evaluations are matched by subject, not by service, so two services of the same
// subject accept the same historical evaluation. A service of 0 accepts an existing row whatever
// its subject.
bool TRequetesCompetence::EvaluationHistoriqueDuService(uint32_t AEvaluationHistorique,
                                                        uint32_t AService) {
  auto& historiques = FSources.EvaluationsHistoriques;
  return historiques.ArticleExiste(AEvaluationHistorique) &&
         (AService == 0 || FSources.Services.GetNumeroMatiere(AService) ==
                               historiques.Donnees(AEvaluationHistorique).NumeroMatiere);
}

bool TRequetesCompetence::EvaluationVisiblePourRessource(uint32_t AEvaluation, uint32_t AService,
                                                         bool AAvecGroupesDeLaClasse,
                                                         uint32_t ARessource,
                                                         TypeGenreRessource AGenre) {
  if (!FSources.Evaluations.ArticleExiste(AEvaluation)) return false;
  if (AService != 0 && FSources.Evaluations.Donnees(AEvaluation).NumeroService != AService)
    return false;
  if (AGenre == TypeGenreRessource::Classe) {
    // An evaluation of the class itself passes at once. One given to a group passes only if the
    // caller asked for groups and the evaluation's group is among those of the class.
    if (FSources.Evaluations.ClasseDeLEvaluation(AEvaluation) == ARessource) return true;
    if (!AAvecGroupesDeLaClasse) return false;
    const uint32_t groupe = FSources.Evaluations.GroupeDeLEvaluation(AEvaluation);
    for (uint32_t groupeDeLaClasse : FSources.RequetesGroupe.GroupesDeClasse(ARessource))
      if (groupeDeLaClasse == groupe) return true;
    return false;
  }
  if (AGenre == TypeGenreRessource::Groupe)
    return FSources.Evaluations.GroupeDeLEvaluation(AEvaluation) == ARessource;
  return false;
}

bool TRequetesCompetence::EleveConcerneParEvaluation(uint32_t AEvaluation, uint32_t AEleve) {
  if (!FSources.Evaluations.ArticleExiste(AEvaluation)) return false;
  // Membership is judged on the validation date, so a pupil who joins or leaves the class or group
  // is treated according to where they were that day.
  const TDateTime date = FSources.Evaluations.GetDateValidation(AEvaluation);
  const uint32_t classe = FSources.Evaluations.ClasseDeLEvaluation(AEvaluation);
  if (classe != 0 && FSources.RequetesEleve.EleveDansClasseALaDate(AEleve, classe, date))
    return true;
  // Failing the class test does not settle the matter: the pupil can still be concerned through
  // the group. A group of 0 ends in false without asking about membership.
  const uint32_t groupe = FSources.Evaluations.GroupeDeLEvaluation(AEvaluation);
  return groupe != 0 && FSources.RequetesEleve.EleveDansGroupeALaDate(AEleve, groupe, date);
}

std::vector<uint32_t> TRequetesCompetence::EvaluationsVisiblesDesRelations(
    const std::vector<uint32_t>& ARelations, uint32_t AService, bool AAvecGroupesDeLaClasse,
    uint32_t ARessource, TypeGenreRessource AGenre) {
  // Gathered in a set because several relations can lead to the same evaluation, which must come
  // out once.
  TypeEnsembleCardinal evaluations;
  for (uint32_t relation : ARelations) {
    const uint32_t evaluation = FSources.RelationsEvaluations.GetEvaluation(relation);
    if (EvaluationVisiblePourRessource(evaluation, AService, AAvecGroupesDeLaClasse, ARessource,
                                       AGenre))
      evaluations.Add(evaluation);
  }
  return evaluations.Items();
}

// Only the starting relations are chosen here, those of the sub-item with genre tGE_Evaluation.
// The rules on service, groups and resource are those of EvaluationVisiblePourRessource, so a
// change there applies here too.
std::vector<uint32_t> TRequetesCompetence::ListerEvaluationsDuSousItemPourRessource(
    uint32_t ASousItem, uint32_t AService, bool AAvecGroupesDeLaClasse, uint32_t ARessource,
    TypeGenreRessource AGenre) {
  return EvaluationsVisiblesDesRelations(
      FSources.RelationsEvaluations.ListerRelationsDuSousItemDuGenre(tGE_Evaluation, ASousItem),
      AService, AAvecGroupesDeLaClasse, ARessource, AGenre);
}

// Counterpart of ListerEvaluationsDuSousItemPourRessource that starts from the relations of a
// competence; the filter is the same.
std::vector<uint32_t> TRequetesCompetence::ListerEvaluationsDeLaCompetencePourRessource(
    uint32_t ACompetence, uint32_t AService, bool AAvecGroupesDeLaClasse, uint32_t ARessource,
    TypeGenreRessource AGenre) {
  return EvaluationsVisiblesDesRelations(
      FSources.RelationsEvaluations.ListerRelationsDeLaCompetenceDuGenre(tGE_Evaluation,
                                                                         ACompetence),
      AService, AAvecGroupesDeLaClasse, ARessource, AGenre);
}

// One linked pilier is enough and ends the walk; an empty list answers false.
bool TRequetesCompetence::ClasseAvecUnDesPiliers(uint32_t AClasse, uint32_t APalier,
                                                 std::span<const uint32_t> APiliers) {
  for (uint32_t pilier : APiliers)
    if (FSources.ClassesPiliers.ChercherRelation(AClasse, pilier, APalier) != 0) return true;
  return false;
}

// GroupeAvecRelation goes through the classes of the group again for each pilier, so 3 classes and
// 4 piliers cost up to 12 lookups when nothing matches.
bool TRequetesCompetence::GroupeAvecUnDesPiliers(uint32_t AGroupe, uint32_t APalier,
                                                 std::span<const uint32_t> APiliers) {
  for (uint32_t pilier : APiliers)
    if (GroupeAvecRelation(AGroupe, pilier, APalier)) return true;
  return false;
}

bool TRequetesCompetence::ServiceConcerneParPiliers(uint32_t AService, uint32_t AProfesseur,
                                                    uint32_t APalier,
                                                    std::span<const uint32_t> APiliers) {
  if (!FSources.Services.ArticleExiste(AService)) return false;
  // A professor number of 0 skips this test; otherwise the professor must be in the service's
  // co-teaching list, whatever the piliers.
  if (AProfesseur != 0) {
    const std::vector<uint32_t> professeurs =
        FSources.Services.ListerProfesseursEnCoEnseignement(AService, true);
    if (std::find(professeurs.begin(), professeurs.end(), AProfesseur) == professeurs.end())
      return false;
  }
  // The group is consulted only for a service without a class, the same rule as in
  // ListerPiliersDuServiceAuPalier.
  if (const uint32_t classe = FSources.Services.GetClasse(AService); classe != 0)
    return ClasseAvecUnDesPiliers(classe, APalier, APiliers);
  return GroupeAvecUnDesPiliers(FSources.Services.GetGroupe(AService), APalier, APiliers);
}

bool TRequetesCompetence::ServiceConcerneParPiliersPourPersonnel(
    uint32_t AService, uint32_t APersonnel, uint32_t APalier, std::span<const uint32_t> APiliers) {
  if (!FSources.Services.ArticleExiste(AService)) return false;
  const uint32_t classe = FSources.Services.GetClasse(AService);
  // If the staff member belongs to the class, the class gives the final answer, even when it is
  // false. If not, the search goes on with the group, unlike ServiceConcerneParPiliers, where a
  // service with a class never reaches its group.
  if (classe != 0 && FSources.PersonnelsRessources.EstPersonnelDeClasse(APersonnel, classe))
    return ClasseAvecUnDesPiliers(classe, APalier, APiliers);
  const uint32_t groupe = FSources.Services.GetGroupe(AService);
  if (FSources.RequetesGroupe.EstGroupeDePersonnel(APersonnel, groupe))
    return GroupeAvecUnDesPiliers(groupe, APalier, APiliers);
  return false;
}

TypeEnsembleCardinal TRequetesCompetence::ListerClassesDeLaRelationHistorique(uint32_t ARelationESI,
                                                                              uint32_t APilier,
                                                                              uint32_t APalier) {
  TypeEnsembleCardinal classes;
  if (!FSources.RelationsEvaluations.EstRelationHistorique(ARelationESI)) return classes;
  // The relation leads to pupils, not to classes, so the classes are found from the pupils and
  // kept if linked to the pilier and palier. The set holds a class once however many pupils lead
  // to it.
  for (uint32_t eleve : FSources.NiveauxEleves.ListerElevesDeLaRelationESITries(ARelationESI)) {
    const uint32_t classe = FSources.RequetesEleve.ClasseDEleveSurAnnee(eleve);
    if (FSources.ClassesPiliers.ChercherRelation(classe, APilier, APalier) != 0)
      classes.Add(classe);
  }
  return classes;
}

// Walk shared by the two methods below, which differ in what they collect. AVisiter is called with
// a relation and those of its pupils who are in the class, never with an empty list. The
// template's body is in this source file, so a caller in another one could not instantiate it.
template <class F>
void TRequetesCompetence::ParcourirRelationsHistoriquesDeLaClasse(uint32_t AClasse,
                                                                  uint32_t APilier,
                                                                  uint32_t APalier, F AVisiter) {
  const TypeEnsembleCardinal elevesDeLaClasse =
      ListerElevesDeLaClassePourPilierEtPalier(AClasse, APilier, APalier);
  // Stops before the searches for relations: with no pupil in the class, no relation could be
  // kept.
  if (elevesDeLaClasse.Count() == 0) return;
  auto& liens = FSources.RelationsEvaluations;
  // Relations are sought by sub-item and by competence, and the two lists are joined. One present
  // in both would be visited twice; the two callers gather numbers in sets, so it would still come
  // out once.
  std::vector<uint32_t> relations = liens.ListerRelationsDesSousItemsDuGenre(
      tGE_EvaluationHistorique,
      FSources.SousItems.ListerSousItemsDuPilierEtDuPalier(APilier, APalier));
  for (uint32_t relation : liens.ListerRelationsDesCompetencesDuGenre(
           tGE_EvaluationHistorique,
           FSources.Competences.ListerCompetencesDuPilierEtDuPalier(APilier, APalier)))
    relations.push_back(relation);
  for (uint32_t relation : relations) {
    std::vector<uint32_t> eleves;
    // With relation pupils 4, 9 and 15 and class pupils 9, 15 and 20, eleves becomes 9, 15, in the
    // order of the relation's list.
    for (uint32_t eleve : FSources.NiveauxEleves.ListerElevesDeLaRelationESITries(relation))
      if (elevesDeLaClasse.Contains(eleve)) eleves.push_back(eleve);
    // The list is a local of this turn of the loop, so a visitor that wants it afterwards has to
    // copy it.
    if (!eleves.empty()) AVisiter(relation, eleves);
  }
}

TypeEnsembleCardinal TRequetesCompetence::ListerRelationsHistoriquesDeLaClasse(uint32_t AClasse,
                                                                               uint32_t APilier,
                                                                               uint32_t APalier) {
  TypeEnsembleCardinal relations;
  // Ignores the pupils: being called at all already means that the relation has at least one in
  // the class.
  ParcourirRelationsHistoriquesDeLaClasse(
      AClasse, APilier, APalier,
      [&](uint32_t ARelation, const std::vector<uint32_t>&) { relations.Add(ARelation); });
  return relations;
}

TypeEnsembleCardinal TRequetesCompetence::ListerRelationsEleveHistoriquesDeLaClasse(
    uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
  TypeEnsembleCardinal niveaux;
  // Turns each pair of relation and pupil into the number of its row in NiveauxEleves, skipping a
  // pair whose lookup answers 0. A relation with pupils 9 and 15 adds up to two numbers here,
  // where ListerRelationsHistoriquesDeLaClasse adds one.
  ParcourirRelationsHistoriquesDeLaClasse(
      AClasse, APilier, APalier, [&](uint32_t ARelation, const std::vector<uint32_t>& AEleves) {
        for (uint32_t eleve : AEleves)
          if (const uint32_t niveau = FSources.NiveauxEleves.ChercherRelation(ARelation, eleve);
              niveau != 0)
            niveaux.Add(niveau);
      });
  return niveaux;
}

// The pilier must be among the pupil's own. The authorisation is then asked only for a professor
// whose number is not 0; for another kind of author, the pupil's list decides alone.
bool TRequetesCompetence::EleveAvecPilier(uint32_t AEleve, uint32_t AIndividu, uint32_t APilier,
                                          TypeGenreIndividuAuteur AGenreIndividu) {
  const std::vector<uint32_t> piliers = FSources.ElevesPiliers.ListerPiliersDeLEleve(AEleve);
  if (std::find(piliers.begin(), piliers.end(), APilier) == piliers.end()) return false;
  if (AGenreIndividu == GIA_Professeur && AIndividu != 0)
    return FSources.Autorisations.ProfesseurAutorisePourPilier(AIndividu, APilier);
  return true;
}

// The conditions are cumulative: authorisation for the pilier, right to enter evaluations and
// place in the service's co-teaching do not replace one another. && stops at the first failure, so
// zero numbers are settled before the other sources are asked.
bool TRequetesCompetence::ProfesseurPeutEvaluer(uint32_t AProfesseur, uint32_t APilier,
                                                uint32_t AService) {
  return AProfesseur != 0 && APilier != 0 && AService != 0 &&
         FSources.Autorisations.ProfesseurAutorisePourPilier(AProfesseur, APilier) &&
         FSources.Autorisations.ProfesseurSaisitEvaluations(AProfesseur) &&
         FSources.Services.EstProfesseurEnCoEnseignement(AService, AProfesseur);
}

// Being EstProfesseurPrincipal of the class replaces the general right to validate items, but not
// the authorisation for the pilier. The parentheses matter: && binds tighter than ||, so without
// them the general right alone would be enough.
bool TRequetesCompetence::ProfesseurPeutValiderItems(uint32_t AProfesseur, uint32_t APilier,
                                                     uint32_t AClasse) {
  return AProfesseur != 0 && APilier != 0 && AClasse != 0 &&
         FSources.Autorisations.ProfesseurAutorisePourPilier(AProfesseur, APilier) &&
         (FSources.ProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, AClasse) ||
          FSources.Autorisations.ProfesseurValideItems(AProfesseur));
}

// Same shape as for items, but with its own right: ProfesseurValideItems does not open the
// validation of competences.
bool TRequetesCompetence::ProfesseurPeutValiderCompetences(uint32_t AProfesseur, uint32_t APilier,
                                                           uint32_t AClasse) {
  return AProfesseur != 0 && APilier != 0 && AClasse != 0 &&
         FSources.Autorisations.ProfesseurAutorisePourPilier(AProfesseur, APilier) &&
         (FSources.ProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, AClasse) ||
          FSources.Autorisations.ProfesseurValideCompetences(AProfesseur));
}

// Tied to an evaluation where the professor's version is tied to a service: the staff member must
// be its author. GIA_Personnel goes with the number, which alone would not say which kind of
// author it designates.
bool TRequetesCompetence::PersonnelPeutEvaluer(uint32_t APersonnel, uint32_t AEvaluation,
                                               uint32_t APilier) {
  return APersonnel != 0 && AEvaluation != 0 && APilier != 0 &&
         FSources.Autorisations.PersonnelAutorisePourPilier(APersonnel, APilier) &&
         FSources.Autorisations.PersonnelSaisitEvaluations(APersonnel) &&
         FSources.Evaluations.EstAuteur(AEvaluation, GIA_Personnel, APersonnel);
}

// There is no class parameter, so no route through EstProfesseurPrincipal: both the authorisation
// for the pilier and the right to validate items are required.
bool TRequetesCompetence::PersonnelPeutValiderItems(uint32_t APersonnel, uint32_t APilier) {
  return APersonnel != 0 && APilier != 0 &&
         FSources.Autorisations.PersonnelAutorisePourPilier(APersonnel, APilier) &&
         FSources.Autorisations.PersonnelValideItems(APersonnel);
}

// The answer is false whatever the staff member and pilier, so the parameters stay unnamed and no
// source is read.
bool TRequetesCompetence::PersonnelPeutValiderCompetences(uint32_t /*APersonnel*/,
                                                          uint32_t /*APilier*/) const {
  return false;
}

}  // namespace calvane
