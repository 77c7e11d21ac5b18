/*
 * Turns the rules of a parent-teacher meeting into forbidden starts and value increments on a
 * TValeursPlaces grid where one place is one minute. Rules about the meeting, its session or a
 * resource act in a single Appliquer. Rules about cousins go through AppliquerSurCousins, which
 * calls Initialiser, applies the rule to each cousin in turn, then calls Finaliser. Meeting,
 * session and cousin are read from the constraint set and the resource from the context, so both
 * must be loaded first. Only the compactness rule accumulates state across cousins, and it writes
 * to the grid in Finaliser.
 */
#include "timetable/rencontres/MrvDefContraintesRencontres.h"

#include <algorithm>
#include <limits>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

constexpr uint32_t kPlacesJour = kGrilleRencontres.PlacesParJour;
// Stands for a start that no walk has numbered yet. It must not be 0, because 0 marks a start
// blocked by a cousin and stops the walks.
constexpr uint32_t kCompteurPlein = std::numeric_limits<uint32_t>::max();

// Costs are computed in 64 bits and narrowed here, so a long distance times a coefficient cannot
// wrap, nor land on the extreme int32 values.
int32_t BorneIncrementRencontre(int64_t AValeur) {
  return static_cast<int32_t>(std::clamp<int64_t>(AValeur, -2147483646, 2147483646));
}

// Hands each unavailable minute of the session to the grid together with the meeting's duration. A
// session row is reported against the meeting, a teacher or guardian row against the resource; a
// row of another genre still forbids, with DiagAucun as its cause.
void AppliquerLigneIndisponibilites(TValeursPlaces& AValeursPlaces,
                                    const TJeuDeContraintesRencontres& AJeu,
                                    const TypeDisponibiliteRencontre& ADisponibilite,
                                    const TypeDomaine& ADomaine) {
  TypeGenreDiagnostic genre = DiagnoPourCours;
  uint32_t cause = DiagAucun;
  switch (ADisponibilite.GenreElement) {
    case GR_Session:
      cause = DiagIndisponibiliteCours;
      break;
    case GR_Professeur:
    case GR_Responsable:
      genre = DiagnoPourRessource;
      cause = DiagIndisponibiliteDureRessource;
      break;
    default:
      break;
  }
  const uint32_t duree = AJeu.Rencontre().Duree;
  // The end is exclusive: a session from 480 to 600 is scanned from 480 to 599.
  for (uint32_t minute = AJeu.Session().DebutSession; minute < AJeu.FinSession(); ++minute)
    if (EstMinuteIndisponible(ADisponibilite.Indisponibilites, minute))
      AValeursPlaces.InterdireSurPlace(ADomaine, minute, duree, nullptr, cause, genre);
}

// Applies the row of the element in the session, when there is one.
void AppliquerIndisponibilitesElement(TValeursPlaces& AValeursPlaces,
                                      const TJeuDeContraintesRencontres& AJeu,
                                      TypeGenreRencontre AGenre, uint32_t AElement,
                                      const TypeDomaine& ADomaine) {
  auto& disponibilites = TableDeBase<TXiDisponibiliteRencontre>(AJeu.Base());
  const uint32_t ligne =
      disponibilites.ChercherDisponibilite(AJeu.NumeroSession(), AGenre, AElement);
  // Row 0 is the answer for an element without a row, so it must not be read.
  if (ligne != 0)
    AppliquerLigneIndisponibilites(AValeursPlaces, AJeu, disponibilites.Donnees(ligne), ADomaine);
}

}  // namespace

// The cast is unchecked: a constraint of this family may only be attached to a
// TJeuDeContraintesRencontres.
TJeuDeContraintesRencontres& TContrainteRencontre::JeuRencontres() const {
  return static_cast<TJeuDeContraintesRencontres&>(*Jeu());
}

TJeuDeContraintesRencontres& TContrainteIndirecteRencontre::JeuRencontres() const {
  return static_cast<TJeuDeContraintesRencontres&>(*Jeu());
}

// Every cousin contributes to one shared pass, so Initialiser and Finaliser run once each, even
// when the list is empty.
void TContrainteIndirecteRencontre::AppliquerSurCousins(const std::vector<uint32_t>& ACousins,
                                                        TValeursPlaces& AValeursPlaces,
                                                        const TypeDomaine& ADomaine) {
  TJeuDeContraintesRencontres& jeu = JeuRencontres();
  Initialiser(AValeursPlaces, ADomaine);
  // Closes the pass if an exception leaves the loop. The qualified call reaches the base Finaliser
  // directly, so a derived class does not turn half-gathered cousin data into values.
  struct TFinalisation {
    TContrainteIndirecteRencontre& Contrainte;
    TValeursPlaces& Valeurs;
    const TypeDomaine& Domaine;
    bool Faite = false;
    ~TFinalisation() {
      if (!Faite) Contrainte.TContrainteIndirecte::Finaliser(Valeurs, Domaine);
    }
  } finalisation{*this, AValeursPlaces, ADomaine};
  for (uint32_t cousin : ACousins) {
    // Must come before Appliquer, which reads the cousin from the set and not from an argument.
    jeu.SetCousin(cousin);
    FStrCousinATracer = "(cousin " + std::to_string(cousin) + ")";
    Appliquer(AValeursPlaces, ADomaine);
  }
  // Set before the call, so that an exception inside Finaliser does not finalise a second time.
  finalisation.Faite = true;
  Finaliser(AValeursPlaces, ADomaine);
}

TContrainteHorsGrille::TContrainteHorsGrille(TBaseXiMrv* ABase)
    : TContrainteRencontre(ABase, TypeDiagnostics{DiagHorsGrille}) {}

// Forbids the starts whose last minute would fall after the session. With an end at 600 and a
// duration of 15, these are 586 to 599; 585 ends exactly at 600 and stays allowed.
void TContrainteHorsGrille::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TJeuDeContraintesRencontres& jeu = JeuRencontres();
  const uint32_t duree = jeu.Rencontre().Duree;
  const uint32_t fin = jeu.FinSession();
  // A one-minute meeting fits at every start before the end, and an end of 0 would make fin - 1
  // wrap.
  if (duree < 2 || fin == 0) return;
  // A meeting longer than the whole stretch up to the end would make the subtraction wrap, so the
  // range then begins at 0.
  const uint32_t premier = fin + 1 > duree ? fin + 1 - duree : 0;
  AValeursPlaces.Interdire(ADomaine, premier, fin - 1, 0, nullptr, nullptr, DiagHorsGrille,
                           DiagnoPourCours, false);
}

TContrainteChevauchementHeures::TContrainteChevauchementHeures(TBaseXiMrv* ABase)
    : TContrainteRencontre(ABase, TypeDiagnostics{DiagHorsGrille}) {}

// For each boundary, forbids the starts that lie before it but whose meeting ends after it. With a
// boundary at 540 and a duration of 15, that is 526 to 539; 525 ends on the boundary and is kept.
void TContrainteChevauchementHeures::Appliquer(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TJeuDeContraintesRencontres& jeu = JeuRencontres();
  const uint32_t duree = jeu.Rencontre().Duree;
  const uint32_t heure = kGrilleRencontres.PlacesParSequence;
  const uint32_t fin = jeu.FinSession();
  // The first boundary lies strictly after the session start: with 60 places per sequence, a
  // session opening at 480 begins with 540, as nothing in the session can straddle 480.
  for (uint32_t borne = (jeu.Session().DebutSession / heure + 1) * heure; borne <= fin;
       borne += heure)
    for (uint32_t debut = borne + 1 > duree ? borne + 1 - duree : 0; debut < borne; ++debut)
      AValeursPlaces.InterdirePlace(ADomaine, debut, DiagHorsGrille, DiagnoPourCours, false);
}

TContrainteIndisponibilitesSessionRencontre::TContrainteIndisponibilitesSessionRencontre(
    TBaseXiMrv* ABase)
    : TContrainteRencontre(ABase, TypeDiagnostics{DiagIndisponibiliteCours}) {}

void TContrainteIndisponibilitesSessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                            const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TJeuDeContraintesRencontres& jeu = JeuRencontres();
  AppliquerIndisponibilitesElement(AValeursPlaces, jeu, GR_Session, jeu.NumeroSession(), ADomaine);
}

TContrainteIndisponibilitesRessourceRencontre::TContrainteIndisponibilitesRessourceRencontre(
    TBaseXiMrv* ABase)
    : TContrainteRencontre(ABase, TypeDiagnostics{DiagIndisponibiliteDureRessource}) {}

void TContrainteIndisponibilitesRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                              const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TypeRessourceContexte& ressource = Contexte()->RessourceAEvaluer;
  // The context describes a guardian as a Groupe, while the availability table files it under
  // GR_Responsable; any other kind is looked up as a teacher.
  const TypeGenreRencontre genre = ressource.Genre == Groupe ? GR_Responsable : GR_Professeur;
  AppliquerIndisponibilitesElement(AValeursPlaces, JeuRencontres(), genre, ressource.Numero,
                                   ADomaine);
}

TContrainteNonSimultaneiteRessourceRencontre::TContrainteNonSimultaneiteRessourceRencontre(
    TBaseXiMrv* ABase)
    : TContrainteIndirecteRencontre(ABase, TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleDure}) {}

// Covers the minutes the cousin occupies, from its place to its last minute, and passes the
// meeting's duration with them. The cousin's state picks the diagnostic: imposed gives the locked
// cause, placed the ordinary busy one.
void TContrainteNonSimultaneiteRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TJeuDeContraintesRencontres& jeu = JeuRencontres();
  const TypeRencontre& cousin = jeu.Cousin();
  // Without this, a cousin of no length at place 0 would make the last minute wrap.
  if (cousin.Duree == 0) return;
  uint32_t cause = DiagAucun;
  if (cousin.Etat == Impose) cause = DiagOccupeVerrouilleDure;
  if (cousin.Etat == Pose) cause = DiagOccupe;
  const uint32_t duree = jeu.Rencontre().Duree;
  const uint32_t derniere = cousin.Place + cousin.Duree - 1;
  int32_t increment = 0;
  // When the option is on and a test is supplied, the test may accept this cousin and fill in the
  // increment, and the overlap then costs that much and is not forbidden. The pointer is checked
  // before it is called.
  if (Contexte()->OptionsEvaluation.Contient(oeAvecSolutionEchec) && jeu.ModeSolutionEchec() &&
      (*jeu.ModeSolutionEchec())(jeu.NumeroCousin(), Contexte()->CoursAEvaluer.Numero, increment)) {
    AValeursPlaces.Incrementer(ADomaine, cousin.Place, derniere, duree, nullptr, increment, nullptr,
                               cause, DiagnoPourRessource);
    return;
  }
  AValeursPlaces.Interdire(ADomaine, cousin.Place, derniere, duree, nullptr, nullptr, cause,
                           DiagnoPourRessource, false);
}

TContrainteSuccessionRencontre::TContrainteSuccessionRencontre(TBaseXiMrv* ABase)
    : TContrainteIndirecteRencontre(ABase, TypeDiagnostics{DiagIndisponibiliteSoupleCours}) {}

// The session holds separate gaps for teachers and guardians; any other kind of resource has none.
uint32_t TContrainteSuccessionRencontre::Ecart() const {
  const TypeSessionRencontre& session = JeuRencontres().Session();
  switch (Contexte()->RessourceAEvaluer.Genre) {
    case Professeur:
      return session.DureeInterRencontresProfesseurs;
    case Groupe:
      return session.DureeInterRencontresResponsables;
    default:
      return 0;
  }
}

// A zero gap skips the rule altogether. Appliquer relies on this, since apres + ecart - 1 would
// otherwise fall before apres.
bool TContrainteSuccessionRencontre::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteIndirecteRencontre::Applicable(ADomaine) && Ecart() != 0;
}

// Treats the two sides of the cousin differently: before it, the gap minutes are given with the
// meeting's duration; after it, the range lists the starts themselves, hence a duration of 0. For
// a cousin at 600 lasting 15 and a gap of 5, the ranges are 595 to 599 and 615 to 619.
void TContrainteSuccessionRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TJeuDeContraintesRencontres& jeu = JeuRencontres();
  const TypeRencontre& cousin = jeu.Cousin();
  const uint32_t debutSession = jeu.Session().DebutSession;
  const uint32_t fin = jeu.FinSession();
  const uint32_t duree = jeu.Rencontre().Duree;
  const uint32_t ecart = Ecart();
  const uint32_t place = cousin.Place;
  const uint32_t apres = place + cousin.Duree;
  // A cousin without a place in the day or without length imposes no gap.
  if (place >= kPlacesJour || cousin.Duree == 0) return;
  FGenants.Vider();
  // Gathers the starts that would overlap the cousin itself. For a cousin from 600 to 615 and a
  // duration of 10, these are 591 to 614. The set is a member, so it is emptied for each cousin.
  const uint32_t premierGenant =
      std::max<uint32_t>(debutSession, place + 1 > duree ? place + 1 - duree : 0);
  for (uint32_t debut = premierGenant; debut < apres && debut < kPlacesJour; ++debut)
    FGenants.Ajouter(1, debut);
  if (debutSession < place) {
    // The gap is cut at the session start; the comparison adds to the left side's rival so that
    // place - ecart cannot wrap.
    const uint32_t premier = place > debutSession + ecart ? place - ecart : debutSession;
    AValeursPlaces.Interdire(ADomaine, premier, place - 1, duree, nullptr, &FGenants,
                             DiagIndisponibiliteSoupleCours, DiagnoPourRessource, false);
  }
  if (apres < fin)
    AValeursPlaces.Interdire(ADomaine, apres, std::min(fin - 1, apres + ecart - 1), 0, nullptr,
                             nullptr, DiagIndisponibiliteSoupleCours, DiagnoPourRessource, false);
}

TContrainteQualiteRessourceRencontre::TContrainteQualiteRessourceRencontre(TBaseXiMrv* ABase)
    : TContrainteIndirecteRencontre(ABase, TypeDiagnostics()) {}

// Prepares the minimum and the maximum for the first cousin and marks every start as free. Without
// it, the distances of the previous resource would leak into this one.
void TContrainteQualiteRessourceRencontre::Initialiser(TValeursPlaces& AValeursPlaces,
                                                       const TypeDomaine& ADomaine) {
  TContrainteIndirecteRencontre::Initialiser(AValeursPlaces, ADomaine);
  FPlaceDebutPresence = kPlaceRencontreAucune;
  FPlaceLiberation = 0;
  FDistance.fill({kCompteurPlein, kCompteurPlein});
}

// Only gathers; Finaliser does the pricing. Each cousin blocks the starts that overlap it, widens
// the presence span, then renumbers the free runs on both sides. In a run, Avant and Apres are one
// more than the idle minutes left towards its two ends. A later cousin inside a run splits it and
// renumbers both halves, so the cousins may come in any order.
void TContrainteQualiteRessourceRencontre::Appliquer(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TJeuDeContraintesRencontres& jeu = JeuRencontres();
  const TypeRencontre& cousin = jeu.Cousin();
  const int64_t duree = jeu.Rencontre().Duree;
  const int64_t place = cousin.Place;
  const int64_t apres = place + cousin.Duree;
  const int64_t debutSession = jeu.Session().DebutSession;
  const int64_t fin = jeu.FinSession();
  if (place >= kPlacesJour) return;
  for (int64_t s = duree > place ? 0 : place - duree + 1; s < apres && s < kPlacesJour; ++s)
    FDistance[static_cast<size_t>(s)] = {0, 0};
  FPlaceDebutPresence = std::min(FPlaceDebutPresence, cousin.Place);
  FPlaceLiberation = std::max(FPlaceLiberation, static_cast<uint32_t>(apres));
  // Walks back from the start that ends exactly at the cousin, until a blocked start or the
  // session start. With a cousin at 600, a duration of 10 and a free session from 480, start 590
  // gets Apres 1 and start 480 gets 111.
  if (duree <= place) {
    int64_t longueur = 0;
    for (int64_t s = place - duree;
         s >= debutSession && FDistance[static_cast<size_t>(s)].Apres != 0; --s)
      FDistance[static_cast<size_t>(s)].Apres = static_cast<uint32_t>(++longueur);
    // The run's length is known only after the walk, so the opposite count needs a second pass: in
    // the same example, 590 gets Avant 111 and 480 gets 1.
    for (int64_t k = 0; k < longueur; ++k)
      FDistance[static_cast<size_t>(place - duree - k)].Avant = static_cast<uint32_t>(longueur - k);
  }
  // Mirror of the walk above, beginning at the cousin's end, where Avant is 1.
  if (place <= kPlacesJour - duree) {
    int64_t longueur = 0;
    for (int64_t s = apres; s < fin && FDistance[static_cast<size_t>(s)].Avant != 0; ++s)
      FDistance[static_cast<size_t>(s)].Avant = static_cast<uint32_t>(++longueur);
    for (int64_t k = 0; k < longueur; ++k)
      FDistance[static_cast<size_t>(apres + k)].Apres = static_cast<uint32_t>(longueur - k);
  }
}

void TContrainteQualiteRessourceRencontre::Finaliser(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  // Runs the base Finaliser on every way out, early returns and exceptions included, and after the
  // increments have been written.
  struct TRendre {
    TContrainteQualiteRessourceRencontre& Contrainte;
    TValeursPlaces& Valeurs;
    const TypeDomaine& Domaine;
    ~TRendre() { Contrainte.TContrainteIndirecteRencontre::Finaliser(Valeurs, Domaine); }
  } rendre{*this, AValeursPlaces, ADomaine};
  // Still 0 when no cousin was taken in: there is no presence to keep compact.
  if (FPlaceLiberation == 0) return;
  const TParametresCalculateur* calculateur = FBaseXiMrv->Blocs().Calculateur;
  const TypeRegroupementRencontre regroupement =
      calculateur ? calculateur->GetRegroupementRencontres() : TypeRegroupementRencontre();
  // Cost per minute added to the presence. It grows from 5 to 30 or 35 when the settings ask to
  // group the meetings of that kind of resource.
  int64_t coefficient = -5;
  switch (Contexte()->RessourceAEvaluer.Genre) {
    case Professeur:
      if (regroupement.Contient(rrProfs)) coefficient = -30;
      break;
    case Groupe:
      if (regroupement.Contient(rrResponsables)) coefficient = -35;
      break;
    default:
      return;
  }
  const TJeuDeContraintesRencontres& jeu = JeuRencontres();
  const int64_t duree = jeu.Rencontre().Duree;
  const int64_t debutSession = jeu.Session().DebutSession;
  const int64_t fin = jeu.FinSession();
  const int64_t presence = FPlaceDebutPresence;
  const int64_t liberation = FPlaceLiberation;
  // A start before the first meeting lengthens the presence by the whole distance to it: with a
  // presence from 600, start 570 costs 5 * 30 = 150. Starts that would run into the first meeting
  // are left out.
  if (debutSession < presence)
    for (int64_t p = debutSession; p <= presence - duree; ++p)
      AValeursPlaces.IncrementerPlace(ADomaine, static_cast<uint32_t>(p),
                                      BorneIncrementRencontre(coefficient * (presence - p)),
                                      DiagAucun, DiagnoPourRessource);
  // After the last meeting, the added span runs to the new meeting's end: with a release at 660
  // and a duration of 15, start 670 adds 25 minutes and costs 125.
  if (liberation < fin)
    for (int64_t p = liberation; p < fin; ++p)
      AValeursPlaces.IncrementerPlace(
          ADomaine, static_cast<uint32_t>(p),
          BorneIncrementRencontre(coefficient * (duree + p - liberation)), DiagAucun,
          DiagnoPourRessource);
  for (int64_t p = presence + 1; p <= liberation - 2 && p < kPlacesJour; ++p) {
    const TypeDistance& distance = FDistance[static_cast<size_t>(p)];
    // The meeting would overlap a cousin here, which is not this rule's to price.
    if (distance.Avant == 0) continue;
    const int64_t avant = distance.Avant;
    const int64_t apres = distance.Apres;
    // The cost is the idle time left in the run plus the smaller of the two gaps, so hugging a
    // neighbour beats splitting the run. With Avant 1 and Apres 11 it is 10; with 6 and 6 it is
    // 15.
    AValeursPlaces.IncrementerPlace(
        ADomaine, static_cast<uint32_t>(p),
        BorneIncrementRencontre(-(2 * std::min(avant, apres) + std::max(avant, apres) - 3)),
        DiagAucun, DiagnoPourRessource);
  }
}

}  // namespace calvane
