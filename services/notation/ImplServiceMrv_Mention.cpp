#include "services/notation/ImplServiceMrv_Mention.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void TServiceMention::CreerSurModele(TypeMention& AMention, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiMention>(Base()).Creer(AMention);
}

void TServiceMention::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  auto& mentions = TableDeBase<TXiMention>(Base());
  TypeMention mention = mentions.NouvelArticle();
  mention.Libelle = ALibelle;
  ANumeroCree = mentions.Creer(mention);
}

void TServiceMention::ModifierLibelle(uint32_t ANumeroMention, const std::string& ALibelle) {
  ModifierChampService(*this, TableDeBase<TXiMention>(Base()), ANumeroMention,
                       [&](TypeMention& AMention) { AMention.Libelle = ALibelle; });
}

void TServiceMention::Supprimer(uint32_t ANumeroMention) {
  auto& mentions = TableDeBase<TXiMention>(Base());
  mentions.VerifierArticleExiste(ANumeroMention, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationPeriodeNotationEleve>(Base()).NumerosDeMention(ANumeroMention);
    if (!liens.empty())
      ServiceDe<IServiceRelationPeriodeNotationEleve>(*this)->SupprimerTableau(liens,
                                                                               OOT_AnnulerSiErreur);
    mentions.Supprimer(ANumeroMention);
    return {};
  });
}

TRef<IResultat> TServiceMention::SupprimerTableau(const std::vector<uint32_t>& ATableauMentions,
                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauMentions, AOption, TableDeBase<TXiMention>(Base()),
                                 [&](uint32_t AMention) { Supprimer(AMention); });
}

void TServiceMention::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceMention>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* mentions = &TableDeBase<TXiMention>(Base());
  DeclarerArticleService(description, "CreerSurModele", "AMention", RuzBase(), mentions);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), mentions);
  for (const char* methode : {"ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroMention", RuzBase(), mentions);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauMentions.Elements",
                               RuzBase(), mentions);
}

}  // namespace calvane
