/*
 * Lays courses out in a grid and draws the parts that depend on the current one.
 * PositionnerCoursDansGrille comes first: it groups overlapping courses of a tranche into blocks,
 * has the coordinates choose the shown rows, shares each block out into lanes and decides which
 * hours the courses carry. It stores the result in the table's rows. CoursSuivant then walks the
 * table, and the cell, hour and frame methods work on the course it stops at. Lanes and blocks are
 * numbered from 1, and lane 0 means not placed yet.
 */
#include "printing/grille/CoursDansGrille.h"

#include <algorithm>
#include <set>
#include <utility>

#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

namespace {

// A course covers Place up to but not including Place + Duree: one on places 4-5 and one starting
// at 6 do not overlap. Tranches are not compared, so both courses have to come from the same one.
bool SeChevauchent(const TypeCoursImp& ACours1, const TypeCoursImp& ACours2) {
  return ACours1.Place < ACours2.Place + ACours2.Duree &&
         ACours2.Place < ACours1.Place + ACours1.Duree;
}

// The lanes of one block: the rows placed in each.
class TCouloirs {
 public:
  explicit TCouloirs(TXiCoursImp& ATable) : FTable(ATable) {}

  void Vider() { FCouloirs.clear(); }
  uint32_t Nombre() const { return static_cast<uint32_t>(FCouloirs.size()); }
  bool Libre(uint32_t ACouloir, const TypeCoursImp& ACours) const {
    for (int32_t ligne : FCouloirs[ACouloir - 1])
      if (SeChevauchent(FTable.Ligne(ligne), ACours)) return false;
    return true;
  }
  // The first lane where the row fits, a new one when none does.
  uint32_t Placer(int32_t ALigne) {
    const TypeCoursImp& cours = FTable.Ligne(ALigne);
    uint32_t couloir = 1;
    while (couloir <= Nombre() && !Libre(couloir, cours)) ++couloir;
    Mettre(couloir, ALigne);
    return couloir;
  }
  // Puts the row in the lane without testing for overlap. A number beyond the count also creates
  // the empty lanes below it, and Nombre() then counts them.
  void Mettre(uint32_t ACouloir, int32_t ALigne) {
    if (ACouloir > Nombre()) FCouloirs.resize(ACouloir);
    FCouloirs[ACouloir - 1].push_back(ALigne);
    FTable.Ligne(ALigne).NumeroCouloir = ACouloir;
  }

 private:
  TXiCoursImp& FTable;
  std::vector<std::vector<int32_t>> FCouloirs;
};

}  // namespace

TCoursDansGrille::TCoursDansGrille() = default;
TCoursDansGrille::~TCoursDansGrille() = default;

const TypeCoursImp* TCoursDansGrille::CoursCourant() const {
  if (FPosition < 0 || FPosition >= static_cast<int32_t>(FOrdre.size())) return nullptr;
  return &FTableCoursImp.Ligne(FOrdre[static_cast<size_t>(FPosition)]);
}

bool TCoursDansGrille::CoursSuivant() {
  // The order is taken when the walk starts, so later changes to the table do not reorder it. The
  // position stops at the list's size, and further calls keep answering false.
  if (FPosition < 0) FOrdre = FTableCoursImp.Ordre(TXiCoursImp::FTriTranche);
  if (FPosition < static_cast<int32_t>(FOrdre.size())) ++FPosition;
  return CoursCourant() != nullptr;
}

uint32_t TCoursDansGrille::NumeroCoursCourant() const {
  const TypeCoursImp* cours = CoursCourant();
  return cours ? cours->NumeroCours : 0;
}

int32_t TCoursDansGrille::DureeCoursCourant() const {
  const TypeCoursImp* cours = CoursCourant();
  return cours ? static_cast<int32_t>(cours->Duree) : 0;
}

// Only a course starting exactly at the end counts: after place 4 with a duration of 2, one at 6
// is a next course and one at 7 is not.
bool TCoursDansGrille::EstUnCoursSansCoursSuivant() const {
  const TypeCoursImp* cours = CoursCourant();
  if (!cours) return true;
  for (int32_t ligne = 0; ligne < FTableCoursImp.Nombre(); ++ligne) {
    const TypeCoursImp& autre = FTableCoursImp.Ligne(ligne);
    if (autre.Tranche == cours->Tranche && autre.Place == cours->Place + cours->Duree) return false;
  }
  return true;
}

void TCoursDansGrille::PositionnerCoursDansGrille(const TOptionsImprimableGrille& AOptions) {
  TCoordsUtilesGrille& coords = *FCoordsUtiles;
  coords.Reinitialiser();
  uint32_t bloc = 0;
  uint32_t finBloc = 0;
  TypeTrancheImp trancheBloc = 0;
  for (int32_t numero : FTableCoursImp.Ordre(TXiCoursImp::FTriTranche)) {
    TypeCoursImp& cours = FTableCoursImp.Ligne(numero);
    coords.AjouterPlaces(cours.Place, cours.Duree);
    // A block is a chain of overlaps. Courses on places 0-3, 2-5 and 5 make one block, because the
    // second moves finBloc to 6, although the first and third do not overlap. A course starting
    // right at finBloc opens a new block.
    if (bloc != 0 && cours.Tranche == trancheBloc && cours.Place < finBloc) {
      finBloc = std::max(finBloc, cours.Place + cours.Duree);
    } else {
      ++bloc;
      trancheBloc = cours.Tranche;
      coords.AjouterTrancheRemplie(cours.Tranche);
      finBloc = cours.Place + cours.Duree;
    }
    cours.IdBlocHoraire = bloc;
  }
  // The coordinates need the places of all courses before they can choose the rows, and the hour
  // flags below read those rows.
  coords.ConfigurerUtiles(AOptions);

  TCouloirs couloirs(FTableCoursImp);
  std::vector<int32_t> membres;
  // Gives the lane count to all members, as it is known only once the last one is placed. A block
  // of one keeps the values set when it was opened. This has to run before Vider empties the
  // lanes.
  auto fermer = [&] {
    if (membres.size() > 1)
      for (int32_t membre : membres) {
        FTableCoursImp.Ligne(membre).NombreCouloirs = couloirs.Nombre();
        FTableCoursImp.Ligne(membre).SeulCours = false;
      }
  };
  uint32_t blocCourant = 0;
  for (int32_t numero : FTableCoursImp.Ordre(TXiCoursImp::FTriBloc)) {
    TypeCoursImp& cours = FTableCoursImp.Ligne(numero);
    if (membres.empty() || cours.IdBlocHoraire != blocCourant) {
      fermer();
      blocCourant = cours.IdBlocHoraire;
      cours.NombreCouloirs = 1;
      cours.SeulCours = true;
      couloirs.Vider();
      membres.clear();
    }
    membres.push_back(numero);
    // A lane already set is kept: it was there before this pass, or a linked course met earlier in
    // the block gave it. In the second case the row enters the lane twice, which changes neither
    // the lane count nor Libre's answer.
    if (cours.NumeroCouloir != 0) {
      couloirs.Mettre(cours.NumeroCouloir, numero);
      continue;
    }
    const uint32_t couloir = couloirs.Placer(numero);
    if (cours.IdLiaison == 0) continue;
    // Linked courses of the block follow into the same lane where they fit; one that overlaps
    // stays at 0 and is placed in its own turn.
    for (int32_t autre = 0; autre < FTableCoursImp.Nombre(); ++autre) {
      const TypeCoursImp& lie = FTableCoursImp.Ligne(autre);
      if (autre != numero && lie.IdBlocHoraire == blocCourant && lie.IdLiaison == cours.IdLiaison &&
          lie.NumeroCouloir == 0 && couloirs.Libre(couloir, lie))
        couloirs.Mettre(couloir, autre);
    }
  }
  fermer();

  if (AOptions.FHorairesAffiches == impHorairesDansCours && !EstVide() && coords.NbHoraires() > 0) {
    // With 20 places a day and rows 0-9 and 20-29, debuts holds 0 and 20 and fins holds 9 and 29.
    // A course touching one of these edges does not carry the hour there, unless
    // HabillageHorairesCoursCourant is told to force it.
    std::set<uint32_t> debuts{coords.PlaceHoraireDebut()};
    std::set<uint32_t> fins{coords.PlaceHoraireFin()};
    for (int32_t horaire = 1; horaire < coords.NbHoraires(); ++horaire) {
      const bool nouveauJour =
          coords.BesoinLignePourJours() && coords.Jour(0, horaire) != coords.Jour(0, horaire - 1);
      if (!nouveauJour) continue;
      debuts.insert(coords.PlaceHoraire(horaire));
      fins.insert(coords.PlaceHoraire(horaire - 1));
    }
    for (int32_t numero : FTableCoursImp.Ordre(TXiCoursImp::FTriCouloir)) {
      TypeCoursImp& cours = FTableCoursImp.Ligne(numero);
      cours.HabillerHoraireDebut = !debuts.contains(cours.Place);
      // The test is on the place just after the course: true when it has no row, or when its start
      // label differs from the end label of the row before.
      cours.DeporterHoraireFin = coords.DiscontinuiteHeures(cours.Place + cours.Duree);
      cours.HabillerHoraireFin = !fins.contains(cours.Place + cours.Duree - 1);
    }
  }
  InitialiserParcours();
}

TypeCelluleCours TCoursDansGrille::CalculerCellulesCoursCourant(
    const TOptionsImprimableGrille& AOptions) {
  TypeCelluleCours cellule;
  const TypeCoursImp* cours = CoursCourant();
  if (!cours) return cellule;
  cellule.IndexHoraire = FCoordsUtiles->HorairePlace(cours->Place);
  cellule.IndexTranche = FCoordsUtiles->IndiceTranche(cours->Tranche);
  cellule.Duree = static_cast<int32_t>(cours->Duree);
  // Lane 2 of 4 gives a size of 0.25 and a start of 0.25. The floors of 1 avoid a division by zero
  // here and an unsigned wrap in couloir - 1 below.
  double part = 1.0 / std::max<uint32_t>(1, cours->NombreCouloirs);
  uint32_t couloir = std::max<uint32_t>(1, cours->NumeroCouloir);
  // A course alone in its block with a frequency takes half the tranche, the second half for
  // KFrequenceQZ2: size 0.5, start 0.5.
  if (cours->SeulCours && cours->Frequence > 0) {
    part /= 2;
    if (cours->Frequence == KFrequenceQZ2) ++couloir;
  }
  cellule.TailleSegmentTranche = part;
  // The merge may widen the cell, so the start is computed after it; a cell over several tranches
  // begins at the edge of the first.
  FusionnerCours(AOptions, cellule);
  cellule.DebutSegmentTranche =
      cellule.TailleSegmentTranche > 1 ? 0 : (couloir - 1) * cellule.TailleSegmentTranche;
  return cellule;
}

// Widens the cell over neighbouring tranches that hold an identical course. A course that shares
// its block or is linked to another is left as it is.
void TCoursDansGrille::FusionnerCours(const TOptionsImprimableGrille& AOptions,
                                      TypeCelluleCours& ACelluleCours) {
  const TypeCoursImp* cours = CoursCourant();
  if (!cours || !(AOptions.FFiltreCours & Filtre(impFusionCoursIdentiques))) return;
  if (!cours->SeulCours || cours->NumeroCouloir != 1 || cours->NombreCouloirs != 1 ||
      cours->IdLiaison != 0)
    return;
  std::set<TypeTrancheImp> tranches;
  const std::vector<int32_t> ordre = FTableCoursImp.Ordre(TXiCoursImp::FTriIdentiques);
  auto premier = std::find_if(ordre.begin(), ordre.end(), [&](int32_t ALigne) {
    return TXiCoursImp::Comparer(TXiCoursImp::FTriIdentiques, FTableCoursImp.Ligne(ALigne),
                                 *cours) == 0;
  });
  for (auto ligne = premier; ligne != ordre.end(); ++ligne) {
    const TypeCoursImp& autre = FTableCoursImp.Ligne(*ligne);
    if (TXiCoursImp::Comparer(TXiCoursImp::FTriIdentiques, autre, *cours) != 0 ||
        autre.EstRegroupe != cours->EstRegroupe)
      break;
    if (cours->EstRegroupe && autre.ListeCoursFils.size() != cours->ListeCoursFils.size()) continue;
    tranches.insert(autre.Tranche);
  }
  if (tranches.size() <= 1) return;
  // With identical courses in tranches 1, 2, 3 and 5 and the current one in 2, the run is 1 to 3:
  // the cell starts at tranche 1 with a size of 3, and the gap leaves 5 out.
  TypeTrancheImp bas = cours->Tranche;
  TypeTrancheImp haut = cours->Tranche;
  while (bas > 0 && tranches.contains(bas - 1)) --bas;
  while (tranches.contains(haut + 1)) ++haut;
  // A run of its own tranche alone widens nothing: a fortnightly course keeps its half.
  if (bas == haut) return;
  ACelluleCours.IndexTranche = FCoordsUtiles->IndiceTranche(bas);
  ACelluleCours.TailleSegmentTranche = haut - bas + 1;
}

void TCoursDansGrille::HabillageHorairesCoursCourant(std::string& ADebut, std::string& AFin,
                                                     bool& ADeporterFin, bool AForceDebut,
                                                     bool AForceFin) {
  ADebut.clear();
  AFin.clear();
  ADeporterFin = false;
  const TypeCoursImp* cours = CoursCourant();
  if (!cours) return;
  ADeporterFin = cours->DeporterHoraireFin;
  if (AForceDebut || cours->HabillerHoraireDebut)
    ADebut = FCoordsUtiles->GetLibelleHoraire(false, cours->Place, true);
  // The end hour belongs to the last occupied place: place 4 with a duration of 2 asks for the end
  // label of place 5.
  if (AForceFin || cours->HabillerHoraireFin)
    AFin = FCoordsUtiles->GetLibelleHoraire(true, cours->Place + cours->Duree - 1, true);
}

void TCoursDansGrille::AjusterStyleCadreSelonTraits(
    TCanvas& ACanvas, const TRect& ARect, const TOptionsImprimableGrille& AOptionsGrille) {
  if (!CoursCourant()) return;
  const TypeCelluleCours cellule = CalculerCellulesCoursCourant(AOptionsGrille);
  if (cellule.IndexHoraire < 0) return;
  const TRenduGrille& rendu = *AOptionsGrille.FRenduGrille;
  // For a course on places 4-5 of the day, a limit of 4 draws its start edge and 6 its end edge,
  // while 5 falls inside and draws nothing. Half-board lines come after recreation lines and cover
  // them where both fall.
  const int32_t debut = FCoordsUtiles->PlaceDansJour(cellule.IndexHoraire);
  const int32_t fin = debut + cellule.Duree;
  const bool enLignes = rendu.FHorairesEnLignes;
  const TPen pen = ACanvas.Pen;
  auto trait = [&](bool ADebut, TColor ACouleur, int32_t AEpaisseur) {
    ACanvas.Pen.Couleur = ACouleur;
    ACanvas.Pen.Epaisseur = AEpaisseur;
    if (enLignes) {
      const int32_t y = ADebut ? ARect.Top : ARect.Bottom;
      ACanvas.Polyline({{ARect.Left, y}, {ARect.Right, y}});
    } else {
      const int32_t x = ADebut ? ARect.Left : ARect.Right;
      ACanvas.Polyline({{x, ARect.Top}, {x, ARect.Bottom}});
    }
  };
  if (rendu.FRecreation)
    for (int32_t recreation : rendu.FPlacesDesRecreations) {
      if (recreation == debut) trait(true, rendu.FPenColorRecreation, rendu.PenWidthRecreation());
      if (recreation == fin) trait(false, rendu.FPenColorRecreation, rendu.PenWidthRecreation());
    }
  if (rendu.FDemiPension)
    for (int32_t limite : {rendu.FPlaceDemiPensionDebut, rendu.FPlaceDemiPensionFin}) {
      if (limite <= 0) continue;
      if (limite == debut) trait(true, rendu.FPenColorDemiPension, rendu.PenWidthDemiPension());
      if (limite == fin) trait(false, rendu.FPenColorDemiPension, rendu.PenWidthDemiPension());
    }
  ACanvas.Pen = pen;
}

void TCoursDansGrille::PreparerFondCoursCourant(TCanvas& ACanvas, const TRect& ARect,
                                                const TOptionsImprimableGrille& AOptionsGrille) {
  TColor fond = clWhite;
  TColor texte = clBlack;
  GetCouleursCoursCourant(AOptionsGrille, fond, texte);
  TDessinImp::PeindreRect(ACanvas, ARect, fond);
  TDessinImp::EncadrerRect(ACanvas, ARect, impTraitCadre);
  ACanvas.Font.Couleur = texte;
}

// Returns the size with margins and leaves the canvas font at the size found, which EcrireInsert
// relies on to write. At the minimum font size the result may still exceed the place.
TSize TCoursDansGrille::GetTailleTexte(TCanvas& ACanvas, const TRect& ARect,
                                       std::string_view ATexte, TFontStyles AStyleFont,
                                       int32_t ANbHorairesDansRect,
                                       const TOptionsImprimableGrille& AOptionsGrille) {
  const TPoliceImpression& police = AOptionsGrille.FPoliceHoraires;
  ACanvas.Font.Nom = police.FNom;
  ACanvas.Font.Style = AStyleFont;
  int32_t taille = police.TailleSouhaiteeEnPixels();
  ACanvas.Font.Hauteur = -taille;
  // An insert gets half the rectangle across the hours and one share of it along them, out of at
  // least four: 200 by 80 with 2 hours leaves 100 by 20 in rows and 50 by 40 in columns.
  const int32_t rangs = std::max(4, ANbHorairesDansRect);
  TSize place;
  if (ANbHorairesDansRect == 0)
    place = {ARect.Width() * 39 / 40, ARect.Height() * 39 / 40};
  else if (AOptionsGrille.FRenduGrille->FHorairesEnLignes)
    place = {ARect.Width() / 2, ARect.Height() / rangs};
  else
    place = {ARect.Width() / rangs, ARect.Height() / 2};
  const int32_t marge = std::max(1, AOptionsGrille.FRenduGrille->MargesHorairesDansCours());
  auto mesurer = [&] {
    return TSize{ACanvas.TextWidth(ATexte) + 2 * marge, ACanvas.TextHeight(ATexte) + 2 * marge};
  };
  TSize resultat = mesurer();
  if (resultat.cx <= place.cx && resultat.cy <= place.cy) return resultat;
  const int32_t largeur = std::max(1, place.cx - 2 * marge);
  const int32_t hauteur = std::max(1, place.cy - 2 * marge);
  const int32_t minimum = police.TailleMinEnPixels();
  while (taille > minimum &&
         (ACanvas.TextWidth(ATexte) > largeur || ACanvas.TextHeight(ATexte) > hauteur))
    ACanvas.Font.Hauteur = -(--taille);
  return mesurer();
}

void TCoursDansGrille::EcrireInsert(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                    TypePositionInsert APosition, TColor ACouleurFond,
                                    TColor ACouleurFont, TFontStyles AStyleFont,
                                    int32_t ANbHorairesDansRect,
                                    const TOptionsImprimableGrille& AOptionsGrille,
                                    TypeTaillesInsertsImp& ATaillesInsert) {
  const TSize taille =
      GetTailleTexte(ACanvas, ARect, ATexte, AStyleFont, ANbHorairesDansRect, AOptionsGrille);
  ACanvas.Pen = TPen{};
  TypePositionInsert position = APosition;
  // Hours in columns swap the axes, so top right and bottom left trade places while the other two
  // corners stay.
  if (!AOptionsGrille.FRenduGrille->FHorairesEnLignes) {
    if (position == impHautDroite)
      position = impBasGauche;
    else if (position == impBasGauche)
      position = impHautDroite;
  }
  const bool aDroite = position == impHautDroite || position == impBasDroite;
  const bool enHaut = position == impHautGauche || position == impHautDroite;
  TRect rect;
  rect.Left = aDroite ? std::max(ARect.Left, ARect.Right - taille.cx) : ARect.Left;
  rect.Right = aDroite ? ARect.Right : std::min(ARect.Right, ARect.Left + taille.cx);
  rect.Top = enHaut ? ARect.Top : std::max(ARect.Top, ARect.Bottom - taille.cy);
  rect.Bottom = enHaut ? std::min(ARect.Bottom, ARect.Top + taille.cy) : ARect.Bottom;
  TDessinImp::PeindreRect(ACanvas, rect, ACouleurFond);
  TDessinImp::EncadrerRect(ACanvas, rect, impTraitCadre);
  const int32_t marge = std::max(1, AOptionsGrille.FRenduGrille->MargesHorairesDansCours());
  TRect interieur = rect;
  interieur.Left += marge;
  interieur.Right -= marge;
  interieur.Top += marge;
  interieur.Bottom -= marge;
  ACanvas.Font.Couleur = ACouleurFont;
  TDessinImp::EcrireTexte(ACanvas, interieur, ATexte, taCenter, KAlignCentre, false, "");
  // Filed under the corner really used, with the size before it was clamped to the rectangle.
  ATaillesInsert[position] = taille;
}

}  // namespace calvane
