#pragma once

// The grading periods' service of a school base: a new period is attached to every class, the
// setters keep a period's end after its start, and a deleted period takes with it, through
// their services, the rows that name it. Attaching a new period to the teaching services waits
// for their service; a period named by rows whose service this one cannot reach (council
// sessions, internships) is refused deletion as not applicable, before anything changes. Main
// thread only.

#include <vector>

#include "schooldata/notation/ServicePeriodeNotation.h"
#include "services/cours/NumeroArticleParametre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePeriodeNotation : public TServiceMorvex, public TServicePeriodeNotationNonApplicable {
  CALVANE_CLASSE(TServicePeriodeNotation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePeriodeNotation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& ALibelle, const std::string& AAbreviation,
             TypeGenreNotation AGenreNotation, TypeNotationTrimestrielle ANotationTrimestrielle,
             TypeNotationSemestrielle ANotationSemestrielle, bool AModifiable,
             uint32_t& ANumeroCree) override;
  void CreerAvecDates(const std::string& ALibelle, const std::string& AAbreviation,
                      TypeGenreNotation AGenreNotation,
                      TypeNotationTrimestrielle ANotationTrimestrielle,
                      TypeNotationSemestrielle ANotationSemestrielle, bool AModifiable,
                      TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroPeriodeNotation, TypePeriodeNotation& APeriodeNotation) override;
  void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const std::string& ALibelle) override;
  void ModifierAbreviation(uint32_t ANumeroPeriodeNotation,
                           const std::string& AAbreviation) override;
  void ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADate) override;
  TRef<IResultat> ModifierDateDebutTableau(const std::vector<uint32_t>& ATableauPeriodeNotation,
                                           TDateTime ADate,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADate) override;
  TRef<IResultat> ModifierDateFinTableau(const std::vector<uint32_t>& ATableauPeriodeNotation,
                                         TDateTime ADate,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierDateDebutEtFin(uint32_t ANumeroPeriodeNotation, TDateTime ADateDebut,
                              TDateTime ADateFin) override;
  void Supprimer(uint32_t ANumeroPeriodeNotation) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePeriodeNotation();

}  // namespace calvane
