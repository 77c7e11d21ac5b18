#include "schooldata/notation/TableMrv_QCM.h"

#include <algorithm>
#include <cctype>

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// File names are compared as the quiz folders' file system does: without
// regard to case.
bool NomsFichiersEgaux(const std::string& AGauche, const std::string& ADroite) {
  return std::ranges::equal(AGauche, ADroite, [](unsigned char AUn, unsigned char AAutre) {
    return std::tolower(AUn) == std::tolower(AAutre);
  });
}

}  // namespace

std::vector<uint32_t> TXiQCM::QCMsDuGenre(TypeGenreProprietaireQuestionnaire AGenre) const {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : ListeNumeros())
    if (Donnees(numero).GenreProprietaire == AGenre) numeros.push_back(numero);
  return numeros;
}

std::string TXiQCM::NomFichierInstallation(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return {};
  const uint32_t fichier = Donnees(ANumero).NumeroFichierExterne;
  if (!FFichiers.ArticleExiste(fichier)) return {};
  const std::string& chemin = FFichiers.Donnees(fichier).CheminRelatif;
  const size_t separateur = chemin.find_last_of("\\/");
  return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

uint32_t TXiQCM::QCMDeProprietaire(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                                   const std::string& ANomFichier) const {
  for (const uint32_t numero : QCMsDuGenre(AGenre))
    if (Donnees(numero).NumeroProprietaire == ANumero &&
        NomsFichiersEgaux(NomFichierInstallation(numero), ANomFichier))
      return numero;
  return 0;
}

void EnregistrerTableMrv_QCM(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiQCM>(
      [](TBaseXi& ABase) { return CreerPossede<TXiQCM>(TableDeBase<TXiFichierExterne>(ABase)); });
}

}  // namespace calvane
