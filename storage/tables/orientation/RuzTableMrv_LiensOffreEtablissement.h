#pragma once

// The stored forms of the establishments' offer: options of specialities,
// and the establishments offering them, orientations and specialities; the
// orientations open after each level. A deletion converts nothing.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSpecialiteOption {
  uint32_t Ident = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentOption = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSpecialiteOption, (), (Ident, IdentSpecialite, IdentOption))

class TRuzRelationSpecialiteOption
    : public TRuzXiMrvGenerique<TXiRelationSpecialiteOption, TypeRuzRelationSpecialiteOption> {
  CALVANE_CLASSE(TRuzRelationSpecialiteOption, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzRelationOptionEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentRelationSpecialiteOption = 0;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationOptionEtablissement, (),
                      (Ident, IdentRelationSpecialiteOption, IdentEtablissement))

class TRuzRelationOptionEtablissement
    : public TRuzXiMrvGenerique<TXiRelationOptionEtablissement,
                                TypeRuzRelationOptionEtablissement> {
  CALVANE_CLASSE(TRuzRelationOptionEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzRelationOrientationEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationOrientationEtablissement, (),
                      (Ident, IdentOrientation, IdentEtablissement))

class TRuzRelationOrientationEtablissement
    : public TRuzXiMrvGenerique<TXiRelationOrientationEtablissement,
                                TypeRuzRelationOrientationEtablissement> {
  CALVANE_CLASSE(TRuzRelationOrientationEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationOrientationEtablissement RuzDeTable(const TXiRelationOrientationEtablissement*);

struct TypeRuzRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentOrientation = 0;
  uint32_t IdentNature = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationOrientationNiveau, (),
                      (Ident, IdentNiveau, IdentOrientation, IdentNature))

class TRuzRelationOrientationNiveau
    : public TRuzXiMrvGenerique<TXiRelationOrientationNiveau, TypeRuzRelationOrientationNiveau> {
  CALVANE_CLASSE(TRuzRelationOrientationNiveau, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzRelationSpecialiteEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentSpecialite = 0;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSpecialiteEtablissement, (),
                      (Ident, IdentSpecialite, IdentEtablissement))

class TRuzRelationSpecialiteEtablissement
    : public TRuzXiMrvGenerique<TXiRelationSpecialiteEtablissement,
                                TypeRuzRelationSpecialiteEtablissement> {
  CALVANE_CLASSE(TRuzRelationSpecialiteEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationSpecialiteEtablissement RuzDeTable(const TXiRelationSpecialiteEtablissement*);

TRuzRelationSpecialiteOption RuzDeTable(const TXiRelationSpecialiteOption*);

TRuzRelationOptionEtablissement RuzDeTable(const TXiRelationOptionEtablissement*);

TRuzRelationOrientationNiveau RuzDeTable(const TXiRelationOrientationNiveau*);

}  // namespace calvane
