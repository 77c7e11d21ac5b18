/*
 * Keeps a sorted list of the service identifiers for which a look-up of sub-services or attached
 * services may find something, so that the other services can skip it. Disposer builds the list
 * and records the table and its change count; AJour compares them with the present ones.
 * PeutEnAvoir does not check this itself, so callers must have a current layout first.
 */
#include "schooldata/moyennes/ParentesDesServicesRetenues.h"

#include <algorithm>

#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

bool TParentesDesServicesRetenues::AJour(const TXiService& AServices) const {
  return FTable == &AServices && FChangements == AServices.Changements();
}

void TParentesDesServicesRetenues::Disposer(const TXiService& AServices) {
  std::vector<uint32_t> idents;
  FNommes.clear();
  for (const uint32_t numero : AServices) {
    const TypeService& service = AServices.Donnees(numero);
    idents.push_back(service.Ident);
    // A subject's service is its own parent: its look-up of sub-services asks for sub-subjects'.
    if (service.IdentServicePere != 0 &&
        (service.IdentServicePere != service.Ident || service.GenreService == GS_SousMatiere))
      FNommes.push_back(service.IdentServicePere);
    if (service.IdentServiceRattachement != 0) FNommes.push_back(service.IdentServiceRattachement);
  }
  // Sorting puts equal identifiers side by side: 5, 6, 7, 7 adds 7. One held three times is added
  // twice, which the unique below removes.
  std::sort(idents.begin(), idents.end());
  for (auto ident = std::adjacent_find(idents.begin(), idents.end()); ident != idents.end();
       ident = std::adjacent_find(ident + 1, idents.end()))
    FNommes.push_back(*ident);
  // PeutEnAvoir searches this list by bisection, so it must stay sorted.
  std::sort(FNommes.begin(), FNommes.end());
  FNommes.erase(std::unique(FNommes.begin(), FNommes.end()), FNommes.end());
  FTable = &AServices;
  FChangements = AServices.Changements();
  ++FDispositions;
}

bool TParentesDesServicesRetenues::PeutEnAvoir(const TXiService& AServices,
                                               uint32_t AService) const {
  if (!AServices.ArticleExiste(AService)) return true;
  const TypeService& service = AServices.Donnees(AService);
  // A look-up by an identifier of 0 would find every row that names none.
  return service.Ident == 0 || (service.NumeroClasse != 0 && service.NumeroGroupe != 0) ||
         std::binary_search(FNommes.begin(), FNommes.end(), service.Ident);
}

}  // namespace calvane
