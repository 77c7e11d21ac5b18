#pragma once

// One integer per place and week, with the engine's saturating arithmetic:
// MaxInt (2147483647) means infinitely bad and absorbs increments,
// -2147483647 is a sticky mark that no increment changes, -2147483646 is the
// lower saturation. Weeks are 1..52; a week outside reads 0 and is never
// written. The weeks written since the last start are known, so that a start
// or an emptying rewrites only those and the ones asked for: a course's trial
// is mostly one week out of 52, at every place. Main thread.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

inline constexpr int32_t kValeurInfinie = 2147483647;
inline constexpr int32_t kValeurMarquee = -2147483647;
inline constexpr int32_t kValeurMinimale = -2147483646;

using TypeValeurIntParSemaine = std::array<int32_t, 52>;

class TValeursHebdoParPlace {
 public:
  explicit TValeursHebdoParPlace(uint32_t ANbPlaces);
  virtual ~TValeursHebdoParPlace() = default;
  TValeursHebdoParPlace(const TValeursHebdoParPlace&) = default;
  TValeursHebdoParPlace& operator=(const TValeursHebdoParPlace&) = default;

  uint32_t NombrePlaces() const { return static_cast<uint32_t>(FValeurs.size()); }
  int32_t GetValeur(int32_t ASemaine, uint32_t APlace) const;
  virtual void SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AVal);
  virtual void SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal);
  // AValeur on the weeks of the set, 0 on the others, at every place.
  virtual void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine);
  void Vider();

  // Saturating: nothing for 0 or on the sticky mark.
  void IncrementerValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur);
  void IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur);
  // The smallest integer for an empty set; MaxInt as soon as one week holds it.
  int32_t GetValeurMaxSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // The saturating sum over the weeks divided by their count (0 for none).
  int32_t GetValeurMoyenneSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;

  // The new value of v + AValeur under the engine's saturation.
  static int32_t IncrementSature(int32_t AValeur, int32_t AIncrement);

 protected:
  static bool SemaineValide(int32_t ASemaine) { return ASemaine >= 1 && ASemaine <= 52; }
  // A writer of FValeurs that goes around the members above tells of its weeks here.
  void NoterSemainesEcrites(uint64_t AMot) { FSemainesEcrites |= AMot; }
  uint64_t SemainesEcrites() const { return FSemainesEcrites; }
  std::vector<TypeValeurIntParSemaine> FValeurs;

 private:
  // Each place holds 0 on every week outside (bit s for week s).
  uint64_t FSemainesEcrites = 0;
  // AValeur on the weeks of ADomaine, 0 on the other weeks of AReecrites, at every place.
  void Reecrire(uint64_t AReecrites, int32_t AValeur, const TypeDomaine& ADomaine);
};

}  // namespace calvane
