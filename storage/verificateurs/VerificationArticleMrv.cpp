/*
 * Builds the report of an absent service and corrects an article by deleting it.
 */
#include "storage/verificateurs/VerificationArticleMrv.h"

#include <string>

namespace calvane {

TRef<IErreur> CorrectionSansService(std::string_view AService) {
  return Creer<TErreur>("Correction impossible : service " + std::string(AService) + " absent");
}

void TVerificationArticleMrvCorrectionSuppression::Corriger(uint32_t ANumeroArticle,
                                                            TOptionsVerificationArticle& AOptions,
                                                            TRef<IErreur>& AErreur) {
  AErreur = SuppressionArticle(ANumeroArticle);
  // Set whatever SuppressionArticle returned, so a failed deletion also ends the article's other
  // checks.
  AOptions.SetArret(true);
}

}  // namespace calvane
