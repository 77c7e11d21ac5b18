#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "printing/grille/OptionsImprimableGrille.h"

namespace calvane {

enum TypeSegmentCoordsUtiles : uint8_t {
  tscuPremier,
  tscuDernier,
  tscuIntermediaire,
  tscuOptionnel
};
// One bit per TypeSegmentCoordsUtiles.
using TypeSegmentsCoordsUtiles = uint8_t;

struct TypeSegmentHoraire {
  int32_t HoraireDebut = 0;
  int32_t HoraireFin = 0;
  std::string TexteHoraireDebut;
  std::string TexteHoraireFin;
  TypeSegmentsCoordsUtiles TypeSegments = 0;
};

// The hour segments from which an hour legend is drawn.
class TypeSegmentsHoraires {
 public:
  void Vider() { FListe.clear(); }
  int32_t AjouterSegment(int32_t AHoraireDebut, int32_t AHoraireFin, std::string ATexteHoraireDebut,
                         std::string ATexteHoraireFin, TypeSegmentsCoordsUtiles ATypeSegments);
  bool DeuxHorairesDansSegment(int32_t AIndex) const;
  void Copier(const TypeSegmentsHoraires& ASegmentsHoraires) { FListe = ASegmentsHoraires.FListe; }
  int32_t Count() const { return static_cast<int32_t>(FListe.size()); }
  const TypeSegmentHoraire& Segment(int32_t AIndex) const { return FListe.at(AIndex); }
  TypeSegmentHoraire& Segment(int32_t AIndex) { return FListe.at(AIndex); }

 private:
  std::vector<TypeSegmentHoraire> FListe;
};

// Which tranches and hour rows a grid shows, in which order, where its courses start and end,
// and its hour segments. The candidate tranches and every label come from the school side.
class TCoordsUtilesGrille {
 public:
  // APlacesParJour 0: the grid is not divided into days.
  explicit TCoordsUtilesGrille(int32_t APlacesParJour);
  virtual ~TCoordsUtilesGrille() = default;

  virtual std::vector<int32_t> GetTranchesPossibles(const TOptionsImprimableGrille& AOptions) = 0;
  virtual void ConfigurerUtiles(const TOptionsImprimableGrille& AOptions);
  // A week place or a place within the day; implementations reduce it. Without AForcer an
  // implementation may answer empty for labels it does not print.
  virtual std::string GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool AForcer) = 0;
  virtual std::string TexteJour(uint32_t AJour, bool ANomLong) = 0;
  virtual std::string TexteSequence(uint32_t /*APlace*/) { return {}; }
  virtual std::string TexteJourEtDate(uint32_t /*AJour*/, int32_t /*ASemaine*/) { return {}; }

  void Reinitialiser();
  void AjouterPlaces(uint32_t APlace, uint32_t ADuree);
  void AjouterTrancheRemplie(TypeTrancheImp ATranche);
  int32_t PlaceDansJour(int32_t AHoraire) const;
  int32_t Jour(TypeTrancheImp ATranche, int32_t AHoraire) const;
  int32_t NbHoraires() const { return FPlacesUtiles.Count(); }
  int32_t NbTranchesUtiles() const { return FTranchesUtiles.Count(); }
  // -1 when not shown.
  int32_t HorairePlace(uint32_t APlace) const;
  int32_t IndiceTranche(TypeTrancheImp ATranche) const;
  uint32_t PlaceHoraire(int32_t AHoraire) const { return FPlacesUtiles.GetVal(AHoraire); }
  TypeTrancheImp TrancheUtile(int32_t AIndice) const { return FTranchesUtilesBis.at(AIndice); }
  uint32_t PlaceHoraireDebut() const;
  uint32_t PlaceHoraireFin() const;
  bool DiscontinuiteHeures(uint32_t APlace);
  bool BesoinLignePourJours() const { return FPlacesParJour != 0; }
  void AjouterSegmentsHoraires(TypeSegmentsHoraires& ASegmentsHoraires);

  int32_t PlacesParJour() const { return FPlacesParJour; }
  const TypeEnsembleCardinal& CoupuresDebut() const { return FCoupuresDebut; }
  const TypeEnsembleCardinal& CoupuresFin() const { return FCoupuresFin; }
  const TypeEnsembleCardinal& TranchesRemplies() const { return FTranchesRemplies; }

  bool FAfficheTousHoraires = false;
  int32_t FPlaceDemiPensionDebut = -1;
  int32_t FPlaceDemiPensionFin = -1;

 protected:
  int32_t FPlacesParJour;
  // Tranches are days, weeks or resources: never negative.
  TypeEnsembleCardinal FTranchesRemplies;
  TypeEnsembleCardinal FPlacesRemplies;
  TypeEnsembleCardinal FCoupuresDebut;
  TypeEnsembleCardinal FCoupuresFin;
  TypeEnsembleCardinal FTranchesUtiles;
  TypeEnsembleCardinal FPlacesUtiles;
  TypeArrayTranchesImp FTranchesUtilesBis;
  int32_t FHoraireParcours = 0;

 private:
  bool EstLimiteDemiPension(uint32_t APlaceDansJourPlusUn) const;
};

}  // namespace calvane
