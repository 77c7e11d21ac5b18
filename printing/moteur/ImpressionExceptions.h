#pragma once

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

// The silent aborts of a report run: EAbortImpressionSource abandons one print source.
CALVANE_EXCEPTION(EAbortImpression, EAbort);
CALVANE_EXCEPTION(EAbortImpressionSource, EAbortImpression);

CALVANE_EXCEPTION(EExceptionImpression, Exception);
CALVANE_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression);
CALVANE_EXCEPTION(EExceptionImpressionImpossibleEspace, EExceptionImpressionAnnoncee);
// Raised in a block's printing, it loses that block only.
CALVANE_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee);

class EExceptionImpressionInterruption : public EExceptionImpression {
  CALVANE_CLASSE(EExceptionImpressionInterruption, EExceptionImpression)
 public:
  EExceptionImpressionInterruption()
      : EExceptionImpression("Interruption impression utilisateur") {}
  explicit EExceptionImpressionInterruption(const std::string& AMessage)
      : EExceptionImpression(AMessage) {}
};

class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
  CALVANE_CLASSE(EExceptionImpressionAucuneDonnee, EExceptionImpressionAnnoncee)
 public:
  EExceptionImpressionAucuneDonnee() : EExceptionImpressionAnnoncee("Aucune donnée à imprimer !") {}
};

}  // namespace calvane
