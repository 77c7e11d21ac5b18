/*
 * Builds the two weekly grids of a resource by laying its courses into cells and then marking the
 * availability rows that cover them. CalculerGrilles obtains the related resources, has
 * GrilleDeRessource build a scratch grid for each, and folds each one into the result through
 * FusionnerGrilles. In a cell the course value and the availability flags occupy separate bits, so
 * the two passes do not disturb each other. The choice between counting and naming courses is made
 * per related resource and must be the same when its cells are filled and when they are merged.
 */
#include "schooldata/cours/Requetes_CalculDisponibilite.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"

namespace calvane {

namespace {

// Every cause for which a course is not given in a week.
constexpr TypeCausesAnnulationCours ToutesCausesAnnulation{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacCalvaneSuperposition};

uint32_t DrapeauDeGenreDisponibilite(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case GD_Voeu:
      return kVoeuCellule;
    case GD_IndisponibiliteSouple:
      return kIndisponibiliteSoupleCellule;
    case GD_IndisponibiliteDure:
      return kIndisponibiliteDureCellule;
    case GD_Priorite1:
      return kPriorite1Cellule;
    case GD_Priorite2:
      return kPriorite2Cellule;
  }
  // A value outside the listed kinds contributes no flag of its own.
  return 0;
}

bool EstPriorite(TypeGenreDisponibilite AGenre) {
  return AGenre == GD_Priorite1 || AGenre == GD_Priorite2;
}

}  // namespace

TRequetesCalculDisponibilite::TRequetesCalculDisponibilite(
    TXiDisponibilite& ADisponibilites, TXiRelationCoursRessource& ARelationsCours, TXiCours& ACours,
    TXiSalle& ASalles, TXiRelationSalles& ARelationsSalles, TXiPartieDeClasse& AParties,
    const IParametresAnnee& AAnnee, const TParametresGrille& AGrille,
    TRequetesSubstituts& ASubstituts, TFonctionRessourcesLiees ARessourcesLiees)
    : FDisponibilites(ADisponibilites),
      FRelationsCours(ARelationsCours),
      FCours(ACours),
      FSalles(ASalles),
      FRelationsSalles(ARelationsSalles),
      FParties(AParties),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FSubstituts(ASubstituts),
      FRessourcesLiees(std::move(ARessourcesLiees)) {}

uint32_t TRequetesCalculDisponibilite::PlacesParSemaine() const {
  return FGrille.GetPlacesParSemaine();
}

// Sets both halves to the current number of places and zeroes them, so whatever the caller's grids
// held is lost.
void TRequetesCalculDisponibilite::AllouerGrilles(TypeGrillesDisponibilite& AGrilles) const {
  AGrilles.SemaineA.assign(PlacesParSemaine(), 0);
  AGrilles.SemaineB.assign(PlacesParSemaine(), 0);
}

// Zeroes cells without resizing: a shorter grid keeps its length, and cells beyond the current
// week size keep their content.
void TRequetesCalculDisponibilite::ViderGrilles(TypeGrillesDisponibilite& AGrilles) const {
  for (TypeZAVRessource* grille : {&AGrilles.SemaineA, &AGrilles.SemaineB})
    std::fill_n(grille->begin(), std::min<size_t>(grille->size(), PlacesParSemaine()), 0);
}

void TRequetesCalculDisponibilite::CalculerGrilles(const TypeDateEffet& ADateEffet,
                                                   TypeGenreRessource AGenre, uint32_t ARessource,
                                                   bool AAvecLiees, const TypeDomaine& ADomaine,
                                                   bool AEffectif,
                                                   TypeGrillesDisponibilite& AGrilles) {
  AllouerGrilles(AGrilles);
  // Classes and rooms are expanded into their components even when the caller did not ask for
  // related resources.
  const bool avecComposantes =
      AAvecLiees || AGenre == TypeGenreRessource::Classe || AGenre == Salle;
  TypeDemandeRessourcesLiees demande;
  demande.DateEffet = ADateEffet;
  demande.Genre = AGenre;
  demande.Numero = ARessource;
  demande.AvecComposantes = avecComposantes;
  // Parents are requested for every genre except rooms, while groups follow the caller's choice
  // alone.
  demande.AvecParents = AGenre != Salle;
  demande.AvecGroupes = AAvecLiees;
  // Without a lookup function the resource stands alone, so the result is simply its own grid.
  const TGenreRessourceEtNumeroDynArray liees =
      FRessourcesLiees ? FRessourcesLiees(demande)
                       : TGenreRessourceEtNumeroDynArray{{AGenre, ARessource}};
  // One scratch pair serves every pass; GrilleDeRessource reallocates it at zero, so nothing
  // carries over from one related resource to the next.
  TypeGrillesDisponibilite grilles;
  for (const TypeGenreRessourceEtNumero& liee : liees) {
    const bool compter = EstRessourceCumulee(AGenre, ARessource, avecComposantes, liee.Numero);
    GrilleDeRessource(liee.Numero, liee.Genre, grilles, AEffectif, ADomaine, compter);
    FusionnerGrilles(compter, grilles, AGrilles);
  }
}

void TRequetesCalculDisponibilite::GrilleDeRessource(uint32_t ARessource, TypeGenreRessource AGenre,
                                                     TypeGrillesDisponibilite& AGrilles,
                                                     bool AEffectif, const TypeDomaine& ADomaine,
                                                     bool ACompter) {
  AllouerGrilles(AGrilles);
  PlacerCoursDeRessource(AGenre, ARessource, AEffectif, ACompter, ADomaine, AGrilles);
  switch (AGenre) {
    case Groupe:
      // Groups carry no availability rows.
      return;
    case PartieDivision:
      // A class part is marked with the rows of its class, found through NumeroClasse. If the part
      // has no live row, its grid keeps the courses already placed and gets no availability flags.
      if (FParties.ArticleExiste(ARessource))
        AppliquerDisponibilites(GA_Classe, FParties.Donnees(ARessource).NumeroClasse, AGrilles,
                                ADomaine);
      return;
    case Salle:
      // A room of a group takes the rows of the outermost group, unless its
      // direct group is the first room row.
      if (FRelationsSalles.GroupeDeSalle(ARessource) > 1) {
        AppliquerDisponibilites(GA_Salle, FRelationsSalles.GroupeRacineDeSalle(ARessource),
                                AGrilles, ADomaine);
        return;
      }
      AppliquerDisponibilites(GA_Salle, ARessource, AGrilles, ADomaine);
      return;
    case TypeGenreRessource::Classe:
      AppliquerDisponibilites(GA_Classe, ARessource, AGrilles, ADomaine);
      return;
    case Professeur:
      AppliquerDisponibilites(GA_Professeur, ARessource, AGrilles, ADomaine);
      return;
  }
}

void TRequetesCalculDisponibilite::PlacerCoursDeRessource(TypeGenreRessource AGenre,
                                                          uint32_t ARessource, bool AEffectif,
                                                          bool ACompter,
                                                          const TypeDomaine& ADomaine,
                                                          TypeGrillesDisponibilite& AGrilles) {
  // The plain timetable takes normal lessons only; the effective one widens the set to
  // replacements, permanences, cancelled and historical courses, and PlacerCours then drops those
  // found cancelled over the domain.
  TypeEnsembleStatut statuts{EnseignementNormal};
  if (AEffectif)
    statuts = {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
               EnseignementPermanence, EnseignementHistorique};
  const TypeEnsembleCardinal cours =
      FRelationsCours.CoursDeRessource(AGenre, ARessource, statuts, ADomaine, {}, false);
  for (uint32_t numero : cours.Items())
    PlacerCours(numero, AGrilles, AEffectif, ACompter, ADomaine);
}

void TRequetesCalculDisponibilite::PlacerCours(uint32_t ACours, TypeGrillesDisponibilite& AGrilles,
                                               bool AEffectif, bool ACompter,
                                               const TypeDomaine& ADomaine) {
  if (!FCours.ArticleExiste(ACours)) return;
  // Cancellation is tested for the effective timetable only, so the plain one still shows a
  // cancelled lesson at its usual place.
  if (AEffectif && FSubstituts.EstAnnuleDansDomaine(ACours, ADomaine, ToutesCausesAnnulation))
    return;
  const TypeCours& cours = FCours.Donnees(ACours);
  // A parent course fills no cell itself.
  if (cours.Parente == CoursPere) return;
  const uint32_t places = PlacesParSemaine();
  const uint32_t debut = FCours.PlaceReelle(cours);
  // A start beyond the week fills nothing. The zero-duration test also protects the unsigned
  // subtraction below: with debut 0 and Duree 0 the end would wrap to the largest value and the
  // whole week would be filled.
  if (debut >= places || cours.Duree == 0) return;
  // The last place is inclusive and cut at the end of the week: with 100 places, a start of 98 and
  // a duration of 4 give min(101, 99) = 99, so cells 98 and 99 are filled.
  const uint32_t fin = std::min(debut + cours.Duree - 1, places - 1);
  std::vector<TypeZAVRessource*> grilles;
  // A course limited to one half reaches that grid only; any other period goes into both.
  if (cours.Periode != SemaineB) grilles.push_back(&AGrilles.SemaineA);
  if (cours.Periode != SemaineA) grilles.push_back(&AGrilles.SemaineB);
  for (TypeZAVRessource* grille : grilles)
    for (uint32_t place = debut; place <= fin && place < grille->size(); ++place) {
      if (ACompter)
        IncrementerCellule((*grille)[place]);
      else
        AffecterValeurCellule((*grille)[place], ACours);
    }
}

void TRequetesCalculDisponibilite::AppliquerDisponibilites(TypeGenreArticleDispo AGenreArticle,
                                                           uint32_t AArticle,
                                                           TypeGrillesDisponibilite& AGrilles,
                                                           const TypeDomaine& ADomaine) {
  for (uint32_t numero :
       FDisponibilites.DisponibilitesSurDomaine(AArticle, AGenreArticle, ADomaine)) {
    if (!FDisponibilites.ArticleExiste(numero)) continue;
    const TypeDisponibilite& disponibilite = FDisponibilites.Donnees(numero);
    uint32_t drapeaux = DrapeauDeGenreDisponibilite(disponibilite.GenreDisponibilite);
    // Priorities have their own partial mark because flags from several rows accumulate in one
    // cell, and a shared mark would not tell which family is only partly covered.
    const uint32_t partiel = EstPriorite(disponibilite.GenreDisponibilite)
                                 ? kPrioritePartielleCellule
                                 : kDisponibilitePartielleCellule;
    // Frequency 1 goes with half A and 2 with half B, so the order of the grids in the loop
    // matters.
    int32_t frequence = 1;
    for (TypeZAVRessource* grille : {&AGrilles.SemaineA, &AGrilles.SemaineB}) {
      const TypeDomaine demi = FAnnee.GetDomaineFrequence(frequence++) * ADomaine;
      // A row sharing no week with this half of the requested domain leaves it untouched. If the
      // half holds weeks 1, 3 and 5 and the row covers 1 and 3, the row applies, but with the
      // partial mark.
      if ((demi * disponibilite.DomaineDisponibilite).EstVide()) continue;
      // Once set for half A, the partial mark stays for half B.
      if (!(demi <= disponibilite.DomaineDisponibilite)) drapeaux |= partiel;
      // PlaceFin is inclusive. Flags are added with OR, so overlapping rows all remain visible and
      // the course value in the low bits is preserved.
      for (uint32_t place = disponibilite.PlaceDebut;
           place <= disponibilite.PlaceFin && place < grille->size(); ++place)
        (*grille)[place] |= drapeaux;
    }
  }
}

void TRequetesCalculDisponibilite::FusionnerGrilles(bool ACompter,
                                                    const TypeGrillesDisponibilite& ASource,
                                                    TypeGrillesDisponibilite& ADestination) const {
  const auto fusionner = [ACompter, this](const TypeZAVRessource& ASourceDemi,
                                          TypeZAVRessource& ADestinationDemi) {
    // The smallest of the three sizes bounds the loop, so grids of unequal length are merged over
    // their common places only.
    const size_t places = std::min(
        {static_cast<size_t>(PlacesParSemaine()), ASourceDemi.size(), ADestinationDemi.size()});
    for (size_t place = 0; place < places; ++place) {
      uint32_t valeurSource = 0, drapeauxSource = 0, valeur = 0, drapeaux = 0;
      DecomposerCellule(ASourceDemi[place], valeurSource, drapeauxSource);
      DecomposerCellule(ADestinationDemi[place], valeur, drapeaux);
      // An empty source cell leaves the destination value alone. When counting, 2 and 3 give 5.
      // When naming, course 12 met twice stays 12, whereas 12 and 15 give kPlusieursCoursCellule,
      // which later courses cannot turn back into a single number.
      if (valeurSource != 0) {
        if (ACompter)
          // A count never spills into the flags.
          valeur = std::min(valeur + valeurSource, kValeurCellule);
        else if (valeur == 0)
          valeur = valeurSource;
        else if (valeur != valeurSource)
          valeur = kPlusieursCoursCellule;
      }
      // Flags are united whatever the values, so a restriction on one related resource shows in
      // the merged cell even where no course sits.
      ADestinationDemi[place] = ComposerCellule(valeur, drapeaux | drapeauxSource);
    }
  };
  fusionner(ASource.SemaineA, ADestination.SemaineA);
  fusionner(ASource.SemaineB, ADestination.SemaineB);
}

bool TRequetesCalculDisponibilite::EstRessourceCumulee(TypeGenreRessource AGenreDemande,
                                                       uint32_t ARessourceDemandee,
                                                       bool AAvecSalleMultiple,
                                                       uint32_t ASalleLiee) {
  // Only a request about a room can lead to counting. It then applies if the related room is
  // multiple or, when the flag allows it, if the requested room is.
  if (AGenreDemande != Salle) return false;
  return FSalles.EstSalleMultiple(ASalleLiee) ||
         (AAvecSalleMultiple && FSalles.EstSalleMultiple(ARessourceDemandee));
}

}  // namespace calvane
