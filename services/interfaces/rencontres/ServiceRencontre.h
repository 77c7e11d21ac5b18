#pragma once

// The in-process face of the meeting service: locking, resizing, placing and unplacing
// parent-teacher meetings with the base's publisher blocked for the call. Local only.

#include <cstdint>
#include <vector>

#include "foundation/objet/Interface.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"

namespace calvane {

struct IServiceRencontre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6677FE23-85AD-4129-883F-41752E39E74A}");
  virtual void Verrouiller(const std::vector<uint32_t>& ARencontres) = 0;
  virtual void Deverrouiller(const std::vector<uint32_t>& ARencontres) = 0;
  // ARefusees is emptied first.
  virtual void ModifierDurees(const std::vector<uint32_t>& ARencontres, uint32_t ADuree,
                              std::vector<uint32_t>& ARefusees) = 0;
  virtual bool Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,
                      uint32_t ADuree, const TypeOptionsPoseRencontre& AOptions) = 0;
  virtual bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                          bool AForcerVerrous) = 0;
  // Placer at no start (1440) in the state still to be placed.
  virtual bool Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre& AOptions) = 0;

 protected:
  ~IServiceRencontre() = default;
};

}  // namespace calvane
