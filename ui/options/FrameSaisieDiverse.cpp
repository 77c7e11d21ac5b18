#include "ui/options/FrameSaisieDiverse.h"

#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "shared/proprietes/EncodageSetOf.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"

namespace calvane {

namespace {

constexpr int KMarge = 10;
constexpr int KHauteurControle = 17;
constexpr int KHauteurCase = 15;
constexpr int KHauteurMaximale = 800;
constexpr int KTailleSetProprietes = 32;

// Days since 30 December 1899.
QDate DateDe(TDateTime AValeur) {
  return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(AValeur)));
}

TDateTime DateTimeDe(const QDate& ADate) {
  return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(ADate));
}

template <class T>
T Lire(const void* AValeur) {
  T valeur;
  std::memcpy(&valeur, AValeur, sizeof(T));
  return valeur;
}

template <class T>
void Ecrire(void* AValeur, T AContenu) {
  std::memcpy(AValeur, &AContenu, sizeof(T));
}

}  // namespace

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(QWidget* AParent, TQSbsSkinData* ASkinData)
    : TQSSkinFrame(AParent, ASkinData) {
  resize(396, 96);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  auto* scrollBox = new TQSbsSkinScrollBox(this);
  scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollBox->setFrameShape(QFrame::NoFrame);
  FScrollBoxSaisie = new QWidget;
  scrollBox->setWidget(FScrollBoxSaisie);
  scrollBox->setWidgetResizable(true);
  disposition->addWidget(scrollBox);
  FComboSaisie = new TQSbsSkinComboBox(FScrollBoxSaisie);
  FEditChaine = new TQSbsSkinEdit(FScrollBoxSaisie);
  FEditNumerique = new TQSbsSkinNumericEdit(FScrollBoxSaisie);
  FEditDate = new TQSbsSkinDateEdit(FScrollBoxSaisie);
  FEditDate->setMaxLength(10);
  // Enter in a text sends the focus to the dialog's OK button.
  FEditChaine->installEventFilter(this);
  FEditNumerique->installEventFilter(this);
  for (QWidget* controle :
       std::initializer_list<QWidget*>{FComboSaisie, FEditChaine, FEditNumerique, FEditDate})
    controle->hide();
}

TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() = default;

void TFrameDeSaisieDiverse::Placer(QWidget& AControle, bool AFocus) {
  AControle.setGeometry(KMarge, KMarge, (width() - KMarge) * 80 / 100, KHauteurControle);
  AControle.show();
  if (AFocus) FControleFocus = &AControle;
}

void TFrameDeSaisieDiverse::InitialiserSaisie(TypeSaisieDiverse ATypeSaisie, const void* AValeur,
                                              int32_t ATailleSet, int32_t AOffset,
                                              const TypeListeString& ANoms) {
  FTypeSaisie = ATypeSaisie;
  FNoms = ANoms;
  FOffset = AOffset;
  FTailleSet = ATailleSet;
  FControleFocus = nullptr;
  for (QWidget* controle :
       std::initializer_list<QWidget*>{FComboSaisie, FEditChaine, FEditNumerique, FEditDate})
    controle->hide();
  FCases.clear();
  const bool avecNoms = FNoms.Count() > 0;
  const auto remplirCombo = [this](int32_t ASelection) {
    FComboSaisie->clear();
    for (const std::string& nom : FNoms) FComboSaisie->addItem(QString::fromStdString(nom));
    FComboSaisie->setCurrentIndex(ASelection >= 0 && ASelection < FNoms.Count() ? ASelection : -1);
    Placer(*FComboSaisie, true);
  };
  switch (ATypeSaisie) {
    case sdInteger:
      if (avecNoms) {
        remplirCombo(Lire<int32_t>(AValeur) - FOffset);
      } else {
        FEditNumerique->ValueType = TValueType::vtInteger;
        FEditNumerique->SetValue(Lire<int32_t>(AValeur));
        Placer(*FEditNumerique, true);
      }
      break;
    case sdCardinal:
      if (avecNoms) {
        remplirCombo(static_cast<int32_t>(Lire<uint32_t>(AValeur)));
      } else {
        FEditNumerique->ValueType = TValueType::vtInteger;
        FEditNumerique->SetValue(Lire<uint32_t>(AValeur));
        Placer(*FEditNumerique, true);
      }
      break;
    case sdInt64:
      FEditChaine->setText(QString::number(Lire<int64_t>(AValeur)));
      Placer(*FEditChaine, true);
      break;
    case sdExtended:
      FEditNumerique->ValueType = TValueType::vtFloat;
      FEditNumerique->SetValue(static_cast<double>(Lire<Extended>(AValeur)));
      Placer(*FEditNumerique, true);
      break;
    case sdString:
      FEditChaine->setText(QString::fromStdString(*static_cast<const std::string*>(AValeur)));
      Placer(*FEditChaine, true);
      break;
    case sdSet: {
      TypeByteSet set{};
      std::memcpy(set.data(), AValeur,
                  static_cast<size_t>(std::clamp(FTailleSet, 0, static_cast<int32_t>(set.size()))));
      if (avecNoms) {
        int haut = KMarge;
        int dernier = haut;
        for (int32_t i = 0; i < FNoms.Count(); ++i) {
          auto caseACocher = std::make_unique<TQSSkinCheckBox>(FScrollBoxSaisie);
          caseACocher->SetCaption(QString::fromStdString(FNoms.GetVal(i)));
          caseACocher->setGeometry(KMarge, haut, (width() - KMarge) * 80 / 100, KHauteurCase);
          const int membre = (i + FOffset) % 256;
          caseACocher->SetCheckedSilencieux((set[static_cast<size_t>(membre / 8)] >> (membre % 8)) &
                                            1);
          caseACocher->show();
          dernier = haut;
          haut += KHauteurCase + 5;
          FCases.push_back(std::move(caseACocher));
        }
        FScrollBoxSaisie->setMinimumHeight(haut);
        if (dernier > height()) resize(width(), std::min(KHauteurMaximale, dernier + 200));
      } else {
        std::string texte;
        if (!TEncodageSetOf::EncoderSetOfEnCHaine(texte, set)) texte.clear();
        FEditChaine->setText(QString::fromStdString(texte));
        Placer(*FEditChaine, true);
      }
      break;
    }
    case sdDate:
      FEditDate->setText(
          QLocale().toString(DateDe(Lire<TDateTime>(AValeur)), QLocale::ShortFormat));
      Placer(*FEditDate, false);
      break;
  }
}

bool TFrameDeSaisieDiverse::LireValeur(void* AValeur) const {
  const bool avecNoms = FNoms.Count() > 0;
  switch (FTypeSaisie) {
    case sdInteger:
      if (avecNoms) {
        // No choice reads as the offset less one.
        const int32_t valeur = FComboSaisie->currentIndex() + FOffset;
        Ecrire(AValeur, valeur);
        return valeur >= 0;
      }
      Ecrire(AValeur, static_cast<int32_t>(std::trunc(FEditNumerique->Value())));
      return true;
    case sdCardinal:
      if (avecNoms) {
        if (FComboSaisie->currentIndex() < 0) return false;
        Ecrire(AValeur, static_cast<uint32_t>(FComboSaisie->currentIndex()));
        return true;
      }
      Ecrire(AValeur, static_cast<uint32_t>(std::trunc(FEditNumerique->Value())));
      return true;
    case sdInt64: {
      bool nombre = false;
      const qlonglong valeur = FEditChaine->text().trimmed().toLongLong(&nombre);
      if (!nombre) return false;
      Ecrire(AValeur, static_cast<int64_t>(valeur));
      return true;
    }
    case sdExtended:
      Ecrire(AValeur, static_cast<Extended>(FEditNumerique->Value()));
      return true;
    case sdString:
      *static_cast<std::string*>(AValeur) = FEditChaine->text().toStdString();
      return true;
    case sdSet: {
      TypeByteSet set{};
      const auto taille =
          static_cast<size_t>(std::clamp(FTailleSet, 0, static_cast<int32_t>(set.size())));
      if (avecNoms) {
        for (size_t i = 0; i < FCases.size(); ++i) {
          if (!FCases[i]->Checked()) continue;
          const int membre = (static_cast<int>(i) + FOffset) % 256;
          set[static_cast<size_t>(membre / 8)] |= static_cast<uint8_t>(1U << (membre % 8));
        }
        std::memcpy(AValeur, set.data(), taille);
        return true;
      }
      if (!TEncodageSetOf::DecoderChaineEnSetOf(FEditChaine->text().toStdString(), set) ||
          taille == 0)
        return false;
      std::memcpy(AValeur, set.data(), taille);
      return true;
    }
    case sdDate: {
      // A text still being typed names no date: it must not become 30 December 1899.
      const QDate date = FEditDate->DateSaisie();
      if (!date.isValid()) return false;
      Ecrire(AValeur, DateTimeDe(date));
      return true;
    }
  }
  return false;
}

void TFrameDeSaisieDiverse::showEvent(QShowEvent* AEvenement) {
  TQSSkinFrame::showEvent(AEvenement);
  if (FControleFocus != nullptr && FControleFocus->isVisible()) FControleFocus->setFocus();
}

bool TFrameDeSaisieDiverse::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if ((AObjet == FEditChaine || AObjet == FEditNumerique) &&
      AEvenement->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Return) {
    if (TQSCustomBoiteDeDialogue* boite = TQSCustomBoiteDeDialogue::TrouverBoiteDeDialogue(this))
      boite->DonnerFocusBouton(TQSBDBouton::QSBOK);
  }
  return TQSSkinFrame::eventFilter(AObjet, AEvenement);
}

bool SaisirValeur(TQSbsSkinData* ASkinData, void* AValeur, const QString& ACaption,
                  int32_t ATailleSet, int32_t AOffset, const TypeListeString& ANoms,
                  TypeSaisieDiverse ATypeSaisie, QWidget* AControle) {
  TQSSkinBoiteDeDialogue boite(
      nullptr, TQSBDBoutons{TQSBDBouton::QSBCancel, TQSBDBouton::QSBOK}, ACaption,
      [ASkinData](QWidget* AParent) { return new TFrameDeSaisieDiverse(AParent, ASkinData); },
      ASkinData);
  auto* frame = static_cast<TFrameDeSaisieDiverse*>(boite.Cadre());
  frame->InitialiserSaisie(ATypeSaisie, AValeur, ATailleSet, AOffset, ANoms);
  boite.AjusterTailleAuCadre();
  if (AControle != nullptr) {
    const QRect zone(AControle->mapToGlobal(QPoint(0, 0)), AControle->size());
    boite.move(zone.left() + (zone.width() - boite.width()) / 2,
               zone.top() + (zone.height() - boite.height()) / 2);
  }
  if (boite.ShowModal() != TQSCustomBoiteDeDialogue::ResultatModal(TQSBDBouton::QSBOK))
    return false;
  return frame->LireValeur(AValeur);
}

bool SaisirValeurProp(TQSbsSkinData* ASkinData, TypeValeurProp& AValeur, const QString& ACaption,
                      int32_t AOffset, const TypeListeString& ANoms, QWidget* AControle) {
  const auto saisir = [&](auto AContenu, TypeSaisieDiverse AType, int32_t ATaille) {
    if (!SaisirValeur(ASkinData, &AContenu, ACaption, ATaille, AOffset, ANoms, AType, AControle))
      return false;
    AValeur = TypeValeurProp(AContenu);
    return true;
  };
  switch (AValeur.TypeProp) {
    case TypeTypeProp::tvInteger:
      return saisir(AValeur.EnInteger(), sdInteger, -1);
    case TypeTypeProp::tvCardinal:
      return saisir(AValeur.EnCardinal(), sdCardinal, -1);
    case TypeTypeProp::tvInt64:
      return saisir(AValeur.EnInt64(), sdInt64, -1);
    case TypeTypeProp::tvExtended:
      return saisir(AValeur.EnExtended(), sdExtended, -1);
    case TypeTypeProp::tvString:
      return saisir(AValeur.EnString(), sdString, -1);
    case TypeTypeProp::tvTDateTime:
      return saisir(AValeur.EnTDateTime(), sdDate, -1);
    case TypeTypeProp::tvSet: {
      TypeByteSet set = AValeur.EnSet();
      if (!SaisirValeur(ASkinData, set.data(), ACaption, KTailleSetProprietes, AOffset, ANoms,
                        sdSet, AControle))
        return false;
      AValeur = TypeValeurProp::DepuisSet(set);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace calvane
