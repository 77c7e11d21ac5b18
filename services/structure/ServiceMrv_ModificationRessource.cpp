/*
 * Implements and registers the interface that records changes to resources, and states which of
 * its parameters are row numbers.
 */
#include "services/structure/ServiceMrv_ModificationRessource.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModificationRessource,
                                        CALVANE_METHODES_IServiceModificationRessource)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceModificationRessource() {
  // A resource number has no fixed table: the rows with four texts point to AGenreRessourceEx,
  // whose value must be known before ANumeroRessource can be interpreted.
  // MarquerModifieeALaDateRessourcesDeCours takes a course instead, so its row names the table
  // directly.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ModificationRessource"},
      {"Creer", "ANumeroRessource", "TypeGenreRessourceEx", "AGenreRessourceEx"},
      {"Creer", "ANumeroCree", "ModificationRessource"},
      {"ModifierDatesModification", "ANumeroModificationRessource", "ModificationRessource"},
      {"ModifierDatesModificationTableau", "ATableauModificationsRessource.Elements",
       "ModificationRessource"},
      {"MarquerModifieeALaDateRessourceDuGenre", "ANumeroRessource", "TypeGenreRessourceEx",
       "AGenreRessourceEx"},
      {"MarquerModifieeALaDateRessourcesDeCours", "ANumeroCours", "Cours"},
      {"Supprimer", "ANumeroModificationRessource", "ModificationRessource"},
      {"SupprimerTableau", "ATableauModificationsRessource.Elements", "ModificationRessource"},
  };
  return numeros;
}

// Only the interface description goes to the registry; the row-number table is fetched separately
// through the function above.
void EnregistrerServiceModificationRessource() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceModificationRessource::Table());
}

}  // namespace calvane
