#pragma once

// References between stored rows: in memory a reference field holds the
// referenced article's number, in a stored row the referenced row's Ident,
// which stays the same from one load to the next. A failed conversion never
// raises: it answers 0 (or the default asked for) and records the failure
// under one parent error per row and direction, held in AErreur.

#include <cstdint>

#include "foundation/erreurs/Erreur.h"

namespace calvane {

class TCustomXi;
class TXiClientServeur_;

// The article number of the row of ATable whose Ident is AIdent. ATable may be
// null (the referenced table does not exist); AProprietaire, the table whose
// row is read, may be null too.
uint32_t NumeroDepuisIdent(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                           const TCustomXi* AProprietaire, TRef<IErreur>& AErreur,
                           bool AUtiliserDefaut = false, uint32_t ADefaut = 0);

// The Ident to store for article ANumero of ATable.
uint32_t IdentDepuisNumero(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                           const TCustomXi* AProprietaire, TRef<IErreur>& AErreur,
                           bool AUtiliserDefaut = false, uint32_t ADefaut = 0);

// Declares the resource texts of the conversions.
void EnregistrerConversionReferences();

}  // namespace calvane
