#pragma once

// The stored form of the table "PROFESSEURHISTORIQUE", the teachers of past
// years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzProfesseurHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentCivilite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurHistorique, (), (Ident, Nom, Prenom, IdentCivilite))

class TRuzProfesseurHistorique
    : public TRuzXiMrvGenerique<TXiProfesseurHistorique, TypeRuzProfesseurHistorique> {
  CALVANE_CLASSE(TRuzProfesseurHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzProfesseurHistorique RuzDeTable(const TXiProfesseurHistorique*);

}  // namespace calvane
