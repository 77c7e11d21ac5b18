/*
 * Ties the stored record of a pupil's mention to its in-memory table through a generic base class
 * that takes both types as parameters. The record holds three links and a free text.
 */
#pragma once

// The stored form of the table "RELATIONPERIODENOTATIONELEVE": pupils' mentions per
// grading period; the mention is required.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationPeriodeNotationEleve {
  uint32_t Ident = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMention = 0;
  std::string Commentaire;
};
// Unlike some sibling tables, this one declares no renamed fields: each link has the same name on
// both sides after the prefix, as IdentMention and NumeroMention do. A new field belongs in this
// list too.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPeriodeNotationEleve, (),
                      (Ident, IdentPeriodeNotation, IdentEleve, IdentMention, Commentaire))

class TRuzRelationPeriodeNotationEleve
    : public TRuzXiMrvGenerique<TXiRelationPeriodeNotationEleve,
                                TypeRuzRelationPeriodeNotationEleve> {
  CALVANE_CLASSE(TRuzRelationPeriodeNotationEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationPeriodeNotationEleve RuzDeTable(const TXiRelationPeriodeNotationEleve*);

}  // namespace calvane
