/*
 * Describes a medical act record of an identifier and a label. The storage class just inherits its
 * constructors, so any conversion is the generic base's work, and the factory supplies the table
 * name and its first version.
 */
#pragma once

// The stored form of the table "ACTEMEDICAL": the infirmary's medical acts.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzActeMedical {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzActeMedical, (), (Ident, Libelle))

class TRuzActeMedical : public TRuzXiMrvGenerique<TXiActeMedical, TypeRuzActeMedical> {
  CALVANE_CLASSE(TRuzActeMedical, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurActeMedical {
  static constexpr const char* kNomTable = "ACTEMEDICAL";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
