/*
 * Declares the implementation of the orientation-comment interface on the common service base,
 * with creation from a label, two forms of modification and single deletion.
 */
#pragma once

// The councils' orientation comments: plain rows of their table. Main thread only.

#include "services/conseils/ServiceMrv_CommentaireOrientation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCommentaireOrientation : public TServiceMorvex,
                                       public virtual IServiceCommentaireOrientation {
  CALVANE_CLASSE(TServiceCommentaireOrientation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCommentaireOrientation)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ANumeroCree receives the number of the new row.
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroCommentaireOrientation, const std::string& ALibelle) override;
  // Takes a complete row, so the caller should start from the stored one to keep the fields it
  // does not mean to change.
  void ModifierSurModele(uint32_t ANumeroCommentaireOrientation,
                         TypeCommentaireOrientation& ACommentaireOrientation) override;
  void Supprimer(uint32_t ANumeroCommentaireOrientation) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
