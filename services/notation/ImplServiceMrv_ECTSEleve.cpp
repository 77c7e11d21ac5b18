#include "services/notation/ImplServiceMrv_ECTSEleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiECTSEleve& TServiceECTSEleve::Credits() const {
  return TableDeBase<TXiECTSEleve>(Base());
}

void TServiceECTSEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService,
                              int32_t ANbECTS, uint32_t& ANumeroCree) {
  TypeECTSEleve credits = Credits().NouvelArticle();
  credits.NumeroEleve = ANumeroEleve;
  credits.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
  credits.NbECTS = ANbECTS;
  ANumeroCree = Credits().Creer(credits);
}

void TServiceECTSEleve::Modifier(uint32_t ANumeroECTSEleve, int32_t ANbECTS) {
  ModifierChampService(
      *this, Credits(), ANumeroECTSEleve,
      [&](TypeECTSEleve& ACredits) { ACredits.NbECTS = ANbECTS; }, true);
}

void TServiceECTSEleve::Supprimer(uint32_t ANumeroECTSEleve) {
  VerifierArticleSupprimable(*this, Credits(), ANumeroECTSEleve);
  Credits().Supprimer(ANumeroECTSEleve);
}

TRef<IResultat> TServiceECTSEleve::SupprimerTableau(const std::vector<uint32_t>& ATableauECTSEleve,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauECTSEleve, AOption, Credits(),
                                 [&](uint32_t ACredits) { Supprimer(ACredits); });
}

void TServiceECTSEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceECTSEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* credits = &Credits();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), credits);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroRelationPeriodeNotationService",
                               RuzBase(), &TableDeBase<TXiRelationPeriodeNotationService>(Base()));
  for (const char* methode : {"Modifier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroECTSEleve", RuzBase(), credits);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauECTSEleve.Elements",
                               RuzBase(), credits);
}

}  // namespace calvane
