/*
 * Implements the invocable interface for saved week selections, names the parameters that hold row
 * numbers, and registers the interface's table.
 */
#include "services/structure/ServiceMrv_PreselectionSemaine.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePreselectionSemaine,
                                        CALVANE_METHODES_IServicePreselectionSemaine)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePreselectionSemaine() {
  // Rows match methods and parameters by spelling, so a rename in the method list must be repeated
  // here. The .Elements suffix points at the numbers inside the vector rather than at the vector
  // itself.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "PreselectionSemaine"},
      {"ModifierLibelle", "ANumeroPreselectionSemaine", "PreselectionSemaine"},
      {"ModifierDomaine", "ANumeroPreselectionSemaine", "PreselectionSemaine"},
      {"Supprimer", "ANumeroPreselectionSemaine", "PreselectionSemaine"},
      {"SupprimerTableau", "ATableauArticles.Elements", "PreselectionSemaine"},
  };
  return numeros;
}

void EnregistrerServicePreselectionSemaine() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePreselectionSemaine::Table());
}

}  // namespace calvane
