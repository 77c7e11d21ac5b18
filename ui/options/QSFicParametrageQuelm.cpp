#include "ui/options/QSFicParametrageQuelm.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include "platform/texte/ComparaisonLocale.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/options/FrameSaisieDiverse.h"
#include "ui/options/TestOptionsParametrables.h"

namespace calvane {

namespace {

const std::array<QString, TQSFicheParametrageQuelm::KNombreColonnes> KNomsColonnes = {
    "colProp", "colDesc", "colType", "colVal"};
const std::array<QString, TQSFicheParametrageQuelm::KNombreColonnes> KTitresColonnes = {
    "Identifiant", "Description", "Type", "Valeur"};

// The column's number from the name shown there; any other name counts as the first.
int NumeroColonne(const QString& ANom) {
  for (int numero = 0; numero < TQSFicheParametrageQuelm::KNombreColonnes; ++numero)
    if (ANom == KNomsColonnes[static_cast<size_t>(numero)]) return numero;
  return 0;
}

TQSbsSkinButton* Bouton(const QString& ACaption, QWidget* AParent, QBoxLayout& ADisposition) {
  auto* bouton = new TQSbsSkinButton(AParent);
  bouton->SetCaption(ACaption);
  bouton->setFixedSize(std::max(75, bouton->fontMetrics().horizontalAdvance(ACaption) + 20), 25);
  ADisposition.addWidget(bouton);
  return bouton;
}

}  // namespace

// The value entry the option sets call while the form shows them.
class TQSFicheParametrageQuelm::TSaisie : public TObjetInterfacable,
                                          public virtual IOptionSaisiesDiverses {
  CALVANE_CLASSE(TSaisie, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)

 public:
  explicit TSaisie(TQSFicheParametrageQuelm& AFiche) : FFiche(AFiche) {}
  bool SaisirValeur(TypeValeurProp& AValeur, const std::string& ACaption, int32_t AMinEnum,
                    const TypeListeString& ANoms, void* AParent) override {
    return SaisirValeurProp(FFiche.FSkinData, AValeur, QString::fromStdString(ACaption), AMinEnum,
                            ANoms, static_cast<QWidget*>(AParent));
  }

 private:
  TQSFicheParametrageQuelm& FFiche;
};

std::array<int32_t, TQSFicheParametrageQuelm::KNombreColonnes>&
TQSFicheParametrageQuelm::LargeursColonnes() {
  static std::array<int32_t, KNombreColonnes> largeurs = {150, 250, 70, 120};
  return largeurs;
}

TQSFicheParametrageQuelm::TQSFicheParametrageQuelm(TQSbsSkinData* ASkinData, QWidget* AParent)
    : QWidget(AParent, Qt::Window), FSkinData(ASkinData) {
  setWindowTitle(QStringLiteral("Configuration"));
  resize(821, 301);
  FSaisie = TRef<IOptionSaisiesDiverses>(Creer<TSaisie>(*this).get());
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);

  FPanelChoix = new QWidget(this);
  FPanelChoix->setFixedHeight(33);
  auto* dispositionChoix = new QHBoxLayout(FPanelChoix);
  FComboOptions = new TQSbsSkinComboBox(FPanelChoix);
  FComboOptions->setMinimumWidth(250);
  dispositionChoix->addWidget(FComboOptions);
  dispositionChoix->addStretch();
  QObject::connect(FComboOptions, &QComboBox::currentIndexChanged, this,
                   [this] { ChoisirOptions(); });
  disposition->addWidget(FPanelChoix);

  FSkinListe = new TQSSkinListe(this);
  FSkinListe->SetCompteursVisibles(true, false);
  FListeParam = FSkinListe->ListeInterne();
  FListeParam->SetFixedRows(1);
  FListeParam->SetZavOptions(AvecModification);
  for (int numero = 0; numero < KNombreColonnes; ++numero) {
    const QString nom = KNomsColonnes[static_cast<size_t>(numero)];
    FListeParam->AjouterColonne(
        nom, LargeursColonnes()[static_cast<size_t>(numero)], {},
        [this](TZavStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
          AContinuer = false;
          EditerOption(ARow - 1);
        },
        [this, nom](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                    TListZavDrawState) {
          TCanevasListe* canevas = AListe->Canevas();
          if (canevas == nullptr) return;
          canevas->Police.setBold(EnGras(ARow - 1));
          canevas->TextRect(ARect, ARect.left() + 2, ARect.top() + 2, TexteCellule(nom, ARow - 1));
        },
        nullptr,
        [numero](TZavStringList* AListe, int32_t, int32_t, QRect& ARect, TListZavDrawState) {
          TCanevasListe* canevas = AListe->Canevas();
          if (canevas == nullptr) return;
          QRect zone = ARect.adjusted(2, 2, -2, 0);
          canevas->DrawText(zone, KTitresColonnes[static_cast<size_t>(numero)], 0x20 | 0x1);
        });
  }
  FListeParam->SurParseur = [this](QObject*, const QString& ATexte) { return Parseur(ATexte); };
  FListeParam->OnZavHint = [this](QObject*, int32_t AColonne, int32_t ALigne) {
    return TexteCellule(FListeParam->GetNomColParRangAffiche(AColonne + 1), ALigne - 1);
  };
  FListeParam->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(FListeParam, &QWidget::customContextMenuRequested, this, [this](QPoint APoint) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Valeur par défaut"), this,
                   [this] { ValeurParDefautSelection(); });
    menu.exec(FListeParam->mapToGlobal(APoint));
  });
  FSkinListe->RecalculerBarres();
  disposition->addWidget(FSkinListe, 1);

  auto* panelDefauts = new QWidget(this);
  panelDefauts->setFixedHeight(36);
  auto* dispositionDefauts = new QHBoxLayout(panelDefauts);
  Bouton(QStringLiteral("Réinitialiser les valeurs par defaut"), panelDefauts, *dispositionDefauts)
      ->OnClick = [this](QObject*) { ValeursParDefaut(); };
  dispositionDefauts->addStretch();
  TQSbsSkinButton* sauver =
      Bouton(QStringLiteral("Sauvegarder"), panelDefauts, *dispositionDefauts);
  sauver->setToolTip(QStringLiteral("Sauvegarder les options"));
  sauver->OnClick = [this](QObject*) {
    if (TOptionsWrapper* options = OptionsCourantes()) options->ToFile();
  };
  TQSbsSkinButton* supprimer =
      Bouton(QStringLiteral("Supprimer sauvegarde"), panelDefauts, *dispositionDefauts);
  supprimer->setToolTip(QStringLiteral("Sauvegarder les options"));
  supprimer->OnClick = [this](QObject*) {
    if (TOptionsWrapper* options = OptionsCourantes()) options->DeleteFile();
  };
  disposition->addWidget(panelDefauts);

  auto* panelBouton = new QWidget(this);
  panelBouton->setFixedHeight(41);
  auto* dispositionBouton = new QHBoxLayout(panelBouton);
  FBtnDemo = Bouton(QStringLiteral("Exemple"), panelBouton, *dispositionBouton);
  FBtnDemo->OnClick = [this](QObject*) { Exemple(); };
  FBtnDemo->hide();
  dispositionBouton->addStretch();
  FBtnFermer = Bouton(QStringLiteral("Ok"), panelBouton, *dispositionBouton);
  FBtnFermer->OnClick = [this](QObject*) {
    FResultat = 1;
    close();
  };
  FBtnAnnuler = Bouton(QStringLiteral("Annuler"), panelBouton, *dispositionBouton);
  FBtnAnnuler->OnClick = [this](QObject*) {
    FResultat = 2;
    close();
  };
  disposition->addWidget(panelBouton);
}

TQSFicheParametrageQuelm::~TQSFicheParametrageQuelm() {
  for (TOptionsWrapper* options : FOptions) options->SetOptionSaisiesDiverses(nullptr);
}

void TQSFicheParametrageQuelm::AjouterOptions(TOptionsWrapper& AOptions) {
  AOptions.SetOptionSaisiesDiverses(FSaisie);
  FOptions.push_back(&AOptions);
}

TOptionsWrapper* TQSFicheParametrageQuelm::OptionsCourantes() const {
  const int position = FComboOptions->currentIndex();
  if (position < 0 || position >= static_cast<int>(FOptions.size())) return nullptr;
  return FOptions[static_cast<size_t>(position)];
}

bool TQSFicheParametrageQuelm::EnGras(int32_t ANumero) const {
  const TOptionsWrapper* options = OptionsCourantes();
  return options != nullptr && ANumero >= 0 && ANumero < options->NbOptions() &&
         !options->GetEstValeurParDefaut(ANumero);
}

QString TQSFicheParametrageQuelm::TexteCellule(const QString& AColonne, int32_t ANumero) const {
  const TOptionsWrapper* options = OptionsCourantes();
  if (options == nullptr || ANumero < 0 || ANumero >= options->NbOptions()) return {};
  switch (NumeroColonne(AColonne)) {
    case 1:
      return QString::fromStdString(options->GetStrDescription(ANumero));
    case 2:
      return QString::fromStdString(options->GetStrType(ANumero));
    case 3:
      return QString::fromStdString(options->GetStrValeur(ANumero));
    default:
      return QString::fromStdString(options->GetStrIdentifiant(ANumero));
  }
}

void TQSFicheParametrageQuelm::ValiderSiNonModal() {
  if (FNonModal)
    if (TOptionsWrapper* options = OptionsCourantes()) options->Valider();
}

void TQSFicheParametrageQuelm::EditerOption(int32_t ANumero) {
  TOptionsWrapper* options = OptionsCourantes();
  if (options == nullptr || ANumero < 0 || ANumero >= options->NbOptions()) return;
  if (options->EditerOptionNumero(ANumero, this)) ValiderSiNonModal();
  FListeParam->InvaliderLigne(ANumero + 1);
}

void TQSFicheParametrageQuelm::ValeursParDefaut() {
  TOptionsWrapper* options = OptionsCourantes();
  if (options == nullptr) return;
  for (int32_t numero = 0; numero < options->NbOptions(); ++numero)
    options->AffecterValeurParDefautAOptionNumero(numero);
  ValiderSiNonModal();
  FListeParam->InvaliderTout();
}

void TQSFicheParametrageQuelm::ValeurParDefautSelection() {
  TOptionsWrapper* options = OptionsCourantes();
  if (options == nullptr) return;
  for (int32_t i = 0; i < FListeParam->NombreLignesSelectionnees(); ++i)
    options->AffecterValeurParDefautAOptionNumero(
        static_cast<int32_t>(FListeParam->GetLigneSelectionnee(i)) - 1);
  ValiderSiNonModal();
  FListeParam->InvaliderTout();
}

int32_t TQSFicheParametrageQuelm::Parseur(const QString& ATexte) const {
  const TOptionsWrapper* options = OptionsCourantes();
  if (options == nullptr) return 1;
  const std::string texte = ATexte.toStdString();
  for (int32_t numero = 0; numero < options->NbOptions(); ++numero)
    if (ComparerSelonLocale(options->GetStrIdentifiant(numero), texte, kComparaisonIgnorerCasse) >=
        0)
      return numero + 1;
  return options->NbOptions() + 1;
}

void TQSFicheParametrageQuelm::ChoisirOptions() {
  TOptionsWrapper* options = OptionsCourantes();
  if (options == nullptr) return;
  options->Initialiser();
  FListeParam->FixerNombreLignes(options->NbOptions(), 2, 0);
  FListeParam->InvaliderTout();
}

void TQSFicheParametrageQuelm::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  FPanelChoix->setVisible(FOptions.size() > 1);
  const int precedent = FComboOptions->currentIndex();
  const QSignalBlocker silence(FComboOptions);
  FComboOptions->clear();
  for (const TOptionsWrapper* options : FOptions)
    FComboOptions->addItem(QString::fromStdString(options->NomOptions()));
  FComboOptions->setCurrentIndex(precedent >= 0 && precedent < FComboOptions->count() ? precedent
                                                                                      : 0);
  ChoisirOptions();
}

void TQSFicheParametrageQuelm::closeEvent(QCloseEvent* AEvenement) {
  for (int numero = 0; numero < KNombreColonnes; ++numero)
    LargeursColonnes()[static_cast<size_t>(numero)] =
        FListeParam->GetLargeurColParNom(KNomsColonnes[static_cast<size_t>(numero)]);
  QWidget::closeEvent(AEvenement);
}

TQSFicheParametrageQuelm* TQSFicheParametrageQuelm::AfficherOptions(
    std::vector<std::unique_ptr<TOptionsWrapper>> AOptions, const QString& ACaption,
    bool AAvecExemple, TQSbsSkinData* ASkinData) {
  auto* fiche = new TQSFicheParametrageQuelm(ASkinData);
  fiche->setWindowTitle(ACaption);
  fiche->FBtnDemo->setVisible(AAvecExemple);
  fiche->setAttribute(Qt::WA_DeleteOnClose);
  for (const std::unique_ptr<TOptionsWrapper>& options : AOptions) fiche->AjouterOptions(*options);
  fiche->FOptionsPossedees = std::move(AOptions);
  fiche->FBtnAnnuler->hide();
  fiche->FBtnFermer->SetCaption(QStringLiteral("Fermer"));
  fiche->FNonModal = true;
  fiche->show();
  return fiche;
}

void TQSFicheParametrageQuelm::Exemple() {
  TOptionsWrapperTest exemple("Test");
  exemple.SetEnvironnement(EnvironnementOptionsProcessus());
  exemple.Initialiser();
  if (EditerOptions(exemple, QStringLiteral("Jeux de tests"), FSkinData) == 1) exemple.Valider();
}

int TQSFicheParametrageQuelm::EditerOptions(TOptionsWrapper& AOptions, const QString& ACaption,
                                            TQSbsSkinData* ASkinData) {
  TQSFicheParametrageQuelm fiche(ASkinData);
  fiche.setWindowTitle(ACaption);
  fiche.AjouterOptions(AOptions);
  AOptions.FromFile();
  fiche.setWindowModality(Qt::ApplicationModal);
  fiche.show();
  // Modal: the caller waits here while the user edits.
  QEventLoop boucle;
  while (fiche.isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
  return fiche.FResultat == 0 ? 2 : fiche.FResultat;
}

}  // namespace calvane
