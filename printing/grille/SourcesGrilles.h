#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"

namespace calvane {

enum TypeLongueurLibelle : uint8_t { tiLibelleLong, tiLibelleCourt, tiLibelleAbrege };

// The availabilities drawn under the courses, one object per shown tranche and hour row, made
// by the school side.
class TMatriceDisponibilites {
 public:
  struct TDispos {
    virtual ~TDispos() = default;
  };

  virtual ~TMatriceDisponibilites() = default;
  // Fills every cell; subclasses call it from their constructor, once CreerDispos can run.
  void Remplir(int32_t ANbTranche, int32_t ANbHoraire);
  // Creates the cell first when it is empty.
  TDispos* GetDispos(int32_t ANumTranche, int32_t ANumHoraire);
  int32_t NombreTranche() const { return FNombreTranche; }
  int32_t NombreHoraire() const { return FNombreHoraire; }

 protected:
  virtual std::unique_ptr<TDispos> CreerDispos() = 0;

 private:
  int32_t FNombreHoraire = 0;
  int32_t FNombreTranche = 0;
  std::vector<std::vector<std::unique_ptr<TDispos>>> FMatrice;
};

// The grids a printable prints, one after the other.
class TSourcesGrilles {
 public:
  virtual ~TSourcesGrilles() = default;

  // Builds the list of grids; answers the progress total.
  virtual int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) = 0;
  virtual void Vider() = 0;
  virtual std::unique_ptr<TCoursDansGrille> CreerCoursDansGrilleCourante(
      const TOptionsImprimableGrille& AOptions) = 0;
  virtual int32_t NumeroCourant() = 0;
  virtual bool EstEpuise() = 0;
  virtual void Avancer() = 0;
  virtual void AllerAuNumero(int32_t ANumero) = 0;
  virtual bool CourantDemandeSautPageAnticipe() = 0;
  // Null when the grid has none.
  virtual std::unique_ptr<TMatriceDisponibilites> GetMatriceDisponibilites(
      const TOptionsImprimableGrille& AOptions, TCoordsUtilesGrille& ACoordsUtiles) = 0;
  virtual std::string TexteJourFerie(TypeTrancheImp ATranche, uint32_t AJourDansGrille,
                                     const TOptionsImprimableGrille& AOptionsGrille) = 0;
  virtual std::string TexteTranche(TypeTrancheImp ATranche, bool ANomLong,
                                   const TOptionsImprimableGrille& AOptions) = 0;
  // ATest on measuring passes.
  virtual std::vector<std::string> TextesTranche(TypeTrancheImp ATranche, bool ANomLong,
                                                 const TOptionsImprimableGrille& AOptions,
                                                 bool ATest);
  virtual TFontStyles StyleTexteTranche(TypeTrancheImp ATranche,
                                        const TOptionsImprimableGrille& AOptions);
  virtual std::string StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions,
                                             TypeLongueurLibelle ALongueur,
                                             bool AAvecLimiteDomaineDiscontinu) = 0;
  virtual bool AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) = 0;

  bool GrilleCouranteEstVide(const TOptionsImprimableGrille& AOptions);
};

}  // namespace calvane
