#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/listes/InfoColonne.h"
#include "ui/listes/ZavCustomAbstractList.h"

namespace calvane {

// The list of named columns: each column draws and edits its own cells. Columns have a
// number (the order they were added, from 1), a rank among all of them and, when shown, a
// displayed rank; grid column c shows the column displayed at rank c + 1.
class TZavStringList : public TZavDrawAbstractList {
 public:
  explicit TZavStringList(QWidget* AParent = nullptr);
  ~TZavStringList() override;

  int32_t NombreColonnes() const { return static_cast<int32_t>(FColonnes.size()); }
  // Answers the column's number.
  int32_t AjouterColonne(std::unique_ptr<TInfoColonne> AColonne);
  int32_t AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHint,
                         TZavEditCellProc AEdition, TZavDrawCellProc ACellule,
                         TZavDrawCellProc ACreation, TZavDrawCellProc ATitre);
  int32_t AjouterColonne(const QString& ANom, int32_t ALargeur, const QString& AHint,
                         TZavEditCellProcObj AEdition, TZavDrawCellProcObj ACellule,
                         TZavDrawCellProcObj ACreation, TZavDrawCellProcObj ATitre);
  void ViderColonnes();

  TInfoColonne* GetColParNum(int32_t ANumero) const;
  TInfoColonne* GetColParRangAffiche(int32_t ARang) const;
  int32_t GetNumColParRangAffiche(int32_t ARang) const;
  int32_t GetNumColParRang(int32_t ARang) const;
  int32_t GetNumColParNom(const QString& ANom) const;
  int32_t GetRangColParNom(const QString& ANom) const;
  void SetRangColParNom(const QString& ANom, int32_t ARang);
  int32_t GetRangAfficheColParNum(int32_t ANumero) const;
  int32_t GetRangColParNum(int32_t ANumero) const;
  void SetRangColParNum(int32_t ANumero, int32_t ARang);
  int32_t GetLargeurColParNum(int32_t ANumero) const;
  void SetLargeurColParNum(int32_t ANumero, int32_t ALargeur);
  int32_t GetLargeurColMMParNum(int32_t ANumero) const;
  void SetLargeurColMMParNum(int32_t ANumero, int32_t ALargeurMM);
  int32_t GetLargeurColParNom(const QString& ANom) const;
  void SetLargeurColParNom(const QString& ANom, int32_t ALargeur);
  QString GetNomColParNum(int32_t ANumero) const;
  void SetNomColParNum(int32_t ANumero, const QString& ANom);
  QString GetNomColParRangAffiche(int32_t ARang) const;
  bool GetColVisibleParNum(int32_t ANumero) const;
  void SetColVisibleParNum(int32_t ANumero, bool AVisible);
  bool GetColVisibleParNom(const QString& ANom) const;
  void SetColVisibleParNom(const QString& ANom, bool AVisible);
  bool GetColDispoParNum(int32_t ANumero) const;
  void SetColDispoParNum(int32_t ANumero, bool ADispo);
  bool GetColDispoParNom(const QString& ANom) const;
  void SetColDispoParNom(const QString& ANom, bool ADispo);
  bool GetColEditableParNum(int32_t ANumero) const;
  void SetColEditableParNum(int32_t ANumero, bool AEditable);
  bool GetColEditableParNom(const QString& ANom) const;
  void SetColEditableParNom(const QString& ANom, bool AEditable);
  // The column under pixel AX counted from the left edge as if the list were not scrolled.
  QString NomColParPosition(int32_t AX) const;
  // The left pixel of a displayed column as if the list were not scrolled.
  int32_t PositionColParNom(const QString& ANom) const;
  void DefinirHintTitreParRangAffiche(int32_t ARang, const QString& ATexte);

  // Once per column whose width the grid changed, with its number.
  std::function<void(QObject* ASender, int32_t ANumero)> SurTailleColonneChangee;
  std::function<void(QObject* ASender, TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                     TListCoord& AOffsetSuivant)>
      SurContinuerEdition;
  TNotifyEvent SurTerminerEdition;
  std::function<bool(QObject* ASender)> SurTerminerCreation;

 protected:
  void ColumnMoved(int32_t ADe, int32_t AVers) override;
  void RowMoved(int32_t ADe, int32_t AVers) override;
  void DrawCell(int32_t AColonne, int32_t ALigne, QRect& ARect, TListZavDrawState AEtat) override;
  void ColWidthsChanged() override;
  // OnZavHint first, then the hint of the column shown there.
  QString TexteIndiceTitre(int32_t AColonne, int32_t ALigne) override;
  bool AvecIndicesTitres() const override { return true; }
  void LancerCreation(TListCoord ACellule) override;
  void LancerModification(TListCoord ACellule) override;
  virtual void EditerCellule(TInfoColonne* AColonne, int32_t ACol, int32_t ARow,
                             bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale);
  virtual void ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                                TListCoord& AOffsetSuivant);
  virtual void TerminerEdition();
  virtual bool TerminerCreation();

 private:
  void AppliquerDisposition();
  // The column's number checked, null when out of range.
  TInfoColonne* Colonne(int32_t ANumero) const { return GetColParNum(ANumero); }
  void SignalerNom(const QString& ANom, int32_t ANumeroExclu) const;
  void EditerUneCellule(TInfoColonne* AColonne, int32_t ACol, int32_t ARow,
                        TypeToucheDeValidation& AToucheFinale, bool& AContinuer);
  bool ColonneAfficheeEditable(int32_t ACol) const;

  std::vector<std::unique_ptr<TInfoColonne>> FColonnes;
  // Column numbers in displayed order and in rank order.
  std::vector<int32_t> FAffichees;
  std::vector<int32_t> FRangs;
  bool FApplication = false;
};

}  // namespace calvane
