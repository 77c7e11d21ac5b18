#include "ui/aide/ImplMonsieurFiche.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/aide/LectureFicheAide.h"
#include "ui/aide/QSCadreTraductionEditeur.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

int32_t TMonsieurFiche::AfficherFiche(const std::string& ANom) {
  if (ANom.empty()) return 0;
  try {
    std::string texte;
    if (!FModule.Lire(ANom, ".dfm", texte)) return 0;
    const TDefinitionFiche definition = LireDefinitionFiche(texte);
    const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
    TQSTraductionEditeur editeur(nullptr, true, skins ? skins->GetSkinDataPrincipale() : nullptr);
    editeur.Charger(definition);
    if (!editeur.Dialogue()) return 0;
    return editeur.Dialogue()->ShowModal();
  } catch (const std::exception&) {
    return 0;
  }
}

void TMonsieurFiche::GetTitreFiche(const std::string& ANom, std::string& ATitre) {
  ATitre.clear();
  std::string texte;
  if (FModule.Lire(ANom, ".dfm", texte)) DecoderTitreFiche(texte, ATitre);
}

}  // namespace calvane
