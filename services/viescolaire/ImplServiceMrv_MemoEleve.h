#pragma once

// The memos kept on a pupil: each change names its author, and a memo is purged a year after
// its date by an injectable clock. Main thread only.

#include <functional>

#include "services/interfaces/viescolaire/ServiceMemoEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMemoEleve : public TServiceMorvex, public virtual IServiceMemoEleve {
  CALVANE_CLASSE(TServiceMemoEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMemoEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  // "Today" for the purge; the system clock when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEMEMOELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMemoEleve(CALVANE_PP_DECLARER_OPERATION_TSERVICEMEMOELEVE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEMEMOELEVE

      private :
      // Sets one field through AChangement and names the author.
      template <class F>
      void ModifierParAuteur(uint32_t ANumeroMemoEleve, TypeGenreIndividuAuteur AGenreIndividu,
                             uint32_t ANumeroIndividu, F&& AChangement);

  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
