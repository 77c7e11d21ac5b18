/*
 * Keeps column descriptions for a grid and translates between a column's number, given when it is
 * added, its rank among all columns and its place among the shown ones. FRangs and FAffichees hold
 * the numbers in these two orders, and shown columns must follow the same relative order in both.
 * The setters push the layout to the grid through AppliquerDisposition; moves and sizings made in
 * the grid come back through ColumnMoved and ColWidthsChanged. FApplication separates the two
 * directions, so that a layout being applied is not read back as a user's change.
 */
#include "ui/listes/ZavStringList.h"

#include <algorithm>

#include "foundation/xi/CustomXi.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

// Returns a 1-based position, and 0 for a number that is absent, so callers test for more than 0.
int32_t Position(const std::vector<int32_t>& AListe, int32_t ANumero) {
  const auto trouve = std::find(AListe.begin(), AListe.end(), ANumero);
  return trouve == AListe.end() ? 0 : static_cast<int32_t>(trouve - AListe.begin()) + 1;
}

// Moves the entry at 1-based APosition to 1-based AVers.
void Deplacer(std::vector<int32_t>& AListe, int32_t APosition, int32_t AVers) {
  const int32_t numero = AListe[APosition - 1];
  AListe.erase(AListe.begin() + APosition - 1);
  // The destination counts in the list after the removal. Moving position 1 of 7, 8, 9, 4 to
  // position 3 first leaves 8, 9, 4, then gives 8, 9, 7, 4. A destination past the end appends.
  AListe.insert(AListe.begin() + std::clamp(AVers, 1, static_cast<int32_t>(AListe.size()) + 1) - 1,
                numero);
}

// Blanks and control characters removed at both ends.
QString SansBlancs(const QString& ATexte) {
  qsizetype debut = 0;
  qsizetype fin = ATexte.size();
  // Characters up to the space are dropped, so a non-breaking space is kept. A text made of blanks
  // gives an empty one.
  while (debut < fin && ATexte.at(debut).unicode() <= ' ') {
    ++debut;
  }
  while (fin > debut && ATexte.at(fin - 1).unicode() <= ' ') {
    --fin;
  }
  return ATexte.mid(debut, fin - debut);
}

}  // namespace

TZavStringList::TZavStringList(QWidget* AParent) : TZavDrawAbstractList(AParent) {
  NormalCursor = cursor();
}

QString TZavStringList::TexteIndiceTitre(int32_t AColonne, int32_t ALigne) {
  QString texte = TZavDrawAbstractList::TexteIndiceTitre(AColonne, ALigne);
  // The owner's hint wins; the column's own is used when there is none. Grid columns count from 0
  // and displayed ranks from 1, hence the added 1.
  if (texte.isEmpty()) {
    const TInfoColonne* colonne = GetColParRangAffiche(AColonne + 1);
    if (colonne != nullptr && colonne->AvecHintTitre()) {
      texte = colonne->HintCelluleTitre();
    }
  }
  return texte;
}

TZavStringList::~TZavStringList() = default;

// --- Adding

int32_t TZavStringList::AjouterColonne(std::unique_ptr<TInfoColonne> AColonne) {
  // The plain pointer is taken before the move empties AColonne; FColonnes then owns the column.
  TInfoColonne* colonne = AColonne.get();
  FColonnes.push_back(std::move(AColonne));
  // Read after the insertion, so the first column gets number 1 and FColonnes[number - 1] finds it
  // again.
  colonne->Numero = NombreColonnes();
  colonne->ZavStringList = this;
  FAffichees.push_back(colonne->Numero);
  FRangs.push_back(colonne->Numero);
  // The new column already has this rank, so nothing moves; the call serves to apply the layout to
  // the grid.
  SetRangColParNum(colonne->Numero, colonne->Numero);
  SetRightFixedCols(0);
  return colonne->Numero;
}

// Warns without stopping the caller: the column is still added or renamed. New columns pass 0,
// which is no column's number; a renamed one passes its own so that it does not clash with itself.
void TZavStringList::SignalerNom(const QString& ANom, int32_t ANumeroExclu) const {
  if (ANom.isEmpty()) {
    MessageInformation("ATTENTION : impossible de gérer une colonne nommée '' ");
    return;
  }
  const int32_t numero = GetNumColParNom(ANom);
  if (numero > 0 && numero != ANumeroExclu) {
    MessageInformation("ATTENTION : la colonne nommée '" + ANom.toStdString() + "' existe déjà ");
  }
}

int32_t TZavStringList::AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHint,
                                       TZavEditCellProc AEdition, TZavDrawCellProc ACellule,
                                       TZavDrawCellProc ACreation, TZavDrawCellProc ATitre) {
  SignalerNom(ANom, 0);
  auto colonne = std::make_unique<TInfoColonneCallbacks>(ANom, ALargeur, AHint);
  colonne->SetDrawCellEdition(AEdition);
  colonne->SetDrawCell(ACellule);
  colonne->SetDrawCellCreation(ACreation);
  colonne->SetDrawCellTitre(ATitre);
  return AjouterColonne(std::move(colonne));
}

int32_t TZavStringList::AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHint,
                                       TZavEditCellProcObj AEdition, TZavDrawCellProcObj ACellule,
                                       TZavDrawCellProcObj ACreation, TZavDrawCellProcObj ATitre) {
  SignalerNom(ANom, 0);
  auto colonne = std::make_unique<TInfoColonneCallbacks>(ANom, ALargeur, AHint);
  colonne->SetDrawCellEdition(std::move(AEdition));
  colonne->SetDrawCell(std::move(ACellule));
  colonne->SetDrawCellCreation(std::move(ACreation));
  colonne->SetDrawCellTitre(std::move(ATitre));
  return AjouterColonne(std::move(colonne));
}

// The columns are destroyed and pointers to them become invalid. The grid keeps its column count,
// and DrawCell then finds no column to draw with.
void TZavStringList::ViderColonnes() {
  FColonnes.clear();
  FAffichees.clear();
  FRangs.clear();
}

// Hidden from the screen while the grid follows the displayed columns.
void TZavStringList::AppliquerDisposition() {
  const bool peinture = updatesEnabled();
  setUpdatesEnabled(false);
  // While this is set, ColWidthsChanged copies nothing back. Otherwise a notification halfway
  // through could overwrite the Largeur of a column not yet reached with the grid's old width.
  FApplication = true;
  // Resets the flag and the former painting state on the way out, so a caller that had already
  // disabled updates finds them still disabled.
  struct TRetablir {
    TZavStringList* Liste;
    bool Peinture;
    ~TRetablir() {
      Liste->FApplication = false;
      Liste->setUpdatesEnabled(Peinture);
    }
  } retablir{this, peinture};
  SetColCount(static_cast<int32_t>(FAffichees.size()));
  for (int32_t colonne = 0; colonne < static_cast<int32_t>(FAffichees.size()); ++colonne) {
    SetColWidths(colonne, Colonne(FAffichees[colonne])->Largeur);
  }
}

// --- Access

TInfoColonne* TZavStringList::GetColParNum(int32_t ANumero) const {
  return ANumero >= 1 && ANumero <= NombreColonnes() ? FColonnes[ANumero - 1].get() : nullptr;
}

TInfoColonne* TZavStringList::GetColParRangAffiche(int32_t ARang) const {
  return Colonne(GetNumColParRangAffiche(ARang));
}

int32_t TZavStringList::GetNumColParRangAffiche(int32_t ARang) const {
  return ARang >= 1 && ARang <= static_cast<int32_t>(FAffichees.size()) ? FAffichees[ARang - 1]
                                                                        : -1;
}

int32_t TZavStringList::GetNumColParRang(int32_t ARang) const {
  return ARang >= 1 && ARang <= static_cast<int32_t>(FRangs.size()) ? FRangs[ARang - 1] : -1;
}

int32_t TZavStringList::GetNumColParNom(const QString& ANom) const {
  // The comparison is exact, and with duplicate names the column added first wins.
  for (const auto& colonne : FColonnes) {
    if (colonne->Nom == ANom) {
      return colonne->Numero;
    }
  }
  return -1;
}

int32_t TZavStringList::GetRangColParNom(const QString& ANom) const {
  for (int32_t rang = 1; rang <= static_cast<int32_t>(FRangs.size()); ++rang) {
    if (Colonne(FRangs[rang - 1])->Nom == ANom) {
      return rang;
    }
  }
  return -1;
}

void TZavStringList::SetRangColParNom(const QString& ANom, int32_t ARang) {
  const int32_t numero = GetNumColParNom(ANom);
  if (numero > 0) {
    SetRangColParNum(numero, ARang);
  }
}

int32_t TZavStringList::GetRangAfficheColParNum(int32_t ANumero) const {
  return Position(FAffichees, ANumero);
}

int32_t TZavStringList::GetRangColParNum(int32_t ANumero) const {
  return Position(FRangs, ANumero);
}

void TZavStringList::SetRangColParNum(int32_t ANumero, int32_t ARang) {
  const int32_t ancien = GetRangColParNum(ANumero);
  // Rank 0 and an unknown number are ignored. Other ranks are clamped: a negative one means first,
  // one beyond the count means last.
  if (ARang == 0 || ancien == 0) {
    return;
  }
  const int32_t rang = std::clamp(ARang, 1, static_cast<int32_t>(FRangs.size()));
  Deplacer(FRangs, ancien, rang);
  const int32_t affiche = GetRangAfficheColParNum(ANumero);
  if (affiche > 0 && rang != ancien) {
    // The first shown column passed over gives the displayed place.
    const int32_t pas = ancien < rang ? -1 : 1;
    // Walks back from the new rank towards the old one. With ranks 1, 2, 3, 4 and column 3 hidden,
    // moving 1 to rank 3 gives 2, 3, 1, 4; column 3 has no place, column 2 has place 2, and the
    // shown order becomes 2, 1, 4. If just hidden columns were passed, it stays the same.
    for (int32_t position = rang + pas; position != ancien + pas; position += pas) {
      const int32_t place = GetRangAfficheColParNum(FRangs[position - 1]);
      if (place > 0) {
        Deplacer(FAffichees, affiche, place);
        break;
      }
    }
  }
  AppliquerDisposition();
}

int32_t TZavStringList::GetLargeurColParNum(int32_t ANumero) const {
  if (const TInfoColonne* colonne = Colonne(ANumero)) {
    return colonne->Largeur;
  }
  // A number without a description is read as a plain grid column, counted from 1.
  return GetColWidths(ANumero - 1);
}

void TZavStringList::SetLargeurColParNum(int32_t ANumero, int32_t ALargeur) {
  if (TInfoColonne* colonne = Colonne(ANumero)) {
    if (colonne->Largeur != ALargeur) {
      colonne->Largeur = ALargeur;
      AppliquerDisposition();
    }
  } else if (ANumero > NombreColonnes() && ANumero - 1 < ColCount()) {
    SetColWidths(ANumero - 1, ALargeur);
  }
}

int32_t TZavStringList::GetLargeurColMMParNum(int32_t ANumero) const {
  const TInfoColonne* colonne = Colonne(ANumero);
  return colonne != nullptr ? colonne->LargeurMM : 0;
}

void TZavStringList::SetLargeurColMMParNum(int32_t ANumero, int32_t ALargeurMM) {
  if (TInfoColonne* colonne = Colonne(ANumero)) {
    colonne->LargeurMM = ALargeurMM;
  }
}

int32_t TZavStringList::GetLargeurColParNom(const QString& ANom) const {
  const int32_t numero = GetNumColParNom(ANom);
  // An unknown name gives the width of the first grid column.
  return numero > 0 ? GetLargeurColParNum(numero) : GetColWidths(0);
}

void TZavStringList::SetLargeurColParNom(const QString& ANom, int32_t ALargeur) {
  const int32_t numero = GetNumColParNom(ANom);
  if (numero > 0) {
    SetLargeurColParNum(numero, ALargeur);
  }
}

QString TZavStringList::GetNomColParNum(int32_t ANumero) const {
  const TInfoColonne* colonne = Colonne(ANumero);
  return colonne != nullptr ? colonne->Nom : QString();
}

void TZavStringList::SetNomColParNum(int32_t ANumero, const QString& ANom) {
  // Checked before the name changes; the warning does not prevent the change.
  SignalerNom(ANom, ANumero);
  if (TInfoColonne* colonne = Colonne(ANumero)) {
    colonne->Nom = ANom;
    AppliquerDisposition();
  }
}

QString TZavStringList::GetNomColParRangAffiche(int32_t ARang) const {
  const TInfoColonne* colonne = GetColParRangAffiche(ARang);
  return colonne != nullptr ? colonne->Nom : QString();
}

bool TZavStringList::GetColVisibleParNum(int32_t ANumero) const {
  return GetRangAfficheColParNum(ANumero) > 0;
}

void TZavStringList::SetColVisibleParNum(int32_t ANumero, bool AVisible) {
  TInfoColonne* colonne = Colonne(ANumero);
  if (colonne == nullptr) {
    return;
  }
  const int32_t affiche = GetRangAfficheColParNum(ANumero);
  if (AVisible) {
    // A column that is not allowed cannot be shown, and one already shown keeps its place.
    if (affiche > 0 || !colonne->Autorisee) {
      return;
    }
    // After the nearest shown column of lower rank, or first.
    int32_t place = 1;
    // With ranks 1, 2, 3, 4 and columns 1 and 4 shown, showing 3 skips the hidden 2, finds 1 at
    // place 1 and inserts at place 2, which gives 1, 3, 4.
    for (int32_t rang = GetRangColParNum(ANumero) - 1; rang >= 1; --rang) {
      const int32_t avant = GetRangAfficheColParNum(FRangs[rang - 1]);
      if (avant > 0) {
        place = avant + 1;
        break;
      }
    }
    FAffichees.insert(FAffichees.begin() + place - 1, ANumero);
  } else {
    if (affiche > 0) {
      // FRangs is left alone, so the column comes back at its rank when shown again.
      FAffichees.erase(FAffichees.begin() + affiche - 1);
    }
  }
  AppliquerDisposition();
}

bool TZavStringList::GetColVisibleParNom(const QString& ANom) const {
  const int32_t numero = GetNumColParNom(ANom);
  return numero > 0 && GetColVisibleParNum(numero);
}

void TZavStringList::SetColVisibleParNom(const QString& ANom, bool AVisible) {
  const int32_t numero = GetNumColParNom(ANom);
  if (numero > 0) {
    SetColVisibleParNum(numero, AVisible);
  }
}

bool TZavStringList::GetColDispoParNum(int32_t ANumero) const {
  const TInfoColonne* colonne = Colonne(ANumero);
  return colonne != nullptr && colonne->Autorisee;
}

void TZavStringList::SetColDispoParNum(int32_t ANumero, bool ADispo) {
  TInfoColonne* colonne = Colonne(ANumero);
  if (colonne == nullptr) {
    return;
  }
  colonne->Autorisee = ADispo;
  // Withdrawing a column also hides it; allowing it again does not show it.
  if (!ADispo) {
    SetColVisibleParNum(ANumero, false);
  }
}

bool TZavStringList::GetColDispoParNom(const QString& ANom) const {
  return GetColDispoParNum(GetNumColParNom(ANom));
}

void TZavStringList::SetColDispoParNom(const QString& ANom, bool ADispo) {
  SetColDispoParNum(GetNumColParNom(ANom), ADispo);
}

bool TZavStringList::GetColEditableParNum(int32_t ANumero) const {
  const TInfoColonne* colonne = Colonne(ANumero);
  return colonne != nullptr && colonne->GetEditable();
}

void TZavStringList::SetColEditableParNum(int32_t ANumero, bool AEditable) {
  if (TInfoColonne* colonne = Colonne(ANumero)) {
    colonne->SetEditable(AEditable);
  }
}

bool TZavStringList::GetColEditableParNom(const QString& ANom) const {
  return GetColEditableParNum(GetNumColParNom(ANom));
}

void TZavStringList::SetColEditableParNom(const QString& ANom, bool AEditable) {
  SetColEditableParNum(GetNumColParNom(ANom), AEditable);
}

QString TZavStringList::NomColParPosition(int32_t AX) const {
  if (AX < 0 || ColCount() == 0 || FAffichees.empty()) {
    return {};
  }
  const bool bord = BorderStyle() == TBorderStyle::bsSingle;
  // The two pixels of the border count as the first column.
  if (bord && AX < 2) {
    return GetNomColParRangAffiche(1);
  }
  const int32_t ligne = CalculerInfosDessin().Horz.LargeurLigne;
  int32_t somme = bord ? 2 : 0;
  for (int32_t colonne = 0; colonne < ColCount(); ++colonne) {
    somme += GetColWidths(colonne) + ligne;
    // Each sum is the right end of a column with its line. Without a border, widths of 50 and 80
    // with lines of 1 give 51 and 132, so 60 falls in the second. A position past the last one
    // gives the last shown column.
    if (somme >= AX) {
      return GetNomColParRangAffiche(colonne + 1);
    }
  }
  return GetNomColParRangAffiche(static_cast<int32_t>(FAffichees.size()));
}

int32_t TZavStringList::PositionColParNom(const QString& ANom) const {
  const int32_t ligne = CalculerInfosDessin().Horz.LargeurLigne;
  // Starts one pixel inside the first column. Without a border, after a column of 50 and a line of
  // 1, the second is at 52. A name that is not shown gives the position after the last column.
  int32_t somme = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
  for (const int32_t numero : FAffichees) {
    const TInfoColonne* colonne = Colonne(numero);
    if (colonne->Nom == ANom) {
      break;
    }
    somme += colonne->Largeur + ligne;
  }
  return somme;
}

void TZavStringList::DefinirHintTitreParRangAffiche(int32_t ARang, const QString& ATexte) {
  if (TInfoColonne* colonne = GetColParRangAffiche(ARang)) {
    colonne->FDefaultHintCelluleTitre = SansBlancs(ATexte);
  }
}

// --- Engine hooks

void TZavStringList::ColumnMoved(int32_t ADe, int32_t AVers) {
  // Both ends must be displayed columns; otherwise the orders stay as they are.
  if (ADe + 1 <= static_cast<int32_t>(FAffichees.size()) &&
      AVers + 1 <= static_cast<int32_t>(FAffichees.size())) {
    const int32_t numero = FAffichees[ADe];
    Deplacer(FAffichees, ADe + 1, AVers + 1);
    // Right after the column now shown before it.
    const int32_t rang = GetRangColParNum(numero);
    // Removed before the neighbour's rank is read, so that rank is already the final one.
    FRangs.erase(FRangs.begin() + rang - 1);
    int32_t place = 1;
    if (AVers > 0) {
      // With ranks 1, 2, 3, 4 and 2 hidden, moving the first shown column to second place shows 3,
      // 1, 4. Without 1 the ranks are 2, 3, 4; column 3 has rank 2, so 1 goes to rank 3, giving 2,
      // 3, 1, 4.
      place = GetRangColParNum(FAffichees[AVers - 1]) + 1;
    }
    FRangs.insert(FRangs.begin() + place - 1, numero);
  }
  update();
  TZavDrawAbstractList::ColumnMoved(ADe, AVers);
}

void TZavStringList::RowMoved(int32_t ADe, int32_t AVers) {
  update();
  TZavDrawAbstractList::RowMoved(ADe, AVers);
}

void TZavStringList::DrawCell(int32_t AColonne, int32_t ALigne, QRect& ARect,
                              TListZavDrawState AEtat) {
  if (AColonne >= 0 && AColonne < static_cast<int32_t>(FAffichees.size())) {
    TInfoColonne* colonne = Colonne(FAffichees[AColonne]);
    try {
      if (EstLigneCreation(ALigne)) {
        // Drawn in a copy, so a change the column makes to the rectangle does not reach the base
        // class call below. The other two kinds of cell share ARect with it.
        QRect copie = ARect;
        colonne->DessinerCelluleCreation(AColonne, ALigne, copie, AEtat);
      } else if (ALigne < FixedRows()) {
        colonne->DessinerCelluleTitre(AColonne, ALigne, ARect, AEtat);
      } else {
        colonne->DessinerCellule(AColonne, ALigne, ARect, AEtat);
      }
    } catch (const EExceptionArticleInexistant&) {
      // The record went away meanwhile: the cell stays blank.
      if (Canevas() != nullptr) {
        Canevas()->FillRect(ARect);
      }
    }
  }
  TZavDrawAbstractList::DrawCell(AColonne, ALigne, ARect, AEtat);
}

void TZavStringList::ColWidthsChanged() {
  // Widths set by AppliquerDisposition come from the columns already; only changes made in the
  // grid are copied back.
  if (!FApplication) {
    const int32_t compte = std::min(ColCount(), static_cast<int32_t>(FAffichees.size()));
    for (int32_t colonne = 0; colonne < compte; ++colonne) {
      TInfoColonne* info = Colonne(FAffichees[colonne]);
      const int32_t largeur = GetColWidths(colonne);
      if (largeur != info->Largeur) {
        info->Largeur = largeur;
        // The width in millimetres no longer matches the new one, so it is reset to 0.
        info->LargeurMM = 0;
        // Signalled once for each column whose width differs, after it has been stored, so the
        // handler reads the new value.
        if (SurTailleColonneChangee) {
          SurTailleColonneChangee(this, info->Numero);
        }
      }
    }
  }
  TZavDrawAbstractList::ColWidthsChanged();
}

}  // namespace calvane
