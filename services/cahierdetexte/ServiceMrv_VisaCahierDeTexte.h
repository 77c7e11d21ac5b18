/*
 * Describes the visa service as a macro list of methods and feeds that list to the macro that
 * declares the invocable interface. The methods that act on one existing row return void, while
 * the Tableau ones take a vector of row numbers and an option and return an IResultat. Both
 * creation methods hand back the new row's number through a TSortie parameter, and a free function
 * is declared beside the interface for registering the service.
 */
#pragma once

// The visas put on homework-book entries by an inspector, the administration, the staff or a
// teacher. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry reads return type, method name, then one parenthesised (type, name) pair per
// parameter; a bare comma inside a type would split its pair. The entries form one continued line,
// so a // comment among them would swallow those that follow.
#define CALVANE_METHODES_IServiceVisaCahierDeTexte(M)                                              \
  M(void, CreerSurModele, (TypeVisaCahierDeTexte&, AVisaCahierDeTexte),                            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroCahierDeTexte), (TypeGenreIndividuAuteur, AGenreIndividu),      \
    (uint32_t, ANumeroIndividu), (TDateTime, ADateVisa), (TSortie<uint32_t>, ANumeroCree))         \
  M(void, ModifierDateVisa, (uint32_t, ANumeroVisaCahierDeTexte), (TDateTime, ADateVisa))          \
  M(TRef<IResultat>, ModifierDateVisaTableau,                                                      \
    (const std::vector<uint32_t>&, ATableauVisasCahierDeTexte), (TDateTime, ADateVisa),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierCommentaire, (uint32_t, ANumeroVisaCahierDeTexte),                               \
    (const std::string&, ACommentaire))                                                            \
  M(TRef<IResultat>, ModifierCommentaireTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauVisasCahierDeTexte),                                    \
    (const std::string&, ACommentaire), (TypeOptionOperationTableau, AOption))                     \
  M(void, Supprimer, (uint32_t, ANumeroVisaCahierDeTexte))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauVisasCahierDeTexte), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceVisaCahierDeTexte, ::calvane::IInterface,
                            "{A6F70CDC-338E-4572-A5ED-CEB714B3681E}",
                            CALVANE_METHODES_IServiceVisaCahierDeTexte);

void EnregistrerServiceVisaCahierDeTexte();

}  // namespace calvane
