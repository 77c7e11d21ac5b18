#pragma once

// The orientation options of a school base; a deleted one leaves its speciality links
// and the pupils' wishes first. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/ServiceMrv_Option.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceOption : public TServiceMorvex, public virtual IServiceOption {
  CALVANE_CLASSE(TServiceOption, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceOption)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& AOpt1, const std::string& AOpt2, const std::string& AOpt3,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroOption, TypeOption& AOption) override;
  void Supprimer(uint32_t ANumeroOption) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauOptions,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceOption();

}  // namespace calvane
