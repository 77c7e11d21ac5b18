/*
 * Builds two checks on the audience rows of web events: one on the event a row points to, one on
 * its audience, the latter limited to certain kinds of audience. A single template builder
 * supplies both to the two routes. AjouterVerificateurs registers them on the verifier after the
 * reference correctors, while SupprimerArticlesFantomes hands them to CorrigerUnitaire to run by
 * themselves.
 */
#include "storage/verificateurs/VerificateurMrv_InternetRelationEvenementPublic.h"

#include <memory>
#include <utility>
#include <vector>

#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationPublicsInternet.h"

namespace calvane {

namespace {

// Audiences of parents, pupils and internship tutors always pass.
bool PublicEvenementVerifie(TypeGenreInternetPublic AGenre) {
  // The kinds to look at are listed one by one, so a kind added to the enumeration falls under
  // default and passes unchecked until it is named here.
  switch (AGenre) {
    case InternetPublic_Classe:
    case InternetPublic_Groupe:
    case InternetPublic_Professeur:
    case InternetPublic_Inspecteur:
    case InternetPublic_Personnel:
      return true;
    default:
      return false;
  }
}

// The item check, then the audience check.
template <class L>
void AjouterVerificationsFantomesEvenement(TBaseXiMrv& ABase, L& AVerifications) {
  // L is either a vector of TVerificationArticle or one of TVerificationUnitaire, so a change here
  // reaches both routes.
  AVerifications.push_back(std::make_unique<TVerificationContenuInternetFantome<
                               TXiInternetRelationEvenementPublic, TXiInternetEvenement,
                               &TypeInternetRelationEvenementPublic::NumeroInternetEvenement>>(
      ABase, "TVerificateurInternetEvenementDInternetRelationEvenementPublic_",
      "NumeroInternetEvenement incorrect"));
  AVerifications.push_back(
      std::make_unique<TVerificationPublicInternetFantome<TXiInternetRelationEvenementPublic,
                                                          &PublicEvenementVerifie>>(
          ABase, "TVerificateurPublicDInternetRelationEvenementPublic_"));
}

}  // namespace

TVerificateurInternetRelationEvenementPublic_Base::
    TVerificateurInternetRelationEvenementPublic_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiInternetRelationEvenementPublic>(ABase)) {}

void TVerificateurInternetRelationEvenementPublic_Base::AjouterVerificateurs() {
  // An audience row needs both its event and its audience, so losing either one deletes the row.
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroInternetEvenement"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroPublic"));
}

void TVerificateurInternetRelationEvenementPublic::AjouterVerificateurs() {
  TVerificateurInternetRelationEvenementPublic_Base::AjouterVerificateurs();
  std::vector<std::unique_ptr<TVerificationArticle>> verifications;
  AjouterVerificationsFantomesEvenement(FBaseXi, verifications);
  for (auto& verification : verifications) AjouterVerificationArticle(std::move(verification));
}

void TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  // A base without this table leaves here, with AErreurMere untouched.
  if (!TableDeBaseSiPresente<TXiInternetRelationEvenementPublic>(ABase)) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
  AjouterVerificationsFantomesEvenement(ABase, verifications);
  // Ownership of the checks passes to the call, and the local list is spent.
  CorrigerUnitaire<TVerificateurInternetRelationEvenementPublic>(ABase, std::move(verifications),
                                                                 AErreurMere);
}

}  // namespace calvane
