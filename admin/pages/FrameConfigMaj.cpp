/*
 * Builds a page of update settings and keeps it in step with an update client. The constructor
 * creates the controls of both layouts, then Lier attaches the client, reports the connection and
 * shows the stored settings, which decide what is visible. From then on a change to a box or to
 * the hour rereads the controls through LireParametres and sends the whole set at once, with no
 * separate confirmation. Calls into the client may end with the page deleted, so the handlers that
 * make them touch no member afterwards unless survival was checked. The journal window gets this
 * page as its text source and reads through GetJournal.
 */
#include "admin/pages/FrameConfigMaj.h"

#include <QGuiApplication>
#include <cstdio>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/pages/FicheModaleJournalEvenements.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Format.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinCheckBoxGroupBox.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

constexpr int32_t KMinutesParJour = 1440;
constexpr int32_t KLargeurHeure = 48;

// Replaces the label's whole style sheet, so a second call leaves no trace of the first colour.
void Colorer(QLabel& ALabel, const char* ACouleur) {
  ALabel.setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(ACouleur)));
}

// Only the top left corner of APlace is used, which is why callers pass a zero width and height.
template <class T>
T* Case(QWidget* AParent, const QString& ACaption, const QRect& APlace) {
  auto* controle = new T(AParent);
  controle->SetCaption(ACaption);
  controle->move(APlace.topLeft());
  return controle;
}

// Without a main loop the answer is false: the application counts as still running.
bool ApplicationTerminee() {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  return boucle != nullptr && boucle->Termine();
}

}  // namespace

// Any integer gives a valid hour, since the double modulo brings negatives back into 0..1439: -30
// becomes 1410, shown as "23:30", and 1500 becomes 60, shown as "01:00".
std::string TexteHeureMaj(int32_t AMinutes) {
  const int32_t minutes = ((AMinutes % KMinutesParJour) + KMinutesParJour) % KMinutesParJour;
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d:%02d", minutes / 60, minutes % 60);
  return texte;
}

int32_t LireHeureMaj(const std::string& ATexte) {
  unsigned heures = 0, minutes = 0;
  char reste = 0;
  // The extra %c detects trailing text: "12:345" reads 12, 34 and then '5', three fields instead
  // of two, and is refused. One-digit parts pass, so "7:5" gives 425.
  if (std::sscanf(ATexte.c_str(), "%2u:%2u%c", &heures, &minutes, &reste) != 2) return -1;
  if (heures > 23 || minutes > 59) return -1;
  return static_cast<int32_t>(heures * 60 + minutes);
}

// The full layout needs exactly Shift and Ctrl: adding Alt or Meta gives the simple one, while
// modifiers outside the mask, such as the keypad's, are ignored. The choice holds for the page's
// life.
TFrameConfigMaj::TFrameConfigMaj(QWidget* AOwner, Qt::KeyboardModifiers ATouches)
    : TQSSkinFrame(AOwner),
      FAvancee((ATouches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                            Qt::MetaModifier)) == (Qt::ShiftModifier | Qt::ControlModifier)),
      FTouches([] { return QGuiApplication::queryKeyboardModifiers(); }) {
  setObjectName(QStringLiteral("FrameConfigMaj"));
  resize(600, 200);
  FLabelConnecte = new QLabel(this);
  FLabelConnecte->setGeometry(8, 8, 584, 18);
  FGroupeMajAutomatique = new TQSSkinCheckBoxGroupBox(this);
  FGroupeMajAutomatique->SetCaption(QStringLiteral("Activer la mise à jour automatique"));
  FGroupeMajAutomatique->setGeometry(8, 32, 440, 68);
  FRadioMajHeureFixe = Case<TQSSkinRadioButton>(
      FGroupeMajAutomatique, QStringLiteral("Mettre à jour silencieusement à heure fixe"),
      QRect(12, 22, 0, 0));
  FRadioMajDesQuePossible = Case<TQSSkinRadioButton>(
      FGroupeMajAutomatique, QStringLiteral("Mettre à jour silencieusement dès que possible"),
      QRect(12, 44, 0, 0));
  FPanelMajHeureFixe = new TQSSkinPanel(this);
  FPanelMajHeureFixe->setGeometry(8, 32, 440, 26);
  FCaseMajHeureFixe = Case<TQSSkinCheckBox>(
      FPanelMajHeureFixe, QStringLiteral("Mettre à jour silencieusement à heure fixe"),
      QRect(4, 4, 0, 0));
  // Sits in the same area as the fixed-hour panel; AfficherParametres shows at most one of the
  // two.
  FCaseMajDesQuePossible = Case<TQSSkinCheckBox>(
      this, QStringLiteral("Activer la mise à jour automatique"), QRect(12, 36, 0, 0));
  // The caption stays empty until AfficherParametres, because it depends on the settings and the
  // program's name.
  FCaseMajDemarrage = Case<TQSSkinCheckBox>(this, QString(), QRect(12, 106, 0, 0));
  FPanelBoutons = new TQSSkinPanel(this);
  FPanelBoutons->setGeometry(8, 130, 584, 28);
  auto bouton = [this](const QString& ACaption, int32_t AGauche) {
    auto* resultat = new TQSbsSkinButton(FPanelBoutons);
    resultat->SetCaption(ACaption);
    resultat->setGeometry(AGauche, 2, TQSbsSkinButton::LargeurIdeale(resultat->font(), ACaption),
                          23);
    return resultat;
  };
  FBoutonRechercherMaj = bouton(QStringLiteral("Rechercher les mises à jour maintenant"), 0);
  FBoutonJournal = bouton(QStringLiteral("Voir le journal du service de mise à jour"),
                          FBoutonRechercherMaj->geometry().right() + 8);
  FLabelMeilleureVersion = new QLabel(this);
  FLabelMeilleureVersion->setGeometry(8, 166, 584, 18);
  FEditHeureMaj = new TQSbsSkinPanelEdit(this);
  // Needs the radio button and the box already placed, as the hour field is set beside one of
  // them.
  PlacerHeure();

  FGroupeMajAutomatique->OnCBClick() = [this](QObject*) { SurModifMajAutomatique(); };
  for (TQSCustomCBRB* controle : std::initializer_list<TQSCustomCBRB*>{
           FRadioMajHeureFixe, FRadioMajDesQuePossible, FCaseMajDemarrage, FCaseMajHeureFixe,
           FCaseMajDesQuePossible})
    controle->OnClick = [this](QObject*) { SurModifMajAutomatique(); };
  FBoutonRechercherMaj->OnClick = [this](QObject*) { btnRechercherMajClick(); };
  FBoutonJournal->OnClick = [this](QObject*) { btnJournalClick(); };
  FEditHeureMaj->OnClick = [this](QObject*) { edHeureMajClick(); };
  // Default way to open the journal, which SetOuvrirJournal can replace.
  FOuvrirJournal = [this](std::vector<std::string> ACategories, bool AActualisable) {
    TFicheModaleJournalEvenements::Afficher(this, std::move(ACategories), AActualisable);
  };
}

void TFrameConfigMaj::PlacerHeure() {
  QWidget* proprietaire = FAvancee ? static_cast<QWidget*>(FRadioMajHeureFixe) : FCaseMajHeureFixe;
  // Sharing the parent of its box makes the hour field appear and vanish with the group or panel
  // around it, so no other code has to show or hide it.
  FEditHeureMaj->setParent(proprietaire->parentWidget());
  const QRect place = proprietaire->geometry();
  // QRect::right() is the last pixel inside, hence the + 1 to start just past the control.
  FEditHeureMaj->setGeometry(place.right() + 1, place.top() + 2, KLargeurHeure, 18);
  // Qt hides a widget when its parent changes, so it must be shown again.
  FEditHeureMaj->show();
}

// AClient must not be null. The name is stored before AfficherParametres, which puts it in a
// caption. Buttons disabled or hidden here are not restored later, so this is meant for a single
// call.
void TFrameConfigMaj::Lier(TRef<TClientSvcMajGraphique> AClient) {
  FClient = std::move(AClient);
  const TRef<IInformationApplication> information = FClient->GetInformationApplication();
  FNomApplication = information ? information->NomComplet() : std::string();
  try {
    FClient->AttendreConnexionServiceMaj();
  } catch (const std::exception&) {
    // The state shown below tells it.
  }
  const bool connecte = FClient->EstConnecte();
  // Stays empty when all is well in the simple layout, and the label is then hidden.
  std::string texte;
  if (connecte) {
    bool accessible = false;
    // A failed query counts as no internet access.
    try {
      accessible = FClient->ServiceTelechargementAccessible();
    } catch (const std::exception&) {
    }
    if (!accessible) {
      Colorer(*FLabelConnecte, "#FFA500");
      texte =
          "%s est connecté au service de mise à jour, mais ce dernier ne parvient pas à "
          "accéder à internet.";
    } else if (FAvancee) {
      Colorer(*FLabelConnecte, "green");
      texte = "%s est connecté au service de mise à jour.";
    }
  } else {
    Colorer(*FLabelConnecte, "red");
    texte = "%s ne parvient pas à accéder au service de mise à jour.";
    FBoutonRechercherMaj->setEnabled(false);
    FBoutonJournal->setEnabled(false);
  }
  FLabelConnecte->setText(QString::fromStdString(Formater(texte, {FNomApplication})));
  FLabelConnecte->setVisible(!texte.empty());
  const TypeParamClientSvcMaj parametres = FClient->GetParam();
  AfficherParametres(parametres);
  // Relies on FDerniereVersionAffichee, just set by AfficherParametres. With that option off and
  // no best version known, the search button goes and the journal button takes its place.
  if (!FDerniereVersionAffichee && FClient->GetMeilleureVersion() == TypeVersion{}) {
    FBoutonJournal->move(FBoutonRechercherMaj->pos());
    FBoutonRechercherMaj->hide();
  }
  AfficherMeilleureVersion();
  resize(width(), FLabelMeilleureVersion->geometry().bottom() + 1);
}

// Uses the silent setters because the click handlers would send a half-filled page back to the
// client. The automatic flag goes into all three controls that can carry it, whichever is visible.
// The start box gets its value even when hidden, since LireParametres reads it in every case.
void TFrameConfigMaj::AfficherParametres(const TypeParamClientSvcMaj& AParam) {
  const bool automatique = AParam.OptionsMaj.Contient(osmMajAutomatique);
  FHeureFixeAffichee = AParam.OptionsMaj.Contient(osmMajHeureFixe);
  FDerniereVersionAffichee = AParam.OptionsMaj.Contient(osmDerniereVersion);
  FHeureMaj = AParam.HeureMaj;
  FGroupeMajAutomatique->setVisible(FAvancee);
  FPanelMajHeureFixe->setVisible(FHeureFixeAffichee && !FAvancee);
  FCaseMajDesQuePossible->setVisible(!FHeureFixeAffichee && !FAvancee);
  FCaseMajDemarrage->setVisible(FAvancee || (FHeureFixeAffichee && FDerniereVersionAffichee));
  FGroupeMajAutomatique->SetCBCheckedSansClic(automatique);
  FRadioMajHeureFixe->SetCheckedSilencieux(FHeureFixeAffichee);
  FRadioMajDesQuePossible->SetCheckedSilencieux(!FHeureFixeAffichee);
  FCaseMajHeureFixe->SetCheckedSilencieux(automatique);
  FCaseMajDesQuePossible->SetCheckedSilencieux(automatique);
  FCaseMajDemarrage->SetCaption(QString::fromStdString(
      FDerniereVersionAffichee
          ? Formater("Mettre à jour à chaque démarrage de %s", {FNomApplication})
          : std::string("Mettre à jour à chaque connexion")));
  FCaseMajDemarrage->SetCheckedSilencieux(AParam.MajDemarrage);
  FEditHeureMaj->SetTexte(QString::fromStdString(TexteHeureMaj(FHeureMaj)));
  // Comes last because it reads the check states set above.
  EtatsActifs();
}

// In the simple layout without a fixed hour there is nothing to do: the hour field is hidden with
// its panel.
void TFrameConfigMaj::EtatsActifs() {
  if (FAvancee) {
    const bool coche = FGroupeMajAutomatique->CBChecked();
    FRadioMajHeureFixe->setEnabled(coche);
    FRadioMajDesQuePossible->setEnabled(coche);
    FEditHeureMaj->setEnabled(coche && FRadioMajHeureFixe->Checked());
  } else if (FHeureFixeAffichee) {
    FEditHeureMaj->setEnabled(FCaseMajHeureFixe->Checked());
  }
}

// Reverse of AfficherParametres, reading the automatic flag from the control the layout shows.
// What the simple layout cannot edit is passed through: with the fixed-hour box unchecked and an
// hour of 90, the result still holds osmMajHeureFixe and 90, only osmMajAutomatique is missing.
TypeParamClientSvcMaj TFrameConfigMaj::LireParametres() const {
  TypeParamClientSvcMaj parametres;
  bool automatique = false;
  bool heureFixe = FHeureFixeAffichee;
  if (FAvancee) {
    automatique = FGroupeMajAutomatique->CBChecked();
    heureFixe = FRadioMajHeureFixe->Checked();
  } else if (FHeureFixeAffichee) {
    automatique = FCaseMajHeureFixe->Checked();
  } else {
    automatique = FCaseMajDesQuePossible->Checked();
  }
  if (automatique) parametres.OptionsMaj.Inclure(osmMajAutomatique);
  if (heureFixe) parametres.OptionsMaj.Inclure(osmMajHeureFixe);
  if (FDerniereVersionAffichee) parametres.OptionsMaj.Inclure(osmDerniereVersion);
  parametres.HeureMaj = FHeureMaj;
  parametres.MajDemarrage = FCaseMajDemarrage->Checked();
  return parametres;
}

// Clears the label when the best version is not strictly newer or the program's own version is
// unavailable.
void TFrameConfigMaj::AfficherMeilleureVersion() {
  if (!FClient) return;
  const TRef<IInformationApplication> information = FClient->GetInformationApplication();
  const TypeVersion meilleure = FClient->GetMeilleureVersion();
  const bool plusRecente = information && meilleure > information->Version();
  FLabelMeilleureVersion->setText(
      plusRecente ? QString::fromStdString(Formater(
                        "Il existe une mise à jour plus récente : %s, nous vous recommandons de "
                        "l'installer.",
                        {meilleure.EnChaine()}))
                  : QString());
}

void TFrameConfigMaj::EnvoyerParametres() {
  // The client outlives the call, which may delete this page and its reference.
  if (const TRef<TClientSvcMajGraphique> client = FClient) client->SetParam(LireParametres());
}

void TFrameConfigMaj::SurModifMajAutomatique() {
  EtatsActifs();
  // Must stay the last statement, as the page may no longer exist when it returns.
  EnvoyerParametres();
}

// A cancelled entry or an invalid hour leaves the old value in place without a message. A valid
// one is redisplayed in normal form, "7:5" as "07:05", before being sent.
void TFrameConfigMaj::edHeureMajClick() {
  if (!FSaisie) return;
  std::string texte = TexteHeureMaj(FHeureMaj);
  if (!FSaisie(*FEditHeureMaj, texte, 5)) return;
  const int32_t minutes = LireHeureMaj(texte);
  if (minutes < 0) return;
  FHeureMaj = minutes;
  FEditHeureMaj->SetTexte(QString::fromStdString(TexteHeureMaj(minutes)));
  EnvoyerParametres();
}

void TFrameConfigMaj::btnRechercherMajClick() {
  // The local reference keeps the client alive even if the page and its own reference disappear
  // during the search.
  const TRef<TClientSvcMajGraphique> client = FClient;
  if (!client) return;
  try {
    // On false, leave at once without touching a member.
    if (!SurvitAAppel(*this, [&] { client->RechercherMiseAJour(); })) return;
    if (!ApplicationTerminee()) AfficherMeilleureVersion();
  } catch (const EAbort&) {
  } catch (const std::exception& erreur) {
    MessageInformation(erreur.what());
  }
}

void TFrameConfigMaj::btnJournalClick() {
  if (!FOuvrirJournal) return;
  const Qt::KeyboardModifiers touches =
      (FTouches ? FTouches() : Qt::KeyboardModifiers()) &
      (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Exactly Ctrl and Alt, held at the click, add the TRACE category and make the journal
  // refreshable.
  const bool tout = touches == (Qt::ControlModifier | Qt::AltModifier);
  FOuvrirJournal(
      tout ? std::vector<std::string>{"HIST", "TRACE"} : std::vector<std::string>{"HIST"}, tout);
}

// Joins the categories with semicolons, so HIST and TRACE are requested as "HIST;TRACE" and an
// empty list as an empty string. Throws as long as Lier has not supplied a client.
std::string TFrameConfigMaj::GetJournal(const std::vector<std::string>& ACategories,
                                        int32_t AIndice) {
  if (!FClient) throw Exception("Connexion interrompue");
  std::string categories;
  for (const std::string& categorie : ACategories)
    categories += (categories.empty() ? "" : ";") + categorie;
  return FClient->GetJournal(categories, AIndice);
}

}  // namespace calvane
