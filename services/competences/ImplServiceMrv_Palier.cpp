/*
 * Creates, edits, reorders and deletes stages through the base's stage table. Edits of one field
 * share a common helper, while Modifier writes the whole row and first settles any clash of ranks
 * by an exchange. A deletion reaches into the relations, elements and pupils' records that depend
 * on the stage, each through its own service. The proxy declarations at the end tell the
 * invocation layer which parameters carry stages or stage numbers.
 */
#include "services/competences/ImplServiceMrv_Palier.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/competences/ServiceMrv_ElementPilierDeCompetence.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/structure/TableStockeeService.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/competences/ServiceRelationPalierPilierDeCompetence.h"

namespace calvane {

TXiPalier& TServicePalier::Paliers() const {
  return TableDeBase<TXiPalier>(Base());
}

void TServicePalier::CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) {
  ANumeroCree = Paliers().Creer(APalier);
}

void TServicePalier::Creer(const std::string& ALibelle, const std::string& ACode, int32_t AOrdre,
                           const std::string& AEquivalenceCadreEuropeen, bool ADepuisXML,
                           uint32_t& ANumeroCree) {
  // Starting from the table's new row leaves any field not set below at the value the table gives
  // it.
  TypePalier palier = Paliers().NouvelArticle();
  palier.Libelle = ALibelle;
  palier.Code = ACode;
  palier.Ordre = AOrdre;
  palier.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen;
  palier.DepuisXML = ADepuisXML;
  ANumeroCree = Paliers().Creer(palier);
}

void TServicePalier::Modifier(uint32_t ANumeroPalier, TypePalier& APalier) {
  // The identity and rank are adjusted on a copy, so the caller's APalier stays as it was given.
  TypePalier copie = APalier;
  TypePalier stocke;
  Paliers().LireArticle(ANumeroPalier, stocke);
  // The stored identity wins over the one in the model, so an edit cannot change which article
  // this row stands for.
  copie.Ident = stocke.Ident;
  // The stage holding the wanted rank takes this one's former rank.
  if (const uint32_t autre = Paliers().ChercherParOrdre(copie.Ordre);
      autre != 0 && autre != ANumeroPalier) {
    // A result of 0 means nobody holds the rank, and the stage's own number means it keeps its
    // rank; neither needs an exchange. If stage 4 has rank 1 and asks for rank 3, held by stage 7,
    // then 7 goes to rank 1 and 4 to rank 3.
    EchangerOrdre(ANumeroPalier, autre);
    // The rank is read back because the full write below would otherwise replace what the exchange
    // has just stored.
    copie.Ordre = Paliers().Donnees(ANumeroPalier).Ordre;
  }
  Paliers().Modifier(ANumeroPalier, copie);
}

void TServicePalier::ModifierLibelle(uint32_t ANumeroPalier, const std::string& ALibelle) {
  // The lambda holds ALibelle by reference, so it must have run by the time this method returns.
  ModifierChampService(
      *this, Paliers(), ANumeroPalier, [&](TypePalier& APalier) { APalier.Libelle = ALibelle; },
      true);
}

void TServicePalier::ModifierCode(uint32_t ANumeroPalier, const std::string& ACode) {
  ModifierChampService(
      *this, Paliers(), ANumeroPalier, [&](TypePalier& APalier) { APalier.Code = ACode; }, true);
}

void TServicePalier::ModifierEquivalenceCadreEuropeen(
    uint32_t ANumeroPalier, const std::string& AEquivalenceCadreEuropeen) {
  ModifierChampService(
      *this, Paliers(), ANumeroPalier,
      [&](TypePalier& APalier) { APalier.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen; },
      true);
}

void TServicePalier::EchangerOrdre(uint32_t ANumeroPalierA, uint32_t ANumeroPalierB) {
  EchangerRangs(*this, Paliers(), &TypePalier::Ordre, ANumeroPalierA, ANumeroPalierB, -1);
}

void TServicePalier::Supprimer(uint32_t ANumeroPalier) {
  const uint32_t palier = ANumeroPalier;
  TBaseXi& base = Base();
  // Dependents are deleted through their services rather than straight from the tables, so that
  // each applies its own cascade. Deleting a class relation, for example, also removes that
  // class's evaluations on the pillar and stage.
  SupprimerArticleService(*this, Paliers(), palier, [&] {
    for (uint32_t placement :
         TableDeBase<TXiRelationPalierPilierDeCompetence>(base).ListerRelationsDuPalier(palier))
      ServiceDe<IServiceRelationPalierPilierDeCompetence>(*this)->Supprimer(placement);
    for (uint32_t element :
         TableDeBase<TXiElementPilierDeCompetence>(base).ListerElementsDuPalier(palier))
      ServiceDe<IServiceElementPilierDeCompetence>(*this)->Supprimer(element);
    if (const auto classes =
            TableDeBase<TXiRelationClassePilierDeCompetence>(base).ListerRelationsDuPalier(palier);
        !classes.empty())
      ServiceDe<IServiceRelationClassePilierDeCompetence>(*this)->SupprimerTableau(
          classes, OOT_AnnulerSiErreur);
    // This list is read after the class relations are gone, since their deletion already takes
    // relations of the classes' pupils. Reading it earlier could leave numbers here that no longer
    // exist.
    if (const auto eleves =
            TableDeBase<TXiRelationElevePilierDeCompetence>(base).ListerRelationsDuPalier(palier);
        !eleves.empty())
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this)->SupprimerTableau(
          eleves, true, OOT_AnnulerSiErreur);
    for (uint32_t brevet : TableDeBase<TXiInfosBrevetEleve>(base).ListerParPalier(palier))
      ServiceDe<IServiceInfosBrevetEleve>(*this)->Supprimer(brevet);
  });
}

TRef<IResultat> TServicePalier::SupprimerTableauPiliersDeCompetence(
    const std::vector<uint32_t>& ATableauPiliersDeCompetence, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so a batch clears the same dependents as a single
  // deletion.
  return SupprimerTableauService(ATableauPiliersDeCompetence, AOption, Paliers(),
                                 [&](uint32_t APalier) { Supprimer(APalier); });
}

void TServicePalier::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServicePalier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* paliers = &Paliers();
  // Methods and parameters are named by text that the compiler does not check against the
  // interface, so a renaming there must be repeated here.
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "APalier", RuzBase(), paliers);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), paliers);
  for (const char* methode : {"Modifier", "ModifierLibelle", "ModifierCode",
                              "ModifierEquivalenceCadreEuropeen", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPalier", RuzBase(), paliers);
  for (const char* parametre : {"ANumeroPalierA", "ANumeroPalierB"})
    DeclarerNumeroArticleService(description, "EchangerOrdre", parametre, RuzBase(), paliers);
  // The suffix Elements makes the declaration bear on the numbers inside the array, not on the
  // array itself.
  DeclarerNumeroArticleService(description, "SupprimerTableauPiliersDeCompetence",
                               "ATableauPiliersDeCompetence.Elements", RuzBase(), paliers);
}

}  // namespace calvane
