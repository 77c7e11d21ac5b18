#pragma once

// The service of the timetables' publication dates. A date given as infinity stands for the
// moment of the call, read from the service's clock. Main thread only.

#include <functional>

#include "services/interfaces/ressources/ServicePublication.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienPublication = TServiceLienMrv<IServicePublication, TXiPublication>;

class TServicePublication : public TServiceLienPublication, public virtual IServicePublication {
  CALVANE_CLASSE(TServicePublication, TServiceLienPublication)
  CALVANE_INTERFACES(TServiceMorvex, IServicePublication)

 public:
  using THorloge = std::function<TDateTime()>;
  using TServiceLienPublication::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The local date and time that replaces an infinite date; the system's when none is set.
  void DefinirHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

#define CALVANE_PP_DECLARER_OPERATION_PUBLICATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServicePublication(CALVANE_PP_DECLARER_OPERATION_PUBLICATION)
#undef CALVANE_PP_DECLARER_OPERATION_PUBLICATION

      private : TDateTime DateExecution(TDateTime ADate) const;
  // Each week of ADomaine takes the execution date of ADate.
  void FixerDates(TypePublication& APublication, TDateTime ADate,
                  const TypeDomaine& ADomaine) const;

  THorloge FHorloge;
};

}  // namespace calvane
