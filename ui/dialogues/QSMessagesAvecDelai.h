#pragma once

#include <QPointer>
#include <QTimer>
#include <cstdint>

#include "ui/dialogues/QSMessagesNCheckBox.h"

namespace calvane {

// Closes its window, as if no button was pressed, once its delay has run out. The delay counts
// from the moment it is set; nothing on screen shows the time left.
class TQSCustomDelai {
 public:
  explicit TQSCustomDelai(TQSCustomBoiteDeDialogue* AParent) : FParent(AParent) {}
  ~TQSCustomDelai();
  TQSCustomDelai(const TQSCustomDelai&) = delete;
  TQSCustomDelai& operator=(const TQSCustomDelai&) = delete;

  // The timer's interval, 0 when no delay is set.
  uint32_t Delai() const;
  // Starts the count again with the new interval; 0 stops it and frees the timer.
  void SetDelai(uint32_t AValeur);
  // Closes a window shown modally; one that is not stays open.
  void Expirer();
  // Null while no delay is set.
  QTimer* Minuterie() const { return FTimer; }

 private:
  TQSCustomBoiteDeDialogue* FParent;
  QPointer<QTimer> FTimer;
};

// What the timed windows share.
class IDelai {
 public:
  virtual ~IDelai() = default;
  virtual uint32_t GetDelai() const = 0;
  virtual void SetDelai(uint32_t AValeur) = 0;
  virtual void Expirer() = 0;
};

template <class Base>
class TQSAvecDelai : public Base, public IDelai {
 public:
  template <class... A>
  explicit TQSAvecDelai(A&&... AArguments) : Base(std::forward<A>(AArguments)...) {}
  uint32_t GetDelai() const override { return FDelai.Delai(); }
  void SetDelai(uint32_t AValeur) override { FDelai.SetDelai(AValeur); }
  void Expirer() override { FDelai.Expirer(); }
  TQSCustomDelai& Delai() { return FDelai; }

 private:
  TQSCustomDelai FDelai{this};
};

using TQSSkinBoiteDeDialogueNCheckBoxAvecDelai = TQSAvecDelai<TQSSkinBoiteDeDialogueNCheckBox>;
using TQSConfirmationNCheckBoxAvecDelai = TQSAvecDelai<TQSConfirmationNCheckBox>;
using TQSInformationNCheckBoxAvecDelai = TQSAvecDelai<TQSInformationNCheckBox>;
using TQSMrFicheNCheckBoxAvecDelai = TQSAvecDelai<TQSMrFicheNCheckBox>;

}  // namespace calvane
