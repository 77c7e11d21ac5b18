#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"

namespace calvane {

#define CALVANE_METHODES_IServiceASGestionUtilisateurs(M) \
  M(void, AffecterMotDePasseSPR, (const std::string&, AMotDePasseHexa))
CALVANE_INTERFACE_INVOCABLE(IServiceASGestionUtilisateurs, ::calvane::IInterface,
                            "{44FFB2C3-5A04-4964-AE38-CD34CAE9872D}",
                            CALVANE_METHODES_IServiceASGestionUtilisateurs);

// The store of the error-report policy.
struct IStockagePolitiqueRapportErreur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6E2B90C4-1D53-4A7F-8B26-F0C4A9D3E178}");
  virtual bool GetActiveAuto() = 0;
  virtual void SetActiveAuto(bool AActiveAuto) = 0;
};

// The display name and description of the server, as the remote-administration manager keeps
// them; changing them saves them, updates the service description and lists the server again.
struct ILibellesServeurAdministre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0F8D3A61-7B2E-4C95-A4D0-39E6B1C75F28}");
  virtual void GetLibelles(std::string& ANom, std::string& ADescriptif) = 0;
  virtual void AffecterLibelles(const std::string& ANom, const std::string& ADescriptif) = 0;
};

// The users base as the super-user's password change needs it.
struct IUtilisateursAdministration : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A15C7E02-6F94-4B3D-9E81-2C7D05B4F6A9}");
  virtual uint32_t NumeroSuperUtilisateur() = 0;
  // False when the row does not exist; a row that cannot be read raises.
  virtual bool LireMDPModifiable(uint32_t ANumero, bool& AModifiable) = 0;
  // The users service's change; raises when it refuses.
  virtual void ModifierMotDePasse(uint32_t ANumero, const TypeMotDePasseChiffre& AMotDePasse) = 0;
};

// Writes one entry of the administration event journal (category, status, message).
using TypeJournalAdmin = std::function<void(const std::string& ACategorie, int32_t AStatut,
                                            const std::string& AMessage)>;
// The administration event journal of that number filtered by categories, as XML.
using TypeLectureJournalAdmin =
    std::function<std::string(const std::string& ACategories, int32_t AIndiceJournal)>;

}  // namespace calvane
