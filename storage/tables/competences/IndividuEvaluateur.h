#pragma once

// Who assessed a pupil's competence or sub-item: the administration has no
// row, an inspector or a kind out of range is reported ("Individu
// inexistant") and loads as no one, the other kinds name a required row of
// their own table. Reading and writing follow the same rule.

#include <cstdint>

#include "foundation/erreurs/Erreur.h"

namespace calvane {

class TRuzXiMrv;

uint32_t IdentVersNumeroEvaluateur(const TRuzXiMrv& ATable, uint8_t AGenre, uint32_t AIdent,
                                   TRef<IErreur>& AErreur);
uint32_t NumeroVersIdentEvaluateur(const TRuzXiMrv& ATable, uint8_t AGenre, uint32_t ANumero,
                                   TRef<IErreur>& AErreur);

// Declares the resource texts of the rule.
void EnregistrerIndividuEvaluateur();

}  // namespace calvane
