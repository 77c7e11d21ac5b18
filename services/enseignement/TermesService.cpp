/*
 * Answers structural questions about a teaching service by reading its row and its parent link.
 * Parentage is the base of everything: a root is its own parent, 0 stands for a missing one, and
 * tops, class parts and shapes are derived from that. Lists come straight from the service table
 * or the grading queries. Nothing is cached, so each answer reflects the tables at the time of the
 * call.
 */
#include "services/enseignement/TermesService.h"

#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Only references are kept, so the tables and queries obtained from ABase must outlive this
// object.
TTermesService::TTermesService(TBaseXi& ABase)
    : FServices(TableDeBase<TXiService>(ABase)),
      FNotation(RequetesExigeesDeBaseMrv<TRequetesServiceNotation>(ABase)),
      FGroupes(RequetesExigeesDeBaseMrv<TRequetesGroupe>(ABase)) {}

// Climbs two steps at most. For root 10, its sub-service 11 and the class part 12 under 11,
// Sommet(12) passes by 11 and gives 10; Sommet(10) gives 10 itself.
uint32_t TTermesService::Sommet(uint32_t AService) const {
  const uint32_t pere = Pere(AService);
  if (pere == 0 || EstRacine(pere)) return pere;
  return Pere(pere);
}

bool TTermesService::EstPartieDeClasse(uint32_t AService) const {
  if (!Existe(AService)) return false;
  // A root is its own parent and trivially shares its genre, hence the explicit exclusion.
  const uint32_t pere = Pere(AService);
  return pere != 0 && pere != AService && Ligne(pere).GenreService == Ligne(AService).GenreService;
}

std::vector<uint32_t> TTermesService::PartiesDeClasse(uint32_t AService) const {
  return FServices.ListerSousServices(AService);
}

std::vector<uint32_t> TTermesService::SousServices(uint32_t AService) const {
  return FServices.ListerServicesDeSousMatiere(AService);
}

std::vector<uint32_t> TTermesService::Professeurs(uint32_t AService) const {
  return FServices.ListerProfesseursDuService(AService);
}

// The row's own number is not used, so a record not yet saved can be looked up.
uint32_t TTermesService::ParIdentite(const TypeService& AService) const {
  return FServices.ChercherService(AService.GenreService, AService.NumeroMatiere,
                                   AService.NumeroClasse, AService.NumeroGroupe,
                                   AService.NumeroProfesseur);
}

std::vector<uint32_t> TTermesService::Niveaux(uint32_t AService) const {
  return FNotation.ListerNiveauxDuService(AService).Items();
}

TypeFormeService TTermesService::Forme(uint32_t AService) const {
  if (!Existe(AService)) return TypeFormeService::Incoherente;
  const TypeService& service = Ligne(AService);
  const uint32_t pere = Pere(AService);
  if (service.GenreService == GS_SousMatiere) {
    if (pere == 0 || pere == AService) return TypeFormeService::Incoherente;
    const TypeService& parent = Ligne(pere);
    // Parent and child must share the group in both accepted cases below.
    if (parent.NumeroGroupe != service.NumeroGroupe) return TypeFormeService::Incoherente;
    // Under a subject service of the same class; or the part in one class of a group's
    // sub-service.
    if (parent.GenreService == GS_Matiere && parent.NumeroClasse == service.NumeroClasse)
      return TypeFormeService::SousService;
    if (parent.GenreService == GS_SousMatiere && parent.NumeroClasse == 0 &&
        service.NumeroClasse != 0)
      return TypeFormeService::SousService;
    return TypeFormeService::Incoherente;
  }
  // A service with only a class, or only a group, must be a root.
  if (service.NumeroClasse != 0 && service.NumeroGroupe == 0)
    return pere == AService ? TypeFormeService::ServiceDeClasse : TypeFormeService::Incoherente;
  if (service.NumeroClasse == 0 && service.NumeroGroupe != 0)
    return pere == AService ? TypeFormeService::ServiceDeGroupe : TypeFormeService::Incoherente;
  // Class and group are both set here, as class 3 in group 7, which needs a parent for group 7
  // without a class.
  if (service.NumeroClasse != 0 && pere != 0 && pere != AService && Ligne(pere).NumeroClasse == 0 &&
      Ligne(pere).NumeroGroupe == service.NumeroGroupe)
    return TypeFormeService::PartieDeClasse;
  return TypeFormeService::Incoherente;
}

}  // namespace calvane
