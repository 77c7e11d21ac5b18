/*
 * Works out the label shown on a course for given weeks. LibelleEtiquetteCours first looks for a
 * label attached to the course; failing that, OrigineEtiquette derives an origin from the course
 * status, its cancellations, absences or substitution, and LibelleDOrigine turns that origin into
 * text. OCEC_Utilisateur serves throughout as the answer "no automatic label". LibelleEtiquette
 * then refines two cases, teacher absences without a common motive and replacements.
 */
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"

#include <array>
#include <vector>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

constexpr TChaineRessource RS_EtiquetteAbsencesDeProfesseur{
    "RequetesVisu_EtiquetteCours_RS_AbsencesDeProfesseur", 99400, "Absences de professeur"};
constexpr TChaineRessource RS_EtiquetteRemplacementDe{
    "RequetesVisu_EtiquetteCours_RS_RemplacementDe", 99401, "Remplacement de %s"};

// Tested before the full set below, which also contains these two causes, so that a council keeps
// its own label.
const TypeCausesAnnulationCours kCausesConseils{cacSessionConseil, cacConseilDeClasse};
// Holds cacJourFerie, which the other cause sets used here lack; only this set makes
// AucuneSemaineEffective look at public holidays.
const TypeCausesAnnulationCours kCausesToutes{cacAbsence,         cacManuelle,
                                              cacPourFairePlace,  cacTemporaire,
                                              cacSubstitut,       cacSessionConseil,
                                              cacConseilDeClasse, cacJourFerie,
                                              cacHistorique,      cacCalvaneSuperposition};

// Comparison flags of a replacement with the course it replaces.
constexpr uint16_t kMemesClassesEtiquette = 0x0020;
// The values are single bits and can be combined: 0x1120 means same classes, teachers included and
// same teachers.
constexpr uint16_t kProfsInclusEtiquette = 0x0100;
constexpr uint16_t kMemesProfsEtiquette = 0x1000;
constexpr uint16_t kMemesSallesEtiquette = 0x2000;
constexpr uint16_t kSallesInclusesEtiquette = 0x4000;
constexpr uint16_t kClasseCommuneEtiquette = 0x8000;

}  // namespace

void EnregistrerRequetesVisu_EtiquetteCours() {
  static constexpr std::array kChaines{RS_EtiquetteAbsencesDeProfesseur,
                                       RS_EtiquetteRemplacementDe};
  DeclarerChainesRessources(kChaines);
}

// Groups and class parts share the label of the class. Applying the method twice changes nothing,
// which LibelleEtiquetteCours relies on when it passes on a kind already converted.
TypeGenreRessource TRequetesVisuEtiquetteCours::GenreAffiche(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::PartieDivision
             ? TypeGenreRessource::Classe
             : AGenre;
}

// Asks about one week, with every listed cause, public holidays included.
bool TRequetesVisuEtiquetteCours::SemaineSansCours(uint32_t ACours, int32_t ASemaine) {
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  return AucuneSemaineEffective(ACours, semaine, kCausesToutes);
}

// The result is true as soon as the cancelled domain found for these causes holds a week, so over
// several weeks one is enough. A missing course or an empty set of weeks gives false.
bool TRequetesVisuEtiquetteCours::AucuneSemaineEffective(uint32_t ACours,
                                                         const TypeDomaine& ASemaines,
                                                         TypeCausesAnnulationCours ACauses) {
  if (!FSources.Cours.ArticleExiste(ACours) || ASemaines.EstVide()) return false;
  // Stored cancellations of those causes and the weeks handed to substitutes.
  if (!FSources.Substituts.DomaineAnnuleCours(ACours, ASemaines, ACauses).EstVide()) return true;
  // Public holidays are not among the cancellations searched above, so they are checked against
  // the calendar, and only when the cause is asked for and the calendar is supplied.
  if (!ACauses.Contient(cacJourFerie) || !FSources.JoursFeries) return false;
  const TypeCours& cours = FSources.Cours.Donnees(ACours);
  TypePlaceEtDuree place;
  place.Place = FSources.Cours.PlaceReelle(cours);
  place.Duree = cours.Duree;
  // Keeps only the asked weeks in which the course takes place; when none remains, there is no
  // holiday to look for.
  place.Domaine = cours.DomaineCours * ASemaines;
  if (place.Domaine.EstVide()) return false;
  return FSources.JoursFeries->EstSurJourFerie(place, nullptr, false);
}

// The tests run from the most specific reason to the most general, and the first that holds
// decides. AAbsenceProfesseurSansMotifCommun is only ever set to true here, so the caller must
// clear it first, as OrigineEtiquette does.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineCoursNormal(
    uint32_t ACours, const TypeDomaine& ASemaines, bool& AAbsenceProfesseurSansMotifCommun) {
  if (AucuneSemaineEffective(ACours, ASemaines, {cacManuelle})) return OCEC_Pre_Annule;
  TypeDomaine annulees;
  const std::vector<uint32_t> professeurs = FSources.Annulations.AbsencesAnnulantCours(
      ACours, ASemaines, {TypeGenreRessource::Professeur}, annulees);
  const std::vector<uint32_t> classes = FSources.Annulations.AbsencesAnnulantCours(
      ACours, ASemaines, {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision},
      annulees);
  // Absences on both sides leave no single one to name, so the course is simply cancelled. Past
  // this line at most one of the two lists is filled.
  if (!professeurs.empty() && !classes.empty()) return OCEC_Pre_Annule;
  if (!classes.empty()) return OCEC_Pre_AbsenceClasse;
  if (!professeurs.empty()) {
    // With several motives no origin can speak for all. The flag lets LibelleEtiquette tell this
    // case from a course that needs no label, as both return OCEC_Utilisateur.
    if (!FSources.Absences.AbsencesDeMemeMotif(professeurs)) {
      AAbsenceProfesseurSansMotifCommun = true;
      return OCEC_Utilisateur;
    }
    // The status of the common motive for a teacher.
    const TypeAbsenceRessource* absence = FSources.Absences.Article(professeurs.front(), 0);
    const TypeStatutMotif statut = absence
                                       ? FSources.Motifs.StatutMotifDeGenre(
                                             absence->NumeroMotif, TypeGenreRessource::Professeur)
                                       : SMAucun;
    switch (statut) {
      case Administratif:
        return OCEC_Pre_AbsProfMotifAdmn;
      case Personnel:
        return OCEC_Pre_AbsProfMotifPerso;
      case Accompagnateur:
        return OCEC_Pre_AbsProfMotifAcc;
      case AbsEleve:
        return OCEC_Pre_AbsenceClasse;
      // SMAucun ends here, including when the absence row could not be read.
      default:
        return OCEC_Pre_ATraiter;
    }
  }
  // This must come before the test of all causes, which would also catch councils and label them
  // as plain cancellations.
  if (AucuneSemaineEffective(ACours, ASemaines, kCausesConseils)) return OCEC_Pre_AnnuleParConseil;
  if (AucuneSemaineEffective(ACours, ASemaines, kCausesToutes)) return OCEC_Pre_Annule;
  return OCEC_Utilisateur;
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineRemplacement(
    uint32_t ACours, const TypeDomaine& ASemaines, bool AAvecDetail) {
  // A council takes precedence over whatever the substitution changed.
  if (AucuneSemaineEffective(ACours, ASemaines, kCausesConseils)) return OCEC_Pre_AnnuleParConseil;
  const uint16_t comparaison = FSources.Substituts.RelationsSubstitut(ACours, ASemaines);
  return OrigineDeSubstitution(TRequetesSubstituts::GenreSubstitution(comparaison), comparaison,
                               AAvecDetail);
}

// Kinds 0 to 3 and 6 fix the origin alone; 4, 5 and 7 also need the comparison bits. For 0x1120,
// which has no room bit, kind 4 gives OCEC_Pre_ChangementSalle, kind 5 OCEC_Pre_Modifie and kind 7
// OCEC_Pre_Maintenu, with or without detail.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineDeSubstitution(
    int32_t AGenreSubstitution, uint16_t AComparaison, bool AAvecDetail) {
  const auto avec = [AComparaison](uint16_t AMasque) { return (AComparaison & AMasque) != 0; };
  switch (AGenreSubstitution) {
    case 0:
      return OCEC_Pre_ATraiter;
    case 1:
      return OCEC_Pre_Maintenu;
    case 2:
      return OCEC_Pre_Deplace;
    case 3:
      return OCEC_Pre_Modifie;
    case 6:
      return OCEC_Pre_Exceptionnel;
    case 4:
    case 5:
    case 7:
      // Only the detailed form tests for same classes without the teachers included, and it does
      // so before the kinds are told apart. With 0x0020, kind 7 gives OCEC_Pre_Remplacement with
      // detail and OCEC_Pre_Maintenu without.
      if (AAvecDetail && avec(kMemesClassesEtiquette) && !avec(kProfsInclusEtiquette))
        return OCEC_Pre_Remplacement;
      if (AGenreSubstitution == 7) return OCEC_Pre_Maintenu;
      // Neither room bit is set, so the rooms differ. That is a change of room only if classes and
      // teachers are both the same; otherwise more than the room has changed.
      if (!avec(kMemesSallesEtiquette) && !avec(kSallesInclusesEtiquette)) {
        if (AGenreSubstitution == 5) return OCEC_Pre_Modifie;
        return avec(kMemesClassesEtiquette) && avec(kMemesProfsEtiquette) ? OCEC_Pre_ChangementSalle
                                                                          : OCEC_Pre_Modifie;
      }
      return OCEC_Pre_Remplacement;
    default:
      return OCEC_Pre_Modifie;
  }
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineEtiquette(
    uint32_t ACours, const TypeDomaine& ASemaines, bool AAvecDetail,
    bool& AAbsenceProfesseurSansMotifCommun) {
  // Cleared before any return, so the caller never reads a value left from an earlier call.
  AAbsenceProfesseurSansMotifCommun = false;
  const TypeCours* cours = ACours == 0 ? nullptr : FSources.Cours.Article(ACours, 0);
  if (!cours) return OCEC_Utilisateur;
  switch (cours->StatutCours) {
    case EnseignementAnnule:
      return OCEC_Pre_Annule;
    case EnseignementPermanence:
      return OCEC_Pre_Permanence;
    case EnseignementNormal:
    case EnseignementHistorique:
      return OrigineCoursNormal(ACours, ASemaines, AAbsenceProfesseurSansMotifCommun);
    case EnseignementRemplacement:
      return OrigineRemplacement(ACours, ASemaines, AAvecDetail);
    case ConseilDeClasse:
      return OCEC_Utilisateur;
    default:
      StatutCoursNonTraite();
      return OCEC_Utilisateur;
  }
}

// AGenre matters only when AParGenre is true; otherwise the standard reason is returned, whatever
// the kind.
std::string TRequetesVisuEtiquetteCours::LibelleDOrigine(TypeOrigineCreationEtiquetteCours AOrigine,
                                                         bool AParGenre,
                                                         TypeGenreRessource AGenre) {
  if (AOrigine == OCEC_Utilisateur) return {};
  return AParGenre ? FSources.Etiquettes.LibelleStd(AOrigine, AGenre)
                   : FSources.Etiquettes.RaisonStd(AOrigine);
}

std::string TRequetesVisuEtiquetteCours::LibelleEtiquette(uint32_t ACours,
                                                          const TypeDomaine& ASemaines,
                                                          bool AAvecDetail, bool AParGenre,
                                                          TypeGenreRessource AGenre) {
  bool sansMotifCommun = false;
  const TypeOrigineCreationEtiquetteCours origine =
      OrigineEtiquette(ACours, ASemaines, AAvecDetail, sansMotifCommun);
  // The only case where OCEC_Utilisateur still gives a text.
  if (origine == OCEC_Utilisateur && sansMotifCommun)
    return ChaineRessource(RS_EtiquetteAbsencesDeProfesseur);
  std::string texte = LibelleDOrigine(origine, AParGenre, AGenre);
  if (origine != OCEC_Pre_Remplacement) return texte;
  // A replacement of teachers of a shared class tells whom it replaces.
  const uint16_t f = FSources.Substituts.RelationsSubstitut(ACours, ASemaines);
  // The names are given only if the courses share a class, some teacher is replaced and the course
  // itself has a teacher in these weeks. Otherwise the plain replacement label stands.
  const std::vector<uint32_t> remplaces =
      FSources.Substituts.ProfesseursRemplaces(ACours, ASemaines);
  if ((f & kClasseCommuneEtiquette) == 0 || remplaces.empty() ||
      FSources.RelationsRessources
              .RessourcesDeCoursParGenre(ACours, ASemaines)[TypeGenreRessource::Professeur]
              .Count() == 0)
    return texte;
  if (AAvecDetail) {
    const std::string noms = FSources.Professeurs.NomsJoints(remplaces, MNP_Nom_IPrenom, ", ");
    return Formater(ChaineRessource(RS_EtiquetteRemplacementDe), {noms});
  }
  // Without detail, a replacement of exactly one course that is co-taught is shown as maintained.
  // With several replaced courses the replacement label is kept.
  const std::vector<uint32_t> normaux =
      FSources.RelationsSubstituts.CoursNormauxDeSubstitut(ACours);
  if (normaux.size() == 1) {
    const TypeCours* normal = FSources.Cours.Article(normaux.front(), 0);
    if (normal && normal->EstUnCoursDeCoEnseignement())
      return LibelleDOrigine(OCEC_Pre_Maintenu, AParGenre, AGenre);
  }
  return texte;
}

std::string TRequetesVisuEtiquetteCours::LibelleEtiquetteParGenre(uint32_t ACours,
                                                                  const TypeDomaine& ASemaines,
                                                                  TypeGenreRessource AGenre,
                                                                  bool AAvecDetail) {
  return LibelleEtiquette(ACours, ASemaines, AAvecDetail, true, GenreAffiche(AGenre));
}

std::string TRequetesVisuEtiquetteCours::LibelleEtiquetteStandard(uint32_t ACours,
                                                                  const TypeDomaine& ASemaines,
                                                                  bool AAvecDetail) {
  // The class kind only fills the parameter, since it is not read when AParGenre is false.
  return LibelleEtiquette(ACours, ASemaines, AAvecDetail, false, TypeGenreRessource::Classe);
}

std::string TRequetesVisuEtiquetteCours::LibelleEtiquetteCours(uint32_t ACours,
                                                               const TypeDomaine& ASemaines,
                                                               TypeGenreRessource AGenre,
                                                               bool AAvecDetail) {
  const TypeGenreRessource genre = GenreAffiche(AGenre);
  // An empty set has no first week, so the search is skipped. Otherwise only the first week
  // counts: for weeks 10 to 12, a label attached in week 10 is shown for the whole set, and one
  // attached only in week 11 is not found. A relation of 0 means none, and the label is then
  // derived.
  if (!ASemaines.EstVide())
    if (const uint32_t relation = FSources.RelationsEtiquettes.RelationDeCoursEtSemaine(
            ACours, static_cast<uint32_t>(ASemaines.PremiereSemaine()));
        relation != 0)
      return FSources.Etiquettes.LibelleDEtiquette(
          FSources.RelationsEtiquettes.EtiquetteDeRelation(relation), genre);
  return LibelleEtiquetteParGenre(ACours, ASemaines, genre, AAvecDetail);
}

}  // namespace calvane
