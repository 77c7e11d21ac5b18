#pragma once

// The catalogue of the school base's tables: one entry per table unit, in the
// order the base creates them (their rank), each able to build its table from
// the tables and parameter blocks created before it. Every domain adds the
// entries of its table of tables.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ConversionParClasse.h"

namespace calvane {

struct TEntreeCatalogueTables {
  std::string_view Nom;  // the table's class
  uint32_t Rang = 0;     // the base makes its tables by rising rank
  std::function<std::unique_ptr<TXiClientServeur_>(TBaseXi&)> Creer;
};

class TCatalogueTablesMrv {
 public:
  void Enregistrer(TEntreeCatalogueTables AEntree) { FEntrees.push_back(std::move(AEntree)); }
  // A table unit with a constructor of its own arguments.
  template <class X>
  void Enregistrer(uint32_t ARang, std::function<std::unique_ptr<X>(TBaseXi&)> ACreer) {
    FEntrees.push_back(
        {X::ClasseStatique().Nom, ARang,
         [creer = std::move(ACreer)](TBaseXi& ABase) -> std::unique_ptr<TXiClientServeur_> {
           return creer(ABase);
         }});
  }
  // The same, made by its static CreerDansBase from the tables made before it.
  template <class X>
  void EnregistrerCreeeDansBase(uint32_t ARang) {
    Enregistrer({X::ClasseStatique().Nom, ARang, &CreerParSaFonction<X>});
  }
  // A table unit constructed without arguments.
  template <class X>
  void Enregistrer(uint32_t ARang) {
    Enregistrer({X::ClasseStatique().Nom, ARang, &CreerSansArgument<X>});
  }

  const std::vector<TEntreeCatalogueTables>& Entrees() const { return FEntrees; }
  // Creates every table of the catalogue into the base, in order (from the
  // base's CreerTables).
  void CreerTables(TBaseXi& ABase) const;

 private:
  // The entries' creators are plain functions, one type for every table: a lambda or an owner
  // of each table's class would instantiate std::function and std::unique_ptr for each.
  template <class X>
  static std::unique_ptr<TXiClientServeur_> CreerSansArgument(TBaseXi&) {
    return CreerPossedeEnTantQue<TXiClientServeur_, X>();
  }
  template <class X>
  static std::unique_ptr<TXiClientServeur_> CreerParSaFonction(TBaseXi& ABase) {
    return X::CreerDansBase(ABase);
  }

  std::vector<TEntreeCatalogueTables> FEntrees;
};

// Adds the tables of a domain of DomainesTablesMrv.h to the catalogue; made in
// the domain's own unit (EnregistreurTablesDomaine.h).
template <class Domaine>
void EnregistrerTablesDomaine(TCatalogueTablesMrv& ACatalogue);

// Every table unit of this layer, in creation order; built once.
const TCatalogueTablesMrv& CatalogueTablesMrv();

// The table of class X of the base; null when the base has none. The base keeps each table
// under its own class (TBaseXi::AjouterTable), so a table found under X's class is an X: no
// dynamic cast, which the averages paid on every look-up of a table.
template <class X>
X* TableDeBaseSiPresente(TBaseXi& ABase) {
  return static_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// The table of class X of the base, created before the caller; raises when the
// catalogue's order is broken.
template <class X>
X& TableDeBase(TBaseXi& ABase) {
  X* table = TableDeBaseSiPresente<X>(ABase);
  if (!table) throw Exception("Table absente de la base : " + std::string(X::ClasseStatique().Nom));
  return *table;
}

// Whether the block is of class P or derives from it.
template <class P>
bool EstBlocDeClasse(TParametresBase& ABloc) {
  return CommeClasse<P>(ABloc) != nullptr;
}

// The parameter block of class P of the base; null when the base has none. Cast once per
// base, then kept by the base.
template <class P>
P* ParametresDeBaseSiPresent(TBaseXi& ABase) {
  return static_cast<P*>(ABase.ParametresRetenus(&EstBlocDeClasse<P>));
}

// The parameter block of class P of the base.
template <class P>
P& ParametresDeBase(TBaseXi& ABase) {
  if (P* p = ParametresDeBaseSiPresent<P>(ABase)) return *p;
  throw Exception("Bloc de paramètres absent de la base : " + std::string(P::ClasseStatique().Nom));
}

}  // namespace calvane
