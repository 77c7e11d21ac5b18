/*
 * Manages the acquisition levels: creation, one setter per field, replacement of a whole row, and
 * deletion. Deletion is where the care lies, since other tables refer to a level. Supprimer first
 * has the services of those tables either set the reference to 0 or delete the referring rows, and
 * the array form repeats that same path for each level. DeclarerProxies then describes the
 * parameters by name for calls made through the proxy.
 */
#include "services/competences/ImplServiceMrv_NiveauDAcquisition.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ServiceMrv_RelationEleveElementPilier.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"

namespace calvane {

// Fetched from the base at each use, so the service has no table pointer to keep up to date.
TXiNiveauDAcquisition& TServiceNiveauDAcquisition::Niveaux() const {
  return TableDeBase<TXiNiveauDAcquisition>(Base());
}

void TServiceNiveauDAcquisition::CreerSurModele(TypeNiveauDAcquisition& ANiveauDAcquisition,
                                                uint32_t& ANumeroCree) {
  // The caller's record goes to the table as it is; nothing is filled in or checked at this step.
  ANumeroCree = Niveaux().Creer(ANiveauDAcquisition);
}

void TServiceNiveauDAcquisition::Creer(const std::string& ALibelle, int32_t AOrdre,
                                       uint32_t& ANumeroCree) {
  // The abbreviation, colour and other fields not given here keep the values NouvelArticle
  // supplies.
  TypeNiveauDAcquisition niveau = Niveaux().NouvelArticle();
  niveau.Libelle = ALibelle;
  niveau.Ordre = AOrdre;
  ANumeroCree = Niveaux().Creer(niveau);
}

// ANiveauDAcquisition replaces the row, so a caller that wants to change one field must fill in
// the others from the stored row first, or use a setter.
void TServiceNiveauDAcquisition::Modifier(uint32_t ANumeroNiveauDAcquisition,
                                          TypeNiveauDAcquisition& ANiveauDAcquisition) {
  // The whole row is written even over a level closed to the setters.
  ModifierArticleService(*this, Niveaux(), ANumeroNiveauDAcquisition, ANiveauDAcquisition, false);
}

void TServiceNiveauDAcquisition::ModifierLibelle(uint32_t ANumeroNiveauDAcquisition,
                                                 const std::string& ALibelle) {
  // The lambda edits just the label in the row it is handed. It refers to ALibelle without copying
  // it, so it must run during this call.
  ModifierChampService(
      *this, Niveaux(), ANumeroNiveauDAcquisition,
      [&](TypeNiveauDAcquisition& ANiveau) { ANiveau.Libelle = ALibelle; }, true);
}

void TServiceNiveauDAcquisition::ModifierAbreviation(uint32_t ANumeroNiveauDAcquisition,
                                                     const std::string& AAbreviation) {
  ModifierChampService(
      *this, Niveaux(), ANumeroNiveauDAcquisition,
      [&](TypeNiveauDAcquisition& ANiveau) { ANiveau.Abreviation = AAbreviation; }, true);
}

void TServiceNiveauDAcquisition::ModifierOrdre(uint32_t ANumeroNiveauDAcquisition, int32_t AOrdre) {
  // Just this level's order is written; the other levels are not renumbered here.
  ModifierChampService(
      *this, Niveaux(), ANumeroNiveauDAcquisition,
      [&](TypeNiveauDAcquisition& ANiveau) { ANiveau.Ordre = AOrdre; }, true);
}

void TServiceNiveauDAcquisition::ModifierCouleur(uint32_t ANumeroNiveauDAcquisition,
                                                 TColor ACouleur) {
  ModifierChampService(
      *this, Niveaux(), ANumeroNiveauDAcquisition,
      [&](TypeNiveauDAcquisition& ANiveau) { ANiveau.Couleur = ACouleur; }, true);
}

void TServiceNiveauDAcquisition::ModifierActifPour(uint32_t ANumeroNiveauDAcquisition,
                                                   TypeChoixValidationCompetence AActifPour) {
  ModifierChampService(
      *this, Niveaux(), ANumeroNiveauDAcquisition,
      [&](TypeNiveauDAcquisition& ANiveau) { ANiveau.ActifPour = AActifPour; }, true);
}

// Goes through the same call, with the same last argument, as the other setters. Modifier is the
// path that also writes over a closed level.
void TServiceNiveauDAcquisition::ModifierModifiable(uint32_t ANumeroNiveauDAcquisition,
                                                    bool AModifiable) {
  ModifierChampService(
      *this, Niveaux(), ANumeroNiveauDAcquisition,
      [&](TypeNiveauDAcquisition& ANiveau) { ANiveau.Modifiable = AModifiable; }, true);
}

// Clears the references to the level before the level itself goes. For a level used by two brevet
// records and three evaluation results, the two records stay with level 0 and the three results
// are deleted.
void TServiceNiveauDAcquisition::Supprimer(uint32_t ANumeroNiveauDAcquisition) {
  TBaseXi& base = Base();
  // A generic lambda, because each table passed to it has its own type. It returns the numbers of
  // the rows in that table that refer to the level being deleted.
  auto resultatsA = [&](auto& ATable) {
    return Niveaux().ArticlesReferencantDepuisTable(ANumeroNiveauDAcquisition, &ATable);
  };
  // Each cascade goes on past a row it cannot take; the level goes in any case.
  SupprimerArticleService(*this, Niveaux(), ANumeroNiveauDAcquisition, [&] {
    // The brevet records and the pillar relations stay, without a level.
    if (auto* brevets = TableDeBaseSiPresente<TXiInfosBrevetEleve>(base))
      if (const auto socles = brevets->ListerParNiveauDAcquisition(ANumeroNiveauDAcquisition);
          !socles.empty())
        ServiceDe<IServiceInfosBrevetEleve>(*this)->ModifierNiveauDAcquisitionSocleTableau(
            socles, 0, OOT_ContinuerSiErreur);
    // From here the treatment differs by table: competence results are deleted with the level, not
    // set to 0 as the brevet records above are.
    const auto items = resultatsA(TableDeBase<TXiRelationEleveCompetence>(base));
    // With no row to delete, the other service is neither looked up nor called. The same test
    // guards each step of the cascade.
    if (!items.empty())
      ServiceDe<IServiceRelationEleveCompetence>(*this)->SupprimerTableau(items, true,
                                                                          OOT_ContinuerSiErreur);
    // Pillar element results are deleted too, through their own service, so that its handling of a
    // deletion applies to them.
    const auto elements = resultatsA(TableDeBase<TXiRelationEleveElementPilier>(base));
    if (!elements.empty())
      ServiceDe<IServiceRelationEleveElementPilier>(*this)->SupprimerTableau(elements,
                                                                             OOT_ContinuerSiErreur);
    // This table may be missing from the base, in which case the pointer is null and the step is
    // skipped. The relations found keep their row and get level 0.
    if (auto* piliers = TableDeBaseSiPresente<TXiRelationElevePilierDeCompetence>(base))
      if (const auto relations = piliers->ListerRelationsDuNiveau(ANumeroNiveauDAcquisition);
          !relations.empty())
        ServiceDe<IServiceRelationElevePilierDeCompetence>(*this)
            ->ModifierNiveauDAcquisitionTableau(relations, 0, OOT_ContinuerSiErreur);
    // The list is gathered in full before the deletion starts, so rows are not removed while the
    // table is being searched.
    const auto sousItems = resultatsA(TableDeBase<TXiRelationEleveSousItem>(base));
    if (!sousItems.empty())
      ServiceDe<IServiceRelationEleveSousItem>(*this)->SupprimerTableau(sousItems, true,
                                                                        OOT_ContinuerSiErreur);
    // These are the pupils' results on evaluations. The results go, while this step asks for no
    // deletion of the links or evaluations they belong to.
    const auto evaluations = resultatsA(TableDeBase<TXiRelationEvaluationEleve>(base));
    if (!evaluations.empty())
      ServiceDe<IServiceRelationEvaluationEleve>(*this)->SupprimerTableau(evaluations,
                                                                          OOT_ContinuerSiErreur);
  });
}

TRef<IResultat> TServiceNiveauDAcquisition::SupprimerTableau(
    const std::vector<uint32_t>& ATableauNiveauxDAcquisition, TypeOptionOperationTableau AOption) {
  // Calling Supprimer for each number runs the whole cascade for each level; deleting straight
  // from the table would leave rows that point at missing levels.
  return SupprimerTableauService(ATableauNiveauxDAcquisition, AOption, Niveaux(),
                                 [&](uint32_t ANiveau) { Supprimer(ANiveau); });
}

// The strings must match the method and parameter names of the interface, and the compiler does
// not check them. A renamed parameter has to be changed here too.
void TServiceNiveauDAcquisition::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceNiveauDAcquisition>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Held as the base type the declaration helpers are given, and shared below because the numbers
  // declared here are all level numbers.
  const TXiClientServeur_* niveaux = &Niveaux();
  // Modifier is in this list for its record and again in the longer list below for its row number,
  // as each parameter is declared separately.
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ANiveauDAcquisition", RuzBase(), niveaux);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), niveaux);
  for (const char* methode :
       {"Modifier", "ModifierLibelle", "ModifierAbreviation", "ModifierOrdre", "ModifierCouleur",
        "ModifierActifPour", "ModifierModifiable", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveauDAcquisition", RuzBase(),
                                 niveaux);
  // Declared apart from Supprimer because the numbers sit inside a vector, hence the .Elements
  // suffix on the name.
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauNiveauxDAcquisition.Elements", RuzBase(), niveaux);
}

}  // namespace calvane
