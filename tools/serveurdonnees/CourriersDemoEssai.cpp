/*
 * Fills the demonstration base with two letter templates and one sent letter, together with the
 * files behind them. The two kinds of file are declared first, each with its sub-folder of the
 * given folder. A letter refers to its file through an external-file row, which is created before
 * the letter so that its number can be stored there. One template gets such a row without a file
 * on disk, which gives readers a missing file to meet.
 */
#include "tools/serveurdonnees/CourriersDemoEssai.h"

#include <filesystem>
#include <fstream>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/courriers/ImplServiceCP_LettreEnvoyee.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"

namespace calvane {

namespace {

// A new external-file row of kind AGenre describing AContenu under ANomFichier; the file is
// written only when AEcrire.
uint32_t AjouterFichier(TBaseXiMrv& ABase, uint32_t AGenre, const std::string& ANomFichier,
                        const std::string& AContenu, bool AEcrire) {
  auto& fichiers = TableDeBase<TXiFichierExterne>(ABase);
  // Size and checksum come from the content in memory, so they are filled in even when no file is
  // written: "relance" gives a row of 7 bytes with nothing on disk.
  const uint32_t numero = fichiers.Creer(
      TypeFichierExterne{0, AGenre, ANomFichier, static_cast<int64_t>(AContenu.size()),
                         TXiFichierExterne::ChecksumOctets(AContenu)});
  if (!AEcrire) return numero;
  // The path is asked for by row number, so the row has to exist first.
  const std::filesystem::path chemin = fichiers.CheminPhysique(numero);
  // Opening a stream does not create folders, so the parents are made beforehand; folders already
  // there are no error.
  std::filesystem::create_directories(chemin.parent_path());
  // Binary mode keeps the bytes as they are, so the file matches the size and checksum of its row.
  // The temporary stream is closed at the end of this statement.
  std::ofstream(chemin, std::ios::binary) << AContenu;
  return numero;
}

// A template of the families' kind over its file.
uint32_t AjouterLettreType(TBaseXiMrv& ABase, const std::string& ALibelle,
                           const std::string& ANomFichier, const std::string& AContenu,
                           bool AEcrire) {
  auto& lettres = TableDeBase<TXiLettreType>(ABase);
  TypeLettreTypeCP lettre = lettres.NouvelArticle();
  lettre.Libelle = ALibelle;
  lettre._Categorie = CM_Divers;
  lettre._GenreDestinataire = GI_Responsable;
  lettre._GenreCible = GI_Eleve;
  lettre.ProduitsUtilisateurs = TypeProduitsMessage{PQS_MORVEX};
  lettre.NumeroFichierExterne = AjouterFichier(
      ABase, static_cast<uint32_t>(kGenreFichierModeleLettre), ANomFichier, AContenu, AEcrire);
  lettre.FichierPresent = false;
  return lettres.Creer(lettre);
}

}  // namespace

void AjouterCourriersDemo(TBaseXiMrv& ABase, const std::string& ADossier) {
  auto& fichiers = TableDeBase<TXiFichierExterne>(ABase);
  fichiers.DeclarerGenre(
      {static_cast<uint32_t>(kGenreFichierModeleLettre), ADossier, "LettresTypes", {}});
  fichiers.DeclarerGenre({kGenreFichierLettreEnvoyee, ADossier, "LettresEnvoyees", {}});
  // The explicit length of 20 counts 18 characters of text, the zero byte and the byte 0xFF.
  // Without it the string would stop at the zero byte, with 18.
  const uint32_t convocation =
      AjouterLettreType(ABase, "Convocation des familles", "RESP_Convocation.COU",
                        std::string("{\\rtf1 Convocation\0\xFF", 20), true);
  AjouterLettreType(ABase, "Relance des familles", "RESP_Relance.COU", "relance", false);

  auto& envoyees = TableDeBase<TXiLettreEnvoyee>(ABase);
  TypeLettreEnvoyeeCP envoyee = envoyees.NouvelArticle();
  envoyee._GenreDestinataire = GI_Responsable;
  envoyee.NomDestinataire = "Famille Martin";
  envoyee._GenreCible = GI_Eleve;
  envoyee.NomCible = "Martin";
  envoyee._Categorie = CM_Divers;
  envoyee.DateEnvoi = 46000.0;
  envoyee.LibelleLettreType = "Convocation des familles";
  // The sent letter holds both the template's number and a copy of its label, so the two must be
  // kept in step here.
  envoyee.NumeroLettreType = convocation;
  envoyee.ProduitEnvoyeur = PQS_MORVEX;
  envoyee.NumeroFichierExterne = AjouterFichier(ABase, kGenreFichierLettreEnvoyee,
                                                "Convocation_1.pdf", "%PDF-1.4 convocation", true);
  envoyees.Creer(envoyee);
}

}  // namespace calvane
