/*
 * Defines how a list hands the drawing and editing of a cell to its column: the cell's position,
 * rectangle and state go to a virtual method, and answers come back through the reference
 * parameters. A column gets its behaviour by overriding those methods, or through
 * TInfoColonneCallbacks, which keeps procedures given from outside. The column reaches its list
 * through ZavStringList, which starts null.
 */
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/saisie/ChampsSaisie.h"

namespace calvane {

// Declared only: the columns hold and pass pointers to the list, so its own header is not needed
// here.
class TZavStringList;

using TZavDrawCellProc = void (*)(TZavStringList* ASender, int32_t ACol, int32_t ARow, QRect& ARect,
                                  TListZavDrawState AState);
using TZavEditCellProc = void (*)(TZavStringList* ASender, int32_t ACol, int32_t ARow,
                                  TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
using TZavDrawCellProcObj = std::function<void(TZavStringList* AListe, int32_t ACol, int32_t ARow,
                                               QRect& ARect, TListZavDrawState AState)>;
using TZavEditCellProcObj =
    std::function<void(TZavStringList* ASender, int32_t ACol, int32_t ARow,
                       TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)>;

// A named column of a string list: it draws its own cells and edits them.
class TInfoColonne {
 public:
  TInfoColonne(const QString& ANom, int32_t ALargeur, const QString& ADefaultHintCelluleTitre);
  TInfoColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
               const QString& ADefaultHintCelluleTitre);
  virtual ~TInfoColonne() = default;
  // A copy would carry the same ZavStringList and Numero as its model, two objects claiming one
  // place.
  TInfoColonne(const TInfoColonne&) = delete;
  TInfoColonne& operator=(const TInfoColonne&) = delete;

  // Goes through the virtual GetEditable, so a derived column can answer otherwise than FEditable,
  // the only thing SetEditable changes.
  bool Editable() const { return GetEditable(); }
  void SetEditable(bool AValeur) { FEditable = AValeur; }

  virtual bool GetEditable() const;
  virtual QString HintCelluleTitre() const;
  virtual void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZavDrawState AState);
  virtual void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                    TListZavDrawState AState);
  virtual void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                       TListZavDrawState AState);
  virtual void AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                         TypeToucheDeValidation& AToucheFinale,
                                         bool& AContinuerEdition);
  virtual bool EditableAvecProcedureEdition() const;

  // Where the column draws: the list's canvas.
  TCanevasListe* Canevas() const;
  // A hint whose text, trimmed, is not empty.
  bool AvecHintTitre() const;

  // Not owned: the destructor leaves the list alone. Code that can run on a column without a list
  // tests it for null.
  TZavStringList* ZavStringList = nullptr;
  QString Nom;
  // In pixels: texts are wrapped by comparing their measured width with it.
  int32_t Largeur = 0;
  // 0 when not given; the user's resizing clears it.
  int32_t LargeurMM = 0;
  int32_t Numero = 0;
  // An unavailable column is never shown.
  bool Autorisee = true;

 protected:
  bool FEditable = true;
  QString FDefaultHintCelluleTitre;

  friend class TZavStringList;
};

// A column whose drawing and editing are procedures or methods given by the owner; for each
// role at most one of the two forms is set.
class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  // Passing nullptr picks this pointer form. A lambda without captures converts equally well to
  // both forms, so the caller must name the type it wants.
  void SetDrawCell(TZavDrawCellProc AProcedure);
  void SetDrawCell(TZavDrawCellProcObj AMethode);
  void SetDrawCellTitre(TZavDrawCellProc AProcedure);
  void SetDrawCellTitre(TZavDrawCellProcObj AMethode);
  void SetDrawCellCreation(TZavDrawCellProc AProcedure);
  void SetDrawCellCreation(TZavDrawCellProcObj AMethode);
  void SetDrawCellEdition(TZavEditCellProc AProcedure);
  void SetDrawCellEdition(TZavEditCellProcObj AMethode);
  // An empty std::function converts to false, so the answer is true as soon as either form is set.
  bool AvecProcedureEdition() const {
    return ProcedureEdition != nullptr || static_cast<bool>(ProcedureEditionObj);
  }

  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZavDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                            TListZavDrawState AState) override;
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                               TListZavDrawState AState) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override;
  bool EditableAvecProcedureEdition() const override;

  // These fields are public: code that writes them directly, without the setters, must itself keep
  // to one form for each role.
  TZavDrawCellProc ProcedureDrawCellTitre = nullptr;
  TZavDrawCellProc ProcedureDrawCellCreation = nullptr;
  TZavDrawCellProc ProcedureDrawCell = nullptr;
  TZavEditCellProc ProcedureEdition = nullptr;
  // The object forms may hold captures; whatever they refer to must live as long as the column can
  // still call them.
  TZavDrawCellProcObj ProcedureDrawCellTitreObj;
  TZavDrawCellProcObj ProcedureDrawCellCreationObj;
  TZavDrawCellProcObj ProcedureDrawCellObj;
  TZavEditCellProcObj ProcedureEditionObj;

 private:
  // Takes both forms of one role, so the same body can serve cells, titles and creation cells.
  void Dessiner(TZavDrawCellProc AProcedure, const TZavDrawCellProcObj& AMethode, int32_t ACol,
                int32_t ARow, QRect& ARect, TListZavDrawState AState);
};

}  // namespace calvane
