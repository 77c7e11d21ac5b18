#pragma once

// What the loading code asks of the service of the base's configuration
// parameters, found in the base's list of service proxies.

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct IServiceParametresConfiguration : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6863822B-4D95-4C01-A239-280E8EFEE3B2}");
  // Sets the weeks locked against changes; the empty set lifts the lock.
  virtual void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaineVerrouillage) = 0;
  // The largest document the school accepts as an attachment.
  virtual void ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) = 0;
  // Whether the exam update of older bases is still to be done.
  virtual void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) = 0;
};

}  // namespace calvane
