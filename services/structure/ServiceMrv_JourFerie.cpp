/*
 * Implements the invocable side of the bank-holiday interface, lists its row-number parameters and
 * registers its description.
 */
#include "services/structure/ServiceMrv_JourFerie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceJourFerie, CALVANE_METHODES_IServiceJourFerie)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceJourFerie() {
  // A dotted path walks nested data: the last one goes through each element of AElevesEnErreur,
  // then each element of its ListeParties, and stops at NumeroPartie.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierLibelle", "ANumeroJourFerie", "JourFerie"},
      {"ModifierAnneeScolaireEtFeriesDeLAcademie", "AElevesEnErreur.Elements.NumeroEleve", "Eleve"},
      {"ModifierAnneeScolaireEtFeriesDeLAcademie",
       "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie", "PartieDeClasse"},
  };
  return numeros;
}

void EnregistrerServiceJourFerie() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceJourFerie::Table());
}

}  // namespace calvane
