#pragma once

// Writes into every course the place, duration, period and week sets that a caller supplies,
// then repairs what they break: a course that no longer fits its day, its week or its father
// is put in failure when placed, else deleted; of two courses that now overlap the one seen
// first stays. Runs inside its caller's transaction and locks; main thread only.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

class TAnalyseurSuperposition;
class TBaseXiMrv;

enum TypeEltRapportReplacement : uint8_t { cAvecCoursSupprimes, cAvecCoursDeposes };
BOOST_DESCRIBE_ENUM(TypeEltRapportReplacement, cAvecCoursSupprimes, cAvecCoursDeposes)
using TypeRapportReplacement = TEnsemble<TypeEltRapportReplacement>;

// The new values of a course; false when the caller has none for it.
using TypeProcReplacementCours = std::function<bool(uint32_t ANumeroCours, TypeCours& ACours)>;

class TReplaceurCours {
 public:
  explicit TReplaceurCours(TBaseXiMrv& ABase);
  ~TReplaceurCours();
  TReplaceurCours(const TReplaceurCours&) = delete;
  TReplaceurCours& operator=(const TReplaceurCours&) = delete;

  TypeRapportReplacement ReplacerTousCours(const TypeProcReplacementCours& AQuellePlace);

 private:
  void AppliquerNouvellesPlaces(const TypeProcReplacementCours& AQuellePlace);
  void ResoudreSuperpositions();
  void VerifierCours(uint32_t ANumeroCours);
  void ResoudreGenants(uint32_t ANumeroCours);
  void SupprimerCours(const std::vector<uint32_t>& ACours);
  void MettreEnEchec(const std::vector<uint32_t>& ACours);

  TBaseXiMrv& FBase;
  TXiCours& FCours;
  TypeRapportReplacement FRapport;
  std::unique_ptr<TAnalyseurSuperposition> FAnalyseur;
};

}  // namespace calvane
