#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

void TVerificationArticleMrvCorrectionSuppression::Corriger(uint32_t ANumeroArticle,
                                                            TOptionsVerificationArticle& AOptions,
                                                            TRef<IErreur>& AErreur) {
  AErreur = SuppressionArticle(ANumeroArticle);
  AOptions.SetArret(true);
}

}  // namespace calvane
