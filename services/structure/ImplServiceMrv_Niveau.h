#pragma once

// The levels' service of a school base: levels made and changed, and deleted once the classes
// and groups pointing to them have been detached. Main thread only.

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
