#pragma once

// The programmations of the punishments: the grid entry that adds, cuts or erases a slot, merges
// the programmations that touch and keeps a single programmation where the punishment allows
// only one, the setters, postponement and deletion. Main thread only.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesPunition;
class TXiPunition;
struct TypeInfosProgrammationRetenue;

class TServiceProgrammationPunition : public TServiceMorvex,
                                      public virtual IServiceProgrammationPunition {
  CALVANE_CLASSE(TServiceProgrammationPunition, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProgrammationPunition)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiProgrammationPunition& Programmations() const;
  TXiPunition& Punitions() const;
  TRequetesPunition& Requetes() const;
  // The stored programmation's slot.
  TypeInfosProgrammationRetenue Creneau(uint32_t AProgrammation) const;
  // The punishment's programmations, in (day, place) order.
  std::vector<uint32_t> ProgrammationsDePunition(uint32_t APunition) const;
  // Joins the programmations of the punishment that touch.
  void FusionnerContigues(uint32_t APunition);

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_PROGRAMMATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceProgrammationPunition(CALVANE_PP_DECLARER_OPERATION_PROGRAMMATION)
#undef CALVANE_PP_DECLARER_OPERATION_PROGRAMMATION
};

// The parameters that carry row numbers, in method order.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceProgrammationPunition();

}  // namespace calvane
