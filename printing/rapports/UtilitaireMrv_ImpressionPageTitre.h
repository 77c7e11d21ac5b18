#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/temps/TypeDomaine.h"
#include "printing/rapports/UtilitaireMrv_ImpressionBalise.h"

namespace calvane {

class TProprietes;

// The title of a printed timetable page: the user's text with its tags, the tags offered, and
// the switches of the date ruler. The texts that come from the base (a resource's names, the
// dates, periods and fortnights of the calendar) are given by the print options that own it,
// through the virtual operations below; this class holds the rules that put them together.
class TOptionsTitreMrv {
 public:
  TOptionsTitreMrv() = default;
  virtual ~TOptionsTitreMrv() = default;

  void LireProps(const TProprietes& AProps);
  void EcrireProps(TProprietes& AProps) const;
  void GetEtatReglette(bool& AAvecReglette, bool& AAvecRegletteActif) const;
  // Which of the name, date, day, period, fortnight and week tags the title holds.
  void Analyse();

  // ATitre := the title with every tag it holds replaced for the resource and the printed
  // weeks; ALongueurLibelles 0 long, 1 medium, 2 short labels.
  virtual void RemplacerBalises(uint32_t ANumeroRessource, uint8_t AGenreRessource,
                                const TypeDomaine& ADomaine, int32_t ANumeroPeriode,
                                int32_t APremierJour, int32_t ADernierJour,
                                int32_t ALongueurLibelles, std::string& ATitre);
  // The resource's text for the tag at APosition; empty here, where no base is at hand.
  virtual std::string RemplacerBaliseRessource(int32_t APosition, uint32_t ANumeroRessource,
                                               uint8_t AGenreRessource);
  virtual bool DisciplineToujoursRenseignee() const { return true; }
  virtual bool NomsPartiesIndentes() const { return false; }
  // Weeks 1 to 4 and 6: "1..4,6".
  virtual std::string TexteSemaines(const TypeDomaine& ADomaine) const;

  // The date format of the title's date tags for a label length.
  static std::string FormatDateTitre(int32_t ALongueurLibelles);
  // "Jean-Pierre Marc" gives "J.-P.".
  static std::string InitialesPrenom(std::string_view APrenom);

  std::string FTexteTitre;
  TImpBaliseListe FBalisesTitre;
  bool FAvecReglette = false;
  bool FAvecDateSurReglette = true;
  bool FAvecSemaineSurReglette = false;
  bool FAvecRegletteActif = true;
  bool FAvecDateDansTitre = false;
  bool FAvecSemaineDansTitre = false;
  bool FAvecPeriodeDansTitre = false;
  bool FAvecQuinzaineDansTitre = false;
  bool FAvecJourDansTitre = false;
  bool FAvecNomDansTitre = false;
  bool FAvecSemaineActif = true;
  bool FAvecQuinzaineActif = true;
  bool FAvecJourActif = true;
  // Set by the owner: only the timetable product with two calendar periods or more offers it.
  bool FAvecPeriodeActif = false;
  // Kept for the caller.
  uint8_t FGenreRessource = 0;
  uint8_t FRessourceConseil = 0;
  uint8_t FAffichageCourant = 0;
  TypeGenreBalise FGenrePrincipalBalise = GenreProfesseurImp;
  bool FAvecTexteTitreInitialise = false;

 protected:
  // The calendar's texts, empty here: the week set's dates in AFormat between the first and
  // last useful days, a period's label ("Année Complète" for the whole year), and the label of
  // the fortnight the weeks make.
  virtual std::string TexteDatesDomaine(const TypeDomaine& ADomaine, int32_t APremierJour,
                                        int32_t ADernierJour, std::string_view AFormat) const;
  virtual std::string TextePeriode(int32_t ANumeroPeriode) const;
  virtual std::string TexteQuinzaine(const TypeDomaine& ADomaine, int32_t ANumeroPeriode) const;

 private:
  std::string RemplacementDomaine(TypeImpBalise AType, const TypeDomaine& ADomaine,
                                  int32_t ANumeroPeriode, int32_t APremierJour,
                                  int32_t ADernierJour, int32_t ALongueurLibelles) const;
};

}  // namespace calvane
