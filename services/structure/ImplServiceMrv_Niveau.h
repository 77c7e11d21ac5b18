#pragma once

// The levels' service of a school base: levels made and changed, and deleted once what points
// to them has been detached or deleted through its service (classes, groups, curricula,
// quizzes, meta-subject, orientation, grading-period and teacher links, yearly appraisals,
// progressions with their files). A level named by rows whose service this one cannot reach
// (history rows, teachers' meta-subject statistics, forecast courses, structures and classes,
// evaluation history) is refused deletion as not applicable, before anything changes. Main
// thread only.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/niveaux/ServiceNiveau.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNiveau : public TServiceMorvex, public TServiceNiveauNonApplicable {
  CALVANE_CLASSE(TServiceNiveau, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNiveau)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) override;
  void ModifierLibelle(uint32_t ANumeroNiveau, const std::string& ALibelle) override;
  void ModifierTexteInformatif(uint32_t ANumeroNiveau,
                               const std::string& ATexteInformatif) override;
  void ModifierPublierTexteInformatif(uint32_t ANumeroNiveau,
                                      bool APublierTexteInformatif) override;
  void Supprimer(uint32_t ANumeroNiveau) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauNiveaux,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNiveau();

}  // namespace calvane
