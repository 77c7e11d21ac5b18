#pragma once

// Publication settings of the tests' bases, as the school's publication tool stores them.

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// The Boolean setting ANom of the tab's parameters ("Onglets" / "Onglet" of the tab's number),
// published; the category rows are made when missing.
inline void PublierParametreOngletEssai(TBaseXiMrv& ABase, TypeGenreOngletInternet AOnglet,
                                        const std::string& ANom, bool AValeur) {
  auto& publication = TableDeBase<TXiPublicationSurInternet>(ABase);
  const auto categorie = [&](uint32_t APere, const std::string& ANomNoeud, uint32_t AIndice) {
    if (const uint32_t ident = publication.IdentCategorie(APere, ANomNoeud, AIndice)) return ident;
    TypePublicationSurInternet noeud;
    noeud.IdentPere = APere;
    noeud.Nom = ANomNoeud;
    noeud.Indice = AIndice;
    noeud.Publie = true;
    return publication.Donnees(publication.Creer(noeud)).Ident;
  };
  TypePublicationSurInternet variable;
  variable.IdentPere =
      categorie(categorie(0, "Onglets", 0), "Onglet", static_cast<uint32_t>(AOnglet));
  variable.Nom = ANom;
  variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
  variable.Valeur = AValeur ? "true" : "false";
  variable.Publie = true;
  publication.Creer(variable);
}

}  // namespace calvane
