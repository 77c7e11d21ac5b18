#pragma once

// The natures of orientation decisions (apprenticeship, moving up,
// repeating a year...), in the order the user gave them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

// Scoped: the levels use the same prefix.
enum class TypeOrigineCreationNature : uint8_t {
  OCN_Utilisateur,
  OCN_Pre_Apprentissage,
  OCN_Pre_Passage,
  OCN_Pre_Redoublement,
  OCN_Pre_ReOrientation,
  OCN_Pre_VieActive
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNature, OCN_Utilisateur, OCN_Pre_Apprentissage,
                    OCN_Pre_Passage, OCN_Pre_Redoublement, OCN_Pre_ReOrientation, OCN_Pre_VieActive)

struct TypeNature {
  uint32_t Ident = 0;
  TypeOrigineCreationNature OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
  std::string Libelle;
  // Held in memory only.
  uint32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNature, (), (Ident, OrigineCreation, Libelle, Ordre))

class TXiNature : public TXiMrv<TypeNature> {
  CALVANE_CLASSE(TXiNature, TXiMrv<TypeNature>)
};

void EnregistrerTableMrv_Nature(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
