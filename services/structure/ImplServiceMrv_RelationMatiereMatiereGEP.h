/*
 * Declares the service that ties the base's subjects to national ones, creating, detaching or
 * deleting links singly or by array, along with the list of its parameters that hold row numbers.
 */
#pragma once

// The links between the base's subjects and the national subjects. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/matieres/ServiceRelationMatiereMatiereGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationMatiereMatiereGEP : public TServiceMorvex,
                                          public virtual IServiceRelationMatiereMatiereGEP {
  CALVANE_CLASSE(TServiceRelationMatiereMatiereGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationMatiereMatiereGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Takes the whole row from the caller, where Creer starts from a default row and fills in four
  // fields.
  void CreerSurModele(TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP,
             const std::string& ACodeMatiereGEP, const std::string& AMatriculeMatiereGEP,
             uint32_t& ANumeroCree) override;
  // Detaches the link from its national subject by setting that number to 0; the row itself
  // remains, which is the difference from Supprimer.
  void DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) override;
  // Applies DeferencerGEP as the step for a row, with AOption passed on to the shared array
  // routine.
  TRef<IResultat> DeferencerGEPTableau(
      const std::vector<uint32_t>& ATableauRelationMatiereMatiereGEPs,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationMatiereMatiereGEPs,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationMatiereMatiereGEP();

}  // namespace calvane
