#pragma once

// The service of the web agenda's events, found in the base's list of service proxies: their
// fields, their publication, their deletion with their publics and documents. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "shared/images/Couleurs.h"

namespace calvane {

// No entry states its slot number, so treat the order of this list as part of the wire format. A
// type must not contain a bare comma, because the macros split a pair into exactly two arguments.
// Creer takes four TDateTime in a row (start date, end date, start time, end time), and swapping
// two of them still compiles. AGenre and AIdentZAVSession have no Modifier operation here, so they
// are given at creation. Operations on one event return void, with a new number leaving through
// TSortie; those that may touch several return an IResultat and take an AOption.
#define CALVANE_METHODES_IServiceInternetEvenement(M)                                              \
  M(void, CreerSurModele, (TypeInternetEvenement&, AInternetEvenement),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ATitre), (TDateTime, ADateDeDebut), (TDateTime, ADateDeFin), \
    (TDateTime, AHeureDeDebut), (TDateTime, AHeureDeFin), (bool, ASansHoraire),                    \
    (TColor, ACouleur), (const std::string&, ACommentaire),                                        \
    (TypeListeInternetPublics, AListePublics), (bool, APublie),                                    \
    (TypeGenreInternetEvenement, AGenre), (uint32_t, AIdentZAVSession),                            \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu), (bool, AVerrouille),   \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierTitre, (uint32_t, ANumeroInternetEvenement), (const std::string&, ATitre))       \
  M(void, ModifierDateDeDebut, (uint32_t, ANumeroInternetEvenement), (TDateTime, ADateDeDebut))    \
  M(void, ModifierDateDeFin, (uint32_t, ANumeroInternetEvenement), (TDateTime, ADateDeFin))        \
  M(void, ModifierHeureDeDebut, (uint32_t, ANumeroInternetEvenement), (TDateTime, AHeureDeDebut))  \
  M(void, ModifierHeureDeFin, (uint32_t, ANumeroInternetEvenement), (TDateTime, AHeureDeFin))      \
  M(void, ModifierSansHoraire, (uint32_t, ANumeroInternetEvenement), (bool, ASansHoraire))         \
  M(void, ModifierCouleur, (uint32_t, ANumeroInternetEvenement), (TColor, ACouleur))               \
  M(void, ModifierCommentaire, (uint32_t, ANumeroInternetEvenement),                               \
    (const std::string&, ACommentaire))                                                            \
  M(void, ModifierListePublics, (uint32_t, ANumeroInternetEvenement),                              \
    (TypeListeInternetPublics, AListePublics))                                                     \
  M(void, ModifierPublie, (uint32_t, ANumeroInternetEvenement), (bool, APublie))                   \
  M(TRef<IResultat>, ModifierCouleurTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauInternetEvenements), (TColor, ACouleur),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ModifierPublieTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauInternetEvenements), (bool, APublie),                   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, PublierEvenementsRessourceAgendaDeGenre,                                      \
    (TypeGenreInternetEvenement, AGenre), (TypeOptionOperationTableau, AOption))                   \
  M(void, ModifierIndividu, (uint32_t, ANumeroInternetEvenement),                                  \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                        \
  M(void, ModifierVerrouille, (uint32_t, ANumeroInternetEvenement), (bool, AVerrouille))           \
  M(void, Supprimer, (uint32_t, ANumeroInternetEvenement))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauInternetEvenements), \
    (TypeOptionOperationTableau, AOption))
// The string in braces identifies this interface and must differ from that of any other. Passing
// the list macro by name lets the declaration expand it with its own M.
CALVANE_INTERFACE_INVOCABLE(IServiceInternetEvenement, ::calvane::IInterface,
                            "{8C7BF32A-4741-404B-B087-4B1D3C563732}",
                            CALVANE_METHODES_IServiceInternetEvenement);

// Supprimer and ModifierGroupe expect the number of the link itself, not that of the event or the
// public; all three are uint32_t, so the compiler cannot catch a mix-up.
// AjouterTableauPublicsAEvenement takes one AGenrePublic for the whole array: publics of two
// genres need two calls, and the new link numbers do not come back through a TSortie as they do
// for a single public. ModifierGroupeTableau takes an array and an option but returns void, so its
// caller has no IResultat to examine.
#define CALVANE_METHODES_IServiceInternetRelationEvenementPublic(M)                            \
  M(void, CreerSurModele, (TypeInternetRelationEvenementPublic&, ARelation),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, AjouterPublicAEvenement, (TypeGenreInternetPublic, AGenrePublic),                    \
    (uint32_t, ANumeroPublic), (uint32_t, ANumeroInternetEvenement),                           \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(TRef<IResultat>, AjouterTableauPublicsAEvenement, (TypeGenreInternetPublic, AGenrePublic), \
    (const std::vector<uint32_t>&, ATableauPublics), (uint32_t, ANumeroInternetEvenement),     \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierGroupe, (uint32_t, ANumeroInternetRelationEvenementPublic),                  \
    (uint32_t, ANumeroGroupe))                                                                 \
  M(void, ModifierGroupeTableau, (const std::vector<uint32_t>&, ATableauRelations),            \
    (uint32_t, ANumeroGroupe), (TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (uint32_t, ANumeroInternetRelationEvenementPublic))                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),      \
    (TypeOptionOperationTableau, AOption))
// A separate identifier and list keep the links' methods apart from the events', although names
// such as CreerSurModele occur in both.
CALVANE_INTERFACE_INVOCABLE(IServiceInternetRelationEvenementPublic, ::calvane::IInterface,
                            "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}",
                            CALVANE_METHODES_IServiceInternetRelationEvenementPublic);

// Serves as the M of both lists: for Supprimer it declares a void method with one number as
// parameter. The override makes the compiler reject a declaration that no longer matches the
// interface. It is undefined below, once both classes have used it.
#define CALVANE_PP_DECLARER_SURCHARGE_INTERNET(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the bases of stand-ins that serve only
// some of them.
class TServiceInternetEvenementNonApplicable : public virtual IServiceInternetEvenement {
 public:
  // Only declarations arise here; the .cpp expands the same list to define them, so a new entry in
  // the list gets its refusing body without further work.
  CALVANE_METHODES_IServiceInternetEvenement(CALVANE_PP_DECLARER_SURCHARGE_INTERNET)
};
class TServiceInternetRelationEvenementPublicNonApplicable
    : public virtual IServiceInternetRelationEvenementPublic {
 public:
  CALVANE_METHODES_IServiceInternetRelationEvenementPublic(CALVANE_PP_DECLARER_SURCHARGE_INTERNET)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_INTERNET

// Registers the interfaces' descriptions; called at start-up.
void EnregistrerServicesInternetAgenda();

}  // namespace calvane
