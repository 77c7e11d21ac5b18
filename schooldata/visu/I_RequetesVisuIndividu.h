#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

// What every person formatter gives of a person by row number: the civility, the name in a
// layout (a TypeModeNomEtPrenom value) and the texts of the contact record. Each text is empty
// for a missing person; the address texts are empty for a person without contact record.
struct IRequetesVisuIndividu : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{580C3A3A-99C6-4850-90D3-1346D08CDACE}");
  virtual std::string Civilite(uint32_t ANumero) const = 0;
  virtual std::string Nom(uint32_t ANumero, int32_t AMode) const = 0;
  virtual std::string Adresse1(uint32_t ANumero) const = 0;
  virtual std::string Adresse2(uint32_t ANumero) const = 0;
  virtual std::string Adresse3(uint32_t ANumero) const = 0;
  virtual std::string Adresse4(uint32_t ANumero) const = 0;
  virtual std::string CodePostal(uint32_t ANumero) const = 0;
  virtual std::string Ville(uint32_t ANumero) const = 0;
  virtual std::string Departement(uint32_t ANumero) const = 0;
  virtual std::string Pays(uint32_t ANumero) const = 0;

 protected:
  ~IRequetesVisuIndividu() = default;
};

}  // namespace calvane
