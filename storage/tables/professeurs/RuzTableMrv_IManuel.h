/*
 * Describes the stored record of a digital textbook and attaches it to the table class TXiIManuel.
 * The record names its teacher by a stored identifier, not by a row number.
 */
#pragma once

// The stored form of the table "IMANUEL": the digital textbooks of teachers.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzIManuel {
  uint32_t Ident = 0;
  std::string Titre;
  std::string EAN;
  std::string UrlCouverture;
  bool ExistePourEleves = false;
  uint32_t IdentProfesseur = 0;
  TDateTime DateDernierEnvoi = 0;
  int32_t Statut = 0;
};
// A field added to the record must be added here as well to be seen through Boost.Describe.
BOOST_DESCRIBE_STRUCT(TypeRuzIManuel, (),
                      (Ident, Titre, EAN, UrlCouverture, ExistePourEleves, IdentProfesseur,
                       DateDernierEnvoi, Statut))

class TRuzIManuel : public TRuzXiMrvGenerique<TXiIManuel, TypeRuzIManuel> {
  CALVANE_CLASSE(TRuzIManuel, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The argument is never a real table to work on; its type picks the stored form.
TRuzIManuel RuzDeTable(const TXiIManuel*);

}  // namespace calvane
