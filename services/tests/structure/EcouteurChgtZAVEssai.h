#pragma once

// A timetable-change listener for tests: it records the kinds it is told, refuses the calls
// whose rank (from 1) is listed, and stays registered while the guard lives.

#include <cstdint>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "services/structure/NotificationChgtZAV.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane::essai {

class TEcouteurChgtZAVEssai : public TObjetInterfacable, public virtual INotificationChgtZAV {
  CALVANE_INTERFACES(TObjetInterfacable, INotificationChgtZAV)

 public:
  void Notifier(int32_t AGenre) override {
    Genres.push_back(AGenre);
    const auto rang = static_cast<int32_t>(Genres.size());
    for (const int32_t refuse : Refuses)
      if (refuse == rang) throw EArgumentInvalide("Changement refusé");
  }
  std::vector<int32_t> Genres;
  std::vector<int32_t> Refuses;
};

// Registers the listener for the guard's life.
class TEcouteurChgtZAVInscrit {
 public:
  TEcouteurChgtZAVInscrit() : FEcouteur(Creer<TEcouteurChgtZAVEssai>()) {
    TSingletonDictionnaireExtensions::Ajouter<INotificationChgtZAV>(
        TRef<INotificationChgtZAV>(FEcouteur));
  }
  ~TEcouteurChgtZAVInscrit() {
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgtZAV::IID);
  }
  TEcouteurChgtZAVInscrit(const TEcouteurChgtZAVInscrit&) = delete;
  TEcouteurChgtZAVInscrit& operator=(const TEcouteurChgtZAVInscrit&) = delete;
  TEcouteurChgtZAVEssai& operator*() const { return *FEcouteur; }
  TEcouteurChgtZAVEssai* operator->() const { return FEcouteur.get(); }

 private:
  TRef<TEcouteurChgtZAVEssai> FEcouteur;
};

}  // namespace calvane::essai
