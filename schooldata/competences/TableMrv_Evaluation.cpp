/*
 * Answers who set an evaluation, for which subject and for which class or group, when the row may
 * hold the answer itself or leave it to its service. The author's kind usually decides: a staff
 * row is read for its own subject and resource, a teacher's row defers to the service. The lists
 * for a class or group therefore merge the rows that name it with the rows of its services. A
 * record is initialised, has its GUID checked against the index, and is then written. The table of
 * past evaluations has no service to turn to and carries its subject and level in the row.
 */
#include "schooldata/competences/TableMrv_Evaluation.h"

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEvaluation::TXiEvaluation(TXiService& AServices, TXiMatiere& AMatieres)
    : FServices(AServices), FMatieres(AMatieres) {
  // This index is unique, so NumeroDuGUID has at most one row to find, and a record whose GUID is
  // already taken has to get another before it is written.
  FIndexGUID = CreerIndex(true, {"IdentifiantGUID"});
  // With the service first and the title second, a search on the service alone returns its rows
  // already sorted by title.
  FIndexServiceLibelle = CreerIndex(false, {"NumeroService", "Libelle"});
  CreerIndex(false, {"!EstExtrait", "NumeroService", "Libelle"});
  FIndexAuteur = CreerIndex(false, {"GenreIndividu", "NumeroIndividu", "Libelle"});
  FIndexRessource = CreerIndex(false, {"GenreRessource", "NumeroRessource"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
}

void TXiEvaluation::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, true);
  DeclarerReferencement("NumeroService", &FServices, true);
  // The resource may come from the service instead.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, true, "GenreRessource",
                                                    "NumeroRessource");
  // NumeroIndividu means nothing without GenreIndividu, which tells whose number it is, so the two
  // are declared as a pair.
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", false);
}

void TXiEvaluation::InitialiserNouvelArticle(TypeEvaluation& AEvaluation) const {
  // The whole record is reset first, so nothing survives from an earlier use of it. The
  // assignments below must follow, because the defaults of the type name other kinds of author and
  // resource. NumeroRessource stays 0, which leaves the class or group to the service.
  AEvaluation = TypeEvaluation{};
  AEvaluation.EstExtrait = true;
  AEvaluation.IdentifiantGUID = TGUID::Nouveau();
  AEvaluation.GenreIndividu = GIA_Professeur;
  AEvaluation.GenreRessource = TypeGenreRessource::Classe;
}

uint32_t TXiEvaluation::NumeroDuGUID(const TGUID& AGUID) {
  TypeEvaluation cle;
  cle.IdentifiantGUID = AGUID;
  return FIndexGUID->ChercherNumero(cle);
}

void TXiEvaluation::RendreGUIDUnique(uint32_t AEvaluation, TypeEvaluation& AArticle) {
  // The loop ends when the GUID is free or when its holder is the row being saved, so saving row 7
  // again keeps its GUID. If row 3 holds it instead, a new one is drawn and looked up in turn. For
  // a record without a number yet, pass 0: every holder then counts as another row.
  for (uint32_t detenteur = NumeroDuGUID(AArticle.IdentifiantGUID);
       detenteur != 0 && detenteur != AEvaluation;
       detenteur = NumeroDuGUID(AArticle.IdentifiantGUID))
    AArticle.IdentifiantGUID = TGUID::Nouveau();
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsValideesEntre(TDateTime ADebut,
                                                                    TDateTime AFin) const {
  std::vector<uint32_t> evaluations;
  // No index covers the validation date, so this reads the whole table. A row whose date is still
  // 0 is left out as soon as ADebut is above 0, and bounds given in reverse produce an empty list.
  for (uint32_t evaluation : ListeNumeros()) {
    const TDateTime date = Donnees(evaluation).DateValidation;
    if (date >= ADebut && date <= AFin) evaluations.push_back(evaluation);
  }
  return evaluations;
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDuServiceValideesEntre(uint32_t AService,
                                                                             TDateTime ADebut,
                                                                             TDateTime AFin) {
  std::vector<uint32_t> evaluations;
  // Starting from the service's own list avoids the full scan and keeps its title order, as the
  // filter drops rows without moving any.
  for (uint32_t evaluation : ListerEvaluationsDuService(AService)) {
    const TDateTime date = Donnees(evaluation).DateValidation;
    if (date >= ADebut && date <= AFin) evaluations.push_back(evaluation);
  }
  return evaluations;
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeMatiere(uint32_t AMatiere) {
  TypeEvaluation cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

uint32_t TXiEvaluation::MatiereDeLEvaluation(uint32_t AEvaluation) const {
  if (!ArticleExiste(AEvaluation)) return 0;
  const TypeEvaluation& evaluation = Donnees(AEvaluation);
  // The NumeroMatiere of a teacher's row is ignored even when it is set, because the service
  // decides. Kinds other than these two, the default GIA_Administratif among them, give 0.
  if (evaluation.GenreIndividu == GIA_Personnel) return evaluation.NumeroMatiere;
  if (evaluation.GenreIndividu == GIA_Professeur)
    return FServices.GetNumeroMatiere(evaluation.NumeroService);
  return 0;
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeRessource(TypeGenreRessource AGenre,
                                                                  uint32_t ARessource) {
  TypeEvaluation cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  // Both fields must match, since class 4 and group 4 share a number and differ only by kind.
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDuService(uint32_t AService) {
  TypeEvaluation cle;
  cle.NumeroService = AService;
  return FIndexServiceLibelle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeLAuteur(TypeGenreIndividuAuteur AGenre,
                                                                uint32_t AIndividu) {
  TypeEvaluation cle;
  cle.GenreIndividu = AGenre;
  cle.NumeroIndividu = AIndividu;
  return FIndexAuteur->NumerosPourCle(cle, 2);
}

TDateTime TXiEvaluation::GetDateValidation(uint32_t AEvaluation) const {
  return ArticleExiste(AEvaluation) ? Donnees(AEvaluation).DateValidation : 0;
}

bool TXiEvaluation::RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource& AGenre,
                                           uint32_t& ARessource) const {
  // Both outputs are set before any return, so a caller's old values never remain. The class
  // branch below also counts on this Classe, as it sets the number alone.
  AGenre = TypeGenreRessource::Classe;
  ARessource = 0;
  if (!ArticleExiste(AEvaluation)) return false;
  const TypeEvaluation& evaluation = Donnees(AEvaluation);
  if (evaluation.NumeroRessource != 0) {
    AGenre = evaluation.GenreRessource;
    ARessource = evaluation.NumeroRessource;
    return true;
  }
  // The group is tried first because a service may have both. With no resource in the row, a
  // service with group 8 and class 3 gives group 8; without the group it gives class 3.
  if (const uint32_t groupe = FServices.GetGroupe(evaluation.NumeroService); groupe != 0) {
    AGenre = TypeGenreRessource::Groupe;
    ARessource = groupe;
  } else {
    ARessource = FServices.GetClasse(evaluation.NumeroService);
  }
  return ARessource != 0;
}

uint32_t TXiEvaluation::ClasseDeLEvaluation(uint32_t AEvaluation) const {
  if (!ArticleExiste(AEvaluation)) return 0;
  const TypeEvaluation& evaluation = Donnees(AEvaluation);
  if (evaluation.GenreIndividu == GIA_Personnel)
    return evaluation.GenreRessource == TypeGenreRessource::Classe ? evaluation.NumeroRessource : 0;
  // Unlike RessourceDeLEvaluation, this skips the resource stored in a teacher's row and goes
  // straight to the service.
  if (evaluation.GenreIndividu == GIA_Professeur)
    return FServices.GetClasse(evaluation.NumeroService);
  return 0;
}

uint32_t TXiEvaluation::GroupeDeLEvaluation(uint32_t AEvaluation) const {
  if (!ArticleExiste(AEvaluation)) return 0;
  const TypeEvaluation& evaluation = Donnees(AEvaluation);
  // For a staff row at most one of ClasseDeLEvaluation and GroupeDeLEvaluation is non-zero. For a
  // teacher's row both can be, when the service has a class and a group.
  if (evaluation.GenreIndividu == GIA_Personnel)
    return evaluation.GenreRessource == TypeGenreRessource::Groupe ? evaluation.NumeroRessource : 0;
  if (evaluation.GenreIndividu == GIA_Professeur)
    return FServices.GetGroupe(evaluation.NumeroService);
  return 0;
}

std::vector<uint32_t> TXiEvaluation::EvaluationsDeRessourceEtServices(
    TypeGenreRessource AGenre, uint32_t ARessource, const std::vector<uint32_t>& AServices) {
  TypeEnsembleCardinal evaluations;
  // An evaluation can name the class and also belong to one of its services; the set keeps it
  // once. The inputs need not be sorted by number: 12, 5 from the resource and 9, 5 from a service
  // come out as 5, 9, 12.
  evaluations.AddNotSorted(ListerEvaluationsDeRessource(AGenre, ARessource));
  for (uint32_t service : AServices) evaluations.AddNotSorted(ListerEvaluationsDuService(service));
  return evaluations.Items();
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDeLaClasse(uint32_t AClasse) {
  return EvaluationsDeRessourceEtServices(TypeGenreRessource::Classe, AClasse,
                                          FServices.ListerServicesDeClasse(AClasse, true));
}

std::vector<uint32_t> TXiEvaluation::ListerEvaluationsDuGroupe(uint32_t AGroupe) {
  return EvaluationsDeRessourceEtServices(TypeGenreRessource::Groupe, AGroupe,
                                          FServices.ListerServicesDeGroupe(AGroupe, true));
}

bool TXiEvaluation::EstAuteur(uint32_t AEvaluation, TypeGenreIndividuAuteur AGenre,
                              uint32_t AIndividu) {
  if (!ArticleExiste(AEvaluation)) return false;
  const TypeEvaluation& evaluation = Donnees(AEvaluation);
  if (evaluation.GenreIndividu == AGenre && evaluation.NumeroIndividu == AIndividu) return true;
  // The co-teaching test receives a bare number, so both kinds are checked first; otherwise staff
  // member 12 could pass for teacher 12.
  return evaluation.GenreIndividu == GIA_Professeur && AGenre == GIA_Professeur &&
         FServices.EstProfesseurEnCoEnseignement(evaluation.NumeroService, AIndividu);
}

TXiEvaluationHistorique::TXiEvaluationHistorique(TXiMatiere& AMatieres, TXiNiveau& ANiveaux)
    : FMatieres(AMatieres), FNiveaux(ANiveaux) {
  CreerIndex(true, {"IdentifiantGUID"});
  CreerIndex(false, {"GenreIndividu", "NumeroIndividu", "Libelle"});
  CreerIndex(false, {"!EstExtrait", "Libelle"});
  CreerIndex(false, {"NumeroMatiere"});
  CreerIndex(false, {"NumeroMatiereLVE"});
  CreerIndex(false, {"NumeroNiveau"});
}

void TXiEvaluationHistorique::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  // Both subject fields point into the same table, so one row can refer to two subjects, or to the
  // same one twice.
  DeclarerReferencement("NumeroMatiereLVE", &FMatieres, true);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", false);
}

std::unique_ptr<TXiEvaluationHistorique> TXiEvaluationHistorique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiEvaluationHistorique>(TableDeBase<TXiMatiere>(ABase),
                                               TableDeBase<TXiNiveau>(ABase));
}

std::unique_ptr<TXiEvaluation> TXiEvaluation::CreerDansBase(TBaseXi& ABase) {
  // Both parents come from the same base, so the service and subject numbers in the rows are
  // resolved against that base's tables.
  return CreerPossede<TXiEvaluation>(TableDeBase<TXiService>(ABase),
                                     TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
