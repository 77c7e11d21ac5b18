#pragma once

// The grading periods' service of a school base: a new period is attached to every teaching
// service and every class, the setters keep a period's end after its start, and a deleted
// period takes with it, through their services, the rows that name it; its council sessions
// move to the annual period. A period named by rows whose service this one cannot reach
// (internships) is refused deletion as not applicable, before anything changes. Main thread
// only.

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

// Links the teaching service to the grading period unless it is already linked, through the
// base's link service: active unless the period is closed for the service's class (for a group
// service, the class of one of its shares); a sub-subject link is also inactive under an
// inactive parent link and takes the parent's choice of counting only grades above 10. A
// service of both a class and a group is left alone.
void CreerRelationPeriodeNotationServiceSiAbsente(TBaseXi& ABase, uint32_t APeriode,
                                                  uint32_t AService);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePeriodeNotation();

}  // namespace calvane
