#pragma once

// The services' loop over an array of rows: each row through the one-row
// operation, its failure recorded as the caller's option says (the first
// failure raises under OOT_AnnulerSiErreur); no transaction of its own.

#include <cstdint>
#include <functional>
#include <span>

#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// How the loop treats each element's outcome.
struct TVarianteOperationTableau {
  // Without it the rows that go through are not counted.
  bool CompterSucces = true;
  // The CP services' form: only a raised result is recorded; any other
  // exception ends the whole operation.
  bool ResultatsLevesSeulement = false;
};

// AResultat is the kind of array result to fill (a plain one when null); without
// ACompterSucces the rows that go through are not counted.
TRef<IResultat> OperationSurTableau(std::span<const uint32_t> ATableau,
                                    TypeOptionOperationTableau AOption, TXiClientServeur_& ATable,
                                    const std::function<void(uint32_t)>& AOperation,
                                    TRef<TResultatOperationTableau> AResultat = {},
                                    bool ACompterSucces = true);

// The same over a one-row operation that returns its own result (nil when all
// went well), classified like a raised one: a neutral result is a success.
TRef<IResultat> OperationSurTableauAvecResultat(
    std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption,
    TXiClientServeur_& ATable, const std::function<TRef<IResultat>(uint32_t)>& AOperation,
    TRef<TResultatOperationTableau> AResultat = {}, TVarianteOperationTableau AVariante = {});

}  // namespace calvane
