/*
 * Shows one stored message (title, rich text, size) in a single presentation at a time.
 * SetTypeCourant picks an allowed type, reads back what the current frame holds, then has
 * CreerPresentation destroy the old widgets and build new ones from the stored fields. FCadre only
 * points at the frame on show: the dialogue, FCadreDetache or the Qt parent owns it. Until a type
 * is first selected there is no frame at all, so the accessors fall back on the fields.
 */
#include "ui/aide/QSCadreTraductionEditeur.h"

#include "ui/aide/QSMrFicheEditeur.h"
#include "ui/aide/QSSkinCadreEditeur.h"
#include "ui/dialogues/QSMessages.h"
#include "ui/dialogues/QSSkinBoiteDeDialogue.h"

namespace calvane {
namespace {

using enum TQSTypeEditeur;

// The enumerators run from 0 to 4 without a gap, so a type is its own index into FPossibles:
// QSAide gives 4.
int Indice(TQSTypeEditeur AType) {
  return static_cast<int>(AType);
}

// Frame factory handed to the dialogues; the cast in CreerPresentation relies on the exact type
// made here.
TQSFrame* CreerCadreEditeur(QWidget* AParent) {
  return new TQSSkinCadreEditeur(AParent);
}

}  // namespace

TQSTraductionEditeur::TQSTraductionEditeur(QWidget* AOwner, bool ADetache, TQSbsSkinData* ASkinData)
    : TQSSkinFrame(AOwner, ASkinData), FDetache(ADetache), FSkinData(ASkinData) {
  // Takes the possibilities of a default definition, but builds no presentation yet.
  FPossibles = TDefinitionFiche().Possibles;
}

TQSTraductionEditeur::~TQSTraductionEditeur() {
  // The dialog's frame goes with it.
  FCadre = nullptr;
  FDialogue.reset();
}

void TQSTraductionEditeur::Charger(const TDefinitionFiche& ADefinition) {
  FChargement = true;
  FPossibles = ADefinition.Possibles;
  FTitre = QString::fromStdString(ADefinition.Titre);
  FTexteRiche = QString::fromStdString(ADefinition.TexteRiche);
  FLargeur = ADefinition.LargeurEditeur;
  FHauteur = ADefinition.HauteurEditeur;
  FChargement = false;
  // A stored presentation that is not possible gives way to the first possible one.
  FTypeCourant = QSAucun;
  SetTypeCourant(ADefinition.TypeCourant);
  if (!FCadre) CreerPresentation();
}

const TEditeurPossible& TQSTraductionEditeur::Possibilite(TQSTypeEditeur AType) const {
  return FPossibles[Indice(AType)];
}

void TQSTraductionEditeur::SetPossibilite(TQSTypeEditeur AType, const TEditeurPossible& AValeur) {
  const bool boutonsChanges = FPossibles[Indice(AType)].Boutons != AValeur.Boutons;
  FPossibles[Indice(AType)] = AValeur;
  // Has no effect while the current type stays allowed and shown; a type just forbidden gives way
  // at once.
  SetTypeCourant(FTypeCourant);
  // FTypeCourant may have moved on the line above, so the buttons go only to a dialogue that is
  // still of the type being changed.
  if (AType == FTypeCourant && boutonsChanges && FDialogue &&
      (AType == QSBoite || AType == QSConfirmation))
    FDialogue->SetBoutons(AValeur.Boutons);
}

void TQSTraductionEditeur::SetTypeCourant(TQSTypeEditeur AValeur) {
  const TQSTypeEditeur ancien = FTypeCourant;
  // QSAucun passes whatever its entry says, which ends the recursion below: the fallback calls
  // this method once more at most.
  const auto possible = [this](TQSTypeEditeur AType) {
    return AType == QSAucun || FPossibles[Indice(AType)].Possible;
  };
  if (!possible(AValeur)) {
    if (FChargement) return;
    // The order of the enumerators decides: with QSInformation and QSAide both possible,
    // QSInformation is taken.
    for (int i = 0; i < KNombreTypesEditeur; ++i) {
      const auto type = static_cast<TQSTypeEditeur>(i);
      if (type != QSAucun && FPossibles[i].Possible) return SetTypeCourant(type);
    }
    return SetTypeCourant(QSAucun);
  }
  // Without the test on FCadre, a first selection equal to the initial QSAide would build nothing.
  if (AValeur == ancien && FCadre) return;
  // Has to run before FTypeCourant changes, since SauverContenu decides from the old type whether
  // the caption is the title.
  if (!FChargement) SauverContenu();
  FTypeCourant = AValeur;
  CreerPresentation();
}

void TQSTraductionEditeur::SauverContenu() {
  if (!FCadre) return;
  // While this is set, SetTexteRiche updates the field alone and leaves the frame being read
  // untouched.
  FOccupe = true;
  FTexteRiche = FCadre->TexteRiche();
  // Only these two presentations are given FTitre as their caption; the caption of another one
  // must not replace it.
  if (FDialogue && (FTypeCourant == QSBoite || FTypeCourant == QSAide))
    FTitre = FDialogue->Caption();
  FOccupe = false;
}

void TQSTraductionEditeur::CreerPresentation() {
  // An attached bare frame is the editor's child: it goes now.
  if (FCadre && !FDialogue && !FCadreDetache) delete FCadre;
  FCadre = nullptr;
  FDialogue.reset();
  FCadreDetache.reset();
  QWidget* parent = FDetache ? nullptr : this;
  const TEditeurPossible& possible = FPossibles[Indice(FTypeCourant)];
  switch (FTypeCourant) {
    case QSAucun: {
      auto* cadre = new TQSSkinCadreEditeur(parent);
      // Without a Qt parent nothing else would delete the frame.
      if (FDetache) FCadreDetache.reset(cadre);
      FCadre = cadre;
      break;
    }
    case QSBoite:
      FDialogue = std::make_unique<TQSSkinBoiteDeDialogue>(parent, possible.Boutons, FTitre,
                                                           CreerCadreEditeur, FSkinData);
      break;
    case QSInformation:
      FDialogue = std::make_unique<TQSInformation>(parent, CreerCadreEditeur, FSkinData);
      break;
    case QSConfirmation:
      FDialogue =
          std::make_unique<TQSConfirmation>(parent, possible.Boutons, CreerCadreEditeur, FSkinData);
      break;
    case QSAide: {
      auto fiche = std::make_unique<TQSMrFicheEditeur>(parent, FMode, FSkinData);
      fiche->SetCaption(FTitre);
      FDialogue = std::move(fiche);
      break;
    }
  }
  if (FDialogue) {
    FDialogue->setObjectName("BoiteDialogue");
    // Valid because each dialogue above gets a factory that makes this type, TQSMrFicheEditeur
    // supplying its own.
    FCadre = static_cast<TQSSkinCadreEditeur*>(FDialogue->Cadre());
  }
  FCadre->SetMode(FMode);
  FCadre->SetTypeEditeur(FTypeCourant);
  FCadre->SetTexteRiche(FTexteRiche);
  // The sheet's size, when it gives one.
  if (FLargeur > 0 && FHauteur > 0) {
    if (FDialogue) {
      // The stored size is that of the frame, not of the window: the dialogue then fits itself
      // around it.
      FCadre->resize(FLargeur, FHauteur);
      FDialogue->AjusterTailleAuCadre();
    } else {
      FCadre->resize(FLargeur, FHauteur);
    }
  }
}

void TQSTraductionEditeur::SetTitre(const QString& AValeur) {
  FTitre = AValeur;
  if (FDialogue && (FTypeCourant == QSBoite || FTypeCourant == QSAide))
    FDialogue->SetCaption(AValeur);
}

QString TQSTraductionEditeur::TexteRiche() const {
  // The text may have been edited in the frame, so the frame prevails over the field; its HTML is
  // rewritten by Qt and can differ from the string once set.
  return FCadre ? FCadre->TexteRiche() : FTexteRiche;
}

void TQSTraductionEditeur::SetTexteRiche(const QString& AValeur) {
  FTexteRiche = AValeur;
  if (!FOccupe && FCadre) FCadre->SetTexteRiche(AValeur);
}

}  // namespace calvane
