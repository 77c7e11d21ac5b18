#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sessions/horloge/HorlogeSessions.h"
#include "web/viescolaire/EvenementsDetailVieScolaire.h"

namespace calvane {

class TBaseXiMrv;

// The observation row an event row of a detail table shows; owned by its row.
struct TObservationDetailVieScolaire {
  uint32_t Observation = 0;
};

// One row of the pupils' detail table: a pupil (no parent) or one of his events.
struct TypeAffLigneEleveDetailVieScolaire {
  uint32_t NumeroArticlePere = 0;
  int32_t ValeurTri = 0;
  TypeColonneDetail ColonneDetail = ccAbsence;
  bool EstVisible = false;
  bool EstDeployee = false;
  uint32_t NumeroEleve = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  std::string NomPrenomEleve;
  float NombreAbsEnDJ = 0;
  std::string StrNbAbsencesDemiJBulletin;
  uint32_t Absence = 0;
  uint32_t Retard = 0;
  uint32_t Exclusion = 0;
  uint32_t PsgInfirmerie = 0;
  uint32_t AbsenceRepas = 0;
  uint32_t AbsenceInternat = 0;
  uint32_t Punition = 0;
  uint32_t Sanction = 0;
  std::unique_ptr<TObservationDetailVieScolaire> Observation;
  // The row's own article, which its events name as their parent.
  uint32_t NumeroArticle = 0;
};

// Puts the row of the event's kind in its field.
template <class Ligne>
void AffecterEvenementDetail(Ligne& ALigne, const TEvenementDetailVieScolaire& AEvenement) {
  switch (AEvenement.Colonne) {
    case ccAbsence:
      ALigne.Absence = AEvenement.Numero;
      break;
    case ccRetard:
      ALigne.Retard = AEvenement.Numero;
      break;
    case ccInfirmerie:
      ALigne.PsgInfirmerie = AEvenement.Numero;
      break;
    case ccPunition:
      ALigne.Punition = AEvenement.Numero;
      break;
    case ccExclusion:
      ALigne.Exclusion = AEvenement.Numero;
      break;
    case ccObservation:
      ALigne.Observation = std::make_unique<TObservationDetailVieScolaire>(
          TObservationDetailVieScolaire{AEvenement.Numero});
      break;
    default:
      break;
  }
}

// The school-life detail of one kind for a list of pupils, one parent row per pupil who has
// events, read back in display order. Built for one request; main thread only.
class TAffichageListeDetailVieScolaire {
 public:
  explicit TAffichageListeDetailVieScolaire(
      TBaseXiMrv& ABase, const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : FBase(ABase), FHorloge(AHorloge) {}

  // The pupils in the pupils' sort order, each with his events of ADemande's kind (its pupil
  // is ignored) latest first, his absences' report-card half-days; with one pupil his row is
  // hidden and his events shown, with several the pupils shown and their events folded.
  void Remplir(const TDemandeDetailVieScolaire& ADemande, const std::vector<uint32_t>& AEleves);
  size_t Nombre() const { return FLignes.size(); }
  // The row of that display rank, from 1.
  const TypeAffLigneEleveDetailVieScolaire& Ligne(size_t ARang) const {
    return FLignes.at(ARang - 1);
  }
  std::vector<const TypeAffLigneEleveDetailVieScolaire*> Fils(
      const TypeAffLigneEleveDetailVieScolaire& ALigne) const;
  size_t NombreFils(const TypeAffLigneEleveDetailVieScolaire& ALigne) const {
    return Fils(ALigne).size();
  }

 private:
  TBaseXiMrv& FBase;
  const THorlogeSessions& FHorloge;
  std::vector<TypeAffLigneEleveDetailVieScolaire> FLignes;
};

}  // namespace calvane
