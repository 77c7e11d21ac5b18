#pragma once

// The forecast classes: made with a level inferred from their name (the level "Non désigné",
// made on first need, when the name says nothing), their level carried to their forecast
// courses after their services leave their alignments, made from the current classes, deleted
// with their top services. The default row (the empty class) is neither changed nor deleted.
// Main thread only.

#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceClassePrev : public TServiceMorvex, public virtual IServiceClassePrev {
  CALVANE_CLASSE(TServiceClassePrev, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceClassePrev)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, bool APourClassePrevVide, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroClassePrev, const std::string& ANom) override;
  void InitialiserNiveau(uint32_t ANumeroClassePrev) override;
  void ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const std::vector<uint32_t>& ATableauClassesPrev,
                                        uint32_t ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  // Each new class follows its current class's curricula, with that class's headcount.
  void CreerAPartirDesClasses() override;
  // The class's curriculum links go first, then its top services.
  void Supprimer(uint32_t ANumeroClassePrev) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauClassesPrev,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiClassePrev& Classes() const;
  // One transaction: the row, then its level unless AVide.
  uint32_t CreerInterne(const TypeClassePrev& AClassePrev, bool AVide);
};

}  // namespace calvane
