#pragma once

// What the deletion of a responsible, a staff member or an inspector takes with it in the
// web space, the timetable marks and the sent SMS, through each rows' own service: the news and
// event links naming the person as a public, the person's connection statistics of a space, the
// resource-change marks of the person, and the SMS sent to or about him. A table the base does
// not have holds nothing. Arrays all or nothing (OOT_AnnulerSiErreur).

#include <cstdint>

#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

void SupprimerActualitesDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne);
void SupprimerEvenementsDePublic(const TServiceBase& AService, TypeGenreInternetPublic AGenre,
                                 uint32_t APersonne);
// The web-space events the person wrote, and with AAvecInfosDiverses the miscellaneous news
// items, pass to the administration, row by row.
void DonnerALAdministrationCeQuIlAEcrit(const TServiceBase& AService,
                                        TypeGenreIndividuAuteur AAuteur, uint32_t APersonne,
                                        bool AAvecInfosDiverses);
// The homework-book visas the person put; a visa that cannot go stays, the others go
// (OOT_ContinuerSiErreur).
void SupprimerVisasDe(const TServiceBase& AService, TypeGenreIndividuAuteur AAuteur,
                      uint32_t APersonne);
// Row by row.
void SupprimerStatistiquesInternet(const TServiceBase& AService, TypeGenreEspace AEspace,
                                   uint32_t APersonne);
// Nothing when the base lists no sent-SMS service.
void OublierDansSMSEnvoyes(const TServiceBase& AService, TypeGenreIndividu AGenre,
                           uint32_t APersonne);
void SupprimerModificationsDeRessource(const TServiceBase& AService, TypeGenreRessourceEx AGenre,
                                       uint32_t APersonne);
// The publications to the person, which a later person of the same row number would inherit.
void SupprimerPublicationsDeRessource(const TServiceBase& AService, TypeGenreRessourceEx AGenre,
                                      uint32_t APersonne);

}  // namespace calvane
