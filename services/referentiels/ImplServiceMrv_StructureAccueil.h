/*
 * Declares the concrete service behind IServiceStructureAccueil, with the common link behaviour
 * inherited from a base instantiated for this interface and its table. The static descriptor
 * describes the methods to that base and to the standard forms, so a change of method name or
 * parameter here has to be carried into it.
 */
#pragma once

// The service of the sanctions' host structures. Main thread only.

#include "services/referentiels/ServiceMrv_StructureAccueil.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienStructureAccueil = TServiceLienMrv<IServiceStructureAccueil, TXiStructureAccueil>;

// The interface is a virtual base, so the object holds one copy of it even when it is reached by
// several paths.
class TServiceStructureAccueil : public TServiceLienStructureAccueil,
                                 public virtual IServiceStructureAccueil {
  CALVANE_CLASSE(TServiceStructureAccueil, TServiceLienStructureAccueil)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStructureAccueil)

 public:
  using TServiceLienStructureAccueil::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Gives the base class, through a virtual call, the same descriptor that can be had without an
  // instance.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeStructureAccueil& AStructureAccueil, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroStructureAccueil,
                         TypeStructureAccueil& AStructureAccueil) override;
  void ModiferNom(uint32_t ANumeroStructureAccueil, const std::string& ANom) override;
  void ModiferCoordonnees(uint32_t ANumeroStructureAccueil, uint32_t ANumeroCoordonnes) override;
  void Supprimer(uint32_t ANumeroStructureAccueil) override;
  // Each number goes through Supprimer, so the sanctions are cleared for each structure in the
  // array.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauStructureAccueil,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
