#include "services/notation/ImplServiceMrv_MasqueNote.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void TServiceMasqueNote::Creer(uint32_t ANumeroNoteDEleve, TypeNote AMasque,
                               uint32_t& ANumeroCree) {
  auto& masques = TableDeBase<TXiMasqueNote>(Base());
  TypeMasqueNote masque = masques.NouvelArticle();
  masque.NumeroNoteDEleve = ANumeroNoteDEleve;
  masque.Masque = AMasque;
  ANumeroCree = masques.Creer(masque);
}

void TServiceMasqueNote::Modifier(uint32_t ANumeroMasqueNote, TypeNote AMasqueNote) {
  ModifierChampService(
      *this, TableDeBase<TXiMasqueNote>(Base()), ANumeroMasqueNote,
      [&](TypeMasqueNote& AMasque) { AMasque.Masque = AMasqueNote; }, true);
}

void TServiceMasqueNote::Supprimer(uint32_t ANumeroMasqueNote) {
  auto& masques = TableDeBase<TXiMasqueNote>(Base());
  VerifierArticleSupprimable(*this, masques, ANumeroMasqueNote);
  masques.Supprimer(ANumeroMasqueNote);
}

void TServiceMasqueNote::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMasqueNote>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceMasqueNote(),
                          RuzBase(),
                          {{"NoteDEleve", TableDeBaseSiPresente<TXiNoteDEleve>(Base())},
                           {"MasqueNote", TableDeBaseSiPresente<TXiMasqueNote>(Base())}});
}

}  // namespace calvane
