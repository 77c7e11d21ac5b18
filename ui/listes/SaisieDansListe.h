#pragma once

#include <QString>
#include <cstdint>

#include "ui/saisie/SaisiesEnPlace.h"

namespace calvane {

class TZavCustomAbstractList;

// A text typed in place over a cell of the list. An input already running is ended
// (validated) instead, and the answer is false. Leaving the cell empty while a value is
// required cancels.
bool SaisirTexteDansListe(TZavCustomAbstractList* AListe, int32_t AColonne, int32_t ALigne,
                          const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                          TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                          bool AVideInterdit, bool AAutoSelect, int32_t ALongueurMax);

}  // namespace calvane
