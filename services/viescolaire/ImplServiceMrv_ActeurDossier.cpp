/*
 * Keeps the people named in school-life files as rows of one table, created and modified through
 * the shared helpers. Deletion is the delicate path: Supprimer first has the file service clear
 * the person from the files, then removes the row, and the array form repeats this for each
 * number. DeclarerProxies publishes the interface with its record and number parameters.
 */
#include "services/viescolaire/ImplServiceMrv_ActeurDossier.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Looked up in the service's base at each call; the service keeps no reference of its own.
TXiActeurDossier& Acteurs(const TServiceBase& AService) {
  return TableDeBase<TXiActeurDossier>(AService.Base());
}

}  // namespace

void TServiceActeurDossier::Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) {
  ANumeroCree = Acteurs(*this).Creer(AActeurDossier);
}

void TServiceActeurDossier::Modifier(uint32_t ANumeroActeurDossier,
                                     TypeActeurDossier& AActeurDossier) {
  ModifierArticleService(*this, Acteurs(*this), ANumeroActeurDossier, AActeurDossier, false);
}

void TServiceActeurDossier::Supprimer(uint32_t ANumeroActeurDossier) {
  // An unknown number stops here, before any file is changed.
  Acteurs(*this).VerifierArticleExiste(ANumeroActeurDossier, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // The files and the row change in one transaction, so a failure midway does not leave some
    // files cleared and the person still there.
    auto& dossiers = TableDeBase<TXiDossier>(Base());
    // The same person may be a victim in some files and a witness in others, so both lists are
    // walked. Writing 0 means nobody: for victim 8 of files 3 and 5, both end with victim 0.
    for (const uint32_t dossier : dossiers.DossiersDeVictime(ANumeroActeurDossier))
      ServiceDe<IServiceDossier>(*this)->ModifierVictime(dossier, 0);
    for (const uint32_t dossier : dossiers.DossiersDeTemoin(ANumeroActeurDossier))
      ServiceDe<IServiceDossier>(*this)->ModifierTemoin(dossier, 0);
    // Last, once no file listed above names the person any more.
    Acteurs(*this).Supprimer(ANumeroActeurDossier);
    return {};
  });
}

TRef<IResultat> TServiceActeurDossier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauActeursDossier, TypeOptionOperationTableau AOption) {
  // Going through Supprimer rather than the table is what clears the files for each person of the
  // array.
  return SupprimerTableauService(ATableauActeursDossier, AOption, Acteurs(*this),
                                 [&](uint32_t AActeur) { Supprimer(AActeur); });
}

void TServiceActeurDossier::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "ActeurDossier"},
      {"Modifier", "ANumeroActeurDossier", "ActeurDossier"},
      {"Supprimer", "ANumeroActeurDossier", "ActeurDossier"},
      {"SupprimerTableau", "ATableauActeursDossier.Elements", "ActeurDossier"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceActeurDossier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"ActeurDossier", &Acteurs(*this)}});
  // Creer and Modifier take a whole record, which is declared apart from the plain numbers above.
  DeclarerArticleService(description, "Creer", "AActeurDossier", RuzBase(), &Acteurs(*this));
  DeclarerArticleService(description, "Modifier", "AActeurDossier", RuzBase(), &Acteurs(*this));
}

}  // namespace calvane
