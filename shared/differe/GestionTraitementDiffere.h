#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/mainloop/SourceIdle.h"

namespace calvane {

// Work queued to run later on the main thread.
struct ITraitementDiffere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{043B3F62-9AA6-446E-8362-72AB4B7D15EB}");
  // Runs the item; false when it raised.
  virtual bool Executer() = 0;
  // False keeps the item (and those behind it) waiting.
  virtual bool EstPret() = 0;
};

// Base of deferred items: always ready.
class TTraitementDiffere : public TObjetInterfacable, public virtual ITraitementDiffere {
  CALVANE_INTERFACES(TObjetInterfacable, ITraitementDiffere)
 public:
  bool EstPret() override { return true; }
};

using TypeNotifyEvent = std::function<void(void* ASender)>;

// A menu command as the screens' toolkit shows it: a name, a state and a click handler.
class TElementMenu {
 public:
  virtual ~TElementMenu() = default;
  virtual std::string Nom() const = 0;
  virtual bool Actif() const = 0;
  // Null when the item has no handler.
  virtual TypeNotifyEvent GestionnaireClic() const = 0;
  virtual std::vector<TElementMenu*> SousElements() const = 0;
};

struct IGestionTraitementDiffere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E8540033-B8D2-47A6-96C8-0DF357408A50}");
  // Declares every item of the menu (all levels) by name; a failure stops the walk silently.
  virtual void DeclarerMenu(TElementMenu& AMenu) = 0;
  // A name declared twice raises EListError.
  virtual void DeclarerMenuItem(TElementMenu& AItem) = 0;
  // Queues a notify event; ALibererSender, when given, frees the sender after the event (also
  // when it raised).
  virtual bool AjouterNotifyEvent(void* ASender, TypeNotifyEvent AEvent,
                                  std::function<void()> ALibererSender) = 0;
  // False when no item has the name, or it has no handler, or it is disabled. A null sender
  // becomes the item. Immediate: runs now (false when it raised); otherwise queued.
  virtual bool ExecuterMenu(std::string_view ANom, void* ASender, bool AImmediat) = 0;
  virtual bool Ajouter(TRef<ITraitementDiffere> ATraitement) = 0;
  virtual bool AjouterCallback(std::function<void()> ACallback) = 0;
  virtual bool EnAttente() = 0;
};

// Runs queued items one per idle pass of the main loop, in queue order; an item that runs a
// nested loop never has another deferred item run inside it. Main thread only.
class TGestionTraitementDiffere : public TObjetInterfacable,
                                  public virtual IGestionTraitementDiffere {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionTraitementDiffere)
 public:
  TGestionTraitementDiffere();

  void DeclarerMenu(TElementMenu& AMenu) override;
  void DeclarerMenuItem(TElementMenu& AItem) override;
  bool AjouterNotifyEvent(void* ASender, TypeNotifyEvent AEvent,
                          std::function<void()> ALibererSender) override;
  bool ExecuterMenu(std::string_view ANom, void* ASender, bool AImmediat) override;
  bool Ajouter(TRef<ITraitementDiffere> ATraitement) override;
  bool AjouterCallback(std::function<void()> ACallback) override;
  bool EnAttente() override { return !FFile.empty(); }

  // One step: runs the first item when it is ready. Answers true (done) when the queue is
  // empty afterwards.
  bool TraiterSuivant();

 private:
  std::map<std::string, TElementMenu*, std::less<>> FMenus;
  std::deque<TRef<ITraitementDiffere>> FFile;
  int FEntrees = 0;
  TSourceIdle FService;
};

}  // namespace calvane
