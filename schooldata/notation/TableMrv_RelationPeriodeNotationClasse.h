#pragma once

// Per class and grading period: the report-card template, the weight of the
// period, what is closed and what is published.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/annee/UtilitaireMrv_DateEffet.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiBulletin;
class TXiClasse;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationClasse {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroBulletin = 0;
  // In the grade encoding: units × 256 + hundredths.
  uint16_t Coefficient = 0;
  // A TypeArrondiNote.
  uint8_t Arrondi = 0;
  bool NoteCloturee = false;
  bool AppCloturee = false;
  bool AppConseilCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS = 0;
  TDateTime DatePublicationReleve = 0;
  TDateTime DatePublicationBulletin = 0;
  bool BulletinPublie = false;
  bool RelevePublie = false;
  TDateTime DateConseilSaisie = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPeriodeNotationClasse, (),
                      (Ident, NumeroClasse, NumeroPeriodeNotation, NumeroBulletin, Coefficient,
                       Arrondi, NoteCloturee, AppCloturee, AppConseilCloturee, B2ICloture,
                       DateClotureVS, DatePublicationReleve, DatePublicationBulletin,
                       BulletinPublie, RelevePublie, DateConseilSaisie))

class TXiRelationPeriodeNotationClasse : public TXiMrv<TypeRelationPeriodeNotationClasse> {
  CALVANE_CLASSE(TXiRelationPeriodeNotationClasse, TXiMrv<TypeRelationPeriodeNotationClasse>)

 public:
  static std::unique_ptr<TXiRelationPeriodeNotationClasse> CreerDansBase(TBaseXi& ABase);
  TXiRelationPeriodeNotationClasse(TXiClasse& AClasses, TXiPeriodeNotation& APeriodes,
                                   TXiBulletin& ABulletins,
                                   TFonctionAujourdhui AAujourdhui = AujourdhuiLocal);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeRelationPeriodeNotationClasse& AArticle) const override;

  // 0 when none.
  uint32_t ChercherParClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  std::vector<uint32_t> ListerRelationsDeLaClasse(uint32_t ANumeroClasse);
  std::vector<uint32_t> ListerRelationsDeLaPeriode(uint32_t ANumeroPeriode);
  std::vector<uint32_t> ListerRelationsDuBulletin(uint32_t ANumeroBulletin);

  // False when the pair has no row.
  bool EstNoteCloturee(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  bool EstAppreciationCloturee(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  bool EstAppreciationConseilCloturee(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);

  // 0 without a row, and for a predefined period of another grading kind
  // than the class's.
  uint32_t GetBulletin(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  // The trend tolerance of the class's template (the standard one when
  // none), in the grade encoding; 0 for a missing class.
  TypeNote ToleranceEvolution(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  TDateTime GetDateConseilSaisie(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  bool EstRelevePublie(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
  // The periods of the class where neither grades nor appraisals are
  // closed, by increasing number.
  std::vector<uint32_t> ListerPeriodesOuvertes(uint32_t ANumeroClasse);

  void SetAujourdhui(TFonctionAujourdhui AAujourdhui) { FAujourdhui = std::move(AAujourdhui); }

 private:
  const TypeRelationPeriodeNotationClasse* RelationDe(uint32_t ANumeroClasse,
                                                      uint32_t ANumeroPeriode);

  TXiClasse& FClasses;
  TXiPeriodeNotation& FPeriodes;
  TXiBulletin& FBulletins;
  TFonctionAujourdhui FAujourdhui;
  TIndex* FIndexClassePeriode;
  TIndex* FIndexPeriodeClasse;
  TIndex* FIndexPeriodeBulletin;
  TIndex* FIndexBulletinPeriode;
};

}  // namespace calvane
