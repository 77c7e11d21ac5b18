#pragma once

// The service of the course-content categories. Main thread only.

#include "schooldata/cahierdetexte/ServiceMrv_CategorieCahierDeTexte.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCategorieCahierDeTexte : public TServiceMorvex,
                                       public virtual IServiceCategorieCahierDeTexte {
  CALVANE_CLASSE(TServiceCategorieCahierDeTexte, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCategorieCahierDeTexte)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeCategorieCahierDeTexte& ACategorieCahierDeTexte,
                      uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroCategorieCahierDeTexte,
                TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) override;
  void ModifierLibelle(uint32_t ANumeroCategorieCahierDeTexte,
                       const std::string& ALibelle) override;
  // The category's contents stay, without category.
  void Supprimer(uint32_t ANumeroCategorieCahierDeTexte) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCategoriesCahierDeTexte,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCategorieCahierDeTexte& Categories() const;
};

}  // namespace calvane
