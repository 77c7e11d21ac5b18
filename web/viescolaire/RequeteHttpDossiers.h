#pragma once

#include <cstdint>
#include <vector>

#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;
struct TypeAuteurElement;
enum TypeGenreElementDossier : uint8_t;

// "PageDossiers": a pupil's ("Eleve") school-life files of the period with their elements;
// in the teacher space, within his grading period ("Periode") and for a teacher whose web
// profile opens the files, also the pupil's count of each kind of element against his class's
// average. A family space names only its followed pupil. Reads "now" from the clock for the
// one-year limit of behaviour files; no state between calls; main thread only.
class TRequeteHttpDossiers : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpDossiers, TRequeteHttpConsultation)

 public:
  TRequeteHttpDossiers(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                       const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // The class's mean count: ATotal over APupils rounded to the nearest, halves to the even
  // one; 0 for a class without pupils.
  static uint32_t MoyenneClasse(int64_t ATotal, int64_t AEleves);

 private:
  // The pupil's absences, lateness or punishments of the school year, the rows a kind's detail
  // lists and its class average counts; none for the other kinds.
  std::vector<uint32_t> LignesDeLAnnee(TypeGenreElementDossier AGenre, uint32_t AEleve);
  // One "Communication" per exchange with the pupil's family (every date), with its medium.
  void AjouterCommunications(const TNoeudXml& ADetail, uint32_t AEleve);
  // "RespAdmin": who entered an element's event, a teacher or a staff member, with his kind.
  void AjouterAuteur(const TNoeudXml& AElement, const TypeAuteurElement& AAuteur);

  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
