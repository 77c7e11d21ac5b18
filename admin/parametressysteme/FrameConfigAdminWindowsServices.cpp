// The page of the system's services, and the service actions of a request.

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

#include "admin/parametressysteme/FrameConfigAdminWindows.h"
#include "foundation/texte/Format.h"
#include "platform/services/TableServices.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/controls/QSbsSkinTabs.h"

namespace calvane {

namespace {

QColor CouleurEtat(uint32_t AEtat) {
  switch (AEtat) {
    case 1:
    case 7:
      return Qt::red;
    case 2:
    case 4:
      return QColor(0, 0x80, 0);
    default:
      return QColor(0xFF, 0x80, 0);
  }
}

bool EtatEnAttente(uint32_t AEtat) {
  return AEtat == 2 || AEtat == 3 || AEtat == 5 || AEtat == 6;
}

}  // namespace

TypeActionsService ActionsServicePossibles(uint32_t AEtat) {
  const bool arrete = AEtat == 1 || AEtat == 7;
  return {arrete, AEtat == 4, arrete};
}

void TFrameConfigAdminWindows::CreerPageServices() {
  auto* disposition = new QVBoxLayout(FOngletServices);
  auto* entete = new QHBoxLayout;
  entete->addWidget(new QLabel("Liste des services Windows Quelm-Sorbalint :", FOngletServices));
  entete->addStretch(1);
  auto* actualiser =
      CreerBouton(QStringLiteral("Actualiser"), FOngletServices, [this] { ActualiserServices(); });
  actualiser->setToolTip("Actualiser la liste des services");
  entete->addWidget(actualiser);
  disposition->addLayout(entete);
  FListeServices = new QTableWidget(0, 3, FOngletServices);
  FListeServices->setHorizontalHeaderLabels({QString::fromStdString(FTitresColonnes[5]),
                                             QString::fromStdString(FTitresColonnes[6]),
                                             QString::fromStdString(FTitresColonnes[7])});
  FListeServices->setColumnWidth(0, 300);
  FListeServices->setColumnWidth(1, 120);
  FListeServices->setColumnWidth(2, 120);
  FListeServices->verticalHeader()->hide();
  FListeServices->verticalHeader()->setDefaultSectionSize(19);
  FListeServices->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FListeServices->setSelectionBehavior(QAbstractItemView::SelectRows);
  FListeServices->setSelectionMode(QAbstractItemView::SingleSelection);
  FListeServices->setContextMenuPolicy(Qt::CustomContextMenu);
  disposition->addWidget(FListeServices, 1);
  auto* proprietes = new TQSSkinGroupBox(FOngletServices);
  proprietes->SetCaption(QStringLiteral("  Propriétés du service sélectionné  "));
  auto* grille = new QVBoxLayout(proprietes);
  grille->addWidget(new QLabel("Description :", proprietes));
  FLabelDescription = new QLabel(proprietes);
  FLabelDescription->setWordWrap(true);
  grille->addWidget(FLabelDescription);
  grille->addWidget(new QLabel("Exécutable :", proprietes));
  FEditExecutable = new TQSbsSkinEdit(proprietes);
  FEditExecutable->setReadOnly(true);
  FEditExecutable->setEnabled(false);
  grille->addWidget(FEditExecutable);
  disposition->addWidget(proprietes);
  FMenuServices = new QMenu(this);
  struct TypeAction {
    const char* Libelle;
    uint32_t Cible;
  };
  for (const TypeAction action :
       {TypeAction{"Lancer le service", 4}, TypeAction{"Arrêter le service", 1},
        TypeAction{"Supprimer le service", 0}}) {
    QAction* element = FMenuServices->addAction(action.Libelle);
    const uint32_t cible = action.Cible;
    connect(element, &QAction::triggered, this, [this, cible] { ExecuterActionService(cible); });
  }
  connect(FMenuServices, &QMenu::aboutToShow, this, [this] {
    const QList<QAction*> actions = FMenuServices->actions();
    const uint32_t cibles[] = {4, 1, 0};
    for (int i = 0; i < actions.size() && i < 3; ++i)
      actions[i]->setEnabled(ActionServicePossible(cibles[i]));
  });
  connect(FListeServices, &QTableWidget::customContextMenuRequested, this,
          [this](const QPoint& APosition) {
            if (FMenuServices->isEnabled())
              FMenuServices->popup(FListeServices->viewport()->mapToGlobal(APosition));
          });
  connect(FListeServices, &QTableWidget::itemSelectionChanged, this,
          [this] { ListeServicesSurSelection(); });
}

void TFrameConfigAdminWindows::ActualiserServices() {
  std::string garde;
  const int selection = FListeServices->currentRow();
  if (selection >= 0 && selection < static_cast<int>(FServices.size()) &&
      !FListeServices->selectedItems().isEmpty())
    garde = FServices[static_cast<size_t>(selection)].Ident;
  const QSignalBlocker blocage(FListeServices);
  FListeServices->clearSelection();
  FServices = TServiceControlManager::ListerServicesQuelm({}, {});
  FListeServices->clearContents();
  FListeServices->setRowCount(static_cast<int>(FServices.size()));
  int garder = -1;
  for (size_t i = 0; i < FServices.size(); ++i) {
    const TypeInfosServiceNT& service = FServices[i];
    const int ligne = static_cast<int>(i);
    auto* titre = new QTableWidgetItem(QString::fromStdString(service.Titre));
    titre->setToolTip(titre->text());
    auto* etat = new QTableWidgetItem(QString::fromStdString(service.EtatEnClair()));
    etat->setTextAlignment(Qt::AlignCenter);
    QFont gras = etat->font();
    gras.setBold(true);
    etat->setFont(gras);
    etat->setForeground(CouleurEtat(service.Etat));
    etat->setToolTip(etat->text());
    auto* mode = new QTableWidgetItem(QString::fromStdString(service.ModeDemarrageEnClair()));
    mode->setTextAlignment(Qt::AlignCenter);
    mode->setToolTip(mode->text());
    FListeServices->setItem(ligne, 0, titre);
    FListeServices->setItem(ligne, 1, etat);
    FListeServices->setItem(ligne, 2, mode);
    if (garder < 0 && !garde.empty() && service.Ident == garde) garder = ligne;
  }
  if (garder >= 0) FListeServices->selectRow(garder);
  ListeServicesSurSelection();
}

void TFrameConfigAdminWindows::ListeServicesSurSelection() {
  const QList<QTableWidgetItem*> choisis = FListeServices->selectedItems();
  const int ligne = choisis.isEmpty() ? -1 : choisis.front()->row();
  if (ligne < 0 || ligne >= static_cast<int>(FServices.size())) {
    FEditExecutable->setEnabled(false);
    FEditExecutable->clear();
    FLabelDescription->clear();
    return;
  }
  const TypeInfosServiceNT& service = FServices[static_cast<size_t>(ligne)];
  FEditExecutable->setEnabled(EstAdministrateur());
  FEditExecutable->setText(QString::fromStdString(service.Executable));
  FLabelDescription->setText(QString::fromStdString(service.Description));
}

bool TFrameConfigAdminWindows::ActionServicePossible(uint32_t AEtatCible) const {
  const QList<QTableWidgetItem*> choisis = FListeServices->selectedItems();
  if (choisis.isEmpty() || choisis.front()->row() >= static_cast<int>(FServices.size()))
    return false;
  const TypeActionsService actions =
      ActionsServicePossibles(FServices[static_cast<size_t>(choisis.front()->row())].Etat);
  return AEtatCible == 4 ? actions.Lancer : AEtatCible == 1 ? actions.Arreter : actions.Supprimer;
}

void TFrameConfigAdminWindows::ExecuterActionService(uint32_t AEtatCible) {
  if (!ActionServicePossible(AEtatCible)) return;
  const TypeInfosServiceNT service =
      FServices[static_cast<size_t>(FListeServices->selectedItems().front()->row())];
  const char* question = AEtatCible == 4   ? "Voulez-vous vraiment démarrer le service %s ?"
                         : AEtatCible == 1 ? "Voulez-vous vraiment arrêter le service %s ?"
                                           : "Voulez-vous vraiment supprimer le service %s ?";
  if (MessageQuestion(Formater(question, {service.Titre}), {}) == KReponseOui)
    ChangerEtatService(service, AEtatCible);
}

bool TFrameConfigAdminWindows::ChangerEtatService(const TypeInfosServiceNT& AService,
                                                  uint32_t AEtatCible) {
  uint32_t etat = AEtatCible;
  uint32_t codeSpecifique = 0;
  const bool reussi = TServiceControlManager::ChangerEtatServiceNT(
      AService.Ident, etat, codeSpecifique, FEnvironnement.Attente);
  Rafraichir();
  if (reussi) return true;
  std::string message;
  if (EtatEnAttente(etat)) {
    message =
        "L'opération sur le service %s tarde à être effectuée.\r\nPeut-être s'agit-il d'un "
        "message bloquant sur le service dans l'attente d'une réponse ?";
  } else if (AEtatCible == 4 && codeSpecifique == 1000) {
    message =
        "L'application associée au service %s est en cours de mise à jour.\r\n\r\nVeuillez "
        "patienter";
  } else if (AEtatCible == 4 && codeSpecifique == 1001) {
    message = "Le nombre maximum d'instances de cette application est atteint sur ce poste";
  } else if (AEtatCible == 4 && codeSpecifique == 1002) {
    message = "Impossible de lancer 2 serveurs avec la même ligne de commande.";
  } else {
    message = "L'opération sur le service %s n'a pas pu être effectuée !";
  }
  MessageInformation(Formater(message, {AService.Titre}));
  return false;
}

bool TFrameConfigAdminWindows::ChangerEtatServiceParIdentifiant(const std::string& AIdentifiant,
                                                                uint32_t AEtatCible) {
  TypeInfosServiceNT service;
  try {
    const TTableServices table;
    if (!TServiceControlManager::GetInfosServiceNT(&table, AIdentifiant, service)) return false;
  } catch (const std::exception&) {
    return false;
  }
  return ChangerEtatService(service, AEtatCible);
}

bool TFrameConfigAdminWindows::ExecuterActionServiceWindows(
    const TypeParamGestionServiceWindows& AParam, bool ASilencieux) {
  bool reussi = false;
  std::string message;
  switch (AParam.Action) {
    case GASW_Aucune:
      return true;
    case GASW_Creation:
    case GASW_CreationDemarrage:
      reussi = TServiceControlManager::InstallerServiceNT(
          AParam.Identifiant, AParam.Titre, AParam.Description, AParam.Executable,
          AParam.LigneDeCommande, AParam.Groupe, AParam.Dependances);
      if (reussi)
        message = Formater(
            "Au prochain démarrage de l'ordinateur %s sera exécuté comme un "
            "service Windows.",
            {AParam.NomApplication});
      if (reussi && AParam.Action == GASW_CreationDemarrage)
        reussi = ChangerEtatServiceParIdentifiant(AParam.Identifiant, 4);
      break;
    case GASW_Suppression:
      reussi = TServiceControlManager::DesinstallerServiceNT(AParam.Identifiant);
      if (reussi)
        message = Formater(
            "Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme "
            "un service Windows.",
            {AParam.NomApplication});
      break;
    case GASW_SuppressionServicesWindowsQuelm:
      TServiceControlManager::DesinstallerServicesQuelm(AParam.CritereTitre, message,
                                                        FEnvironnement.Attente);
      reussi = true;
      break;
    case GASW_Demarrage:
      reussi = ChangerEtatServiceParIdentifiant(AParam.Identifiant, 4);
      break;
    case GASW_Arret:
      reussi = ChangerEtatServiceParIdentifiant(AParam.Identifiant, 1);
      break;
  }
  if (!ASilencieux) {
    if (!reussi)
      MessageInformation("Veuillez renouveler l'opération plus tard.");
    else if (!message.empty())
      MessageInformation(message);
  }
  Rafraichir();
  return reussi;
}

}  // namespace calvane
