/*
 * Creates, changes and deletes the links between two parts of a class, optionally with the reverse
 * link. Single changes end by dropping the pupil queries' caches when the base is in simulation,
 * so a new method that writes links should do the same. The array methods run the single ones
 * inside one surrounding transaction and return the result they collect.
 */
#include "services/structure/ImplServiceMrv_RelationPartiesDeClasse.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationPartiesDeClasse& TServiceRelationPartiesDeClasse::Liens() const {
  return TableDeBase<TXiRelationPartiesDeClasse>(Base());
}

// Call it after the write, so that nothing cached before the change is still used in simulation.
// Outside simulation it does nothing, nor when the base is not a TBaseXiMrv or has no pupil
// queries.
void TServiceRelationPartiesDeClasse::ReinitialiserCachesEnSimulation() const {
  if (!Base().EstEnSimulation()) return;
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
    if (TRequetesEleve* eleves = base->RequetesEleve()) eleves->ReinitialiserCaches();
}

void TServiceRelationPartiesDeClasse::CreerSurModele(
    TypeRelationPartiesDeClasse& ARelationPartiesDeClasse, uint32_t& ANumeroCree) {
  ANumeroCree = Liens().Creer(ARelationPartiesDeClasse);
  ReinitialiserCachesEnSimulation();
}

void TServiceRelationPartiesDeClasse::Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                            bool AObligatoire, bool ACreerLienInverse,
                                            uint32_t& ANumeroCree) {
  // The reverse link is created inside the same outer transaction, so an exception from it also
  // leaves this lambda.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeRelationPartiesDeClasse lien = Liens().NouvelArticle();
    lien.NumeroPartie1 = ANumeroPartie1;
    lien.NumeroPartie2 = ANumeroPartie2;
    lien.Obligatoire = AObligatoire;
    ANumeroCree = Liens().Creer(lien);
    ReinitialiserCachesEnSimulation();
    if (ACreerLienInverse) {
      uint32_t inverse = 0;
      // Passing false stops the recursion after one level. Creer(4, 9, true, true) makes 4 to 9,
      // then 9 to 4 with the same Obligatoire value. The reverse number stays in a local variable:
      // the caller only receives that of 4 to 9.
      Creer(ANumeroPartie2, ANumeroPartie1, AObligatoire, false, inverse);
    }
    return {};
  });
}

void TServiceRelationPartiesDeClasse::ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse,
                                                          bool AObligatoire) {
  ModifierChampService(
      *this, Liens(), ANumeroRelationPartiesDeClasse,
      [&](TypeRelationPartiesDeClasse& ALien) { ALien.Obligatoire = AObligatoire; });
  // Reached only if the change did not raise.
  ReinitialiserCachesEnSimulation();
}

TRef<IResultat> TServiceRelationPartiesDeClasse::ModifierObligatoireTableau(
    const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse, bool AObligatoire,
    TypeOptionOperationTableau AOption) {
  // One transaction around the whole loop, committed with the failures it reports: only a
  // stop rolls back the links already changed.
  TRef<IResultat> resultat;
  EnTransaction([&]() -> TRef<IResultat> {
    // The result is kept in a variable outside the lambda, which itself returns an empty one:
    // reported failures reach the caller without being handed to EnTransaction.
    resultat = ModifierTableauService(
        ATableauRelationsPartiesDeClasse, AOption, Liens(),
        [&](uint32_t ANumero) { ModifierObligatoire(ANumero, AObligatoire); }, false);
    return {};
  });
  return resultat;
}

void TServiceRelationPartiesDeClasse::Supprimer(uint32_t ANumeroRelationPartiesDeClasse) {
  Liens().VerifierArticleExiste(ANumeroRelationPartiesDeClasse, false);
  Liens().Supprimer(ANumeroRelationPartiesDeClasse);
  // Also runs for each row that the array form deletes, since that goes through this method.
  ReinitialiserCachesEnSimulation();
}

TRef<IResultat> TServiceRelationPartiesDeClasse::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse,
    TypeOptionOperationTableau AOption) {
  TRef<IResultat> resultat;
  // Same arrangement as ModifierObligatoireTableau: one transaction around the loop, the result
  // carried out through the captured variable.
  EnTransaction([&]() -> TRef<IResultat> {
    resultat = SupprimerTableauService(
        ATableauRelationsPartiesDeClasse, AOption, Liens(),
        [this](uint32_t ANumero) { Supprimer(ANumero); }, false);
    return {};
  });
  return resultat;
}

void TServiceRelationPartiesDeClasse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationPartiesDeClasse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The labels have to match those used in the service's list of row-number parameters.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationPartiesDeClasse(), RuzBase(),
                          {{"RelationPartiesDeClasse", &Liens()},
                           {"PartieDeClasse", TableDeBaseSiPresente<TXiPartieDeClasse>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationPartiesDeClasse", RuzBase(),
                         &Liens());
}

}  // namespace calvane
