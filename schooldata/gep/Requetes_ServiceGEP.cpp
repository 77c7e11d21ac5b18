/*
 * Finds a course's group name by going from its relations to a service, then to the group.
 */
#include "schooldata/gep/Requetes_ServiceGEP.h"

#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"

namespace calvane {

std::string TRequetesServiceGEP::NomGroupeGEPDeCours(uint32_t ACours) const {
  for (uint32_t relation : FRelationsCours.RelationsDeCours(ACours)) {
    const uint32_t service = FRelationsCours.Donnees(relation).NumeroServiceGEP;
    // A relation to a missing service does not end the search.
    if (!FServices.ArticleExiste(service)) continue;
    const TypeServiceGEP& donnees = FServices.Donnees(service);
    if (donnees.GenreGroupe != EstUnGroupeGEP) continue;
    // The first service given to a group decides; later ones are not tried.
    if (!FGroupes.ArticleExiste(donnees.NumeroGroupe)) return {};
    return FGroupes.Donnees(donnees.NumeroGroupe).Nom;
  }
  return {};
}

}  // namespace calvane
