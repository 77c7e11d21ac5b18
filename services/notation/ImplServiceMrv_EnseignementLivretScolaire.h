#pragma once

// The booklet's teachings over the base's table: a teaching goes with its items, and a move to
// another kind numbers both kinds again and takes the teaching's correspondences along. Main
// thread only.

#include "services/interfaces/notation/ServiceEnseignementLivretScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiEnseignementLivretScolaire;

class TServiceEnseignementLivretScolaire : public TServiceMorvex,
                                           public virtual IServiceEnseignementLivretScolaire {
  CALVANE_CLASSE(TServiceEnseignementLivretScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEnseignementLivretScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroFiliere, uint32_t ANumeroMetaMatiere,
             TypeGenreEnseignement AGenreEnseignement, int32_t ARangAffichage,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroEnseignementLivretScolaire) override;
  void DeplacerVersGenreEnseignementEtRangAffichage(uint32_t ANumeroEnseignementLivretScolaire,
                                                    TypeGenreEnseignement AGenreEnseignement,
                                                    int32_t ARangAffichage) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiEnseignementLivretScolaire& Enseignements() const;
  void ChangerRang(uint32_t AEnseignement, int32_t ARang) const;
};

}  // namespace calvane
