/*
 * Implements the interface for relaxed diagnostics per resource and subject, describes its
 * row-number parameters and registers its table.
 */
#include "services/structure/ServiceMrv_RelationAssouplissementMatiereRessource.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(
    IServiceRelationAssouplissementMatiereRessource,
    CALVANE_METHODES_IServiceRelationAssouplissementMatiereRessource)

const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceRelationAssouplissementMatiereRessource() {
  // The resource number in Creer has no fixed table: AGenreRessource, passed in the same call,
  // decides it, hence the fourth field. ADiagnostic gets no row because it is a diagnostic type,
  // not a row number. The vector's name is shortened in the method list and must be quoted here in
  // that same form.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationAssouplissementMatiereRessource"},
      {"Creer", "ANumeroRessource", "TypeGenreRessource", "AGenreRessource"},
      {"Creer", "ANumeroMatiere", "Matiere"},
      {"Creer", "ANumeroCree", "RelationAssouplissementMatiereRessource"},
      {"Supprimer", "ANumeroRelationAssouplissementMatiereRessource",
       "RelationAssouplissementMatiereRessource"},
      {"SupprimerTableau", "ATableauRelationsAssoupMatRessources.Elements",
       "RelationAssouplissementMatiereRessource"},
  };
  return numeros;
}

void EnregistrerServiceRelationAssouplissementMatiereRessource() {
  TRegistreInterfacesInvocables::Enregistrer(
      IServiceRelationAssouplissementMatiereRessource::Table());
}

}  // namespace calvane
