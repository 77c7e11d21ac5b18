#include "application/resultats/FormatageResultat.h"

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSDetail{"FormatageResultat_SDetail", 66560, "Détail :"};
constexpr TChaineRessource KSAutres{"FormatageResultat_SAutres", 66561, "... et %d autres"};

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

namespace {

void AjouterArbre(std::string& ATexte, IResultat& AResultat, size_t AMaximum,
                  const std::string& AMarge) {
  const IResultats& sousResultats = AResultat.GetResultats();
  if (!ATexte.empty()) ATexte += "\r\n";
  ATexte += AMarge + AResultat.GetMessage();
  if (!sousResultats.empty()) ATexte += " (" + std::to_string(sousResultats.size()) + ")";
  size_t montres = 0;
  for (const TRef<IResultat>& sousResultat : sousResultats) {
    if (!sousResultat) continue;
    if (montres == AMaximum) {
      ATexte += "\r\n" + AMarge + "  " +
                Formater(ChaineRessource(KSAutres),
                         {static_cast<uint32_t>(sousResultats.size() - AMaximum)});
      break;
    }
    AjouterArbre(ATexte, *sousResultat, AMaximum, AMarge + "  ");
    ++montres;
  }
}

}  // namespace

std::string TexteArbreResultat(IResultat& AResultat, size_t AMaximumParNiveau) {
  std::string texte;
  AjouterArbre(texte, AResultat, AMaximumParNiveau, "");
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
  static constexpr TChaineRessource chaines[] = {KSDetail, KSAutres};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
