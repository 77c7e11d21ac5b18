#pragma once

// The homework book against the timetable: whether an entry's lesson still
// takes place, when an entry may be shown to pupils and parents, the day of
// its lesson, and which pupils a homework concerns. Holds no state; missing
// rows answer false, 0 or an empty list. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

struct IParametresConfiguration;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiCours;
class TXiDetachementCDT;
class TXiDossierProgression;
class TXiRelationCahierDeTexteElement;
class TXiRelationDetachementCDTRessource;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;
class TXiRelationTravailAFaireEleve;
class TXiTravailAFaire;
class TXiVisaCahierDeTexte;

// How the label of a lesson content names the progression folders it lies in.
enum TypeOptionTitreContenu : uint8_t {
  tOTC_Titre,
  tOTC_SousDossierTitre,
  tOTC_DossierSousDossierTitre
};

struct TSourcesRequetesCahierDeTexte {
  TXiCahierDeTexte& Cahiers;
  TXiTravailAFaire& Travaux;
  TXiRelationCahierDeTexteElement& RelationsElements;
  TXiRelationTravailAFaireEleve& RelationsEleves;
  TXiCours& Cours;
  TRequetesSubstituts& Substituts;
  TRequetesPlaces& Places;
  TRequetesEleve& Eleves;
  TRequetesCoursDEleve& CoursDEleve;
  TRequetesCours& RequetesCours;
  TRequetesEmploiDuTemps& EmploiDuTemps;
  const IParametresConfiguration& Configuration;
  TXiVisaCahierDeTexte& Visas;
  TXiContenuDeCours& Contenus;
  TXiDossierProgression& Dossiers;
  TXiRelationDossierProgression& RelationsDossiers;
  TXiRelationDossierProgressionElement& ElementsDossiers;
  TXiDetachementCDT& Detachements;
  TXiRelationDetachementCDTRessource& RessourcesDetachements;
};

class TRequetesCahierDeTexte : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCahierDeTexte, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  explicit TRequetesCahierDeTexte(const TSourcesRequetesCahierDeTexte& ASources);

  // Now, for the visibility of entries (the machine's clock by default).
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // The entry's lesson is a real lesson: its course runs that week, not
  // replaced by a substitute, and the timetable accepts it for the homework
  // book. Never for a detached entry.
  bool EstCahierValide(uint32_t ACahier);
  // Published, or its lesson is over.
  bool EstCahierVisible(uint32_t ACahier);
  // The day (midnight) of the entry's lesson; 0 when it does not run.
  TDateTime DateDuCahier(uint32_t ACahier);
  // The pupil follows the lesson on its day and the homework is his or
  // everybody's.
  bool TravailConcerneEleve(uint32_t ATravail, uint32_t AEleve);
  // Empty while the homework's entry is not valid.
  std::vector<uint32_t> ElevesDeTravail(uint32_t ATravail);
  // For everybody, or for a pupil of the class on its due day.
  bool TravailConcerneClasse(uint32_t AClasse, uint32_t ATravail);

  // The timetable accepts the lesson for the homework book, and its entry carries no visa
  // while visaed entries are locked.
  bool EstCoursSaisissable(uint32_t ACours, int32_t ASemaine, bool AVerifierSemaine);
  // The pupil's homework due from ADebut (a date-time) to the day of AFin whose entry is
  // valid and visible and which concerns him, by homework number.
  std::vector<uint32_t> TravauxDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The same for one day, the entry's course being of the subject.
  std::vector<uint32_t> TravauxDEleveDeMatierePourDate(uint32_t AEleve, uint32_t AMatiere,
                                                       TDateTime ADate);
  bool AvecTravailDEleveDeMatierePourDate(uint32_t AEleve, uint32_t AMatiere, TDateTime ADate) {
    return !TravauxDEleveDeMatierePourDate(AEleve, AMatiere, ADate).empty();
  }
  // The content's title, after its folder's and that folder's parent's titles as the option
  // asks; empty for a missing content.
  std::string LibelleContenu(uint32_t AContenu, TypeOptionTitreContenu AOption);
  // The day of the detached lesson's first slot (of its last with AFin) in the week, or with
  // AAvecHeure that slot's date and start (end with AFin); 0 for a missing lesson.
  TDateTime DateHeureDeDetachementEnSemaine(uint32_t ADetachement, int32_t ASemaine, bool AFin,
                                            bool AAvecHeure);
  // The entries of the resource's detached lessons: over every week with ATousDomaines, else
  // through its links meeting ADomaine.
  TypeEnsembleCardinal CahiersDetachesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                  const TypeDomaine& ADomaine, bool ATousDomaines);
  bool ProfesseurAvecCahiersDetaches(uint32_t AProfesseur) {
    return CahiersDetachesDeRessource(Professeur, AProfesseur, TypeDomaine(), true).Count() > 0;
  }

 private:
  uint32_t CahierDeTravail(uint32_t ATravail);

  TSourcesRequetesCahierDeTexte FSources;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
