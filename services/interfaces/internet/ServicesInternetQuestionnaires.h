/*
 * Declares three invocable interfaces that cover a questionnaire from its choices to its answers.
 * An answer list is created first, since each item is created with the number of its list. A
 * pupil's answer names the news item and the pupil, not the list, and holds the choice made, a
 * free text and a date. Creation hands back a number in ANumeroCree, which the later calls use.
 */
#pragma once

// The services of the questionnaires that news items carry: answer lists, their items and the
// pupils' answers, found in the base's list of service proxies. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// AChoixMultiple belongs to the list, not to a news item or an answer, so changing it concerns
// whatever uses that list.
#define CALVANE_METHODES_IServiceInternetEnumere(M)                                          \
  M(void, CreerSurModele, (TypeInternetEnumere&, AInternetEnumere),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                        \
  M(void, Creer, (const std::string&, ANom), (bool, AChoixMultiple),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                        \
  M(void, ModifierNom, (uint32_t, ANumeroInternetEnumere), (const std::string&, ANom))       \
  M(void, ModifierChoixMultiple, (uint32_t, ANumeroInternetEnumere), (bool, AChoixMultiple)) \
  M(void, Supprimer, (uint32_t, ANumeroInternetEnumere))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetEnumere, ::calvane::IInterface,
                            "{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}",
                            CALVANE_METHODES_IServiceInternetEnumere);

// Items are edited one at a time, so exchanging two display ranks takes two calls. With items at
// ranks 1 and 2, setting the first to 2 leaves both at 2 until the second is set to 1.
// ModifierInternetEnumere attaches an item to another list and takes no rank, so a rank that suits
// the new list is a separate call.
#define CALVANE_METHODES_IServiceInternetListeReponse(M)                                          \
  M(void, CreerSurModele, (TypeInternetListeReponse&, AInternetListeReponse),                     \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (uint32_t, ANumeroEnumere), (uint32_t, ARangAffiche),                            \
    (const std::string&, ATexte), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, ModifierInternetEnumere, (uint32_t, ANumeroInternetListeReponse),                       \
    (uint32_t, ANumeroEnumere))                                                                   \
  M(void, ModifierRangAffiche, (uint32_t, ANumeroInternetListeReponse), (uint32_t, ARangAffiche)) \
  M(void, ModifierTexte, (uint32_t, ANumeroInternetListeReponse), (const std::string&, ATexte))   \
  M(void, Supprimer, (uint32_t, ANumeroInternetListeReponse))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetListeReponse, ::calvane::IInterface,
                            "{2F227C19-453C-4606-B77B-F5BF63321748}",
                            CALVANE_METHODES_IServiceInternetListeReponse);

// The choice travels as a TypeDomaineHebdomadaire, both at creation and in ModifierReponseEnumere,
// and not as the numbers of the list's items. The text, the choice, the date and the internet flag
// each have a setter, so a corrected answer may need several calls. The pupil and the news item
// have none: to attach an answer elsewhere, delete it and create another. This is the only
// interface of the three with an array deletion.
#define CALVANE_METHODES_IServiceInternetReponseQuest(M)                                           \
  M(void, CreerSurModele, (TypeInternetReponseQuest&, AInternetReponseQuest),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroInternetInfosDiverses), (uint32_t, ANumeroEleve),               \
    (TDateTime, ADateReponse), (const TypeDomaineHebdomadaire&, AReponseEnumere),                  \
    (const std::string&, ATexteReponse), (bool, AReponseSurInternet),                              \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierTexteReponse, (uint32_t, ANumeroInternetReponseQuest),                           \
    (const std::string&, ATexteReponse))                                                           \
  M(void, ModifierReponseSurInternet, (uint32_t, ANumeroInternetReponseQuest),                     \
    (bool, AReponseSurInternet))                                                                   \
  M(void, ModifierReponseEnumere, (uint32_t, ANumeroInternetReponseQuest),                         \
    (const TypeDomaineHebdomadaire&, AReponseEnumere))                                             \
  M(void, ModifierDateReponse, (uint32_t, ANumeroInternetReponseQuest), (TDateTime, ADateReponse)) \
  M(void, Supprimer, (uint32_t, ANumeroInternetReponseQuest))                                      \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauReponses),           \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceInternetReponseQuest, ::calvane::IInterface,
                            "{7C104624-D25E-4027-B305-498C12B9515F}",
                            CALVANE_METHODES_IServiceInternetReponseQuest);

// Registers the interfaces' descriptions; called at start-up.
void EnregistrerServicesInternetQuestionnaires();

}  // namespace calvane
