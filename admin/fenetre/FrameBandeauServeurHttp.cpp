/*
 * Builds the strip shown above a web server's page, keeps it in step with the server object and
 * brings the user to another page when the server's state calls for it. Server events reach it
 * through a subscriber object with a plain back pointer, which the destructor clears.
 * ActualiserBouton picks the button's command from the publication sub-state and refreshes the
 * secondary connection, then Actualiser rewrites captions, labels and gauge. Menu commands that
 * refresh afterwards do so only if SurvitAAppel reports that the banner outlived the call. Page
 * changes are made at once or queued as a deferred job that checks again that the server is alive.
 */
#include "admin/fenetre/FrameBandeauServeurHttp.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Format.h"
#include "platform/processus/Processus.h"
#include "shared/images/CreerGraphique.h"
#include "ui/controls/QSGaugeInfinie.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

// Measures with the label's own font and contents width, so the result is what the label paints at
// its present size; a text that fits comes back unchanged.
QString TexteAfficheLabelNomBase(const QLabel& ALabel) {
  return ALabel.fontMetrics().elidedText(ALabel.text(), Qt::ElideMiddle,
                                         ALabel.contentsRect().width());
}

namespace {

// Sizes are in pixels, not points, so the text keeps its proportion to the panels' fixed pixel
// heights: 32 in a state line of 35.
QFont PoliceArial(int APixels, bool AGras) {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(APixels);
  police.setBold(AGras);
  return police;
}

void Appliquer(QAction& AAction, const std::string& ALibelle, bool AActif) {
  AAction.setText(QString::fromStdString(ALibelle));
  AAction.setEnabled(AActif);
}

// Starts from the control's own palette so that its other colours are kept; WindowText is the role
// a QLabel draws its text with.
void ColorerTexte(QWidget& AControle, TColor ACouleur) {
  QPalette palette = AControle.palette();
  palette.setColor(QPalette::WindowText, QCouleur(ACouleur));
  AControle.setPalette(palette);
}

// A base's path that does not fit is cut in its middle, its start and its file name kept; the
// label keeps the whole text and never widens the window for it.
class TLabelCheminCoupe : public QLabel {
 public:
  using QLabel::QLabel;
  // A width of zero lets the layout shrink the label below its text; the stretch of 1 given when
  // it is added makes it take the room that is left.
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }

 protected:
  // Replaces QLabel's own painting, which would clip the end of a long path. The cut is worked out
  // again at each paint, so it follows a resize while text() stays whole.
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.setPen(palette().color(foregroundRole()));
    const QRect zone = contentsRect();
    peintre.drawText(zone, static_cast<int>(alignment()), TexteAfficheLabelNomBase(*this));
  }
};

}  // namespace

// FVivant shares the server's flag instead of reading it through FGestion, so it can still be
// tested once the server is destroyed.
TTraitementDiffereChangementAffichage::TTraitementDiffereChangementAffichage(
    std::string AAdresse, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TTraitementDiffereApresSortieSaisieEtFermetureFiches(AGestion.FenetrePrincipale()),
      FAdresse(std::move(AAdresse)),
      FGestion(AGestion),
      FVivant(AGestion.Vivant()) {}

// The order of the tests matters: FGestion is a plain reference and may be used only after FVivant
// has shown that the server still exists. The result is true even when no page was activated.
bool TTraitementDiffereChangementAffichage::Executer() {
  if (*FVivant && FGestion.AOngletsPages()) FGestion.ActiverPage(FAdresse);
  return true;
}

// Hears its server's signals and state changes; the banner may be gone first.
class TFrameBandeauServeurHttp::TAbonne : public TObjetInterfacable,
                                          public virtual IAbonneGestionServeurAdministre,
                                          public virtual IActualisable {
  CALVANE_CLASSE(TAbonne, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneGestionServeurAdministre, IActualisable)

 public:
  explicit TAbonne(TFrameBandeauServeurHttp* ABandeau) : Bandeau(ABandeau) {}
  void SurSignalement(TGestionServeurAdministre&) override {
    if (Bandeau) Bandeau->ActualiserBouton();
  }
  void SurChangementEtat(TGestionServeurAdministre&) override {
    if (Bandeau) Bandeau->SurChangementEtat();
  }
  // A change of captions alone refreshes nothing here; MettreAJourActions reads them again at the
  // next Actualiser.
  void SurModificationLibelles(TGestionServeurAdministre&) override {}
  void Actualiser() override {
    if (Bandeau) Bandeau->Actualiser();
  }

  // Not owned, and null once the banner's destructor has run. The subscriber is reference-counted
  // and may outlive the banner, so each forwarding method tests this first.
  TFrameBandeauServeurHttp* Bandeau;
};

// Widgets come first, then the actions, then the skin handler, and the subscription last: a
// notification goes straight to the refresh methods, which use those pointers without testing
// them. The closing ActualiserBouton gives the banner its first contents.
TFrameBandeauServeurHttp::TFrameBandeauServeurHttp(
    QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TQSSkinFrame(AOwner), FGestion(AGestion) {
  setObjectName(QStringLiteral("FrameBandeauServeurHttp"));
  // The state line takes 35 of these 100 pixels; the white panel, added with a stretch of 1, gets
  // the rest less the layout's spacing.
  setFixedHeight(100);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  auto* panelEtat = new QWidget(this);
  panelEtat->setFixedHeight(35);
  auto* ligneEtat = new QHBoxLayout(panelEtat);
  ligneEtat->setContentsMargins(5, 1, 5, 1);
  FLabelEtat = new QLabel(panelEtat);
  FLabelEtat->setFont(PoliceArial(32, true));
  FLabelCnxEnCours = new QLabel(QStringLiteral("Connexion en cours ..."), panelEtat);
  FLabelCnxEnCours->setFont(PoliceArial(12, false));
  // The bar slides the program's own picture, as the wait windows' bars do.
  const TModuleRessources images(std::filesystem::path(CheminExecutable()).parent_path().string());
  FGauge = new TQSGaugeInfinie(panelEtat, &images);
  FGauge->setFixedSize(233, 17);
  FBtnAction = new TQSbsSkinButton(panelEtat);
  FBtnAction->setFixedSize(77, 26);
  ligneEtat->addWidget(FLabelEtat);
  ligneEtat->addStretch();
  ligneEtat->addWidget(FLabelCnxEnCours);
  ligneEtat->addWidget(FGauge);
  ligneEtat->addWidget(FBtnAction);
  disposition->addWidget(panelEtat);
  auto* panelBase = new QWidget(this);
  auto* ligneBase = new QHBoxLayout(panelBase);
  ligneBase->setContentsMargins(5 + 8, 5, 16, 10);
  // Needed for the white set below to show: a child QWidget does not fill its own background by
  // default.
  panelBase->setAutoFillBackground(true);
  QPalette blanc = panelBase->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  panelBase->setPalette(blanc);
  FLabelNomBase = new TLabelCheminCoupe(panelBase);
  FLabelNomBase->setFont(PoliceArial(16, true));
  FLabelNomBase->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ligneBase->addWidget(FLabelNomBase, 1);
  disposition->addWidget(panelBase, 1);

  // Without application information the name is empty and the caption ends after "l'application".
  // This caption is set only here; later refreshes change just the action's enabled state.
  const QString nom = [this] {
    const TRef<IInformationApplication> information = FGestion.InformationApplication();
    return QString::fromStdString(information ? information->NomComplet() : std::string());
  }();
  FActionStopperApplication = new QAction(
      QString::fromStdString(Formater("Arrêter l'application %s", {nom.toStdString()})), this);
  // This action and the next three are created without a caption; MettreAJourActions fills them in
  // before the constructor ends.
  FActionGererServiceWindows = new QAction(this);
  FActionConnexion = new QAction(this);
  FActionPublication = new QAction(this);
  FActionAutoriserLogADistance = new QAction(this);
  // No member is used after this call, so it needs no survival test, unlike the handlers below.
  QObject::connect(FActionStopperApplication, &QAction::triggered, this,
                   [this] { FGestion.StopperApplication(); });
  QObject::connect(FActionGererServiceWindows, &QAction::triggered, this, [this] {
    // The banner may be destroyed while the command runs, so its members are touched again only if
    // it survived.
    if (SurvitAAppel(*this, [this] { FGestion.ExecuterActionGererServiceWindows(); }))
      ActualiserBouton();
  });
  QObject::connect(FActionConnexion, &QAction::triggered, this, [this] {
    if (SurvitAAppel(*this, [this] { FGestion.ExecuterActionConnexion(); })) ActualiserBouton();
  });
  QObject::connect(FActionPublication, &QAction::triggered, this, [this] {
    if (SurvitAAppel(*this, [this] { FGestion.ExecuterActionPublication(); })) ActualiserBouton();
  });
  QObject::connect(FActionAutoriserLogADistance, &QAction::triggered, this, [this] {
    // A local variable, so it can still be read if the banner is gone. Survival is tested first,
    // then the password's outcome; either failure leaves the setting as it was.
    bool authentifie = false;
    if (!SurvitAAppel(*this, [&] { authentifie = FGestion.AuthentifierSuperUtilisateur(); }) ||
        !authentifie)
      return;
    // Sends the opposite of the current setting. Actualiser is enough afterwards, since the
    // button's command depends on the publication sub-state and not on this setting.
    if (SurvitAAppel(*this, [this] {
          FGestion.PublicationServeurHttp().SetAutoriserLogADistance(
              !FGestion.PublicationServeurHttp().InfosEtat().AutoriserLogADistance);
        }))
      Actualiser();
  });
  // The button has no command of its own: it triggers the action chosen by ActualiserBouton, so
  // button and menu run the same code.
  FBtnAction->OnClick = [this](QObject*) {
    if (FActionBouton != nullptr && FActionBouton->isEnabled()) FActionBouton->trigger();
  };
  // The banner stands out in the skin's light shade, its state line in the darkest.
  OnPostInitSkinData = [this](TQSbsSkinData* ASkinData) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QCouleur(ASkinData->SkinJeuxCouleurs().CouleurClaire));
    setPalette(palette);
    ColorerTexte(*FLabelEtat, ASkinData->SkinJeuxCouleurs().CouleurSombre);
  };

  FAbonne = ::calvane::Creer<TAbonne>(this);
  FGestion.Abonner(TRef<IAbonneGestionServeurAdministre>(FAbonne.get()));
  // Kept as a member so that the destructor can give back the same reference, with the same second
  // argument, as was added here.
  FActualisable = TRef<IActualisable>(FAbonne.get());
  FGestion.AjouterActualisable(FActualisable, false);
  ActualiserBouton();
}

// Uses FGestion, so the banner must be destroyed before its server. Clearing the back pointer
// after both removals turns any later call on a surviving subscriber into a no-op.
TFrameBandeauServeurHttp::~TFrameBandeauServeurHttp() {
  FGestion.EnleverActualisable(FActualisable, false);
  FGestion.Desabonner(TRef<IAbonneGestionServeurAdministre>(FAbonne.get()));
  FAbonne->Bandeau = nullptr;
}

void TFrameBandeauServeurHttp::MettreAJourActions() {
  const TGestionServeurAdministre::TypeEtatActionServiceWindows service =
      FGestion.MettreAJourActionGererServiceWindows();
  Appliquer(*FActionGererServiceWindows, service.Libelle, service.Actif);
  const TypeEtatCommande connexion = FGestion.MettreAJourActionConnexion();
  Appliquer(*FActionConnexion, connexion.Libelle, connexion.Actif);
  const TypeEtatCommande publication = FGestion.MettreAJourActionPublication();
  Appliquer(*FActionPublication, publication.Libelle, publication.Actif);
  FActionStopperApplication->setEnabled(FGestion.GetEtat() != ESA_Eteint);
  // The caption names what a click will do, not the present state: while remote access is allowed
  // it offers to hide the history.
  FActionAutoriserLogADistance->setText(
      FGestion.PublicationServeurHttp().InfosEtat().AutoriserLogADistance
          ? QStringLiteral("Masquer l'historique au service d'Quelm Sorbalint")
          : QStringLiteral("Rendre l'historique accessible au service d'Quelm Sorbalint"));
  FActionAutoriserLogADistance->setEnabled(FGestion.GetEtat() != ESA_Eteint);
}

void TFrameBandeauServeurHttp::ActualiserBouton() {
  const TypeEtatServeurSecondaire etat = FGestion.GetSousEtatPublication();
  // The comparison relies on the declared order of the sub-states: ESS_EnCoursDeConnexion and
  // whatever comes before it, apart from ESS_Indetermine caught here, get the connection command.
  // A new sub-state must be placed with this in mind.
  if (etat == ESS_Indetermine)
    FActionBouton = FActionGererServiceWindows;
  else if (etat <= ESS_EnCoursDeConnexion)
    FActionBouton = FActionConnexion;
  else
    FActionBouton = FActionPublication;
  // The connection is refreshed before Actualiser reads its details for the labels.
  if (SurvitAAppel(*this, [this] { FGestion.ConnexionServeurSecondaire().Actualiser(); }))
    Actualiser();
}

// Shows the command already held in FActionBouton without choosing it again; when the sub-state
// may have changed, go through ActualiserBouton.
void TFrameBandeauServeurHttp::Actualiser() {
  MettreAJourActions();
  if (FActionBouton != nullptr) {
    // The caption must be set before the width, which is measured from it: a caption needing 60
    // pixels gives 77, one needing 120 gives 120.
    FBtnAction->SetCaption(FActionBouton->text());
    // 77 pixels, or what its caption needs.
    FBtnAction->setFixedWidth(
        std::max(77, TQSbsSkinButton::LargeurIdeale(FBtnAction->font(), FBtnAction->Caption())));
    FBtnAction->setEnabled(FActionBouton->isEnabled());
  }
  const TRef<IInformationApplication> information = FGestion.InformationApplication();
  const std::string nom = information ? information->NomComplet() : std::string();
  const TypeEtatServeurSecondaire etat = FGestion.GetSousEtatPublication();
  const TypeInfosEtatConnexionServeur& connexion =
      FGestion.ConnexionServeurSecondaire().InfosEtatConnexionServeur();
  // Default for the sub-states not tested below. With the name "Compta", ESS_Publie gives "Compta
  // publié" and ESS_EnCoursDeConnexion gives "Compta déconnecté".
  const char* modele = "%s déconnecté";
  if (etat == ESS_Indetermine) modele = "%s éteint";
  if (etat == ESS_NonPublie) modele = "%s arrêté";
  if (etat == ESS_Publie) modele = "%s publié";
  FLabelEtat->setText(QString::fromStdString(Formater(modele, {nom})));
  const bool enCours = etat == ESS_EnCoursDeConnexion;
  FLabelCnxEnCours->setVisible(enCours);
  FGauge->setVisible(enCours);
  if (enCours) {
    // The sub-state is the same whether or not the server answers; ActifTCP changes the text while
    // the gauge keeps running.
    FLabelCnxEnCours->setText(connexion.ActifTCP ? QStringLiteral("Connexion en cours ...")
                                                 : QStringLiteral("Serveur inaccessible"));
    // Called on each refresh during a connection, not just when it begins; likewise Arreter runs
    // on each refresh outside one.
    FGauge->Demarrer();
  } else {
    FGauge->Arreter();
  }
  if (etat == ESS_NonPublie || etat == ESS_Publie)
    FLabelNomBase->setText(QString::fromStdString(connexion.NomBaseOuverte));
  else if (etat == ESS_Connecte)
    FLabelNomBase->setText(QStringLiteral("Base en cours de chargement ..."));
  else if (etat == ESS_Indetermine)
    // Off because it cannot be reached, not because it does not run: the line says why.
    FLabelNomBase->setText(QString::fromStdString(FGestion.ErreurConnexion()));
  else
    FLabelNomBase->clear();
  // Holds the whole text, since the label may paint a shortened one; a cleared label clears its
  // tooltip too.
  FLabelNomBase->setToolTip(FLabelNomBase->text());
}

void TFrameBandeauServeurHttp::SurChangementEtat() {
  ActualiserBouton();
  const TypeEtatServeurSecondaire etat = FGestion.GetSousEtatPublication();
  const char* cible = nullptr;
  bool force = false;
  // Searching or connecting sends the user to the server choice page, and force makes that go
  // through the deferred job even when the tabs already exist.
  if (etat == ESS_EnRechercheDeServeur || etat == ESS_EnCoursDeConnexion) {
    cible = TGestionServeurAdministreServeurHttpCalvane::KPageChoixServeur;
    force = true;
  } else if (etat == ESS_Connecte) {
    cible = "PARAMETRESCONNEXION";
  }
  // ESS_NonPublie, ESS_Publie and ESS_Indetermine set no target, so the user stays on the current
  // page.
  if (cible == nullptr || etat == ESS_Indetermine) return;
  // Locked: the page becomes the current one without the password; the strip shows it once
  // the user unlocks.
  if (FGestion.EstVerrouille()) {
    FGestion.SelectionnerPage(cible);
    return;
  }
  // The job tests for the tabs again when it runs, as they may appear or vanish in between. If no
  // deferred-processing extension is registered, the page change is dropped.
  if (force || !FGestion.AOngletsPages()) {
    // After the user has left any entry, every other window closed.
    if (const TRef<IGestionTraitementDiffere> differes =
            TSingletonDictionnaireExtensions::Extension<IGestionTraitementDiffere>())
      differes->Ajouter(calvane::Creer<TTraitementDiffereChangementAffichage>(cible, FGestion));
    return;
  }
  // Reached only for ESS_Connecte, with the interface unlocked and the tabs present.
  FGestion.ActiverPage(cible);
}

// The entries point to actions that belong to the banner, so the pointers are valid only while it
// lives. Refreshes update these same actions, so the menus need no rebuilding.
std::vector<TypeInfosMenus> TFrameBandeauServeurHttp::GetInfosMenus() {
  return {{{{"Fichier", false, 0}},
           {{FActionStopperApplication, true},
            {FActionGererServiceWindows, false},
            {FActionConnexion, false},
            {FActionPublication, false}}},
          {{{"Assistance", false, 0}}, {{FActionAutoriserLogADistance, false}}}};
}

// AMenus is emptied before the server's kind is tested, so a refusal leaves no entries from an
// earlier banner.
QWidget* TInstanciateurFrameBandeauServeurHttpCalvane::InstancierFrame(
    QWidget* AOwner, std::vector<TypeInfosMenus>& AMenus, TQSbsSkinData* ASkinData,
    TGestionServeurAdministre& AGestion) {
  AMenus.clear();
  auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(&AGestion);
  if (serveur == nullptr) return nullptr;
  auto* bandeau = TQSSkinFrame::Creer<TFrameBandeauServeurHttp>(AOwner, *serveur);
  if (ASkinData != nullptr) bandeau->QSSkinInformations().SetQSSkinData(ASkinData);
  AMenus = bandeau->GetInfosMenus();
  return bandeau;
}

}  // namespace calvane
