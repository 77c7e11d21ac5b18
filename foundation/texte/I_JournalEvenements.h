#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

// The application's event journals, as components write into them. Published in the
// interface registry by the application; absent until then.
struct IJournauxEvenements : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E4C8AF51-2EA5-41A9-98AB-61655F949313}");
  // One event: its category key ("Base", "Interne"...), its priority ("Anomalie" for an
  // error), its level (written when the category is active at that level), the detail and
  // the title.
  virtual void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
                      const std::string& ADetail, const std::string& AInfos) = 0;
};

// The registered journals; null when none are (or off the main thread).
inline TRef<IJournauxEvenements> JournauxEvenements() {
  return TSingletonDictionnaireExtensions::Extension<IJournauxEvenements>();
}

}  // namespace calvane
