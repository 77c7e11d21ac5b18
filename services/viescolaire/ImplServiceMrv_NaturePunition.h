#pragma once

// The natures of punishment. A nature's genre decides whether its punishments are scheduled:
// switching that on gives each punishment a blank programmation, off deletes them. Predefined
// natures are fixed. Main thread only.

#include "services/viescolaire/ServiceMrv_NaturePunition.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNaturePunition : public TServiceMorvex, public virtual IServiceNaturePunition {
  CALVANE_CLASSE(TServiceNaturePunition, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNaturePunition)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Detentions, community work and extra homework are scheduled.
  static bool EstGenreProgrammable(TypeGenrePunition AGenre);

 protected:
  void DeclarerProxies() override;

 private:
  TXiNaturePunition& Natures() const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_NATURE_PUNITION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceNaturePunition(CALVANE_PP_DECLARER_OPERATION_NATURE_PUNITION)
#undef CALVANE_PP_DECLARER_OPERATION_NATURE_PUNITION
};

}  // namespace calvane
