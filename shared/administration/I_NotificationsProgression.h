#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/Guid.h"

namespace calvane {

enum TQSPatienceOption : uint8_t {
  QSPOAvecInterruption,
  QSPOInfinie,
  QSPODecroissant,
  QSPOInfoSecondaire,
  QSPOPourcentageProgression,
  QSPOChiffreProgression,
  QSPOAfficherRestant,
  QSPOForcerProcessMessage,
};
BOOST_DESCRIBE_ENUM(TQSPatienceOption, QSPOAvecInterruption, QSPOInfinie, QSPODecroissant,
                    QSPOInfoSecondaire, QSPOPourcentageProgression, QSPOChiffreProgression,
                    QSPOAfficherRestant, QSPOForcerProcessMessage)
using TQSPatienceOptions =
    TEnsemble<TQSPatienceOption, QSPOAvecInterruption, QSPOForcerProcessMessage>;

// The progress of a long operation of the server, each wait window addressed by its
// identifier; forwarded to the administration programs.
#define CALVANE_METHODES_INotificationsProgression(M)                                 \
  M(void, Instancier, (const TGUID&, AIdentifiant), (const std::string&, ACaption),   \
    (TQSPatienceOptions, AOptions))                                                   \
  M(void, Liberer, (const TGUID&, AIdentifiant))                                      \
  M(void, Afficher, (const TGUID&, AIdentifiant))                                     \
  M(void, Masquer, (const TGUID&, AIdentifiant))                                      \
  M(void, SetChangeTitre, (const TGUID&, AIdentifiant), (const std::string&, ATexte)) \
  M(void, SetTexteInfo, (const TGUID&, AIdentifiant), (const std::string&, ATexte))   \
  M(void, SetValeur, (const TGUID&, AIdentifiant), (uint32_t, AValeur))               \
  M(void, SetValeurMin, (const TGUID&, AIdentifiant), (uint32_t, AValeurMin))         \
  M(void, SetValeurMax, (const TGUID&, AIdentifiant), (uint32_t, AValeurMax))         \
  M(void, Progresser, (const TGUID&, AIdentifiant), (uint32_t, AVariation))           \
  M(void, SetOptions, (const TGUID&, AIdentifiant), (TQSPatienceOptions, AOptions))
CALVANE_INTERFACE_INVOCABLE(INotificationsProgression, ::calvane::IInterface,
                            "{9E2B6C14-58A3-4D7F-B1C0-6A4E8D2F9B35}",
                            CALVANE_METHODES_INotificationsProgression);

void EnregistrerNotificationsProgression();

}  // namespace calvane
