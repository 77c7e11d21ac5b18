/*
 * Keeps a teacher, class or class part from having courses on different sites without time to
 * travel, or with too many site changes in a day or week. Applicable works out the sites of the
 * evaluated course and the limits, which the later steps read. Initialiser then empties a grid of
 * places by weeks; Appliquer records each cousin in it and forbids places too close to that
 * cousin. Finaliser needs the full grid to count changes, refuse the gaps that would exceed a
 * limit and apply the same-site rule for substitutes, after which it empties the grid.
 */
#include "timetable/contraintes/MrvContrainteSite.h"

#include <algorithm>
#include <cmath>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// How many pause indexes Appliquer asks the site parameters for, 0 to 2.
constexpr int32_t kPauses = 3;

// Keeps the list sorted and without duplicates, which the binary search in SitesCommuns depends
// on. Zero stands for no site and is dropped.
void AjouterSite(TypeSites& ASites, uint32_t ASite) {
  if (ASite == 0) return;
  const auto position = std::lower_bound(ASites.begin(), ASites.end(), ASite);
  if (position == ASites.end() || *position != ASite) ASites.insert(position, ASite);
}

bool SitesCommuns(const TypeSites& AGauche, const TypeSites& ADroite) {
  return std::any_of(AGauche.begin(), AGauche.end(), [&](uint32_t ASite) {
    return std::binary_search(ADroite.begin(), ADroite.end(), ASite);
  });
}

}  // namespace

// Two courses count as on the same site just when each has a single site and it is the same one. A
// list of two sites differs even from an identical list, since a move may be needed between them.
// A course without a site conflicts with nothing.
bool SitesDifferents(const TypeSites& AGauche, const TypeSites& ADroite) {
  if (AGauche.empty() || ADroite.empty()) return false;
  return !(AGauche.size() == 1 && ADroite.size() == 1 && AGauche.front() == ADroite.front());
}

// Gathers the course's own site and those of its rooms and their groups. A missing course gives an
// empty list, which SitesDifferents treats as no conflict.
TypeSites SitesDuCours(TBaseXiMrv& ABase, uint32_t ACours) {
  TypeSites sites;
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (!cours.ArticleExiste(ACours)) return sites;
  AjouterSite(sites, cours.Donnees(ACours).NumeroSite);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto& salles = TableDeBase<TXiSalle>(ABase);
  auto& groupes = TableDeBase<TXiRelationSalles>(ABase);
  for (uint32_t relation : relations.NumerosDeCoursEtGenre(ACours, Salle)) {
    const uint32_t salle = relations.Donnees(relation).NumeroRessource;
    // A room in a group is also where its group is.
    for (uint32_t numero : {salle, groupes.GroupeDeSalle(salle)})
      if (numero != 0 && salles.ArticleExiste(numero))
        AjouterSite(sites, salles.Donnees(numero).NumeroSite);
  }
  return sites;
}

TContrainteSite::TContrainteSite(TBaseXiMrv* ABase)
    : TContrainteIndirecteCours(
          ABase,
          {DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
           DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo,
           DiagRemplacementHorsMemeSitePresence},
          DiagSitesIncompatiblesHeureTransition) {}

bool TContrainteSite::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TParametresSite& site = ParametresDeBase<TParametresSite>(base);
  if (!site.EstActive()) return false;
  const TypeGenreRessource genre = contexte.RessourceAEvaluer.Genre;
  if (genre != Professeur && genre != Classe && genre != PartieDivision) return false;
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  // The sites and limits are computed here, so this test must have succeeded before Initialiser
  // and the steps after it.
  FTousSitesCAE = SitesDuCours(base, numero);
  // A parent course also takes the sites of its sons, so a conflict with one son's site is a
  // conflict for the whole.
  if (contexte.CoursAEvaluerPlus.Parente == CoursPere)
    for (uint32_t fils : contexte.TableCours().NumerosCoursFils(numero))
      for (uint32_t s : SitesDuCours(base, fils)) AjouterSite(FTousSitesCAE, s);
  if (FTousSitesCAE.empty()) return false;
  const int32_t genreSite = genre == Professeur ? grsProfesseur : grsEleve;
  FMaxChangements = site.GetMaxChangements(genreSite);
  FMaxChangementsHebdo = site.GetMaxChangementsHebdo(genreSite);
  // A negative weekly maximum means there is no weekly limit. The flag also decides whether days
  // outside the evaluation are recorded and counted.
  FAvecMaxHebdo = FMaxChangementsHebdo >= 0;
  return true;
}

void TContrainteSite::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  ViderPlacesOuCousinGenantParJour();
  FPremiersSites = FTousSitesCAE;
  FDerniersSites = FTousSitesCAE;
  // 53 slots per place leave room for the week numbers 1 to 52. Assigning fresh cells also removes
  // cousins recorded by an earlier application.
  FOccupationSites.assign(static_cast<size_t>(ContexteCours().InfoBase.PlacesParSemaine) * 53,
                          TypeOccupationSite{});
}

// Finds the longest journey, in places, over all pairs of different sites. It returns false at the
// first pair without a recorded journey, and APlaces is then incomplete and must not be used.
// ATrouve tells whether any pair differed, so true with ATrouve false means no journey is needed.
bool TContrainteSite::DureeTrajet(const TypeSites& ADe, const TypeSites& AVers, uint32_t& APlaces,
                                  bool& ATrouve) const {
  TBaseXiMrv& base = ContexteCours().Base();
  auto& trajets = TableDeBase<TXiTrajetSite>(base);
  // At least one minute, because this is a divisor below.
  const uint32_t minutesPlace =
      std::max<uint32_t>(ParametresDeBase<TParametresGrille>(base).GetDureePlaceEnMinutes(), 1);
  APlaces = 0;
  ATrouve = false;
  for (uint32_t de : ADe)
    for (uint32_t vers : AVers) {
      if (de == vers) continue;
      ATrouve = true;
      bool existe = false;
      for (uint32_t trajet : trajets.TrajetsDepuisSite(de)) {
        const TypeTrajetSite& ligne = trajets.Donnees(trajet);
        if (ligne.NumeroSiteB != vers) continue;
        existe = true;
        // The stored duration is a fraction of a day, hence the 1440 minutes. It is rounded up to
        // whole places: 20 minutes on 30-minute places gives 1. The tiny subtraction keeps an
        // exact 60 minutes at 2 when floating-point error lands just above it.
        const double minutes = static_cast<double>(ligne.DureeTrajet) * 1440.0;
        APlaces =
            std::max(APlaces, static_cast<uint32_t>(std::ceil(minutes / minutesPlace - 1e-9)));
      }
      if (!existe) return false;
    }
  return true;
}

// Both bounds are included, and a range whose end lies before its start is ignored. The evaluated
// course's duration and mask go along with the range.
void TContrainteSite::InterdirePlage(TValeursPlaces& AValeursPlaces, int32_t ASemaine,
                                     uint32_t ADebut, uint32_t AFin, TypeDiagnostic ADiagnostic) {
  if (AFin < ADebut) return;
  const TContexteContraintesCours& contexte = ContexteCours();
  AValeursPlaces.Interdire(ASemaine, ADebut, AFin, contexte.CoursAEvaluer.Duree,
                           contexte.CoursAEvaluerPlus.Masque, nullptr, ADiagnostic,
                           DiagnoPourRessource, true);
}

void TContrainteSite::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TypeCours& cousin = contexte.TableCours().Courant().Fenetre();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  if (parJour == 0) return;
  const uint32_t place = contexte.PlaceVraieCousin(cousin);
  if (place >= contexte.InfoBase.PlacesParSemaine) return;
  const uint32_t jour = place / parJour;
  // Days outside the evaluation still matter under a weekly limit, because Finaliser counts the
  // changes of the whole week.
  if (!contexte.JourEstAEvaluer(jour) && !FAvecMaxHebdo) return;
  const uint32_t debutJour = jour * parJour;
  const uint32_t finJour = debutJour + parJour - 1;
  PlagerViolation(debutJour, finJour, pvJournee, kSansLimiteDemiJournee, kSansLimiteDemiJournee);
  const uint32_t duree = std::max<uint32_t>(cousin.Duree, 1);
  const uint32_t position = place - debutJour;
  // The pause block of the cousin: later pauses take precedence.
  const TParametresSite& parametres = ParametresDeBase<TParametresSite>(base);
  const bool surPauses = parametres.GetGenreActivation() == TypeGenreActivation::SurPauses;
  uint32_t blocDebut = 0;
  uint32_t blocFin = parJour - 1;
  if (surPauses)
    for (int32_t pause = 0; pause < kPauses; ++pause) {
      // Narrows the block to the stretch between the pauses around the cousin. With 10 places a
      // day and pauses at 4 and 7, a cousin at position 5 lasting 1 gets the block 4 to 6. A pause
      // falling inside the cousin moves neither bound.
      if (!parametres.GetActivationPause(pause)) continue;
      const int32_t positionPause = parametres.GetPositionPause(pause);
      if (positionPause < 0) continue;
      const auto p = static_cast<uint32_t>(positionPause);
      if (p <= position) blocDebut = std::max(blocDebut, p);
      if (p > position + duree - 1 && p >= 1) blocFin = std::min(blocFin, p - 1);
    }
  const TypeSites sites =
      SitesDuCours(base, contexte.TableCours().Courant().NumeroArticleCourant());
  const TypeDomaine semaines = contexte.DomaineLienStdRcrMemeJour(ADomaine);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    TypeOccupationSite& occupation = Occupation(place, semaine);
    // The cousin is recorded at its first place even when its site raises no conflict, since
    // Finaliser needs all the neighbours to count changes. Both conflict flags start false and are
    // set below.
    occupation = {true, sites, false, false, duree};
    if (!SitesDifferents(sites, FTousSitesCAE)) continue;
    // ConflitAvantCAE concerns this cousin coming before the evaluated course, ConflitApresCAE the
    // cousin coming after it. Finaliser reads the flags with the same meaning.
    occupation.ConflitAvantCAE = SitesDifferents(sites, FPremiersSites);
    occupation.ConflitApresCAE = SitesDifferents(sites, FDerniersSites);
    if (!occupation.ConflitAvantCAE && !occupation.ConflitApresCAE) continue;
    if (surPauses) {
      // In pause mode a site change has to fall on a pause, so the rest of the cousin's block is
      // refused on each side where there is a conflict.
      if (debutJour + blocDebut < place && occupation.ConflitApresCAE)
        InterdirePlage(AValeursPlaces, semaine, debutJour + blocDebut, place - 1,
                       DiagSitesIncompatiblesHeureTransition);
      if (debutJour + blocFin >= place + duree && occupation.ConflitAvantCAE)
        InterdirePlage(AValeursPlaces, semaine, place + duree, debutJour + blocFin,
                       DiagSitesIncompatiblesHeureTransition);
    }
    // Course then cousin, and cousin then course.
    uint32_t apres = 0;
    bool apresNecessaire = false;
    const bool apresConnu = DureeTrajet(sites, FPremiersSites, apres, apresNecessaire);
    if ((apresNecessaire || !apresConnu) && place + duree - 1 < finJour) {
      // A cousin at 12 lasting 2 with a journey of 1 place refuses place 14. If the journey is
      // unknown, the rest of the day is refused; if it rounds to zero places, nothing is.
      const uint32_t fin = apresConnu ? std::min(place + duree + apres - 1, finJour) : finJour;
      if (!apresConnu || apres > 0)
        InterdirePlage(AValeursPlaces, semaine, place + duree, fin,
                       DiagSitesIncompatiblesDureeTrajet);
    }
    uint32_t avant = 0;
    bool avantNecessaire = false;
    const bool avantConnu = DureeTrajet(FDerniersSites, sites, avant, avantNecessaire);
    if ((avantNecessaire || !avantConnu) && place > debutJour) {
      // The mirror case before the cousin: at place 12 in a day starting at 10, a journey of 2
      // refuses 10 and 11, and a longer one stops at 10. Comparing before subtracting keeps the
      // unsigned place from wrapping below zero.
      const uint32_t debut =
          avantConnu ? (place >= debutJour + avant ? place - avant : debutJour) : debutJour;
      if (!avantConnu || avant > 0)
        InterdirePlage(AValeursPlaces, semaine, debut, place - 1,
                       DiagSitesIncompatiblesDureeTrajet);
    }
  }
  CumulerGenantsDuCousin();
}

void TContrainteSite::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const uint32_t jours = contexte.InfoBase.JoursParSemaine;
  struct TypeCousinDuJour {
    uint32_t Place;
    // Points into the occupation grid, which must keep its size until these lists are no longer
    // used.
    const TypeOccupationSite* Occupation;
  };
  for (int32_t semaine = 1; semaine <= 52 && parJour > 0; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    std::vector<std::vector<TypeCousinDuJour>> cousins(jours);
    std::vector<int32_t> changements(jours, 0);
    int32_t changementsSemaine = 0;
    // Every day is counted before any place is refused, since the weekly test below needs the
    // total of the whole week.
    for (uint32_t jour = 0; jour < jours; ++jour) {
      for (uint32_t place = jour * parJour; place < (jour + 1) * parJour;) {
        const TypeOccupationSite& occupation = Occupation(place, semaine);
        if (!occupation.Present) {
          ++place;
          continue;
        }
        if (!cousins[jour].empty() &&
            SitesDifferents(cousins[jour].back().Occupation->Sites, occupation.Sites))
          ++changements[jour];
        cousins[jour].push_back({place, &occupation});
        // Steps over the cousin's length, with a minimum of one place so that the loop advances.
        place += std::max<uint32_t>(occupation.Duree, 1);
      }
      changementsSemaine += changements[jour];
    }
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!FAvecMaxHebdo && !contexte.JourEstAEvaluer(jour)) continue;
      const uint32_t debutJour = jour * parJour;
      // Each free run of the day and what placing the course there adds.
      auto refuserSi = [&](uint32_t ADebut, uint32_t AFin, int32_t AAjout) {
        if (AAjout <= 0 || AFin < ADebut) return;
        if (changements[jour] + AAjout > FMaxChangements)
          InterdirePlage(AValeursPlaces, semaine, ADebut, AFin,
                         DiagSitesIncompatiblesNbTransitionsJour);
        if (FAvecMaxHebdo && changementsSemaine + AAjout > FMaxChangementsHebdo)
          InterdirePlage(AValeursPlaces, semaine, ADebut, AFin,
                         DiagSitesIncompatiblesNbTransitionsHebdo);
      };
      const auto& duJour = cousins[jour];
      // A day without cousins has no neighbour to change site with, so placing the course there
      // adds nothing.
      if (duJour.empty()) continue;
      if (duJour.front().Place > debutJour)
        refuserSi(debutJour, duJour.front().Place - 1,
                  duJour.front().Occupation->ConflitApresCAE ? 1 : 0);
      for (size_t i = 1; i < duJour.size(); ++i) {
        const TypeOccupationSite& precedent = *duJour[i - 1].Occupation;
        const TypeOccupationSite& suivant = *duJour[i].Occupation;
        int32_t ajout = 0;
        // Between two cousins on site 1, a course on site 2 adds two changes. Between cousins on
        // sites 1 and 3 it adds one, as the day already had one there. If it conflicts with just
        // one neighbour, the existing change merely moves and nothing is added.
        if (precedent.ConflitAvantCAE && suivant.ConflitApresCAE)
          ajout = SitesDifferents(precedent.Sites, suivant.Sites) ? 1 : 2;
        const uint32_t debut = duJour[i - 1].Place + std::max<uint32_t>(precedent.Duree, 1);
        if (duJour[i].Place > debut) refuserSi(debut, duJour[i].Place - 1, ajout);
      }
      const TypeCousinDuJour& dernier = duJour.back();
      const uint32_t apres = dernier.Place + std::max<uint32_t>(dernier.Occupation->Duree, 1);
      if (apres < debutJour + parJour)
        refuserSi(apres, debutJour + parJour - 1, dernier.Occupation->ConflitAvantCAE ? 1 : 0);
    }
    // Has to come before the grid is emptied, as it searches the same cells.
    RefuserHorsMemeSite(AValeursPlaces, semaine);
  }
  FOccupationSites.clear();
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// Refuses each place of the evaluated days where neither the nearest cousin before nor the nearest
// one after shares a site with the course. A day without any cousin is therefore refused entirely.
void TContrainteSite::RefuserHorsMemeSite(TValeursPlaces& AValeursPlaces, int32_t ASemaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  // A rule of replacement: only substitute runs ask it of a teacher.
  if (!contexte.PourSubstitut() || contexte.RessourceAEvaluer.Genre != Professeur ||
      contexte.DiagnosticsInactifs().Contient(DiagRemplacementHorsMemeSitePresence))
    return;
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  for (uint32_t jour = 0; jour < contexte.InfoBase.JoursParSemaine; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    const uint32_t debutJour = jour * parJour;
    for (uint32_t place = debutJour; place < debutJour + parJour; ++place) {
      bool memeSite = false;
      // Counts down from the place itself to the start of the day. Decrementing inside the test
      // lets the unsigned index reach place 0 and still stop.
      for (uint32_t q = place + 1; q-- > debutJour;) {
        const TypeOccupationSite& occupation = Occupation(q, ASemaine);
        if (!occupation.Present) continue;
        // The first cousin met settles this direction, whether it matches or not. If it does not,
        // the loop below tries the other one: with site 2 before and site 1 after, a course on
        // site 1 is accepted.
        memeSite = SitesCommuns(occupation.Sites, FPremiersSites);
        break;
      }
      for (uint32_t q = place; !memeSite && q < debutJour + parJour; ++q) {
        const TypeOccupationSite& occupation = Occupation(q, ASemaine);
        if (!occupation.Present) continue;
        memeSite = SitesCommuns(occupation.Sites, FPremiersSites);
        break;
      }
      if (!memeSite)
        AValeursPlaces.InterdirePlace(ASemaine, place, DiagRemplacementHorsMemeSitePresence,
                                      DiagnoPourRessource, false);
    }
  }
}

}  // namespace calvane
