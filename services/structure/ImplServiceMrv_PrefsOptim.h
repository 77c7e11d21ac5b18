#pragma once

// The timetable-optimisation preferences of the resources of a school base, at most one
// row per resource when set through CreerOuModifier. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/ServiceMrv_PrefsOptim.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePrefsOptim : public TServiceMorvex, public virtual IServicePrefsOptim {
  CALVANE_CLASSE(TServicePrefsOptim, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePrefsOptim)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) override;
  void CreerOuModifier(TypePrefsOptim& APrefsOptim) override;
  void Supprimer(uint32_t ANumeroPrefsOptim) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePrefsOptim();

}  // namespace calvane
