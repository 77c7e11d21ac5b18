#pragma once

#include <cstdint>
#include <vector>

#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TBaseXi;
class TBaseXiMrv;
class TListeUtilitaires;
class TXiService;
class TXmlDonnee;

// Base of the grade requests: each sets the grading context that the average procedures read
// before it computes, since the context is shared by every request of the process. Main thread
// only.
class TUtilitaireHttpGlobalesCalvane : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TUtilitaireHttpGlobalesCalvane, TRequeteHttpConsultation)

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  TUtilitaireHttpGlobalesCalvane(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(&AUtilitaires) {}

  // The teacher, the period and its mode, the period's selection on the year's grading dates,
  // the notation genre of the group, else of the class, else of the period (kept when none is
  // given), and the per-genre period choices reset with the genre's choice taken from the period.
  static void PreparerContexteNotation(TBaseXi& ABase, uint32_t AProfesseur, uint32_t APeriode,
                                       uint32_t AGroupe, uint32_t AClasse, TypeChoixNotation AMode);

  // The limit of the grades a space sees: today (without time) in the families', pupils' and
  // companies' spaces, desktop or mobile; none (0) elsewhere.
  static TDateTime DateLimitePublication(TypeGenreEspace AEspace, TDateTime AMaintenant);

  // The class services a service is given in: itself when it has a class, else (a group's
  // whole service, or a class share standing for it) the class shares of the whole service.
  // APrincipal receives the whole service (the service itself when it is not a share).
  static std::vector<uint32_t> ServicesDeClasse(TXiService& AServices, uint32_t AService,
                                                uint32_t* APrincipal = nullptr);

  // The period of the parameters' "Periode" (0 when missing or unknown), read by the periods'
  // row builder, and its kind "G" as the grading mode (all assessments, the year, a period of
  // the class's cycle or another one); AGenre receives the kind as read (-1 without one).
  static uint32_t LirePeriode(TBaseXiMrv& ABase, const TXmlDonnee& AXmlDonnee,
                              const TNoeudXml& AParametres, TypeChoixNotation& AMode,
                              int64_t* AGenre = nullptr);

 protected:
  // LirePeriode above, in the request's base.
  uint32_t LirePeriode(const TNoeudXml& AParametres, TypeChoixNotation& AMode,
                       int64_t* AGenre = nullptr) const;

  TBaseXiMrv& BaseXi() const;
  const TXmlDonnee& XmlDonnee() const;
  TListeUtilitaires& Utilitaires() const { return *FUtilitaires; }
  // Now, by the clock the base's helpers were given.
  TDateTime Maintenant() const;

 private:
  TListeUtilitaires* FUtilitaires = nullptr;
};

}  // namespace calvane
