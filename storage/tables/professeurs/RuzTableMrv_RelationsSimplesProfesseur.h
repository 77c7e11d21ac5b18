/*
 * Declares the stored records of three teacher links and the classes that tie each record to its
 * table in memory. A record holds its own Ident, the Idents of the two rows it links and, for the
 * AHE link, a duration. BOOST_DESCRIBE_STRUCT makes the fields known to generic code, and the
 * RuzDeTable overloads lead from a table type to its stored class.
 */
#pragma once

// The stored forms of three small teacher links: "RELATIONPROFSINCOMPATIBLES"
// (teachers never together), "RELATIONPROFAHE" (hours of additional duties)
// and "RELATIONREMPLACANTMATIERE" (subjects a substitute can take). Every
// reference is required; no older format.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Both references point at teachers; their order carries no rule in this record.
struct TypeRuzRelationProfsIncompatibles {
  uint32_t Ident = 0;
  uint32_t IdentProf1 = 0;
  uint32_t IdentProf2 = 0;
};
// Lists the fields by name: a field added to the struct but not here stays unknown to code that
// walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfsIncompatibles, (), (Ident, IdentProf1, IdentProf2))

struct TypeRuzRelationProfAHE {
  uint32_t Ident = 0;
  uint32_t IdentAHE = 0;
  uint32_t IdentProfesseur = 0;
  TypeDuree DureeAHE;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfAHE, (), (Ident, IdentAHE, IdentProfesseur, DureeAHE))

struct TypeRuzRelationRemplacantMatiere {
  uint32_t Ident = 0;
  uint32_t IdentRemplacant = 0;
  uint32_t IdentMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRemplacantMatiere, (), (Ident, IdentRemplacant, IdentMatiere))

class TRuzRelationProfsIncompatibles
    : public TRuzXiMrvGenerique<TXiRelationProfsIncompatibles, TypeRuzRelationProfsIncompatibles> {
  // Names TRuzXiMrv as the parent, not the template instance the class derives from directly.
  CALVANE_CLASSE(TRuzRelationProfsIncompatibles, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzRelationProfAHE : public TRuzXiMrvGenerique<TXiRelationProfAHE, TypeRuzRelationProfAHE> {
  CALVANE_CLASSE(TRuzRelationProfAHE, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzRelationRemplacantMatiere
    : public TRuzXiMrvGenerique<TXiRelationRemplacantMatiere, TypeRuzRelationRemplacantMatiere> {
  CALVANE_CLASSE(TRuzRelationRemplacantMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The parameter has no name because only its pointer type matters: it selects the overload, and
// the return type gives the stored class.
TRuzRelationProfsIncompatibles RuzDeTable(const TXiRelationProfsIncompatibles*);

TRuzRelationProfAHE RuzDeTable(const TXiRelationProfAHE*);

TRuzRelationRemplacantMatiere RuzDeTable(const TXiRelationRemplacantMatiere*);

}  // namespace calvane
