/*
 * Gives sessions, past sessions and head offices one record each, converted by a generic class
 * from the described members. References to other tables are held as stored identifiers, 0 until
 * set. The RuzDeTable overloads link each table class to its stored class.
 */
#pragma once

// The stored forms of internship sessions ("SESSIONDESTAGE"), past years'
// sessions ("SESSIONDESTAGEHISTORIQUE") and head offices of companies
// ("SIEGESOCIAL"). No older format. The internship subjects ("SUJETDESTAGE")
// are stored as their rows stand.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSessionDeStage {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentTypeDeStage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSessionDeStage, (), (Ident, Libelle, IdentTypeDeStage))

class TRuzSessionDeStage : public TRuzXiMrvGenerique<TXiSessionDeStage, TypeRuzSessionDeStage> {
  CALVANE_CLASSE(TRuzSessionDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Repeats the three columns of a current session and adds the year, so a column added to one
// record does not reach the other by itself.
struct TypeRuzSessionDeStageHistorique {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentTypeDeStage = 0;
  int32_t Annee = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSessionDeStageHistorique, (),
                      (Ident, Libelle, IdentTypeDeStage, Annee))

class TRuzSessionDeStageHistorique
    : public TRuzXiMrvGenerique<TXiSessionDeStageHistorique, TypeRuzSessionDeStageHistorique> {
  CALVANE_CLASSE(TRuzSessionDeStageHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzSiegeSocial {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentCoordonnees = 0;
  // Kept as text: a SIRET number has fourteen digits, more than a 32-bit integer can hold, and
  // text also preserves leading zeros.
  std::string NoSIRET;
  std::string NoURSSAF;
  // Identifies the insurance company, while the policy itself is the free text in PoliceAssurance.
  uint32_t IdentCompagnieAssurance = 0;
  std::string PoliceAssurance;
};
// Names all seven fields; one left out would be unknown to the generic conversion.
BOOST_DESCRIBE_STRUCT(TypeRuzSiegeSocial, (),
                      (Ident, Nom, IdentCoordonnees, NoSIRET, NoURSSAF, IdentCompagnieAssurance,
                       PoliceAssurance))

class TRuzSiegeSocial : public TRuzXiMrvGenerique<TXiSiegeSocial, TypeRuzSiegeSocial> {
  CALVANE_CLASSE(TRuzSiegeSocial, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzSessionDeStage RuzDeTable(const TXiSessionDeStage*);

TRuzSessionDeStageHistorique RuzDeTable(const TXiSessionDeStageHistorique*);

TRuzSiegeSocial RuzDeTable(const TXiSiegeSocial*);

}  // namespace calvane
