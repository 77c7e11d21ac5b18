/*
 * Ties a plain record of three idents to its table in memory, once for each of the two link
 * tables. The description macro after each record exposes its members to generic code, and the
 * class after it binds record and table through TRuzXiMrvGenerique.
 */
#pragma once

// The stored forms of the tables "RELATIONCLASSEMEF" (the MEF each class
// follows) and "RELATIONDIVISIONMEFGEP" (the same link in the national
// database's mirror).

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationClasseMEF {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMEF = 0;
};
// Code that walks the description sees just the members named here, so a member added to the
// struct has to be added to this list too.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseMEF, (), (Ident, IdentClasse, IdentMEF))

class TRuzRelationClasseMEF
    : public TRuzXiMrvGenerique<TXiRelationClasseMEF, TypeRuzRelationClasseMEF> {
  CALVANE_CLASSE(TRuzRelationClasseMEF, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// IdentMEF is resolved in TXiMEFGEP here, although the record above uses the same name for a row
// of TXiMEF.
struct TypeRuzRelationDivisionMEFGEP {
  uint32_t Ident = 0;
  uint32_t IdentDivision = 0;
  uint32_t IdentMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDivisionMEFGEP, (), (Ident, IdentDivision, IdentMEF))

class TRuzRelationDivisionMEFGEP
    : public TRuzXiMrvGenerique<TXiRelationDivisionMEFGEP, TypeRuzRelationDivisionMEFGEP> {
  CALVANE_CLASSE(TRuzRelationDivisionMEFGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The unnamed pointer carries only a type: overload resolution leads from a table class to its
// storage class.
TRuzRelationClasseMEF RuzDeTable(const TXiRelationClasseMEF*);

TRuzRelationDivisionMEFGEP RuzDeTable(const TXiRelationDivisionMEFGEP*);

}  // namespace calvane
