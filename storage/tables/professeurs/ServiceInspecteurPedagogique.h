/*
 * Declares the service of the teaching inspectors as a single list of methods from which macros
 * build the interface. The same list is given to the declaration below and to the implementation
 * macro in the matching source file, so signatures and invocation table cannot drift apart.
 * Methods on one inspector return void and take his number; batch methods take a vector of numbers
 * and an option, and return an IResultat. Creation methods give the new number back through a
 * TSortie parameter.
 */
#pragma once

// The inspectors of teaching: identity, disciplines, contact details, login accounts of the
// academy space and deletion. The slot numbers travel on the wire. Declared here so that the
// data verifiers can give an inspector an account of his own.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each row gives M a return type, a name and (type, name) pairs. The rows carry no number, so a
// slot follows from the place in the list: a method put between CreerSurModele and
// CreerSurModeleAvecCoordonnees would move each later one by a slot and break callers that kept
// the old list. Add new methods at the end. The ending "Tableau" means several inspectors:
// ModifierTableauDiscipline gives one inspector a list of disciplines,
// ModifierTableauDisciplineTableau gives that list to several. A type with a comma outside
// parentheses would split its pair in the preprocessor.
#define CALVANE_METHODES_IServiceInspecteurPedagogique(M)                                          \
  M(void, CreerSurModele, (TypeInspecteurPedagogique&, AInspecteurPedagogique),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerSurModeleAvecCoordonnees, (TypeInspecteurPedagogique&, AInspecteurPedagogique),     \
    (TypeCoordonnees&, ACoordonnees), (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenom),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierCivilite, (uint32_t, ANumeroInspecteurPedagogique), (uint32_t, ANumeroCivilite)) \
  M(TRef<IResultat>, ModifierCiviliteTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique), (uint32_t, ANumeroCivilite),    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierTableauDiscipline, (uint32_t, ANumeroInspecteurPedagogique),                     \
    (const std::vector<uint32_t>&, ATableauDiscipline))                                            \
  M(TRef<IResultat>, ModifierTableauDisciplineTableau,                                             \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique),                                 \
    (const std::vector<uint32_t>&, ATableauDiscipline), (TypeOptionOperationTableau, AOption))     \
  M(void, ModifierNom, (uint32_t, ANumeroInspecteurPedagogique), (const std::string&, ANom))       \
  M(void, ModifierPrenom, (uint32_t, ANumeroInspecteurPedagogique), (const std::string&, APrenom)) \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroInspecteurPedagogique),                           \
    (TypeCoordonnees&, ACoordonnees))                                                              \
  M(void, ModifierAuthentifiant, (uint32_t, ANumeroInspecteurPedagogique),                         \
    (TypeAuthentifiant&, AAuthentifiant), (bool, AActualiserDate))                                 \
  M(void, ModifierAuthentifiantCAS, (uint32_t, ANumeroInspecteurPedagogique),                      \
    (TypeAuthentifiant&, AAuthentifiantCAS), (bool, AActualiserDate))                              \
  M(void, ModifierAuthentifiantImportENT, (uint32_t, ANumeroInspecteurPedagogique),                \
    (TypeAuthentifiant&, AAuthentifiantImportENT), (bool, AActualiserDate))                        \
  M(void, ModifierLoginENT, (uint32_t, ANumeroInspecteurPedagogique),                              \
    (const TypeLoginChiffre&, ALoginENT))                                                          \
  M(void, ModifierLoginCAS, (uint32_t, ANumeroInspecteurPedagogique),                              \
    (const TypeLoginChiffre&, ALoginCAS))                                                          \
  M(void, AffecterAuthentifiantInitialDeGenre, (uint32_t, ANumeroInspecteurPedagogique),           \
    (TypeGenreAuthentifiant, AGenreAuthentifiant))                                                 \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau,                                                \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique), (TypeModeCalculLogin, AMode),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ModifierLoginENTTableau, (const std::vector<uint32_t>&, ATableauInspecteurs), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, AffecterMotDePasseAleatoireTableau,                                           \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique),                                 \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroInspecteurPedagogique))                                     \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauInspecteurPedagogique),                                 \
    (TypeOptionOperationTableau, AOption))
// The identifier names this interface to its callers, so it has to stay unique and unchanged as
// long as they use it. The list passed here must be the one given to
// CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE, since that macro produces the code for the methods
// declared here.
CALVANE_INTERFACE_INVOCABLE(IServiceInspecteurPedagogique, ::calvane::IInterface,
                            "{73D19CB4-A67B-4991-850F-D4416ACB46E9}",
                            CALVANE_METHODES_IServiceInspecteurPedagogique);

}  // namespace calvane
