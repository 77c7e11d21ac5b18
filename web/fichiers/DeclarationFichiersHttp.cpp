/*
 * Selects the declared files that suit a space and turns them either into the HTML tags that load
 * them or into streams of their content. A grouping entry has no text of its own: its content and
 * its checksum are both built from its member files. Both go through MembresRegroupement, so they
 * see the same members in the same order for a given space. The page carries the checksum beside
 * each file's URL name, while GetStreamFichier produces the content itself.
 */
#include "web/fichiers/DeclarationFichiersHttp.h"

#include "foundation/calcul/Mathematique.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/ChaineRessource.h"
#include "web/fichiers/GenerationPageHtml.h"
#include "web/fichiers/ProtectionCRCFichierRessource.h"
#include "web/fichiers/TypeOptionsCommunProduitsFichiersInternet.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSVeuillezPatienter{"DeclarationFichiersHttp_SVeuillezPatienter", 74103,
                                               "Veuillez patienter..."};
constexpr TChaineRessource kSChargementSources{"DeclarationFichiersHttp_SChargementSources", 74104,
                                               "chargement..."};
constexpr TChaineRessource kSRecuperationParametres{
    "DeclarationFichiersHttp_SRecuperationParametres", 74105,
    "récupération des paramètres d'affichage"};

// Rewinds first, so the whole content is returned wherever the stream stood. An empty stream is
// not read at all.
std::string TexteDuFlux(TStream& AFlux) {
  std::string texte(static_cast<size_t>(AFlux.Size()), '\0');
  AFlux.SetPosition(0);
  if (!texte.empty()) AFlux.ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

}  // namespace

TDeclarationFichiersHttp::TDeclarationFichiersHttp(std::string ANomFichier, std::string AChemin,
                                                   std::string ANomInstance)
    : TDeclarationFichiersInternet(std::move(ANomFichier), std::move(AChemin),
                                   std::move(ANomInstance), false) {}

std::unique_ptr<TListeFichiersServeurHttp> TDeclarationFichiersHttp::GetListeFichiers(
    const TFiltreFichiersServeurHttp& AFiltre, bool AVerifierPublie) {
  std::unique_ptr<TListeFichiersServeurHttp> liste = AFiltre.CreerListe();
  // The list receives pointers to the declaration's own entries, not copies. EstPublie is asked
  // only for files that pass the filter, and only on request.
  for (TInfosPublicationFichierEspaces* fichier : FichiersDansLOrdre())
    if (AFiltre.Passe(*fichier) && (!AVerifierPublie || EstPublie(*fichier)))
      liste->Ajouter(fichier);
  return liste;
}

std::set<std::string> TDeclarationFichiersHttp::GetListeFichiersJs(uint32_t AGenreEspace) {
  std::set<std::string> noms;
  std::unique_ptr<TListeFichiersServeurHttp> liste =
      GetListeFichiers(TFiltreFichiersServeurHttpPourCssEtScript(AGenreEspace, true), false);
  for (TInfosPublicationFichierServeurHttp* fichier : liste->Fichiers()) {
    // The downcast holds because GetListeFichiers adds nothing but TInfosPublicationFichierEspaces
    // entries.
    auto* espaces = static_cast<TInfosPublicationFichierEspaces*>(fichier);
    if (espaces->Extension() != ".js" || espaces->Commande() == CommandeFichierInternet_Regrouper)
      continue;
    // Keeps what lies between the last backslash and the first dot: "scripts\outil.min.js" gives
    // "outil". Files that reduce to the same name appear once in the set.
    std::string nom = espaces->Nom();
    size_t barre = nom.find_last_of('\\');
    if (barre != std::string::npos) nom.erase(0, barre + 1);
    noms.insert(nom.substr(0, nom.find('.')));
  }
  return noms;
}

std::string TDeclarationFichiersHttp::ComposeCssEtScriptDEspace(uint32_t AGenreEspace,
                                                                int32_t AEtatMessageChargement) {
  ActualiserMode();
  std::unique_ptr<TListeFichiersServeurHttp> liste =
      GetListeFichiers(TFiltreFichiersServeurHttpPourCssEtScript(AGenreEspace, true), true);
  int32_t progression = 0;
  std::string balises;
  for (TInfosPublicationFichierServeurHttp* fichier : liste->Fichiers()) {
    auto& espaces = static_cast<TInfosPublicationFichierEspaces&>(*fichier);
    // Progression is text, and only the exact value "false" silences a file; an empty value still
    // counts. The progress call precedes the file's own tag, so the name is announced before the
    // browser loads it.
    if (espaces.Progression() != "false") {
      ++progression;
      balises += "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"" +
                 espaces.NomUrl() + "\");</script>";
    }
    std::string crc = GetCRC32Fichier(espaces, AGenreEspace);
    if (espaces.Extension() == ".css")
      balises += TGenerationPageHtml::GetDeclarationFichierCss(AGenreEspace, crc, espaces.NomUrl(),
                                                               espaces.Media());
    else
      balises += TGenerationPageHtml::GetDeclarationFichierJs(AGenreEspace, crc, espaces.NomUrl());
  }
  std::string script = "<script type=\"text/javascript\">\n";
  // The count is known only after the loop, which is why this block is built last yet returned
  // first: its variables must exist before the scripts in the tags run. With three announced
  // files, nbFichiersSources is 4.
  script += "var GOptionsMsgChargement = {etat:" + std::to_string(AEtatMessageChargement) +
            ",nbFichiersSources:" + std::to_string(progression + 1) + "};\n";
  script +=
      "var GTraductionsVeuillezPatienter =\"" + ChaineRessource(kSVeuillezPatienter) + "\";\n";
  script +=
      "var GTraductionsChargementSources =\"" + ChaineRessource(kSChargementSources) + "\";\n";
  script +=
      "var GTraductionsParametres        =\"" + ChaineRessource(kSRecuperationParametres) + "\";\n";
  script += "</script> \n";
  return script + balises;
}

std::vector<TInfosPublicationFichierEspaces*> TDeclarationFichiersHttp::MembresRegroupement(
    const TInfosPublicationFichierEspaces& ARegroupement, uint32_t AGenreEspace) const {
  std::vector<TInfosPublicationFichierEspaces*> membres;
  // The space number indexes GenresEspace, so it is checked against the size first. A grouping not
  // meant for this space has no members.
  if (AGenreEspace >= ARegroupement.GenresEspace().size() ||
      !ARegroupement.GenresEspace()[AGenreEspace])
    return membres;
  // A member shares the grouping's Regroupement value and carries the command Ignorer. The
  // grouping entry itself, marked Regrouper, therefore never counts as its own member.
  for (TInfosPublicationFichierEspaces* fichier : FichiersDansLOrdre())
    if (fichier->EstUnFichierJsCss() && fichier->Regroupement() == ARegroupement.Regroupement() &&
        fichier->Commande() == CommandeFichierInternet_Ignorer &&
        fichier->GenresEspace()[AGenreEspace])
      membres.push_back(fichier);
  return membres;
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichierRegroupe(
    const std::string& ANomRelatif, uint32_t AGenreEspace) {
  TInfosPublicationFichierEspaces* regroupement = nullptr;
  std::string texte;
  // An unknown name, or one that is not a grouping, gives an empty stream rather than null. The
  // line break after each member keeps its last line, perhaps a // comment, from running into the
  // next file.
  if (GetFichier(ANomRelatif, regroupement) &&
      regroupement->Commande() == CommandeFichierInternet_Regrouper)
    for (TInfosPublicationFichierEspaces* membre : MembresRegroupement(*regroupement, AGenreEspace))
      texte += LireTexteFichier(membre->Nom(), *membre) + "\r\n";
  return std::make_unique<TMemoryStream>(texte);
}

std::string TDeclarationFichiersHttp::GetCRC32Fichier(TInfosPublicationFichierEspaces& AFichier,
                                                      uint32_t AGenreEspace) {
  // A plain file uses its declared checksum. A grouping takes the CRC-32 of its members' declared
  // checksums joined in order, without reading their content, so the result depends on the space
  // as well as on the members.
  if (AFichier.Commande() != CommandeFichierInternet_Regrouper) return GetCRCDeclare(&AFichier);
  std::string valeurs;
  for (TInfosPublicationFichierEspaces* membre : MembresRegroupement(AFichier, AGenreEspace))
    valeurs += GetCRCDeclare(membre);
  return TProtectionCRCFichierRessource::CalculerCRC32Protege(
      TMethodesMathematique::Crc32(valeurs));
}

std::unique_ptr<TStream> TDeclarationFichiersHttp::GetStreamFichier(const std::string& ANomRelatif,
                                                                    uint32_t AGenreEspace) {
  TInfosPublicationFichierEspaces* fichier = nullptr;
  // Null means that the name is not declared.
  if (!GetFichier(ANomRelatif, fichier)) return nullptr;
  std::unique_ptr<TStream> flux = fichier->Commande() == CommandeFichierInternet_Regrouper
                                      ? GetStreamFichierRegroupe(ANomRelatif, AGenreEspace)
                                      : OuvrirFichier(fichier->Nom(), *fichier);
  // The directive only works ahead of the first statement, hence the rebuilt stream. For a
  // grouping it is added once and governs the whole joined script. The old stream is read in full
  // before the assignment releases it.
  if (flux && OptionsCommunProduitsFichiersInternet().ActiverStrictMode &&
      fichier->Extension() == ".js" && !fichier->IgnorerOffuscation())
    flux = std::make_unique<TMemoryStream>("\"use strict\";\r\n" + TexteDuFlux(*flux));
  return flux;
}

}  // namespace calvane
