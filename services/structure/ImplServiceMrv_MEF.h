/*
 * Declares the curriculum service, whose operations come as single changes and, for some fields
 * and for deletion, as list versions. A single change returns nothing, whereas a list version
 * takes an option on how to treat errors and returns a result to the caller. All of them work on
 * the curriculum table of the service's base and name a curriculum by its row number.
 */
#pragma once

// The school's curricula: field changes, and a deletion that first takes pupils' schooling and
// class links off the curriculum. Changes that must carry the curriculum's subjects along
// (level, head-count) and deletions that would leave subjects or forecast-class links behind
// are refused while no service keeps those subjects. Main thread only.

#include "services/structure/ServiceMrv_MEF.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMEF : public TServiceMorvex, public virtual IServiceMEF {
  CALVANE_CLASSE(TServiceMEF, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMEF)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The number of the new row comes back through the last parameter, here and in Creer.
  void CreerSurModele(TypeMEF& AMEF, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ACode, const std::string& ACode2, const std::string& ALibelle,
             const std::string& ALibelleLong, bool ACreationManuelle,
             uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroMEF, const std::string& ALibelle) override;
  void ModifierLibelleLong(uint32_t ANumeroMEF, const std::string& ALibelleLong) override;
  // Does more than write a field: the forecast structures of the curriculum's subjects are
  // detached and asked for again.
  void ModifierNiveau(uint32_t ANumeroMEF, uint32_t ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const std::vector<uint32_t>& ATableauMEF,
                                        uint32_t ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierMEFGEP(uint32_t ANumeroMEF, uint32_t ANumeroMEFGEP) override;
  TRef<IResultat> ModifierMEFGEPTableau(const std::vector<uint32_t>& ATableauMEF,
                                        uint32_t ANumeroMEFGEP,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierEffectifParClasse(uint32_t ANumeroMEF, uint32_t AEffectifParClasse) override;
  TRef<IResultat> ModifierEffectifParClasseTableau(const std::vector<uint32_t>& ATableauMEF,
                                                   uint32_t AEffectifParClasse,
                                                   TypeOptionOperationTableau AOption) override;
  // Subjects whose head-count equals the curriculum's former one are changed with it, so a caller
  // may see other rows move.
  void ModifierEffectifMEF(uint32_t ANumeroMEF, uint32_t AEffectifMEF) override;
  TRef<IResultat> ModifierEffectifMEFTableau(const std::vector<uint32_t>& ATableauMEF,
                                             uint32_t AEffectifMEF,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierCode(uint32_t ANumeroMEF, const std::string& ACode) override;
  void ModifierCode2(uint32_t ANumeroMEF, const std::string& ACode2) override;
  void ModifierMatricule(uint32_t ANumeroMEF, const std::string& AMatricule) override;
  // Pupils stay and lose the curriculum, while its links to classes, subjects and forecast classes
  // are deleted.
  void Supprimer(uint32_t ANumeroMEF) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMEF,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // Registers the interface and describes its row-number parameters, so a change to a signature
  // above must be matched there.
  void DeclarerProxies() override;
};

}  // namespace calvane
