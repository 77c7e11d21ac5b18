/*
 * Defines the support natures as a list of four predefined origins and the user's own rows.
 */
#pragma once

// Natures of the support of a teacher's post.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/modalites/XiListePredefinie.h"

namespace calvane {

// A predefined origin is held by one row at most, through the filtered index of
// TXiListePredefinie; rows of origin 0 are left out of that index.
enum TypeOrigineCreationNatureSupport : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_BMP,
  OCNS_Pre_CH,
  OCNS_Pre_PEPS,
  OCNS_Pre_SNB
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationNatureSupport, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH,
                    OCNS_Pre_PEPS, OCNS_Pre_SNB)

struct TypeNatureSupport {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSupport OrigineCreation = OCNS_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNatureSupport, (), (Ident, OrigineCreation, Libelle))

using TXiNatureSupport_Base = TXiListePredefinie<TypeNatureSupport, OCNS_Pre_SNB>;

class TXiNatureSupport : public TXiNatureSupport_Base {
  CALVANE_CLASSE(TXiNatureSupport, TXiNatureSupport_Base)
};

}  // namespace calvane
