/*
 * Declares the stored row of the past-staff table and the class that ties it to
 * TXiPersonnelHistorique, with no conversion code of its own.
 */
#pragma once

// The stored form of the table "PERSONNELHISTORIQUE", the staff of past years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzPersonnelHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentCivilite = 0;
  uint32_t IdentFonction = 0;
};
// Boost.Describe sees just the members listed here, so a field added to the struct must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(TypeRuzPersonnelHistorique, (),
                      (Ident, Nom, Prenom, IdentCivilite, IdentFonction))

class TRuzPersonnelHistorique
    : public TRuzXiMrvGenerique<TXiPersonnelHistorique, TypeRuzPersonnelHistorique> {
  CALVANE_CLASSE(TRuzPersonnelHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzPersonnelHistorique RuzDeTable(const TXiPersonnelHistorique*);

}  // namespace calvane
