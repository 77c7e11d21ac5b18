#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

#include "ui/listes/InfoColonne.h"

namespace calvane {

struct TypeInfosCellule {
  int32_t Col = 0;
  int32_t Row = 0;
  QRect Rect;
  TListZavDrawState State = 0;
};

struct TypeInfosEdition {
  int32_t Col = 0;
  int32_t Row = 0;
  TypeToucheDeValidation ToucheFinale = tvAucune;
  bool ContinuerEdition = false;
  bool Trier = false;
};

// The drawing operations the columns of the program's lists share, on their list's canvas:
// titles, texts placed in the cell, coloured backgrounds, pictures, and the shade of cells
// that cannot be edited (ACouleurNonEditable, unless the row is selected).
class TQSInfoColonneClientGraphique : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  virtual TColor CouleurNonEditable() const;

  static void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol,
                                           int32_t ARow, const QRect& ARect,
                                           TListZavDrawState AState);
  static void RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule);
  static void InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, int32_t ACol,
                                           int32_t ARow, TypeToucheDeValidation AToucheFinale,
                                           bool AContinuerEdition, bool ATrier);
  static void RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale,
                                         bool& AContinuerEdition,
                                         const TypeInfosEdition& AInfosEdition);

  void AfficherTitre(const QRect& ARect, const QString& AChaine);
  void AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect, const QString& AChaine,
                                              TColor ACouleurTexte, TColor ACouleurFond);
  void AfficherCouleur(const TypeInfosCellule& AInfosCellule, TColor ACouleur);
  void RemplirCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
  void AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                      const QString& ATexte, uint16_t AFormat);
  void AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                               TColor ACouleurTexte, bool AConditionCouleurTxt,
                               const QString& ATexte, uint16_t AFormat);
  void AfficherChainesEnCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                TColor ACouleurTexte, bool AConditionCouleurTxt,
                                const QString& ATexteGauche, const QString& ATexteDroite);
  void AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                            bool AConditionGras, const QString& ATexte, uint16_t AFormat);
  void AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule,
                                      bool ACouleurNonEditable, TColor ACouleurFond,
                                      bool AConditionCouleurFond, const QString& ATexte,
                                      uint16_t AFormat, bool AGras);
  // The text cut into lines as wide as the column less 4, one row height apart, each placed
  // as AfficherChaine places a text; a blank text only fills the cell.
  void AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                const QString& ATexte, uint16_t AFormat);
  // The whole text in the cell, word-wrapped unless AFormat says otherwise; recorded as one
  // text by an export.
  void AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                const QString& ATexte, uint32_t AFormat);
  void AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                     const QImage* AImage);
  // A following text starts after the picture.
  void AfficherImageGauche(TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                           const QImage* AImage);
  void AfficherImageGauchesSurFondDeCouleur(TypeInfosCellule& AInfosCellule,
                                            bool ACouleurNonEditable, TColor ACouleurFond,
                                            bool AConditionCouleurFond, const QImage* AImage);
  void AfficherImageDroite(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                           const QImage* AImage, bool AAvecRemplissage);
  // The height the word-wrapped text needs, rounded up to whole rows when it takes more than
  // one (ARect then gets it).
  int32_t GetHauteurNecessaire(QRect& ARect, const QString& ATexte, int32_t AFormat);

 private:
  bool Ombrer(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
  void PlacerTexte(const QRect& ARect, const QString& ATexte, uint32_t AFormat);
  int32_t HauteurLigne() const;
};

}  // namespace calvane
