/*
 * Creates, renames and deletes the councils' orientation opinions directly in their table. A new
 * opinion comes either from a filled row or from a label alone, and array deletion reuses the
 * single deletion for each number. DeclarerProxies describes the same methods and parameters to
 * the invocation layer.
 */
#include "services/conseils/ImplServiceMrv_AvisOrientation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiAvisOrientation& AvisDOrientation(TBaseXi& ABase) {
  return TableDeBase<TXiAvisOrientation>(ABase);
}

}  // namespace

void TServiceAvisOrientation::CreerSurModele(TypeAvisOrientationConseil& AAvisOrientation,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = AvisDOrientation(Base()).Creer(AAvisOrientation);
}

void TServiceAvisOrientation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Starting from the table's blank row leaves the fields other than the label with the values
  // NouvelArticle gives them.
  TypeAvisOrientationConseil avis = AvisDOrientation(Base()).NouvelArticle();
  avis.Libelle = ALibelle;
  ANumeroCree = AvisDOrientation(Base()).Creer(avis);
}

void TServiceAvisOrientation::ModifierLibelle(uint32_t ANumeroAvisOrientation,
                                              const std::string& ALibelle) {
  ModifierChampService(
      *this, AvisDOrientation(Base()), ANumeroAvisOrientation,
      [&](TypeAvisOrientationConseil& AAvis) { AAvis.Libelle = ALibelle; }, true);
}

void TServiceAvisOrientation::Supprimer(uint32_t ANumeroAvisOrientation) {
  // The check returns nothing that is used, so it can only stop the deletion by throwing; it must
  // therefore stay ahead of the delete.
  VerifierArticleSupprimable(*this, AvisDOrientation(Base()), ANumeroAvisOrientation);
  AvisDOrientation(Base()).Supprimer(ANumeroAvisOrientation);
}

TRef<IResultat> TServiceAvisOrientation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAvisOrientation, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAvisOrientation, AOption, AvisDOrientation(Base()),
                                 [this](uint32_t AAvis) { Supprimer(AAvis); });
}

void TServiceAvisOrientation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAvisOrientation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* avis = &AvisDOrientation(Base());
  // Both creation methods report the new number through a parameter of the same name, so one loop
  // declares them. The names are strings and must follow the interface.
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), avis);
  for (const char* methode : {"ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAvisOrientation", RuzBase(), avis);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauAvisOrientation.Elements",
                               RuzBase(), avis);
  DeclarerArticleService(description, "CreerSurModele", "AAvisOrientation", RuzBase(), avis);
}

}  // namespace calvane
