/*
 * Builds the dialog that sets how a CAS user is matched to a CALVANE user, and checks its export
 * settings before it closes. The caller fills it through the setters, shows it, and reads the
 * getters back; the widgets hold the values in between, beside a copy of the CAS settings first
 * given. The choice made for the first connection decides which panel shows and whether the export
 * settings are checked at all. Edits run a handler that keeps dependent widgets in step, and a
 * flag silences it until the dialog has been filled.
 */
#include "admin/pages/FicheConfigClientCasAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/texte/Format.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

// Positions in the first connection list are the enum's own values, so this one serves both to
// show the panel and to tell whether the export applies.
constexpr int KPositionIdProduit =
    static_cast<int>(TypeModePremiereConnexionCas::mpcChercherParIdProduit);

// Adds a label and its edit on the row after the grid's current last one, so successive calls
// stack in call order. The grid's widgets belong to AParent; the returned pointer is only for
// access.
TQSbsSkinEdit* LigneCas(QGridLayout& AGrille, QWidget* AParent, const QString& ALibelle) {
  const int ligne = AGrille.rowCount();
  AGrille.addWidget(new QLabel(ALibelle, AParent), ligne, 0);
  auto* edit = new TQSbsSkinEdit(AParent);
  AGrille.addWidget(edit, ligne, 1);
  return edit;
}

}  // namespace

// Reports the first problem found, in the order of the tests. With the search by identifier on, a
// recipient chosen and an empty establishment number, the answer is the message about the number,
// whatever the URL holds.
std::string VerifierInfoExport(const TypeInfoExportCasIdProduit& AInfo,
                               const std::string& ACodeEtablissement) {
  // Under another mode the export settings have no effect, so incomplete ones must not keep the
  // user from validating.
  if (!AInfo.RechercheParIdProduit) return {};
  if (AInfo.Destinataire == DEIP_Aucun)
    return "Vous devez spécifier par qui les données exportées peuvent être déchiffrées.";
  if (ACodeEtablissement.empty()) return "Le numéro de l'établissement ne doit pas être vide.";
  // The URL is required only with the automatic export; without it an empty one passes.
  if (AInfo.ExportAutoActif && AInfo.UrlExport.empty())
    return "L'URL de destination ne doit pas être vide si l'export automatique est activé.";
  return {};
}

// Creates the widgets first and attaches the handlers last, because the handlers read nearly all
// of them through GetParametres. Values are left to the setters.
TFicheConfigClientCasAS::TFicheConfigClientCasAS(QWidget* AOwner) : TQSSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheConfigClientCasAS"));
  SetCaption(QStringLiteral("Identification des utilisateurs"));
  SetFermer(true);
  SetAide(true);
  SetIdentifiantAide(KFicheAide);
  QWidget* client = Client();
  auto* disposition = new QVBoxLayout(client);

  auto* groupeLogin = new TQSSkinGroupBox(client);
  groupeLogin->SetCaption(QStringLiteral("Définition de l'identifiant commun à CAS et CALVANE"));
  auto* grilleLogin = new QGridLayout(groupeLogin);
  grilleLogin->setContentsMargins(8, 20, 8, 8);
  FRadioSubject = new TQSSkinRadioButton(groupeLogin);
  FRadioSubject->SetCaption(QStringLiteral("Utiliser l'identifiant utilisateur CAS (Subject)"));
  FRadioSubject->SetChecked(true);
  FRadioAttributLogin = new TQSSkinRadioButton(groupeLogin);
  FRadioAttributLogin->SetCaption(QStringLiteral("Utiliser l'attribut CAS :"));
  FEditsAttributs[aucLogin] = new TQSbsSkinEdit(groupeLogin);
  grilleLogin->addWidget(FRadioSubject, 0, 0, 1, 2);
  grilleLogin->addWidget(FRadioAttributLogin, 1, 0);
  grilleLogin->addWidget(FEditsAttributs[aucLogin], 1, 1);
  disposition->addWidget(groupeLogin);

  auto* groupePremiere = new TQSSkinGroupBox(client);
  groupePremiere->SetCaption(
      QStringLiteral("Reconnaissance de l'utilisateur dans CALVANE à la première connexion"));
  auto* colonne = new QVBoxLayout(groupePremiere);
  colonne->setContentsMargins(8, 20, 8, 8);
  FComboPremiereConnexion = new TQSbsSkinComboBox(groupePremiere);
  // The order of these items is part of the contract: SetParametres and GetParametres cast between
  // position and TypeModePremiereConnexionCas, and ComboPremiereConnexionChange tests positions.
  // Moving or inserting an item means changing the enum and those tests too.
  for (const char* item :
       {"Avec l'identité de l'utilisateur", "Avec l'identifiant CALVANE de l'utilisateur",
        "Via la page de connexion des Espaces CALVANE.ruz",
        "Refuser l'accès si l'identifiant CAS n'est pas renseigné dans CALVANE"})
    FComboPremiereConnexion->AjouterSansEvenement(QString::fromUtf8(item));
  colonne->addWidget(FComboPremiereConnexion);

  FPanelInfoAuth = new QWidget(groupePremiere);
  auto* colonneInfo = new QVBoxLayout(FPanelInfoAuth);
  auto* groupeAttributs = new TQSSkinGroupBox(FPanelInfoAuth);
  groupeAttributs->SetCaption(QStringLiteral("Attributs CAS utilisés"));
  auto* grilleAttributs = new QGridLayout(groupeAttributs);
  grilleAttributs->setContentsMargins(8, 20, 8, 8);
  FEditsAttributs[aucNom] = LigneCas(*grilleAttributs, groupeAttributs, QStringLiteral("Nom :"));
  FEditsAttributs[aucPrenom] =
      LigneCas(*grilleAttributs, groupeAttributs, QStringLiteral("Prénom :"));
  FEditsAttributs[aucDateNaissance] =
      LigneCas(*grilleAttributs, groupeAttributs, QStringLiteral("Date de naissance :"));
  FEditsAttributs[aucCodePostal] =
      LigneCas(*grilleAttributs, groupeAttributs, QStringLiteral("Code Postal :"));
  FEditsAttributs[aucCategories] =
      LigneCas(*grilleAttributs, groupeAttributs, QStringLiteral("Profil d'utilisateur :"));
  colonneInfo->addWidget(groupeAttributs);
  FGroupBoxFiltres = new TQSSkinGroupBox(FPanelInfoAuth);
  auto* grilleFiltres = new QGridLayout(FGroupBoxFiltres);
  grilleFiltres->setContentsMargins(8, 20, 8, 8);
  // The same index picks the label, the edit and the entry of FiltresCategories that SetParametres
  // and GetParametres exchange with it.
  for (int profil = 0; profil < KNombreEditsCategories; ++profil)
    FEditsCategories[static_cast<size_t>(profil)] =
        LigneCas(*grilleFiltres, FGroupBoxFiltres,
                 QString::fromStdString(Formater("%s :", {LibelleCategorieCas(profil)})));
  colonneInfo->addWidget(FGroupBoxFiltres);
  colonne->addWidget(FPanelInfoAuth);

  FPanelIdProduit = new QWidget(groupePremiere);
  auto* colonneId = new QVBoxLayout(FPanelIdProduit);
  auto* grilleId = new QGridLayout;
  FEditsAttributs[aucIdProduit] = LigneCas(
      *grilleId, FPanelIdProduit, QStringLiteral("Attribut CAS contenant l'identifiant CALVANE :"));
  colonneId->addLayout(grilleId);
  auto* groupeExport = new TQSSkinGroupBox(FPanelIdProduit);
  groupeExport->SetCaption(QStringLiteral(
      "Export des identifiants CALVANE (paramètres liés à la base sur le serveur CALVANE)"));
  auto* grilleExport = new QGridLayout(groupeExport);
  grilleExport->setContentsMargins(8, 20, 8, 8);
  FEditCodeEtablissement =
      LigneCas(*grilleExport, groupeExport, QStringLiteral("Numéro de l'établissement * :"));
  grilleExport->addWidget(
      new QLabel(QStringLiteral("Les données exportées peuvent être déchiffrées par * :"),
                 groupeExport),
      1, 0);
  FComboDestinataire = new TQSbsSkinComboBox(groupeExport);
  FComboDestinataire->AjouterSansEvenement(QStringLiteral("K-d'école"));
  // Nothing is chosen at first, so validating the search by identifier demands a deliberate choice
  // of recipient.
  FComboDestinataire->setCurrentIndex(-1);
  grilleExport->addWidget(FComboDestinataire, 1, 1);
  // Kept for the record, not offered.
  FEditCodeRapprochement = new TQSbsSkinEdit(groupeExport);
  FEditCodeRapprochement->hide();
  FEditUrlExport = new TQSbsSkinEdit(groupeExport);
  FEditUrlExport->hide();
  FCaseExportAutomatique = new TQSSkinCheckBox(groupeExport);
  FCaseExportAutomatique->SetCaption(QStringLiteral("Exporter automatiquement **"));
  FCaseExportAutomatique->hide();
  colonneId->addWidget(groupeExport);
  colonneId->addWidget(new QLabel(
      QStringLiteral("(*) Ces paramètres doivent vous être communiqués par l'administrateur CAS."),
      FPanelIdProduit));
  colonne->addWidget(FPanelIdProduit);

  FPanelAccesRefuse = new QWidget(groupePremiere);
  auto* colonneRefus = new QVBoxLayout(FPanelAccesRefuse);
  colonneRefus->addWidget(new QLabel(
      QStringLiteral(
          "Ce choix nécessite que les identifiants CAS soient déjà renseignés dans CALVANE."),
      FPanelAccesRefuse));
  colonne->addWidget(FPanelAccesRefuse);
  colonne->addStretch();
  disposition->addWidget(groupePremiere, 1);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  FBtnValider = new TQSbsSkinButton(client);
  FBtnValider->SetCaption(QStringLiteral("&Valider"));
  FBtnValider->SetDefault(true);
  FBtnValider->setFixedSize(75, 25);
  FBtnAnnuler = new TQSbsSkinButton(client);
  FBtnAnnuler->SetCaption(QStringLiteral("&Annuler"));
  FBtnAnnuler->setFixedSize(75, 25);
  boutons->addWidget(FBtnValider);
  boutons->addWidget(FBtnAnnuler);
  disposition->addLayout(boutons);
  // The three panels start hidden; ComboPremiereConnexionChange shows the one that suits the
  // position, first when SetParametres runs.
  FPanelInfoAuth->hide();
  FPanelIdProduit->hide();
  FPanelAccesRefuse->hide();
  SetClientWidth(742);
  SetClientHeight(600);

  FComboPremiereConnexion->OnChange = [this](QObject*) { ComboPremiereConnexionChange(); };
  FRadioSubject->OnClick = [this](QObject*) { SurModificationParametre(); };
  FRadioAttributLogin->OnClick = [this](QObject*) { SurModificationParametre(); };
  // Both loops, like those of the setters and getters, use each slot without a null test, so a new
  // attribute needs its edit created above.
  for (TQSbsSkinEdit* edit : FEditsAttributs)
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { SurModificationParametre(); });
  for (TQSbsSkinEdit* edit : FEditsCategories)
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { SurModificationParametre(); });
  FBtnValider->OnClick = [this](QObject*) { btnValiderClick(); };
  // The modal result tells the caller whether to take the values: 1 after a successful validation,
  // 2 here.
  FBtnAnnuler->OnClick = [this](QObject*) { SetModalResult(2); };
}

// Fills the widgets from AParametres with the change handler silenced, then runs it once on the
// complete set. Otherwise each setText would read back a half-filled form.
void TFicheConfigClientCasAS::SetParametres(const TypeParamAuthCas& AParametres) {
  FSaisieActive = false;
  // The whole structure is kept so that GetParametres can hand back unchanged whatever has no
  // widget here.
  FParamAuthCas = AParametres;
  {
    // The combo's signals are held back during the move, and the panels are then updated by an
    // explicit call, which also works when the position was already the right one.
    const QSignalBlocker blocage(FComboPremiereConnexion);
    FComboPremiereConnexion->setCurrentIndex(static_cast<int>(AParametres.ModePremiereConnexion));
  }
  ComboPremiereConnexionChange();
  FRadioAttributLogin->SetChecked(AParametres.UtiliserAttributLogin);
  FRadioSubject->SetChecked(!AParametres.UtiliserAttributLogin);
  for (size_t attribut = 0; attribut < FEditsAttributs.size(); ++attribut)
    FEditsAttributs[attribut]->setText(QString::fromStdString(AParametres.NomsAttributs[attribut]));
  for (size_t profil = 0; profil < FEditsCategories.size(); ++profil)
    FEditsCategories[profil]->setText(
        QString::fromStdString(FiltresEnTexte(AParametres.FiltresCategories[profil])));
  FSaisieActive = true;
  SurModificationParametre();
}

// Starts from the copy kept by SetParametres and overwrites what the widgets show. Called on each
// edit as well as by the caller at the end, so it must stay free of side effects.
TypeParamAuthCas TFicheConfigClientCasAS::GetParametres() const {
  TypeParamAuthCas parametres = FParamAuthCas;
  // With nothing selected the index is -1; max turns it into 0, the first mode, rather than
  // casting a negative number to the enum.
  parametres.ModePremiereConnexion = static_cast<TypeModePremiereConnexionCas>(
      std::max(0, FComboPremiereConnexion->currentIndex()));
  parametres.UtiliserAttributLogin = FRadioAttributLogin->Checked();
  for (size_t attribut = 0; attribut < FEditsAttributs.size(); ++attribut)
    parametres.NomsAttributs[attribut] = FEditsAttributs[attribut]->text().toStdString();
  for (size_t profil = 0; profil < FEditsCategories.size(); ++profil)
    parametres.FiltresCategories[profil] =
        TexteEnFiltres(FEditsCategories[profil]->text().toStdString());
  return parametres;
}

// The hidden fields are filled too, so that GetInfoExport returns them as received.
// AInfo.RechercheParIdProduit is not applied here: the mode comes from SetParametres alone.
void TFicheConfigClientCasAS::SetInfoExport(const TypeInfoExportCasIdProduit& AInfo) {
  FEditCodeRapprochement->setText(QString::fromStdString(AInfo.CodeRapprochement));
  // The list has no entry for value 0, hence the shift by one: value 1 selects position 0, and
  // value 0 gives -1, no selection. GetInfoExport adds the one back.
  FComboDestinataire->setCurrentIndex(static_cast<int>(AInfo.Destinataire) - 1);
  FEditUrlExport->setText(QString::fromStdString(AInfo.UrlExport));
  FCaseExportAutomatique->SetCheckedSilencieux(AInfo.ExportAutoActif);
}

TypeInfoExportCasIdProduit TFicheConfigClientCasAS::GetInfoExport() const {
  TypeInfoExportCasIdProduit info;
  // Derived from the list at the moment of the call, so it follows a mode the user has just
  // changed.
  info.RechercheParIdProduit = FComboPremiereConnexion->currentIndex() == KPositionIdProduit;
  info.CodeRapprochement = FEditCodeRapprochement->text().toStdString();
  info.Destinataire =
      static_cast<TypeDestExportCasIdProduit>(FComboDestinataire->currentIndex() + 1);
  info.UrlExport = FEditUrlExport->text().toStdString();
  info.ExportAutoActif = FCaseExportAutomatique->Checked();
  return info;
}

void TFicheConfigClientCasAS::SetCodeEtablissement(const std::string& ACode) {
  FEditCodeEtablissement->setText(QString::fromStdString(ACode));
}

std::string TFicheConfigClientCasAS::GetCodeEtablissement() const {
  return FEditCodeEtablissement->text().toStdString();
}

// Shows at most one panel. Position 0 brings the attributes and filters, 3 the note on refused
// access; a position matching none of the tests, such as -1, hides all three.
void TFicheConfigClientCasAS::ComboPremiereConnexionChange() {
  const int position = FComboPremiereConnexion->currentIndex();
  FPanelInfoAuth->setVisible(position == 0);
  FPanelIdProduit->setVisible(position == KPositionIdProduit);
  FPanelAccesRefuse->setVisible(position == 3);
}

void TFicheConfigClientCasAS::SurModificationParametre() {
  // Stays idle until SetParametres has finished, so a dialog never filled keeps its initial state
  // and no title on the filters.
  if (!FSaisieActive) return;
  const TypeParamAuthCas parametres = GetParametres();
  // The login attribute can be typed only while its radio button is chosen; its text is kept when
  // disabled and still returned by GetParametres.
  FEditsAttributs[aucLogin]->setEnabled(parametres.UtiliserAttributLogin);
  // The title quotes the attribute name as it is being typed: "profil" in the user profile field
  // gives a title ending in "profil" between quotes.
  FGroupBoxFiltres->SetCaption(
      QString::fromStdString(Formater("Personnalisation des valeurs de l'attribut CAS \"%s\"",
                                      {parametres.NomsAttributs[aucCategories]})));
}

// Closes with result 1 only when VerifierInfoExport has nothing to say; otherwise the message is
// shown and the dialog stays open with its entries intact.
void TFicheConfigClientCasAS::btnValiderClick() {
  const std::string message = VerifierInfoExport(GetInfoExport(), GetCodeEtablissement());
  if (!message.empty()) {
    MessageInformation(message);
    return;
  }
  SetModalResult(1);
}

}  // namespace calvane
