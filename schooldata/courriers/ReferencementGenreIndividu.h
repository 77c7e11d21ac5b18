#pragma once

// The reference from a person's number field to the row of the table that its kind field
// selects, shared by the letters and the SMS sent.

#include <string_view>

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

// The kind field holds the Integer ordinal of a TypeGenreIndividu; 0 is allowed: a letter or an
// SMS may name nobody, and a kind without a table names nothing to check.
template <class T>
void DeclarerReferencementGenreIndividu(TXiClientServeur<T>& ATable, std::string_view AGenre,
                                        std::string_view ANumero) {
  ATable.template DeclarerReferencementParGenre<TypeGenreIndividu>(false, true, AGenre, ANumero);
}

}  // namespace calvane
