/*
 * Binds the booklet items to their stored record, leaving the conversion to the generic stored
 * table.
 */
#pragma once

// The stored form of the table "ITEMLIVRETSCOLAIRE": the items of the school
// record booklet.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzItemLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentEnseignementLivretScolaire = 0;
  // Signed, unlike the idents around it, so it can hold a negative rank; nothing here makes ranks
  // unique.
  int32_t RangAffichage = 0;
  std::string Libelle;
};
// Lists the record's four fields for Boost.Describe; the empty parentheses say that it has no
// base.
BOOST_DESCRIBE_STRUCT(TypeRuzItemLivretScolaire, (),
                      (Ident, IdentEnseignementLivretScolaire, RangAffichage, Libelle))

class TRuzItemLivretScolaire
    : public TRuzXiMrvGenerique<TXiItemLivretScolaire, TypeRuzItemLivretScolaire> {
  CALVANE_CLASSE(TRuzItemLivretScolaire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzItemLivretScolaire RuzDeTable(const TXiItemLivretScolaire*);

}  // namespace calvane
