#pragma once

// Sessions of parent-teacher meetings: the day, the hours, the settings of the
// planner and the windows in which the web spaces take wishes and show the
// planning. Times of day are minutes from midnight.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"

namespace calvane {

class TBaseXi;
struct IParametresAnnee;

enum TypeGenreChoixMatiereRencontre : uint8_t {
  GCMR_LaPlusEnseignee,
  GCMR_Toutes,
  GCMR_PreferentielleProf,
  GCMR_NMatieresNRencontres
};
BOOST_DESCRIBE_ENUM(TypeGenreChoixMatiereRencontre, GCMR_LaPlusEnseignee, GCMR_Toutes,
                    GCMR_PreferentielleProf, GCMR_NMatieresNRencontres)

enum TypeGenreChoixClasseRencontre : uint8_t {
  GCCR_SelonContexte,
  GCCR_ALaDateRencontre,
  GCCR_Toutes
};
BOOST_DESCRIBE_ENUM(TypeGenreChoixClasseRencontre, GCCR_SelonContexte, GCCR_ALaDateRencontre,
                    GCCR_Toutes)

struct TypeSessionRencontre {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime Jour = 0;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  bool AvecCoursExceptionnels = false;
  bool AvecCoursGAEV = false;
  bool SansProfesseurAbsent = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  TypeGenreChoixClasseRencontre ChoixClasseRencontre = GCCR_SelonContexte;
  bool PublicationDesiderata = false;
  TDateTime DebutPublicationDesiderata = 0;
  TDateTime FinPublicationDesiderata = 0;
  bool PublicationPlanning = false;
  TDateTime DebutPublicationPlanning = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSessionRencontre, (),
                      (Ident, Libelle, Jour, DebutSession, Duree, NumeroPeriodeCalendrier,
                       DureeRencontreParDefaut, DureeInterRencontresProfesseurs,
                       DureeInterRencontresResponsables, DoublerDureeRencontreParDefaut,
                       AvecCoursExceptionnels, AvecCoursGAEV, SansProfesseurAbsent,
                       ChoixMatiereRencontre, ChoixClasseRencontre, PublicationDesiderata,
                       DebutPublicationDesiderata, FinPublicationDesiderata, PublicationPlanning,
                       DebutPublicationPlanning))

class TXiSessionRencontre : public TXiMrv<TypeSessionRencontre> {
  CALVANE_CLASSE(TXiSessionRencontre, TXiMrv<TypeSessionRencontre>)

 public:
  static std::unique_ptr<TXiSessionRencontre> CreerDansBase(TBaseXi& ABase);
  // Keeps the periods and the year (which may be absent) for its whole life.
  TXiSessionRencontre(TXiPeriodeCalendrier& APeriodes, const IParametresAnnee* AAnnee);

  void DeclarerReferencements() override;
  // Today within the school year, 17:00 for two hours, meetings of five
  // minutes, over the whole year.
  void InitialiserNouvelArticle(TypeSessionRencontre& AArticle) const override;

  // Now, for the day of a new session (the machine's clock by default).
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }
  const IParametresAnnee* ParametresAnnee() const { return FAnnee; }
  std::vector<uint32_t> SessionsDePeriodeCalendrier(uint32_t APeriode);
  std::string LibelleDeSession(uint32_t ASession) const;
  // Raises when the session is missing.
  TDateTime JourDeSession(uint32_t ASession) const;
  // True when the session is missing.
  bool SansProfesseurAbsentDeSession(uint32_t ASession) const;
  // The sessions whose day falls before the day of APremier or after the day
  // of ADernier, in increasing number (for a change of the year's dates).
  std::vector<uint32_t> SessionsHorsDates(TDateTime APremier, TDateTime ADernier) const;

 private:
  TXiPeriodeCalendrier& FPeriodes;
  const IParametresAnnee* FAnnee;
  TIndex* FIndexLibelle;
  TIndex* FIndexJour;
  TIndex* FIndexPeriode;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
