/*
 * Deletes the rows that refer to a room, working from a fixed table of steps. Each step pairs a
 * function that finds the row numbers in one table with a function that deletes them through the
 * owning service. SupprimerCeQuiNommeLaSalle walks the table in order and runs a deletion only
 * when its search found something.
 */
#include "services/salles/CascadeSuppressionSalle.h"

#include <string>

#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_Violation.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/interfaces/ressources/ServicePublication.h"
#include "services/salles/ServiceMrv_RelationSessionRencontreProfSalle.h"
#include "services/structure/ServiceMrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"

namespace calvane {

namespace {

// Gives every service that has a SupprimerTableau the signature a step expects, so a new step of
// that sort needs only its interface as the template argument.
template <class I>
void ParTableau(const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
  ServiceDe<I>(AService)->SupprimerTableau(ALignes, OOT_AnnulerSiErreur);
}

}  // namespace

// The table is built on the first call and shared by all later ones. Its functions capture nothing
// and receive the base or the service as an argument, so the same table serves any base.
const std::vector<TEtapeSuppressionSalle>& EtapesSuppressionSalle() {
  static const std::vector<TEtapeSuppressionSalle> etapes = {
      {"IServiceRelationFamille",
       [](TBaseXi& ABase, uint32_t ASalle) {
         // Each table has its own way of saying that a number is a room: FAM_Salle here, then
         // GA_Salle, TypeGenreRessource::Salle, SalleEx and GPDS_Salle further down. A new step
         // must use the constant its own table expects, because a bare number could also name
         // another kind of resource.
         return TableDeBase<TXiRelationFamille>(ABase).NumerosDElement(ASalle, FAM_Salle);
       },
       &ParTableau<IServiceRelationFamille>},
      {"IServiceRelationSessionRencontreProfSalle",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiRelationSessionRencontreProfSalle>(ABase).NumerosDeSalle(ASalle);
       },
       &ParTableau<IServiceRelationSessionRencontreProfSalle>},
      {"IServiceDisponibilite",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiDisponibilite>(ABase).DisponibilitesDArticle(GA_Salle, ASalle);
       },
       &ParTableau<IServiceDisponibilite>},
      {"IServiceViolation",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiViolation>(ABase).ViolationsDeRessource(ASalle,
                                                                       TypeGenreRessource::Salle);
       },
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         // Violations are deleted one by one through Supprimer, on a service fetched once for the
         // whole list.
         const TRef<IServiceViolation> violations = ServiceDe<IServiceViolation>(AService);
         for (const uint32_t violation : ALignes) violations->Supprimer(violation);
       }},
      {"IServiceModificationRessource",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiModificationRessource>(ABase).ModificationsDeRessource(ASalle,
                                                                                      SalleEx);
       },
       &ParTableau<IServiceModificationRessource>},
      {"IServicePublication",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiPublication>(ABase).PublicationsDeRessource(ASalle, SalleEx);
       },
       &ParTableau<IServicePublication>},
      {"IServicePrioriteRessourceGroupeDeSalles",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiPrioriteRessourceGroupeDeSalles>(ABase).PrioritesDeGroupe(ASalle);
       },
       &ParTableau<IServicePrioriteRessourceGroupeDeSalles>},
      {"IServiceRelationPersonnelRessource",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiRelationPersonnelRessource>(ABase).RelationsDeRessource(
             ASalle, TypeGenreRessource::Salle);
       },
       &ParTableau<IServiceRelationPersonnelRessource>},
      {"IServicePrecisionDroit",
       [](TBaseXi& ABase, uint32_t ASalle) {
         return TableDeBase<TXiPrecisionDroit>(ABase).PrecisionsDeLObjet(ASalle, GPDS_Salle);
       },
       &ParTableau<IServicePrecisionDroit>},
  };
  return etapes;
}

// An exception in one step stops the walk with the earlier steps already done, so the caller's
// transaction is what restores those rows.
void SupprimerCeQuiNommeLaSalle(const TServiceBase& AService, uint32_t ASalle) {
  for (const TEtapeSuppressionSalle& etape : EtapesSuppressionSalle()) {
    // The rows are searched just before their own step, not all at the start, so rows already
    // removed by an earlier step are not handed over again.
    const std::vector<uint32_t> lignes = etape.Lignes(AService.Base(), ASalle);
    // The service is looked up inside the deletion, so skipping an empty list also avoids
    // requesting a service that has nothing to do.
    if (!lignes.empty()) etape.Supprimer(AService, lignes);
  }
}

}  // namespace calvane
