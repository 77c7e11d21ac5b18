#pragma once

// The convocations to class councils. A staff member is never both president and other staff
// of one council; other genres may be convoked twice. Main thread only.

#include "services/conseils/ServiceMrv_ConvocationConseil.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiClientServeur_;

class TServiceConvocationConseil : public TServiceMorvex,
                                   public virtual IServiceConvocationConseil {
  CALVANE_CLASSE(TServiceConvocationConseil, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceConvocationConseil)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeConvocationConseil& AConvocationConseil, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque,
             uint32_t ANumeroConvoque, uint32_t& ANumeroCree) override;
  void CreerObligatoire(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque,
                        uint32_t ANumeroConvoque, uint32_t& ANumeroCree) override;
  void ModifierRessourceConvoquee(uint32_t ANumeroConvocationConseil,
                                  TypeGenreConvocationConseil AGenreConvoque,
                                  uint32_t ANumeroConvoque) override;
  TRef<IResultat> ModifierRessourceConvoqueeTableau(
      const std::vector<uint32_t>& ATableauConvocations, TypeGenreConvocationConseil AGenreConvoque,
      uint32_t ANumeroConvoque, TypeOptionOperationTableau AOption) override;
  void ModifierRessourceConvoqueeEtObligatoire(uint32_t ANumeroConvocationConseil,
                                               TypeGenreConvocationConseil AGenreConvoque,
                                               uint32_t ANumeroConvoque,
                                               bool AEstObligatoire) override;
  void ModifierEstObligatoire(uint32_t ANumeroConvocationConseil, bool AEstObligatoire) override;
  void Supprimer(uint32_t ANumeroConvocationConseil) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauConvocationsConseil,
                                   TypeOptionOperationTableau AOption) override;

  // The table whose rows a genre numbers: staff, pupils or responsible persons; null when the
  // base has none.
  static TXiClientServeur_* TableDuGenre(TBaseXi& ABase, TypeGenreConvocationConseil AGenre);

 protected:
  void DeclarerProxies() override;

 private:
  // "Modification impossible" when the staff member holds the other staff role already.
  void VerifierUnicite(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenre,
                       uint32_t AConvoque);
};

}  // namespace calvane
