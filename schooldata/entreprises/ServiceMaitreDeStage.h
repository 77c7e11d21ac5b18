/*
 * Declares, through one macro list, the calls by which a client creates, changes and deletes the
 * contacts of companies. The two creations take the new row's data and hand its number back
 * through a TSortie; the other calls on one contact take its number first and return nothing. Each
 * call whose name ends in Tableau takes a list of numbers and a TypeOptionOperationTableau, and
 * returns an IResultat in place of void. The three accounts have separate login calls, so a change
 * to one names its account by the method chosen and not by a parameter.
 */
#pragma once

// The service of the companies' people (internship tutors and company officers), found in the
// base's list of service proxies: their rows, their contact details routed to the contacts'
// service, their three login accounts, and their deletion with what names them. Logins and
// passwords travel enciphered. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives M the return type, the name, then one parenthesised pair of type and name per
// parameter. The parentheses keep a pair together as one macro argument; a type with a comma of
// its own, such as a map, would split it. The list holds no slot numbers, so an entry's place
// gives its slot: one inserted, moved or removed in the middle shifts those after it.
// ModifierEntreprise and ModifierNumeroEntreprise take the same numbers but are two slots. A //
// comment inside the list would run on through the backslashes and swallow the entries below it.
#define CALVANE_METHODES_IServiceMaitreDeStage(M)                                                  \
  M(void, CreerAvecInfosCompletAuthDefaut, (const std::string&, ANom),                             \
    (const std::string&, APrenoms), (uint32_t, ANumeroCivilite),                                   \
    (uint32_t, ANumeroFonctionEntreprise), (uint32_t, ANumeroEntreprise),                          \
    (bool, ADestinataireBulletin), (bool, ADestinataireLettre), (bool, AEstMaitreDeStage),         \
    (bool, AEstResponsableEntreprise), (TypeCoordonnees&, ACoordonnees),                           \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroEntreprise), (const std::string&, ANom),                        \
    (const std::string&, APrenoms), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, ModifierSurModeleAvecCoordonneesEtAuthentifiant, (uint32_t, ANumeroMaitreDeStage),       \
    (TypeMaitreDeStage&, AMaitreDeStage), (TypeCoordonnees&, ACoordonnees),                        \
    (TypeAuthentifiant&, AAuthentifiant), (bool, AActualiserDateAuthentifiant))                    \
  M(void, ModifierSurModeleAvecCoordonnees, (uint32_t, ANumeroMaitreDeStage),                      \
    (TypeMaitreDeStage&, AMaitreDeStage), (TypeCoordonnees&, ACoordonnees))                        \
  M(void, ModifierCivilite, (uint32_t, ANumeroMaitreDeStage), (uint32_t, ANumeroCivilite))         \
  M(TRef<IResultat>, ModifierCiviliteTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauMaitresDeStage), (uint32_t, ANumeroCivilite),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEntreprise, (uint32_t, ANumeroMaitreDeStage), (uint32_t, ANumeroEntreprise))     \
  M(TRef<IResultat>, ModifierEntrepriseTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauMaitresDeStage), (uint32_t, ANumeroEntreprise),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNom, (uint32_t, ANumeroMaitreDeStage), (const std::string&, ANom))               \
  M(void, ModifierPrenoms, (uint32_t, ANumeroMaitreDeStage), (const std::string&, APrenom))        \
  M(void, ModifierEmail, (uint32_t, ANumeroMaitreDeStage), (const std::string&, AEmail))           \
  M(void, ModifierTelFixe, (uint32_t, ANumeroMaitreDeStage), (const std::string&, ATelFixe))       \
  M(void, ModifierTelPort, (uint32_t, ANumeroMaitreDeStage), (const std::string&, ATelPort))       \
  M(void, ModifierIndicatif, (uint32_t, ANumeroMaitreDeStage), (const std::string&, AIndicatif))   \
  M(void, ModifierNumeroFax, (uint32_t, ANumeroMaitreDeStage), (const std::string&, ANumeroFax))   \
  M(void, ModifierSMSAutorise, (uint32_t, ANumeroMaitreDeStage), (bool, ASMSAutorise))             \
  M(void, ModifierEstMaitreDeStage, (uint32_t, ANumeroMaitreDeStage), (bool, AEstMaitreDeStage))   \
  M(void, ModifierEstResponsableEntreprise, (uint32_t, ANumeroMaitreDeStage),                      \
    (bool, AEstResponsableEntreprise))                                                             \
  M(TRef<IResultat>, ModifierEstResponsableEntrepriseTableau,                                      \
    (const std::vector<uint32_t>&, ATableauContacts), (bool, AEstResponsableEntreprise),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDestMail, (uint32_t, ANumeroMaitreDeStage), (bool, AEmailAutorise))              \
  M(void, ModifierNumeroEntreprise, (uint32_t, ANumeroMaitreDeStage),                              \
    (uint32_t, ANumeroEntreprise))                                                                 \
  M(void, ModifierDestinataireBulletin, (uint32_t, ANumeroMaitreDeStage),                          \
    (bool, ADestinataireBulletin))                                                                 \
  M(void, ModifierDestinataireCourrier, (uint32_t, ANumeroMaitreDeStage),                          \
    (bool, ADestinataireLettre))                                                                   \
  M(void, AffecterAuthentifiantInitialDeGenre, (uint32_t, ANumeroMaitreDeStage),                   \
    (TypeGenreAuthentifiant, AGenreAuthentifiant))                                                 \
  M(void, ModifierLogin, (uint32_t, ANumeroMaitreDeStage), (const TypeLoginChiffre&, ALogin))      \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau,                                                \
    (const std::vector<uint32_t>&, ATableauMaitresDeStage), (TypeModeCalculLogin, AMode),          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierLoginCAS, (uint32_t, ANumeroMaitreDeStage),                                      \
    (const TypeLoginChiffre&, ALoginCAS))                                                          \
  M(void, ModifierLoginENT, (uint32_t, ANumeroMaitreDeStage),                                      \
    (const TypeLoginChiffre&, ALoginENT))                                                          \
  M(void, ModifierMotDePasse, (uint32_t, ANumeroMaitreDeStage),                                    \
    (const TypeMotDePasseChiffre&, AMotDePasse), (bool, AMasquerMotDePasse))                       \
  M(TRef<IResultat>, ModifierMotDePasseAleatoireTableau,                                           \
    (const std::vector<uint32_t>&, ATableauMaitresDeStage), (TypeOptionOperationTableau, AOption)) \
  M(void, ModifierFonctionEntreprise, (uint32_t, ANumeroMaitreDeStage),                            \
    (uint32_t, ANumeroFonctionEntreprise))                                                         \
  M(TRef<IResultat>, ModifierLoginENTTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauMaitreDeStage), (TypeOptionOperationTableau, AOption))  \
  M(void, Supprimer, (uint32_t, ANumeroMaitreDeStage))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMaitresDeStage),     \
    (TypeOptionOperationTableau, AOption))
// The list is passed by its bare name: a function-like macro is not expanded until parentheses
// follow it, so the receiving macro can apply it with an M of its own. Macros ignore namespaces,
// which is why the list's name carries the interface's name. The base is written from the global
// scope, so it resolves wherever the expansion places it. The string has the form of a GUID and
// identifies this interface; a new interface copied from this one needs another, or the two would
// share one identity.
CALVANE_INTERFACE_INVOCABLE(IServiceMaitreDeStage, ::calvane::IInterface,
                            "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}",
                            CALVANE_METHODES_IServiceMaitreDeStage);

}  // namespace calvane
