#pragma once

// The school's grid printables: a page header line and the availability drawing, and the
// timetable printable with its grid titles and one document per resource.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "printing/grille/ImprimableGrille.h"

namespace calvane {

class TBaseXiMrv;
class TOptionsImprimableEmploiMrv;

class TImprimableGrilleMrv : public TImprimableGrille {
 public:
  TImprimableGrilleMrv(TRapport& ARapport, TBaseXiMrv& ABase,
                       std::unique_ptr<TSourcesGrilles> ASourceGrilles);

  // One line, the header, unless it is blank.
  std::vector<std::string> GetLignesEntete() override;
  void DessinerDisponibilites(bool AHorairesEnLignes, bool AAvantQuadrillage,
                              TCoordsUtilesGrille& ACoordsUtiles, TMatriceDisponibilites* AMatrice,
                              TBlocImpression& ABloc) override;
  virtual bool EstParQuinzaine() { return false; }
  virtual bool AfficherPrioritesProfesseur(uint32_t /*ANumeroProfesseur*/) { return true; }
  virtual bool AfficherIndisponibilitesProfesseur(uint32_t /*ANumeroProfesseur*/) { return true; }

  std::string FEntete;

 protected:
  TBaseXiMrv& FBaseXi;

 private:
  // The marks spaced along the zone, grey, no larger than "X" fits.
  void DessinerMarquesDisponibilite(TCanvas& ACanvas, const TRect& AZone, std::string_view AMarque,
                                    bool AHorairesEnLignes);
};

// The hatching step: the largest of eight to one equal splits of the cell's longer side that
// is at least AMinimum pixels, the whole side when none is.
int32_t PasHachureDisponibilites(int32_t AHauteur, int32_t ALargeur, int32_t AMinimum);

class TImprimableEmploiMrv : public TImprimableGrilleMrv {
 public:
  // Takes the options and the source and registers itself in the report, which owns it.
  TImprimableEmploiMrv(TRapport& ARapport, TBaseXiMrv& ABase,
                       std::unique_ptr<TOptionsImprimableEmploiMrv> AOptions,
                       std::unique_ptr<TSourcesGrilles> ASourceGrilles);

  // A document per resource, named after it.
  void NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) override;
  void ImprimerTitreGrille(TBlocImpression& ABloc) override;
  // The tranche labels take the hour font's sizes.
  void PropagerPoliceImprimable() override;
  bool EstParQuinzaine() override;

  // EInvalidCast for options of another class.
  TOptionsImprimableEmploiMrv& OptionsEmploi() const;

 private:
  // The source's subtitle, under its margin, in the comment font, shortened while too wide.
  void ImprimerSousTitre(TBlocImpression& ABloc);
};

}  // namespace calvane
