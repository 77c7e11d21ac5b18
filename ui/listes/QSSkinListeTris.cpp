/*
 * Places up to two sort cursors over the list's columns and turns their moves into sort requests.
 * A column name goes through PlacerSurColonneParNom to PlacerSurColonne, which settles on a usable
 * column and passes the move to DemanderTri, which calls SurTrierColonnes or SurInverserTri.
 * FTrisChanges gathers the numbers of the cursors placed between requests, and
 * FPoseeParUtilisateur marks a choice by the user, so that the same column chosen again asks for
 * an inversion.
 */
#include <algorithm>

#include "ui/listes/QSSkinListe.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

TCurseurTri* TQSSkinListe::CurseurExistant(TypeTris ANumero) const {
  return ANumero < 1 || ANumero > 2 ? nullptr : FCurseurs.at(static_cast<size_t>(ANumero - 1));
}

TCurseurTri* TQSSkinListe::CurseurTri(TypeTris ANumero) {
  if (ANumero < 1 || ANumero > 2) {
    return nullptr;
  }
  // A reference into FCurseurs, so the cursor made below is stored in its slot and found by the
  // next call.
  TCurseurTri*& curseur = FCurseurs.at(static_cast<size_t>(ANumero - 1));
  if (curseur == nullptr) {
    curseur = new TCurseurTri(this, ANumero, FBandeau);
    if (const TQSbsSkinData* skin = FSkin.GetQSSkinData()) {
      curseur->Couleur = skin->SkinJeuxCouleurs().CouleurSombre;
    }
    curseur->setGeometry(0, 1, TCurseurTri::KLargeurImage, std::max(0, FBandeau->height() - 2));
  }
  return curseur;
}

void TQSSkinListe::SetNombreTris(int32_t AValeur) {
  const int32_t valeur = std::clamp(AValeur, 0, 2);
  if (valeur == FNombreTris) {
    ConstruireMenuTri();
    return;
  }
  FNombreTris = valeur;
  // Surplus cursors are hidden, not destroyed: they keep their column and label if the count goes
  // up again.
  for (TypeTris numero = 1; numero <= 2; ++numero) {
    if (numero > valeur) {
      if (TCurseurTri* curseur = CurseurExistant(numero)) {
        curseur->hide();
      }
    } else {
      CurseurTri(numero)->show();
    }
  }
  FBandeau->setVisible(valeur > 0);
  Disposer();
  ConstruireMenuTri();
}

QString TQSSkinListe::LibelleTri(TypeTris ANumero) const {
  const TCurseurTri* curseur = CurseurExistant(ANumero);
  return curseur != nullptr ? curseur->Libelle()->text() : QString();
}

void TQSSkinListe::SetLibelleTri(TypeTris ANumero, const QString& ATexte) {
  if (TCurseurTri* curseur = CurseurTri(ANumero)) {
    curseur->SetLibelle(ATexte);
    curseur->Positionner();
    ConstruireMenuTri();
  }
}

QString TQSSkinListe::NomColTri(TypeTris ANumero) const {
  const TCurseurTri* curseur = CurseurExistant(ANumero);
  return curseur != nullptr && curseur->Colonne > 0 ? FListe->GetNomColParNum(curseur->Colonne)
                                                    : QString();
}

void TQSSkinListe::SetNomColTri(TypeTris ANumero, const QString& ANom) {
  if (TCurseurTri* curseur = CurseurTri(ANumero)) {
    PlacerSurColonneParNom(curseur, ANom);
  }
}

void TQSSkinListe::SetColVisibleParNum(int32_t ANumero, bool AVisible) {
  FListe->SetColVisibleParNum(ANumero, AVisible);
  ReplacerCurseurs();
}

namespace {

int32_t LargeurFixes(const TZavStringList& AListe) {
  int32_t total = 0;
  for (int32_t c = 0; c < AListe.FixedCols(); ++c) {
    total += AListe.GetColWidths(c) + AListe.ListLineWidth();
  }
  return total;
}

}  // namespace

// Shifts by the distance between the first scrollable column and the first one shown; fixed
// columns do not scroll, so positions over them are unchanged. With p1 = 20 and pv = 140, 150
// becomes 30, and VersPositionAbsolue turns 30 back into 150.
int32_t TQSSkinListe::VersPositionVisible(int32_t AX) const {
  if (AX < LargeurFixes(*FListe)) {
    return AX;
  }
  const int32_t p1 =
      FListe->PositionColParNom(FListe->GetNomColParRangAffiche(FListe->FixedCols() + 1));
  const int32_t pv =
      FListe->PositionColParNom(FListe->GetNomColParRangAffiche(FListe->LeftCol() + 1));
  return AX + p1 - pv;
}

int32_t TQSSkinListe::VersPositionAbsolue(int32_t AX) const {
  if (AX < LargeurFixes(*FListe)) {
    return AX;
  }
  const int32_t p1 =
      FListe->PositionColParNom(FListe->GetNomColParRangAffiche(FListe->FixedCols() + 1));
  const int32_t pv =
      FListe->PositionColParNom(FListe->GetNomColParRangAffiche(FListe->LeftCol() + 1));
  return AX + pv - p1;
}

void TQSSkinListe::PlacerSurColonne(TCurseurTri* ACurseur, int32_t ANumero) {
  if (ANumero <= 0 || ANumero > FListe->NombreColonnes()) {
    return;
  }
  const int32_t ancienne = ACurseur->Colonne;
  const auto possible = [&](int32_t ACol) {
    return ACol > 0 && FListe->GetColVisibleParNum(ACol) && ACol != ACurseur->ColonneExclue;
  };
  int32_t cible = 0;
  if (possible(ANumero)) {
    cible = ANumero;
  } else {
    const int32_t rang = FListe->GetRangColParNum(ANumero);
    // A hidden or excluded column gives way to the nearest usable one before it, then after it:
    // from rank 3 the search tries 3, 2, 1, then 3, 4 and so on. If none is usable the cursor
    // keeps its old column.
    for (int32_t r = rang; r >= 1 && cible == 0; --r) {
      if (possible(FListe->GetNumColParRang(r))) {
        cible = FListe->GetNumColParRang(r);
      }
    }
    for (int32_t r = rang; r <= FListe->NombreColonnes() && cible == 0; ++r) {
      if (possible(FListe->GetNumColParRang(r))) {
        cible = FListe->GetNumColParRang(r);
      }
    }
    if (cible == 0) {
      cible = ancienne;
    }
  }
  ACurseur->Colonne = cible;
  ACurseur->Positionner();
  // An unchanged column matters only when the user chose it, since that asks for the reverse
  // order.
  if (cible == ancienne && !FPoseeParUtilisateur) {
    return;
  }
  FTrisChanges.insert(ACurseur->Numero());
  DemanderTri(ACurseur, false, ancienne, cible);
}

void TQSSkinListe::PlacerSurColonneParNom(TCurseurTri* ACurseur, const QString& ANom) {
  // A cursor without a column keeps the changes already noted. With two sorts, placing cursor 1
  // and then cursor 2 for the first time thus gives a single request with {1, 2}.
  if (ACurseur->Colonne > 0) {
    FTrisChanges.clear();
  }
  PlacerSurColonne(ACurseur, FListe->GetNumColParNom(ANom));
}

void TQSSkinListe::DemanderTri(TCurseurTri* ACurseur, bool AForcer, int32_t AAncienne,
                               int32_t ANouvelle) {
  if (FNombreTris == 0 || (ACurseur->Numero() == 2 && FNombreTris == 1)) {
    return;
  }
  const bool meme = !AForcer && ANouvelle == AAncienne;
  TCurseurTri* premier = CurseurTri(1);
  bool pret = premier->Colonne > 0;
  if (FNombreTris == 2) {
    TCurseurTri* second = CurseurTri(2);
    pret = premier->Colonne > 0 && second->Colonne > 0;
    TCurseurTri* autre = ACurseur == premier ? second : premier;
    // Exchange of columns: with cursor 1 on 3 and cursor 2 on 5, moving cursor 1 to 5 sends cursor
    // 2 to 3. The nested call makes the request with {1, 2}, and clearing pret stops this one from
    // making a second. The exclusion keeps the fallback search from choosing column 5 again for
    // cursor 2.
    if (!meme && autre->Colonne == ANouvelle && AAncienne > 0) {
      // The other cursor takes the column this one left; its own request reports both.
      autre->ColonneExclue = ANouvelle;
      PlacerSurColonne(autre, AAncienne);
      autre->ColonneExclue = 0;
      pret = false;
    }
  }
  if (!pret && !meme) {
    return;
  }
  // A copy, so a handler that places a cursor again, and so clears or fills FTrisChanges, does not
  // alter the set it was given.
  const TypeTrisChanges tris = FTrisChanges;
  if (meme && FPoseeParUtilisateur) {
    if (SurInverserTri) {
      SurInverserTri(this, tris);
    }
  } else if (SurTrierColonnes) {
    SurTrierColonnes(this, tris);
  }
  FPoseeParUtilisateur = false;
  update();
  FListe->RendreSelectionVisible();
}

void TQSSkinListe::ReplacerCurseurs() {
  TCurseurTri* premier = CurseurExistant(1);
  TCurseurTri* second = CurseurExistant(2);
  if (FNombreTris == 2 && premier != nullptr && second != nullptr) {
    // Each cursor is barred from the other's column while both look for a place, so that hiding a
    // column does not bring them together. The bars are lifted at the end, or they would limit
    // later placements.
    premier->ColonneExclue = second->Colonne;
    second->ColonneExclue = premier->Colonne;
  }
  for (TCurseurTri* curseur : {premier, second}) {
    if (curseur != nullptr && curseur->Colonne > 0) {
      PlacerSurColonne(curseur, curseur->Colonne);
    }
  }
  for (TCurseurTri* curseur : {premier, second}) {
    if (curseur != nullptr) {
      curseur->ColonneExclue = 0;
    }
  }
}

void TQSSkinListe::ChoisirColonneTri(TypeTris ANumero, const QString& ANom) {
  FPoseeParUtilisateur = true;
  if (TCurseurTri* curseur = CurseurTri(ANumero)) {
    PlacerSurColonneParNom(curseur, ANom);
  }
  // DemanderTri resets the flag only when it gets as far as the request; after an early return it
  // would still be set and make a later placement by code look like the user's.
  FPoseeParUtilisateur = false;
}

}  // namespace calvane
