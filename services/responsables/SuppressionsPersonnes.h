#pragma once

// What the deletion of a responsible, a staff member or an inspector takes with it in the
// web space and the timetable marks, through each rows' own service: the news and event links
// naming the person as a public, and the resource-change marks of the person. A table the base
// does not have holds nothing. All or nothing (OOT_AnnulerSiErreur).

#include <cstdint>

#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/ressources/GenreRessource.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

void SupprimerActualitesDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne);
void SupprimerEvenementsDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne);
void SupprimerModificationsDeRessource(const TServiceBase& AService, TypeGenreRessourceEx AGenre,
                                       uint32_t APersonne);

}  // namespace calvane
