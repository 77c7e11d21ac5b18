#pragma once

#include <cstdint>
#include <string>

#include "application/modele/ApplicationQuelm.h"
#include "application/programme/CodeSortieApplication.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "shared/application/I_ContexteExecution.h"

namespace calvane {

// The program run for the switches maj and testmaj: the client of the update service, which
// takes the application kind, product and name given here as its identity. Until the update
// client is part of this program its start says so and ends with a failure.
class TApplicationClientPourMaJ : public TApplicationQuelm, public TCodeSortieApplication {
  CALVANE_CLASSE(TApplicationClientPourMaJ, TApplicationQuelm)

 public:
  TApplicationClientPourMaJ(TBouclePrincipale* ABoucle, TRef<IInformationApplication> AInformation,
                            uint8_t AGenreApplication, int32_t ANombre, std::string ANomApplication,
                            TypeProduitQuelmSorbalint AProduit, TRef<IContexteExecution> AContexte);

  TRef<IInformationApplication> GetInformationApplication() override { return FInformation; }
  void Demarrer() override;

  uint8_t GenreApplication() const { return FGenreApplication; }
  const std::string& NomApplicationMaj() const { return FNomApplication; }
  TypeProduitQuelmSorbalint Produit() const { return FProduit; }

 private:
  TRef<IInformationApplication> FInformation;
  uint8_t FGenreApplication;
  int32_t FNombre;
  std::string FNomApplication;
  TypeProduitQuelmSorbalint FProduit;
  TRef<IContexteExecution> FContexte;
};

}  // namespace calvane
