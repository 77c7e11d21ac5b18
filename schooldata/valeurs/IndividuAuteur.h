#pragma once

// The authors a school-life or homework row may name: a kind, and the number of the row in
// the table of that kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <string_view>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

// The author of a school-life row; the administration has no row of its own.
enum TypeGenreIndividuAuteur : uint8_t {
  GIA_Administratif,
  GIA_Inspecteur,
  GIA_Personnel,
  GIA_Professeur,
  GIA_ProfesseurHistorique,
  GIA_PersonnelHistorique
};
BOOST_DESCRIBE_ENUM(TypeGenreIndividuAuteur, GIA_Administratif, GIA_Inspecteur, GIA_Personnel,
                    GIA_Professeur, GIA_ProfesseurHistorique, GIA_PersonnelHistorique)

// The class of the table of an author kind; empty for the administration and
// for a value out of range.
const char* NomClasseTableIndividuAuteur(uint8_t AGenre);

// Declares on a table that records an author the reference from its number
// field to the row of the table its kind field selects, by row number.
template <class T>
void DeclarerReferencementIndividuAuteur(TXiClientServeur<T>& ATable, std::string_view ANumero,
                                         std::string_view AGenre, bool AZeroAccepte) {
  ATable.template DeclarerReferencementParGenre<TypeGenreIndividuAuteur>(false, AZeroAccepte,
                                                                         AGenre, ANumero);
}

}  // namespace calvane
