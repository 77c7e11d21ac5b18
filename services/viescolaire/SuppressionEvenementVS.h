#pragma once

// What every deleter of a school-life event does first: the documents attached to the event
// lose their link, or go when it was their only one.

#include <cstdint>

#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"

namespace calvane {

class TServiceBase;

// Calls the pupil-document service when the event has documents; with none, a base that does
// not run that service is not asked for it.
void AvantSuppressionEvenementVS(const TServiceBase& AService, TypeGenreEvenementVS AGenre,
                                 uint32_t ANumeroEvenement);

// Deletes, all or none, the file elements that point to the event.
void SupprimerElementsDossierDEvenement(const TServiceBase& AService,
                                        TypeGenreElementDossier AGenre, uint32_t ANumeroEvenement);

}  // namespace calvane
