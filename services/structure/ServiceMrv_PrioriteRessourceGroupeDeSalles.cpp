/*
 * Names the row-number parameters of the room-group priority service and registers the interface's
 * table.
 */
#include "services/structure/ServiceMrv_PrioriteRessourceGroupeDeSalles.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>&
NumerosArticlesServicePrioriteRessourceGroupeDeSalles() {
  // A group of rooms is looked up under Salle, the same name as a room. For ANumeroRessource the
  // table depends on the call, so the fourth field names the parameter, AGenreRessource, that
  // tells which kind of resource the number belongs to.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroGroupeDeSalles", "Salle"},
      {"Creer", "ANumeroRessource", "TypeGenreRessource", "AGenreRessource"},
      {"Creer", "ANumeroCree", "PrioriteRessourceGroupeDeSalles"},
      {"ModifierPrioriteRessource", "ANumeroPrioriteRessourceGroupeDeSalles",
       "PrioriteRessourceGroupeDeSalles"},
      {"Supprimer", "ANumeroPrioriteRessourceGroupeDeSalles", "PrioriteRessourceGroupeDeSalles"},
      {"SupprimerTableau", "ATableauPrioriteRessourceGroupeDeSalles.Elements",
       "PrioriteRessourceGroupeDeSalles"},
      {"MiseAJourDeGroupeDeSalles", "ANumeroGroupeDeSalles", "Salle"},
  };
  return numeros;
}

void EnregistrerServicePrioriteRessourceGroupeDeSalles() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePrioriteRessourceGroupeDeSalles::Table());
}

}  // namespace calvane
