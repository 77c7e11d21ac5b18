/*
 * Gives the council unavailability interface its invocable description, its table of row-number
 * arguments and its registration.
 */
#include "services/structure/ServiceMrv_IndisponibiliteConseil.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// The method list comes from the header, so the description follows any change made there.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceIndisponibiliteConseil,
                                        CALVANE_METHODES_IServiceIndisponibiliteConseil)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceIndisponibiliteConseil() {
  // Two kinds of number occur and must not be confused: Creer, EnleverAuConseil and
  // AjouterAuConseil receive a council's, the others an unavailability's. The council argument is
  // not spelled the same in Creer as in the other two, and each entry keeps its method's spelling.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "IndisponibiliteConseil"},
      {"Creer", "ANumeroConseil", "ConseilDeClasse"},
      {"Creer", "ANumeroCree", "IndisponibiliteConseil"},
      {"ModifierPlaces", "ANumeroIndisponibiliteConseil", "IndisponibiliteConseil"},
      {"ModifierPlacesTableau", "ATableauIndisponibilitesConseil.Elements",
       "IndisponibiliteConseil"},
      {"EnleverAuConseil", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"AjouterAuConseil", "ANumeroConseilDeClasse", "ConseilDeClasse"},
      {"Supprimer", "ANumeroIndisponibiliteConseil", "IndisponibiliteConseil"},
      {"SupprimerTableau", "ATableauIndisponibilitesConseil.Elements", "IndisponibiliteConseil"},
  };
  return numeros;
}

void EnregistrerServiceIndisponibiliteConseil() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceIndisponibiliteConseil::Table());
}

}  // namespace calvane
