/*
 * Supplies the runtime description of the room membership interface: its method table, built from
 * the macro list in the header, the parameters that carry row numbers, and its entry in the
 * registry.
 */
#include "services/salles/ServiceMrv_RelationSalles.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSalles,
                                        CALVANE_METHODES_IServiceRelationSalles)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationSalles() {
  // Entries match the method list by exact text, so spelling counts: SupprimerTableau says
  // ATableauRelationsSalles where its neighbours say ATableauRelationSalles. Ranks such as
  // APriorite and APrioriteMax are plain values and have no entry.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationSalles"},
      {"Creer", "ANumeroGroupe", "Salle"},
      {"Creer", "ANumeroSalle", "Salle"},
      {"Creer", "ANumeroCree", "RelationSalles"},
      {"ModifierPrioriteSalle", "ANumeroRelationSalles", "RelationSalles"},
      {"MiseAJourPrioriteTableau", "ATableauRelationSalles.Elements", "RelationSalles"},
      {"RaccrochementGroupeTableau", "ATableauRelationSalles.Elements", "RelationSalles"},
      {"RaccrochementGroupeTableau", "ANumeroGroupe", "Salle"},
      {"Supprimer", "ANumeroRelationSalles", "RelationSalles"},
      {"SupprimerTableau", "ATableauRelationsSalles.Elements", "RelationSalles"},
  };
  return numeros;
}

void EnregistrerServiceRelationSalles() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationSalles::Table());
}

}  // namespace calvane
