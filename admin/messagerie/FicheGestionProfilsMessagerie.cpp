#include "admin/messagerie/FicheGestionProfilsMessagerie.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/listes/CanevasQt.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/SaisieDansListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {

namespace {

constexpr int32_t KLongueurMaxNom = 100;
constexpr int KLargeurListe = 200;

}  // namespace

TFicheGestionProfilsMessagerie::TFicheGestionProfilsMessagerie(QWidget* AOwner,
                                                               bool AEditionPermise)
    : TQSSkinFormArrondie(AOwner), FEditionPermise(AEditionPermise), FSaisie(&SaisirTexteEnPlace) {
  setObjectName(QStringLiteral("FicheGestionProfilsMessagerie"));
  SetCaption(QStringLiteral("Gestion des profils de messagerie"));
  SetFermer(true);
  QWidget* client = Client();
  FListe = new TQSSkinListe(client);
  FPanelParametres = new QWidget(client);
  FLibelleParametres = new QLabel(
      QStringLiteral("Sélectionner un profil de messagerie dans la liste"), FPanelParametres);
  FLibelleParametres->setAlignment(Qt::AlignCenter);
  FFrame = TQSSkinFrame::Creer<TFrameParametresMessagerie>(FPanelParametres);
  FFrame->move(4, 4);
  FFrame->hide();
  const int largeurFrame = FFrame->width() + 8;
  const int hauteurFrame = FFrame->height() + 8;
  FListe->setGeometry(4, 4, KLargeurListe, hauteurFrame);
  FPanelParametres->setGeometry(KLargeurListe + 8, 4, largeurFrame, hauteurFrame);
  FLibelleParametres->setGeometry(0, 0, largeurFrame, hauteurFrame);
  FBtnAnnuler = new TQSbsSkinButton(client);
  FBtnAnnuler->SetCaption(QStringLiteral("Annuler"));
  FBtnValider = new TQSbsSkinButton(client);
  FBtnValider->SetCaption(QStringLiteral("Valider"));
  const int largeur = KLargeurListe + largeurFrame + 12;
  FBtnAnnuler->setGeometry(largeur - 83, hauteurFrame + 10, 75, 25);
  FBtnValider->setGeometry(largeur - 164, hauteurFrame + 10, 75, 25);
  SetClientWidth(largeur);
  SetClientHeight(hauteurFrame + 40);

  FListe->SetCompteursVisibles(false, false);
  TZavStringList* liste = FListe->ListeInterne();
  liste->LibelleCreationCourt = QStringLiteral("Nouveau profil de messagerie");
  liste->LibelleCreationLong = QStringLiteral("Nouveau profil de messagerie");
  liste->AjouterColonne(
      QStringLiteral("Nom"), KLargeurListe - 20, {},
      [this](TZavStringList*, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
        AContinuer = false;
        EditerLigne(ARow);
      },
      [this](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect, TListZavDrawState) {
        TCanevasListe* canevas = AListe->Canevas();
        const int32_t position = AListe->NumeroLigne(ARow) - 1;
        if (canevas == nullptr || position < 0) return;
        if (const auto article = FAffichage.Lire(static_cast<size_t>(position)))
          canevas->TextRect(ARect, ARect.left() + 2, ARect.top() + 2,
                            QString::fromStdString(article->Profil.Nom));
      },
      nullptr,
      [](TZavStringList* AListe, int32_t, int32_t, QRect& ARect, TListZavDrawState) {
        if (TCanevasListe* canevas = AListe->Canevas())
          canevas->DrawText(ARect, QStringLiteral("Nom"), 0x1 | 0x4 | 0x20);
      });
  // Each click on the creation row names one profile: the entry does not open again by itself.
  liste->SurTerminerCreation = [](QObject*) { return false; };
  liste->SurSelection = [this](QObject*) { ListeProfilsSurSelection(); };
  FListe->OnBoutonPoubelleClick = [this](QObject*) { ListeProfilsSurSuppression(); };
  FBtnAnnuler->OnClick = [this](QObject*) { SetModalResult(2); };
  FBtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
  Redessiner();
}

void TFicheGestionProfilsMessagerie::Redessiner() {
  TZavStringList* liste = FListe->ListeInterne();
  liste->SetZavOptions(FEditionPermise ? (AvecCreation | AvecSuppression | AvecModification)
                                       : SansSelection);
  const int32_t fixes = FEditionPermise ? 2 : 1;
  liste->SetRowCount(fixes + static_cast<int32_t>(FAffichage.Nombre()));
  liste->SetFixedRows(fixes);
  FListe->SetAvecBouton(TypeBoutonListe::Poubelle, FEditionPermise);
  FPanelParametres->setEnabled(FEditionPermise);
  liste->update();
}

void TFicheGestionProfilsMessagerie::Charger(const TArrayProfilMessagerie& AProfils) {
  FAffichage.Charger(AProfils);
  Redessiner();
}

int32_t TFicheGestionProfilsMessagerie::PositionSelectionnee() const {
  const TypeEnsembleCardinal& selection = FListe->ListeInterne()->Selection();
  if (selection.Count() == 0) return -1;
  return static_cast<int32_t>(selection.GetVal(0)) - 1;
}

void TFicheGestionProfilsMessagerie::SauverFrame() {
  const int32_t position = PositionSelectionnee();
  if (position < 0) return;
  try {
    FAffichage.ModifierParametres(static_cast<size_t>(position), FFrame->Lire());
  } catch (const std::exception&) {
    // A port that is no number leaves the profile as it was.
  }
}

void TFicheGestionProfilsMessagerie::EditerLigne(int32_t ARow) {
  if (!FEditionPermise || !FSaisie) return;
  TZavStringList* liste = FListe->ListeInterne();
  const bool creation = ARow == liste->FixedRows() - 1;
  const int32_t position = liste->NumeroLigne(ARow) - 1;
  std::string texte;
  if (!creation) {
    const auto article =
        position >= 0 ? FAffichage.Lire(static_cast<size_t>(position)) : std::nullopt;
    if (!article) return;
    texte = article->Profil.Nom;
  }
  if (creation) SauverFrame();
  if (!FSaisie(*liste, texte, KLongueurMaxNom) || texte.empty()) return;
  if (creation) {
    const std::optional<size_t> cree = FAffichage.Creer(texte);
    if (!cree) {
      MessageInformation(TAffichageProfilMessagerie::KMessageDoublon);
      return;
    }
    Redessiner();
    liste->ViderSelection();
    liste->AjouterLigneSelectionnee(static_cast<uint32_t>(*cree + 1));
    ListeProfilsSurSelection();
    return;
  }
  if (!FAffichage.Renommer(static_cast<size_t>(position), texte))
    MessageInformation(TAffichageProfilMessagerie::KMessageDoublon);
  Redessiner();
}

void TFicheGestionProfilsMessagerie::Selectionner(int32_t ANumero) {
  SauverFrame();
  TZavStringList* liste = FListe->ListeInterne();
  liste->ViderSelection();
  liste->AjouterLigneSelectionnee(static_cast<uint32_t>(ANumero));
  ListeProfilsSurSelection();
}

void TFicheGestionProfilsMessagerie::ListeProfilsSurSelection() {
  const int32_t position = PositionSelectionnee();
  const auto article =
      position >= 0 ? FAffichage.Lire(static_cast<size_t>(position)) : std::nullopt;
  FFrame->setVisible(article.has_value());
  FLibelleParametres->setVisible(!article.has_value());
  FListe->SetBoutonPoubelleActif(article.has_value());
  if (article) FFrame->Afficher(article->Profil.Parametres);
}

void TFicheGestionProfilsMessagerie::ListeProfilsSurSuppression() {
  const int32_t position = PositionSelectionnee();
  if (position >= 0) {
    FAffichage.Supprimer(static_cast<size_t>(position));
    FListe->ListeInterne()->ViderSelection();
    Redessiner();
  }
  FFrame->hide();
  FLibelleParametres->show();
}

void TFicheGestionProfilsMessagerie::BtnValiderClick() {
  SauverFrame();
  SetModalResult(1);
}

void GererProfilsMessagerie(bool AEditionPermise, IServiceProfilsMessagerie* AService,
                            const std::function<int(TFicheGestionProfilsMessagerie&)>& AExecuter) {
  if (AService == nullptr) return;
  auto fiche = std::make_unique<TFicheGestionProfilsMessagerie>(nullptr, AEditionPermise);
  fiche->Charger(AService->RecupererListe());
  if (QScreen* ecran = QApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
  const int resultat = AExecuter ? AExecuter(*fiche) : fiche->ShowModal();
  if (resultat != 1) return;
  const std::string rapport = fiche->Affichage().Envoyer(*AService);
  if (!rapport.empty()) MessageInformation(rapport);
}

}  // namespace calvane
