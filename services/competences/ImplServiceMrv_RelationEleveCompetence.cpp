/*
 * Creates, changes and deletes the rows that hold a pupil's result on a competence item, and keeps
 * a lock date on them. Rows are reached through Relations(), and the creation methods stamp
 * DateVerrou from DateVerrouDuJour(). Single-row changes go through ModifierSiNonVerrouillee, and
 * the array versions call the single-row methods, so both follow the same rules. Stamping, lock
 * test and deletion all take the day from FMaintenant, so they agree on what today is.
 * DeclarerProxies tells the generic invocation layer which table each number parameter belongs to.
 */
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"

#include <algorithm>
#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/AuteursSelonGenre.h"
#include "services/competences/VerrouResultats.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationEleveCompetence& TServiceRelationEleveCompetence::Relations() const {
  return TableDeBase<TXiRelationEleveCompetence>(Base());
}

// Takes the day from the injected clock, not straight from the system, so the stamp and the lock
// test can be run for a chosen day. A result entered before the school year opens carries the
// year's first date.
TDateTime TServiceRelationEleveCompetence::DateVerrouDuJour() const {
  return DateVerrouResultat(Base(), AujourdhuiResultats(FMaintenant));
}

// Passes the row's level along with its lock date to the shared lock rule. It judges the structure
// it is given and does not reread the table, so an outdated copy gives an outdated answer.
bool TServiceRelationEleveCompetence::EstValidationVerrouillee(
    const TypeRelationEleveCompetence& ARelation) const {
  return EstResultatVerrouille(Base(), ARelation.NumeroNiveauDAcquisition, ARelation.DateVerrou,
                               AujourdhuiResultats(FMaintenant));
}

// Has to run before VerifierMemePilier, which reads the item and the pillar relation by number
// without testing that they exist.
void TServiceRelationEleveCompetence::VerifierReferences(
    const TypeRelationEleveCompetence& ARelation) const {
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ARelation.NumeroEleve, false);
  TableDeBase<TXiCompetence>(Base()).VerifierArticleExiste(ARelation.NumeroCompetence, false);
  TableDeBase<TXiRelationElevePilierDeCompetence>(Base()).VerifierArticleExiste(
      ARelation.NumeroRelationElevePilier, false);
}

// Compares two routes to a pillar: item to element to pillar on one side, the pupil's pillar
// relation on the other. A result may be attached only to a relation on the pillar its item
// belongs to.
void TServiceRelationEleveCompetence::VerifierMemePilier(
    const TypeRelationEleveCompetence& ARelation) const {
  const auto& competence = TableDeBase<TXiCompetence>(Base()).Donnees(ARelation.NumeroCompetence);
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(Base());
  // The element is the one link VerifierReferences does not cover, so it is tested here. When it
  // is missing the item counts as pillar 0, which differs from the pillar of a relation that has
  // one.
  const uint32_t pilierItem =
      elements.ArticleExiste(competence.NumeroElementPilierDeCompetence)
          ? elements.Donnees(competence.NumeroElementPilierDeCompetence).NumeroPilierDeCompetence
          : 0;
  const uint32_t pilierRelation = TableDeBase<TXiRelationElevePilierDeCompetence>(Base())
                                      .Donnees(ARelation.NumeroRelationElevePilier)
                                      .NumeroPilierDeCompetence;
  // For an item whose element lies in pillar 3, a relation on pillar 3 passes and a relation on
  // pillar 4 throws the business-logic error, before anything is written.
  if (pilierItem != pilierRelation)
    throw EResultat(TRef<IResultat>(calvane::Creer<TResultatErreurLogiqueMetier>()));
}

void TServiceRelationEleveCompetence::CreerSurModele(
    TypeRelationEleveCompetence& ARelationEleveCompetence, uint32_t& ANumeroCree) {
  // Written into the caller's own structure, which comes in by reference: the DateVerrou it held
  // is replaced, even if one of the checks below then fails.
  ARelationEleveCompetence.DateVerrou = DateVerrouDuJour();
  VerifierReferences(ARelationEleveCompetence);
  VerifierMemePilier(ARelationEleveCompetence);
  ANumeroCree = Relations().Creer(ARelationEleveCompetence);
}

void TServiceRelationEleveCompetence::Creer(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                                            uint32_t ANumeroRelationElevePilier,
                                            TDateTime ADateEvaluation,
                                            uint32_t ANumeroNiveauDAcquisition, bool AImportee,
                                            TypeGenreIndividuAuteur AGenreIndividu,
                                            uint32_t ANumeroIndividu, uint32_t& ANumeroCree) {
  // Starts from the table's blank row, so fields that have no parameter here keep the values
  // NouvelArticle gives them.
  TypeRelationEleveCompetence relation = Relations().NouvelArticle();
  relation.NumeroEleve = ANumeroEleve;
  relation.NumeroCompetence = ANumeroCompetence;
  relation.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  // Both checks need just the three numbers set above, so a bad reference stops the creation
  // before the rest is filled in.
  VerifierReferences(relation);
  VerifierMemePilier(relation);
  relation.DateEvaluation = ADateEvaluation;
  relation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
  relation.DateVerrou = DateVerrouDuJour();
  relation.Importee = AImportee;
  relation.GenreIndividu = AGenreIndividu;
  relation.NumeroIndividu = ANumeroIndividu;
  ANumeroCree = Relations().Creer(relation);
}

// AVerifierModifiable adds a check that the row may be modified, made before the lock test. Level,
// author and pillar relation changes ask for it; evaluation date and imported flag changes do not.
// The lock test applies in both cases. AChangement captures its caller's arguments by reference,
// so it has to run before this call returns.
void TServiceRelationEleveCompetence::ModifierSiNonVerrouillee(
    uint32_t ANumero, bool AVerifierModifiable,
    const std::function<void(TypeRelationEleveCompetence&)>& AChangement) {
  if (AVerifierModifiable) VerifierArticleModifiable(*this, Relations(), ANumero);
  ModifierResultatSiNonVerrouille(Base(), Relations(), ANumero, AujourdhuiResultats(FMaintenant),
                                  AChangement);
}

void TServiceRelationEleveCompetence::ModifierNiveauDAcquisition(
    uint32_t ANumeroRelationEleveCompetence, uint32_t ANumeroNiveauDAcquisition) {
  // A new level restarts the lock period: the date is worked out beforehand and set in the same
  // change as the level, so the row does not end up with a new level beside the old lock date.
  const TDateTime verrou = DateVerrouDuJour();
  ModifierSiNonVerrouillee(ANumeroRelationEleveCompetence, true,
                           [&](TypeRelationEleveCompetence& ARelation) {
                             ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
                             ARelation.DateVerrou = verrou;
                           });
}

TRef<IResultat> TServiceRelationEleveCompetence::ModifierNiveauDAcquisitionTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveCompetence,
    uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
  // Each number goes through the single-row method, so lock test and restamping apply row by row;
  // AOption goes to the shared helper, which also builds the result handed back.
  return ModifierTableauService(ATableauRelationsEleveCompetence, AOption, Relations(),
                                [&](uint32_t ARelation) {
                                  ModifierNiveauDAcquisition(ARelation, ANumeroNiveauDAcquisition);
                                });
}

// Leaves DateVerrou as it was: moving the evaluation date does not restart the lock period, unlike
// a change of level.
void TServiceRelationEleveCompetence::ModifierDateEvaluation(
    uint32_t ANumeroRelationEleveCompetence, TDateTime ADateEvaluation) {
  ModifierSiNonVerrouillee(
      ANumeroRelationEleveCompetence, false,
      [&](TypeRelationEleveCompetence& ARelation) { ARelation.DateEvaluation = ADateEvaluation; });
}

TRef<IResultat> TServiceRelationEleveCompetence::ModifierDateEvaluationTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveCompetence, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsEleveCompetence, AOption, Relations(),
      [&](uint32_t ARelation) { ModifierDateEvaluation(ARelation, ADateEvaluation); });
}

void TServiceRelationEleveCompetence::ModifierDonneeImportee(
    uint32_t ANumeroRelationEleveCompetence, bool AImportee) {
  ModifierSiNonVerrouillee(
      ANumeroRelationEleveCompetence, false,
      [&](TypeRelationEleveCompetence& ARelation) { ARelation.Importee = AImportee; });
}

void TServiceRelationEleveCompetence::ModifierIndividu(uint32_t ANumeroRelationEleveCompetence,
                                                       TypeGenreIndividuAuteur AGenreIndividu,
                                                       uint32_t ANumeroIndividu) {
  // Kind and number are set in one change because the number can be interpreted only with the
  // kind; setting one alone would point to a different person.
  ModifierSiNonVerrouillee(ANumeroRelationEleveCompetence, true,
                           [&](TypeRelationEleveCompetence& ARelation) {
                             ARelation.GenreIndividu = AGenreIndividu;
                             ARelation.NumeroIndividu = ANumeroIndividu;
                           });
}

TRef<IResultat> TServiceRelationEleveCompetence::ModifierIndividuTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveCompetence,
    TypeGenreIndividuAuteur AGenreIndividu, uint32_t ANumeroIndividu,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsEleveCompetence, AOption, Relations(),
      [&](uint32_t ARelation) { ModifierIndividu(ARelation, AGenreIndividu, ANumeroIndividu); });
}

void TServiceRelationEleveCompetence::ModifierNumeroRelElevePilier(
    uint32_t ANumeroRelationEleveCompetence, uint32_t ANumeroRelationElevePilier) {
  ModifierSiNonVerrouillee(ANumeroRelationEleveCompetence, true,
                           [&](TypeRelationEleveCompetence& ARelation) {
                             ARelation.NumeroRelationElevePilier = ANumeroRelationElevePilier;
                           });
}

void TServiceRelationEleveCompetence::CreerListe(
    const std::vector<TypeRelationEleveCompetence>& ATableauRelationsEleveCompetence) {
  // An empty list creates nothing. Rows are handled in order, each checked just before it is
  // created, and the numbers given to them are not returned.
  for (const TypeRelationEleveCompetence& modele : ATableauRelationsEleveCompetence) {
    // Copied because the list is const and the lock date has to be written; a DateVerrou supplied
    // by the caller is ignored.
    TypeRelationEleveCompetence relation = modele;
    relation.DateVerrou = DateVerrouDuJour();
    VerifierReferences(relation);
    Relations().Creer(relation);
  }
}

void TServiceRelationEleveCompetence::Supprimer(uint32_t ANumeroRelationEleveCompetence,
                                                bool ADeverrouiller) {
  // Tested first, so that an unknown number is reported as such before the lock is considered.
  Relations().VerifierArticleExiste(ANumeroRelationEleveCompetence, false);
  // ADeverrouiller is passed on unchanged; the shared helper weighs it against the lock for the
  // given day.
  SupprimerResultatSiNonVerrouille(Base(), Relations(), ANumeroRelationEleveCompetence,
                                   ADeverrouiller, AujourdhuiResultats(FMaintenant));
}

TRef<IResultat> TServiceRelationEleveCompetence::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveCompetence, bool ADeverrouiller,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsEleveCompetence, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation, ADeverrouiller); });
}

// Method and parameter names are given as strings, which the compiler does not compare with the
// interface. Renaming a method or parameter, or adding one that takes a row number, means changing
// this list too.
void TServiceRelationEleveCompetence::DeclarerProxies() {
  // The proxy stays in a local for the whole method because description is a reference obtained
  // through it.
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEleveCompetence>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  DeclarerArticleService(description, "CreerSurModele", "ARelationEleveCompetence", RuzBase(),
                         relations);
  // The suffix ".Elements" designates the entries of the array, not the array itself; the same
  // form is used for lists of numbers below.
  DeclarerArticleService(description, "CreerListe", "ATableauRelationsEleveCompetence.Elements",
                         RuzBase(), relations);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), relations);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCompetence", RuzBase(),
                               &TableDeBase<TXiCompetence>(base));
  for (const char* methode : {"Creer", "ModifierNumeroRelElevePilier"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationElevePilier", RuzBase(),
                                 &TableDeBase<TXiRelationElevePilierDeCompetence>(base));
  for (const char* methode :
       {"Creer", "ModifierNiveauDAcquisition", "ModifierNiveauDAcquisitionTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveauDAcquisition", RuzBase(),
                                 &TableDeBase<TXiNiveauDAcquisition>(base));
  for (const char* methode :
       {"ModifierNiveauDAcquisition", "ModifierDateEvaluation", "ModifierDonneeImportee",
        "ModifierIndividu", "ModifierNumeroRelElevePilier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationEleveCompetence", RuzBase(),
                                 relations);
  for (const char* methode : {"ModifierNiveauDAcquisitionTableau", "ModifierDateEvaluationTableau",
                              "ModifierIndividuTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelationsEleveCompetence.Elements",
                                 RuzBase(), relations);
  // An author number has no fixed table, since its table depends on the kind passed beside it. The
  // methods taking that pair are therefore declared here and not with the single-table calls
  // above.
  DeclarerAuteursSelonGenre(description, RuzBase(), base,
                            {"Creer", "ModifierIndividu", "ModifierIndividuTableau"});
}

}  // namespace calvane
