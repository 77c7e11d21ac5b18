#pragma once

// The pupils' infirmary visits: setters, the links to symptoms and medical acts, deletion with its
// links and the purge. The grid entry is not built yet and refuses as not applicable. Main thread
// only.

#include <functional>

#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePassageInfirmerie : public TServiceMorvex, public virtual IServicePassageInfirmerie {
  CALVANE_CLASSE(TServicePassageInfirmerie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePassageInfirmerie)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The clock that dates the purge; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 private:
  TXiPassageInfirmerie& Passages() const;
  std::function<TDateTime()> FMaintenant;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_PASSAGE_INFIRMERIE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServicePassageInfirmerie(CALVANE_PP_DECLARER_OPERATION_PASSAGE_INFIRMERIE)
#undef CALVANE_PP_DECLARER_OPERATION_PASSAGE_INFIRMERIE
};

}  // namespace calvane
