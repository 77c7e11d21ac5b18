#pragma once

// The follow-ups of absences, lateness, meal and boarding absences: what was sent to the family
// and what came back. The letter and SMS templates of an absence's follow-up are told to the
// absence-operation journal. Main thread only.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceSuiviAbsenceRetard : public TServiceMorvex,
                                   public virtual IServiceSuiviAbsenceRetard {
  CALVANE_CLASSE(TServiceSuiviAbsenceRetard, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSuiviAbsenceRetard)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  // Which template change is journalled.
  enum class TypeOrigineEnvoi : uint8_t { Creation, SMS, Lettre };
  TXiSuiviAbsenceRetard& Suivis() const;
  void JournaliserEnvois(uint32_t ASuivi, TypeOrigineEnvoi AOrigine);

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_SUIVI_ABSENCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSuiviAbsenceRetard(CALVANE_PP_DECLARER_OPERATION_SUIVI_ABSENCE)
#undef CALVANE_PP_DECLARER_OPERATION_SUIVI_ABSENCE
};

// The parameters that carry row numbers of fixed tables, in method order.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSuiviAbsenceRetard();

}  // namespace calvane
