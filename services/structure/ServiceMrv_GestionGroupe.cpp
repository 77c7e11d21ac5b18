/*
 * Describes the row numbers carried by the group composition methods and registers their interface
 * together with the structure services' exceptions. The interface itself is declared and
 * implemented elsewhere.
 */
#include "services/structure/ServiceMrv_GestionGroupe.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGestionGroupe() {
  // A component can be of several kinds, so its entry gives the kind's type and, as a fourth
  // value, the argument that holds the actual kind. Result entries stand for the returned number:
  // a group for the first two methods, a course for the last.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"AjouterUneComposanteAuGroupe", "ANumeroGroupe", "Groupe"},
      {"AjouterUneComposanteAuGroupe", "ANumeroComposante", "TypeGenreRessource",
       "AGenreComposante"},
      {"AjouterUneComposanteAuGroupe", "Result", "Groupe"},
      {"SupprimerUneComposanteDuGroupe", "ANumeroGroupe", "Groupe"},
      {"SupprimerUneComposanteDuGroupe", "ANumeroComposante", "TypeGenreRessource",
       "AGenreComposante"},
      {"SupprimerUneComposanteDuGroupe", "Result", "Groupe"},
      {"AjouterGroupeACoursHistoriqueDeMemesComposantes", "ANumeroCours", "Cours"},
      {"AjouterGroupeACoursHistoriqueDeMemesComposantes", "ANumeroGroupe", "Groupe"},
      {"AjouterGroupeACoursHistoriqueDeMemesComposantes", "Result", "Cours"},
  };
  return numeros;
}

void EnregistrerServiceGestionGroupe() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionGroupe::Table());
  EnregistrerErreursServicesStructure();
}

}  // namespace calvane
