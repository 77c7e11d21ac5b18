#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "shared/administration/I_ServiceASAuthentification.h"

namespace calvane {

class TXiUtilisateur;

// The users base as the pipe authentication reads it.
struct IUtilisateursAuthentificationAS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9C41E7B2-3D58-4A06-B1F9-62E0A8C5D317}");
  // False while the users table does not exist.
  virtual bool TableExiste() = 0;
  // The rows created for the logins "SPR" and "INV"; 0 when there is none.
  virtual uint32_t NumeroSuperUtilisateur() = 0;
  virtual uint32_t NumeroInvite() = 0;
  // The row numbers in row order.
  virtual std::vector<uint32_t> Numeros() = 0;
  // Raises EExceptionArticleInexistant for a number that designates no row.
  virtual void LireIdentifiants(uint32_t ANumero, TypeLoginChiffre& ALogin,
                                TypeMotDePasseChiffre& AMotDePasse) = 0;
};

// Over the users table of the users base; ATable answers null while the table does not exist.
TRef<IUtilisateursAuthentificationAS> CreerUtilisateursAuthentificationAS(
    std::function<TXiUtilisateur*()> ATable);

// The exchange that gives the administration program the pipe's session key without the key or
// a password crossing the pipe in the clear. Challenges are not stored: each carries its own
// time stamp under a key drawn when the service is created. Only the super-user's row obtains
// the key. Main thread.
class TServiceASAuthentification : public TServiceInvocable,
                                   public virtual IServiceASAuthentification {
  CALVANE_CLASSE(TServiceASAuthentification, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceASAuthentification)

 public:
  static constexpr size_t KTailleDefi = 32;
  static constexpr uint32_t KDureeValiditeDefiMs = 1000;
  // A millisecond counter that may wrap.
  using TypeHorloge = std::function<uint32_t()>;

  // AHorloge: the millisecond tick count; null: the system's monotonic clock.
  TServiceASAuthentification(TListeProxiesServicesInvocables& AListe,
                             const TChiffreurAES128::TypeCle& ACleSession,
                             TRef<IUtilisateursAuthentificationAS> AUtilisateurs,
                             TypeHorloge AHorloge = nullptr);

  std::vector<uint8_t> AuthentificationSprNecessaire(bool ACasHeberge) override;
  std::vector<uint8_t> GetValeurAChiffrer() override;
  uint32_t GetNumeroUtilisateur(const std::vector<uint8_t>& AValeurAChiffrer,
                                const std::vector<uint8_t>& AValeurChiffree,
                                uint32_t& AModeComparaisonLogin,
                                uint32_t& AModeComparaisonMotDePasse) override;
  std::vector<uint8_t> GetCleChiffrement(uint32_t ANumeroUtilisateur,
                                         const std::vector<uint8_t>& AValeurAChiffrer,
                                         const std::vector<uint8_t>& AValeurChiffree) override;

 protected:
  void DeclarerProxies() override;

 private:
  bool DefiValide(const std::vector<uint8_t>& ADefi) const;

  TChiffreurAES128::TypeCle FCleSession;
  TChiffreurAES128 FChiffreurDefi;
  TRef<IUtilisateursAuthentificationAS> FUtilisateurs;
  TypeHorloge FHorloge;
};

}  // namespace calvane
