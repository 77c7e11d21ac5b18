#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The help sheets of the program, by name; registered at start.
struct IMonsieurFiche : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
  // Shows the sheet: the result of the button that closed it, 0 when nothing was shown.
  virtual int32_t AfficherFiche(const std::string& ANom) = 0;
  // Its title, empty when there is none to read.
  virtual void GetTitreFiche(const std::string& ANom, std::string& ATitre) = 0;
};

}  // namespace calvane
