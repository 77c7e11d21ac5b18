#pragma once

// What the tables ask of the internship-tutor service of the school base,
// found in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

struct IServiceMaitreDeStage : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}");
  // Creates a tutor with its own contact row and its default login accounts;
  // answers its number.
  virtual uint32_t CreerAvecInfosCompletAuthDefaut(
      const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroCivilite,
      uint32_t ANumeroFonction, uint32_t ANumeroEntreprise, bool ADestinataireBulletin,
      bool ADestinataireLettre, bool AEstMaitreDeStage, bool AEstResponsableEntreprise,
      const TypeCoordonnees& ACoordonnees) = 0;
  virtual void ModifierEstMaitreDeStage(uint32_t ANumeroMaitre, bool AValeur) = 0;
  virtual void ModifierEstResponsableEntreprise(uint32_t ANumeroMaitre, bool AValeur) = 0;
};

}  // namespace calvane
