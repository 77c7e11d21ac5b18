#pragma once

// The change of one contact field of a person (tutor, responsible, head office) through the
// contacts' service: on the person's live contact row, or on a new row made for the person when
// he has none yet. Main thread only.

#include <cstdint>
#include <functional>

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// What the new row starts with; AApresCreation also applies AChangement to the new row (a change
// whose service operation does more than set the field).
struct TChangementCoordonnee {
  std::function<void(IServiceCoordonnees&, uint32_t ANumeroCoordonnees)> Changement;
  std::function<void(TypeCoordonnees&)> NouvelleLigne;
  bool ApresCreation = false;
};

// A missing person raises "Article inexistant" before anything changes; the whole runs in one
// service transaction.
template <class TTable>
void ModifierCoordonneeDe(const TServiceMorvex& AService, TTable& APersonnes, uint32_t APersonne,
                          const TChangementCoordonnee& AChangement) {
  typename TTable::TypeArticle ligne;
  APersonnes.LireArticle(APersonne, ligne);
  AService.EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceCoordonnees> contacts = ServiceDe<IServiceCoordonnees>(AService);
    auto& coordonnees = TableDeBase<TXiCoordonnees>(AService.Base());
    if (ligne.NumeroCoordonnees != 0 && coordonnees.ArticleExiste(ligne.NumeroCoordonnees)) {
      AChangement.Changement(*contacts, ligne.NumeroCoordonnees);
      return {};
    }
    TypeCoordonnees nouvelle = coordonnees.NouvelArticle();
    if (AChangement.NouvelleLigne) AChangement.NouvelleLigne(nouvelle);
    contacts->CreerSurModele(nouvelle, ligne.NumeroCoordonnees);
    APersonnes.Modifier(APersonne, ligne);
    if (AChangement.ApresCreation) AChangement.Changement(*contacts, ligne.NumeroCoordonnees);
    return {};
  });
}

}  // namespace calvane
