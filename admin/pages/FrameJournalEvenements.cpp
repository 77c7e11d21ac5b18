/*
 * Shows an event journal page by page in a four-column list, reading numbered journals from a
 * source. ChargerPage does the main work: it merges consecutive journals into FLignes, records in
 * FDebutsPages the journal at which the next page starts, and lets Afficher update list, page
 * number and buttons. Drawing and hints then read FLignes, so a repaint needs no call to the
 * source. FPage must stay a valid index of FDebutsPages; the navigation methods check this before
 * moving.
 */
#include "admin/pages/FrameJournalEvenements.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/listes/CanevasQt.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

// These values also index KColonnes and are the column numbers TexteCellule expects, so the enum,
// the table and the order of adding must change together.
enum TypeColonneJournal : int32_t { CJ_Date, CJ_Niveau, CJ_Categorie, CJ_Message };

// The list numbers its columns from 1, in the order they were added.
int32_t NumeroColonne(TypeColonneJournal AColonne) {
  return AColonne + 1;
}

// Nom is the key by which the widths are set again later, Titre the text drawn in the header, and
// Largeur the width before any widening.
struct TypeColonneDecrite {
  const char* Nom;
  int32_t Largeur;
  const char* Titre;
};

const TypeColonneDecrite KColonnes[] = {{"Date", 110, "Date"},
                                        {"Niveau", 30, "Niv."},
                                        {"Categorie", 60, "Catégorie"},
                                        {"Message", 500, "Message"}};
// Both tables are indexed by an event's Statut, 0 to 2; a status read from a journal must be
// range-checked first, as ImageNiveau and TexteCellule do.
const char* const KNiveaux[3] = {"Information", "Avertissement", "Erreur"};
const char* const KImagesNiveaux[3] = {"EvenementInformation", "EvenementAvertissement",
                                       "EvenementErreur"};
// A hostile source saying "one more" for ever ends here.
constexpr int32_t KJournauxParPageMax = 10000;

// Gives a null image for an unknown status, a missing cache or a missing or too narrow picture;
// the drawing code then leaves the cell blank.
QImage ImageNiveau(int32_t AStatut) {
  if (AStatut < 0 || AStatut > 2) return {};
  const TRef<IGestionCacheImages> cache = Interroger<IGestionCacheImages>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID));
  if (cache == nullptr) return {};
  const TGraphique* image = cache->GetImage(TypeClasseGraphique::Png, KImagesNiveaux[AStatut]);
  if (image == nullptr || image->Image.Largeur() < 3) return {};
  return QImageDe(image->Image, true);
}

// A button of the program's skin picture of that name, a strip of its six looks.
TQSFlatBoutonImage* BoutonNavigation(const char* AHint, const char* AImage, QWidget* AParent) {
  // Without a skin or a picture of that name the button is still created, so callers never get
  // null.
  auto* bouton = new TQSFlatBoutonImage(AParent);
  if (const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>())
    if (const TImage32* image = skins->GetImageSkin(AImage, 1)) bouton->SetImage(*image, false);
  bouton->setFixedSize(18, 20);
  bouton->setToolTip(QString::fromUtf8(AHint));
  return bouton;
}

// Turns an unreadable document into an exception, so that ChargerPage handles it in the same place
// as a failing source.
TypeJournalLu LireOuEchouer(const std::string& ATexte) {
  TypeJournalLu journal;
  if (!LireJournalEvenements(ATexte, journal)) throw std::runtime_error("journal illisible");
  return journal;
}

}  // namespace

TFrameJournalDesEvenements::TFrameJournalDesEvenements(QWidget* AOwner) : TQSSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FrameJournalDesEvenements"));
  resize(700, 400);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  FPanelListeEvenements = new QWidget(this);
  auto* dispositionListe = new QVBoxLayout(FPanelListeEvenements);
  dispositionListe->setContentsMargins(0, 0, 0, 0);
  FListe = new TQSSkinListe(FPanelListeEvenements);
  FListe->SetCompteursVisibles(false, false);
  dispositionListe->addWidget(FListe, 1);
  disposition->addWidget(FPanelListeEvenements, 1);

  FPanelBoutons = new QWidget(this);
  FPanelBoutons->setFixedHeight(26);
  auto* ligneBoutons = new QHBoxLayout(FPanelBoutons);
  ligneBoutons->setContentsMargins(0, 1, 0, 1);
  FPanelNavigation = new QWidget(FPanelBoutons);
  FPanelNavigation->setFixedSize(81, 24);
  auto* navigation = new QHBoxLayout(FPanelNavigation);
  navigation->setContentsMargins(0, 2, 0, 2);
  FBtnPrecedent = BoutonNavigation("Précédents", "PassageAuPrecedent", FPanelNavigation);
  FLabelIndex = new QLabel(FPanelNavigation);
  FLabelIndex->setAlignment(Qt::AlignCenter);
  QFont police = FLabelIndex->font();
  police.setPointSize(10);
  FLabelIndex->setFont(police);
  FBtnSuivant = BoutonNavigation("Suivants", "PassageAuSuivant", FPanelNavigation);
  navigation->addWidget(FBtnPrecedent);
  navigation->addWidget(FLabelIndex, 1);
  navigation->addWidget(FBtnSuivant);
  ligneBoutons->addStretch();
  ligneBoutons->addWidget(FPanelNavigation);
  disposition->addWidget(FPanelBoutons);
  FBtnPrecedent->OnClick = [this](QObject*) { BtnPrecedentClick(); };
  FBtnSuivant->OnClick = [this](QObject*) { BtnSuivantClick(); };

  TZavStringList* liste = FListe->ListeInterne();
  // NumeroColonne counts on the date being column 1, so the list must have no column before these
  // are added. The fixed row 0 carries the titles, which puts FLignes[0] on row 1.
  liste->ViderColonnes();
  liste->SetFixedRows(1);
  for (int32_t colonne = CJ_Date; colonne <= CJ_Message; ++colonne) {
    // The column is captured by value because the drawing functions run long after the loop
    // variable is gone.
    liste->AjouterColonne(
        QString::fromUtf8(KColonnes[colonne].Nom), KColonnes[colonne].Largeur, {}, nullptr,
        [this, colonne](TZavStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                        TListZavDrawState) {
          TCanevasListe* canevas = AListe->Canevas();
          const int32_t ligne = AListe->NumeroLigne(ARow) - 1;
          // FLignes is replaced before the list's row count is, so a row is checked against the
          // current vector before it is used.
          if (canevas == nullptr || ligne < 0 || static_cast<size_t>(ligne) >= FLignes.size())
            return;
          if (colonne == CJ_Niveau) {
            const QImage image = ImageNiveau(FLignes[static_cast<size_t>(ligne)].Statut);
            if (!image.isNull())
              canevas->Draw(ARect.left() + (ARect.width() - image.width()) / 2, ARect.top() + 1,
                            image);
            return;
          }
          const QString texte = TexteCellule(colonne, ligne);
          if (colonne == CJ_Categorie) {
            QRect zone = ARect.adjusted(5, 0, -5, 0);
            canevas->DrawText(zone, texte, 0x1 | 0x4 | 0x20);
          } else {
            canevas->TextRect(ARect, ARect.left() + 5, ARect.top() + 2, texte);
          }
        },
        nullptr,
        [colonne](TZavStringList* AListe, int32_t, int32_t, QRect& ARect, TListZavDrawState) {
          TCanevasListe* canevas = AListe->Canevas();
          if (canevas == nullptr) return;
          canevas->Police.setBold(true);
          canevas->DrawText(ARect, QString::fromUtf8(KColonnes[colonne].Titre), 0x1 | 0x4 | 0x20);
        });
  }
  // A displayed rank is not a column number once the category column is hidden, hence the
  // translation. Numbers start at 1 and TexteCellule counts from 0: the level is number 2 and is
  // asked for as 1. The level needs a hint because its cell shows just a picture, the message
  // because it may be cut off.
  liste->OnZavHint = [this](QObject*, int32_t AColonne, int32_t ALigne) {
    const int32_t numero = FListe->ListeInterne()->GetNumColParRangAffiche(AColonne + 1);
    if (numero != NumeroColonne(CJ_Niveau) && numero != NumeroColonne(CJ_Message)) return QString();
    return TexteCellule(numero - 1, FListe->ListeInterne()->NumeroLigne(ALigne) - 1);
  };
  FElargissements.DefinirElargissement(QString::fromUtf8(KColonnes[CJ_Message].Nom), 1, 0);
  FListe->installEventFilter(this);
}

bool TFrameJournalDesEvenements::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // The event is observed, not consumed: it still goes to the base class and the list.
  if (AObjet == FListe && AEvenement->type() == QEvent::Resize) ElargirColonnes();
  return TQSSkinFrame::eventFilter(AObjet, AEvenement);
}

// The base widths are restored first because the room left is measured against the total width;
// otherwise earlier widening would count as used space. With a total of 700 and a list 900 wide,
// 200 is left to hand out; at 600 the result is clamped to 0.
void TFrameJournalDesEvenements::ElargirColonnes() {
  TZavStringList* liste = FListe->ListeInterne();
  for (int32_t colonne = CJ_Date; colonne <= CJ_Message; ++colonne)
    liste->SetLargeurColParNom(QString::fromUtf8(KColonnes[colonne].Nom),
                               KColonnes[colonne].Largeur);
  // Narrower than its columns, the list scrolls them.
  FElargissements.Elargir(liste, std::max(0, FListe->width() - FListe->LargeurTotale()));
}

// The page position is kept: a new source is read from the current page's first journal, and
// Recharger is what goes back to journal 0. The widths are redone because showing or hiding the
// category column changes the room left.
void TFrameJournalDesEvenements::DefinirSource(ISourceTexteJournalEvenements* ASource,
                                               std::vector<std::string> ACategories) {
  FSource = ASource;
  FCategories = std::move(ACategories);
  FListe->ListeInterne()->SetColVisibleParNum(NumeroColonne(CJ_Categorie), FCategories.size() >= 2);
  ElargirColonnes();
  ChargerPage();
}

void TFrameJournalDesEvenements::Recharger() {
  FDebutsPages = {0};
  FPage = 0;
  ChargerPage();
}

// Moves the page buttons into another panel and hides the one they leave. Qt hides a widget when
// its parent changes, so the explicit show is needed.
void TFrameJournalDesEvenements::PlacerNavigation(QWidget& APanel) {
  QWidget* ancien = FPanelNavigation->parentWidget();
  if (ancien != &APanel) {
    FPanelNavigation->setParent(&APanel);
    if (APanel.layout() != nullptr) APanel.layout()->addWidget(FPanelNavigation);
    if (ancien != nullptr) ancien->hide();
  }
  FPanelNavigation->show();
  APanel.show();
}

void TFrameJournalDesEvenements::ChargerPage() {
  if (FSource == nullptr) return;
  // A source that asks the server waits for its answer with the main loop running, which may
  // delete this page meanwhile (the window showing another one): nothing of it is read after.
  const QPointer<TFrameJournalDesEvenements> vivante(this);
  try {
    int32_t indice = FDebutsPages[static_cast<size_t>(FPage)];
    const std::string texte = FSource->GetJournal(FCategories, indice);
    if (!vivante || FSource == nullptr) return;
    const TypeJournalLu premier = LireOuEchouer(texte);
    // Each journal's events are reversed as they are appended, which keeps the newest at the top
    // across the merged journals. The first journal is taken whole, even if it alone exceeds 500
    // events.
    std::vector<TypeEvenementJournalLu> lignes(premier.Evenements.rbegin(),
                                               premier.Evenements.rend());
    size_t total = premier.Evenements.size();
    size_t dernierLu = 0;
    if (premier.JournalSuivant) {
      // On the last known page the 500-event limit decides where to stop. On an earlier page the
      // start already recorded for the next one decides, so going back does not shift the boundary
      // even if the journals have grown.
      const bool derniere = static_cast<size_t>(FPage) + 1 == FDebutsPages.size();
      for (int32_t tour = 0;; ++tour) {
        if (tour == KJournauxParPageMax) {
          dernierLu = 0;
          break;
        }
        ++indice;
        const std::string texteSuivant = FSource->GetJournal(FCategories, indice);
        if (!vivante || FSource == nullptr) return;
        const TypeJournalLu suivant = LireOuEchouer(texteSuivant);
        dernierLu = suivant.Evenements.size();
        total += dernierLu;
        // With journals of 200, 250 and 100 events, the total goes 200, 450, 550: journal 2 is
        // left out and will open the next page, making FDebutsPages {0, 2}. The journal that
        // overflows has been read but is not inserted.
        if ((derniere && total > KEvenementsParPage) ||
            (!derniere && indice >= FDebutsPages[static_cast<size_t>(FPage) + 1]))
          break;
        lignes.insert(lignes.end(), suivant.Evenements.rbegin(), suivant.Evenements.rend());
        if (!suivant.JournalSuivant) {
          dernierLu = 0;
          break;
        }
      }
    }
    // Starts beyond the next page are forgotten and found again going forward: back on page 0 with
    // {0, 2, 5}, the list becomes {0, 2}. A dernierLu of 0 means no next page is recorded.
    FDebutsPages.resize(static_cast<size_t>(FPage) + 1);
    if (dernierLu != 0) FDebutsPages.push_back(indice);
    FLignes = std::move(lignes);
    Afficher(true);
  } catch (const std::exception&) {
    if (!vivante) return;
    // FPage and FDebutsPages are untouched by a failure, so the next ChargerPage tries the same
    // page again.
    FLignes.clear();
    Afficher(false);
  }
}

void TFrameJournalDesEvenements::Afficher(bool AAvecDocument) {
  TZavStringList* liste = FListe->ListeInterne();
  // One row more than the events, for the titles; row 1, selected below, is thus the newest event.
  liste->SetRowCount(1 + static_cast<int32_t>(FLignes.size()));
  liste->ViderSelection();
  if (!FLignes.empty()) liste->AjouterLigneSelectionnee(1);
  liste->update();
  FLabelIndex->setText(AAvecDocument ? QString::number(FPage + 1) : QString());
  FBtnPrecedent->setEnabled(AAvecDocument && FPage > 0);
  FBtnSuivant->setEnabled(AAvecDocument && static_cast<size_t>(FPage) + 1 < FDebutsPages.size());
}

// The page number moves before the load, which reads its starting journal from
// FDebutsPages[FPage].
void TFrameJournalDesEvenements::BtnPrecedentClick() {
  if (FPage == 0) return;
  --FPage;
  ChargerPage();
}

void TFrameJournalDesEvenements::BtnSuivantClick() {
  if (static_cast<size_t>(FPage) + 1 >= FDebutsPages.size()) return;
  ++FPage;
  ChargerPage();
}

// Any row or column out of range gives an empty text, so callers may pass positions taken straight
// from the list.
QString TFrameJournalDesEvenements::TexteCellule(int32_t AColonne, int32_t ALigne) const {
  if (ALigne < 0 || static_cast<size_t>(ALigne) >= FLignes.size()) return {};
  const TypeEvenementJournalLu& evenement = FLignes[static_cast<size_t>(ALigne)];
  switch (AColonne) {
    case CJ_Date:
      return QString::fromStdString(DateJournalAffichee(evenement.Date));
    case CJ_Niveau:
      return evenement.Statut >= 0 && evenement.Statut <= 2
                 ? QString::fromUtf8(KNiveaux[evenement.Statut])
                 : QString();
    case CJ_Categorie:
      return QString::fromStdString(evenement.Categorie);
    case CJ_Message:
      return QString::fromStdString(evenement.Message);
    default:
      return {};
  }
}

}  // namespace calvane
