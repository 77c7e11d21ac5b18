/*
 * Builds a separate skin at each call from one sheet picture of the module, cut into fixed
 * rectangles for the button, gauge and scroll bars, and gives it its seven fonts. A module without
 * the sheet raises. No colour set is given here; the first SetSkinJeuxCouleurs made by the caller
 * takes the sheet as being in that set.
 */
#include "ui/skin/SkinCommun.h"

#include "platform/erreurs/Exception.h"
#include "shared/images/QSPngImage.h"

namespace calvane {

namespace {

constexpr const char* KFeuilleSkinCommun = "SKIN_COMMUN";

// The controls' places in the sheet.
const QRect KBoutonNormal(0, 0, 24, 24), KBoutonActif(24, 0, 24, 24), KBoutonEnfonce(48, 0, 24, 24),
    KBoutonInactif(72, 0, 24, 24), KJauge(0, 24, 24, 12), KJaugeProgression(24, 24, 24, 12),
    KAscenseur(0, 36, 16, 16);

struct TPoliceCommune {
  int Taille;
  bool Gras;
  TColor Couleur;
};

// 0 plain text, 1 check boxes and radio buttons, 2 emphasis, 3 the titles on a dark band, 4 the
// group boxes, 5 the secondary titles, 6 the titles of inactive dialogs.
constexpr TPoliceCommune KPolices[] = {
    {8, false, clBlack}, {8, false, clBlack}, {8, true, clBlack},    {9, true, 0x00FFFFFF},
    {8, true, clBlack},  {8, true, clBlack},  {9, true, 0x00F0F0F0},
};

// Index 0 is the sheet, which must therefore be the first picture in ImagesSkin. The margin is the
// same on the four sides: 3 on a 24 x 24 button leaves a middle of 18 x 18.
TEntreeSkin Entree(QRect ANormal, int AMarge) {
  TEntreeSkin entree;
  entree.IndexImage = 0;
  entree.RectNormal = ANormal;
  entree.Marges = QMargins(AMarge, AMarge, AMarge, AMarge);
  entree.Genre = TypeGenreImageSkin::NeufParties;
  return entree;
}

}  // namespace

std::unique_ptr<TQSbsSkinData> CreerSkinCommunDepuis(const TModuleRessources& AModule) {
  TQSPngImage feuille;
  if (!ChargerPng(AModule, KFeuilleSkinCommun, feuille))
    throw Exception(std::string("Ressource introuvable : ") + KFeuilleSkinCommun);
  auto skin = std::make_unique<TQSbsSkinData>();
  skin->ImagesSkin().push_back({KFeuilleSkinCommun, feuille.Image()});

  TEntreeSkin bouton = Entree(KBoutonNormal, 3);
  bouton.RectActif = KBoutonActif;
  bouton.RectEnfonce = KBoutonEnfonce;
  bouton.RectInactif = KBoutonInactif;
  skin->SetEntree("button", bouton);
  TEntreeSkin jauge = Entree(KJauge, 2);
  jauge.RectProgression = KJaugeProgression;
  skin->SetEntree("gauge", jauge);
  const TEntreeSkin ascenseur = Entree(KAscenseur, 2);
  skin->SetEntree("vscrollbar", ascenseur);
  skin->SetEntree("hscrollbar", ascenseur);

  // The skin's constructor already made seven fonts, so each row here replaces one; an eighth row
  // would be appended by Police.
  for (int numero = 0; numero < static_cast<int>(std::size(KPolices)); ++numero) {
    TPoliceSkin& police = skin->Police(numero);
    police.Police = QFont("Arial");
    police.Police.setPointSize(KPolices[numero].Taille);
    police.Police.setBold(KPolices[numero].Gras);
    police.Couleur = KPolices[numero].Couleur;
  }
  return skin;
}

}  // namespace calvane
