/*
 * Declares the flat stored record of past pupils and its table class, which inherits its
 * constructors from the generic base and adds no conversion code.
 */
#pragma once

// The stored form of the table "ELEVEHISTORIQUE", the pupils of past years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Holds no reference to another table: Ident belongs to the record itself.
struct TypeRuzEleveHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  TDateTime DateDeNaissance = 0;
  std::string NumeroNational;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleveHistorique, (),
                      (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))

class TRuzEleveHistorique : public TRuzXiMrvGenerique<TXiEleveHistorique, TypeRuzEleveHistorique> {
  CALVANE_CLASSE(TRuzEleveHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The return type ties the table class to its stored class at compile time.
TRuzEleveHistorique RuzDeTable(const TXiEleveHistorique*);

}  // namespace calvane
