#pragma once

// What the loading code asks of the service that keeps the courses' frequency
// week sets, found in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct IServiceGestionFrequences : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5A36B6E8-24A0-44B2-826C-92DCF79C7987}");
  // Re-derives the frequency week sets once the weeks without any open day
  // have changed from the old set to the new one; ACoursDepositionnes tells
  // whether courses lost their place.
  virtual void MajDomainesFrequencesApresModifSemainesFeriees(
      const TypeDomaine& AOldSemainesCompletesFeriees,
      const TypeDomaine& ANewSemainesCompletesFeriees, bool AAvecRepercussionAlternanceFrequences,
      bool ASupprimerCoursAdomaineCoursVide, bool& ACoursDepositionnes) = 0;
};

}  // namespace calvane
