#pragma once

// The homework book against the timetable: whether an entry's lesson still
// takes place, when an entry may be shown to pupils and parents, the day of
// its lesson, and which pupils a homework concerns. Holds no state; missing
// rows answer false, 0 or an empty list. Main thread only.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/CriteresRechercheDJCahier.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

struct IParametresConfiguration;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesCoursDEleve;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiContenuDeCours;
class TXiCours;
class TXiDetachementCDT;
class TXiDocumentJoint;
class TXiDossierProgression;
class TXiPartieDeClasse;
class TXiProgression;
class TXiRelationCahierDeTexteElement;
class TXiRelationCoursRessource;
class TXiRelationDocumentJointTAF;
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
BOOST_DESCRIBE_ENUM(TypeOptionTitreContenu, tOTC_Titre, tOTC_SousDossierTitre,
                    tOTC_DossierSousDossierTitre)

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
  TXiRelationCoursRessource& RelationsCours;
  TXiPartieDeClasse& Parties;
  TRequetesCoursDeRessource& CoursDeRessource;
  TXiProgression& Progressions;
  TXiDocumentJoint& Documents;
  TXiRelationDocumentJointTAF& RelationsDocuments;
  TXiCategorieCahierDeTexte& Categories;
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
  // The lesson's entry exists, is valid and may be shown.
  bool AvecCahierPublie(uint32_t ACours, int32_t ASemaine);
  // The day (midnight) of the entry's lesson; 0 when it does not run.
  TDateTime DateDuCahier(uint32_t ACahier);
  // A user's category that no content is filed under.
  bool EstCategorieSupprimable(uint32_t ACategorie);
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

  // What a lesson is searched by: its subject as the resource sees it, its resources and
  // classes in the week, its day. Empty for a missing lesson or a week not above 0.
  TypeCriteresRechercheDJCahier CriteresDeCours(uint32_t ACours, int32_t ASemaine,
                                                uint32_t ARessource);
  // A detached lesson's own subject, whatever the resource.
  TypeCriteresRechercheDJCahier CriteresDeDetachement(uint32_t ADetachement, int32_t ASemaine,
                                                      uint32_t ARessource);
  TypeCriteresRechercheDJCahier CriteresDeCahier(uint32_t ACahier, uint32_t ARessource);
  // Only the progression's subject.
  TypeCriteresRechercheDJCahier CriteresDeProgression(uint32_t AProgression);
  // The entry, or the progression, of an attachment's element; 0 when none.
  uint32_t CahierDeRelationDocument(uint32_t ARelation);
  uint32_t ProgressionDeRelationDocument(uint32_t ARelation);
  // Whether the document was given elsewhere: in a lesson of the same subject and public as
  // the current one (an entry, else a course and week) as the filters ask, dated within
  // [APremiereDate, ADerniereDate] unless given in a progression.
  bool DocumentUtiliseAilleurs(uint32_t ADocument, uint32_t ARessource, uint32_t ACahier,
                               uint32_t ACours, int32_t ASemaine, bool AMemeMatiere,
                               bool AMemePublic, TDateTime APremiereDate, TDateTime ADerniereDate);
  // The latest day, up to the current lesson's, on which the document was given; the current
  // lesson's day when it lies in a progression; 0 for a missing document.
  TDateTime DateDerniereUtilisationDocument(uint32_t ADocument, uint32_t ARessource,
                                            uint32_t ACahier, uint32_t ACours, int32_t ASemaine);
  // The progression exists and has no root folder.
  bool EstProgressionSansDossier(uint32_t AProgression);

  bool ProfesseurAvecCahiersDetaches(uint32_t AProfesseur) {
    return CahiersDetachesDeRessource(Professeur, AProfesseur, TypeDomaine(), true).Count() > 0;
  }

 private:
  uint32_t CahierDeTravail(uint32_t ATravail);
  // The criteria of the current lesson: of the entry, else of the course and week.
  TypeCriteresRechercheDJCahier CriteresCourants(uint32_t ARessource, uint32_t ACahier,
                                                 uint32_t ACours, int32_t ASemaine);

  TSourcesRequetesCahierDeTexte FSources;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
