#include "application/resultats/FormatageResultat.h"

#include "foundation/texte/ChaineRessource.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSDetail{"FormatageResultat_SDetail", 66560, "Détail :"};

}  // namespace

std::string TexteDetailleResultat(IResultat& AResultat) {
  std::string texte = AResultat.GetMessage();
  const IResultats& sousResultats = AResultat.GetResultats();
  if (sousResultats.empty()) return texte;
  texte += "\r\n\r\n" + ChaineRessource(KSDetail) + "\r\n";
  for (const TRef<IResultat>& sousResultat : sousResultats)
    texte += "\r\n" + (sousResultat ? sousResultat->GetMessage() : std::string());
  return texte;
}

std::string TexteResultatAvecSousResultats(IResultat& AResultat, bool AAvecTitre,
                                           const std::string& ASeparateur) {
  std::string texte = AResultat.GetMessage();
  for (const TRef<IResultat>& sousResultat : AResultat.GetResultats()) {
    if (!sousResultat) continue;
    texte += "\r\n" + ASeparateur;
    if (AAvecTitre)
      if (TRef<IResultatAvecTitre> titre = Interroger<IResultatAvecTitre>(sousResultat))
        texte += titre->GetTitre() + "\r\n";
    texte += sousResultat->GetMessage();
  }
  return texte;
}

int32_t AfficherResultat(IResultat& AResultat, const std::string& ATitre, bool AIgnorerAnnulation) {
  if (AIgnorerAnnulation && AResultat.EstAnnulation()) return 1;
  // The display's fixed arguments: kind of dialog 1, the OK button, no value, no flag.
  return MessageSimple(1, TexteDetailleResultat(AResultat), ATitre,
                       AResultat.EstErreur() ? KGenreMessageErreur : KGenreMessageInformation,
                       KBoutonsOK, 0, false, false);
}

void EnregistrerFormatageResultat() {
  static constexpr TChaineRessource chaines[] = {KSDetail};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
