#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "sessions/dialogue/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TUtilitaireDivers;

// Flags of a grading-period list.
enum : uint16_t {
  KFlagPeriodesSansUtilisateur = 0x001,
  KFlagPeriodesAnneeToujours = 0x004,
  KFlagPeriodesAnneePubliee = 0x008,
  KFlagPeriodesTrimestres = 0x010,
  KFlagPeriodesSemestres = 0x020,
  KFlagPeriodesAnnuelle = 0x040,
  KFlagPeriodesParDefaut = 0x080,
  KFlagPeriodesDatesPublication = 0x100,
};

// Ranges of the date pickers.
enum : uint8_t {
  KPlageAujourdhui = 0x01,
  KPlageSemainePrecedente = 0x02,
  KPlageSemaineEnCours = 0x04,
  KPlageMoisEnCours = 0x08,
  KPlageAnneeComplete = 0x10,
  KPlageTrimestres = 0x20,
  KPlageSemestres = 0x40,
  KPlageMois = 0x80,
};

// The grading periods and date ranges that the grade pages and the date pickers offer. One per
// school base; main thread.
class TUtilitaireHttpListePeriodesNotation : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpListePeriodesNotation, TConteneurHttp)

 public:
  TUtilitaireHttpListePeriodesNotation(
      TBaseXiMrv& ABaseXi, TUtilitaireDivers& ADivers, TXmlDonnee& AXmlDonnee,
      const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TConteneurHttp(ABaseXi, AXmlDonnee), FDivers(ADivers), FHorloge(AHorloge) {}

  // The label of the whole-year entry for the kind bits of the flags; empty when it has none.
  static std::string LibelleAnnee(uint16_t AFlags);

  // The predefined period that lists open on: the trimester or semester that now falls in (by
  // the end dates of the year's grading periods), else the year.
  TypePeriodeNotationOfficielle GenrePeriodeParDefaut(bool ATrimestre, bool ASemestre) const;

  // The array "ListePeriodes" of the fixed date ranges chosen by the flags; months without a
  // working day are left out unless AAvecMoisVides.
  void AjouterListePeriodesDates(boost::json::object& AParent, uint8_t AFlags,
                                 bool AAvecMoisVides) const;

  // LibelleLong, followed by a blank and Libelle for the optional-subject meta-subject when
  // AAvecLibelleOption; false when the meta-subject does not exist.
  bool LibelleMetaMatiere(uint32_t AMetaMatiere, bool AAvecLibelleOption,
                          std::string& ALibelle) const;

 private:
  TUtilitaireDivers& FDivers;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
