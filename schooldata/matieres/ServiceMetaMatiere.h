#pragma once

// What the tables ask of the meta-subject service of the school base, found
// in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"

namespace calvane {

struct IServiceMetaMatiere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{690CA196-816F-42EB-B26A-23D8C6E0844B}");
  virtual void Creer(const std::string& ALibelle, const std::string& ALibelleLong,
                     uint32_t ANumeroPilier, uint32_t& ANumeroCree) = 0;
  // The undesignated meta-subject, found or created.
  virtual void ChercherOuCreerNonDesignee(uint32_t& ANumero) = 0;
  // Writes the record into the row; AForcerModification passes over the
  // checks that would refuse a predefined row.
  virtual void Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere,
                        bool AForcerModification) = 0;
};

}  // namespace calvane
