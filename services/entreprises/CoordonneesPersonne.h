#pragma once

// The contact details of a person (tutor, responsible, head office) changed through the
// contacts' service: one field, or the whole row, on the person's live contact row, or on a new
// row made for the person when he has none yet. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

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

// One half of the mobile phone (the number or the dialling code) set, the other half kept as
// the live row holds it; a new row starts with that half alone.
inline TChangementCoordonnee ChangementTelephonePortable(
    const TServiceMorvex& AService, std::string TypeTelephonePortable::*AMoitie,
    std::string AValeur) {
  return {[&AService, AMoitie, AValeur](IServiceCoordonnees& AContacts, uint32_t ANumero) {
            TypeTelephonePortable portable =
                TableDeBase<TXiCoordonnees>(AService.Base()).Donnees(ANumero).TelephonePortable;
            portable.*AMoitie = AValeur;
            AContacts.ModifierTelephonePortable(ANumero, portable);
          },
          [AMoitie, AValeur](TypeCoordonnees& ANouvelle) {
            ANouvelle.TelephonePortable.*AMoitie = AValeur;
          }};
}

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

// The whole row: written in place when live, else made from the record and named by the person;
// answers the number. Runs inside the caller's transaction.
template <class TTable>
uint32_t ModifierOuCreerCoordonneesDe(const TServiceMorvex& AService, TTable& APersonnes,
                                      uint32_t APersonne, TypeCoordonnees& ACoordonnees) {
  typename TTable::TypeArticle ligne;
  APersonnes.LireArticle(APersonne, ligne);
  const TRef<IServiceCoordonnees> contacts = ServiceDe<IServiceCoordonnees>(AService);
  if (ligne.NumeroCoordonnees != 0 &&
      TableDeBase<TXiCoordonnees>(AService.Base()).ArticleExiste(ligne.NumeroCoordonnees)) {
    contacts->ModifierSurModele(ligne.NumeroCoordonnees, ACoordonnees);
    return ligne.NumeroCoordonnees;
  }
  contacts->CreerSurModele(ACoordonnees, ligne.NumeroCoordonnees);
  APersonnes.Modifier(APersonne, ligne);
  return ligne.NumeroCoordonnees;
}

}  // namespace calvane
