#pragma once

// The courses of study of a school base: a predefined one neither changes whole nor goes;
// a deleted one leaves its classes first. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/niveaux/ServiceFiliere.h"
#include "services/cours/NumeroArticleParametre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceFiliere : public TServiceMorvex, public virtual IServiceFiliere {
  CALVANE_CLASSE(TServiceFiliere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceFiliere)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeFiliere& AFiliere, uint32_t& ANumeroCree) override;
  void Creer(TypeGenreFiliere AGenre, const std::string& ALibelleCourt,
             const std::string& ALibelleLong, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroFiliere, TypeFiliere& AFiliere) override;
  void ModifierLibelleCourt(uint32_t ANumeroFiliere, const std::string& ALibelleCourt) override;
  void ModifierLibelleLong(uint32_t ANumeroFiliere, const std::string& ALibelleLong) override;
  void Supprimer(uint32_t ANumeroFiliere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauFilieres,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceFiliere();

}  // namespace calvane
