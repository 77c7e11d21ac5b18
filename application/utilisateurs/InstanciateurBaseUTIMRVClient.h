#pragma once

#include <cstdint>
#include <memory>

#include "application/connexion/InfosServeurConnecte.h"
#include "application/utilisateurs/I_CreationArticlesBaseUtilisateurs.h"
#include "foundation/basestockee/InstanciateurBase.h"
#include "foundation/utilisateurs/RuzBaseUTI.h"

namespace calvane {

// Makes a users base and its stored image, as its management object asks each time the base is
// built again.
struct IInstanciateurBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4F81C6D3-A20B-4E97-8C5A-61B3E9D07F2C}");
  virtual void CreerBaseUtilisateurs(std::unique_ptr<TBaseXiUTI>& ABase,
                                     std::unique_ptr<TRuzBaseUTI>& AImage) = 0;

 protected:
  ~IInstanciateurBaseUtilisateurs() = default;
};

// The users-base instantiator of the server: the product's own users base (format 4.0.0.0, no
// other product accepted), its default groups on. The data-servers table is in single-server mode;
// the school-life rows are wanted when the connected-server information's kind answer has
// bit 1; the initial rows missing from the base are created through ACreation (none: looked
// up only). A stored image of another product is refused.
class TInstanciateurBaseUTIMRVClient : public TCustomInstanciateurBase,
                                       public virtual IInstanciateurBaseUtilisateurs {
  CALVANE_CLASSE(TInstanciateurBaseUTIMRVClient, TCustomInstanciateurBase)
  CALVANE_INTERFACES(TCustomInstanciateurBase, IInstanciateurBaseUtilisateurs)

 public:
  TInstanciateurBaseUTIMRVClient(
      TRef<IInfosServeurConnecte> AInfosServeur, TRef<IListeRuzFormatterClass> AFormats,
      TRef<ICreationArticlesBaseUtilisateurs> ACreation = nullptr,
      TGestionnaireInvocateursMultiples* AInvocateursApplication = nullptr,
      uint8_t AAvecGroupesParDefaut = 1);

  void CreerBaseUtilisateurs(std::unique_ptr<TBaseXiUTI>& ABase,
                             std::unique_ptr<TRuzBaseUTI>& AImage) override;
  void SetCreation(TRef<ICreationArticlesBaseUtilisateurs> ACreation) {
    FCreation = std::move(ACreation);
  }

 private:
  TRef<IInfosServeurConnecte> FInfosServeur;
  TRef<IListeRuzFormatterClass> FFormats;
  TRef<ICreationArticlesBaseUtilisateurs> FCreation;
  TGestionnaireInvocateursMultiples* FInvocateursApplication;
  uint8_t FAvecGroupesParDefaut;
};

// Declares the unit's texts.
void EnregistrerInstanciateurBaseUTIMRVClient();

}  // namespace calvane
