#pragma once

// The service of the links between normal and substitute courses, which keeps the normal
// course's labels in step with the weeks it is replaced. Taking substitutes off waits for the
// substitutes' service and refuses as not applicable when there is one to take. Main thread
// only.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiRelationCoursSubstitut;

class TServiceRelationCoursSubstitut : public TServiceMorvex,
                                       public virtual IServiceRelationCoursSubstitut {
  CALVANE_CLASSE(TServiceRelationCoursSubstitut, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationCoursSubstitut)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut,
             const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override;
  void ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  void Supprimer(uint32_t ANumeroRelationCoursSubstitut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsCoursSubstitut,
                                   TypeOptionOperationTableau AOption) override;
  void EnleverSubstituts(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine,
                         uint32_t ANumeroDeposant) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationCoursSubstitut& Relations() const;
  // The labels of the normal course on those weeks in which it takes place again go.
  void NettoyerEtiquettes(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaine);
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationCoursSubstitut();

}  // namespace calvane
