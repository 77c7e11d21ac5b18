/*
 * Declares the invocable interface through which news items are created, edited and deleted. An
 * item is made from a filled record or from separate values, and ANumeroCree gives the number that
 * the later calls need. Those calls replace the whole record or a single field, and they work on
 * one item at a time, as no entry takes an array of items.
 */
#pragma once

// The service of the web spaces' news items, found in the base's list of service proxies: their
// fields, their answer list, their deletion with their publics, documents and answers. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"

namespace calvane {

// Creer has runs of parameters of one type: two numbers, then three strings, and further on three
// dates. Values swapped inside a run still compile, so check their order at each call. Its
// parameters include no publics: ModifierListePublics takes them afterwards as a whole list, with
// no entry to add or remove a single one. The creation date has no setter of its own. The two
// publication dates are set by separate calls, so moving a period from days 1-5 to 10-15 by its
// start first leaves 10-5 until the second call.
#define CALVANE_METHODES_IServiceInternetInfosDiverses(M)                                        \
  M(void, CreerSurModele, (TypeInternetInfosDiverses&, AInternetInfosDiverses),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroCategorie), (uint32_t, ANumeroEnumere),                       \
    (const std::string&, ATitre), (const std::string&, ATitreQuestion),                          \
    (const std::string&, ASignataire), (TypeGenreReponseInternetInfosDiverses, AGenreReponse),   \
    (TDateTime, ADateCreation), (TDateTime, ADateDePublicationDebut),                            \
    (TDateTime, ADateDePublicationFin), (bool, AInfoPubliee),                                    \
    (const std::string&, ATexteQuestion), (uint32_t, ATailleReponse),                            \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Modifier, (uint32_t, ANumeroInternetInfosDiverses),                                    \
    (TypeInternetInfosDiverses&, AInternetInfosDiverses))                                        \
  M(void, ModifierEnumere, (uint32_t, ANumeroInternetInfosDiverses), (uint32_t, ANumeroEnumere)) \
  M(void, ModifierTitre, (uint32_t, ANumeroInternetInfosDiverses), (const std::string&, ATitre)) \
  M(void, ModifierTitreQuestion, (uint32_t, ANumeroInternetInfosDiverses),                       \
    (const std::string&, ATitreQuestion))                                                        \
  M(void, ModifierTexteQuestion, (uint32_t, ANumeroInternetInfosDiverses),                       \
    (const std::string&, ATexteQuestion))                                                        \
  M(void, ModifierSignataire, (uint32_t, ANumeroInternetInfosDiverses),                          \
    (const std::string&, ASignataire))                                                           \
  M(void, ModifierGenreReponse, (uint32_t, ANumeroInternetInfosDiverses),                        \
    (TypeGenreReponseInternetInfosDiverses, AGenreReponse))                                      \
  M(void, ModifierDateDePublicationDebut, (uint32_t, ANumeroInternetInfosDiverses),              \
    (TDateTime, ADateDePublicationDebut))                                                        \
  M(void, ModifierDateDePublicationFin, (uint32_t, ANumeroInternetInfosDiverses),                \
    (TDateTime, ADateDePublicationFin))                                                          \
  M(void, ModifierInfoPubliee, (uint32_t, ANumeroInternetInfosDiverses), (bool, AInfoPubliee))   \
  M(void, ModifierTailleReponse, (uint32_t, ANumeroInternetInfosDiverses),                       \
    (uint32_t, ATailleReponse))                                                                  \
  M(void, ModifierListePublics, (uint32_t, ANumeroInternetInfosDiverses),                        \
    (TypeListeInternetPublics, AListePublics))                                                   \
  M(void, ModifierCategorieActualite, (uint32_t, ANumeroInternetInfosDiverses),                  \
    (uint32_t, ANumeroCategorie))                                                                \
  M(void, ModifierNumeroIndividu, (uint32_t, ANumeroInternetInfosDiverses),                      \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                      \
  M(void, Supprimer, (uint32_t, ANumeroInternetInfosDiverses))
// The list used here is the one given to the implementing macro in the source file, so a changed
// signature reaches both the declaration and the implementation.
CALVANE_INTERFACE_INVOCABLE(IServiceInternetInfosDiverses, ::calvane::IInterface,
                            "{337F2A76-332B-4121-8041-7FBCE30B1BE4}",
                            CALVANE_METHODES_IServiceInternetInfosDiverses);

// Registers the interface's description; called at start-up.
void EnregistrerServiceInternetInfosDiverses();

}  // namespace calvane
