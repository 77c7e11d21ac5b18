/*
 * Makes the journal list a page of an administered server, being both the view and its own source:
 * the base class asks for journals and GetJournal fetches them over the server's connection. Each
 * refresh runs ChargerPage, which reloads the current page and then rereads the error report
 * setting into the check box. Clicking the box sends the setting to the server. Calls may outlast
 * the page, so members are touched again only after SurvitAAppel has confirmed it still exists.
 */
#include "admin/pages/FrameJournalEvenementsAS.h"

#include <QApplication>
#include <QBoxLayout>

#include "admin/fenetre/SurvieAppelServeur.h"
#include "admin/serveurs/GestionServeurAdministre.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSSkinCheckBox.h"

namespace calvane {

TFrameJournalDesEvenementsAS::TFrameJournalDesEvenementsAS(QWidget* AOwner,
                                                           std::vector<std::string> ACategories,
                                                           TGestionServeurAdministre& AGestion)
    : TFrameJournalDesEvenements(AOwner), FGestion(AGestion) {
  setObjectName(QStringLiteral("FrameJournalDesEvenementsAS"));
  FCheckBoxRapport = new TQSSkinCheckBox(&PanelListeEvenements());
  FCheckBoxRapport->SetCaption(QStringLiteral(
      "Envoyer automatiquement les rapports d'erreurs du service à Quelm Sorbalint"));
  FCheckBoxRapport->setFixedHeight(17);
  // The list is the layout's single item here; after these insertions it stands at index 3, below
  // the spacing, the check box and a second spacing.
  if (auto* disposition = qobject_cast<QBoxLayout*>(PanelListeEvenements().layout())) {
    disposition->insertSpacing(0, 4);
    disposition->insertWidget(1, FCheckBoxRapport);
    disposition->insertSpacing(2, 8);
  }
  FCheckBoxRapport->OnClick = [this](QObject*) { CheckBoxRapportClick(); };
  // This already loads the first page through the override of ChargerPage, so the check box must
  // have been created before.
  DefinirSource(this, std::move(ACategories));
  // The page fills the window's content area, whatever size the window takes.
  if (QWidget* parent = parentWidget()) {
    setGeometry(parent->rect());
    parent->installEventFilter(this);
  }
  FActualisable = ::calvane::Creer<TActualisableFrame>([this] { ChargerPage(); });
  FGestion.AjouterActualisable(TRef<IActualisable>(FActualisable.get()), false);
}

// The refresh callback captures this page by bare pointer, so it is cut off before the page's
// members go.
TFrameJournalDesEvenementsAS::~TFrameJournalDesEvenementsAS() {
  FActualisable->Oublier();
  FGestion.EnleverActualisable(TRef<IActualisable>(FActualisable.get()), false);
}

// Two resizes are watched: the parent's here, to fill its area, and the list's in the base class,
// to widen the columns.
bool TFrameJournalDesEvenementsAS::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == parentWidget() && AEvenement->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return TFrameJournalDesEvenements::eventFilter(AObjet, AEvenement);
}

std::string TFrameJournalDesEvenementsAS::GetJournal(const std::vector<std::string>& ACategories,
                                                     int32_t AIndice) {
  const TRef<IServiceAdministrationApplicatifServeur> service =
      FGestion.Proxy<IServiceAdministrationApplicatifServeur>();
  // Throwing, rather than returning an empty text, makes a lost connection end the load as an
  // error.
  if (!service) throw Exception("Connexion interrompue");
  std::string categories;
  // Joins the categories with semicolons and no trailing one: {"A", "B"} gives "A;B", and an empty
  // list gives an empty text.
  for (const std::string& categorie : ACategories)
    categories += (categories.empty() ? "" : ";") + categorie;
  return service->GetJournal(categories, AIndice);
}

void TFrameJournalDesEvenementsAS::ChargerPage() {
  // Each call to the server may let the window delete this page before it answers.
  if (!SurvitAAppel(*this, [this] { TFrameJournalDesEvenements::ChargerPage(); }) ||
      FCheckBoxRapport == nullptr)
    return;
  if (const TRef<IServiceAdministrationApplicatifServeur> service =
          FGestion.Proxy<IServiceAdministrationApplicatifServeur>()) {
    try {
      // The answer goes to a local, since the check box may have been deleted with the page by the
      // time the call returns.
      bool rapport = false;
      if (SurvitAAppel(*this, [&] { rapport = service->GetConfigRapportErreur(); }))
        FCheckBoxRapport->SetCheckedSilencieux(rapport);
    } catch (const std::exception&) {
      // The next refresh tries again.
    }
  }
}

// After a failure the box keeps the state the user gave it until a later ChargerPage reads the
// server's setting again.
void TFrameJournalDesEvenementsAS::CheckBoxRapportClick() {
  try {
    const TRef<IServiceAdministrationApplicatifServeur> service =
        FGestion.Proxy<IServiceAdministrationApplicatifServeur>();
    if (!service) throw Exception("Connexion interrompue");
    service->SetConfigRapportErreur(FCheckBoxRapport->Checked());
  } catch (const std::exception&) {
    MessageErreur("Connexion interrompue", "");
  }
}

std::vector<std::string> TInstanciateurJournalDesEvenements::Categories(
    Qt::KeyboardModifiers ATouches) {
  // The comparison is exact over these four keys: Ctrl+Alt qualifies, Ctrl+Alt+Shift does not, and
  // modifiers outside the mask, such as the keypad's, are ignored. The empty list means no
  // restriction.
  if ((ATouches & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) ==
      (Qt::ControlModifier | Qt::AltModifier))
    return {};
  return {"HIST"};
}

QWidget* TInstanciateurJournalDesEvenements::CreerFrame(QWidget* AOwner) {
  if (Gestion == nullptr) return nullptr;
  auto* frame = new TFrameJournalDesEvenementsAS(
      AOwner, Categories(QApplication::keyboardModifiers()), *Gestion);
  return frame;
}

}  // namespace calvane
