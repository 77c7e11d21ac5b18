#pragma once

#include "foundation/erreurs/Resultat.h"

namespace calvane {

class TRuzBase;

// What the last load of ABase gave up without failing, table by table: a result that is no
// error, "Lignes abandonnées au chargement" over each table's report; null when the load gave
// nothing up. Its errors stay in the load's error tree.
TRef<IResultat> RapportLectureBase(const TRuzBase& ABase);

// Empties every table's report, before a load that may read only some of them.
void ViderRapportLectureBase(TRuzBase& ABase);

// Declares the report's text. Called once at start-up.
void EnregistrerRapportLectureBase();

}  // namespace calvane
