// The page of the URL reservations.

#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/parametressysteme/EditeurSddl.h"
#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {

namespace {

constexpr int KHauteurLigne = 19;
constexpr const char* KSddlReservationParDefaut = "D:(A;;GX;;;BU)";
constexpr const char* KTexteLigneCreation = "Cliquez ici pour réserver un nouveau préfixe d'URL";

std::string RemplacerTout(std::string ATexte, const std::string& ACherche,
                          const std::string& ARemplace) {
  for (size_t position = ATexte.find(ACherche); position != std::string::npos;
       position = ATexte.find(ACherche, position + ARemplace.size()))
    ATexte.replace(position, ACherche.size(), ARemplace);
  return ATexte;
}

int NombreLignes(const std::string& ATexte) {
  int lignes = 1;
  for (size_t position = ATexte.find("\r\n"); position != std::string::npos;
       position = ATexte.find("\r\n", position + 2))
    ++lignes;
  return lignes;
}

}  // namespace

void TFrameConfigAdminWindows::CreerPageReservations() {
  auto* disposition = new QVBoxLayout(FOngletReservations);
  FLabelExplicationReservations = new QLabel(FOngletReservations);
  FLabelExplicationReservations->setWordWrap(true);
  FLabelExplicationReservations->setFixedWidth(710);
  disposition->addWidget(FLabelExplicationReservations);
  FListeReservations = new QTableWidget(0, 2, FOngletReservations);
  FListeReservations->setHorizontalHeaderLabels(
      {QString::fromStdString(FTitresColonnes[0]), QString::fromStdString(FTitresColonnes[1])});
  FListeReservations->setColumnWidth(0, 400);
  FListeReservations->horizontalHeader()->setStretchLastSection(true);
  FListeReservations->verticalHeader()->hide();
  FListeReservations->verticalHeader()->setDefaultSectionSize(KHauteurLigne);
  FListeReservations->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListeReservations->setSelectionBehavior(QAbstractItemView::SelectRows);
  FListeReservations->setSelectionMode(QAbstractItemView::SingleSelection);
  FListeReservations->setWordWrap(true);
  disposition->addWidget(FListeReservations, 1);
  connect(FListeReservations, &QTableWidget::cellClicked, this, [this](int ALigne, int AColonne) {
    const int fixes = EstAdministrateur() ? 1 : 0;
    if (ALigne < fixes) {
      if (AColonne != 0) return;
      bool valide = false;
      const QString prefixe =
          QInputDialog::getText(this, "Nouvelle réservation", "Préfixe d'URL :", QLineEdit::Normal,
                                "http://+:80/", &valide);
      if (valide && !prefixe.isEmpty() && prefixe.size() <= 10000)
        CreerNouvelleReservation(prefixe.toStdString());
      return;
    }
    if (AColonne != 1 || !EstAdministrateur()) return;
    const int index = ALigne - fixes;
    if (index >= static_cast<int>(FReservations.size())) return;
    const TypeReservationUrl reservation = FReservations[static_cast<size_t>(index)];
    std::string sddl = RemplacerTout(reservation.Sddl, "GA", "GXGW");
    try {
      if (TEditeurSddl::Editer(this, reservation.PrefixeUrl, sddl))
        ModifierDroitsReservation(index, sddl);
    } catch (const std::exception& erreur) {
      MessageErreur(erreur.what(), {});
    }
  });
  auto* suppression = new QShortcut(QKeySequence::Delete, FListeReservations);
  suppression->setContext(Qt::WidgetShortcut);
  connect(suppression, &QShortcut::activated, this, [this] { SupprimerReservationSelectionnee(); });
}

void TFrameConfigAdminWindows::AfficherExplicationReservations() {
  std::string texte =
      "Il faut réserver un préfixe d'URL pour le serveur HTTP : cela définit les droits "
      "d'utiliser certaines URL pour des utilisateurs, des groupes d'utilisateurs ou des "
      "services.";
  if (!FParametres.FiltreReservations.empty())
    texte += " " + Formater(
                       "Les préfixes d'URL sur fond vert sont ceux dont le chemin commence "
                       "par \"%s\".",
                       {FParametres.FiltreReservations});
  texte +=
      "\r\nAttention ! Les modifications effectuées ici affectent d'autres programmes sur "
      "cet ordinateur.";
  FLabelExplicationReservations->setText(QString::fromStdString(texte));
}

void TFrameConfigAdminWindows::LireReservations() {
  FReservations = FAdminConfigHttp->ListerReservationsUrl();
  TAdminConfigHttp::TrierListeReservationsUrl(FReservations);
  FDroitsReservations = TAdminConfigHttp::DroitsEnClair(FReservations, false);
  // An administrator's list starts with the row that makes a new reservation.
  const int fixes = EstAdministrateur() ? 1 : 0;
  FListeReservations->clearContents();
  FListeReservations->setRowCount(static_cast<int>(FReservations.size()) + fixes);
  if (fixes) {
    FListeReservations->setItem(0, 0, new QTableWidgetItem(KTexteLigneCreation));
    FListeReservations->setRowHeight(0, KHauteurLigne);
  }
  for (size_t i = 0; i < FReservations.size(); ++i) {
    const int ligne = static_cast<int>(i) + fixes;
    const std::string& droits = i < FDroitsReservations.size() ? FDroitsReservations[i] : "";
    auto* prefixe = new QTableWidgetItem(QString::fromStdString(FReservations[i].PrefixeUrl));
    auto* autorisations = new QTableWidgetItem(
        QString::fromStdString(droits).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const std::string& filtre = FParametres.FiltreReservations;
    if (!filtre.empty() && FReservations[i].PrefixeUrlDecompose.ParamUrl.starts_with(filtre)) {
      prefixe->setBackground(QColor(0xC0, 0xDC, 0xC0));
      autorisations->setBackground(QColor(0xC0, 0xDC, 0xC0));
    }
    FListeReservations->setItem(ligne, 0, prefixe);
    FListeReservations->setItem(ligne, 1, autorisations);
    FListeReservations->setRowHeight(ligne, NombreLignes(droits) * KHauteurLigne);
  }
}

bool TFrameConfigAdminWindows::SelectionnerReservation(const std::string& APrefixe) {
  const auto trouvee = std::find_if(
      FReservations.begin(), FReservations.end(),
      [&](const TypeReservationUrl& AReservation) { return AReservation.PrefixeUrl == APrefixe; });
  if (trouvee == FReservations.end()) return false;
  const int fixes = EstAdministrateur() ? 1 : 0;
  FListeReservations->selectRow(static_cast<int>(trouvee - FReservations.begin()) + fixes);
  if (trouvee->PrefixeUrlDecompose.Https)
    FEdPortTcp->setValue(trouvee->PrefixeUrlDecompose.PortTcp);
  return true;
}

void TFrameConfigAdminWindows::ReserverUrlDemandee() {
  const std::string& prefixe = FParametres.UrlAReserver;
  if (FAdminConfigHttp->AccesRefuse())
    throw Exception("Il faut être administrateur Windows pour modifier ces paramètres.");
  if (SelectionnerReservation(prefixe)) {
    if (EstAdministrateur())
      SignalerMessage(Formater("Le préfixe d'URL %s est déjà réservé.", {prefixe}),
                      KGenreMessageInformation);
    return;
  }
  if (!EstAdministrateur())
    throw Exception(
        "Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que "
        "les consulter.");
  try {
    FAdminConfigHttp->CreerReservation({prefixe, KSddlReservationParDefaut, {}});
  } catch (...) {
    Rafraichir();
    FParametres.Affichages.Inclure(cawServeurHttp);
    FOngletReservations->TabVisible = true;
    FOngletLiaisons->TabVisible = true;
    throw;
  }
  Rafraichir();
  SelectionnerReservation(prefixe);
  SignalerMessage(Formater("Le préfixe d'URL %s est maintenant réservé", {prefixe}),
                  KGenreMessageInformation);
}

void TFrameConfigAdminWindows::CreerNouvelleReservation(const std::string& APrefixe) {
  if (APrefixe.empty()) return;
  if (!ModifierPuisRafraichir([&] {
        FAdminConfigHttp->CreerReservation({APrefixe, KSddlReservationParDefaut, {}});
      }))
    return;
  SelectionnerReservation(APrefixe);
  MessageInformation(Formater("Le préfixe d'URL %s est maintenant réservé", {APrefixe}));
}

void TFrameConfigAdminWindows::SupprimerReservationSelectionnee() {
  const int fixes = EstAdministrateur() ? 1 : 0;
  const int index = FListeReservations->currentRow() - fixes;
  if (!EstAdministrateur() || index < 0 || index >= static_cast<int>(FReservations.size())) return;
  const TypeReservationUrl reservation = FReservations[static_cast<size_t>(index)];
  if (MessageQuestion(Formater("Confirmez-vous la suppression de la réservation du préfixe "
                               "d'URL %s ?",
                               {reservation.PrefixeUrl}),
                      {}) != KReponseOui)
    return;
  if (!ModifierPuisRafraichir([&] { FAdminConfigHttp->SupprimerReservation(reservation); })) return;
  MessageInformation(
      Formater("La réservation du préfixe d'URL %s a été supprimée.", {reservation.PrefixeUrl}));
}

void TFrameConfigAdminWindows::ModifierDroitsReservation(int32_t AIndex,
                                                         const std::string& ASddlEdite) {
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FReservations.size())) return;
  TypeReservationUrl reservation = FReservations[static_cast<size_t>(AIndex)];
  // The editor shows full access as both of its rights.
  const std::string montre = RemplacerTout(reservation.Sddl, "GA", "GXGW");
  if (ASddlEdite == montre) return;
  std::string sddl = RemplacerTout(ASddlEdite, "GXGW", "GA");
  if (const size_t position = sddl.find("D:AR"); position != std::string::npos)
    sddl.replace(position, 4, "D:");
  ModifierPuisRafraichir([&] {
    FAdminConfigHttp->SupprimerReservation(reservation);
    reservation.Sddl = sddl;
    FAdminConfigHttp->CreerReservation(reservation);
  });
}

}  // namespace calvane
