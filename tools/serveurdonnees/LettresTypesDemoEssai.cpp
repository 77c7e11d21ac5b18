/*
 * Adds two letter templates to the demonstration base, one with its model file on disk and one
 * without. The templates' folder is declared first, then each template gets an external-file row,
 * a letter row pointing to it and, for the first, the file itself.
 */
#include "tools/serveurdonnees/LettresTypesDemoEssai.h"

#include <filesystem>
#include <fstream>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"

namespace calvane {

namespace {

// A template row of the families' kind over a new external-file row of the templates' kind
// describing AContenu under ANomFichier; the file is written only when AEcrire.
void AjouterLettreType(TBaseXiMrv& ABase, const std::string& ALibelle,
                       const std::string& ANomFichier, const std::string& AContenu, bool AEcrire) {
  auto& fichiers = TableDeBase<TXiFichierExterne>(ABase);
  auto& lettres = TableDeBase<TXiLettreType>(ABase);
  TypeLettreTypeCP lettre = lettres.NouvelArticle();
  lettre.Libelle = ALibelle;
  lettre._Categorie = CM_Divers;
  lettre._GenreDestinataire = GI_Responsable;
  lettre._GenreCible = GI_Eleve;
  lettre.ProduitsUtilisateurs = TypeProduitsMessage{PQS_MORVEX};
  // The file's row is created first because the letter's row needs its number. Size and checksum
  // describe AContenu even when the file is not written.
  lettre.NumeroFichierExterne = fichiers.Creer(TypeFichierExterne{
      0, static_cast<uint32_t>(kGenreFichierModeleLettre), ANomFichier,
      static_cast<int64_t>(AContenu.size()), TXiFichierExterne::ChecksumOctets(AContenu)});
  lettre.FichierPresent = false;
  lettres.Creer(lettre);
  if (!AEcrire) return;
  // The path is found from the number just created, so this cannot come before the rows.
  const std::filesystem::path chemin = fichiers.CheminPhysique(lettre.NumeroFichierExterne);
  // An ofstream creates a file but not its folders.
  std::filesystem::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << AContenu;
}

}  // namespace

void AjouterLettresTypesDemo(TBaseXiMrv& ABase, const std::string& ADossier) {
  TableDeBase<TXiFichierExterne>(ABase).DeclarerGenre(
      {static_cast<uint32_t>(kGenreFichierModeleLettre), ADossier, "LettresTypes", {}});
  // The length is given because the text holds a zero byte: 18 visible characters, the zero and FF
  // make 20. Without it the string would stop at 18.
  AjouterLettreType(ABase, "Convocation des familles", "RESP_Convocation.COU",
                    std::string("{\\rtf1 Convocation\0\xFF", 20), true);
  AjouterLettreType(ABase, "Relance des familles", "RESP_Relance.COU", "relance", false);
}

}  // namespace calvane
