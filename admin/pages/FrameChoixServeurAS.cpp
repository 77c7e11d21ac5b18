/*
 * Lets the user choose the server that the administered web server connects to, by address and
 * port or from the list of servers found over UDP. Changes go to the remote service through a
 * proxy; the connection's state is then read again and Actualiser redraws everything from it, so
 * the page keeps no settings of its own. The refresh service calls the same redraw through
 * FActualisable, from construction to destruction. A remote call or an entry dialog may end with
 * the page destroyed, so members are used afterwards only once its survival is confirmed.
 */
#include "admin/pages/FrameChoixServeurAS.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "foundation/texte/Format.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/reseau/QSIPAddress.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/listes/CanevasQt.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {

namespace {

// The index is the list's column, as in the cases of TexteCellule and the widths of
// AjusterColonnes; the three must change together.
const QString KTitres[3] = {QStringLiteral("Poste"), QStringLiteral("Nom de la base"),
                            QStringLiteral("Version")};
constexpr const char* KConnexionAutomatique =
    "Une connexion automatique au serveur %s est en cours. La recherche UDP est désactivée.";

QLabel* Libelle(const QString& ATexte, QWidget* AParent) {
  auto* label = new QLabel(ATexte, AParent);
  label->adjustSize();
  return label;
}

TQSbsSkinPanelEdit* ChampChoixServeur(QWidget* AParent, int ALargeur) {
  auto* champ = new TQSbsSkinPanelEdit(AParent);
  champ->setFixedSize(ALargeur, 19);
  return champ;
}

// A call to the server whose failure is shown and ends nothing else.
template <class F>
void Appeler(F AAppel) {
  // Catches what derives from std::exception and shows its text; the caller gets no sign of the
  // failure and carries on.
  try {
    AAppel();
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
  }
}

}  // namespace

TFrameChoixServeurAS::TFrameChoixServeurAS(QWidget* AOwner,
                                           TGestionServeurAdministreServeurHttpCalvane& AGestion)
    : TQSSkinFrame(AOwner), FGestion(AGestion), FConnexion(AGestion.ConnexionServeurSecondaire()) {
  setObjectName(QStringLiteral("FrameChoixServeurAS"));
  resize(560, 420);
  auto* disposition = new QVBoxLayout(this);
  FPanelTitreChoixServeur = CreerTitreDeCadre(this, QStringLiteral("Choix du serveur"));
  disposition->addWidget(FPanelTitreChoixServeur);

  auto* direct = new QWidget(this);
  auto* grille = new QGridLayout(direct);
  FLabelAccesDirect = Libelle(QStringLiteral("Accès direct au serveur"), direct);
  FLabelAdresseIpServeur = Libelle(QStringLiteral("Adresse IP ou nom de domaine"), direct);
  FLabelPortTcpServeur = Libelle(QStringLiteral("Port TCP"), direct);
  FEditAdresseIpServeur = ChampChoixServeur(direct, 220);
  FEditPortTcpServeur = ChampChoixServeur(direct, 80);
  FBtnDeconnecter = new TQSbsSkinButton(direct);
  grille->addWidget(FLabelAccesDirect, 0, 0, 1, 3);
  grille->addWidget(FLabelAdresseIpServeur, 1, 0);
  grille->addWidget(FLabelPortTcpServeur, 1, 1);
  grille->addWidget(FEditAdresseIpServeur, 2, 0);
  grille->addWidget(FEditPortTcpServeur, 2, 1);
  grille->addWidget(FBtnDeconnecter, 2, 2);
  disposition->addWidget(direct);

  FPanelListeServeursPresents = new QLabel(this);
  FPanelListeServeursPresents->setWordWrap(true);
  FPanelListeServeursPresents->setAlignment(Qt::AlignCenter);
  FPanelListeServeursPresents->setText(
      QString::fromStdString(Formater(KConnexionAutomatique, {std::string()})));
  disposition->addWidget(FPanelListeServeursPresents, 1);
  FListServeursPresents = new TQSSkinListe(this);
  FListServeursPresents->SetCompteursVisibles(false, false);
  TZavStringList* liste = FListServeursPresents->ListeInterne();
  // Row 0 holds the titles, so present server n, counted from 0, sits on row n + 1. Drawing, text
  // and choice all rely on this shift.
  liste->SetFixedRows(1);
  for (int colonne = 0; colonne < 3; ++colonne) {
    const auto dessiner = [this](TZavStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect,
                                 TListZavDrawState) { DessinerCellule(AListe, ACol, ARow, ARect); };
    liste->AjouterColonne(KTitres[colonne], 150, {}, nullptr, dessiner, nullptr, dessiner);
  }
  liste->OnDblClick = [this](QObject*) {
    TZavStringList* interne = FListServeursPresents->ListeInterne();
    // A double click with the current row among the titles chooses nothing.
    if (interne->Row() < interne->FixedRows()) return;
    ChoisirServeurPresent(interne->NumeroLigne(interne->Row()));
  };
  disposition->addWidget(FListServeursPresents, 1);
  // The columns follow the width of the inner list, not of the page, so its own resize events are
  // watched in eventFilter.
  liste->installEventFilter(this);

  auto* udp = new QWidget(this);
  auto* ligneUdp = new QHBoxLayout(udp);
  FLabelPortUdpServeur = Libelle(QStringLiteral("Choix d'un serveur au port UDP"), udp);
  FEditPortUdpServeur = ChampChoixServeur(udp, 80);
  FBtnReinitialiserUdp = new TQSbsSkinButton(udp);
  FBtnReinitialiserUdp->SetCaption(QStringLiteral("Réinitialiser le port UDP"));
  FBtnReinitialiserUdp->setFixedSize(
      TQSbsSkinButton::LargeurIdeale(FBtnReinitialiserUdp->font(), FBtnReinitialiserUdp->Caption()),
      23);
  ligneUdp->addWidget(FLabelPortUdpServeur);
  ligneUdp->addSpacing(8);
  ligneUdp->addWidget(FEditPortUdpServeur);
  ligneUdp->addWidget(FBtnReinitialiserUdp);
  ligneUdp->addStretch();
  disposition->addWidget(udp);

  FEditAdresseIpServeur->OnClick = [this](QObject*) { EditAdresseIpServeurClick(); };
  FEditPortTcpServeur->OnClick = [this](QObject*) { EditPortTcpServeurClick(); };
  FEditPortUdpServeur->OnClick = [this](QObject*) { EditPortUdpServeurClick(); };
  FBtnReinitialiserUdp->OnClick = [this](QObject*) { BtnReinitialiserUdpClick(); };
  FBtnDeconnecter->OnClick = [this](QObject*) {
    // The action may take the page away with it; the redraw runs only if the page is still there.
    if (SurvitAAppel(*this, [this] { FGestion.ExecuterActionConnexion(); })) Actualiser();
  };

  FActualisable = ::calvane::Creer<TActualisableFrame>([this] { Actualiser(); });
  // Registered once every widget exists, since a refresh can reach Actualiser from here on, and
  // Actualiser touches nearly all of them.
  FGestion.AjouterActualisable(TRef<IActualisable>(FActualisable.get()), false);
  Actualiser();
}

// Oublier comes first: a refresh that still reaches the object, which is reference counted and may
// outlive the page, then does nothing instead of calling into a destroyed page.
TFrameChoixServeurAS::~TFrameChoixServeurAS() {
  FActualisable->Oublier();
  FGestion.EnleverActualisable(TRef<IActualisable>(FActualisable.get()), false);
}

// Rewrites every field, the list and the button from the connection's state. It can be called at
// any time and repeated, and it is how an entry that was cancelled or refused gives way to the
// real settings.
void TFrameChoixServeurAS::Actualiser() {
  const TypeParametresConnexion& parametres = FConnexion.ParametresConnexion();
  const TypeInfosEtatConnexionServeur& etat = FConnexion.InfosEtatConnexionServeur();
  // Address and ports can be changed only while a server is being looked for; in any other state
  // the fields just show them.
  const bool modifiable = FGestion.GetSousEtatPublication() == ESS_EnRechercheDeServeur;
  FEditAdresseIpServeur->setEnabled(modifiable);
  FEditPortTcpServeur->setEnabled(modifiable);
  FEditPortUdpServeur->setEnabled(modifiable);
  FBtnReinitialiserUdp->setEnabled(modifiable);
  FEditAdresseIpServeur->SetTexte(QString::fromStdString(parametres.AdresseIpServeur));
  FEditPortTcpServeur->SetTexte(QString::fromStdString(parametres.PortTcpServeur));
  FEditPortUdpServeur->SetTexte(QString::fromStdString(parametres.PortUdpServeur));
  // List and message share the place: the list shows while the UDP search is active, the message
  // otherwise.
  FListServeursPresents->setVisible(etat.ActifUDP);
  FPanelListeServeursPresents->setVisible(!etat.ActifUDP);
  // One row more than the servers, for the titles: with none found the list still has row 0.
  FListServeursPresents->ListeInterne()->SetRowCount(
      1 + static_cast<int32_t>(etat.ServeursPresents.size()));
  FListServeursPresents->update();
  const std::string adresse = FEditAdresseIpServeur->Texte().toStdString();
  FPanelListeServeursPresents->setText(QString::fromStdString(
      etat.Connecte ? Formater("%s est connecté au serveur %s.", {FGestion.Nom(), adresse})
                    : Formater(KConnexionAutomatique, {adresse})));
  // The one button changes its caption and state with what the connection action would do now.
  const TypeEtatCommande commande = FGestion.MettreAJourActionConnexion();
  FBtnDeconnecter->SetCaption(QString::fromStdString(commande.Libelle));
  FBtnDeconnecter->setEnabled(commande.Actif);
}

bool TFrameChoixServeurAS::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Resize && AObjet == FListServeursPresents->ListeInterne())
    AjusterColonnes();
  return TQSSkinFrame::eventFilter(AObjet, AEvenement);
}

// The first two columns take 40 % of the width less 8 each, and the last takes what remains less
// 20. At a width of 500 that makes 192, 192 and 96, together 480.
void TFrameChoixServeurAS::AjusterColonnes() {
  TZavStringList* liste = FListServeursPresents->ListeInterne();
  const int largeur = liste->width();
  const int premiere = (largeur * 40 - 800) / 100;
  liste->SetColWidths(0, premiere);
  liste->SetColWidths(1, premiere);
  liste->SetColWidths(2, largeur - 2 * premiere - 20);
}

// Gives the text of any cell and an empty one out of range, which matters because a row may be
// drawn after the list of servers has shrunk.
QString TFrameChoixServeurAS::TexteCellule(int32_t AColonne, int32_t ALigne) const {
  if (AColonne < 0 || AColonne > 2) return {};
  if (ALigne == 0) return KTitres[AColonne];
  const auto& presents = FConnexion.InfosEtatConnexionServeur().ServeursPresents;
  if (ALigne < 1 || static_cast<size_t>(ALigne) > presents.size()) return {};
  const TypeServeurPresent& present = presents[static_cast<size_t>(ALigne - 1)];
  // A server without a file name is known only by its address: the address goes in the first
  // column, a waiting text in the second and nothing in the third.
  if (present.NomFichier.empty()) {
    if (AColonne == 0) return QString::fromStdString(TIPAddress::EnChaine(present.Adresse));
    return AColonne == 1 ? QStringLiteral("Serveur indéterminé ...") : QString();
  }
  switch (AColonne) {
    case 0:
      return QString::fromStdString(
          Formater("%s : %d", {present.Hote, static_cast<int32_t>(present.PortTCPEcoute)}));
    case 1:
      return QString::fromStdString(present.NomFichier);
    default:
      return QString::fromStdString(present.StrVersion);
  }
}

// Paints one cell: bold titles, italics for a server still undetermined, and a colour on the
// version when it does not suit.
void TFrameChoixServeurAS::DessinerCellule(TZavStringList* AListe, int32_t AColonne, int32_t ALigne,
                                           QRect& ARect) {
  TCanevasListe* canevas = AListe->Canevas();
  if (canevas == nullptr) return;
  // The next cell gets the list's font and colour back.
  struct TRestauration {
    // The destructor puts font and colour back on every way out, including the early returns for
    // the joined cells. The copies must therefore be taken before the first change below.
    TCanevasListe& Canevas;
    QFont Police;
    TColor Couleur;
    ~TRestauration() {
      Canevas.Police = Police;
      Canevas.CouleurPolice = Couleur;
    }
  } restauration{*canevas, canevas->Police, canevas->CouleurPolice};
  canevas->Police.setBold(ALigne == 0);
  const auto& presents = FConnexion.InfosEtatConnexionServeur().ServeursPresents;
  if (ALigne >= 1 && static_cast<size_t>(ALigne) <= presents.size()) {
    const TypeServeurPresent& present = presents[static_cast<size_t>(ALigne - 1)];
    if (present.NomFichier.empty()) {
      canevas->Police.setItalic(true);
      // The two last cells as one, drawn with the first of them; the second leaves it be.
      if (AColonne == 2) return;
      if (AColonne == 1) {
        // The rectangle is widened by the third column: with widths of 192 and 96 the text is
        // drawn across 288.
        QRect zone = ARect.adjusted(0, 0, AListe->GetColWidths(2), 0);
        canevas->FillRect(zone);
        canevas->DrawText(zone, TexteCellule(1, ALigne), 0x1 | 0x4 | 0x20);
        return;
      }
    } else if (AColonne == 2) {
      // A required update and an incompatibility each get a colour of their own; other versions
      // keep the list's.
      switch (present.VersionCompatible) {
        case TypeCompatibiliteApplications::CA_MiseAJourObligatoire:
          canevas->CouleurPolice = 0x000080FF;
          break;
        case TypeCompatibiliteApplications::CA_VersionsIncompatibles:
        case TypeCompatibiliteApplications::CA_ApplicationsIncompatibles:
          canevas->CouleurPolice = clRed;
          break;
        default:
          break;
      }
    }
  }
  canevas->FillRect(ARect);
  canevas->TextRect(ARect, ARect.left() + 5, ARect.top() + 2, TexteCellule(AColonne, ALigne));
}

// Takes a listed server's address and TCP port as the settings, reads the state again, then starts
// the connection if the action allows it. A row without a server is ignored.
void TFrameChoixServeurAS::ChoisirServeurPresent(int32_t ALigne) {
  // A copy, not a reference: the remote calls below may renew the connection's list or destroy its
  // holder while present still points into this one.
  const auto presents = FConnexion.InfosEtatConnexionServeur().ServeursPresents;
  if (ALigne < 1 || static_cast<size_t>(ALigne) > presents.size()) return;
  const TRef<IServiceASConnexionServeurSecondaire> service =
      FGestion.Proxy<IServiceASConnexionServeurSecondaire>();
  if (!service) return;
  const TypeServeurPresent& present = presents[static_cast<size_t>(ALigne - 1)];
  if (!SurvitAAppel(*this, [&] {
        Appeler([&] {
          // The address is sent in text form and the port as decimal digits, the same form the
          // fields show.
          service->SetAdresseIpServeur(TIPAddress::EnChaine(present.Adresse));
          service->SetPortTcpServeur(std::to_string(present.PortTCPEcoute));
        });
      }))
    return;
  // FConnexion still holds the old settings until this read; redrawing before it would show them
  // again.
  if (!SurvitAAppel(*this, [this] { FConnexion.Actualiser(); })) return;
  Actualiser();
  // Comes last because the action may destroy the page, and nothing here touches a member after
  // it.
  if (FGestion.MettreAJourActionConnexion().Actif) FGestion.ExecuterActionConnexion();
}

// Opens the entry on a copy of the current address, so cancelling changes nothing. Without an
// entry function in FSaisie the click only redraws the page.
void TFrameChoixServeurAS::EditAdresseIpServeurClick() {
  std::string texte = FConnexion.ParametresConnexion().AdresseIpServeur;
  const QPointer<TFrameChoixServeurAS> vivante(this);
  const bool saisie = FSaisie && FSaisie(*FEditAdresseIpServeur, texte, 65);
  // The server, and this page with it, may have been removed while the entry ran.
  if (vivante == nullptr) return;
  if (saisie) {
    if (const TRef<IServiceASConnexionServeurSecondaire> service =
            FGestion.Proxy<IServiceASConnexionServeurSecondaire>()) {
      // Sends, then reads back. The || stops at the first call the page did not survive, so
      // FConnexion is not touched after that.
      if (!SurvitAAppel(*this, [&] { Appeler([&] { service->SetAdresseIpServeur(texte); }); }) ||
          !SurvitAAppel(*this, [this] { FConnexion.Actualiser(); }))
        return;
    }
  }
  Actualiser();
}

// Shared by both port fields; ATcp decides the starting value, the protocol given to SaisirPort
// and the setter called. Accepted or cancelled, the entry ends in a redraw and a forced refresh.
void TFrameChoixServeurAS::SaisirPortServeur(TQSbsSkinPanelEdit& AChamp, bool ATcp) {
  const TypeParametresConnexion& parametres = FConnexion.ParametresConnexion();
  // port is a copy, and parametres is not read again once the entry has run, since its holder may
  // be gone by then.
  std::string port = ATcp ? parametres.PortTcpServeur : parametres.PortUdpServeur;
  const QPointer<TFrameChoixServeurAS> vivante(this);
  const bool saisi = SaisirPort(port, ATcp ? TypeProtocolePort::PP_TCP : TypeProtocolePort::PP_UDP,
                                AChamp, FSaisie, false);
  if (vivante == nullptr) return;
  if (saisi) {
    if (const TRef<IServiceASConnexionServeurSecondaire> service =
            FGestion.Proxy<IServiceASConnexionServeurSecondaire>()) {
      if (!SurvitAAppel(*this,
                        [&] {
                          Appeler([&] {
                            if (ATcp)
                              service->SetPortTcpServeur(port);
                            else
                              service->SetPortUdpServeur(port);
                          });
                        }) ||
          !SurvitAAppel(*this, [this] { FConnexion.Actualiser(); }))
        return;
    }
  }
  Actualiser();
  // Last on purpose: a refresh reaches pages through the service, and no member of this one is
  // used after it.
  FGestion.ForcerActualisation(true);
}

void TFrameChoixServeurAS::EditPortTcpServeurClick() {
  SaisirPortServeur(*FEditPortTcpServeur, true);
}

void TFrameChoixServeurAS::EditPortUdpServeurClick() {
  SaisirPortServeur(*FEditPortUdpServeur, false);
}

// Sends back the default port that the connection reports, not a constant of this page. Without a
// proxy nothing is sent, but the refresh is still asked for.
void TFrameChoixServeurAS::BtnReinitialiserUdpClick() {
  if (const TRef<IServiceASConnexionServeurSecondaire> service =
          FGestion.Proxy<IServiceASConnexionServeurSecondaire>()) {
    const std::string defaut = FConnexion.ParametresConnexion().PortUdpServeurDefaut;
    if (!SurvitAAppel(*this, [&] { Appeler([&] { service->SetPortUdpServeur(defaut); }); })) return;
  }
  FGestion.ForcerActualisation(true);
}

// Returns null when Gestion is null or manages another kind of server, so the caller must be ready
// to receive no page.
QWidget* TInstanciateurChoixServeurAS::CreerFrame(QWidget* AOwner) {
  auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(Gestion);
  if (serveur == nullptr) return nullptr;
  return TQSSkinFrame::Creer<TFrameChoixServeurAS>(AOwner, *serveur);
}

}  // namespace calvane
