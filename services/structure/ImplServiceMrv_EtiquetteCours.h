#pragma once

// The course labels of a school base: a change of a label some course uses tells the
// timetable listener; a deleted one takes its course links with it. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/cours/ServiceEtiquetteCours.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEtiquetteCours : public TServiceMorvex, public virtual IServiceEtiquetteCours {
  CALVANE_CLASSE(TServiceEtiquetteCours, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEtiquetteCours)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ARaison, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroEtiquetteCours,
                         TypeEtiquetteCours& AEtiquetteCours) override;
  void ModifierRaison(uint32_t ANumeroEtiquetteCours, const std::string& ARaison) override;
  void ModifierLibelle(uint32_t ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                       const std::string& ALibelle) override;
  void ModifierCode(uint32_t ANumeroEtiquetteCours, const std::string& ACode) override;
  void Supprimer(uint32_t ANumeroEtiquetteCours) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The timetable listener is told when some course uses the label.
  void NotifierSiUtilisee(uint32_t AEtiquette) const;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceEtiquetteCours();

}  // namespace calvane
