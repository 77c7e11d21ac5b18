#pragma once

// The stored form of the table "CORRESPONDANCE": correspondences with the
// timetabling product's resources, copied as they are (the ident of this
// base's row stays an ident).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/gep/TableMrv_Correspondance.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzCorrespondance {
  uint32_t Ident = 0;
  uint32_t IdentCVL = 0;
  std::string Libelle1Zav;
  std::string Libelle2Zav;
  TypeCorrespondanceRessourceZav Genre = MatiereZav;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCorrespondance, (), (Ident, IdentCVL, Libelle1Zav, Libelle2Zav, Genre))

class TRuzCorrespondance : public TRuzXiMrvGenerique<TXiCorrespondance, TypeRuzCorrespondance> {
  CALVANE_CLASSE(TRuzCorrespondance, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurCorrespondance {
  static constexpr const char* kNomTable = "CORRESPONDANCE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
