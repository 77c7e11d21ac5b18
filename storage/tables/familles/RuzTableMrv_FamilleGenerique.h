#pragma once

// The stored form of the table "FAMILLEGENERIQUE", the families of
// ready-made appraisal sentences. The stored record holds the teacher last.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzFamilleGenerique {
  uint32_t Ident = 0;
  TypeGenreFamilleGenerique Genre = Comportement;
  std::string Libelle;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFamilleGenerique, (), (Ident, Genre, Libelle, IdentProfesseur))

class TRuzFamilleGenerique
    : public TRuzXiMrvGenerique<TXiFamilleGenerique, TypeRuzFamilleGenerique> {
  CALVANE_CLASSE(TRuzFamilleGenerique, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzFamilleGenerique RuzDeTable(const TXiFamilleGenerique*);

}  // namespace calvane
