#pragma once

// The identifier counters of the base of origin of a base exchanged with the
// teacher grade-book product.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/collections/AssociationStringCardinal.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

// Data name -> identifier counter; 0 for a name never stored.
class TCompteurIdentBaseDOrigine {
 public:
  uint32_t GetCompteurIdent(const std::string& ANomDonnee) const {
    return FCompteurs.GetValeur(ANomDonnee);
  }
  void SetCompteurIdent(const std::string& ANomDonnee, uint32_t AValeur) {
    FCompteurs.SetValeur(ANomDonnee, AValeur);
  }
  void Reinitialiser() { FCompteurs.Vider(); }
  // The number of entries, then each name and its counter; reading empties
  // the counters first.
  void Champs(TFluxChamps& AFlux);

 private:
  TAssociationStringCardinal FCompteurs{0};
};

// The rows deleted from the base, kept per table name in tables of their
// own, which it owns.
class TArticlesSupprimes {
 public:
  std::map<std::string, std::unique_ptr<TXiClientServeur_>>& ListeTables() { return FListeTables; }
  void Vider() { FListeTables.clear(); }

 private:
  std::map<std::string, std::unique_ptr<TXiClientServeur_>> FListeTables;
};

// Records no modification: its replay does nothing.
class TParametresDalvarin : public TParametresMrv {
  CALVANE_CLASSE(TParametresDalvarin, TParametresMrv)

 public:
  TCompteurIdentBaseDOrigine& CompteurIdent() { return FCompteurIdent; }
  TArticlesSupprimes& ArticlesSupprimes() { return FArticlesSupprimes; }

  // Resets the counters and empties the deleted rows.
  void InitialiserValeursParDefaut() override {
    FCompteurIdent.Reinitialiser();
    FArticlesSupprimes.Vider();
  }
  void AppliquerModification(int32_t, const TDictionnaireParametres&) override {}

 protected:
  void Champs(TFluxChamps& AFlux) override { FCompteurIdent.Champs(AFlux); }

 private:
  TCompteurIdentBaseDOrigine FCompteurIdent;
  TArticlesSupprimes FArticlesSupprimes;
};

}  // namespace calvane
