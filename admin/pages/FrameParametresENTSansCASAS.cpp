/*
 * Builds the settings page of an ENT without CAS and keeps it in step with the publication's
 * record on the server. The constructor creates the fields and ties them to their handlers; a
 * field's handler sends that field's value as soon as it is validated. Actualiser goes the other
 * way, copying the record into the fields and choosing which ones may be edited. A call made
 * through SurvitAAppel can cost the frame its life, so handlers touch their widgets afterwards
 * only when it answers true. The typed list of IP addresses passes through AdressesENTValides
 * before it is sent.
 */
#include "admin/pages/FrameParametresENTSansCASAS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "shared/reseau/QSIPAddress.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {

namespace {

// The texts for one kind of user: the caption of its publishing box, the label of its identifier
// and the two identifiers offered in its combo box.
struct TypeGenreDecrit {
  const char* Publier;
  const char* Libelle;
  const char* Types[2];
};

// Both orders count. A row's index is cast to TypeGenreRessourceENT, and an index in Types is sent
// as the identifier's type, so moving an entry would change the meaning of what the server gets
// and of what Actualiser shows.
const TypeGenreDecrit KGenres[3] = {
    {"Publier l'Espace Professeurs",
     "Identifiant professeur utilisé par l'ENT",
     {"INSEE", "Identifiant CALVANE"}},
    {"Publier l'Espace Parents",
     "Identifiant parent utilisé par l'ENT",
     {"Nom + Prénom + Code INE", "Identifiant CALVANE"}},
    {"Publier l'Espace Elèves",
     "Identifiant élève utilisé par l'ENT",
     {"Code INE", "Identifiant CALVANE"}},
};

TQSbsSkinPanelEdit* ChampENT(QWidget* AParent, int ALargeur) {
  auto* champ = new TQSbsSkinPanelEdit(AParent);
  champ->setFixedSize(ALargeur, 19);
  return champ;
}

}  // namespace

// Splits the text first, then keeps the items that TIPAddress accepts. With A and B valid, the
// text A; xyz "B" gives the items A, xyz and B, and the result is A;B. Duplicates stay, and a text
// with no valid item gives an empty string.
std::string AdressesENTValides(const std::string& ATexte) {
  std::vector<std::string> elements;
  std::string courant;
  bool guillemets = false;
  // Skips empty items, so a ";" followed by a blank ends one item and does not create a second
  // one.
  const auto finir = [&] {
    if (!courant.empty()) elements.push_back(courant);
    courant.clear();
  };
  for (const char caractere : ATexte) {
    // The quotes themselves are dropped; they only switch the separators off and on. A quote left
    // open makes the rest of the text a single item.
    if (caractere == '"') {
      guillemets = !guillemets;
    } else if (!guillemets && (caractere == ';' || caractere == ' ' || caractere == '\t')) {
      finir();
    } else {
      courant += caractere;
    }
  }
  // The last item has no separator after it, so it must be closed by hand.
  finir();
  std::string resultat;
  for (const std::string& element : elements) {
    std::string adresse;
    // TryParse answers null on success; any other answer rejects the item without a message. On
    // success the text kept is the one TryParse wrote, not the one typed.
    if (TIPAddress::TryParse(element, adresse) != nullptr) continue;
    resultat += (resultat.empty() ? "" : ";") + adresse;
  }
  return resultat;
}

TFrameParametresENTSansCASAS::TFrameParametresENTSansCASAS(
    QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TFrameCustomParametresENTAS(AOwner, AGestion) {
  setObjectName(QStringLiteral("FrameParametresENTSansCASAS"));
  Titre().setText(QStringLiteral("Intégration dans un ENT sans CAS"));
  btnDesactivation().SetCaption(QStringLiteral("Désactiver l'intégration dans un ENT sans CAS"));
  FEditionImpossible = new QLabel(
      QStringLiteral("La modification de ces paramètres nécessite l'arrêt de la publication"),
      this);
  Disposition().addWidget(FEditionImpossible);
  FLog = new TQSSkinCheckBox(this);
  FLog->SetCaption(
      QStringLiteral("Conserver dans un fichier journalier l'historique de toutes les connexions"));
  FLog->setFixedHeight(17);
  FLog->OnClick = [this](QObject*) { FPublication.SetLogTotalWS(FLog->Checked()); };
  Disposition().addWidget(FLog);

  auto* identification = new TQSSkinGroupBox(this);
  identification->SetCaption(QStringLiteral("Identification de l'ENT"));
  auto* grille = new QGridLayout(identification);
  grille->addWidget(new QLabel(QStringLiteral("Identifiant :"), identification), 0, 0);
  FIdentifiant = ChampENT(identification, 200);
  FIdentifiant->OnClick = [this](QObject*) { ZavPanelIdentifiantWSClick(); };
  grille->addWidget(FIdentifiant, 0, 1);
  grille->addWidget(new QLabel(QStringLiteral("Mot de passe"), identification), 1, 0);
  FMotDePasse = new TQSbsSkinPasswordEdit(identification);
  FMotDePasse->setEchoMode(QLineEdit::Password);
  FMotDePasse->setMaxLength(12);
  // editingFinished comes with Return or when the field loses the focus, so the password is sent
  // once typed and not at each key.
  QObject::connect(FMotDePasse, &QLineEdit::editingFinished, this, [this] { MotDePasseValide(); });
  grille->addWidget(FMotDePasse, 1, 1);
  auto* avertissement = new QLabel(
      QStringLiteral("L'identifiant et le mot de passe ne doivent pas contenir d'accents et de "
                     "caractères spéciaux pour être valides."),
      identification);
  avertissement->setStyleSheet(QStringLiteral("color: red"));
  avertissement->setWordWrap(true);
  grille->addWidget(avertissement, 2, 0, 1, 2);
  // The long explanations wrap rather than lose their ends in a narrow window.
  auto* adressesAutorisees =
      new QLabel(QStringLiteral("Adresse IP autorisée de la machine abritant l'ENT (Vous pouvez "
                                "saisir plusieurs IP en les séparant par un \";\")"),
                 identification);
  adressesAutorisees->setWordWrap(true);
  grille->addWidget(adressesAutorisees, 3, 0, 1, 2);
  FAdresses = ChampENT(identification, 360);
  FAdresses->OnClick = [this](QObject*) { ZavPanelAdresseIPENTWSClick(); };
  grille->addWidget(FAdresses, 4, 0, 1, 2);
  Disposition().addWidget(identification);

  auto* publication = new TQSSkinGroupBox(this);
  publication->SetCaption(QStringLiteral(" Paramètres de publication "));
  auto* grillePublication = new QGridLayout(publication);
  // The port's label and its edit share the whole row: the label is longer than the column of
  // the labels below.
  auto* lignePort = new QHBoxLayout;
  lignePort->addWidget(new QLabel(
      QStringLiteral("N° de port privé de CALVANE.ruz permettant la communication avec l'ENT"),
      publication));
  FPortHttpWS = new TQSbsSkinEdit(publication);
  FPortHttpWS->setFixedWidth(80);
  QObject::connect(FPortHttpWS, &QLineEdit::editingFinished, this, [this] { PortHttpWSChange(); });
  lignePort->addWidget(FPortHttpWS);
  lignePort->addStretch();
  grillePublication->addLayout(lignePort, 0, 0, 1, 2);
  grillePublication->addWidget(
      new QLabel(QStringLiteral("Vous devez paramétrer l'adresse publique de CALVANE.ruz dans "
                                "l'onglet Paramètres de publication"),
                 publication),
      1, 0, 1, 2);
  // Each kind takes two rows below the port and the notice: its box on row 2 + 2 * genre, its
  // label and combo on the next. Kind 0 is on rows 2 and 3, kind 2 on rows 6 and 7.
  for (int32_t genre = 0; genre < 3; ++genre) {
    auto* publier = new TQSSkinCheckBox(publication);
    publier->SetCaption(QString::fromUtf8(KGenres[genre].Publier));
    publier->setFixedHeight(17);
    // The index is captured by value, because the loop variable no longer exists when the click
    // comes.
    publier->OnClick = [this, genre](QObject*) { PublierEspaceClick(genre); };
    FPublier[static_cast<size_t>(genre)] = publier;
    auto* libelle = new QLabel(QString::fromUtf8(KGenres[genre].Libelle), publication);
    FLabelsTypes[static_cast<size_t>(genre)] = libelle;
    auto* types = new TQSbsSkinComboBox(publication);
    for (const char* type : KGenres[genre].Types)
      types->AjouterSansEvenement(QString::fromUtf8(type));
    // Set after the items are added, so that filling the combo cannot reach
    // IdentifiantEspaceChange.
    types->OnChange = [this, genre](QObject*) { IdentifiantEspaceChange(genre); };
    FTypes[static_cast<size_t>(genre)] = types;
    grillePublication->addWidget(publier, 2 + 2 * genre, 0, 1, 2);
    grillePublication->addWidget(libelle, 3 + 2 * genre, 0);
    grillePublication->addWidget(types, 3 + 2 * genre, 1);
  }
  Disposition().addWidget(publication);
  Disposition().addStretch();
  // The addresses are loaded here because Actualiser does not rewrite them; later only
  // ZavPanelAdresseIPENTWSClick changes this text.
  FAdresses->SetTexte(
      QString::fromStdString(FPublication.ParametresIntegrationENT().IPEntranteENT));
  Actualiser();
  Enregistrer();
}

// Runs at construction, after a deactivation and whenever the base class asks for it. It must only
// show: a value written here must not go back to the server as if the user had entered it.
void TFrameParametresENTSansCASAS::Actualiser() {
  const TypeParametresIntegrationENT& ent = FPublication.ParametresIntegrationENT();
  FLog->SetCheckedSilencieux(ent.LogTotalWS);
  // A refresh may come while the port is being typed; with the focus in the field, the text is
  // left alone.
  if (!FPortHttpWS->hasFocus()) FPortHttpWS->setText(QString::fromStdString(ent.PortPriveWS));
  for (int32_t genre = 0; genre < 3; ++genre) {
    const size_t g = static_cast<size_t>(genre);
    FPublier[g]->SetCheckedSilencieux(ent.PublicationRessourceENT[g]);
    // setCurrentIndex would signal a change, and the refresh would then be sent as a choice of the
    // user.
    const QSignalBlocker blocage(FTypes[g]);
    const uint32_t type = ent.TypeIdentifiantRessourceENT[g];
    // The combo has two entries, so a type of 2 or more selects nothing; IdentifiantEspaceChange
    // ignores that position of -1.
    FTypes[g]->setCurrentIndex(type < 2 ? static_cast<int>(type) : -1);
  }
  // Editing needs both the publication stopped and the ENT active; the label shown further down
  // speaks only of the publication.
  const bool modifiable = !FPublication.InfosEtat().Publie && ent.ActivationENT;
  btnDesactivation().setEnabled(modifiable);
  FPortHttpWS->setEnabled(modifiable);
  FIdentifiant->setEnabled(modifiable);
  FMotDePasse->setEnabled(modifiable);
  FAdresses->setEnabled(modifiable);
  FLog->setEnabled(modifiable);
  for (int32_t genre = 0; genre < 3; ++genre) {
    const size_t g = static_cast<size_t>(genre);
    FPublier[g]->setEnabled(modifiable);
    // Reads the box as the first loop has just set it, so that loop has to come before this one.
    FTypes[g]->setEnabled(modifiable && FPublier[g]->Checked());
    FLabelsTypes[g]->setEnabled(modifiable && FPublier[g]->Checked());
  }
  FEditionImpossible->setVisible(FPublication.InfosEtat().Publie);
  FIdentifiant->SetTexte(QString::fromStdString(ent.LoginENT));
  // The server never sends the password itself: only whether there is one.
  if (!ent.LUtilisateurENTAUnMotDePasseNonVide && !FMotDePasse->hasFocus()) FMotDePasse->clear();
}

// The box's new state is read before the call, and the combo and its label follow it only if the
// frame is still there afterwards.
void TFrameParametresENTSansCASAS::PublierEspaceClick(int32_t AGenre) {
  const size_t g = static_cast<size_t>(AGenre);
  const bool publie = FPublier[g]->Checked();
  if (!SurvitAAppel(*this, [&] {
        FPublication.SetPublicationRessourceENT(static_cast<TypeGenreRessourceENT>(AGenre), publie);
      }))
    return;
  FTypes[g]->setEnabled(publie);
  FLabelsTypes[g]->setEnabled(publie);
}

void TFrameParametresENTSansCASAS::IdentifiantEspaceChange(int32_t AGenre) {
  const int position = FTypes[static_cast<size_t>(AGenre)]->currentIndex();
  if (position < 0) return;
  FPublication.SetTypeIdentifiantRessourceENT(static_cast<TypeGenreRessourceENT>(AGenre),
                                              static_cast<uint32_t>(position));
}

// A text that is not a number, or a number below 1, empties the field, and the empty string is
// then what goes to the server. Blanks around a number are dropped from what is sent.
void TFrameParametresENTSansCASAS::PortHttpWSChange() {
  bool nombre = false;
  const int port = FPortHttpWS->text().trimmed().toInt(&nombre);
  if (!nombre || port < 1) FPortHttpWS->clear();
  FPublication.SetPortPriveWS(FPortHttpWS->text().trimmed().toStdString());
}

// Without an entry function, or when the entry is cancelled, nothing changes. The field is written
// before the call, so no member is needed after it.
void TFrameParametresENTSansCASAS::ZavPanelIdentifiantWSClick() {
  if (!FSaisie) return;
  std::string texte = FIdentifiant->Texte().toStdString();
  if (!FSaisie(*FIdentifiant, texte, 32)) return;
  FIdentifiant->SetTexte(QString::fromStdString(texte));
  FPublication.SetLoginENT(texte);
}

void TFrameParametresENTSansCASAS::ZavPanelAdresseIPENTWSClick() {
  if (!FSaisie) return;
  std::string texte = FAdresses->Texte().toStdString();
  if (!FSaisie(*FAdresses, texte, 255)) return;
  const std::string adresses = AdressesENTValides(texte);
  // The field is written only after the call and shows the filtered list, so the user sees which
  // addresses were kept.
  if (!SurvitAAppel(*this, [&] { FPublication.SetIPEntranteENT(adresses); })) return;
  FAdresses->SetTexte(QString::fromStdString(adresses));
}

void TFrameParametresENTSansCASAS::MotDePasseValide() {
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer(FMotDePasse->text().toStdString());
  FPublication.SetMotDePasseENT(motDePasse);
}

void TFrameParametresENTSansCASAS::btnDesactivationClick() {
  if (!SurvitAAppel(*this, [this] { FPublication.SetActivationENT(false); })) return;
  const TypeParametresIntegrationENT& ent = FPublication.ParametresIntegrationENT();
  // The web service may not keep the publication's own port once the ENT is off.
  if (ent.ActivationENT && ent.PortPriveWS == FPublication.ParametresPublication().PortEcoute) {
    // The replacement always differs from the shared port: "8080" becomes "8081", and any other
    // value, such as "443", becomes "8080".
    const std::string port = ent.PortPriveWS == "8080" ? "8081" : "8080";
    FPortHttpWS->setText(QString::fromStdString(port));
    if (!SurvitAAppel(*this, [&] { FPublication.SetPortPriveWS(port); })) return;
  }
  Actualiser();
  // Called last, since nothing of the frame is used after the handler returns.
  if (OnDesactivation) OnDesactivation();
}

}  // namespace calvane
