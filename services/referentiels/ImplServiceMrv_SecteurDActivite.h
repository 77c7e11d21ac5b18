#pragma once

// The service of the activity sectors. Main thread only.

#include "services/referentiels/ServiceMrv_SecteurDActivite.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSecteurDActivite = TServiceLienMrv<IServiceSecteurDActivite, TXiSecteurDActivite>;

class TServiceSecteurDActivite : public TServiceLienSecteurDActivite,
                                 public virtual IServiceSecteurDActivite {
  CALVANE_CLASSE(TServiceSecteurDActivite, TServiceLienSecteurDActivite)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSecteurDActivite)

 public:
  using TServiceLienSecteurDActivite::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeSecteurDActivite& ASecteurDActivite, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroSecteurDActivite, TypeSecteurDActivite& ASecteurDActivite) override;
  // One transaction: each speciality of the sector is rewritten without it, then the sector goes.
  void Supprimer(uint32_t ANumeroSecteurDActivite) override;
};

}  // namespace calvane
