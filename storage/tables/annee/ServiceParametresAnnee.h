#pragma once

// What the loading code asks of the service that changes the school year's
// parameters, found in the base's list of service proxies.

#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceParametresAnnee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{460FA07D-A477-4DE2-82CE-FE09F1DA631C}");
  // Writes the label of the school year.
  virtual void ModifierAnneeScolaire(const std::string& AAnneeScolaire) = 0;
};

}  // namespace calvane
