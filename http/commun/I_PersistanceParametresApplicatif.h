#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/objet/Interface.h"

namespace calvane {

// The application's settings store, as far as the journals use it: one element per node name
// under the settings root, with attributes.
struct IPersistanceParametresApplicatif : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5B1F6C3E-8D2A-4F7B-9C0E-1A2B3C4D5E6F}");
  // The attribute of the root's child element ANoeud; nothing when either is absent.
  virtual std::optional<std::string> LireAttribut(const std::string& ANoeud,
                                                  const std::string& AAttribut) = 0;
  // The element ANoeud, created when missing and emptied, then given these attributes.
  virtual void EcrireElement(
      const std::string& ANoeud,
      const std::vector<std::pair<std::string, std::string>>& AAttributs) = 0;
  virtual void Sauver() = 0;
};

}  // namespace calvane
