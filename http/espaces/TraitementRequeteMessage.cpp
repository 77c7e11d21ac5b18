#include "http/espaces/TraitementRequeteMessage.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSPatienter{"Message_SPatienter", 64510, "Veuillez patienter."};
constexpr TChaineRessource kSGenerationPDF{"Message_SGenerationPDF", 64511,
                                           "Génération PDF en cours ..."};
constexpr TChaineRessource kSOuvertureIManuel{"Message_SOuvertureIManuel", 64512,
                                              "Ouverture du site i-Manuel en cours ..."};
constexpr TChaineRessource kSFermerNavigateur{
    "Message_SFermerNavigateur", 64513,
    "Veuillez fermer votre navigateur pour que la déconnexion soit effective."};

int Genre(std::string AParametre) {
  for (char& c : AParametre)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  static constexpr const char* genres[] = {"patiencepdf", "patiencenathan", "deconnexionent",
                                           "deconnexionent_mobile"};
  for (int i = 0; i < 4; ++i)
    if (AParametre == genres[i]) return i + 1;
  return 0;
}

}  // namespace

void TTraitementRequeteMessage::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string texte;
  try {
    int genre = Genre(AConnexion.GetParametre("G"));
    const char* fichier = genre == 3   ? "Espace\\html\\deconnexion.html"
                          : genre == 4 ? "Mobile\\html\\deconnexion.html"
                                       : "Espace\\html\\patience.html";
    std::string message;
    switch (genre) {
      case 1:
        message = ChaineRessource(kSGenerationPDF) + "<br><br>" + ChaineRessource(kSPatienter);
        break;
      case 2:
        message = ChaineRessource(kSOuvertureIManuel) + "<br><br>" + ChaineRessource(kSPatienter);
        break;
      case 3:
      case 4:
        message = ChaineRessource(kSFermerNavigateur);
        break;
      default:
        message = ChaineRessource(kSPatienter);
    }
    if (FDeclarationFichiers && FDeclarationFichiers->GetContenuFichier(fichier, texte)) {
      static constexpr std::string_view motif = "%CONTENU%";
      for (size_t position = texte.find(motif); position != std::string::npos;
           position = texte.find(motif, position + message.size()))
        texte.replace(position, motif.size(), message);
    }
  } catch (const std::exception&) {
    texte.clear();
  }
  AConnexion.SetTexteReponse(texte);
}

void TTraitementRequeteMessage::DeclarerChaines() {
  static constexpr TChaineRessource kChaines[] = {kSPatienter, kSGenerationPDF, kSOuvertureIManuel,
                                                  kSFermerNavigateur};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
