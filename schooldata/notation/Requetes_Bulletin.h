#pragma once

// Report-card templates of classes and periods: the template of a pupil, of
// the pupils of a group, the classes and pupils of a template. Main thread
// only.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"

namespace calvane {

enum TypeGenreOrientation : uint8_t;
class TRequetesEleve;
class TXiBulletin;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
struct TypePeriodeNotationCalcul;

class TRequetesBulletin : public TRequetesXi {
  CALVANE_CLASSE(TRequetesBulletin, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesBulletin(TXiBulletin& ABulletins, TRequetesEleve& AEleves,
                    TXiRelationPeriodeNotationClasse& ARelations, TXiPeriodeNotation& APeriodes)
      : FBulletins(ABulletins), FEleves(AEleves), FRelations(ARelations), FPeriodes(APeriodes) {}

  // The template shows that orientation and the period holds it.
  bool OrientationVisible(uint32_t ABulletin, uint32_t APeriode, TypeGenreOrientation AGenre);
  // The template of the pupil's class of the year for the period, 0 when none.
  uint32_t BulletinDeLEleve(uint32_t AEleve, uint32_t APeriode);
  // The templates of the classes of the group's pupils over the context's
  // dates for its period; pupils without class are skipped.
  void BulletinsDesElevesDuGroupe(uint32_t AGroupe, const TypePeriodeNotationCalcul& AContexte,
                                  TypeEnsembleCardinal& AListe);
  // The classes whose template for the period is ABulletin.
  void ClassesDuBulletin(uint32_t APeriode, uint32_t ABulletin, TypeEnsembleCardinal& AListe);
  // The pupils of those classes between the period's first and last days.
  void ElevesDuBulletin(uint32_t ABulletin, uint32_t APeriode, TypeEnsembleCardinal& AListe);

 private:
  TXiBulletin& FBulletins;
  TRequetesEleve& FEleves;
  TXiRelationPeriodeNotationClasse& FRelations;
  TXiPeriodeNotation& FPeriodes;
};

}  // namespace calvane
