/*
 * Binds the interface and table of the kinds of establishment to the generic link service. The
 * base class works from a descriptor, which this class supplies through a virtual method, and the
 * four operations are overridden to run on it.
 */
#pragma once

// The service of the kinds of establishment; the empty and the supplied kinds stay as they are.
// Main thread only.

#include "services/referentiels/ServiceMrv_GenreEtablissement.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienGenreEtablissement =
    TServiceLienMrv<IServiceGenreEtablissement, TXiGenreEtablissement>;

// The interface is inherited virtually, so it exists once in the object even if another base also
// brings it in.
class TServiceGenreEtablissement : public TServiceLienGenreEtablissement,
                                   public virtual IServiceGenreEtablissement {
  CALVANE_CLASSE(TServiceGenreEtablissement, TServiceLienGenreEtablissement)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGenreEtablissement)

 public:
  using TServiceLienGenreEtablissement::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Lets base code holding only a TServiceLienMrv reach the same descriptor that the static method
  // returns without an instance.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroGenreEtablissement) override;
};

}  // namespace calvane
