#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/ListeString.h"
#include "shared/proprietes/SauvegardeurProprietes.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TQSSkinCheckBox;
class TQSbsSkinComboBox;
class TQSbsSkinDateEdit;
class TQSbsSkinEdit;
class TQSbsSkinNumericEdit;
class TQSbsSkinData;

// The kinds of value the frame enters, as the value's bytes are laid out.
enum TypeSaisieDiverse : uint8_t {
  sdInteger,   // int32_t
  sdCardinal,  // uint32_t
  sdInt64,     // int64_t
  sdExtended,  // Extended
  sdString,    // std::string
  sdSet,       // as many bytes as the set's size
  sdDate       // TDateTime
};

// One value in the control that fits its kind, or a choice among named values.
class TFrameDeSaisieDiverse : public TQSSkinFrame {
 public:
  explicit TFrameDeSaisieDiverse(QWidget* AParent = nullptr, TQSbsSkinData* ASkinData = nullptr);
  ~TFrameDeSaisieDiverse() override;

  // AValeur: the value's bytes for that kind; ATailleSet: a set's size in bytes.
  void InitialiserSaisie(TypeSaisieDiverse ATypeSaisie, const void* AValeur, int32_t ATailleSet,
                         int32_t AOffset, const TypeListeString& ANoms);
  // Writes the entered value; false when it is not valid (nothing written then, except a kind-0
  // choice, whose sum is written all the same).
  bool LireValeur(void* AValeur) const;

  TQSbsSkinComboBox& ComboSaisie() const { return *FComboSaisie; }
  TQSbsSkinEdit& EditChaine() const { return *FEditChaine; }
  TQSbsSkinNumericEdit& EditNumerique() const { return *FEditNumerique; }
  TQSbsSkinDateEdit& EditDate() const { return *FEditDate; }
  const std::vector<std::unique_ptr<TQSSkinCheckBox>>& CasesACocher() const { return FCases; }
  QWidget* ControleFocus() const { return FControleFocus; }

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void Placer(QWidget& AControle, bool AFocus);

  QWidget* FScrollBoxSaisie;
  TQSbsSkinComboBox* FComboSaisie;
  TQSbsSkinEdit* FEditChaine;
  TQSbsSkinNumericEdit* FEditNumerique;
  TQSbsSkinDateEdit* FEditDate;
  TypeSaisieDiverse FTypeSaisie = sdInteger;
  TypeListeString FNoms;
  int32_t FOffset = 0;
  QWidget* FControleFocus = nullptr;
  int32_t FTailleSet = 0;
  std::vector<std::unique_ptr<TQSSkinCheckBox>> FCases;
};

// The value in a skinned dialog box with Cancel and OK, centred on AControle when given; true
// when OK closed it on a valid value (then written).
bool SaisirValeur(TQSbsSkinData* ASkinData, void* AValeur, const QString& ACaption,
                  int32_t ATailleSet, int32_t AOffset, const TypeListeString& ANoms,
                  TypeSaisieDiverse ATypeSaisie, QWidget* AControle = nullptr);
// The same for a property value of the kinds that have an entry; false at once for the others.
bool SaisirValeurProp(TQSbsSkinData* ASkinData, TypeValeurProp& AValeur, const QString& ACaption,
                      int32_t AOffset, const TypeListeString& ANoms, QWidget* AControle = nullptr);

}  // namespace calvane
