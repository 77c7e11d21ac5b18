/*
 * Opens a text entry over a list cell, or over another field's edit zone, and reports whether the
 * text was validated. SaisirTexteEnPlace chooses between the two by the field's actual type and
 * converts the text to and from UTF-8.
 */
#include "ui/listes/SaisieDansListe.h"

#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/saisie/ChampsSaisie.h"
#include "ui/saisie/SaisiesDansControle.h"

namespace calvane {

bool SaisirTexteDansListe(TZavCustomAbstractList* AListe, int32_t AColonne, int32_t ALigne,
                          const TFiltreFrappe& AFiltreFrappe, QString& ATexte,
                          TypeToucheDeValidation& ASortie, TFiltreTouches AFiltreTouches,
                          bool AVideInterdit, bool AAutoSelect, int32_t ALongueurMax) {
  // Ending a running entry uses up the call: no new one opens, and the caller must ask again.
  if (TerminerSaisieCourante(false)) {
    return false;
  }
  // The list's own setting takes precedence over the filter passed by the caller.
  const TFiltreTouches filtre =
      AListe->AvecFiltreRetourTabulationDroite ? &FiltreRetourTabulationDroite : AFiltreTouches;
  return SaisirTexte(AListe, AListe->RectCellule(AColonne, ALigne), ALongueurMax, AFiltreFrappe,
                     ATexte, ASortie, true, filtre, AVideInterdit, AAutoSelect);
}

bool SaisirTexteEnPlace(QWidget& AChamp, std::string& ATexte, int32_t ALongueurMax) {
  QString texte = QString::fromStdString(ATexte);
  TypeToucheDeValidation sortie{};
  auto* liste = dynamic_cast<TZavCustomAbstractList*>(&AChamp);
  const bool saisi =
      liste != nullptr
          ? SaisirTexteDansListe(liste, liste->Courante().X, liste->Courante().Y, {}, texte, sortie,
                                 &FiltreRetourTabulation, false, true, ALongueurMax)
          : SaisirTexteDansControle(AChamp, ALongueurMax, true, {}, texte, sortie,
                                    &FiltreRetourTabulation, false);
  // ATexte is written only after validation, so a cancelled entry leaves the caller's value as it
  // was.
  if (!saisi) {
    return false;
  }
  ATexte = texte.toStdString();
  return true;
}

}  // namespace calvane
