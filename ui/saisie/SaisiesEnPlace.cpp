/*
 * Opens a line edit over a rectangle and waits in a local event loop until the input ends, then
 * gives the typed value back to the caller. Each SaisirXxx function builds and fills its field,
 * sets its rules and passes it to Executer, which registers it with the shared
 * GestionSaisieEnCours and owns it from then on. The end state kept there stops the loop, and
 * Acceptee reads it to decide whether the caller's value changes. Values are copied out by a
 * callback while the loop runs, because the field no longer exists when Executer returns.
 */
#include "ui/saisie/SaisiesEnPlace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/formes/ApercuTouches.h"
#include "ui/saisie/SourceSourisQt.h"

namespace calvane {

namespace {

// The field as the input in progress sees it; it may be gone before the input is forgotten.
class TControleSaisieQt : public TObjetInterfacable, public virtual IControleDynamiqueSaisie {
  CALVANE_CLASSE(TControleSaisieQt, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IControleDynamiqueSaisie)

 public:
  TControleSaisieQt(QLineEdit* AChamp, TReglesChampSaisie* ARegles)
      : FChamp(AChamp), FRegles(ARegles) {}

  // FRegles points inside the field, so it may be used only after FChamp has proved that the field
  // still exists. A field that is gone or hidden answers false.
  bool TerminerSaisie() override {
    return FChamp != nullptr && FChamp->isVisible() && FRegles->Terminer(*FChamp, true);
  }
  TypeFenetre Fenetre() override { return TSourceSourisQt::Fenetre(FChamp.data()); }
  bool EstVisible() const { return FChamp != nullptr && FChamp->isVisible(); }

 private:
  QPointer<QLineEdit> FChamp;
  TReglesChampSaisie* FRegles;
};

// An exception_ptr can be examined only by throwing it again, so the text is picked in the
// handlers; something not derived from std::exception gets the fixed text.
std::string TexteException(const std::exception_ptr& AErreur) {
  try {
    std::rethrow_exception(AErreur);
  } catch (const std::exception& erreur) {
    return erreur.what();
  } catch (...) {
    return "Erreur inconnue";
  }
}

// While the input runs, a failure reported by the main loop marks the input and is shown at
// once; the window's key preview is off, so that the field gets Escape and Return first.
// Both are put back when the input ends.
class TEnvironnementSaisie {
 public:
  explicit TEnvironnementSaisie(QWidget* AParent) : FBoucle(TServicesApplication::Boucle()) {
    if (FBoucle != nullptr) {
      // The previous hook is kept so that the destructor can put it back, which lets inputs nest
      // without losing the outer hook.
      FCrochet = FBoucle->CrochetException();
      FBoucle->DefinirCrochetException([](std::exception_ptr AErreur) {
        GestionSaisieEnCours().ModifierEtatFinSaisie(KSaisieErreur, false);
        MessageErreur(TexteException(AErreur), "");
      });
    }
    if (AParent != nullptr) {
      for (TApercuTouches* apercu : AParent->window()->findChildren<TApercuTouches*>(
               QString(), Qt::FindDirectChildrenOnly)) {
        // Only the previews that were on are recorded, so the destructor does not switch on one
        // that was already off. The QPointer covers a preview destroyed while the input runs.
        if (apercu->KeyPreview) {
          apercu->KeyPreview = false;
          FApercus.emplace_back(apercu);
        }
      }
    }
  }
  ~TEnvironnementSaisie() {
    for (const QPointer<TApercuTouches>& apercu : FApercus) {
      if (apercu != nullptr) {
        apercu->KeyPreview = true;
      }
    }
    // The hook goes back only to the loop it was taken from; if the application's loop has changed
    // or gone, FBoucle is not touched.
    if (FBoucle != nullptr && TServicesApplication::Boucle() == FBoucle) {
      FBoucle->DefinirCrochetException(std::move(FCrochet));
    }
  }
  // A copy would restore the hook and the previews a second time.
  TEnvironnementSaisie(const TEnvironnementSaisie&) = delete;
  TEnvironnementSaisie& operator=(const TEnvironnementSaisie&) = delete;

 private:
  TBouclePrincipale* FBoucle;
  std::function<void(std::exception_ptr)> FCrochet;
  std::vector<QPointer<TApercuTouches>> FApercus;
};

// Places the field, runs the program's events until the input ends, then hides the field;
// AApresMessage looks at each state the loop wakes up to. The field is forgotten and freed
// in every case.
template <class TChamp>
uint8_t Executer(TChamp* AChamp, const QRect& ARect, bool AAutoSelect,
                 const std::function<void(TChamp&)>& AApresMessage = {}) {
  TGestionSaisieEnCours& gestion = GestionSaisieEnCours();
  const TEnvironnementSaisie environnement(AChamp->parentWidget());
  // Declared after environnement, so it is destroyed first: the input is forgotten and the field
  // deleted before the hook and key previews return. The QPointer turns null if the parent already
  // deleted the field, and deleting null does nothing.
  struct TLiberer {
    TGestionSaisieEnCours& Gestion;
    QPointer<TChamp> Champ;
    ~TLiberer() {
      Gestion.DebuterSaisie(nullptr);
      delete Champ.data();
    }
  } liberer{gestion, AChamp};
  gestion.DebuterSaisie(Creer<TControleSaisieQt>(AChamp, &AChamp->Regles));
  // The loop below runs while the state is 0, so a state left by an earlier input would end this
  // one at once.
  gestion.ModifierEtatFinSaisie(0, true);
  if (AChamp->parentWidget() != nullptr) {
    AChamp->setFont(AChamp->parentWidget()->font());
  }
  if (!ARect.isEmpty()) {
    AChamp->setGeometry(ARect);
    AChamp->show();
    AChamp->setFocus();
  }
  if (AAutoSelect) {
    AChamp->selectAll();
  }
  QEventLoop boucle;
  while (gestion.EtatFinSaisie() == 0 && liberer.Champ != nullptr) {
    boucle.processEvents(QEventLoop::WaitForMoreEvents);
    // The program's handlers that Qt ran meanwhile: their failures are the input's too.
    if (TBouclePrincipale* principale = TServicesApplication::Boucle()) {
      principale->SignalerExceptionsEnAttente();
    }
    if (AApresMessage && liberer.Champ != nullptr) {
      AApresMessage(*AChamp);
    }
  }
  if (liberer.Champ == nullptr) {
    // Its parent went with it.
    return KSaisieAnnulee;
  }
  AChamp->hide();
  // The state is read into the return value before liberer's destructor calls DebuterSaisie again.
  return gestion.EtatFinSaisie();
}

// An input left by the focus with nothing typed cancels when a value is required.
uint8_t AppliquerRegleVide(uint8_t AEtat, bool AVideInterdit, const QString& ATexte) {
  // Leaving an empty field with AVideInterdit set adds the cancel bit, which Acceptee then
  // refuses; the same exit with "a" typed keeps its state.
  if ((AEtat & KSaisieQuittee) != 0 && AVideInterdit && ATexte.isEmpty()) {
    return AEtat | KSaisieAnnulee;
  }
  return AEtat;
}

// The cancel bit wins: a state holding both finished and cancelled is refused, and so is one
// holding neither.
bool Acceptee(uint8_t AEtat) {
  return (AEtat & KSaisieAnnulee) == 0 && (AEtat & KSaisieTerminee) != 0;
}

}  // namespace

bool SaisirTexte(QWidget* AParent, const QRect& ARect, int32_t ALongueurMax,
                 const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                 TypeToucheDeValidation& ASortie, bool AVerifierVideALaFin,
                 TFiltreTouches AFiltreTouches, bool AVideInterdit, bool AAutoSelect) {
  auto* champ = new TChampsSaisieSimple(AParent);
  // Zero or a negative length keeps the line edit's own default limit.
  if (ALongueurMax > 0) {
    champ->setMaxLength(ALongueurMax);
  }
  champ->setText(ATexte);
  champ->Regles.VideInterdit = AVideInterdit;
  champ->Regles.FiltreTouches = AFiltreTouches != nullptr ? AFiltreTouches : &FiltreRetour;
  champ->FiltreFrappe = AFiltreFrappe;
  QString texte;
  TypeToucheDeValidation sortie = tvAucune;
  // Text and exit key are copied at each wake-up, so the last copy is the one made when the end
  // state stopped the loop.
  uint8_t etat =
      Executer<TChampsSaisieSimple>(champ, ARect, AAutoSelect, [&](TChampsSaisieSimple& AChamp) {
        texte = AChamp.text();
        sortie = AChamp.Regles.ToucheSortie;
      });
  // The exit key is reported even when the input is refused; ATexte is not.
  ASortie = sortie;
  if (AVerifierVideALaFin) {
    etat = AppliquerRegleVide(etat, AVideInterdit, texte);
  }
  if (!Acceptee(etat)) {
    return false;
  }
  ATexte = texte;
  return true;
}

bool SaisirHeure(QWidget* AParent, const QRect& ARect, QChar ASeparateur, QString& ATexte,
                 TDateTime& AHeure, TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                 bool AVideInterdit, bool AAutoSelect) {
  // ATexte is emptied before the input starts and filled again only on acceptance, so a refused
  // input leaves it empty while AHeure keeps its value.
  ATexte.clear();
  auto* champ = new TChampsSaisieHeure(AParent);
  champ->SetSeparateur(ASeparateur);
  champ->SetHeure(AHeure);
  champ->deselect();
  champ->setCursorPosition(static_cast<int>(champ->text().size()));
  champ->Regles.VideInterdit = AVideInterdit;
  champ->Regles.FiltreTouches = AFiltreTouches != nullptr ? AFiltreTouches : &FiltreRetour;
  bool acceptee = false;
  TDateTime heure = AHeure;
  QString texte;
  TypeToucheDeValidation sortie = tvAucune;
  Executer<TChampsSaisieHeure>(champ, ARect, AAutoSelect, [&](TChampsSaisieHeure& AChamp) {
    sortie = AChamp.Regles.ToucheSortie;
    // Acceptance is decided inside the callback because GetHeure needs the live field, and
    // converting a half-typed time at an earlier wake-up could raise.
    const uint8_t etat = GestionSaisieEnCours().EtatFinSaisie();
    acceptee = Acceptee(etat);
    if (acceptee) {
      heure = AChamp.GetHeure();
      texte = AChamp.text();
    }
  });
  ASortie = sortie;
  if (!acceptee) {
    return false;
  }
  AHeure = heure;
  ATexte = texte;
  return true;
}

bool SaisirEntier(QWidget* AParent, const QRect& ARect, bool AAvecNegatif,
                  const QString* AMessageHorsBornes, bool AAfficherTexteSpecial,
                  bool AAutoriserVide, bool& AEstVide, int& AValeur,
                  TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                  bool AVideInterdit, bool AAutoSelect, int AMax, int AMin) {
  auto* champ = new TChampsSaisieEntier(AParent);
  champ->SetAutoriserVide(AAutoriserVide);
  champ->SetBornes(AAvecNegatif, AMin, AMax);
  if (AAfficherTexteSpecial) {
    champ->AfficherTexteSpecial();
  } else {
    champ->SetValeur(AValeur);
  }
  champ->Regles.VideInterdit = AVideInterdit;
  champ->Regles.FiltreTouches = AFiltreTouches != nullptr ? AFiltreTouches : &FiltreRetour;
  QString texte;
  int valeur = AValeur;
  TypeToucheDeValidation sortie = tvAucune;
  uint8_t etat =
      Executer<TChampsSaisieEntier>(champ, ARect, AAutoSelect, [&](TChampsSaisieEntier& AChamp) {
        TGestionSaisieEnCours& gestion = GestionSaisieEnCours();
        texte = AChamp.text();
        valeur = AChamp.Valeur();
        sortie = AChamp.Regles.ToucheSortie;
        const uint8_t fin = gestion.EtatFinSaisie();
        // The checks below wait for an accepted end; otherwise a number still being typed, such as
        // 1 on the way to 15 with a minimum of 10, would be reported.
        if ((fin & KSaisieTerminee) == 0 || (fin & KSaisieAnnulee) != 0) {
          return;
        }
        if (AChamp.EstTexteSpecial()) {
          gestion.ModifierEtatFinSaisie(KSaisieAnnulee, false);
        } else if (!AChamp.DansLesBornes()) {
          const QString message =
              AMessageHorsBornes != nullptr
                  ? *AMessageHorsBornes
                  : QStringLiteral("Le nombre saisi doit être compris entre %1 et %2.")
                        .arg(AMin)
                        .arg(AMax);
          // The value typed is lost: the input ends as cancelled once the user is told.
          gestion.ModifierEtatFinSaisie(KSaisieAnnulee, false);
          MessageErreur(message.toStdString(), "Saisie incorrecte");
        }
      });
  ASortie = sortie;
  // The empty rule applies here unconditionally, whereas SaisirTexte applies it when its caller
  // asks.
  etat = AppliquerRegleVide(etat, AVideInterdit, texte);
  if (!Acceptee(etat)) {
    return false;
  }
  AValeur = valeur;
  AEstVide = texte.isEmpty();
  return true;
}

bool SaisirEntierSansVide(QWidget* AParent, const QRect& ARect, bool AAvecNegatif,
                          const QString* AMessageHorsBornes, bool AAfficherTexteSpecial,
                          int& AValeur, TypeToucheDeValidation& ASortie,
                          TFiltreTouches AFiltreTouches, bool AVideInterdit, bool AAutoSelect,
                          int AMax, int AMin) {
  // An empty value is not allowed in this variant, so the flag is received and dropped.
  bool vide = false;
  return SaisirEntier(AParent, ARect, AAvecNegatif, AMessageHorsBornes, AAfficherTexteSpecial,
                      false, vide, AValeur, ASortie, AFiltreTouches, AVideInterdit, AAutoSelect,
                      AMax, AMin);
}

bool SaisieEnCoursVisible() {
  // The manager hands out the interface, so the cast finds the field behind it; no input, or a
  // control of another type, gives null and counts as not visible.
  const auto* controle = dynamic_cast<const TControleSaisieQt*>(
      GestionSaisieEnCours().ControleDynamiqueSaisie().get());
  return controle != nullptr && controle->EstVisible();
}

// The visibility test comes first, so an input whose field is hidden is left running and the
// answer is false.
bool SaisieDynamiqueEnCours(bool AAnnuler) {
  return SaisieEnCoursVisible() && TerminerSaisieCourante(AAnnuler);
}

bool TerminerSaisieCourante(bool AAnnuler) {
  TGestionSaisieEnCours& gestion = GestionSaisieEnCours();
  if (!gestion.ControleDynamiqueSaisie()) {
    return false;
  }
  gestion.TerminerSaisieEnCours(AAnnuler);
  return true;
}

}  // namespace calvane
