/*
 * Pairs each in-memory link table with a flat struct of Idents and a class tied to both. Each
 * struct is described to Boost.Describe so that generic code can walk its fields by name, and each
 * class passes its in-memory table and its struct as template arguments to the same base. The
 * overloads of RuzDeTable then lead from a table class to its stored form, chosen by the type of
 * the pointer alone.
 */
#pragma once

// The stored forms of the forecast links: structures and MEF subjects,
// services and MEF subjects, class structures and services, forecast
// teachers under a father. Every reference is required; no older format.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationStructureMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentStructure = 0;
  uint32_t IdentRelationMatiereMef = 0;
};
// Boost.Describe exposes just the members listed here, so a new field must be added to the list as
// well as to the struct. The pairing declared beneath joins IdentRelationMatiereMef to
// NumeroRelationMatiereMEF, whose names differ in the case of the last letters as well as in their
// prefix.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationStructureMatiereMEF, (),
                      (Ident, IdentStructure, IdentRelationMatiereMef))
TChampsNommesAutrement<
    TChampNommeAutrement<&TypeRuzRelationStructureMatiereMEF::IdentRelationMatiereMef,
                         &TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF>>
ChampsNommesAutrement(const TypeRuzRelationStructureMatiereMEF*);

class TRuzRelationStructureMatiereMEF
    : public TRuzXiMrvGenerique<TXiRelationStructureMatiereMEF,
                                TypeRuzRelationStructureMatiereMEF> {
  CALVANE_CLASSE(TRuzRelationStructureMatiereMEF, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentServicePrev = 0;
  // Ends in capitals, unlike the matching field of the structure link, and no renamed pair is
  // declared for this struct.
  uint32_t IdentRelationMatiereMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationServicePrevisionnelMatiereMEF, (),
                      (Ident, IdentServicePrev, IdentRelationMatiereMEF))

class TRuzRelationServicePrevisionnelMatiereMEF
    : public TRuzXiMrvGenerique<TXiRelationServicePrevisionnelMatiereMEF,
                                TypeRuzRelationServicePrevisionnelMatiereMEF> {
  CALVANE_CLASSE(TRuzRelationServicePrevisionnelMatiereMEF, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The parameter has no name and carries no data: its type picks the overload, and the return type
// names the stored form.
TRuzRelationServicePrevisionnelMatiereMEF RuzDeTable(
    const TXiRelationServicePrevisionnelMatiereMEF*);

struct TypeRuzRelationStructureServiceClassePrev {
  uint32_t Ident = 0;
  uint32_t IdentStructure = 0;
  uint32_t IdentService = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationStructureServiceClassePrev, (),
                      (Ident, IdentStructure, IdentService))

class TRuzRelationStructureServiceClassePrev
    : public TRuzXiMrvGenerique<TXiRelationStructureServiceClassePrev,
                                TypeRuzRelationStructureServiceClassePrev> {
  CALVANE_CLASSE(TRuzRelationStructureServiceClassePrev, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationStructureServiceClassePrev RuzDeTable(const TXiRelationStructureServiceClassePrev*);

struct TypeRuzRelationProfesseurPrevisionnel {
  uint32_t Ident = 0;
  // The direction of the link rests on these two fields alone: exchanging them would put the
  // father under the son.
  uint32_t IdentPere = 0;
  uint32_t IdentFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfesseurPrevisionnel, (), (Ident, IdentPere, IdentFils))

class TRuzRelationProfesseurPrevisionnel
    : public TRuzXiMrvGenerique<TXiRelationProfesseurPrevisionnel,
                                TypeRuzRelationProfesseurPrevisionnel> {
  CALVANE_CLASSE(TRuzRelationProfesseurPrevisionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationProfesseurPrevisionnel RuzDeTable(const TXiRelationProfesseurPrevisionnel*);

TRuzRelationStructureMatiereMEF RuzDeTable(const TXiRelationStructureMatiereMEF*);

}  // namespace calvane
