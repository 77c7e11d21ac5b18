#pragma once

// The class-council sessions: runs of school days with a day grid of their
// own, during which the councils of one grading period are planned.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXi;

class TParametresAnnee;
class TParametresGrille;
class TXiPeriodeNotation;

struct TypeSessionConseil {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  uint32_t PlaceRelativeAZav = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureeParJour = 0;
  uint32_t JoursDansSession = 0;
  uint32_t PlacesDansSession = 0;
  uint32_t DureeParDefaut = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NbMaxConseils = 0;
  bool ProfsObligatoiresSurAjoutConseil = false;
  uint32_t NbMaxConseilParProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSessionConseil, (),
                      (Ident, Libelle, DateDebut, DateFin, PlaceRelativeAZav, PlacesParSequence,
                       DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut,
                       NumeroPeriodeNotation, NbMaxConseils, ProfsObligatoiresSurAjoutConseil,
                       NbMaxConseilParProfesseur))

class TXiSessionConseil : public TXiMrv<TypeSessionConseil> {
  CALVANE_CLASSE(TXiSessionConseil, TXiMrv<TypeSessionConseil>)

 public:
  static std::unique_ptr<TXiSessionConseil> CreerDansBase(TBaseXi& ABase);
  TXiSessionConseil(const TParametresAnnee& AAnnee, const TParametresGrille& AGrille,
                    TXiPeriodeNotation& APeriodes);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeSessionConseil& AArticle) const override;

  std::vector<uint32_t> SessionsDePeriodeNotation(uint32_t ANumeroPeriode);
  // Raises EExceptionArticleInexistant for a missing session.
  TypeDateEffet DateEffetSession(uint32_t ANumeroSession) const;

  // The date a new session starts from; 0 takes the clock's.
  void SetAujourdhuiPourEssai(TDateTime ADate) { FAujourdhuiEssai = ADate; }

 private:
  const TParametresAnnee& FAnnee;
  const TParametresGrille& FGrille;
  TXiPeriodeNotation& FPeriodes;
  TIndex* FIndexLibelle;
  TIndex* FIndexPeriode;
  TIndex* FIndexFin;
  TDateTime FAujourdhuiEssai = 0;
};

}  // namespace calvane
