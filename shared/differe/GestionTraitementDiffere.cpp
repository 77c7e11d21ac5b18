/*
 * Keeps a queue of work that an idle source empties one item at a time. Ajouter is the single way
 * in: it appends the item and arms the source, whose callback then calls TraiterSuivant. The item
 * classes here wrap a menu click, a notify event or a plain callback, and turn whatever it raises
 * into a false result so that nothing escapes into the main loop. Menu items are found by name in
 * a map filled beforehand by DeclarerMenu or DeclarerMenuItem.
 */
#include "shared/differe/GestionTraitementDiffere.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {

class TTraitementDiffereMenu : public TTraitementDiffere {
 public:
  TTraitementDiffereMenu(TypeNotifyEvent AClic, void* ASender)
      : FClic(std::move(AClic)), FSender(ASender) {}
  bool Executer() override {
    try {
      FClic(FSender);
      return true;
    } catch (...) {
      return false;
    }
  }

 private:
  TypeNotifyEvent FClic;
  void* FSender;
};

class TTraitementDiffereNotifyEvent : public TTraitementDiffere {
 public:
  TTraitementDiffereNotifyEvent(void* ASender, TypeNotifyEvent AEvent,
                                std::function<void()> ALiberer)
      : FSender(ASender), FEvent(std::move(AEvent)), FLiberer(std::move(ALiberer)) {}
  bool Executer() override {
    bool reussi = true;
    try {
      FEvent(FSender);
    } catch (...) {
      reussi = false;
    }
    // The release runs after a failed event too, and its own failure only changes the result.
    if (FLiberer) {
      try {
        // The member is emptied before the call, so the release cannot run twice, even if it
        // raises or the item is executed again.
        std::exchange(FLiberer, nullptr)();
      } catch (...) {
        reussi = false;
      }
      FSender = nullptr;
    }
    return reussi;
  }

 private:
  void* FSender;
  TypeNotifyEvent FEvent;
  std::function<void()> FLiberer;
};

class TTraitementDiffereCallback : public TTraitementDiffere {
 public:
  explicit TTraitementDiffereCallback(std::function<void()> ACallback)
      : FCallback(std::move(ACallback)) {}
  bool Executer() override {
    try {
      FCallback();
      return true;
    } catch (...) {
      return false;
    }
  }

 private:
  std::function<void()> FCallback;
};

}  // namespace

// The callback answers the opposite of TraiterSuivant: true as long as items remain in the queue.
TGestionTraitementDiffere::TGestionTraitementDiffere()
    : FService(0, [this] { return !TraiterSuivant(); }) {}

bool TGestionTraitementDiffere::TraiterSuivant() {
  // Reached from a loop nested in a running item. Nothing is run; the answer covers only the items
  // behind that one, which has already left the queue.
  if (FEntrees != 0) return FFile.empty();
  ++FEntrees;
  // Lowers the count on every way out, including an exception from an item that does not catch its
  // own; a count left at 1 would block the queue for good.
  struct TSortie {
    int& FCompteur;
    ~TSortie() { --FCompteur; }
  } sortie{FEntrees};
  if (!FFile.empty() && FFile.front()->EstPret()) {
    // The item is taken out before it runs: it may add others to the queue meanwhile, and this
    // reference keeps it alive until it returns.
    TRef<ITraitementDiffere> traitement = std::move(FFile.front());
    FFile.pop_front();
    traitement->Executer();
  }
  return FFile.empty();
}

void TGestionTraitementDiffere::DeclarerMenu(TElementMenu& AMenu) {
  // Depth first, with an explicit stack: a menu tree is the toolkit's, not ours to recurse on.
  std::vector<TElementMenu*> pile{&AMenu};
  try {
    while (!pile.empty()) {
      TElementMenu* element = pile.back();
      pile.pop_back();
      const auto sous = element->SousElements();
      // Pushed last to first because the stack gives back the latest one: children A, B are pushed
      // as B, A and declared as A, B.
      for (auto it = sous.rbegin(); it != sous.rend(); ++it) pile.push_back(*it);
      if (element != &AMenu) DeclarerMenuItem(*element);
    }
  } catch (...) {
    // A duplicate name stops the walk; the items declared so far stay.
  }
}

void TGestionTraitementDiffere::DeclarerMenuItem(TElementMenu& AItem) {
  // The first item declared keeps the name. The map holds bare pointers, so an item must live as
  // long as its name can still be executed.
  if (!FMenus.emplace(AItem.Nom(), &AItem).second)
    throw EListError("String list does not allow duplicates");
}

bool TGestionTraitementDiffere::AjouterNotifyEvent(void* ASender, TypeNotifyEvent AEvent,
                                                   std::function<void()> ALibererSender) {
  return Ajouter(
      Creer<TTraitementDiffereNotifyEvent>(ASender, std::move(AEvent), std::move(ALibererSender)));
}

bool TGestionTraitementDiffere::ExecuterMenu(std::string_view ANom, void* ASender, bool AImmediat) {
  const auto it = FMenus.find(ANom);
  if (it == FMenus.end()) return false;
  TElementMenu& element = *it->second;
  TypeNotifyEvent clic = element.GestionnaireClic();
  // Checked at the time of the request only: a queued click still runs if the item is disabled
  // before its turn.
  if (!clic || !element.Actif()) return false;
  void* sender = ASender ? ASender : &element;
  if (AImmediat) {
    try {
      clic(sender);
    } catch (...) {
      return false;
    }
    return true;
  }
  return Ajouter(Creer<TTraitementDiffereMenu>(std::move(clic), sender));
}

bool TGestionTraitementDiffere::Ajouter(TRef<ITraitementDiffere> ATraitement) {
  FFile.push_back(std::move(ATraitement));
  FService.Armer();
  return true;
}

bool TGestionTraitementDiffere::AjouterCallback(std::function<void()> ACallback) {
  return Ajouter(Creer<TTraitementDiffereCallback>(std::move(ACallback)));
}

}  // namespace calvane
