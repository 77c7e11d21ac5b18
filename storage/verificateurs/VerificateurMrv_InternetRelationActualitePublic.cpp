/*
 * Builds two checks on the audience rows of web news: one on the news item a row points to, one on
 * its audience. A single template builder supplies both to the two routes. AjouterVerificateurs
 * registers them on the verifier after the reference correctors, while SupprimerArticlesFantomes
 * hands them to CorrigerUnitaire to run by themselves.
 */
#include "storage/verificateurs/VerificateurMrv_InternetRelationActualitePublic.h"

#include <memory>
#include <utility>
#include <vector>

#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationPublicsInternet.h"

namespace calvane {

namespace {

// Every kind of audience of a news item is looked at.
bool PublicActualiteVerifie(TypeGenreInternetPublic) {
  return true;
}

// The item check, then the audience check.
template <class L>
void AjouterVerificationsFantomesActualite(TBaseXiMrv& ABase, L& AVerifications) {
  // L is either a vector of TVerificationArticle or one of TVerificationUnitaire, so both routes
  // get the same checks in the same order. The member pointer tells the check which field holds
  // the item's number.
  AVerifications.push_back(std::make_unique<TVerificationContenuInternetFantome<
                               TXiInternetRelationActualitePublic, TXiInternetInfosDiverses,
                               &TypeInternetRelationActualitePublic::NumeroInternetActualite>>(
      ABase, "TVerificateurInternetActualiteDInternetRelationActualitePublic_",
      "NumeroInternetActualite incorrect"));
  AVerifications.push_back(
      std::make_unique<TVerificationPublicInternetFantome<TXiInternetRelationActualitePublic,
                                                          &PublicActualiteVerifie>>(
          ABase, "TVerificateurPublicDInternetRelationActualitePublic_"));
}

}  // namespace

TVerificateurInternetRelationActualitePublic_Base::
    TVerificateurInternetRelationActualitePublic_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiInternetRelationActualitePublic>(ABase)) {}

void TVerificateurInternetRelationActualitePublic_Base::AjouterVerificateurs() {
  // A row means nothing without both its ends, so a broken reference deletes it instead of being
  // set to 0.
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroInternetActualite"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroPublic"));
}

void TVerificateurInternetRelationActualitePublic::AjouterVerificateurs() {
  TVerificateurInternetRelationActualitePublic_Base::AjouterVerificateurs();
  std::vector<std::unique_ptr<TVerificationArticle>> verifications;
  AjouterVerificationsFantomesActualite(FBaseXi, verifications);
  for (auto& verification : verifications) AjouterVerificationArticle(std::move(verification));
}

void TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  // A base without this table leaves here, before the checks are built and with AErreurMere
  // untouched.
  if (!TableDeBaseSiPresente<TXiInternetRelationActualitePublic>(ABase)) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
  AjouterVerificationsFantomesActualite(ABase, verifications);
  // The checks are moved, so the local list must not be used after this call.
  CorrigerUnitaire<TVerificateurInternetRelationActualitePublic>(ABase, std::move(verifications),
                                                                 AErreurMere);
}

}  // namespace calvane
