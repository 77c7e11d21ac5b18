// The page of the certificate bindings.

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "admin/parametressysteme/ImportCertificats.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Hexa.h"
#include "platform/erreurs/Exception.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {

namespace {

// The identifier of the application that owns the bindings this program makes.
constexpr TGUID KAppIdLiaisons = TGUID::Depuis("{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}");

// Our picker: the store's certificates by subject.
TRef<ICertificat> ChoisirCertificatDansListe(IMagasinCertificats& AMagasin, QWidget* AParent) {
  const std::vector<TRef<ICertificat>> certificats = AMagasin.Lister();
  // An empty store gives the same null answer as a cancelled choice.
  if (certificats.empty()) return {};
  QStringList noms;
  for (const TRef<ICertificat>& certificat : certificats)
    noms << QString::fromStdString(certificat->Nom(0));
  bool choisi = false;
  // The list is not editable, so the returned text is one of the names and indexOf below finds it.
  const QString nom = QInputDialog::getItem(AParent, "Choix du certificat", "Certificat :", noms, 0,
                                            false, &choisi);
  if (!choisi) return {};
  // Works because noms was filled in the order of certificats, one name for each entry.
  return certificats[static_cast<size_t>(noms.indexOf(nom))];
}

}  // namespace

// Uses FTitresColonnes and the environment's IP flags, so both must be set before this runs. The
// widgets belong to the page through their Qt parents.
void TFrameConfigAdminWindows::CreerPageLiaisons() {
  auto* disposition = new QVBoxLayout(FOngletLiaisons);
  auto* explication = new QLabel(
      "Il faut associer un certificat à un port TCP pour activer HTTPS sur ce port. Les "
      "certificats doivent être dans le magasin de certificats Personnel de l'ordinateur local "
      "(et non de l'utilisateur courant pour être visibles des services Windows) et doivent "
      "avoir pour rôle de garantir l'identité d'un ordinateur distant.\nAttention ! Les "
      "modifications effectuées ici affectent d'autres programmes sur cet ordinateur.",
      FOngletLiaisons);
  explication->setWordWrap(true);
  disposition->addWidget(explication);
  auto* creation = new TQSSkinGroupBox(FOngletLiaisons);
  creation->SetCaption(
      QStringLiteral("Création de liaisons depuis un certificat dans le magasin de certificats "
                     "Personnel de l'ordinateur local"));
  auto* dispositionCreation = new QHBoxLayout(creation);
  dispositionCreation->addWidget(new QLabel("Port TCP :", creation));
  FEdPortTcp = new TQSbsSkinSpinEdit(creation);
  FEdPortTcp->setRange(0, 65535);
  // 443 is the standard HTTPS port; ConfirmerFermeture replaces it with the port of the reserved
  // prefix when a binding is missing.
  FEdPortTcp->setValue(443);
  FEdPortTcp->setFixedWidth(80);
  dispositionCreation->addWidget(FEdPortTcp);
  dispositionCreation->addStretch(1);
  // The last branch means IP V6 alone: the constructor has already refused a machine with neither
  // protocol.
  const char* libelle = FEnvironnement.IPV4Actif && FEnvironnement.IPV6Actif
                            ? "Créer des liaisons IP V4 et IP V6 pour ce port ..."
                        : FEnvironnement.IPV4Actif ? "Créer une liaison IP V4 pour ce port ..."
                                                   : "Créer une liaison IP V6 pour ce port ...";
  FBtnCreerLiaisons = CreerBouton(libelle, creation, [this] { CreerLiaisons(); });
  dispositionCreation->addWidget(FBtnCreerLiaisons);
  disposition->addWidget(creation);
  auto* import = new TQSSkinGroupBox(FOngletLiaisons);
  import->SetCaption(QStringLiteral(
      "Import de certificats dans le magasin de certificats Personnel de l'ordinateur local"));
  auto* dispositionImport = new QHBoxLayout(import);
  dispositionImport->addWidget(new QLabel(
      "Cet assistant vous permet d'importer des certificats depuis des fichiers.", import));
  FBtnImport = CreerBouton(QStringLiteral("Lancer l'assistant..."), import, [this] {
    const QString fichier = QFileDialog::getOpenFileName(
        this, "Import de certificats", {}, "Certificats (*.pem *.crt *.cer *.p12 *.pfx);;Tous (*)");
    // An empty name means that the dialog was cancelled.
    if (!fichier.isEmpty()) ImporterFichierCertificats(fichier.toStdString());
  });
  dispositionImport->addWidget(FBtnImport);
  disposition->addWidget(import);
  FListeLiaisons = new QTableWidget(0, 3, FOngletLiaisons);
  FListeLiaisons->setHorizontalHeaderLabels({QString::fromStdString(FTitresColonnes[2]),
                                             QString::fromStdString(FTitresColonnes[3]),
                                             QString::fromStdString(FTitresColonnes[4])});
  FListeLiaisons->setColumnWidth(0, 150);
  FListeLiaisons->setColumnWidth(1, 200);
  FListeLiaisons->horizontalHeader()->setStretchLastSection(true);
  FListeLiaisons->verticalHeader()->hide();
  FListeLiaisons->verticalHeader()->setDefaultSectionSize(19);
  FListeLiaisons->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListeLiaisons->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One row at a time, because deletion works on the current row alone.
  FListeLiaisons->setSelectionMode(QAbstractItemView::SingleSelection);
  disposition->addWidget(FListeLiaisons, 1);
  auto* suppression = new QShortcut(QKeySequence::Delete, FListeLiaisons);
  // Active only while the table itself has the focus, so that the Delete key pressed in the port
  // field does not offer to remove a binding.
  suppression->setContext(Qt::WidgetShortcut);
  connect(suppression, &QShortcut::activated, this, [this] { SupprimerLiaisonSelectionnee(); });
  connect(FListeLiaisons, &QTableWidget::cellClicked, this, [this](int ALigne, int AColonne) {
    // Column 2 holds the certificate's subject; clicks on the other columns only select the row.
    if (AColonne == 2) AfficherCertificatLiaison(ALigne);
  });
}

// Row i of the table shows FLiaisons[i]. The display and deletion methods use the row number as an
// index into that vector, so the table must not be sorted or filtered without changing them too.
void TFrameConfigAdminWindows::LireLiaisons() {
  FLiaisons = FAdminConfigHttp->ListerLiaisonsCertificats();
  // Deletes the old cells but keeps the headers. The table owns the new items given to setItem.
  FListeLiaisons->clearContents();
  FListeLiaisons->setRowCount(static_cast<int>(FLiaisons.size()));
  for (size_t i = 0; i < FLiaisons.size(); ++i) {
    const int ligne = static_cast<int>(i);
    FListeLiaisons->setItem(
        ligne, 0, new QTableWidgetItem(QString::fromStdString(FLiaisons[i].StrTypeAdresse)));
    FListeLiaisons->setItem(
        ligne, 1, new QTableWidgetItem(QString::fromStdString(FLiaisons[i].MasqueReseau)));
    FListeLiaisons->setItem(
        ligne, 2, new QTableWidgetItem(QString::fromStdString(FLiaisons[i].ObjetCertificat)));
  }
}

// Chooses a certificate in the store, checks it, then makes one binding for each active protocol
// with the same thumbprint and application identifier.
void TFrameConfigAdminWindows::CreerLiaisons() {
  if (!EstAdministrateur()) return;
  const std::string port = std::to_string(FEdPortTcp->value());
  // Becomes true once the machine's configuration may have been touched. A failure before that, in
  // the store or in the certificate check, shows its message without reading everything again.
  bool tentee = false;
  try {
    const TRef<IMagasinCertificats> magasin = OuvrirMagasinCertificats("MY", true);
    // The environment's function takes precedence, which lets a caller choose without a dialog.
    const auto choisir = FEnvironnement.ChoisirCertificat ? FEnvironnement.ChoisirCertificat
                                                          : ChoisirCertificatDansListe;
    const TRef<ICertificat> certificat = choisir(*magasin, this);
    // No choice is not an error: nothing has been changed and nothing is said.
    if (!certificat) return;
    TAdminConfigHttp::VerifierCertificat(certificat);
    // The private key stays readable by its owner only: the servers run under that account.
    TypeLiaisonCertificat liaison;
    certificat->Empreinte(liaison.Sha1Certificat);
    liaison.AppId = KAppIdLiaisons;
    tentee = true;
    if (FEnvironnement.IPV4Actif) {
      liaison.MasqueReseau = "0.0.0.0:" + port;
      liaison.TypeAdresse = 2;
      FAdminConfigHttp->CreerLiaisonCertificat(liaison);
    }
    if (FEnvironnement.IPV6Actif) {
      // The same structure serves again with only the mask and the type changed: "[::]:443" and 23
      // for IP V6.
      liaison.MasqueReseau = "[::]:" + port;
      liaison.TypeAdresse = 23;
      FAdminConfigHttp->CreerLiaisonCertificat(liaison);
    }
  } catch (const std::exception& erreur) {
    // If the IP V6 binding fails after the IP V4 one succeeded, the first stays in place; reading
    // again makes it appear in the list.
    if (tentee) Rafraichir();
    MessageErreur(erreur.what(), {});
    return;
  }
  Rafraichir();
  MessageInformation(FEnvironnement.IPV4Actif && FEnvironnement.IPV6Actif
                         ? "Liaisons créées avec succès"
                         : "Liaison créée avec succès");
}

void TFrameConfigAdminWindows::AfficherCertificatLiaison(int32_t AIndex) {
  // The index comes from a table row or from an outside caller, so it is checked against the
  // vector before use.
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FLiaisons.size())) return;
  const TypeLiaisonCertificat& liaison = FLiaisons[static_cast<size_t>(AIndex)];
  try {
    // Opens the store named by the binding itself, which need not be the one CreerLiaisons uses.
    const TRef<IMagasinCertificats> magasin = OuvrirMagasinCertificats(liaison.NomMagasin, true);
    const TRef<ICertificat> certificat = magasin->ChercherParEmpreinte(liaison.Sha1Certificat);
    // A binding holds only a thumbprint, so it can outlive its certificate; the thumbprint is then
    // shown in hexadecimal to identify it.
    if (!certificat) {
      MessageErreur(
          Formater("Certificat %0:s introuvable dans le magasin de certificats %1:s de "
                   "l'ordinateur local",
                   {HexaDepuisOctets20(liaison.Sha1Certificat.Valeur), liaison.NomMagasin}),
          {});
      return;
    }
    MessageInformationTitre("Sujet : " + certificat->Nom(0) + "\r\nEmpreinte : " +
                                HexaDepuisOctets20(liaison.Sha1Certificat.Valeur),
                            "Certificat");
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), {});
  }
}

void TFrameConfigAdminWindows::SupprimerLiaisonSelectionnee() {
  const int index = FListeLiaisons->currentRow();
  // currentRow is -1 when no row is current. The administrator check is needed here because the
  // Delete shortcut is not disabled by AppliquerLectureSeule.
  if (!EstAdministrateur() || index < 0 || index >= static_cast<int>(FLiaisons.size())) return;
  // A copy, not a reference: ModifierPuisRafraichir reloads FLiaisons, which would leave a
  // reference dangling, and the final message still needs the subject.
  const TypeLiaisonCertificat liaison = FLiaisons[static_cast<size_t>(index)];
  if (MessageQuestion(Formater("Confirmez-vous la suppression de cette liaison avec le "
                               "certificat %s ?",
                               {liaison.ObjetCertificat}),
                      {}) != KReponseOui)
    return;
  // On failure the message has already been shown, so nothing is added.
  if (!ModifierPuisRafraichir([&] { FAdminConfigHttp->SupprimerLiaisonCertificat(liaison); }))
    return;
  MessageInformation(
      Formater("La liaison avec le certificat %s a été supprimée.", {liaison.ObjetCertificat}));
}

namespace {

// At most one byte over the import limit, so that a larger file is refused as such.
std::string LireFichierCertificats(const std::string& AFichier) {
  std::ifstream flux(AFichier, std::ios::binary);
  if (!flux) throw Exception("Impossible de lire le fichier " + AFichier);
  std::string texte(KTailleMaxFichierCertificat + 1, '\0');
  // A file shorter than the buffer sets the stream's failure flags, which is expected here; gcount
  // still gives the bytes read, and the text is cut to that length.
  flux.read(texte.data(), static_cast<std::streamsize>(texte.size()));
  texte.resize(static_cast<size_t>(flux.gcount()));
  return texte;
}

}  // namespace

// The file is read here only to decide whether a password is needed; ImporterCertificats reads it
// again from its path. For PEM content the password stays empty.
void TFrameConfigAdminWindows::ImporterFichierCertificats(const std::string& AFichier) {
  if (!EstAdministrateur()) return;
  std::string motDePasse;
  try {
    if (!EstContenuPem(LireFichierCertificats(AFichier))) {
      // The fallback is a lambda called on the spot, so both sources give the same optional value.
      const std::optional<std::string> saisi = FEnvironnement.DemanderMotDePasse
                                                   ? FEnvironnement.DemanderMotDePasse(this)
                                                   : [this]() -> std::optional<std::string> {
        bool valide = false;
        const QString texte =
            QInputDialog::getText(this, "Import de certificats",
                                  "Mot de passe du fichier :", QLineEdit::Password, {}, &valide);
        // Cancelling gives nullopt, while an empty password that was confirmed is a valid answer
        // and goes on to the import.
        if (!valide) return std::nullopt;
        return texte.toStdString();
      }();
      if (!saisi) return;
      motDePasse = *saisi;
    }
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), {});
    return;
  }
  // Outside the try block because ImporterCertificats shows its own errors.
  ImporterCertificats(AFichier, motDePasse);
}

void TFrameConfigAdminWindows::ImporterCertificats(const std::string& AFichier,
                                                   const std::string& AMotDePasse) {
  if (!EstAdministrateur()) return;
  try {
    const TRef<ICertificat> certificat =
        LireCertificatImporte(LireFichierCertificats(AFichier), AMotDePasse);
    // The same store that CreerLiaisons opens, so the certificate can be chosen for a binding
    // right away. The import makes no binding itself, hence no new reading of the lists.
    OuvrirMagasinCertificats("MY", true)->Ajouter(certificat);
    MessageInformation("Certificat importé : " + certificat->Nom(0));
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), {});
  }
}

}  // namespace calvane
