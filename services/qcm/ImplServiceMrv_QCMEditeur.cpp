#include "services/qcm/ImplServiceMrv_QCMEditeur.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiQCMEditeur& TServiceQCMEditeur::Editeurs() const {
  return TableDeBase<TXiQCMEditeur>(Base());
}

void TServiceQCMEditeur::Creer(const std::string& ANomEditeur, uint32_t& ANumeroCree) {
  TypeQCMEditeur editeur = Editeurs().NouvelArticle();
  editeur.NomEditeur = ANomEditeur;
  ANumeroCree = Editeurs().Creer(editeur);
}

void TServiceQCMEditeur::Modifier(uint32_t ANumeroQCMEditeur, TypeQCMEditeur& AQCMEditeur) {
  ModifierArticleService(*this, Editeurs(), ANumeroQCMEditeur, AQCMEditeur, false);
}

void TServiceQCMEditeur::Supprimer(uint32_t ANumeroQCMEditeur) {
  SupprimerArticleService(*this, Editeurs(), ANumeroQCMEditeur, [&] {
    TXiQCM& qcms = TableDeBase<TXiQCM>(Base());
    const TRef<IServiceQCM> service = ServiceDe<IServiceQCM>(*this);
    // Its own quizzes first, then those it owns that someone else wrote.
    const std::vector<uint32_t> ecrits = qcms.QCMsDAuteur(GPQ_Editeur, ANumeroQCMEditeur);
    if (!ecrits.empty()) service->SupprimerTableau(ecrits, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> possedes = qcms.QCMsDeProprietaire(GPQ_Editeur, ANumeroQCMEditeur);
    if (!possedes.empty()) service->SupprimerTableau(possedes, OOT_AnnulerSiErreur);
  });
}

void TServiceQCMEditeur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceQCMEditeur>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), &Editeurs());
  for (const char* methode : {"Modifier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroQCMEditeur", RuzBase(), &Editeurs());
  DeclarerArticleService(description, "Modifier", "AQCMEditeur", RuzBase(), &Editeurs());
}

}  // namespace calvane
