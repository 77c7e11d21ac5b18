/*
 * Creates, edits and deletes the head of school's opinions, each call working on the one table
 * reached through AvisDuChef. Whole-row and single-field edits pass through shared templates, the
 * field edits handing over a lambda that sets one member of the row. Deletion also removes the
 * dependent brevet records, in the callback given to SupprimerArticleService. DeclarerProxies
 * tells the invocation layer which parameters carry row numbers or whole rows of that table.
 */
#include "services/conseils/ImplServiceMrv_AvisChefDEtablissement.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"

namespace calvane {

namespace {

TXiAvisChefDEtablissement& AvisDuChef(TBaseXi& ABase) {
  return TableDeBase<TXiAvisChefDEtablissement>(ABase);
}

}  // namespace

void TServiceAvisChefDEtablissement::CreerSurModele(
    TypeAvisChefDEtablissement& AAvisChefDEtablissement, uint32_t& ANumeroCree) {
  ANumeroCree = AvisDuChef(Base()).Creer(AAvisChefDEtablissement);
}

void TServiceAvisChefDEtablissement::ModifierSurModele(
    uint32_t ANumeroAvisChefDEtablissement, TypeAvisChefDEtablissement& AAvisChefDEtablissement) {
  ModifierArticleService(*this, AvisDuChef(Base()), ANumeroAvisChefDEtablissement,
                         AAvisChefDEtablissement, false);
}

void TServiceAvisChefDEtablissement::ModifierLibelle(uint32_t ANumeroAvisChefDEtablissement,
                                                     const std::string& ALibelle) {
  ModifierChampService(
      *this, AvisDuChef(Base()), ANumeroAvisChefDEtablissement,
      [&](TypeAvisChefDEtablissement& AAvis) { AAvis.Libelle = ALibelle; }, true);
}

void TServiceAvisChefDEtablissement::ModifierOrdre(uint32_t ANumeroAvisChefDEtablissement,
                                                   int32_t AOrdre) {
  ModifierChampService(
      *this, AvisDuChef(Base()), ANumeroAvisChefDEtablissement,
      [&](TypeAvisChefDEtablissement& AAvis) { AAvis.Ordre = AOrdre; }, true);
}

void TServiceAvisChefDEtablissement::ModifierActivation(uint32_t ANumeroAvisChefDEtablissement,
                                                        bool AActiver) {
  ModifierChampService(
      *this, AvisDuChef(Base()), ANumeroAvisChefDEtablissement,
      [&](TypeAvisChefDEtablissement& AAvis) { AAvis.Actif = AActiver; }, true);
}

void TServiceAvisChefDEtablissement::Supprimer(uint32_t ANumeroAvisChefDEtablissement) {
  // A base without the brevet table has no dependent records to remove, hence the null test. The
  // list is held in a vector of its own, so deleting the records does not disturb the loop over
  // them.
  SupprimerArticleService(*this, AvisDuChef(Base()), ANumeroAvisChefDEtablissement, [&] {
    // The brevet records that give the opinion go, each through its own service.
    if (auto* brevets = TableDeBaseSiPresente<TXiInfosBrevetEleve>(Base()))
      if (const std::vector<uint32_t> dossiers =
              brevets->ListerParAvis(ANumeroAvisChefDEtablissement);
          !dossiers.empty()) {
        const TRef<IServiceInfosBrevetEleve> service = ServiceDe<IServiceInfosBrevetEleve>(*this);
        for (const uint32_t dossier : dossiers) service->Supprimer(dossier);
      }
  });
}

TRef<IResultat> TServiceAvisChefDEtablissement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAvisChefDEtablissement,
    TypeOptionOperationTableau AOption) {
  // Each element goes through Supprimer rather than straight to the table, so the brevet records
  // of each opinion go with it here too.
  return SupprimerTableauService(ATableauAvisChefDEtablissement, AOption, AvisDuChef(Base()),
                                 [this](uint32_t AAvis) { Supprimer(AAvis); });
}

void TServiceAvisChefDEtablissement::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAvisChefDEtablissement>(false, 10);
  // Methods and parameters are named by strings that the compiler does not check. They have to
  // match the interface's spelling, so renaming a parameter means changing it here as well. The
  // suffix ".Elements" points at the numbers inside the array, not at the array itself.
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* avis = &AvisDuChef(Base());
  for (const char* methode :
       {"ModifierSurModele", "ModifierLibelle", "ModifierOrdre", "ModifierActivation", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAvisChefDEtablissement", RuzBase(),
                                 avis);
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", RuzBase(), avis);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauAvisChefDEtablissement.Elements", RuzBase(), avis);
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AAvisChefDEtablissement", RuzBase(), avis);
}

}  // namespace calvane
