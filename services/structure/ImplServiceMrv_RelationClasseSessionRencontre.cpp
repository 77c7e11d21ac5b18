/*
 * Links classes to a meeting session and, on request, refreshes the meetings of that class through
 * the meeting service. The array creation checks the session once, then runs the single creation
 * with refresh for each class, which pairs the link and the refresh in one transaction. Creer
 * alone writes the link and leaves the meetings as they are. Deletions touch the link table and do
 * not call the meeting service.
 */
#include "services/structure/ImplServiceMrv_RelationClasseSessionRencontre.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationClasseSessionRencontre& Liens(TBaseXi& ABase) {
  return TableDeBase<TXiRelationClasseSessionRencontre>(ABase);
}

}  // namespace

void TServiceRelationClasseSessionRencontre::Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                                   uint32_t& ANumeroCree) {
  TXiRelationClasseSessionRencontre& liens = Liens(Base());
  TypeRelationClasseSessionRencontre lien = liens.NouvelArticle();
  lien.NumeroClasse = ANumeroClasse;
  lien.NumeroSession = ANumeroSession;
  ANumeroCree = liens.Creer(lien);
}

void TServiceRelationClasseSessionRencontre::CreerEtActualiserRencontres(uint32_t ANumeroClasse,
                                                                         uint32_t ANumeroSession,
                                                                         uint32_t& ANumeroCree) {
  // The transaction ties the link to the refresh, so that a failed refresh does not leave a class
  // linked without its meetings. ANumeroCree is set before the refresh runs, so it is meaningful
  // only when the call returns normally.
  EnTransaction([&]() -> TRef<IResultat> {
    Creer(ANumeroClasse, ANumeroSession, ANumeroCree);
    // The refresh comes after the creation, so it runs with the class already linked to the
    // session.
    ServiceDe<IServiceRencontreDirect>(*this)->ActualiserDeClassePourSession(ANumeroClasse,
                                                                             ANumeroSession);
    return {};
  });
}

TRef<IResultat> TServiceRelationClasseSessionRencontre::CreerTableauEtActualiserRencontres(
    const std::vector<uint32_t>& AClasses, uint32_t ANumeroSession,
    TypeOptionOperationTableau AOption) {
  // Checking the session before the loop refuses a bad one once, instead of once per class.
  TableDeBase<TXiSessionRencontre>(Base()).VerifierArticleExiste(ANumeroSession, true);
  // The table passed is that of the classes, not that of the links, because the numbers in the
  // array are class numbers.
  return CreerTableauService(AClasses, AOption, TableDeBase<TXiClasse>(Base()),
                             [&](uint32_t AClasse) {
                               // The number of the new link is dropped: the caller gets the result
                               // of the array operation, not the links made.
                               uint32_t cree = 0;
                               CreerEtActualiserRencontres(AClasse, ANumeroSession, cree);
                             });
}

void TServiceRelationClasseSessionRencontre::Supprimer(
    uint32_t ANumeroRelationClasseSessionRencontre) {
  TXiRelationClasseSessionRencontre& liens = Liens(Base());
  liens.VerifierArticleExiste(ANumeroRelationClasseSessionRencontre, false);
  liens.Supprimer(ANumeroRelationClasseSessionRencontre);
}

TRef<IResultat> TServiceRelationClasseSessionRencontre::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsClasseSessionRencontre,
    TypeOptionOperationTableau AOption) {
  // The numbers here are those of links, so the link table is the one passed, unlike in the array
  // creation.
  return SupprimerTableauService(
      ATableauRelationsClasseSessionRencontre, AOption, Liens(Base()),
      [this](uint32_t ALien) { Supprimer(ALien); }, false);
}

void TServiceRelationClasseSessionRencontre::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationClasseSessionRencontre>(false, 10);
  // The link table is required, while the classes and sessions are looked up as optional. The
  // meeting service is not needed at this point, as it is asked for at the time of a refresh.
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), NumerosArticlesServiceRelationClasseSessionRencontre(),
      RuzBase(),
      {{"RelationClasseSessionRencontre", &Liens(Base())},
       {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
       {"SessionRencontre", TableDeBaseSiPresente<TXiSessionRencontre>(Base())}});
}

}  // namespace calvane
