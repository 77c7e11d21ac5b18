/*
 * Creates, publishes and deletes the elements of school-life files, and keeps the web publication
 * of a file in step when the publication of one of its elements is changed. The element is written
 * first, then its file is worked out from what the table of elements holds. The array forms pass
 * the single form to shared helpers, together with the caller's option for errors.
 */
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiElementDossier& Elements(const TServiceBase& AService) {
  return TableDeBase<TXiElementDossier>(AService.Base());
}

}  // namespace

void TServiceElementDossier::CreerSurModele(TypeElementDossier& AElementDossier,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = Elements(*this).Creer(AElementDossier);
}

void TServiceElementDossier::ModifierPublicationWeb(uint32_t ANumeroElementDossier,
                                                    bool AEstPublie) {
  // The element must be written before the scan below, which reads the table and would otherwise
  // still find the old value.
  ModifierChampService(*this, Elements(*this), ANumeroElementDossier,
                       [&](TypeElementDossier& AElement) { AElement.PublicationWeb = AEstPublie; });
  const uint32_t dossier = Elements(*this).Donnees(ANumeroElementDossier).NumeroDossier;
  auto& dossiers = TableDeBase<TXiDossier>(Base());
  // An element whose file is not in the table keeps its new value, and there is nothing further to
  // update.
  if (!dossiers.ArticleExiste(dossier)) return;
  // The file is shown while one of its elements is.
  bool publie = AEstPublie;
  // Publishing needs no scan, since one published element is enough. With elements 4 and 7 both
  // published, withdrawing 4 finds 7 and leaves the file published; withdrawing 7 next finds none
  // and gives false.
  if (!publie)
    for (const uint32_t element : Elements(*this).ElementsDeDossier(dossier))
      publie = publie || Elements(*this).PublicationWeb(element);
  // The file is written only when its value differs, so withdrawing one of several published
  // elements causes no change to it.
  if (dossiers.PublicationWeb(dossier) != publie)
    ModifierChampService(*this, dossiers, dossier,
                         [&](TypeDossier& ADossier) { ADossier.PublicationWeb = publie; });
}

TRef<IResultat> TServiceElementDossier::ModifierPublicationWebTableau(
    const std::vector<uint32_t>& ATableauElementsDossier, bool AEstPublie,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauElementsDossier, AOption, Elements(*this),
      [&](uint32_t AElement) { ModifierPublicationWeb(AElement, AEstPublie); });
}

void TServiceElementDossier::Supprimer(uint32_t ANumeroElementDossier) {
  EnTransaction([&]() -> TRef<IResultat> {
    // An unknown number is dealt with here, before the deletion is attempted.
    Elements(*this).VerifierArticleExiste(ANumeroElementDossier, false);
    Elements(*this).Supprimer(ANumeroElementDossier);
    return {};
  });
}

TRef<IResultat> TServiceElementDossier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauElementsDossier, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauElementsDossier, AOption, Elements(*this),
                                 [&](uint32_t AElement) { Supprimer(AElement); });
}

void TServiceElementDossier::DeclarerProxies() {
  // The third text of each row is a key, matched below with the table that holds the numbers of
  // that parameter.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ElementDossier"},
      {"ModifierPublicationWeb", "ANumeroElementDossier", "ElementDossier"},
      {"ModifierPublicationWebTableau", "ATableauElementsDossier.Elements", "ElementDossier"},
      {"Supprimer", "ANumeroElementDossier", "ElementDossier"},
      {"SupprimerTableau", "ATableauElementsDossier.Elements", "ElementDossier"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceElementDossier>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"ElementDossier", &Elements(*this)}});
}

}  // namespace calvane
