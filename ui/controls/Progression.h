#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/Interface.h"

namespace calvane {

enum class TQSPatienceOption : uint8_t {
  QSPOAvecInterruption,
  QSPOInfinie,
  QSPODecroissant,
  QSPOInfoSecondaire,
  QSPOPourcentageProgression,
  QSPOChiffreProgression,
  QSPOAfficherRestant,
  QSPOForcerProcessMessage
};
BOOST_DESCRIBE_ENUM(TQSPatienceOption, QSPOAvecInterruption, QSPOInfinie, QSPODecroissant,
                    QSPOInfoSecondaire, QSPOPourcentageProgression, QSPOChiffreProgression,
                    QSPOAfficherRestant, QSPOForcerProcessMessage)
using TQSPatienceOptions = TEnsemble<TQSPatienceOption>;

// A wait window as the code that shows it sees it: its progress and whether the user asked to
// stop. The window is freed on the last release.
struct IProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  virtual bool GetInterrompu() = 0;
  virtual void SetChangeTitre(const std::string& ATexte) = 0;
  virtual void SetTexteInfo(const std::string& ATexte) = 0;
  virtual uint32_t GetValeur() = 0;
  virtual void SetValeur(uint32_t AValeur) = 0;
  virtual uint32_t GetValeurMin() = 0;
  virtual void SetValeurMin(uint32_t AValeurMin) = 0;
  virtual uint32_t GetValeurMax() = 0;
  virtual void SetValeurMax(uint32_t AValeurMax) = 0;
  virtual void Progresser(uint32_t AVariation) = 0;
  virtual void SetOptions(TQSPatienceOptions AOptions) = 0;
  virtual TQSPatienceOptions GetOptions() = 0;
  virtual bool GetVisible() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

// Whether the window that disables the others can be interrupted.
struct IRequeteFenetreDesactivable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8C0F68B9-CDDA-4BA3-A017-61BD96EA5913}");
  virtual bool AvecInterruption() = 0;
};

}  // namespace calvane
