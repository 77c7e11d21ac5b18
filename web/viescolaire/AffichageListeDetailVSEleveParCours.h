#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/viescolaire/AffichageListeDetailVieScolaire.h"
#include "web/viescolaire/EvenementsDetailVieScolaire.h"

namespace calvane {

class TBaseXiMrv;

// One row of a pupil's detail by lesson: a subject (no parent) or an event met in one week by
// one lesson of that subject.
struct TypeAffLigneDetailVSEleveParCours {
  int32_t ValeurTri = 0;
  bool Visible = false;
  bool EstDeployee = false;
  uint32_t NumeroArticlePere = 0;
  TypeColonneDetail ColonneDetail = ccAbsence;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroCours = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  uint32_t PlacesManquees = 0;
  bool EstSouligne = false;
  bool AbsentAuDernierCoursDuProf = false;
  uint32_t Absence = 0;
  uint32_t Retard = 0;
  uint32_t Exclusion = 0;
  uint32_t PsgInfirmerie = 0;
  uint32_t Punition = 0;
  std::unique_ptr<TObservationDetailVieScolaire> Observation;
  uint32_t AbsenceRepas = 0;
  uint32_t AbsenceInternat = 0;
  uint32_t NumeroMatiere = 0;
  TypeMatiere Matiere;
  bool EstHorsCours = false;
  uint32_t NumeroArticle = 0;
};

// What a detail by lesson covers beyond its events: every subject or the lesson's only, its
// start place, its lesson and the teacher asking.
struct TDemandeDetailParCours {
  bool ToutesMatieres = true;
  bool Deployer = true;
  uint32_t PlaceDebut = 0;
  uint32_t Cours = 0;
  uint32_t Professeur = 0;
};

// A pupil's school-life detail of one kind spread over the lessons it met, one parent row per
// subject (events out of every lesson under the subject without label), read back in display
// order. Built for one request; main thread only.
class TAffichageListeDetailVSEleveParCours {
 public:
  explicit TAffichageListeDetailVSEleveParCours(
      TBaseXiMrv& ABase, const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : FBase(ABase), FHorloge(AHorloge) {}

  void Remplir(const TDemandeDetailVieScolaire& AEvenements,
               const TDemandeDetailParCours& ADemande);
  size_t Nombre() const { return FLignes.size(); }
  // The row of that display rank, from 1.
  const TypeAffLigneDetailVSEleveParCours& Ligne(size_t ARang) const {
    return FLignes.at(ARang - 1);
  }
  std::vector<const TypeAffLigneDetailVSEleveParCours*> Fils(
      const TypeAffLigneDetailVSEleveParCours& ALigne) const;
  size_t NombreFils(const TypeAffLigneDetailVSEleveParCours& ALigne) const {
    return Fils(ALigne).size();
  }
  // The subject of the lesson asked for; 0 without one.
  uint32_t MatiereDemandee() const { return FMatiereDemandee; }

 private:
  TBaseXiMrv& FBase;
  const THorlogeSessions& FHorloge;
  std::vector<TypeAffLigneDetailVSEleveParCours> FLignes;
  uint32_t FMatiereDemandee = 0;
};

}  // namespace calvane
