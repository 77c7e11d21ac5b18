/*
 * Creates, edits and deletes homework-book categories in the table reached through Base(). Edits
 * and deletions go through the shared service helpers, while creations call the table directly.
 * Deleting a category also touches the contents filed under it, which are changed through their
 * own service, not by writing to their table here.
 */
#include "services/cahierdetexte/ImplServiceMrv_CategorieCahierDeTexte.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiCategorieCahierDeTexte& TServiceCategorieCahierDeTexte::Categories() const {
  return TableDeBase<TXiCategorieCahierDeTexte>(Base());
}

void TServiceCategorieCahierDeTexte::CreerSurModele(
    TypeCategorieCahierDeTexte& ACategorieCahierDeTexte, uint32_t& ANumeroCree) {
  ANumeroCree = Categories().Creer(ACategorieCahierDeTexte);
}

void TServiceCategorieCahierDeTexte::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Starting from the table's new record leaves every field but the label as NouvelArticle() set
  // it.
  TypeCategorieCahierDeTexte categorie = Categories().NouvelArticle();
  categorie.Libelle = ALibelle;
  ANumeroCree = Categories().Creer(categorie);
}

void TServiceCategorieCahierDeTexte::Modifier(uint32_t ANumeroCategorieCahierDeTexte,
                                              TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) {
  ModifierArticleService(*this, Categories(), ANumeroCategorieCahierDeTexte,
                         ACategorieCahierDeTexte, true);
}

void TServiceCategorieCahierDeTexte::ModifierLibelle(uint32_t ANumeroCategorieCahierDeTexte,
                                                     const std::string& ALibelle) {
  ModifierChampService(
      *this, Categories(), ANumeroCategorieCahierDeTexte,
      [&](TypeCategorieCahierDeTexte& ACategorie) { ACategorie.Libelle = ALibelle; }, true);
}

void TServiceCategorieCahierDeTexte::Supprimer(uint32_t ANumeroCategorieCahierDeTexte) {
  SupprimerArticleService(*this, Categories(), ANumeroCategorieCahierDeTexte, [&] {
    // The numbers are held in a local vector, so the loop below does not depend on the table while
    // categories change. If category 7 holds contents 12 and 15, both are given category 0; the
    // contents themselves are not deleted here.
    const std::vector<uint32_t> contenus =
        TableDeBase<TXiContenuDeCours>(Base()).ContenusDeCategorie(ANumeroCategorieCahierDeTexte);
    if (contenus.empty()) return;
    const TRef<IServiceContenuDeCours> service = ServiceDe<IServiceContenuDeCours>(*this);
    for (const uint32_t contenu : contenus) service->ModifierCategorie(contenu, 0);
  });
}

TRef<IResultat> TServiceCategorieCahierDeTexte::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCategoriesCahierDeTexte,
    TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so a bulk deletion resets the contents of each category
  // just as a single one does.
  return SupprimerTableauService(ATableauCategoriesCahierDeTexte, AOption, Categories(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceCategorieCahierDeTexte::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCategorieCahierDeTexte>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Methods and parameters are named by strings, which the compiler does not check against the
  // signatures: a renaming must be carried over here by hand.
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), &Categories());
  for (const char* methode : {"Modifier", "ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCategorieCahierDeTexte", RuzBase(),
                                 &Categories());
  // The parameter is an array, hence the path to its Elements instead of a plain parameter name.
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauCategoriesCahierDeTexte.Elements", RuzBase(),
                               &Categories());
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ACategorieCahierDeTexte", RuzBase(),
                           &Categories());
}

}  // namespace calvane
