#pragma once

// The frequency service of a school base: sets the year's three frequency week sets through
// the year parameter service, narrowing the placed courses to them, and re-derives them once
// the fully closed weeks changed. Main thread only.

#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceGestionFrequences : public TServiceMorvex, public virtual IServiceGestionFrequences {
  CALVANE_CLASSE(TServiceGestionFrequences, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionFrequences)

 public:
  using TServiceMorvex::TServiceMorvex;

  void AffecterDomainesFrequences(const TypeDomainesFrequences& ADomaineFrequences,
                                  bool ASupprimerCoursAdomaineCoursVide,
                                  bool& ACoursDepositionnes) override;
  void MajDomainesFrequencesApresModifSemainesFeriees(
      const TypeDomaine& AOldSemainesCompletesFeriees,
      const TypeDomaine& ANewSemainesCompletesFeriees, bool AAvecRepercussionAlternanceFrequences,
      bool ASupprimerCoursAdomaineCoursVide, bool& ACoursDepositionnes) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
