#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXiMrv;

// One observation to the parents, as the correspondence book shows it.
struct TypeAffObservation {
  int32_t ChampTri = 0;
  std::string TriNomRedacteur;
  std::string Commentaire;
  TDateTime Date = 0;
  std::string Redacteur;
  // 0 while the parents have not seen it.
  TDateTime DTVisuWeb = 0;
  uint32_t NumeroObservationIndElv = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool PublieeWeb = false;
};

// A pupil's observations to the parents over the school year, by date, then author and text,
// then the day the parents saw them. Built for one request; main thread only.
class TAffichageListeObservation {
 public:
  explicit TAffichageListeObservation(TBaseXiMrv& ABase) : FBase(ABase) {}

  void Remplir(uint32_t AEleve);
  size_t Nombre() const { return FLignes.size(); }
  // The row at that rank of the display order, from 1; an empty row past the end.
  const TypeAffObservation& Ligne(size_t ARang) const;

 private:
  TBaseXiMrv& FBase;
  std::vector<TypeAffObservation> FLignes;
};

}  // namespace calvane
